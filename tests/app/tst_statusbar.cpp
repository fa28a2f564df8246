// What the scene reports about the cursor: the status-bar text, the
// measure label, and the text following synthetic mouse moves.
#include <QAction>
#include <QLabel>
#include <QMouseEvent>

#include "core/myformatter.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// The expected strings are written out with two decimals and a point, so all three formatters are
// pinned to that, whatever a new window starts with.
void useTwoDecimals(MainWindow& w)
{
    for (MyFormatter* f : {w.FormatCoordinate(), w.FormatAngle(), w.FormatLunghezza()}) {
        f->setNumeroDecimali(2);
        f->separatoreDecimale = QLatin1Char('.');
    }
}

// The "a:" field of the status text.
QString angleField(const QString& text)
{
    // Takes the text between " a: " and the next " |", padding included: from " a:    45.00 |" it
    // returns "   45.00", eight characters. The 4 is the length of the " a: " marker. Both markers
    // must be in the text.
    const int a = text.indexOf(QStringLiteral(" a: "));
    const int end = text.indexOf(QStringLiteral(" |"), a);
    return text.mid(a + 4, end - a - 4);
}

} // namespace

// Each test builds its own window, so formatter settings and options changed in one don't reach
// the next. The text tests call updateStatusBar directly with a start and an end point, while
// followsMouseMoves gets there through real mouse events.
class TestStatusBar : public QObject
{
    Q_OBJECT

private slots:
    void diagonalText();
    void angles_data();
    void angles();
    void feetAndInchesPadRight();
    void followsMouseMoves();
    void measureLabel();
    void measureLabelKeepsScreenSize();
};

void TestStatusBar::diagonalText()
{
    MainWindow w;
    w.setupSceneView();
    useTwoDecimals(w);
    w.scene()->setCurrentZeta(12.5);
    // Scene y grows downwards and the text shows it negated, so the end point (100, -100) reads y
    // 100.00. The length is the square root of 100² + 100², 141.42, and the angle 45.
    w.scene()->updateStatusBar(QPointF(0, 0), QPointF(100, -100));
    QCOMPARE(w.coordinateLabel->text(),
             QString::fromUtf8("x:     100.00 y:     100.00 z:    12.50 | l:   141.42 a:    45.00 |"
                               " \u2206x:   100.00 \u2206y:   100.00"));
}

void TestStatusBar::angles_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QString>("angle");
    // Angles run counterclockwise as seen on screen, from 0 up to 360: straight down is 270.00,
    // not -90.00.
    QTest::newRow("right") << QPointF(50, 0) << "0.00";
    QTest::newRow("up on screen") << QPointF(0, -50) << "90.00";
    QTest::newRow("left") << QPointF(-50, 0) << "180.00";
    QTest::newRow("down on screen") << QPointF(0, 50) << "270.00";
    QTest::newRow("down right") << QPointF(50, 50) << "315.00";
    QTest::newRow("up left") << QPointF(-50, -50) << "135.00";
    // Two equal points have no direction; the text must still show a plain zero.
    QTest::newRow("same point") << QPointF(0, 0) << "0.00";
}

void TestStatusBar::angles()
{
    QFETCH(QPointF, to);
    QFETCH(QString, angle);
    MainWindow w;
    w.setupSceneView();
    useTwoDecimals(w);
    w.scene()->updateStatusBar(QPointF(0, 0), to);
    QCOMPARE(angleField(w.coordinateLabel->text()).trimmed(), angle);
}

void TestStatusBar::feetAndInchesPadRight()
{
    MainWindow w;
    w.setupSceneView();
    useTwoDecimals(w);
    // Only the length formatter changes unit, yet the coordinates turn left-aligned too, in wider
    // fields: 14 characters for x and y, 12 for z and l.
    w.FormatLunghezza()->setUnitaDiMisura(MyFormatter::kpiediFraz);
    w.scene()->updateStatusBar(QPointF(0, 0), QPointF(100, -100));
    const QString text = w.coordinateLabel->text();
    // Left-aligned numbers: the blanks follow them.
    QVERIFY2(text.startsWith(QStringLiteral("x: 100.00         y: 100.00         z: 0.00         |")),
             qPrintable(text));
    // The angle keeps its blanks in front, as with the other units.
    QVERIFY2(text.contains(QStringLiteral(" l: 141.42       a:    45.00 |")), qPrintable(text));
}

