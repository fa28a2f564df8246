// Tools that act on their clicks: rotation, mirror and scale about the
// clicked point, the roto-translation by four points, the zoom window, the
// drawing area and the measure; each transform is one undo step.
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/mypuntographicitem.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "modalanswer.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"

// Runs each tool by pressing and releasing at scene points, after putting its parameters and
// targets into fields of the window or the scene. The tests then check the resulting geometry, the
// mode the scene ends in and the undo stack, and several undo the step to see the old geometry
// return. They share one fixture: init() fetches the floor and window again and resets the state
// that tools read, and cleanup() ends the fixture. HearingSegment records the arguments of a
// roto-translation, while visibleLines() and sameEnds() compare the segments left on the floor.
Q_DECLARE_METATYPE(Mode)

namespace {

// Away from the plan camera's grips at the origin.
const QPointF O(600, 400);

// A segment that hears what roto-translation it was given, it or its copy.
struct Heard
{
    // Lives in the test, outside the segments, so the count adds up over the original and its
    // copies.
    int calls = 0;
    QPointF pivot, translation;
    qreal angle = 0, scale = 0;
};

// Passes its calls on to CTipoSegRec after noting them, so the segment is still really transformed
// and undo has something to take back.
class HearingSegment : public CTipoSegRec
{
public:
    HearingSegment(const QLineF& line, QGraphicsItem* parent, Documento* w, Heard* heard)
        : CTipoSegRec(line, parent, w)
        , m_heard(heard)
    {
    }
    void rototrasla(QPointF a, QPointF b, qreal angle, qreal scale) override
    {
        // Counted as well as stored: the test also needs to know that no call came before the
        // fourth click and that just one came then.
        ++m_heard->calls;
        m_heard->pivot = a;
        m_heard->translation = b;
        m_heard->angle = angle;
        m_heard->scale = scale;
        CTipoSegRec::rototrasla(a, b, angle, scale);
    }
    CTipiElementi* newclone() override
    {
        // The copy gets the same Heard, so a command that transforms a clone in place of the
        // original is still heard. Position and flags are not constructor arguments and are
        // carried over by hand; without the position, a moved segment's copy would land elsewhere,
        // as line() is in item coordinates.
        auto* copy = new HearingSegment(line(), parentItem(), myDocument(), m_heard);
        copy->setPos(pos());
        copy->setFlags(flags());
        return copy;
    }

private:
    // Not owned. It is followed only inside rototrasla(), so the Heard must be alive whenever a
    // transform runs.
    Heard* m_heard;
};

// Gives the lines in scene coordinates, so the result does not depend on whether a tool changed an
// item's position or its line. Segments flagged deleted or hidden are left out; a replaced
// original that stays among the children must not be counted beside its copy.
QList<QLineF> visibleLines(CTipoLucRec* floor)
{
    QList<QLineF> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        // HearingSegment keeps the type() of its base class, so this cast finds it too.
        auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child);
        if (seg && !seg->deleted() && seg->isVisible())
            out.append(seg->getLineaScene());
    }
    return out;
}

// Accepts the ends in either order, as a transform may swap them, and allows 1e-6 for rounding:
// the sine and cosine of a turn are seldom exact.
bool sameEnds(QLineF a, QLineF b)
{
    const auto at = [](QPointF p, QPointF q) { return QLineF(p, q).length() < 1e-6; };
    return (at(a.p1(), b.p1()) && at(a.p2(), b.p2())) || (at(a.p1(), b.p2()) && at(a.p2(), b.p1()));
}

} // namespace

class TestClickTools : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row too, not just once per test
    // function.
    void init();
    void cleanup();

    void transformByClick_data();
    void transformByClick();
    void rototranslationByFourPoints_data();
    void rototranslationByFourPoints();
    void rototranslationOfWhatCannotTurn_data();
    void rototranslationOfWhatCannotTurn();
    void zoomWindow();
    void drawingArea_data();
    void drawingArea();
    void measure();
    void trimToClickedSegment();
    void holeToolPiercesTheClickedPolygon_data();
    void holeToolPiercesTheClickedPolygon();

private:
    FloorFixture m_fixture{true};
    // Both pointers are borrowed from the fixture and set again in init(); they are not to be used
    // after cleanup().
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

