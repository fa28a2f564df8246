// What a plan view's paint takes in: many small areas close together (a
// spread selection's grips) are painted as the box round them, never over
// a widget lying on the view.
#include <QLabel>
#include <QtTest>

#include "core/utility.h"
#include "scene/sovrapposizioneassi.h"

namespace {

// count squares of side across a grid of step, from the corner at.
QRegion squares(int count, int side, int step, QPoint at = QPoint(10, 10))
{
    QRegion out;
    const int perRow = 20;
    for (int i = 0; i < count; ++i)
        out += QRect(at.x() + (i % perRow) * step, at.y() + (i / perRow) * step, side, side);
    return out;
}

} // namespace

class TestSovrapposizioneAssi : public QObject
{
    Q_OBJECT

private slots:
    void paintedArea_data();
    void paintedArea();
    void widgetOverTheViewKeepsItsPixels();
};

void TestSovrapposizioneAssi::paintedArea_data()
{
    QTest::addColumn<QRegion>("asked");
    QTest::addColumn<bool>("asBox");
    // Grips of 8 pixels every 12: most of their box.
    QTest::newRow("many close together") << squares(200, 8, 12) << true;
    QTest::newRow("a few close together") << squares(30, 8, 12) << false;
    // The same grips far apart: the box would be mostly new pixels.
    QTest::newRow("many far apart") << squares(200, 4, 40) << false;
    QTest::newRow("one area") << QRegion(10, 10, 300, 200) << false;
}

void TestSovrapposizioneAssi::paintedArea()
{
    QFETCH(QRegion, asked);
    QFETCH(bool, asBox);
    QWidget viewport;
    viewport.resize(1000, 900);
    viewport.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewport));
    const QRegion painted = SovrapposizioneAssi::unita(&viewport, asked);
    QVERIFY((painted & asked) == asked);
    if (asBox)
        QCOMPARE(painted, QRegion(asked.boundingRect()));
    else
        QCOMPARE(painted, asked);
}

void TestSovrapposizioneAssi::widgetOverTheViewKeepsItsPixels()
{
    QWidget viewport;
    viewport.resize(1000, 900);
    auto* label = new QLabel(QStringLiteral("Scala 1:100"), &viewport);
    label->setGeometry(60, 60, 80, 40);
    viewport.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewport));
    const QRegion asked = squares(200, 8, 12);
    const QRegion painted = SovrapposizioneAssi::unita(&viewport, asked);
    QVERIFY(utility::areaRegione(painted) > utility::areaRegione(asked));
    // Where the label lies only what was asked is painted: the label is
    // repainted there, and nowhere else.
    const QRect over = label->geometry().adjusted(-1, -1, 1, 1);
    QCOMPARE(painted & over, asked & over);
    QCOMPARE(painted - over, QRegion(asked.boundingRect()) - over);
}

QTEST_MAIN(TestSovrapposizioneAssi)
#include "tst_sovrapposizioneassi.moc"
