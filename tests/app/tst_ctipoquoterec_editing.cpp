/*
 * Drives a dimension chain on a test floor through grip slides, drags, selection, point deletion,
 * transforms and conversion into segments and texts. A test builds its chain with chain(),
 * performs the edit, then reads back the polygon, the child items, the window's selection state or
 * the undo count. The window's modes and selection are shared state, so init() sets them before a
 * row and cleanup() releases undo, select-all and zoom mode afterwards.
 */
#include "elements/manigliedipinte.h"
#include "elements/ctipoquoterec.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsSceneMouseEvent>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/recthandle.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"
#include "plainlengths.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

Q_DECLARE_METATYPE(QPolygonF)

namespace {

// A chain whose drag handler the test can call.
class Probe : public CTipoQuoteRec
{
public:
    using CTipoQuoteRec::CTipoQuoteRec;
    // Calls the handler directly, with no press before it. The event carries just the scene
    // position and the left button; its other positions stay at their (0, 0) default.
    void drag(QPointF scenePos)
    {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseMove);
        event.setScenePos(scenePos);
        event.setButtons(Qt::LeftButton);
        mouseMoveEvent(&event);
    }
};

// Two points in braces could also be read as the corners of a QRectF, which QPolygonF accepts as
// well, so the points are appended one at a time.
QPolygonF two(QPointF a, QPointF b)
{
    QPolygonF p;
    p << a << b;
    return p;
}

// Order and count matter. Points may lie up to 1e-6 apart, which absorbs the rounding left by
// rotations and projections.
bool samePoints(const QPolygonF& a, const QPolygonF& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::hypot(a.at(i).x() - b.at(i).x(), a.at(i).y() - b.at(i).y()) > 1e-6)
            return false;
    }
    return true;
}

// Looks at direct children only and picks them by type(). A Probe has no type value of its own and
// is found as a CTipoQuoteRec. Children marked deleted are returned too.
template <typename T>
QList<T*> childrenOf(const QGraphicsItem* item)
{
    QList<T*> out;
    for (QGraphicsItem* child : item->childItems()) {
        if (child->type() == T::Type)
            out.append(static_cast<T*>(child));
    }
    return out;
}

// The z order stands in for the order of creation: convertToSegments() is expected to give its
// segments rising z values, 0.01 apart. Segments with equal z come out in no fixed order.
QList<CTipoSegRec*> segmentsOf(const QGraphicsItem* floor)
{
    QList<CTipoSegRec*> out = childrenOf<CTipoSegRec>(floor);
    std::sort(out.begin(), out.end(),
              [](CTipoSegRec* a, CTipoSegRec* b) { return a->zValue() < b->zValue(); });
    return out;
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, not just once per slot, so a row cannot
// count on items the row before it made.
class TestCTipoQuoteRecEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gripSlidesAlongTheChain_data();
    void gripSlidesAlongTheChain();
    void dragMovesAcrossTheChainOnly_data();
    void dragMovesAcrossTheChainOnly();
    void selectionKindAndRaise();
    void selectionRefused_data();
    void selectionRefused();
    void deselectionIsNeverRefused_data();
    void deselectionIsNeverRefused();
    void deleteVertices_data();
    void deleteVertices();
    void deleteCommandSwapsInTheCopy();
    void rotoTranslationAndReanchoring();
    void explodeIntoSegments_data();
    void explodeIntoSegments();
    void labelsToTextsAreUndoSteps_data();
    void labelsToTextsAreUndoSteps();

private:
    Probe* chain(const QPolygonF& points, QGraphicsItem* parent = nullptr);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
};

// Selection list and selection state are reset as a pair, since the selection tests expect
// kNessuna to go with an empty list. selezionaTutto starts off, so a test that selects a chain
// turns it on.
void TestCTipoQuoteRecEditing::init()
{
    m_floor = m_fixture.begin();
    MainWindow* w = m_fixture.window();
    quietDrawingWindow(*w);
    w->modoDisegno = false;
    w->selezionaTutto = false;
    w->setSospendiUndoRedo(false);
    w->m_list_currentSelection.clear();
    w->m_statoSelezione = kNessuna;
    w->scene()->sceneMode = kNoMode;
    usePlainLengths(w);
}

