// Dimension chains drawn with the mouse: the clicked points land on the base
// line of the sub-mode, the chain reads left to right or top down, its line
// follows the pointer across its direction until a click places it, and the
// whole gesture is one undo step; chains that measure nothing leave nothing.
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QUndoStack>

#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "undorecord.h"
#include "puntivicini.h"

// QtTest stores column values in QVariant, so the enum has to be a known metatype for addColumn
// and QFETCH.
Q_DECLARE_METATYPE(tipoModoOperativo)

namespace {

// Away from the plan camera's grips at the origin.
const QPointF O(600, 400);

void mouse(Scene* scene, QEvent::Type type, QPointF p, Qt::MouseButtons buttons)
{
    sendSceneMouse(scene, type, p, buttons);
}

// The move without a button comes first, so the scene sees the pointer arrive at p before the
// press. The release carries no button because none is held any more.
void click(Scene* scene, QPointF p)
{
    mouse(scene, QEvent::GraphicsSceneMouseMove, p, Qt::NoButton);
    mouse(scene, QEvent::GraphicsSceneMousePress, p, Qt::LeftButton);
    mouse(scene, QEvent::GraphicsSceneMouseRelease, p, Qt::NoButton);
}

void key(Scene* scene, int k)
{
    QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(scene, &ev);
}

// Sets the starting state: polygons by clicks and chains in kOrizzontaleVerticale. A test that
// needs another mode must set it after this call, or it is overwritten.
void quiet(MainWindow& w)
{
    quietDrawingWindow(w);
    w.modoOperativoPoligoni = modoPoligono;
    w.modoOperativoQuote = kOrizzontaleVerticale;
    w.gPOG.selUltimoElem = true;
}

// Looks at direct children of the floor and skips those flagged deleted, so a chain that stays in
// the item tree after an undo still counts as gone.
QList<CTipoQuoteRec*> chainsOn(CTipoLucRec* floor)
{
    QList<CTipoQuoteRec*> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* d = qgraphicsitem_cast<CTipoQuoteRec*>(child);
        if (d && !d->deleted())
            out.append(d);
    }
    return out;
}

QPolygonF shifted(const QList<QPointF>& points)
{
    QPolygonF out;
    for (const QPointF& p : points)
        out << O + p;
    return out;
}

} // namespace

// Each test builds its own MainWindow, so undo steps, modes and chains do not carry over from one
// row to the next.
class TestDimensionDrawing : public QObject
{
    Q_OBJECT

private slots:
    void chainEndToEnd_data();
    void chainEndToEnd();
    void tooSmallLeavesNothing_data();
    void tooSmallLeavesNothing();
    void escapeWhilePlacing();
    void freeHandChainIsPlacedNext();
};

