// The stairs tool as a new user meets it: with the window's own settings
// (grid snapping on, stairs inside the dragged rectangle) a drag either
// leaves a stair that shows where it was drawn, with its add step, or leaves
// nothing at all, whichever way the drag runs.
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "core/globaliunit.h"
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

} // namespace

class TestStairDrawing : public QObject
{
    Q_OBJECT

private slots:
    void drag_data();
    void drag();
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

VELTOCAD_TEST_MAIN(TestStairDrawing)
#include "tst_stairdrawing.moc"
