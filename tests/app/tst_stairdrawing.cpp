// The stairs tool as a new user meets it: with the window's own settings
// (grid snapping on, stairs inside the dragged rectangle) a drag either
// leaves a stair that shows where it was drawn, with its add step, or leaves
// nothing at all, whichever way the drag runs; the stair it leaves is drawn
// over the whole box its selection shows, its flight past the cut dashed.
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "core/globaliunit.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposcalarec.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

QList<CTipoScalaRec*> stairs(MainWindow& w)
{
    QList<CTipoScalaRec*> found;
    for (QGraphicsItem* child : w.currentLayer()->childItems()) {
        if (child->type() == TYPE_STAIRS + QGraphicsItem::UserType && child->isVisible())
            found.append(static_cast<CTipoScalaRec*>(child));
    }
    return found;
}

// Pixels that changed along the outline of r (view coordinates).
int changedOnOutline(const QImage& before, const QImage& after, const QRect& r)
{
    int changed = 0;
    const auto look = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p(x + dx, y + dy);
                if (before.rect().contains(p) && before.pixel(p) != after.pixel(p)) {
                    ++changed;
                    return;
                }
            }
        }
    };
    for (int x = r.left() + 2; x < r.right() - 2; x += 4) {
        look(x, r.top());
        look(x, r.bottom());
    }
    for (int y = r.top() + 2; y < r.bottom() - 2; y += 4) {
        look(r.left(), y);
        look(r.right(), y);
    }
    return changed;
}

// The longest run of pixels along the side from a to b (view coordinates,
// its ends left out) that do not differ, by a pixel either way, between the
// two pictures: a dash's gap at most for a side drawn along its length.
int longestGapAlong(const QImage& before, const QImage& after, QPoint a, QPoint b)
{
    const QPoint step = a.x() == b.x() ? QPoint(0, 1) : QPoint(1, 0);
    int gap = 0, longest = 0;
    for (QPoint p = a + 3 * step; QPoint::dotProduct(b - 3 * step - p, step) >= 0; p += step) {
        bool changed = false;
        for (int d = -1; d <= 1 && !changed; ++d) {
            const QPoint q = p + d * QPoint(step.y(), step.x());
            changed = before.rect().contains(q) && before.pixel(q) != after.pixel(q);
        }
        gap = changed ? 0 : gap + 1;
        longest = std::max(longest, gap);
    }
    return longest;
}

} // namespace

class TestStairDrawing : public QObject
{
    Q_OBJECT

private slots:
    void drag_data();
    void drag();
    void dragFillsItsBox_data();
    void dragFillsItsBox();
};

void TestStairDrawing::drag_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    // The stair the drag leaves, in the scene; empty when it leaves none.
    QTest::addColumn<QRectF>("stair");

    const QRectF flight(300, 300, 300, 120);
    QTest::newRow("diagonal, down to the right") << QPointF(301, 299) << QPointF(602, 421) << flight;
    QTest::newRow("diagonal, up to the left") << QPointF(602, 421) << QPointF(301, 299) << flight;
    QTest::newRow("diagonal, down to the left") << QPointF(599, 302) << QPointF(298, 418) << flight;
    QTest::newRow("diagonal, up to the right") << QPointF(298, 418) << QPointF(599, 302) << flight;
    // The grid takes the hand's few pixels of slant away: no width is left.
    QTest::newRow("horizontal, to the right") << QPointF(301, 300) << QPointF(602, 303) << QRectF();
    QTest::newRow("horizontal, to the left") << QPointF(602, 303) << QPointF(301, 300) << QRectF();
    // No length is left for a single tread.
    QTest::newRow("vertical, down") << QPointF(300, 301) << QPointF(303, 602) << QRectF();
    QTest::newRow("vertical, up") << QPointF(303, 602) << QPointF(300, 301) << QRectF();
    QTest::newRow("tall and narrow") << QPointF(300, 300) << QPointF(350, 600) << QRectF();
    // Tall, yet long enough for its treads along x.
    QTest::newRow("tall, down") << QPointF(300, 300) << QPointF(421, 601) << QRectF(300, 300, 120, 300);
    QTest::newRow("tall, up") << QPointF(421, 601) << QPointF(300, 300) << QRectF(300, 300, 120, 300);
}