// Runs also after a failed check, which leaves the test function early, so these settings are put
// back here and not at the end of a test.
void TestCTipoQuoteRecEditing::cleanup()
{
    MainWindow* w = m_fixture.window();
    w->setSospendiUndoRedo(false);
    w->selezionaTutto = false;
    w->scene()->sceneMode = kNoMode;
    m_fixture.end();
}

Probe* TestCTipoQuoteRecEditing::chain(const QPolygonF& points, QGraphicsItem* parent)
{
    auto* dimension = new Probe(points, parent ? parent : m_floor);
    dimension->setMyDocument(m_fixture.window());
    dimension->setSelectableMovable();
    return dimension;
}

// --- grips and dragging ---

void TestCTipoQuoteRecEditing::gripSlidesAlongTheChain_data()
{
    QTest::addColumn<int>("grip");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPolygonF>("expected");
    QTest::addColumn<QStringList>("texts");
    // The chain has points at x = 0, 50 and 120 and is horizontal, so only the cursor's x counts:
    // (70, 40) puts point 1 at (70, 0), and the lengths become 70 and 120 - 70 = 50.
    QTest::newRow("middle grip") << 1 << QPointF(70, 40) << QPolygonF({{0, 0}, {70, 0}, {120, 0}})
                                 << QStringList{"70.0", "50.0"};
    QTest::newRow("last grip, past the end")
        << 2 << QPointF(150, -25) << QPolygonF({{0, 0}, {50, 0}, {150, 0}}) << QStringList{"50.0", "100.0"};
    QTest::newRow("first grip, before the start")
        << 0 << QPointF(-10, 5) << QPolygonF({{-10, 0}, {50, 0}, {120, 0}}) << QStringList{"60.0", "70.0"};
}

void TestCTipoQuoteRecEditing::gripSlidesAlongTheChain()
{
    QFETCH(int, grip);
    QFETCH(QPointF, to);
    QFETCH(QPolygonF, expected);
    QFETCH(QStringList, texts);
    Probe* dimension = chain(QPolygonF({{0, 0}, {50, 0}, {120, 0}}));
    dimension->addLabels();
    dimension->addMarkers(dimension->marker());
    dimension->addHandles();
    RectHandle* handle = dimension->getIndexHandle(grip);
    QVERIFY(handle && handle->index() == grip);
    // Takes the grip's old place and the cursor, both in scene coordinates. The same value is
    // compared with the grip's pos() below, which needs scene and chain coordinates to coincide.
    dimension->handlePositionChange(dimension->mapToScene(dimension->polygon().at(grip)), to, handle);
    QVERIFY(samePoints(dimension->polygon(), expected));
    // The grip shows the cursor until the grips are placed again.
    QCOMPARE(handle->pos(), to);
    QStringList shown;
    for (LabelGraphics* label : dimension->misure())
        shown << label->toPlainText();
    // Sorted as strings, "100.0" comes before "50.0" in both lists, so this compares the set of
    // texts and not their order along the chain.
    std::sort(shown.begin(), shown.end());
    std::sort(texts.begin(), texts.end());
    QCOMPARE(shown, texts);
    for (MyMarkerGraphicItem* m : childrenOf<MyMarkerGraphicItem>(dimension))
        QCOMPARE(m->pos(), dimension->polygon().at(m->index()));
    dimension->updateHandles();
    QCOMPARE(handle->pos(), dimension->polygon().at(grip));
}

void TestCTipoQuoteRecEditing::dragMovesAcrossTheChainOnly_data()
{
    QTest::addColumn<QPolygonF>("points");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QPointF>("moved");
    const QPolygonF horizontal({{0, 0}, {60, 0}, {150, 0}});
    QTest::newRow("horizontal, cursor above") << horizontal << false << QPointF(40, -30) << QPointF(0, -30);
    QTest::newRow("horizontal, cursor below and along")
        << horizontal << false << QPointF(500, 12) << QPointF(0, 12);
    QTest::newRow("vertical, cursor aside")
        << QPolygonF({{0, 0}, {0, -60}, {0, -150}}) << false << QPointF(25, -400) << QPointF(25, 0);
    // The line runs along (1, -1). The product with (50, 50) is 50 - 50 = 0, so the cursor lies
    // straight across the line and the move is the full (50, 50).
    QTest::newRow("aligned, cursor across")
        << QPolygonF({{0, 0}, {30, -30}, {100, -100}}) << false << QPointF(50, 50) << QPointF(50, 50);
    QTest::newRow("locked") << horizontal << true << QPointF(40, -30) << QPointF(0, 0);
}