void TestStatusBar::followsMouseMoves()
{
    MainWindow w;
    w.setupSceneView();
    useTwoDecimals(w);
    w.resize(1000, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    GraphicsView* v = w.view();
    v->setScala(1);
    v->centerOn(0, 0);
    // The differences in the text are measured from this point, hence the 10 - s.y() below: a
    // cursor at scene y -40 reads 50.00.
    w.scene()->setMorigPoint(QPointF(10, 10));
    w.gPOG.assiMsVisibili = true;
    // Drawing snaps every move; nothing here to snap to.
    w.gPOG.grigliaAttiva = false;

    // Two positions, so that a text left over from the first move would fail on the second.
    for (const QPoint& p : {QPoint(100, 120), QPoint(400, 300)}) {
        QMouseEvent move(QEvent::MouseMove, p, v->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent delivers the event before it returns, so the label can be read at once.
        QApplication::sendEvent(v->viewport(), &move);
        const QPointF s = v->mapToScene(p);
        QCOMPARE(w.scene()->currentPos(), s);
        const QString expected = QStringLiteral("x: %1 y: %2").arg(s.x(), 10, 'f', 2).arg(-s.y(), 10, 'f', 2);
        QVERIFY2(w.coordinateLabel->text().startsWith(expected), qPrintable(w.coordinateLabel->text()));
        QVERIFY(
            w.coordinateLabel->text().endsWith(QString::fromUtf8("\u2206y: %1").arg(10 - s.y(), 8, 'f', 2)));
        // The mouse axes cross at the cursor.
        QCOMPARE(w.scene()->getAxisMouseX()->pos(), s);
        QVERIFY(w.scene()->getAxisMouseX()->isVisible());
    }
    // With the option off the axes stay hidden.
    w.gPOG.assiMsVisibili = false;
    // The option was set directly on the window, so another move is sent before the axes are
    // checked.
    QMouseEvent move(QEvent::MouseMove, QPoint(50, 50), v->viewport()->mapToGlobal(QPoint(50, 50)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &move);
    QVERIFY(!w.scene()->getAxisMouseX()->isVisible());
    QVERIFY(!w.scene()->getAxisMouseY()->isVisible());
}

void TestStatusBar::measureLabel()
{
    MainWindow w;
    Scene* s = w.scene();
    QVERIFY(!s->label_Measure());
    // The label doesn't exist until createLabelMeasure, so this call must cope with a null one.
    s->resetMisure(); // nothing to reset yet
    s->createLabelMeasure();
    QGraphicsTextItem* label = s->label_Measure();
    QVERIFY(label);
    QCOMPARE(label->scene(), s);
    QVERIFY(!label->parentItem());
    QCOMPARE(label->toPlainText(), QStringLiteral("0.0"));
    QCOMPARE(label->font().family(), QStringLiteral("Curerier New"));
    QCOMPARE(label->font().pointSize(), 12);
    QCOMPARE(label->defaultTextColor(), QColor(Qt::black));

    // QAction ignores setChecked(true) unless it is checkable, so the order matters.
    w.ui->actionStrumento_misura->setCheckable(true);
    w.ui->actionStrumento_misura->setChecked(true);
    s->setMode(kMisure_1);
    QVERIFY(label->isVisible());
    // Resetting has to undo both: hide the label and release the tool's action.
    s->resetMisure();
    QVERIFY(!label->isVisible());
    QVERIFY(!w.ui->actionStrumento_misura->isChecked());
}

void TestStatusBar::measureLabelKeepsScreenSize()
{
    MainWindow w;
    w.setupSceneView();
    Scene* s = w.scene();
    GraphicsView* v = w.view();
    s->createLabelMeasure();
    // The label's scale is the inverse of the view's, which cancels the zoom. One zoom step
    // doubles the view's scale, so the label's must halve: 0.5 at scale 2 becomes 0.25 at 4.
    const qreal first = s->label_Measure()->scale();
    QVERIFY(qAbs(first - 1.0 / v->scala()) < 1e-6);
    w.ui->actionZoomPiu->trigger();
    // The label's scale is kept in single precision.
    QVERIFY(qAbs(s->label_Measure()->scale() - first / 2) < 1e-6);
}

VELTOCAD_TEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