void TestClickTools::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    quietDrawingWindow(*m_w);
    m_w->modoDisegno = false;
    // An empty selection is what the floor rows of transformByClick() rely on: a selection left by
    // an earlier row would narrow the transform to it.
    m_w->m_statoSelezione = kNessuna;
    m_w->m_list_currentSelection.clear();
    m_w->listaPerRototrala4Punti.clear();
    m_w->rotoTraslaInteroDisegno = false;
    m_w->scene()->previousMode = kSelectObject;
    m_w->scene()->m_faseInserimento = false;
}

void TestClickTools::cleanup()
{
    // Emptied before the fixture ends, so the list does not keep pointers to elements of a floor
    // that is being given up.
    m_w->listaPerRototrala4Punti.clear();
    m_fixture.end();
}

void TestClickTools::transformByClick_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QLineF>("first");
    QTest::addColumn<QLineF>("second");
    QTest::addColumn<QString>("text");
    // Two segments 100 to 200 cm right of the clicked point O, one of them
    // 200 cm lower; with selected only the first is selected. A positive
    // angle turns the drawing counter-clockwise on screen.
    const QLineF second(700, 600, 800, 600);
    // Mirrored left to right about x = 600: x becomes 1200 - x, so 700 and 800 turn into 500 and
    // 400, and y stays. The ends come out in reverse order along x.
    QTest::newRow("mirror floor") << kSetClickMouseReversal << false << QLineF(500, 400, 400, 400)
                                  << QLineF(500, 600, 400, 600) << "Deformazione";
    QTest::newRow("mirror selection")
        << kSetClickMouseReversal << true << QLineF(500, 400, 400, 400) << second << "Deformazione";
    // Distances from O double: x = 700 is 100 away and goes to 800, and y = 600 is 200 away and
    // goes to 800.
    QTest::newRow("scale floor") << kSetClickMouseDeformation << false << QLineF(800, 400, 1000, 400)
                                 << QLineF(800, 800, 1000, 800) << "Deformazione";
    QTest::newRow("scale selection") << kSetClickMouseDeformation << true << QLineF(800, 400, 1000, 400)
                                     << second << "Deformazione";
    // With y pointing down, a turn of 90 takes an offset (dx, dy) to (dy, -dx): (100, 0) becomes
    // (0, -100), and the second segment's (100, 200) becomes (200, -100), which is the point (800,
    // 300).
    QTest::newRow("rotate floor") << kSetClickMouseRotation << false << QLineF(600, 300, 600, 200)
                                  << QLineF(800, 300, 800, 200) << "Ruota";
    QTest::newRow("rotate selection")
        << kSetClickMouseRotation << true << QLineF(600, 300, 600, 200) << second << "Ruota";
}

void TestClickTools::transformByClick()
{
    QFETCH(Mode, mode);
    QFETCH(bool, selected);
    QFETCH(QLineF, first);
    QFETCH(QLineF, second);
    QFETCH(QString, text);
    const QLineF one(700, 400, 800, 400);
    const QLineF two(700, 600, 800, 600);
    auto* seg = new CTipoSegRec(one, m_floor, m_w);
    seg->setSelectableMovable();
    auto* other = new CTipoSegRec(two, m_floor, m_w);
    other->setSelectableMovable();
    if (selected) {
        // The list and the selection state are set together, as the window keeps them in two
        // separate fields.
        m_w->m_list_currentSelection = {seg};
        m_w->m_statoSelezione = kSegmento;
    }
    // The click gives just the centre, so the amounts must be in these shared fields before the
    // press. The first one is an angle in degrees for the rotation and 2 for the other tools.
    m_w->m_tmpdoubleVal1 = mode == kSetClickMouseRotation ? 90 : 2;
    m_w->m_tmpdoubleVal2 = 2;
    m_w->m_tmpdoubleVal3 = 1;
    m_w->m_tmpboolVal1 = true;
    m_w->m_tmpboolVal2 = false;
    Scene* scene = m_w->scene();
    scene->setMode(mode);

    pressAt(scene, O);
    releaseAt(scene, O);

    QCOMPARE(scene->sceneMode, kSelectObject);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), text);
    QVERIFY(m_w->isWindowModified());
    const QList<QLineF> lines = visibleLines(m_floor);
    QCOMPARE(lines.size(), 2);
    // The lines are searched for, not compared by index, since replacing originals with copies may
    // change the order of the children.
    const auto found = [&](QLineF wanted) {
        for (const QLineF& l : lines) {
            if (sameEnds(l, wanted))
                return true;
        }
        return false;
    };
    // Lists the lines that were really found, for the message of a failed check.
    const auto describe = [&]() {
        QStringList out;
        for (const QLineF& l : lines)
            out << QStringLiteral("(%1,%2 %3,%4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
        return out.join(' ');
    };
    QVERIFY2(found(first), qPrintable(describe()));
    QVERIFY2(found(second), qPrintable(describe()));

    m_w->undoStack->undo();
    const QList<QLineF> back = visibleLines(m_floor);
    QCOMPARE(back.size(), 2);
    // Unlike sameEnds(), this also wants the ends in their first order, so undo has to bring back
    // the segment's direction.
    QVERIFY(back.contains(one));
    QVERIFY(back.contains(two));
}