void TestCTipoQuoteRecEditing::dragMovesAcrossTheChainOnly()
{
    QFETCH(QPolygonF, points);
    QFETCH(bool, locked);
    QFETCH(QPointF, cursor);
    QFETCH(QPointF, moved);
    Probe* dimension = chain(points);
    // An offset origin keeps scene and chain coordinates apart, so a handler that mixed them would
    // fail. The cursor gets the same offset: in the first row it is at (50, -10), and the line
    // ends at y = 20 - 30 = -10.
    dimension->setPos(10, 20);
    dimension->setBloccato(locked);
    const QPolygonF before = dimension->getScenePolygon();
    dimension->drag(cursor + QPointF(10, 20));
    const QPolygonF after = dimension->getScenePolygon();
    QVERIFY(samePoints(after, before.translated(moved)));
}

// --- selection ---

void TestCTipoQuoteRecEditing::selectionKindAndRaise()
{
    MainWindow* w = m_fixture.window();
    w->selezionaTutto = true;
    Probe* a = chain(QPolygonF({{0, 0}, {50, 0}, {90, 0}}));
    Probe* b = chain(QPolygonF({{0, 100}, {50, 100}, {90, 100}}));
    a->setZValue(5);
    b->setZValue(7);
    a->setSelected(true);
    QCOMPARE(w->m_statoSelezione, kDimension);
    // A selected chain is lifted by 1000000 above its own z value, 5 + 1000000 here, and
    // deselection must take the same amount off again to give back 5.
    QCOMPARE(a->zValue(), 1000005.0);
    QVERIFY(ManiglieDipinte::mostrate(a));
    b->setSelected(true);
    QCOMPARE(w->m_statoSelezione, kMista);
    QCOMPARE(w->m_list_currentSelection.size(), 2);
    a->setSelected(false);
    // One chain is still selected, but the state is not worked back to kDimension; it changes
    // again when the list is empty.
    QCOMPARE(w->m_statoSelezione, kMista);
    QCOMPARE(a->zValue(), 5.0);
    b->setSelected(false);
    QCOMPARE(w->m_statoSelezione, kNessuna);
    QVERIFY(w->m_list_currentSelection.isEmpty());
    QCOMPARE(b->zValue(), 7.0);
}

void TestCTipoQuoteRecEditing::selectionRefused_data()
{
    QTest::addColumn<QString>("why");
    QTest::newRow("zoom by window") << "zoom";
    QTest::newRow("inside an object") << "object";
    QTest::newRow("filtered out") << "filter";
}

void TestCTipoQuoteRecEditing::selectionRefused()
{
    QFETCH(QString, why);
    MainWindow* w = m_fixture.window();
    w->selezionaTutto = why != QLatin1String("filter");
    if (why == QLatin1String("zoom"))
        w->scene()->sceneMode = kZoomWindow;
    QGraphicsItem* parent = m_floor;
    if (why == QLatin1String("object"))
        parent = new CTipoObjRec(m_floor, w);
    // The palette's filter on segments only.
    if (why == QLatin1String("filter"))
        w->ui->toolButton_Linea->setChecked(true);
    Probe* dimension = chain(QPolygonF({{0, 0}, {50, 0}, {90, 0}}), parent);
    dimension->setZValue(5);
    if (why == QLatin1String("filter"))
        QVERIFY(!w->currentStateId(dimension));
    dimension->setSelected(true);
    QVERIFY(!dimension->isSelected());
    QCOMPARE(w->m_statoSelezione, kNessuna);
    QVERIFY(w->m_list_currentSelection.isEmpty());
    QCOMPARE(dimension->zValue(), 5.0);
}

void TestCTipoQuoteRecEditing::deselectionIsNeverRefused_data()
{
    QTest::addColumn<bool>("zoom");
    QTest::newRow("zoom by window") << true;
    QTest::newRow("filtered out") << false;
}