// In each row, shift is the part of placeAt - O that lies across the chain. A pointer at (130, 60)
// from O over a horizontal chain gives (0, 60): the 130 along the chain is dropped.
void TestDimensionDrawing::chainEndToEnd_data()
{
    QTest::addColumn<tipoModoOperativo>("subMode");
    QTest::addColumn<QList<QPointF>>("clicks"); // offsets from O
    QTest::addColumn<QPointF>("placeAt");
    QTest::addColumn<QList<QPointF>>("traced"); // the chain before placing
    QTest::addColumn<QPointF>("shift");         // across its own direction

    // These clicks span 250 across and 15 down, so the combined sub-mode takes the horizontal.
    // Each point keeps its x and takes the y of the first click, which gives the horizontal list.
    const QList<QPointF> bent{{0, 0}, {100, 10}, {250, -5}};
    const QList<QPointF> horizontal{{0, 0}, {100, 0}, {250, 0}};
    QTest::newRow("horizontal or vertical, wider")
        << kOrizzontaleVerticale << bent << O + QPointF(130, 60) << horizontal << QPointF(0, 60);
    // Here the spans are 15 by 250, so the same sub-mode goes vertical and the points take the x
    // of the first click.
    QTest::newRow("horizontal or vertical, taller")
        << kOrizzontaleVerticale << QList<QPointF>{{0, 0}, {10, -100}, {-5, -250}} << O + QPointF(-70, -30)
        << QList<QPointF>{{0, 0}, {0, -100}, {0, -250}} << QPointF(-70, 0);
    // The clicks stray up to 90 from the base line, yet the sub-mode alone fixes the direction and
    // they are still flattened onto y = 0.
    QTest::newRow("horizontal") << kOrizzontale << QList<QPointF>{{0, 0}, {100, 80}, {250, -90}}
                                << O + QPointF(40, -20) << horizontal << QPointF(0, -20);
    QTest::newRow("vertical") << kVerticale << QList<QPointF>{{0, 0}, {80, -100}, {-90, -250}}
                              << O + QPointF(25, 0) << QList<QPointF>{{0, 0}, {0, -100}, {0, -250}}
                              << QPointF(25, 0);
    // The drafting machine at 30 degrees runs up to the right on screen.
    const qreal c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    // The second click is 100 along the 30 degree line plus 20 along its normal (s, c), so its
    // foot on the line is the point at 100. The pointer offset, 50 along that normal, has no part
    // along the chain, so shift equals all of it.
    QTest::newRow("drafting angle") << kAngoloTecnigrafo
                                    << QList<QPointF>{{0, 0},
                                                      {100 * c + 20 * s, -100 * s + 20 * c},
                                                      {200 * c, -200 * s}}
                                    << O + QPointF(50 * s, 50 * c)
                                    << QList<QPointF>{{0, 0}, {100 * c, -100 * s}, {200 * c, -200 * s}}
                                    << QPointF(50 * s, 50 * c);
    // The base line runs through the first and last clicks; the middle one, 30 off it, drops to
    // (100, 0).
    QTest::newRow("end points") << kPuntiEstremi << QList<QPointF>{{0, 0}, {100, 30}, {200, 0}}
                                << O + QPointF(100, -35) << QList<QPointF>{{0, 0}, {100, 0}, {200, 0}}
                                << QPointF(0, -35);
    // Clicked from x = 250 back to 0, the chain must still come out ordered from 0 to 250.
    QTest::newRow("drawn right to left") << kOrizzontale << QList<QPointF>{{250, 0}, {100, 0}, {0, 0}}
                                         << O + QPointF(0, 15) << horizontal << QPointF(0, 15);
    // Clicked from y = 0 to 250, the points are expected in the opposite order, largest y first,
    // as in the other vertical rows. The pointer rests on the base line, so the shift is zero and
    // placing must leave the chain where it was traced.
    QTest::newRow("drawn downwards") << kVerticale << QList<QPointF>{{0, 0}, {0, 100}, {0, 250}}
                                     << O + QPointF(0, 0) << QList<QPointF>{{0, 250}, {0, 100}, {0, 0}}
                                     << QPointF(0, 0);
}