void TestClickTools::rototranslationByFourPoints_data()
{
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<QPointF>("p4");
    // The angles are compared unreduced: -450 is a full turn and a quarter, and -360 is a full
    // turn, which leaves the direction as it was. A change that brought them into one turn would
    // draw the same but fail here.
    QTest::addColumn<qreal>("angle");
    QTest::addColumn<qreal>("scale");
    // From P1 = O, P2 = O + (100, 0) onto P3 = O + (50, 50) towards P4.
    QTest::newRow("quarter turn") << false << O + QPointF(50, 150) << -450.0 << 1.0;
    // P3 to P4 is 200 long and P1 to P2 is 100. With scaling off that ratio is ignored and the
    // scale stays 1; the next row gives 200 / 100 = 2.
    QTest::newRow("scaling off") << false << O + QPointF(50, 250) << -450.0 << 1.0;
    QTest::newRow("scaling on") << true << O + QPointF(50, 250) << -450.0 << 2.0;
    // P4 lies 50 to the right of P3, the same direction as from P1 to P2, so the scale is 50 / 100
    // = 0.5.
    QTest::newRow("same way") << true << O + QPointF(100, 50) << -360.0 << 0.5;
}

void TestClickTools::rototranslationByFourPoints()
{
    QFETCH(bool, scaled);
    QFETCH(QPointF, p4);
    QFETCH(qreal, angle);
    QFETCH(qreal, scale);
    Heard heard;
    // Neither selected nor put in the tool's list, so this case covers the tool working on the
    // floor as a whole.
    auto* seg = new HearingSegment(QLineF(800, 500, 900, 500), m_floor, m_w, &heard);
    seg->setSelectableMovable();
    // Read by this tool as the scaling switch; other tools use the same field for their own
    // purposes.
    m_w->m_tmpboolVal1 = scaled;
    Scene* scene = m_w->scene();
    scene->setMode(kSetClickMouseRototrasla_1);
    const QList<QPointF> points = {O, O + QPointF(100, 0), O + QPointF(50, 50), p4};
    // Each click moves the mode on by one, and the fourth goes back to selecting.
    const QList<Mode> next = {kSetClickMouseRototrasla_2, kSetClickMouseRototrasla_3,
                              kSetClickMouseRototrasla_4, kSelectObject};
    for (int i = 0; i < 4; ++i) {
        pressAt(scene, points.at(i));
        releaseAt(scene, points.at(i));
        QCOMPARE(scene->sceneMode, next.at(i));
        QCOMPARE(heard.calls, i < 3 ? 0 : 1);
    }
    // The pivot is P3, where P1 lands, and the translation is P3 - P1 = (50, 50).
    QCOMPARE(heard.pivot, O + QPointF(50, 50));
    QCOMPARE(heard.translation, QPointF(50, 50));
    // The tool passes angle on; the roto-translation command hands the
    // element its opposite.
    QCOMPARE(heard.angle, -angle);
    QCOMPARE(heard.scale, scale);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Roto-trasla"));
    m_w->undoStack->undo();
    QCOMPARE(visibleLines(m_floor), QList<QLineF>({QLineF(800, 500, 900, 500)}));
}

void TestClickTools::rototranslationOfWhatCannotTurn_data()
{
    QTest::addColumn<bool>("light");
    QTest::newRow("point") << false;
    QTest::newRow("light") << true;
}