void TestCTipoQuoteRecEditing::deselectionIsNeverRefused()
{
    QFETCH(bool, zoom);
    MainWindow* w = m_fixture.window();
    w->selezionaTutto = true;
    Probe* dimension = chain(QPolygonF({{0, 0}, {50, 0}, {90, 0}}));
    dimension->setZValue(5);
    dimension->setSelected(true);
    QVERIFY(dimension->isSelected());
    // What would refuse a new selection comes after it was made.
    w->selezionaTutto = false;
    if (zoom)
        w->scene()->sceneMode = kZoomWindow;
    else
        w->ui->toolButton_Linea->setChecked(true);
    // Deselects through the scene, not through the chain. If the chain refused, it would stay in
    // the list with its z value still at 1000005.
    w->scene()->clearSelection();
    QVERIFY(!dimension->isSelected());
    QCOMPARE(w->m_statoSelezione, kNessuna);
    QVERIFY(w->m_list_currentSelection.isEmpty());
    QCOMPARE(dimension->zValue(), 5.0);
}

// --- points ---

void TestCTipoQuoteRecEditing::deleteVertices_data()
{
    QTest::addColumn<QPolygonF>("points");
    QTest::addColumn<QVector<int>>("listed");
    QTest::addColumn<QPolygonF>("expected");
    const QPolygonF four({{0, 0}, {10, 0}, {30, 0}, {60, 0}});
    QTest::newRow("two of four") << four << QVector<int>{1, 2} << two(QPointF(0, 0), QPointF(60, 0));
    // Removing one by one in rising order without allowing for the shift would go wrong: with 1
    // gone, index 2 would hit 60 and not 30. Both orders have to leave 0 and 60.
    QTest::newRow("two of four, last first")
        << four << QVector<int>{2, 1} << two(QPointF(0, 0), QPointF(60, 0));
    QTest::newRow("the ends of four") << four << QVector<int>{3, 0} << two(QPointF(10, 0), QPointF(30, 0));
    QTest::newRow("one of three") << QPolygonF({{0, 0}, {10, 0}, {30, 0}}) << QVector<int>{1}
                                  << two(QPointF(0, 0), QPointF(30, 0));
    // One point would remain, and a chain needs two for a segment, so nothing is removed and the
    // copy has all three points.
    QTest::newRow("two of three: refused") << QPolygonF({{0, 0}, {10, 0}, {30, 0}}) << QVector<int>{0, 2}
                                           << QPolygonF({{0, 0}, {10, 0}, {30, 0}});
}

void TestCTipoQuoteRecEditing::deleteVertices()
{
    QFETCH(QPolygonF, points);
    QFETCH(QVector<int>, listed);
    QFETCH(QPolygonF, expected);
    Probe* dimension = chain(points);
    dimension->setMarker(cerchio);
    dimension->addLabels();
    dimension->addMarkers(dimension->marker());
    // What the delete command does: a copy without the points.
    auto* copy = dynamic_cast<CTipoQuoteRec*>(dimension->copiaSenzaVertici(listed));
    QVERIFY(copy);
    QCOMPARE(dimension->polygon(), points);
    QVERIFY(samePoints(copy->polygon(), expected));
    // For n points the copy comes with n markers, n grips and n - 1 labels, without a call to the
    // add methods. The refused row skips these counts.
    if (expected.size() < points.size()) {
        QCOMPARE(childrenOf<MyMarkerGraphicItem>(copy).size(), expected.size());
        QCOMPARE(copy->misure().size(), expected.size() - 1);
        QCOMPARE(childrenOf<RectHandle>(copy).size(), expected.size());
        QCOMPARE(childrenOf<MyMarkerGraphicItem>(copy).first()->markerType(), cerchio);
    }
    // Asked for grips again, it still has one per point.
    copy->addHandles();
    QCOMPARE(childrenOf<RectHandle>(copy).size(), copy->polygon().size());
}

void TestCTipoQuoteRecEditing::deleteCommandSwapsInTheCopy()
{
    MainWindow* w = m_fixture.window();
    Probe* dimension = chain(QPolygonF({{0, 0}, {10, 0}, {30, 0}, {60, 0}}));
    dimension->addLabels();
    dimension->addMarkers(dimension->marker());
    dimension->addHandles();
    // A replaced chain may still be a child of the floor, so hidden chains and those marked
    // deleted are filtered out here.
    auto visibleChains = [this]() {
        QList<CTipoQuoteRec*> out;
        for (CTipoQuoteRec* c : childrenOf<CTipoQuoteRec>(m_floor)) {
            if (c->isVisible() && !c->deleted())
                out.append(c);
        }
        return out;
    };
    // The command is given the grips, not the chain, and their indexes name the points to delete.
    // push() runs it at once, and the stack owns it from then on.
    w->undoStack->push(new DeleteCommand({dimension->getIndexHandle(1), dimension->getIndexHandle(2)}));
    QList<CTipoQuoteRec*> shown = visibleChains();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first() != dimension);
    QVERIFY(samePoints(shown.first()->polygon(), two(QPointF(0, 0), QPointF(60, 0))));
    QCOMPARE(childrenOf<MyMarkerGraphicItem>(shown.first()).size(), 2);
    QCOMPARE(shown.first()->misure().size(), 1);
    QCOMPARE(childrenOf<RectHandle>(shown.first()).size(), 2);
    w->undoStack->undo();
    shown = visibleChains();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first(), static_cast<CTipoQuoteRec*>(dimension));
    QCOMPARE(dimension->polygon().size(), 4);
}

