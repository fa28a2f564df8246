// A shape's paths less its holes, kept from one paint to the next: whatever
// came before, each answer is the toolkit's own cut of the path and holes
// asked for.
#include <QPainterPath>
#include <QtTest>

#include "elements/tagliobuchi.h"

namespace {

QPainterPath square(qreal x, qreal y, qreal side, Qt::FillRule rule = Qt::OddEvenFill)
{
    QPainterPath path;
    path.setFillRule(rule);
    path.addRect(x, y, side, side);
    return path;
}

} // namespace

Q_DECLARE_METATYPE(QPainterPath)

class TestTaglioBuchi : public QObject
{
    Q_OBJECT

private slots:
    void answersAsTheClipper_data();
    void answersAsTheClipper();
};

void TestTaglioBuchi::answersAsTheClipper_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QPainterPath>("holes");
    QTest::addColumn<QPainterPath>("otherPath");
    QTest::addColumn<QPainterPath>("otherHoles");
    const QPainterPath outline = square(0, 0, 100);
    QPainterPath two = square(10, 10, 30);
    two.addPath(square(60, 60, 30));
    QTest::newRow("the same again") << outline << two << outline << two;
    QTest::newRow("a hole moved by a hair") << outline << two << outline << two.translated(1e-9, 0);
    QTest::newRow("a hole moved out of the outline") << outline << two << outline << two.translated(80, 0);
    QTest::newRow("holes gone") << outline << two << outline << QPainterPath();
    QTest::newRow("the outline's fill rule") << outline << two << square(0, 0, 100, Qt::WindingFill) << two;
    QTest::newRow("another outline, the same holes") << outline << two << square(0, 0, 120) << two;
}

void TestTaglioBuchi::answersAsTheClipper()
{
    QFETCH(QPainterPath, path);
    QFETCH(QPainterPath, holes);
    QFETCH(QPainterPath, otherPath);
    QFETCH(QPainterPath, otherHoles);
    TaglioBuchi tagli;
    // Back and forth, and then a third shape that takes the place of one.
    const QPainterPath third = square(-50, -50, 300);
    const QVector<std::pair<QPainterPath, QPainterPath>> asked = {
        {path, holes},  {otherPath, otherHoles}, {path, holes},          {otherPath, otherHoles},
        {third, holes}, {path, holes},           {otherPath, otherHoles}};
    for (int i = 0; i < asked.size(); ++i) {
        const QPainterPath cut = tagli.meno(asked[i].first, asked[i].second);
        QVERIFY2(TaglioBuchi::uguali(cut, asked[i].first.subtracted(asked[i].second)),
                 qPrintable(QString::number(i)));
    }
}

QTEST_APPLESS_MAIN(TestTaglioBuchi)
#include "tst_tagliobuchi.moc"