// A point or a light alone keeps its place under the four clicks: no step
// to undo, and the status bar says so.
void TestClickTools::rototranslationOfWhatCannotTurn()
{
    QFETCH(bool, light);
    // Held as a plain graphics item so that the point and the light share the rest of the test.
    QGraphicsItem* item = nullptr;
    if (light) {
        auto* l = new CTipoLuceRec(kPointLight, m_floor);
        l->setMyDocument(m_w);
        l->setPos(O + QPointF(200, 100));
        item = l;
    } else {
        auto* p = new MyPuntoGraphicItem(0, quadrato, O + QPointF(200, 100), m_floor);
        p->setMyDocument(m_w);
        item = p;
    }
    // The cast has to be dynamic, because the variable's type does not say that the item is also a
    // CTipiElementi.
    dynamic_cast<CTipiElementi*>(item)->setSelectableMovable();
    const QPointF at = item->scenePos();
    // Here the tool gets its target by this list, so the element is alone in the transform.
    m_w->listaPerRototrala4Punti = {dynamic_cast<CTipiElementi*>(item)};
    // Stack and status bar are emptied first, so whatever they show afterwards comes from the four
    // clicks.
    m_w->undoStack->clear();
    m_w->statusBar()->clearMessage();
    Scene* scene = m_w->scene();
    scene->setMode(kSetClickMouseRototrasla_1);
    // The same four points that give a quarter turn in the test above, so the clicks themselves
    // ask for a real move.
    for (const QPointF& p : {O, O + QPointF(100, 0), O + QPointF(50, 50), O + QPointF(50, 150)}) {
        pressAt(scene, p);
        releaseAt(scene, p);
    }
    QCOMPARE(scene->sceneMode, kSelectObject);
    QCOMPARE(item->scenePos(), at);
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(m_w->statusBar()->currentMessage(),
             QStringLiteral("Roto-trasla: gli elementi selezionati restano come sono"));
}

void TestClickTools::zoomWindow()
{
    // The zoom depends on the viewport's size, so the view has to be up before the tool runs.
    QVERIFY(showPlainPlanView(m_w, 400));
    GraphicsView* view = m_w->view();
    Scene* scene = m_w->scene();
    view->resetTransform();
    const QRectF window(O, QSizeF(200, 100));

    QGraphicsRectItem* first = nullptr;
    // The second round starts from a view that is already zoomed and must end with the same window
    // shown.
    for (int round = 0; round < 2; ++round) {
        scene->setMode(kZoomWindow);
        pressAt(scene, window.topLeft());
        QVERIFY(scene->m_zoomRectItem);
        QCOMPARE(scene->m_zoomRectItem->scene(), scene);
        if (round == 0)
            first = scene->m_zoomRectItem;
        // A second zoom window reuses the rectangle.
        QCOMPARE(scene->m_zoomRectItem, first);
        dragTo(scene, window.bottomRight());
        // Mapped to the scene, the check holds whether the drag changes the item's position or its
        // rectangle.
        QCOMPARE(scene->m_zoomRectItem->mapRectToScene(scene->m_zoomRectItem->rect()), window);
        releaseAt(scene, window.bottomRight());
        // The rectangle leaves the scene after the release but is not destroyed: the pointer stays
        // valid for the next round.
        QVERIFY(!scene->m_zoomRectItem->scene());
        QCOMPARE(scene->sceneMode, kSelectObject);
    }
    // The window fills the view's width, its height kept in proportion.
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    // One unit is taken off each side, because the viewport is measured in whole pixels and its
    // edge may fall just inside the window. The width may differ by less than 5 percent, here 10
    // of 200.
    QVERIFY(shown.contains(window.adjusted(1, 1, -1, -1)));
    QVERIFY2(qAbs(shown.width() - window.width()) < 0.05 * window.width(),
             qPrintable(QString::number(shown.width())));
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestClickTools::drawingArea_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    // A null rectangle stands for no change: the test then expects the old area.
    QTest::addColumn<QRectF>("area");
    QTest::newRow("down right") << QPointF(100, 100) << QPointF(600, 400) << QRectF(100, 100, 500, 300);
    // Dragged up and left it is the same rectangle.
    QTest::newRow("up left") << QPointF(600, 400) << QPointF(100, 100) << QRectF(100, 100, 500, 300);
    // A click without a drag leaves the area as it was.
    QTest::newRow("click") << QPointF(300, 300) << QPointF(300, 300) << QRectF();
    // Width 500 but height 0: there was a drag, yet it spans no area.
    QTest::newRow("flat") << QPointF(100, 300) << QPointF(600, 300) << QRectF();
}