// --- transforms ---

void TestCTipoQuoteRecEditing::rotoTranslationAndReanchoring()
{
    Probe* dimension = chain(QPolygonF({{0, 0}, {100, 0}, {160, 0}}));
    dimension->addLabels();
    dimension->addMarkers(dimension->marker());
    dimension->addHandles();
    // A quarter turn about the origin after a shift of (10, 0).
    dimension->rototrasla(QPointF(0, 0), QPointF(10, 0), 90, 1);
    // The shift is applied first: (100, 0) goes to (110, 0) and then turns to (0, 110). Turned
    // first, it would end at (10, 100).
    QVERIFY(samePoints(dimension->getScenePolygon(), QPolygonF({{0, 10}, {0, 110}, {0, 170}})));
    for (MyMarkerGraphicItem* m : childrenOf<MyMarkerGraphicItem>(dimension))
        QCOMPARE(m->pos(), dimension->polygon().at(m->index()));
    for (RectHandle* g : childrenOf<RectHandle>(dimension))
        QCOMPARE(g->pos(), dimension->polygon().at(g->index()));

    const QPolygonF inScene = dimension->getScenePolygon();
    // Moves the origin onto the first point and takes that offset out of the points: (0, 110)
    // becomes (0, 100) with the origin at (0, 10). Nothing may move in the scene.
    dimension->aggiornaPos();
    QCOMPARE(dimension->pos(), QPointF(0, 10));
    QVERIFY(samePoints(dimension->polygon(), QPolygonF({{0, 0}, {0, 100}, {0, 160}})));
    QVERIFY(samePoints(dimension->getScenePolygon(), inScene));
    for (MyMarkerGraphicItem* m : childrenOf<MyMarkerGraphicItem>(dimension))
        QCOMPARE(m->pos(), dimension->polygon().at(m->index()));

    dimension->trasla(5, -5);
    QCOMPARE(dimension->pos(), QPointF(5, 5));
}

// --- conversions ---

void TestCTipoQuoteRecEditing::explodeIntoSegments_data()
{
    QTest::addColumn<int>("marker");
    QTest::addColumn<bool>("suspended");
    // Ticks and crosses take the 20 given to setTrattini() in the test, while arrows are expected
    // at 8.
    QTest::addColumn<double>("endSize");
    QTest::newRow("arrows") << int(freccie) << false << 8.0;
    QTest::newRow("ticks") << int(trattino) << false << 20.0;
    QTest::newRow("crosses") << int(croce) << false << 20.0;
    QTest::newRow("arrows, undo suspended") << int(freccie) << true << 8.0;
}