// Follows one chain through tracing, hovering and placing, then undoes and redoes it. The expected
// polygon is computed from the row's data and not from the chain, so an error in one stage cannot
// hide in the next.
void TestDimensionDrawing::chainEndToEnd()
{
    QFETCH(tipoModoOperativo, subMode);
    QFETCH(QList<QPointF>, clicks);
    QFETCH(QPointF, placeAt);
    QFETCH(QList<QPointF>, traced);
    QFETCH(QPointF, shift);

    MainWindow w;
    quiet(w);
    w.modoOperativoQuote = subMode;
    // Must match the M_PI / 6 used to build the drafting angle row. It is set for every row, and
    // the other rows expect their direction not to depend on it.
    w.gPOF.angoloTecnigrafoUtente = 30;
    Scene* scene = w.scene();
    CTipoLucRec* floor = w.currentLayer();
    // Taken before the first click, so the undo below can be checked byte for byte against a floor
    // that never had the chain.
    const QByteArray before = floorRecord(floor);
    scene->setMode(kDrawDimension);

    for (const QPointF& p : clicks)
        click(scene, O + p);
    // Clicks alone record nothing; the step is pushed when Return ends the chain.
    QCOMPARE(w.undoStack->count(), 0);
    key(scene, Qt::Key_Return);

    // Traced: one step, waiting to be placed.
    QCOMPARE(scene->sceneMode, kPosDimension);
    // The polygon being drawn has been given up and the insertion phase is over; from here the
    // scene reaches the chain through dimensionToDraw.
    QVERIFY(!scene->getPolyToDraw());
    QVERIFY(!scene->faseInserimento());
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Aggiungi elemento"));
    QList<CTipoQuoteRec*> chains = chainsOn(floor);
    QCOMPARE(chains.size(), 1);
    CTipoQuoteRec* chain = chains.first();
    QCOMPARE(scene->dimensionToDraw.data(), chain);
    QVERIFY2(puntiVicini(chain->getScenePolygon(), shifted(traced)), "traced points");

    // Its line follows the pointer across its direction, never along it.
    hoverAt(scene, placeAt);
    QPolygonF expected = shifted(traced).translated(shift);
    QVERIFY2(puntiVicini(chain->getScenePolygon(), expected), "following the pointer");
    click(scene, placeAt);

    QCOMPARE(scene->sceneMode, kDrawDimension);
    QVERIFY(!scene->dimensionToDraw);
    QVERIFY2(puntiVicini(chain->getScenePolygon(), expected), "placed");
    // Qt reports position changes to an item's itemChange only with this flag, so the chain must
    // carry it once it is placed.
    QVERIFY(chain->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    QVERIFY(chain->isSelected());
    QCOMPARE(chainsOn(floor).size(), 1);
    // Still one step: placing adds none of its own, so the single undo below takes away the whole
    // gesture.
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->index(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Aggiungi elemento"));

    w.undoStack->undo();
    QVERIFY(chainsOn(floor).isEmpty());
    QCOMPARE(floorRecord(floor), before);
    w.undoStack->redo();
    QCOMPARE(chainsOn(floor).size(), 1);
}

void TestDimensionDrawing::tooSmallLeavesNothing_data()
{
    QTest::addColumn<tipoModoOperativo>("subMode");
    QTest::addColumn<QList<QPointF>>("clicks"); // in screen pixels
    QTest::newRow("one click") << kOrizzontaleVerticale << QList<QPointF>{{0, 0}};
    // The spans are 0.6 by 0.5 pixel, below one pixel in both directions, so the chain has nothing
    // to measure although it has three clicks.
    QTest::newRow("within a pixel") << kOrizzontaleVerticale
                                    << QList<QPointF>{{0, 0}, {0.4, 0.2}, {0.6, -0.3}};
    // The two clicks furthest apart, (0.5, 0.5) and (-0.3, 0.4), are about 0.81 pixel from each
    // other, so the chain stays below a pixel whatever the drafting angle, which this test does
    // not set.
    QTest::newRow("within a pixel, drafting angle")
        << kAngoloTecnigrafo << QList<QPointF>{{0, 0}, {0.5, 0.5}, {-0.3, 0.4}};
}

void TestDimensionDrawing::tooSmallLeavesNothing()
{
    QFETCH(tipoModoOperativo, subMode);
    QFETCH(QList<QPointF>, clicks);
    MainWindow w;
    quiet(w);
    w.modoOperativoQuote = subMode;
    Scene* scene = w.scene();
    CTipoLucRec* floor = w.currentLayer();
    const QByteArray before = floorRecord(floor);
    // Counts every child, unlike chainsOn, so a rejected chain left on the floor and merely
    // flagged deleted would show up here.
    const int items = floor->childItems().size();
    scene->setMode(kDrawDimension);
    // One screen pixel in scene units: at a scale of 2 it is 0.5. This keeps the rows below a
    // pixel at whatever zoom the window opens with.
    const qreal pixel = 1 / w.view()->scala();
    for (const QPointF& p : clicks)
        click(scene, O + pixel * p);
    key(scene, Qt::Key_Return);

    // With nothing to place, the scene must not pass to kPosDimension, where it would wait for a
    // chain that does not exist.
    QCOMPARE(scene->sceneMode, kDrawDimension);
    QVERIFY(!scene->dimensionToDraw);
    QVERIFY(!scene->getPolyToDraw());
    QVERIFY(!scene->faseInserimento());
    QCOMPARE(w.undoStack->count(), 0);
    QCOMPARE(floor->childItems().size(), items);
    QCOMPARE(floorRecord(floor), before);
    // The tool goes on: the next chain is drawn as usual.
    w.modoOperativoQuote = kOrizzontale;
    click(scene, O);
    click(scene, O + QPointF(100, 0));
    key(scene, Qt::Key_Return);
    QCOMPARE(scene->sceneMode, kPosDimension);
    QCOMPARE(chainsOn(floor).size(), 1);
}

void TestDimensionDrawing::escapeWhilePlacing()
{
    MainWindow w;
    quiet(w);
    Scene* scene = w.scene();
    CTipoLucRec* floor = w.currentLayer();
    const QByteArray before = floorRecord(floor);
    // Gives the second Escape a known mode to go back to; the test ends by expecting it.
    scene->previousMode = kDrawPolygon;
    scene->setMode(kDrawDimension);
    click(scene, O);
    click(scene, O + QPointF(100, 0));
    key(scene, Qt::Key_Return);
    QCOMPARE(scene->sceneMode, kPosDimension);
    // Moves the chain off its traced line first, so Escape has to cancel one that has already
    // followed the pointer.
    hoverAt(scene, O + QPointF(50, 40));

    key(scene, Qt::Key_Escape);
    QCOMPARE(scene->sceneMode, kDrawDimension);
    QVERIFY(!scene->dimensionToDraw);
    QVERIFY(chainsOn(floor).isEmpty());
    // Its step goes with it; the history holds nothing that points at it.
    QCOMPARE(w.undoStack->index(), 0);
    QVERIFY(!w.undoStack->canUndo());
    // A step that was only undone would bring the cancelled chain back here, so this tells a
    // removed step from one merely undone.
    w.undoStack->redo();
    QVERIFY(chainsOn(floor).isEmpty());
    QCOMPARE(floorRecord(floor), before);

    // Nothing in progress: the tool is left.
    key(scene, Qt::Key_Escape);
    QCOMPARE(scene->sceneMode, kDrawPolygon);
}

// In free hand one press, drag and release draws the chain: the release ends it without Return,
// and placing then goes on as for a clicked chain.
void TestDimensionDrawing::freeHandChainIsPlacedNext()
{
    MainWindow w;
    quiet(w);
    w.modoOperativoPoligoni = modoManoLibera;
    w.modoOperativoQuote = kOrizzontale;
    Scene* scene = w.scene();
    CTipoLucRec* floor = w.currentLayer();
    scene->setMode(kDrawDimension);
    mouse(scene, QEvent::GraphicsSceneMousePress, O, Qt::LeftButton);
    // The path zigzags 10 either side of O: x = 40 gives +10, x = 80 gives -10. The last move, at
    // x = 400, gives -10, the point of the release.
    for (int x = 40; x <= 400; x += 40)
        mouse(scene, QEvent::GraphicsSceneMouseMove, O + QPointF(x, x % 80 ? 10 : -10), Qt::LeftButton);
    mouse(scene, QEvent::GraphicsSceneMouseRelease, O + QPointF(400, -10), Qt::NoButton);

    QCOMPARE(scene->sceneMode, kPosDimension);
    QCOMPARE(chainsOn(floor).size(), 1);
    CTipoQuoteRec* chain = chainsOn(floor).first();
    const QPolygonF points = chain->getScenePolygon();
    // Only a lower bound, since the test does not fix how many of the moves are kept as points;
    // three means more than the two ends.
    QVERIFY(points.size() >= 3);
    // The horizontal sub-mode has to flatten the zigzag onto the y of the press.
    for (const QPointF& p : points)
        QCOMPARE(p.y(), O.y());

    click(scene, O + QPointF(0, 70));
    QCOMPARE(scene->sceneMode, kDrawDimension);
    QCOMPARE(chain->getScenePolygon().first(), O + QPointF(0, 70));
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Aggiungi elemento"));
}

QTEST_MAIN(TestDimensionDrawing)
#include "tst_dimensiondrawing.moc"