void TestStairDrawing::drag()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRectF, stair);

    MainWindow w;
    w.resize(1400, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.gPOG.grigliaAttiva);
    QCOMPARE(w.scene()->tipoScale(), int(kScaleDiagonale));
    w.view()->resetTransform();
    w.view()->centerOn(QPointF(450, 450));
    w.ui->toolButton_Disegna->click();
    w.ui->toolButton_Scale->click();
    w.undoStack->clear();
    settlePaint();
    QWidget* viewport = w.view()->viewport();
    const QImage before = shownPixels(viewport);

    viewDragPath(&w, {from, (from + to) / 2, to});
    settlePaint();

    const QList<CTipoScalaRec*> made = stairs(w);
    if (stair.isEmpty()) {
        QCOMPARE(made.size(), 0);
        QCOMPARE(w.undoStack->count(), 0);
        // Said why, where the user looks after the drag.
        QCOMPARE(w.statusBar()->currentMessage(),
                 QStringLiteral("Nessuna scala: trascina lungo la diagonale del rettangolo della scala, "
                                "largo quanto la rampa e lungo almeno una pedata"));
        // Nothing half-made is left behind, shown or hidden.
        for (QGraphicsItem* child : w.currentLayer()->childItems())
            QVERIFY(child->type() != TYPE_STAIRS + QGraphicsItem::UserType);
        return;
    }

    QCOMPARE(made.size(), 1);
    CTipoScalaRec* s = made.first();
    QCOMPARE(s->sceneBoundingRect(), stair);
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Aggiungi elemento"));
    QVERIFY(s->largScal > 0);
    QVERIFY(s->pedata >= 1);

    // It shows where it was drawn, selected and after it is let go.
    const QRect onScreen = w.view()->mapFromScene(stair).boundingRect();
    QVERIFY2(changedOnOutline(before, shownPixels(viewport), onScreen) > 20, "the new stair is not on screen");
    w.ui->toolButton_Freccia->click();
    viewDragPath(&w, {QPointF(800, 200), QPointF(800, 200)});
    settlePaint();
    QVERIFY(!s->isSelected());
    QVERIFY2(changedOnOutline(before, shownPixels(viewport), onScreen) > 20, "the stair is gone once deselected");
}

void TestStairDrawing::dragFillsItsBox_data()
{
    // The drag on screen, in pixels, at the window's own zoom.
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("visible"); // treads drawn of the default eight
    QTest::newRow("150 x 270, down to the right") << QPoint(100, 150) << QPoint(250, 420) << 6;
    QTest::newRow("150 x 270, up to the left") << QPoint(250, 420) << QPoint(100, 150) << 6;
    QTest::newRow("300 x 120, down to the left") << QPoint(400, 250) << QPoint(100, 370) << 6;
    QTest::newRow("two treads drawn") << QPoint(80, 200) << QPoint(420, 350) << 2;
    QTest::newRow("whole flight") << QPoint(100, 150) << QPoint(250, 420) << 8;
}

void TestStairDrawing::dragFillsItsBox()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, visible);
    MainWindow w;
    w.resize(1400, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    quietDrawingWindow(w);
    w.mycamera->setVisible(false);
    w.defaultStairs()->pedateVis = visible;
    w.ui->toolButton_Disegna->click();
    w.ui->toolButton_Scale->click();
    settlePaint();
    QWidget* viewport = w.view()->viewport();
    const QImage before = freshPixels(viewport);

    QVERIFY(viewport->rect().contains(QRect(from, to).normalized().adjusted(-10, -10, 10, 10)));
    const QPointF a = w.view()->mapToScene(from), b = w.view()->mapToScene(to);
    viewDragPath(&w, {a, (a + b) / 2, b});
    settlePaint();
    const QList<CTipoScalaRec*> made = stairs(w);
    QCOMPARE(made.size(), 1);
    CTipoScalaRec* s = made.first();
    QCOMPARE(s->sceneBoundingRect(), QRectF(a, b).normalized());
    QString mismatch = screenMismatch(viewport, QStringLiteral("stairdrag"), QStringLiteral("drawn"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Let go, the stair alone: its lines run along every side of the box
    // the selection showed.
    w.ui->toolButton_Freccia->click();
    const QPointF away = w.view()->mapToScene(QPoint(450, 650));
    viewDragPath(&w, {away, away});
    settlePaint();
    QVERIFY(!s->isSelected());
    const QImage shown = shownPixels(viewport);
    mismatch = pixelMismatch(shown, freshPixels(viewport), "stairdrag", "let go");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    const QRect box(w.view()->mapFromScene(s->sceneBoundingRect().topLeft()),
                    w.view()->mapFromScene(s->sceneBoundingRect().bottomRight()));
    const struct
    {
        const char* side;
        QPoint a, b;
    } sides[] = {{"top", box.topLeft(), box.topRight()},
                 {"bottom", box.bottomLeft(), box.bottomRight()},
                 {"left", box.topLeft(), box.bottomLeft()},
                 {"right", box.topRight(), box.bottomRight()}};
    for (const auto& side : sides) {
        const int gap = longestGapAlong(before, shown, side.a, side.b);
        QVERIFY2(
            gap <= 6,
            qPrintable(
                QStringLiteral("the %1 side has a gap of %2 pixels").arg(QLatin1String(side.side)).arg(gap)));
    }
}

VELTOCAD_TEST_MAIN(TestStairDrawing)
#include "tst_stairdrawing.moc"