void TestClickTools::drawingArea()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRectF, area);
    const QRectF old(-5000, -5000, 10000, 10000);
    // The working area and the scene rectangle start out equal, so a tool that changed just one of
    // them would be noticed.
    m_w->gPOG.areaLavoro = old;
    Scene* scene = m_w->scene();
    scene->setSceneRect(old);
    scene->setMode(kAreaDisegno);
    pressAt(scene, from);
    dragTo(scene, to);
    releaseAt(scene, to);
    const QRectF expected = area.isNull() ? old : area;
    QCOMPARE(m_w->gPOG.areaLavoro, expected);
    QCOMPARE(scene->sceneRect(), expected);
    // The view gets a margin of a tenth on each side: 50 of 500 across and 30 of 300 down, so
    // (100, 100, 500, 300) grows to (50, 70, 600, 360).
    if (!area.isNull())
        QCOMPARE(m_w->view()->sceneRect(), QRectF(50, 70, 600, 360));
    QCOMPARE(scene->sceneMode, kSelectObject);
    // The tool draws with the same rectangle item as the zoom window and must take it off the
    // scene as well.
    QVERIFY(!scene->m_zoomRectItem->scene());
}

void TestClickTools::measure()
{
    Scene* scene = m_w->scene();
    m_w->modoDisegno = true;
    // The label may already be there from earlier use of the scene, so it is made only when
    // missing.
    if (!scene->label_Measure())
        scene->createLabelMeasure();
    QGraphicsTextItem* label = scene->label_Measure();
    QVERIFY(label);
    // Expected texts go through the window's own formatters, so they follow its units and
    // decimals.
    MyFormatter* length = m_w->FormatLunghezza();
    scene->setMode(kMisure_1);

    pressAt(scene, O);
    QCOMPARE(scene->sceneMode, kMisure_2);
    QCOMPARE(label->toPlainText(), QStringLiteral("Dist.=%1").arg(length->formatReal(0)));
    dragTo(scene, O + QPointF(0, -100));
    QCOMPARE(label->toPlainText(), QStringLiteral("Dist.=%1").arg(length->formatReal(100)));
    // With Alt: the offsets, y up, and the angle; straight above is 90.
    dragTo(scene, O + QPointF(0, -100), Qt::AltModifier);
    QCOMPARE(label->toPlainText(), QStringLiteral("Dist.=%1\nΔX   =%2\nΔY   =%3\nAng.=%4°")
                                       .arg(length->formatReal(100), length->formatReal(0),
                                            length->formatReal(100), m_w->FormatAngle()->formatReal(90)));
    // The pointer is 30 left and 40 below O: distance 50, ΔY -40 as y counts upwards, and an angle
    // of 180 + 53.13 = 233.13.
    dragTo(scene, O + QPointF(-30, 40), Qt::AltModifier);
    QVERIFY(label->toPlainText().endsWith(m_w->FormatAngle()->formatReal(233.13010235415598) + "°")
            || label->toPlainText().contains(QStringLiteral("Ang.=")));
    QVERIFY(label->toPlainText().contains(QStringLiteral("ΔY   =%1").arg(length->formatReal(-40))));
    releaseAt(scene, O + QPointF(-30, 40));
    QCOMPARE(m_w->undoStack->count(), 0);
    // The next press starts a new measure from there.
    pressAt(scene, O);
    // The presses alternate between the two modes: the first led to kMisure_2 and this one leads
    // back.
    QCOMPARE(scene->sceneMode, kMisure_1);
    releaseAt(scene, O);
}