void TestCTipoQuoteRecEditing::explodeIntoSegments()
{
    QFETCH(int, marker);
    QFETCH(bool, suspended);
    QFETCH(double, endSize);
    MainWindow* w = m_fixture.window();
    // A floor other than the chain's own, to show that the segments go where they are sent and the
    // chain is not taken along.
    CTipoLucRec* target = m_fixture.addFloor();
    Probe* dimension = chain(QPolygonF({{0, 0}, {100, 0}, {250, 0}}));
    dimension->setPos(20, 40);
    dimension->setMarker(MarkerType(marker));
    dimension->setTrattini(20);
    dimension->setColorItem(QColor(200, 0, 0));
    w->scene()->setzValueMassimo(300);
    w->setSospendiUndoRedo(suspended);
    const int commands = w->undoStack->count();

    dimension->convertToSegments(target);
    const QList<CTipoSegRec*> made = segmentsOf(target);
    // Three points give two chain segments and three ticks, 2n - 1 in all. In z order the chain
    // segments come first, then the ticks at 2 to 4.
    QCOMPARE(made.size(), 5);
    // The dimension stays.
    QVERIFY(dimension->isVisible());
    QCOMPARE(dimension->parentItem(), static_cast<QGraphicsItem*>(m_floor));
    for (int i = 0; i < made.size(); ++i) {
        QCOMPARE(made.at(i)->zValue(), 300 + 0.01 * i);
        QCOMPARE(made.at(i)->pen().color(), QColor(200, 0, 0));
    }
    // The chain's segments, end to end, with the chain's marker.
    const QLineF first = made.at(0)->getLineaScene();
    const QLineF second = made.at(1)->getLineaScene();
    QCOMPARE(QLineF(first.p1(), first.p2()), QLineF(QPointF(20, 40), QPointF(120, 40)));
    QCOMPARE(QLineF(second.p1(), second.p2()), QLineF(QPointF(120, 40), QPointF(270, 40)));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(made.at(i)->getTerminatore1(), MarkerType(marker));
        QCOMPARE(made.at(i)->getTerminatore2(), MarkerType(marker));
        QCOMPARE(made.at(i)->terminatoreSize(), endSize);
    }
    // A tick across the chain at every point.
    const QPointF at[] = {{20, 40}, {120, 40}, {270, 40}};
    for (int i = 0; i < 3; ++i) {
        const QLineF tick = made.at(2 + i)->getLineaScene();
        QCOMPARE(tick.length(), 20.0);
        QVERIFY(std::fabs(tick.p1().x() - tick.p2().x()) < 1e-9);
        QVERIFY(QLineF(tick.center(), at[i]).length() < 1e-9);
        QCOMPARE(made.at(2 + i)->getTerminatore1(), nessuno);
    }
    // One undo step per segment, not one for the whole conversion; with undo suspended the
    // segments are made but nothing is recorded.
    QCOMPARE(w->undoStack->count(), commands + (suspended ? 0 : 5));
    // Segments made while undo is suspended have no grips; the others do.
    for (CTipoSegRec* seg : made)
        QCOMPARE(seg->hasHandles(), !suspended);
}

void TestCTipoQuoteRecEditing::labelsToTextsAreUndoSteps_data()
{
    QTest::addColumn<bool>("suspended");
    QTest::newRow("recorded") << false;
    QTest::newRow("undo suspended") << true;
}

void TestCTipoQuoteRecEditing::labelsToTextsAreUndoSteps()
{
    QFETCH(bool, suspended);
    MainWindow* w = m_fixture.window();
    // The lengths are 123.46 and 250 - 123.46 = 126.54, shown with one decimal as 123.5 and 126.5.
    Probe* dimension = chain(QPolygonF({{0, 0}, {123.46, 0}, {250, 0}}));
    dimension->addLabels();
    w->setSospendiUndoRedo(suspended);
    const int commands = w->undoStack->count();

    // Does both conversions: the labels become texts, and five segments (two lengths, three ticks)
    // go onto the chain's own floor.
    dimension->convertAttrToTextGen();
    QList<CTipoTxtRec*> texts = childrenOf<CTipoTxtRec>(m_floor);
    QCOMPARE(texts.size(), 2);
    QStringList shown;
    for (CTipoTxtRec* text : texts)
        shown << text->toPlainText();
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, QStringList({"123.5", "126.5"}));
    QCOMPARE(segmentsOf(m_floor).size(), 5);
    if (suspended) {
        QCOMPARE(w->undoStack->count(), commands);
        return;
    }
    // Two texts and five segments, each its own step; undone, all go.
    QCOMPARE(w->undoStack->count(), commands + 7);
    for (int i = 0; i < 7; ++i)
        w->undoStack->undo();
    // The children are fetched again after the undo; one that still sits on the floor has to be
    // marked deleted.
    for (CTipoTxtRec* text : childrenOf<CTipoTxtRec>(m_floor))
        QVERIFY(text->deleted());
    for (CTipoSegRec* seg : segmentsOf(m_floor))
        QVERIFY(seg->deleted());
    QVERIFY(!dimension->deleted());
}

// The include below brings in the meta-object code for the Q_OBJECT class, which is declared in a
// source file and not in a header; leaving it out breaks linking.
VELTOCAD_TEST_MAIN(TestCTipoQuoteRecEditing)
#include "tst_ctipoquoterec_editing.moc"