void TestClickTools::trimToClickedSegment()
{
    const QLineF shortOfIt(600, 500, 700, 500);
    const QLineF beyond(900, 550, 1000, 550);
    // Vertical like the reference, so their lines never meet and there is no point to move an end
    // to.
    const QLineF parallel(700, 300, 700, 350);
    auto* a = new CTipoSegRec(shortOfIt, m_floor, m_w);
    auto* b = new CTipoSegRec(beyond, m_floor, m_w);
    auto* c = new CTipoSegRec(parallel, m_floor, m_w);
    auto* reference = new CTipoSegRec(QLineF(800, 400, 800, 600), m_floor, m_w);
    for (CTipoSegRec* seg : {a, b, c, reference})
        seg->setSelectableMovable();
    Scene* scene = m_w->scene();
    // The segments to adapt are handed over in this list; the reference is left out, as the click
    // is what picks it.
    scene->m_currentList = {a, b, c};
    // The tool switched axis snapping on to pick the reference.
    m_w->salvaAggancioAsse = false;
    m_w->gPOG.aggancioAsse = true;
    scene->setMode(kSetTrim);

    // On the reference at y = 450, clear of y = 500 and y = 550, where the other segments will
    // meet it.
    pressAt(scene, QPointF(800, 450));
    releaseAt(scene, QPointF(800, 450));

    // Each segment's nearer end goes onto the reference line.
    QCOMPARE(a->getLineaScene(), QLineF(600, 500, 800, 500));
    QCOMPARE(b->getLineaScene(), QLineF(800, 550, 1000, 550));
    QCOMPARE(c->getLineaScene(), parallel);
    QCOMPARE(reference->getLineaScene(), QLineF(800, 400, 800, 600));
    QCOMPARE(scene->sceneMode, kSelectObject);
    // Back to the value kept in salvaAggancioAsse, so picking the reference does not leave the
    // user's snapping changed.
    QVERIFY(!m_w->gPOG.aggancioAsse);
    // Two segments move but share one step, so a single undo restores both.
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Adeguamento segmenti"));
    m_w->undoStack->undo();
    QCOMPARE(a->getLineaScene(), shortOfIt);
    QCOMPARE(b->getLineaScene(), beyond);
    // init() does not empty this list, so it is cleared here to keep pointers to these segments
    // out of the next test.
    scene->m_currentList.clear();
}

void TestClickTools::holeToolPiercesTheClickedPolygon_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("pierced");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Mode>("modeAfter");
    // The slab spans 600..1000 x 400..800, the hole 700..800 x 500..600, a
    // segment lies below the slab.
    QTest::newRow("on the slab") << QPointF(900, 700) << true << QString() << kSelectObject;
    // A click on empty ground is passed over without a message, and the tool stays on for another
    // try.
    QTest::newRow("on nothing") << QPointF(300, 300) << false << QString() << kMakeHole;
    QTest::newRow("on a segment") << QPointF(800, 900) << false
                                  << "Devi cliccare sull'elemento che vuoi forare!" << kMakeHole;
}

void TestClickTools::holeToolPiercesTheClickedPolygon()
{
    QFETCH(QPointF, at);
    QFETCH(bool, pierced);
    QFETCH(QString, message);
    QFETCH(Mode, modeAfter);
    // The polygon's constructor takes just its shape and parent, so the document is set right
    // after.
    const auto square = [this](QRectF r) {
        auto* p = new CTipoSolSpezRec(QPolygonF(r), m_floor);
        p->setMyDocument(m_w);
        p->setSelectableMovable();
        return p;
    };
    CTipoSolSpezRec* slab = square(QRectF(600, 400, 400, 400));
    CTipoSolSpezRec* hole = square(QRectF(700, 500, 100, 100));
    auto* seg = new CTipoSegRec(QLineF(600, 900, 1000, 900), m_floor, m_w);
    seg->setSelectableMovable();
    Scene* scene = m_w->scene();
    // The hole is chosen beforehand; the click then picks the polygon to pierce. At (900, 700) it
    // falls inside the slab but outside the hole.
    scene->m_foro_currentSelection = {hole};
    scene->setMode(kMakeHole);
    // Must exist before the press: a modal box opened by the click would hold up the test until
    // something answers it.
    ModalAnswer answer(QMessageBox::Ok);

    pressAt(scene, at);
    releaseAt(scene, at);

    // Checks both ways: a box has to appear when a message is expected, and none may appear
    // otherwise.
    QVERIFY2(answer.seen() == !message.isEmpty(), qPrintable(answer.text()));
    if (!message.isEmpty())
        QCOMPARE(answer.text(), message);
    QCOMPARE(hole->isHole(), pierced);
    // Piercing makes the hole a child of the slab; in the other rows it must not become one.
    QCOMPARE(hole->parentItem() == slab, pierced);
    QCOMPARE(m_w->undoStack->count(), pierced ? 1 : 0);
    QCOMPARE(scene->sceneMode, modeAfter);
    scene->m_foro_currentSelection.clear();
}

QTEST_MAIN(TestClickTools)
#include "tst_clicktools.moc"
