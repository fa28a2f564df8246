/*
 * Tests how a wall joins the other walls of its floor and how undo, redo, deletion, dragging and
 * pasting treat those joins. Most tests make walls with newWall and commit, which adds the wall
 * and calls CTipoMurRec::fondiMuro inside one undo macro. Others send mouse events to the real
 * plan view. Fusion may put copies in place of the walls it touches, so tests look walls up again
 * by their end points instead of keeping pointers. Results are compared as geometry, as sorted
 * text of the plan, or as byte records taken before a step and after its undo. The window and its
 * undo stack are shared by all tests, while the floor is new for each run.
 */
#include "elements/ctipomurrec.h"

#include <cmath>

#include <QGraphicsView>
#include <QMessageBox>
#include <QPainterPath>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/recthandle.h"
#include "messagerecord.h"
#include "planscreen.h"
#include "modalanswer.h"
#include "scene/addcommand.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "undorecord.h"
#include "ui_mainwindow.h"

namespace {

// The tolerance applies to x and y separately and the comparison is strict. Tests that go through
// the mouse pass a wider one, because pixels seldom map to round scene coordinates.
bool near(QPointF a, QPointF b, qreal tol = 1e-6)
{
    return std::fabs(a.x() - b.x()) < tol && std::fabs(a.y() - b.y()) < tol;
}

QString show(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// Rounded past the noise of mapping between walls, and never "-0".
QString round(qreal v)
{
    // Four decimals absorb trigonometric noise: sin(180 degrees) comes out near 1.2e-16 and prints
    // as 0.0000. Adding 0.0 turns a negative zero into a positive one, so two equal plans cannot
    // differ by a sign alone.
    return QString::number(std::round(v * 1e4) / 1e4 + 0.0, 'f', 4);
}

// An opening as the plan shows it: the stretch it covers, whichever way its
// wall runs, and what it is, frame included.
QString openingPrint(CTipoAperturaRec* o)
{
    QLineF a = o->getAxeScene();
    // Ends are put in order by x, then by y, so an opening prints the same after its wall has been
    // turned round. An opening from (70,0) to (10,0) prints as (10,0) to (70,0).
    if (std::make_pair(a.p2().x(), a.p2().y()) < std::make_pair(a.p1().x(), a.p1().y()))
        a = QLineF(a.p2(), a.p1());
    QStringList f;
    // The side the opening opens to and its jambs, as they lie in the plan,
    // whichever way its wall runs: the plain face is the back face (-n) of
    // the wall unless the sides are swapped; jamb 0 stands at its start.
    const double wallAngle = o->parentWall()->getAxeScene().angle() * M_PI / 180;
    // Unit normal towards the wall's front face. QLineF::angle counts anticlockwise while scene y
    // grows downwards, so a wall running right has angle 0 and normal (0,1), and one running left
    // has angle 180 and normal (0,-1).
    const QPointF n(std::sin(wallAngle), std::cos(wallAngle));
    const QPointF plain = o->getBiPF() ? n : -n;
    const bool startFirst = a.p1() == o->getAxeScene().p1();
    // When the ends were swapped above, the jambs must be read in swapped order too. With jamb
    // values 4 and 9 and the sides swapped, a wall running right prints side (0,1) and jambs 4 9.
    // The same settings on a wall running left print side (0,-1) and jambs 9 4. A join that
    // reverses a wall must therefore change both the side and the jamb order to keep the print
    // equal.
    const int j0 = startFirst ? 0 : 1;
    f << round(plain.x()) << round(plain.y()) << round(o->getAmpMazzPF(j0)) << round(o->getAmpMazzPF(1 - j0))
      << round(o->getDimMazzPF(j0)) << round(o->getDimMazzPF(1 - j0));
    f << round(a.x1()) << round(a.y1()) << round(a.x2()) << round(a.y2()) << round(o->larghezza())
      << QString::number(o->getPortaSI()) << round(o->getDavanzale()) << round(o->getSoglia())
      << round(o->getAltezza()) << round(o->getAltezzaPorta()) << round(o->getAltezzaFinestra())
      << QString::number(o->getTipoPF()) << QString::number(o->getFormaPF())
      << QString::number(o->invisibileInStamoa()) << o->codice();
    // A lost frame or a lost object shortens the text, so the comparison catches it. For an
    // opening without a frame the code stays the last field, which
    // deletionTakesTheOpeningsAndUndoBringsThem relies on.
    if (CTipoInfissoRec* frame = o->infisso()) {
        f << QStringLiteral("frame") << QString::number(frame->tipo()) << QString::number(frame->numeroAnte())
          << QString::number(frame->numeroVerticali());
        if (CTipoObjRec* object = frame->idOggetto())
            f << object->getNomeObj() << round(object->transform().dx()) << round(object->transform().dy());
    }
    return f.join(QLatin1Char(' '));
}

QList<CTipoMurRec*> liveWallsOf(QGraphicsItem* floor)
{
    // Walls marked deleted remain children of the floor, because undo needs them back. Counting
    // the children directly would therefore count replaced walls as well.
    QList<CTipoMurRec*> out;
    for (QGraphicsItem* item : floor->childItems()) {
        auto* w = qgraphicsitem_cast<CTipoMurRec*>(item);
        if (w && !w->deleted())
            out.append(w);
    }
    return out;
}

// The openings of the floor's live walls, as the plan shows them.
QStringList planOpenings(QGraphicsItem* floor)
{
    QStringList out;
    for (CTipoMurRec* w : liveWallsOf(floor)) {
        for (CTipoAperturaRec* o : w->getListOpening())
            out << openingPrint(o);
    }
    // Sorted, because fusion and undo may change the order of the floor's children without
    // changing the plan. The wall an opening belongs to is not printed, so a split or a join can
    // leave the list equal.
    out.sort();
    return out;
}

// The floor's record with the record of every live wall's openings: equal
// after undo means the very walls and openings are back, unchanged.
QByteArray floorWithOpenings(QGraphicsItem* floor)
{
    // Unlike planOpenings this is neither sorted nor rounded: the order of walls and openings
    // counts too. It suits a comparison across undo, but not one across a join.
    QByteArray bytes = floorRecord(floor);
    for (CTipoMurRec* w : liveWallsOf(floor)) {
        for (CTipoAperturaRec* o : w->getListOpening())
            bytes += elementRecord(o);
    }
    return bytes;
}

// The band between a wall's faces, scene coordinates.
QPolygonF faceBand(CTipoMurRec* w)
{
    // The front line runs from the wall's second end back to its first, and the back line from the
    // first to the second, so the points go round the outline without crossing. A wall
    // (0,0)-(200,0) of half thickness 15 gives (200,15), (0,15), (0,-15), (200,-15). The first
    // point is repeated to close the polygon, which polygonArea needs.
    const QLineF f = w->lineScene(CTipoMurRec::kFront);
    const QLineF b = w->lineScene(CTipoMurRec::kBack);
    return QPolygonF({f.p1(), f.p2(), b.p1(), b.p2(), f.p1()});
}

double polygonArea(const QPolygonF& p)
{
    // Shoelace sum over consecutive points. There is no step from the last point back to the
    // first, so the polygon must come in closed. The absolute value at the end makes the direction
    // of travel irrelevant.
    double twice = 0;
    for (int i = 0; i + 1 < p.size(); ++i)
        twice += p[i].x() * p[i + 1].y() - p[i + 1].x() * p[i].y();
    return std::fabs(twice) / 2;
}

// The plan area two walls' bands share, cm2.
double overlapArea(CTipoMurRec* a, CTipoMurRec* b)
{
    // The shared area can fall into several pieces, so their areas are added up. Bands that merely
    // touch along a face give no area.
    QPainterPath pa, pb;
    pa.addPolygon(faceBand(a));
    pb.addPolygon(faceBand(b));
    double area = 0;
    for (const QPolygonF& piece : pa.intersected(pb).toFillPolygons())
        area += polygonArea(piece);
    return area;
}

double largestOverlap(QGraphicsItem* floor)
{
    const QList<CTipoMurRec*> walls = liveWallsOf(floor);
    // Each pair is measured once, and a floor with fewer than two live walls gives 0. Callers
    // compare with 1e-6 rather than 0 to allow for rounding in the path intersection.
    double worst = 0;
    for (int i = 0; i < walls.size(); ++i) {
        for (int j = i + 1; j < walls.size(); ++j)
            worst = std::max(worst, overlapArea(walls[i], walls[j]));
    }
    return worst;
}

// A wall as the plan shows it: axis, faces, caps and which caps show,
// rounded to a thousandth of a centimetre.
QString wallOutline(CTipoMurRec* w)
{
    auto pt = [](QPointF p) -> QString {
        return QString::number(std::round(p.x() * 1e3) / 1e3 + 0.0) + QLatin1Char(',')
               + QString::number(std::round(p.y() * 1e3) / 1e3 + 0.0);
    };
    auto ln = [&pt](QLineF l) -> QString { return pt(l.p1()) + QLatin1Char(' ') + pt(l.p2()); };
    // The axis is written from first to second end, so two outlines are equal only if the walls
    // also run the same way. The cap flags are included because a cap can have the right position
    // and yet be wrongly shown or hidden.
    return QStringList{ln(w->getAxeScene()),
                       ln(w->lineScene(CTipoMurRec::kFront)),
                       ln(w->lineScene(CTipoMurRec::kBack)),
                       ln(w->lineScene(CTipoMurRec::kRight)),
                       ln(w->lineScene(CTipoMurRec::kLeft)),
                       QString::number(w->getVis_Right()),
                       QString::number(w->getVis_Left())}
        .join(QStringLiteral(" | "));
}

// Every live wall of the floor so.
QStringList planOutlines(QGraphicsItem* floor)
{
    QStringList out;
    for (CTipoMurRec* w : liveWallsOf(floor))
        out << wallOutline(w);
    out.sort();
    return out;
}

// Each opening of the floor's live walls lies on its wall's axis.
bool openingsInsideTheirWalls(QGraphicsItem* floor)
{
    for (CTipoMurRec* w : liveWallsOf(floor)) {
        // An opening is placed by its distance from the wall's first end, so it must start at 0 or
        // later and end no later than the axis length. On a wall of 400, a door at 150 that is 100
        // wide ends at 250 and passes. The 1e-9 allows for rounding after a split or a join.
        const double length = w->getAxeScene().length();
        for (CTipoAperturaRec* o : w->getListOpening()) {
            if (o->dist_abs_extr_1() < -1e-9 || o->dist_abs_extr_1() + o->larghezza() > length + 1e-9) {
                qWarning() << "opening" << o->dist_abs_extr_1() << o->larghezza() << "on a wall of" << length;
                return false;
            }
        }
    }
    return true;
}

} // namespace

// QtTest runs each private slot as a test, with init before and cleanup after every data row. A
// slot ending in _data only supplies the rows for the test of the same name.
class TestWallFusion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aloneStaysAsDrawn();
    void corner_data();
    void corner();
    void teeSplitsTheOtherWall();
    void teeTooFarFromTheAxis();
    void obliqueApproachIsRefused();
    void crossOfFourWalls();
    void collinearJoin_data();
    void collinearJoin();
    void differentThicknessCloseTheStep();
    void overlappingWallsDoNotJoin();
    void endWithoutToleranceStillJoinsTheOther();
    void suspendedUndoSameGeometry();
    void deletingOneWallOfACornerSquaresTheOther();
    void deletingTheStemJoinsTheWallAgain();
    void deletionKeepsSelectedNeighbours();
    void gripDragCommitsOneStep();
    void teeSplitKeepsTheOpenings();
    void collinearJoinKeepsTheOpenings_data();
    void collinearJoinKeepsTheOpenings();
    void deletionTakesTheOpeningsAndUndoBringsThem();
    void neighboursFoundWhereverTheyCameFrom_data();
    void neighboursFoundWhereverTheyCameFrom();
    void orderDoesNotMatter_data();
    void orderDoesNotMatter();
    void joinOnAnOpening_data();
    void joinOnAnOpening();
    void parallelAcrossTheTurnIsLeftAlone_data();
    void parallelAcrossTheTurnIsLeftAlone();
    void transformedWallJoinsAgain_data();
    void transformedWallJoinsAgain();
    void drawnInThePlanView();
    void wallDraggedOutOfItsCorner_data();
    void wallDraggedOutOfItsCorner();
    void propertyPasteKeepsTheCorner();

private:
    // Fails, with both pictures saved, when the view differs from a fresh
    // paint of it.
    void screenIsFresh(const char* step);
    CTipoMurRec* drawWall(QPointF a, QPointF b, double half = 15);
    CTipoMurRec* newWall(QPointF a, QPointF b, double half = 15);
    void commit(CTipoMurRec* wall);
    CTipoAperturaRec* doorWithFrame();
    QList<CTipoMurRec*> liveWalls() const;
    CTipoMurRec* wallOn(QPointF a, QPointF b) const;
    void press(QPointF p);
    void moveTo(QPointF p);
    void release(QPointF p);

    // One window serves the whole run, so a setting that a test changes on it lasts until
    // something sets it back.
    MainWindow* m_w = nullptr;
    // Made in init and removed in cleanup. The helpers put their walls in it, so a test never sees
    // the walls of the one before.
    CTipoLucRec* m_floor = nullptr;
    // Doors made by doorWithFrame. They have no parent item, so this list owns them until cleanup.
    QList<CTipoAperturaRec*> m_templates;
};

void TestWallFusion::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestWallFusion::init()
{
    m_floor = addPointerTestFloor(m_w);
    // Tests compare the step count with absolute numbers, such as 2 after two walls, so the stack
    // has to be empty when they begin.
    m_w->undoStack->clear();
}

void TestWallFusion::cleanup()
{
    // The templates go while the walls made from them still stand, so an opening on a wall must
    // not depend on its template by now.
    qDeleteAll(m_templates);
    m_templates.clear();
    // The stack is emptied before the floor goes, because its commands were given pointers to
    // walls in that floor.
    m_w->undoStack->clear();
    m_w->scene()->clearSelection();
    // These flags belong to the shared window. QtTest calls cleanup after a failed test too, so
    // the next one starts from the same values either way.
    m_w->selezionaTutto = false;
    m_w->modoDisegno = true;
    removeTestFloor(m_w, m_floor);
}

// As the scene ends a wall: added in its own macro, then fused with the
// floor's walls.
CTipoMurRec* TestWallFusion::drawWall(QPointF a, QPointF b, double half)
{
    // The pointer returned is the wall as drawn. If the wall met another, a copy may have taken
    // its place and this one is then marked deleted, so callers that need the live wall ask
    // wallOn.
    CTipoMurRec* wall = newWall(a, b, half);
    commit(wall);
    return wall;
}

CTipoMurRec* TestWallFusion::newWall(QPointF a, QPointF b, double half)
{
    // The parent passed here makes the wall a child of the floor at once, before commit. Tests use
    // this to print the openings of a wall that is in the plan but not yet joined.
    auto* wall = new CTipoMurRec(m_w->defaultWall(), m_floor);
    wall->setPos(a);
    // The axis is in the wall's own coordinates: the position carries the first end, and the axis
    // runs from the origin to the difference. A wall from (100,0) to (100,100) gets position
    // (100,0) and axis (0,0)-(0,100).
    wall->setAxe(QPointF(), b - a);
    // Half the thickness goes on each side of the axis, so the default of 15 makes a wall 30
    // thick. The expected corner points in the tests, such as (85,15), follow from that.
    wall->setSpessP(half, half);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->setSelectableMovable();
    wall->addHandles();
    return wall;
}

void TestWallFusion::commit(CTipoMurRec* wall)
{
    // The macro stays open across the fusion, so the added wall and every change to its neighbours
    // form one step. A single undo must bring back the floor as it was before the wall.
    m_w->undoStack->beginMacro(QStringLiteral("Inserimento Muro"));
    m_w->undoStack->push(new AddCommand(wall, m_w->scene(), m_floor, true));
    // The children are listed after the push and include the new wall itself. The list is a named
    // variable because fondiMuro takes it in a form that aloneStaysAsDrawn inspects afterwards.
    QList<QGraphicsItem*> items = m_floor->childItems();
    CTipoMurRec::fondiMuro(wall, items);
    m_w->undoStack->endMacro();
}

// A door unlike the default opening, with a frame that owns an object.
CTipoAperturaRec* TestWallFusion::doorWithFrame()
{
    // Ownership runs down from the door: the frame is its child and the object is the frame's
    // child. The door has no parent and is kept in m_templates.
    auto* door = new CTipoAperturaRec(nullptr, m_w);
    // These values are the ones openingPrint reads. Setting them apart from the default opening
    // means that a copy which drops one of them shows up as a changed print.
    door->setPortaSI(true);
    door->setSoglia(6);
    door->setAltezza(215);
    door->setTipoPF(CTipoAperturaRec::kPFNicchiaRetta);
    door->setCodice(QStringLiteral("P7"));
    // Jambs unlike each other, on the swapped side: the plan tells them apart.
    door->setBiPF(true);
    door->setAmpMazzPF(0, 4);
    door->setAmpMazzPF(1, 9);
    door->setDimMazzPF(0, 11);
    door->setDimMazzPF(1, 7);
    auto* frame = new CTipoInfissoRec(door, m_w);
    frame->SetTipo(CTipoInfissoRec::kParametrico);
    frame->setNumeroAnte(3);
    auto* object = new CTipoObjRec(frame, m_w);
    object->setNomeObj(QStringLiteral("Telaio"));
    object->setTransform(QTransform::fromTranslate(2, 3));
    frame->setIdOggetto(object);
    door->setInfisso(frame);
    m_templates.append(door);
    return door;
}

QList<CTipoMurRec*> TestWallFusion::liveWalls() const
{
    QList<CTipoMurRec*> out;
    for (QGraphicsItem* item : m_floor->childItems()) {
        auto* w = dynamic_cast<CTipoMurRec*>(item);
        if (w && !w->deleted()) {
            // A live wall that is not visible only gives a warning in the log. Deleted walls are
            // checked for the opposite through deletedAreHidden.
            out.append(w);
            if (!w->isVisible())
                qWarning() << "a live wall is hidden";
        }
    }
    return out;
}

CTipoMurRec* TestWallFusion::wallOn(QPointF a, QPointF b) const
{
    for (CTipoMurRec* w : liveWalls()) {
        // The direction counts: a wall from b to a is not found. Tests depend on this to check
        // which way a joined or split wall runs. When nothing matches the result is null, so
        // callers test it before use.
        if (near(w->getP1Scene(), a) && near(w->getP2Scene(), b))
            return w;
    }
    return nullptr;
}

// The three mouse helpers take scene coordinates. The point has to lie in the visible part of the
// view, which is why tests centre the view first.
void TestWallFusion::press(QPointF p)
{
    viewPressAt(m_w, p);
}

void TestWallFusion::moveTo(QPointF p)
{
    viewDragTo(m_w, p);
}

void TestWallFusion::release(QPointF p)
{
    viewReleaseAt(m_w, p);
}

void TestWallFusion::screenIsFresh(const char* step)
{
    // Pending repaints are finished first, so that the comparison sees the settled screen.
    settlePaint();
    QWidget* viewport = m_w->view()->viewport();
    const QString mismatch =
        screenMismatch(viewport, QStringLiteral("wallfusion-%1").arg(step), step);
    // QVERIFY2 returns from this helper only. A mismatch is recorded as a failure, but the calling
    // test goes on with its next line.
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestWallFusion::aloneStaysAsDrawn()
{
    auto* wall = new CTipoMurRec(m_w->defaultWall(), m_floor);
    wall->setPos(QPointF(10, 20));
    wall->setAxe(QPointF(), QPointF(100, 0));
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    // Hidden on purpose before the fusion: with no neighbour at that end, fondiMuro has to show
    // the cap again, as checked below.
    wall->setVis_Left(false);
    QList<QGraphicsItem*> items = m_floor->childItems();
    const QList<QGraphicsItem*> before = items;
    QVERIFY(!CTipoMurRec::fondiMuro(wall, items));
    // Nothing meets it: it stays itself, with no copy and nothing deleted.
    const QList<CTipoMurRec*> live = liveWalls();
    QCOMPARE(live.size(), 1);
    QCOMPARE(live.first(), wall);
    QVERIFY(!wall->deleted() && wall->isVisible());
    QCOMPARE(m_floor->childItems().size(), before.size());
    QVERIFY(near(wall->getP1Scene(), QPointF(10, 20)) && near(wall->getP2Scene(), QPointF(110, 20)));
    QVERIFY(wall->getVis_Left() && wall->getVis_Right());
    // The default wall is also 15 on each side: the axis lies at y = 20, so the front face is at
    // 35 and the back face at 5.
    QVERIFY(near(wall->lineSceneExt(CTipoMurRec::kFront, 0), QPointF(110, 35)));
    QVERIFY(near(wall->lineSceneExt(CTipoMurRec::kBack, 0), QPointF(10, 5)));
    QCOMPARE(items, before);
    // This wall was not added through a command, so a count of 0 shows that fusing a lone wall
    // pushes nothing by itself.
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestWallFusion::corner_data()
{
    QTest::addColumn<QPointF>("a1");
    QTest::addColumn<QPointF>("a2");
    QTest::addColumn<QPointF>("b1");
    QTest::addColumn<QPointF>("b2");
    QTest::addColumn<QPointF>("inner");
    QTest::addColumn<QPointF>("outer");

    // The second wall leaves the first one's end, or arrives at it.
    QTest::newRow("second leaves") << QPointF(0, 0) << QPointF(100, 0) << QPointF(100, 0) << QPointF(100, 100)
                                   << QPointF(85, 15) << QPointF(115, -15);
    QTest::newRow("second arrives") << QPointF(0, 0) << QPointF(100, 0) << QPointF(100, 100)
                                    << QPointF(100, 0) << QPointF(85, 15) << QPointF(115, -15);
    QTest::newRow("at the first end") << QPointF(0, 0) << QPointF(100, 0) << QPointF(0, 100) << QPointF(0, 0)
                                      << QPointF(15, 15) << QPointF(-15, -15);
}

void TestWallFusion::corner()
{
    QFETCH(QPointF, a1);
    QFETCH(QPointF, a2);
    QFETCH(QPointF, b1);
    QFETCH(QPointF, b2);
    QFETCH(QPointF, inner);
    QFETCH(QPointF, outer);
    drawWall(a1, a2);
    const QByteArray before = floorRecord(m_floor);
    drawWall(b1, b2);
    QCOMPARE(m_w->undoStack->count(), 2);

    CTipoMurRec* a = wallOn(a1, a2);
    CTipoMurRec* b = wallOn(b1, b2);
    QVERIFY(a && b);
    QCOMPARE(liveWalls().size(), 2);
    // The shared point is the first wall's second end if the other wall touches it, otherwise its
    // first end. The indices ea and eb then say which end of each wall lies there, 0 for the first
    // and 1 for the second.
    const QPointF junction = a2 == b1 || a2 == b2 ? a2 : a1;
    const int ea = junction == a1 ? 0 : 1;
    const int eb = junction == b1 ? 0 : 1;
    for (auto [w, e] : {std::pair<CTipoMurRec*, int>(a, ea), std::pair<CTipoMurRec*, int>(b, eb)}) {
        // The front line starts at the wall's second end and the back line at its first, so the
        // same end has opposite indices on the two faces. For end 1 of (0,0)-(100,0), front point
        // 0 is (85,15) and back point 1 is (115,-15).
        const QPointF front = w->lineSceneExt(CTipoMurRec::kFront, e == 0 ? 1 : 0);
        const QPointF back = w->lineSceneExt(CTipoMurRec::kBack, e == 0 ? 0 : 1);
        // Which face is the inner one depends on the way the wall runs. The wall (100,0)-(100,100)
        // has its front at x = 85, while (100,100)-(100,0) has it at x = 115, so either pairing is
        // accepted.
        QVERIFY2((near(front, inner) && near(back, outer)) || (near(front, outer) && near(back, inner)),
                 qPrintable(show(front) + show(back)));
        // The cap at the corner is hidden, the far one shows.
        QCOMPARE(e == 0 ? w->getVis_Right() : w->getVis_Left(), false);
        QCOMPARE(e == 0 ? w->getVis_Left() : w->getVis_Right(), true);
    }
    // One step takes the second wall and the corner back.
    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
    QVERIFY(deletedAreHidden(m_floor));
}

void TestWallFusion::teeSplitsTheOtherWall()
{
    drawWall(QPointF(0, 0), QPointF(200, 0));
    const QByteArray before = floorRecord(m_floor);
    drawWall(QPointF(100, 100), QPointF(100, 0));

    QCOMPARE(liveWalls().size(), 3);
    // The split wall gives two pieces that meet on the stem's axis at (100,0). Both keep the
    // direction of the wall they came from, as the order of the points passed to wallOn requires.
    CTipoMurRec* right = wallOn(QPointF(100, 0), QPointF(200, 0));
    CTipoMurRec* left = wallOn(QPointF(0, 0), QPointF(100, 0));
    CTipoMurRec* stem = wallOn(QPointF(100, 100), QPointF(100, 0));
    QVERIFY(right && left && stem);
    // The stem's faces stop on the near face of the wall it meets.
    QVERIFY(near(stem->lineSceneExt(CTipoMurRec::kFront, 0), QPointF(115, 15)));
    QVERIFY(near(stem->lineSceneExt(CTipoMurRec::kBack, 1), QPointF(85, 15)));
    QVERIFY(!stem->getVis_Left());
    QVERIFY(stem->getVis_Right());
    // The pieces meet the stem's faces on the near side and run on across
    // the junction on the far side.
    QVERIFY(near(right->lineSceneExt(CTipoMurRec::kFront, 1), QPointF(115, 15)));
    QVERIFY(near(right->lineSceneExt(CTipoMurRec::kBack, 0), QPointF(100, -15)));
    QVERIFY(near(left->lineSceneExt(CTipoMurRec::kFront, 0), QPointF(85, 15)));
    QVERIFY(near(left->lineSceneExt(CTipoMurRec::kBack, 1), QPointF(100, -15)));
    QVERIFY(!right->getVis_Right() && right->getVis_Left());
    QVERIFY(!left->getVis_Left() && left->getVis_Right());
    // The outer ends keep their square ends.
    QVERIFY(near(right->lineSceneExt(CTipoMurRec::kFront, 0), QPointF(200, 15)));
    QVERIFY(near(left->lineSceneExt(CTipoMurRec::kBack, 0), QPointF(0, -15)));

    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
    m_w->undoStack->redo();
    QCOMPARE(liveWalls().size(), 3);
    QVERIFY(wallOn(QPointF(100, 0), QPointF(200, 0)) && wallOn(QPointF(0, 0), QPointF(100, 0)));
}

void TestWallFusion::teeTooFarFromTheAxis()
{
    drawWall(QPointF(0, 0), QPointF(200, 0));
    // The stem stops 36 from the other axis, which is 21 short of its near face. That is out of
    // reach for a join, so the wall stays whole and the stem keeps its end cap.
    drawWall(QPointF(100, 100), QPointF(100, 36));
    QCOMPARE(liveWalls().size(), 2);
    QVERIFY(wallOn(QPointF(0, 0), QPointF(200, 0)));
    CTipoMurRec* stem = wallOn(QPointF(100, 100), QPointF(100, 36));
    QVERIFY(stem && stem->getVis_Left());
}

void TestWallFusion::obliqueApproachIsRefused()
{
    drawWall(QPointF(0, 0), QPointF(400, 0));
    // The end lies 10 from the axis, the axes cross 300 farther on.
    ModalAnswer answer(QMessageBox::Ok);
    // The new axis drops by 10 over 300, so it reaches y = 0 only at x = 600. The end is close
    // enough to be tried, but the crossing is too far from it.
    drawWall(QPointF(0, 20), QPointF(300, 10));
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(), QStringLiteral("Suddivisione eccessivamente distante da estremo!"));
    // Only the join is refused: the new wall itself still joins the floor and the old one is not
    // split.
    QCOMPARE(liveWalls().size(), 2);
    QVERIFY(wallOn(QPointF(0, 0), QPointF(400, 0)));
}

void TestWallFusion::crossOfFourWalls()
{
    drawWall(QPointF(-100, 0), QPointF(0, 0));
    drawWall(QPointF(100, 0), QPointF(0, 0));
    // Two collinear walls of one thickness become one.
    QCOMPARE(liveWalls().size(), 1);
    drawWall(QPointF(0, -100), QPointF(0, 0));
    // The third wall ends in the middle of the joined one and splits it into two again, giving
    // three. The fourth ends on that same junction, so it adds one wall and splits nothing.
    QCOMPARE(liveWalls().size(), 3);
    const QByteArray before = floorRecord(m_floor);
    drawWall(QPointF(0, 100), QPointF(0, 0));

    const QList<CTipoMurRec*> live = liveWalls();
    QCOMPARE(live.size(), 4);
    const QPointF corners[4] = {QPointF(15, 15), QPointF(-15, 15), QPointF(-15, -15), QPointF(15, -15)};
    QSet<int> used;
    for (CTipoMurRec* w : live) {
        // The walls may run towards or away from the centre, so the end at the origin is found
        // first. If neither end is there, the value falls to 1 and the next check fails.
        const int e = near(w->getP1Scene(), QPointF()) ? 0 : 1;
        QVERIFY(near(w->getSceneExt(e), QPointF()));
        QVERIFY(near(w->getSceneExt(1 - e), QPointF(100, 0)) || near(w->getSceneExt(1 - e), QPointF(-100, 0))
                || near(w->getSceneExt(1 - e), QPointF(0, 100))
                || near(w->getSceneExt(1 - e), QPointF(0, -100)));
        const QPointF f = w->lineSceneExt(CTipoMurRec::kFront, e == 0 ? 1 : 0);
        const QPointF b = w->lineSceneExt(CTipoMurRec::kBack, e == 0 ? 0 : 1);
        int hits = 0;
        for (int k = 0; k < 4; ++k) {
            if (near(f, corners[k]) || near(b, corners[k])) {
                ++hits;
                used.insert(k);
            }
        }
        // The front and the back must end on two different corners. If both ended on the same one,
        // the count would be 1.
        QVERIFY2(hits == 2, qPrintable(show(f) + show(b)));
        QVERIFY(!(e == 0 ? w->getVis_Right() : w->getVis_Left()));
        // Every cap at the junction runs to its centre.
        QVERIFY2(
            near(e == 0 ? w->lineSceneExt(CTipoMurRec::kRight, 1) : w->lineSceneExt(CTipoMurRec::kLeft, 1),
                 QPointF()),
            qPrintable(show(w->lineSceneExt(CTipoMurRec::kRight, 1))
                       + show(w->lineSceneExt(CTipoMurRec::kLeft, 1)) + show(w->getP1Scene())));
    }
    // With two corners for each of the four walls, each corner of the junction should be shared by
    // two neighbours. A corner left out would mean a gap in the outline.
    QCOMPARE(used.size(), 4);
    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
}

void TestWallFusion::collinearJoin_data()
{
    QTest::addColumn<QPointF>("a1");
    QTest::addColumn<QPointF>("a2");
    QTest::addColumn<QPointF>("b1");
    QTest::addColumn<QPointF>("b2");
    QTest::addColumn<QPointF>("j1");
    QTest::addColumn<QPointF>("j2");

    // The columns j1 and j2 give the joined wall with its direction, which in each row is that of
    // the wall drawn last. Where the walls run towards each other the second goes from 250 to 100,
    // so the result runs from (250,0) to (0,0).
    QTest::newRow("one after the other") << QPointF(0, 0) << QPointF(100, 0) << QPointF(100, 0)
                                         << QPointF(250, 0) << QPointF(0, 0) << QPointF(250, 0);
    QTest::newRow("before the first") << QPointF(100, 0) << QPointF(250, 0) << QPointF(0, 0)
                                      << QPointF(100, 0) << QPointF(0, 0) << QPointF(250, 0);
    QTest::newRow("towards each other") << QPointF(0, 0) << QPointF(100, 0) << QPointF(250, 0)
                                        << QPointF(100, 0) << QPointF(250, 0) << QPointF(0, 0);
    QTest::newRow("away from each other") << QPointF(100, 0) << QPointF(0, 0) << QPointF(100, 0)
                                          << QPointF(250, 0) << QPointF(0, 0) << QPointF(250, 0);
}

void TestWallFusion::collinearJoin()
{
    QFETCH(QPointF, a1);
    QFETCH(QPointF, a2);
    QFETCH(QPointF, b1);
    QFETCH(QPointF, b2);
    QFETCH(QPointF, j1);
    QFETCH(QPointF, j2);
    drawWall(a1, a2);
    const QByteArray before = floorRecord(m_floor);
    // Walls drawn towards or away from each other ask nothing.
    ModalAnswer answer(QMessageBox::Ok);
    drawWall(b1, b2);
    QVERIFY(!answer.seen());

    QCOMPARE(liveWalls().size(), 1);
    CTipoMurRec* j = wallOn(j1, j2);
    QVERIFY2(j,
             qPrintable(show(liveWalls().first()->getP1Scene()) + show(liveWalls().first()->getP2Scene())));
    // A plain band: both caps shown at the outer ends.
    const QLineF axis = j->getAxeScene();
    // The normal is scaled to the half thickness of 15 and follows the joined wall's own
    // direction. For the wall from (250,0) to (0,0) it is (0,-15), so its front face is expected
    // at y = -15.
    const QPointF n = QPointF(std::sin(axis.angle() * M_PI / 180), std::cos(axis.angle() * M_PI / 180)) * 15;
    QVERIFY(near(j->lineSceneExt(CTipoMurRec::kFront, 0), j2 + n));
    QVERIFY(near(j->lineSceneExt(CTipoMurRec::kFront, 1), j1 + n));
    QVERIFY(near(j->lineSceneExt(CTipoMurRec::kBack, 0), j1 - n));
    QVERIFY(near(j->lineSceneExt(CTipoMurRec::kBack, 1), j2 - n));
    QVERIFY(j->getVis_Left() && j->getVis_Right());
    QVERIFY(near(j->lineSceneExt(CTipoMurRec::kRight, 0), j1 + n)
            && near(j->lineSceneExt(CTipoMurRec::kLeft, 1), j2 + n));
    QCOMPARE(m_w->undoStack->count(), 2);
    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
    // Nothing of the join stays behind in the floor.
    QCOMPARE(m_floor->childItems().size() > 0, true);
    m_w->undoStack->redo();
    QVERIFY(wallOn(j1, j2));
}

void TestWallFusion::differentThicknessCloseTheStep()
{
    drawWall(QPointF(0, 0), QPointF(100, 0), 15);
    // The walls are collinear, but 30 and 20 thick, so they remain two. Their faces are 5 apart on
    // each side of the axis.
    drawWall(QPointF(100, 0), QPointF(200, 0), 10);
    QCOMPARE(liveWalls().size(), 2);
    CTipoMurRec* thick = wallOn(QPointF(0, 0), QPointF(100, 0));
    CTipoMurRec* thin = wallOn(QPointF(100, 0), QPointF(200, 0));
    QVERIFY(thick && thin);
    // The faces do not meet: a shown cap closes each step.
    QVERIFY(thin->getVis_Right());
    // Each step is closed by one wall only, with a cap that covers just the step. The thinner
    // wall's right cap covers y from -15 to -10, and the thicker wall's left cap covers y from 10
    // to 15.
    QVERIFY(near(thin->lineSceneExt(CTipoMurRec::kRight, 0), QPointF(100, -15))
            && near(thin->lineSceneExt(CTipoMurRec::kRight, 1), QPointF(100, -10)));
    QVERIFY(thick->getVis_Left());
    QVERIFY(near(thick->lineSceneExt(CTipoMurRec::kLeft, 0), QPointF(100, 10))
            && near(thick->lineSceneExt(CTipoMurRec::kLeft, 1), QPointF(100, 15)));
}

void TestWallFusion::overlappingWallsDoNotJoin()
{
    drawWall(QPointF(0, 0), QPointF(200, 0));
    const QByteArray before = floorRecord(m_floor);
    // The second wall starts at the first one's end but runs back over it, so both cover x from
    // 100 to 200. Sharing an end point and a direction line is not enough for a join: the walls
    // must lie beyond each other.
    drawWall(QPointF(200, 0), QPointF(100, 0));
    QCOMPARE(liveWalls().size(), 2);
    CTipoMurRec* back = wallOn(QPointF(200, 0), QPointF(100, 0));
    CTipoMurRec* first = wallOn(QPointF(0, 0), QPointF(200, 0));
    QVERIFY(back && first);
    // No corner either: both ends stay square.
    QVERIFY(near(first->lineSceneExt(CTipoMurRec::kFront, 0), QPointF(200, 15)));
    // This wall runs left, so its back face is the one at y = 15, the same side as the front face
    // of the first.
    QVERIFY(near(back->lineSceneExt(CTipoMurRec::kBack, 0), QPointF(200, 15)));
    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
}

void TestWallFusion::endWithoutToleranceStillJoinsTheOther()
{
    drawWall(QPointF(0, 0), QPointF(100, 0));
    // The new wall's second end joins nothing; its first end does.
    auto* wall = new CTipoMurRec(m_w->defaultWall(), m_floor);
    wall->setPos(QPointF(100, 0));
    wall->setAxe(QPointF(), QPointF(0, 100));
    // Set before the wall is fused, since fusion reads the reach of each end. The index 1 stands
    // for the second end, here (100,100).
    wall->setEpsAgg(1, 0);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    m_w->undoStack->beginMacro(QStringLiteral("Inserimento Muro"));
    m_w->undoStack->push(new AddCommand(wall, m_w->scene(), m_floor, true));
    QList<QGraphicsItem*> items = m_floor->childItems();
    QVERIFY(CTipoMurRec::fondiMuro(wall, items));
    m_w->undoStack->endMacro();
    CTipoMurRec* b = wallOn(QPointF(100, 0), QPointF(100, 100));
    QVERIFY(b);
    QVERIFY(!b->getVis_Right());
    QVERIFY(near(b->lineSceneExt(CTipoMurRec::kFront, 1), QPointF(85, 15))
            || near(b->lineSceneExt(CTipoMurRec::kBack, 0), QPointF(85, 15)));
}

void TestWallFusion::suspendedUndoSameGeometry()
{
    drawWall(QPointF(0, 0), QPointF(200, 0));
    m_w->undoStack->clear();
    // With undo suspended, fondiMuro must still change the walls while pushing nothing. The wall
    // is already in the floor through its parent, so no AddCommand is needed.
    m_w->setSospendiUndoRedo(true);
    auto* wall = new CTipoMurRec(m_w->defaultWall(), m_floor);
    wall->setPos(QPointF(100, 100));
    wall->setAxe(QPointF(), QPointF(0, -100));
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    QList<QGraphicsItem*> items = m_floor->childItems();
    CTipoMurRec::fondiMuro(wall, items);
    // Switched back before the first check: a failing QCOMPARE leaves the function at once, and
    // the window is shared with the tests that follow.
    m_w->setSospendiUndoRedo(false);
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(liveWalls().size(), 3);
    QVERIFY(wallOn(QPointF(0, 0), QPointF(100, 0)) && wallOn(QPointF(100, 0), QPointF(200, 0)));
}

void TestWallFusion::deletingOneWallOfACornerSquaresTheOther()
{
    drawWall(QPointF(0, 0), QPointF(100, 0));
    drawWall(QPointF(100, 0), QPointF(100, 100));
    const int steps = m_w->undoStack->count();
    const QByteArray before = floorRecord(m_floor);
    // Looked up after both walls are in place, because the corner may have replaced the walls that
    // were drawn.
    CTipoMurRec* b = wallOn(QPointF(100, 0), QPointF(100, 100));
    m_w->scene()->clearSelection();
    b->setSelected(true);
    m_w->scene()->deleteSelectedElements();

    QCOMPARE(m_w->undoStack->count(), steps + 1);
    // Steps are numbered from 0, so the old count is the index of the new one. Restoring the
    // neighbour's end belongs to the same step as the deletion.
    QCOMPARE(m_w->undoStack->text(steps), QStringLiteral("Cancella"));
    QCOMPARE(liveWalls().size(), 1);
    CTipoMurRec* a = wallOn(QPointF(0, 0), QPointF(100, 0));
    QVERIFY(a);
    // Its end is square again, with its cap shown.
    QVERIFY2(near(a->lineSceneExt(CTipoMurRec::kFront, 0), QPointF(100, 15)),
             qPrintable(show(a->lineSceneExt(CTipoMurRec::kFront, 0))));
    QVERIFY(near(a->lineSceneExt(CTipoMurRec::kBack, 1), QPointF(100, -15)));
    QVERIFY(a->getVis_Left());
    QVERIFY(near(a->lineSceneExt(CTipoMurRec::kLeft, 0), QPointF(100, -15))
            && near(a->lineSceneExt(CTipoMurRec::kLeft, 1), QPointF(100, 15)));
    // Its other end is untouched.
    QVERIFY(near(a->lineSceneExt(CTipoMurRec::kFront, 1), QPointF(0, 15)) && a->getVis_Right());

    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
    QVERIFY(deletedAreHidden(m_floor));
}

void TestWallFusion::deletingTheStemJoinsTheWallAgain()
{
    drawWall(QPointF(0, 0), QPointF(200, 0));
    drawWall(QPointF(100, 100), QPointF(100, 0));
    const QByteArray before = floorRecord(m_floor);
    m_w->scene()->clearSelection();
    wallOn(QPointF(100, 100), QPointF(100, 0))->setSelected(true);
    m_w->scene()->deleteSelectedElements();

    // With the stem gone, the pieces (0,0)-(100,0) and (100,0)-(200,0) are collinear and equally
    // thick, so they join like walls drawn one after the other.
    QCOMPARE(liveWalls().size(), 1);
    CTipoMurRec* w = wallOn(QPointF(0, 0), QPointF(200, 0));
    QVERIFY(w);
    QVERIFY(near(w->lineSceneExt(CTipoMurRec::kFront, 0), QPointF(200, 15))
            && near(w->lineSceneExt(CTipoMurRec::kFront, 1), QPointF(0, 15)));
    QVERIFY(near(w->lineSceneExt(CTipoMurRec::kBack, 0), QPointF(0, -15))
            && near(w->lineSceneExt(CTipoMurRec::kBack, 1), QPointF(200, -15)));
    QVERIFY(w->getVis_Left() && w->getVis_Right());
    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
}

void TestWallFusion::deletionKeepsSelectedNeighbours()
{
    drawWall(QPointF(0, 0), QPointF(100, 0));
    drawWall(QPointF(100, 0), QPointF(100, 100));
    drawWall(QPointF(100, 100), QPointF(0, 100));
    const QByteArray before = floorRecord(m_floor);
    m_w->scene()->clearSelection();
    // Two of the three together: the one left joins neither.
    wallOn(QPointF(0, 0), QPointF(100, 0))->setSelected(true);
    wallOn(QPointF(100, 0), QPointF(100, 100))->setSelected(true);
    const int steps = m_w->undoStack->count();
    m_w->scene()->deleteSelectedElements();
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(liveWalls().size(), 1);
    // Its first end was in the corner with the second deleted wall. That end is now square: at x =
    // 100 the cap runs from 85 to 115, 15 on each side of the axis at y = 100.
    CTipoMurRec* c = wallOn(QPointF(100, 100), QPointF(0, 100));
    QVERIFY(c);
    QVERIFY(c->getVis_Right());
    QVERIFY(near(c->lineSceneExt(CTipoMurRec::kRight, 0), QPointF(100, 85))
            && near(c->lineSceneExt(CTipoMurRec::kRight, 1), QPointF(100, 115)));
    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
}

void TestWallFusion::gripDragCommitsOneStep()
{
    drawWall(QPointF(0, 0), QPointF(100, 0));
    drawWall(QPointF(100, 0), QPointF(100, 100));
    const QByteArray before = floorRecord(m_floor);
    const int steps = m_w->undoStack->count();
    // Brings both the grip at (100,100) and the target at (100,150) into the visible part of the
    // view.
    m_w->view()->centerOn(100, 80);
    CTipoMurRec* b = wallOn(QPointF(100, 0), QPointF(100, 100));
    m_w->scene()->clearSelection();
    // The press must land on the end grip of the selected wall. A drag that moved the whole wall
    // would carry the step text seen in wallDraggedOutOfItsCorner instead.
    b->setSelected(true);
    press(QPointF(100, 100));
    moveTo(QPointF(100, 120));
    moveTo(QPointF(100, 150));
    release(QPointF(100, 150));

    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(m_w->undoStack->text(steps), QStringLiteral("Modifica Vertice Muro"));
    QCOMPARE(liveWalls().size(), 2);
    CTipoMurRec* longer = wallOn(QPointF(100, 0), QPointF(100, 150));
    CTipoMurRec* a = wallOn(QPointF(0, 0), QPointF(100, 0));
    QVERIFY(longer && a);
    // The corner is made again with the edited wall.
    QVERIFY(near(a->lineSceneExt(CTipoMurRec::kFront, 0), QPointF(85, 15)));
    QVERIFY(near(a->lineSceneExt(CTipoMurRec::kBack, 1), QPointF(115, -15)));
    QVERIFY(!a->getVis_Left() && !longer->getVis_Right());
    QVERIFY(near(longer->lineSceneExt(CTipoMurRec::kFront, 1), QPointF(85, 15)));

    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
    QVERIFY(deletedAreHidden(m_floor));
}

void TestWallFusion::teeSplitKeepsTheOpenings()
{
    CTipoMurRec* wall = newWall(QPointF(0, 0), QPointF(400, 0));
    // The openings go on before commit, so that the wall enters the floor and the undo step with
    // them in place.
    CTipoAperturaRec* window = wall->addOpeningNew(50, 80, m_w->defaultOpening());
    window->setDavanzale(95);
    window->setInvisibileInStampa(true);
    wall->addOpeningNew(250, 90, doorWithFrame());
    commit(wall);
    const QStringList plan = planOpenings(m_floor);
    QCOMPARE(plan.size(), 2);
    const QByteArray before = floorWithOpenings(m_floor);
    drawWall(QPointF(200, 100), QPointF(200, 0));

    CTipoMurRec* left = wallOn(QPointF(0, 0), QPointF(200, 0));
    CTipoMurRec* right = wallOn(QPointF(200, 0), QPointF(400, 0));
    QVERIFY(left && right);
    // Each piece holds the opening that starts on it, at the same place.
    QCOMPARE(left->getListOpening().size(), 1);
    // The stem is 30 thick and covers x from 185 to 215, clear of the window over 50 to 130 and
    // the door over 250 to 340. The right piece starts at 200, so the door's distance changes from
    // 250 to 250 - 200 = 50, and the window's stays 50.
    QCOMPARE(left->getListOpening().first()->dist_abs_extr_1(), 50.0);
    QCOMPARE(right->getListOpening().size(), 1);
    QCOMPARE(right->getListOpening().first()->dist_abs_extr_1(), 50.0);
    QVERIFY(right->getListOpening().first()->infisso());
    QCOMPARE(planOpenings(m_floor), plan);

    m_w->undoStack->undo();
    QCOMPARE(floorWithOpenings(m_floor), before);
    m_w->undoStack->redo();
    QCOMPARE(planOpenings(m_floor), plan);
    // A second undo after the redo shows that repeating the step restores the same record again.
    m_w->undoStack->undo();
    QCOMPARE(floorWithOpenings(m_floor), before);
}

void TestWallFusion::collinearJoinKeepsTheOpenings_data()
{
    QTest::addColumn<QPointF>("a1");
    QTest::addColumn<QPointF>("a2");
    QTest::addColumn<QPointF>("b1");
    QTest::addColumn<QPointF>("b2");

    QTest::newRow("one after the other")
        << QPointF(0, 0) << QPointF(100, 0) << QPointF(100, 0) << QPointF(250, 0);
    QTest::newRow("before the first")
        << QPointF(100, 0) << QPointF(250, 0) << QPointF(0, 0) << QPointF(100, 0);
    QTest::newRow("towards each other")
        << QPointF(0, 0) << QPointF(100, 0) << QPointF(250, 0) << QPointF(100, 0);
    QTest::newRow("away from each other")
        << QPointF(100, 0) << QPointF(0, 0) << QPointF(100, 0) << QPointF(250, 0);
    QTest::newRow("upwards") << QPointF(0, 100) << QPointF(0, 0) << QPointF(0, 0) << QPointF(0, -300);
}

void TestWallFusion::collinearJoinKeepsTheOpenings()
{
    QFETCH(QPointF, a1);
    QFETCH(QPointF, a2);
    QFETCH(QPointF, b1);
    QFETCH(QPointF, b2);
    CTipoMurRec* a = newWall(a1, a2);
    a->addOpeningNew(10, 60, m_w->defaultOpening())->setDavanzale(100);
    commit(a);
    // Taken before the second wall exists. That wall becomes a child of the floor as soon as it is
    // made, so a later record would contain it.
    const QByteArray before = floorWithOpenings(m_floor);
    CTipoMurRec* b = newWall(b1, b2);
    b->addOpeningNew(20, 80, doorWithFrame());
    // Both walls are in the floor here but not yet joined, so this is the plan the join must keep.
    const QStringList plan = planOpenings(m_floor);
    QCOMPARE(plan.size(), 2);
    commit(b);

    QCOMPARE(liveWalls().size(), 1);
    CTipoMurRec* joined = liveWalls().first();
    QCOMPARE(joined->getListOpening().size(), 2);
    // Both keep their places in the plan, whichever way the walls ran.
    QCOMPARE(planOpenings(m_floor), plan);

    m_w->undoStack->undo();
    QCOMPARE(floorWithOpenings(m_floor), before);
    m_w->undoStack->redo();
    QCOMPARE(planOpenings(m_floor), plan);
}

void TestWallFusion::deletionTakesTheOpeningsAndUndoBringsThem()
{
    CTipoMurRec* a = newWall(QPointF(0, 0), QPointF(200, 0));
    a->addOpeningNew(20, 60, m_w->defaultOpening())->setSoglia(3);
    a->addOpeningNew(110, 70, doorWithFrame());
    commit(a);
    CTipoMurRec* b = newWall(QPointF(200, 0), QPointF(200, 200));
    b->addOpeningNew(50, 90, m_w->defaultOpening())->setCodice(QStringLiteral("F2"));
    const QStringList plan = planOpenings(m_floor);
    QCOMPARE(plan.size(), 3);
    // The corner replaces both walls by copies: the openings go with them.
    commit(b);
    QCOMPARE(planOpenings(m_floor), plan);
    CTipoMurRec* first = wallOn(QPointF(0, 0), QPointF(200, 0));
    // The live wall in that place is another item than the one drawn, so the openings checked
    // above have moved to a copy.
    QVERIFY(first && first != a);

    const QByteArray before = floorWithOpenings(m_floor);
    const int steps = m_w->undoStack->count();
    m_w->scene()->clearSelection();
    first->setSelected(true);
    m_w->scene()->deleteSelectedElements();
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(liveWalls().size(), 1);
    // The wall left, fused again as a copy, keeps its own opening.
    const QStringList left = planOpenings(m_floor);
    QCOMPARE(left.size(), 1);
    QVERIFY(plan.contains(left.first()));
    // The default opening has no frame here, so the print ends with its code and shows which
    // opening was left.
    QVERIFY(left.first().endsWith(QStringLiteral("F2")));

    m_w->undoStack->undo();
    QCOMPARE(floorWithOpenings(m_floor), before);
    QCOMPARE(planOpenings(m_floor), plan);
    m_w->undoStack->redo();
    QCOMPARE(planOpenings(m_floor), left);
    m_w->undoStack->undo();
    QCOMPARE(floorWithOpenings(m_floor), before);
    QVERIFY(deletedAreHidden(m_floor));
}

void TestWallFusion::neighboursFoundWhereverTheyCameFrom_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("drawn there") << QStringLiteral("drawn");
    QTest::newRow("moved there") << QStringLiteral("moved");
    QTest::newRow("moved without notice") << QStringLiteral("quiet");
    QTest::newRow("translated") << QStringLiteral("trasla");
    QTest::newRow("axis set there") << QStringLiteral("axis");
    QTest::newRow("read from a record") << QStringLiteral("record");
    QTest::newRow("brought from another floor") << QStringLiteral("floor");
}

void TestWallFusion::neighboursFoundWhereverTheyCameFrom()
{
    QFETCH(QString, how);
    // The wall that stays in place throughout. The neighbour is brought to its second end in a
    // different way in each row.
    CTipoMurRec* wall = drawWall(QPointF(0, 0), QPointF(100, 0));
    wall = wallOn(QPointF(0, 0), QPointF(100, 0));
    CTipoLucRec* other = nullptr;
    CTipoMurRec* n = nullptr;
    // The neighbour's first end ends up at (100, 0), one way or another.
    if (how == QLatin1String("drawn")) {
        n = newWall(QPointF(100, 0), QPointF(100, 100));
    } else if (how == QLatin1String("record")) {
        CTipoMurRec* model = newWall(QPointF(100, 0), QPointF(100, 100));
        const QByteArray bytes = elementRecord(model);
        QDataStream in(bytes);
        qint32 code = 0;
        in >> code;
        n = static_cast<CTipoMurRec*>(CTipoMurRec::readRecord(in, m_floor, m_w));
        // The model lies exactly where the wall read from its record does. It is taken out of play
        // so that only the new wall can be found and joined.
        model->setOnlyDeleted(true);
        model->setVisible(false);
    } else if (how == QLatin1String("floor")) {
        other = addTestFloor(m_w);
        n = new CTipoMurRec(m_w->defaultWall(), other);
        n->setPos(QPointF(100, 0));
        n->setAxe(QPointF(), QPointF(0, 100));
        n->updateSelectionPolygon(CTipoMurRec::kCentrato);
        // The wall starts its life in another floor, so the search must go by its present parent
        // as well as by its place.
        n->changeParentItem(m_floor);
    } else {
        // Made out of reach and then moved, so that a search still using the old place would miss
        // it. From (500,500), a shift by (-400,-500) leads to (100,0).
        n = newWall(QPointF(500, 500), QPointF(500, 600));
        if (how == QLatin1String("moved"))
            n->setPos(QPointF(100, 0));
        else if (how == QLatin1String("quiet"))
            n->setPosNoSignal(QPointF(100, 0));
        else if (how == QLatin1String("trasla"))
            n->trasla(-400, -500);
        else
            n->setP1P2Scene(QPointF(100, 0), QPointF(100, 100));
    }
    QVERIFY(n);
    // Confirms that each of the ways has brought the first end to the same point before the search
    // is judged.
    QVERIFY(near(n->getP1Scene(), QPointF(100, 0)));
    QList<QGraphicsItem*> found = CTipoMurRec::listaFusione(wall);
    QVERIFY(found.contains(wall));
    QVERIFY(found.contains(n));
    // A wall far away, a hidden one and one of another floor are not.
    CTipoMurRec* far = newWall(QPointF(1000, 0), QPointF(1100, 0));
    // It starts on the shared end (100,0), so its place alone would qualify it. Only its being
    // deleted and hidden keeps it out.
    CTipoMurRec* hidden = newWall(QPointF(100, 0), QPointF(200, 50));
    hidden->setOnlyDeleted(true);
    hidden->setVisible(false);
    found = CTipoMurRec::listaFusione(wall);
    QVERIFY(!found.contains(far) && !found.contains(hidden));
    // The corner is made with it.
    commit(n);
    CTipoMurRec* a = wallOn(QPointF(0, 0), QPointF(100, 0));
    QVERIFY(a);
    QVERIFY(!a->getVis_Left());
    if (other)
        removeTestFloor(m_w, other);
}

void TestWallFusion::orderDoesNotMatter_data()
{
    QTest::addColumn<QList<QLineF>>("walls");
    QTest::addColumn<int>("pieces");
    // Drawn as listed and in the opposite order: the same walls and
    // outlines, no two walls covering the same plan.
    QTest::newRow("tee") << QList<QLineF>{QLineF(0, 0, 200, 0), QLineF(100, 100, 100, 0)} << 3;
    QTest::newRow("tee from the other side")
        << QList<QLineF>{QLineF(200, 0, 0, 0), QLineF(100, -100, 100, 0)} << 3;
    QTest::newRow("tee, stem leaving the wall")
        << QList<QLineF>{QLineF(0, 0, 200, 0), QLineF(80, 0, 80, 150)} << 3;
    // The long wall is split at 80 and at 220 into three pieces, and the two stems make five. One
    // stem arrives at the wall and the other leaves it, on opposite sides.
    QTest::newRow("two stems") << QList<QLineF>{QLineF(0, 0, 300, 0), QLineF(80, 100, 80, 0),
                                                QLineF(220, 0, 220, -120)}
                               << 5;
    QTest::newRow("cross") << QList<QLineF>{QLineF(-100, 0, 100, 0), QLineF(0, -100, 0, 100)} << 4;
    QTest::newRow("oblique cross") << QList<QLineF>{QLineF(-150, -50, 150, 50), QLineF(20, -120, -20, 120)}
                                   << 4;
    // The first wall is split at 0 and at 120 into three pieces, the one crossing it into two, and
    // the stem counts one, which makes six.
    QTest::newRow("cross and stem") << QList<QLineF>{QLineF(-200, 0, 200, 0), QLineF(0, -100, 0, 100),
                                                     QLineF(120, 100, 120, 0)}
                                    << 6;
}

void TestWallFusion::orderDoesNotMatter()
{
    QFETCH(QList<QLineF>, walls);
    QFETCH(int, pieces);
    QStringList outlines[2];
    // Both orders run in the same floor. Each round is undone completely and the stack cleared, so
    // that the second starts without live walls.
    for (int order = 0; order < 2; ++order) {
        QList<QLineF> list = walls;
        if (order == 1)
            std::reverse(list.begin(), list.end());
        for (const QLineF& l : qAsConst(list))
            drawWall(l.p1(), l.p2());
        QCOMPARE(liveWalls().size(), pieces);
        QVERIFY2(largestOverlap(m_floor) < 1e-6, qPrintable(QString::number(largestOverlap(m_floor))));
        outlines[order] = planOutlines(m_floor);
        // Each wall one step, undone whole.
        QCOMPARE(m_w->undoStack->count(), walls.size());
        while (m_w->undoStack->canUndo())
            m_w->undoStack->undo();
        QVERIFY(liveWalls().isEmpty());
        m_w->undoStack->clear();
    }
    // The outlines are sorted, so the order of the floor's children does not matter, but the
    // direction of each axis does. Splitting must therefore give every piece the same direction in
    // both orders.
    QCOMPARE(outlines[1], outlines[0]);
}

void TestWallFusion::joinOnAnOpening_data()
{
    QTest::addColumn<QLineF>("other");
    QTest::addColumn<bool>("doorWallLast");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<bool>("refused");
    // A wall (0,0)-(400,0), 30 thick, with a door over [150, 250].
    QTest::newRow("tee on the door") << QLineF(200, 100, 200, 0) << false << 2 << true;
    // The axis at 260 misses the door, which ends at 250, but the stem is 30 thick and covers 245
    // to 275. The overlap of 5 is enough to refuse the join. At 300 the stem covers 285 to 315 and
    // is accepted.
    QTest::newRow("tee on the door's end") << QLineF(260, 100, 260, 0) << false << 2 << true;
    QTest::newRow("tee beside the door") << QLineF(300, 100, 300, 0) << false << 3 << false;
    QTest::newRow("tee before the door") << QLineF(100, -100, 100, 0) << false << 3 << false;
    QTest::newRow("across the door") << QLineF(200, -100, 200, 100) << false << 2 << true;
    QTest::newRow("across beside the door") << QLineF(320, -100, 320, 100) << false << 4 << false;
    // Here the wall with the door is the one being fused and the other already stands. The outcome
    // must be the same as in the opposite order.
    QTest::newRow("stem first, on the door") << QLineF(200, 100, 200, 0) << true << 2 << true;
    QTest::newRow("stem first, beside the door") << QLineF(300, 100, 300, 0) << true << 3 << false;
    QTest::newRow("crossing first, on the door") << QLineF(200, -100, 200, 100) << true << 2 << true;
}

void TestWallFusion::joinOnAnOpening()
{
    QFETCH(QLineF, other);
    QFETCH(bool, doorWallLast);
    QFETCH(int, pieces);
    QFETCH(bool, refused);
    if (doorWallLast)
        drawWall(other.p1(), other.p2());
    CTipoMurRec* wall = newWall(QPointF(0, 0), QPointF(400, 0));
    wall->addOpeningNew(150, 100, doorWithFrame());
    if (!doorWallLast)
        commit(wall);
    const QStringList plan = doorWallLast ? QStringList() : planOpenings(m_floor);
    // Made after the first wall is in the floor, so it holds only the messages of the join under
    // test.
    MessageRecord record;
    if (!doorWallLast)
        drawWall(other.p1(), other.p2());
    else
        commit(wall);

    // One message when refused, none otherwise.
    QCOMPARE(record.texts(),
             refused ? QStringList{QStringLiteral("Giunzione non eseguita: il muro incontra un'apertura")}
                     : QStringList());
    QCOMPARE(liveWalls().size(), pieces);
    QVERIFY(openingsInsideTheirWalls(m_floor));
    QCOMPARE(planOpenings(m_floor).size(), 1);
    if (!doorWallLast)
        QCOMPARE(planOpenings(m_floor), plan);
    if (refused) {
        // Left as drawn: the wall whole, the other with its end shown.
        QVERIFY(wallOn(QPointF(0, 0), QPointF(400, 0)));
        // The wall that was drawn is kept whole even when it crosses the door: neither wall is
        // split and no cap is hidden.
        CTipoMurRec* o = wallOn(other.p1(), other.p2());
        QVERIFY(o);
        QVERIFY(o->getVis_Left() && o->getVis_Right());
    } else {
        // Overlap is checked only for completed joins. A refused stem ending on the axis still
        // covers part of the wall: 30 wide by 15 deep, or 450.
        QVERIFY(largestOverlap(m_floor) < 1e-6);
    }
}

void TestWallFusion::parallelAcrossTheTurnIsLeftAlone_data()
{
    QTest::addColumn<QPointF>("b2");
    // A wall beside (0,0)-(400,0), its axis 30 off, starting on the
    // first one's length: they lie side by side, nothing to split. Its
    // direction a hair under 360 degrees or a hair over 0.
    QTest::newRow("just under 360 degrees") << QPointF(300, 30.0001);
    QTest::newRow("just over 0 degrees") << QPointF(300, 29.9999);
}

void TestWallFusion::parallelAcrossTheTurnIsLeftAlone()
{
    QFETCH(QPointF, b2);
    drawWall(QPointF(0, 0), QPointF(400, 0));
    MessageRecord record;
    drawWall(QPointF(200, 30), b2);
    // No message is expected either: a parallel wall is not a failed attempt at a join.
    QVERIFY2(record.texts().isEmpty(), qPrintable(record.texts().join(QLatin1Char('\n'))));
    QCOMPARE(liveWalls().size(), 2);
    QVERIFY(wallOn(QPointF(0, 0), QPointF(400, 0)));
    CTipoMurRec* b = wallOn(QPointF(200, 30), b2);
    QVERIFY(b && b->getVis_Left() && b->getVis_Right());
}

void TestWallFusion::transformedWallJoinsAgain_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QLineF>("before");
    QTest::addColumn<QPointF>("pivot");
    QTest::addColumn<QLineF>("after");
    QTest::addColumn<QString>("step");
    // The wall moves onto the end of (0,0)-(200,0), square to it: an L.
    QTest::newRow("rotated") << int(kSetClickMouseRotation) << QLineF(600, 200, 400, 200) << QPointF(300, 300)
                             << QLineF(200, 0, 200, 200) << "Ruota";
    // Mirrored across the vertical line through the pivot, x becomes 600 - x, so the wall at 400
    // lands at 200 with its ends in the same order.
    QTest::newRow("mirrored") << int(kSetClickMouseReversal) << QLineF(400, 0, 400, 200) << QPointF(300, 100)
                              << QLineF(200, 0, 200, 200) << "Deformazione";
}

void TestWallFusion::transformedWallJoinsAgain()
{
    QFETCH(int, mode);
    QFETCH(QLineF, before);
    QFETCH(QPointF, pivot);
    QFETCH(QLineF, after);
    QFETCH(QString, step);
    drawWall(QPointF(0, 0), QPointF(200, 0));
    drawWall(before.p1(), before.p2());
    QCOMPARE(liveWalls().size(), 2);
    CTipoMurRec* a = wallOn(QPointF(0, 0), QPointF(200, 0));
    CTipoMurRec* b = wallOn(before.p1(), before.p2());
    QVERIFY(a && b && a->getVis_Left());
    const QByteArray record = floorRecord(m_floor);
    const int steps = m_w->undoStack->count();
    m_w->scene()->clearSelection();
    // The selection, its kind and the values for the command are put into the window directly,
    // before the mode is set. The click on the pivot then carries out the change.
    m_w->m_list_currentSelection = {b};
    m_w->m_statoSelezione = kMuro;
    m_w->m_tmpdoubleVal1 = 90;
    m_w->m_tmpboolVal1 = true;
    m_w->m_tmpboolVal2 = false;
    m_w->scene()->setMode(Mode(mode));
    m_w->view()->centerOn(pivot);
    press(pivot);
    release(pivot);

    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(m_w->undoStack->undoText(), step);
    QCOMPARE(liveWalls().size(), 2);
    // Both are looked up again, because the join may have replaced either of them.
    a = wallOn(QPointF(0, 0), QPointF(200, 0));
    b = wallOn(after.p1(), after.p2());
    QVERIFY(a && b);
    // The corner the two walls make when drawn there.
    QVERIFY2(near(a->lineSceneExt(CTipoMurRec::kFront, 0), QPointF(185, 15)),
             qPrintable(show(a->lineSceneExt(CTipoMurRec::kFront, 0))));
    QVERIFY(near(a->lineSceneExt(CTipoMurRec::kBack, 1), QPointF(215, -15)));
    QVERIFY(!a->getVis_Left() && a->getVis_Right());
    const int e = near(after.p1(), QPointF(200, 0)) ? 0 : 1;
    QVERIFY(!(e == 0 ? b->getVis_Right() : b->getVis_Left()));
    QVERIFY(largestOverlap(m_floor) < 1e-6);
    // The selection must be on the wall that stands in the plan after the join, both in the scene
    // and in the window's own list.
    QVERIFY(b->isSelected());
    QVERIFY(m_w->m_list_currentSelection.contains(b));
    const QStringList joined = planOutlines(m_floor);

    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), record);
    QVERIFY(deletedAreHidden(m_floor));
    m_w->undoStack->redo();
    QCOMPARE(planOutlines(m_floor), joined);
}

void TestWallFusion::drawnInThePlanView()
{
    quietDrawingWindow(*m_w);
    m_w->scene()->setMode(kDrawWall);
    m_w->view()->centerOn(0, 0);
    // A drag with a stop halfway, as a user would draw, so the wall goes through the scene's own
    // drawing code instead of newWall and commit.
    auto draw = [this](QPointF a, QPointF b) {
        press(a);
        moveTo((a + b) / 2);
        moveTo(b);
        release(b);
    };
    // Counts deleted walls too, unlike liveWalls. A draft or a copy left behind by the drawing
    // would raise this number.
    auto wallsInFloor = [this] {
        int n = 0;
        for (QGraphicsItem* item : m_floor->childItems())
            n += qgraphicsitem_cast<CTipoMurRec*>(item) ? 1 : 0;
        return n;
    };

    // A wall alone: one step that adds it, and nothing else in the floor.
    draw(QPointF(-150, 0), QPointF(150, 0));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->text(0), QStringLiteral("Inserimento Muro"));
    // The only command in the macro is the one that adds the wall, so fusing it with nothing has
    // left no trace.
    QCOMPARE(m_w->undoStack->command(0)->childCount(), 1);
    QCOMPARE(wallsInFloor(), 1);
    QCOMPARE(liveWalls().size(), 1);
    CTipoMurRec* first = liveWalls().first();
    // Traced by a face or by the axis, as the window's tracing says.
    const QLineF axis = first->getAxeScene();
    QVERIFY2(std::fabs(axis.dy()) < 1e-6 && std::fabs(axis.length() - 300) < 1e-3,
             qPrintable(show(axis.p1()) + show(axis.p2())));
    m_w->undoStack->undo();
    QVERIFY(liveWalls().isEmpty());
    m_w->undoStack->redo();
    // Compares pointers: redo brings back the same wall item, not a new one.
    QCOMPARE(liveWalls(), QList<CTipoMurRec*>{first});
    QCOMPARE(wallsInFloor(), 1);

    // Drawn across it: four walls meet at the crossing, none covering another.
    m_w->scene()->clearSelection();
    const QStringList one = planOutlines(m_floor);
    draw(QPointF(0, -150), QPointF(0, 150));
    QCOMPARE(m_w->undoStack->count(), 2);
    QCOMPARE(liveWalls().size(), 4);
    QVERIFY2(largestOverlap(m_floor) < 1e-6, qPrintable(QString::number(largestOverlap(m_floor))));
    // All four end where the axes cross, on the first wall's axis, their
    // caps there hidden.
    const QList<CTipoMurRec*> four = liveWalls();
    // Gives the index of the end lying at the point, or -1 if neither does.
    auto endsAt = [](CTipoMurRec* w, QPointF c) {
        return near(w->getP1Scene(), c, 1e-3) ? 0 : near(w->getP2Scene(), c, 1e-3) ? 1 : -1;
    };
    // The crossing is the end that all pieces share. If the last wall does not end at the first
    // one's first point, the shared point must be the first one's second end.
    QPointF x = four.first()->getP1Scene();
    if (endsAt(four.last(), x) < 0)
        x = four.first()->getP2Scene();
    // The line drawn may be a face and not the axis, so the crossing may lie beside x = 0. It must
    // still lie exactly on the first wall's axis.
    QVERIFY2(std::fabs(x.y() - axis.y1()) < 1e-6 && std::fabs(x.x()) < 20, qPrintable(show(x)));
    for (CTipoMurRec* w : four) {
        const int e = endsAt(w, x);
        QVERIFY2(e >= 0, qPrintable(show(w->getP1Scene()) + show(w->getP2Scene())));
        QVERIFY(!(e == 0 ? w->getVis_Right() : w->getVis_Left()));
    }
    const QStringList cross = planOutlines(m_floor);
    m_w->undoStack->undo();
    QCOMPARE(planOutlines(m_floor), one);
    QVERIFY(deletedAreHidden(m_floor));
    m_w->undoStack->redo();
    QCOMPARE(planOutlines(m_floor), cross);
}

void TestWallFusion::wallDraggedOutOfItsCorner_data()
{
    QTest::addColumn<bool>("second");
    QTest::newRow("the wall drawn last") << true;
    QTest::newRow("the wall drawn first") << false;
}

// A wall dragged away from its corner: both walls get the ends of walls
// drawn alone, on screen as in a fresh paint; undo brings the corner back.
void TestWallFusion::wallDraggedOutOfItsCorner()
{
    QFETCH(bool, second);
    m_w->view()->centerOn(100, 60);
    const QLineF a(0, 0, 100, 0);
    const QLineF b(100, 0, 100, 100);
    const QLineF moved = second ? b : a;
    // A drag of whole pixels: the wall moves by what they are in the scene.
    QGraphicsView* view = m_w->view();
    // A quarter of the way along the wall, away from its ends, so that the press takes hold of the
    // wall itself and not of an end grip.
    const QPoint from = view->mapFromScene(second ? QPointF(100, 25) : QPointF(25, 0));
    const QPoint to = from + QPoint(45, 60);
    // The distance is measured through the view's own mapping, so the expected place is right
    // whatever the scale of the view. The view was centred before this, because the mapping
    // depends on its position.
    const QPointF shift = view->mapToScene(to) - view->mapToScene(from);

    // Where the drag leaves them, each drawn alone.
    const QPointF shiftA = second ? QPointF() : shift;
    const QPointF shiftB = second ? shift : QPointF();
    // The expected plan is made first, by drawing the walls where the drag will leave them.
    // Dragging a joined wall must give the same plan as drawing it there.
    drawWall(a.p1() + shiftA, a.p2() + shiftA);
    drawWall(b.p1() + shiftB, b.p2() + shiftB);
    const QStringList alone = planOutlines(m_floor);
    // One undo for each wall. The stack is then cleared so that these steps do not mix with those
    // of the drag.
    m_w->undoStack->undo();
    m_w->undoStack->undo();
    QVERIFY(liveWalls().isEmpty());
    m_w->undoStack->clear();

    drawWall(a.p1(), a.p2());
    drawWall(b.p1(), b.p2());
    const QStringList corner = planOutlines(m_floor);
    CTipoMurRec* wall = wallOn(moved.p1(), moved.p2());
    QVERIFY(wall);
    // Confirms that the wall starts with a hidden cap, otherwise the drag would have nothing to
    // restore.
    QVERIFY(!wall->getVis_Left() || !wall->getVis_Right());
    m_w->scene()->clearSelection();
    wall->setSelected(true);
    const int steps = m_w->undoStack->count();
    screenIsFresh("corner");

    press(view->mapToScene(from));
    moveTo(view->mapToScene((from + to) / 2));
    moveTo(view->mapToScene(to));
    release(view->mapToScene(to));
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(m_w->undoStack->text(steps), QStringLiteral("Muovi elementi"));
    // Both walls are compared, so the one that stayed must have its square end and its cap back as
    // well.
    QCOMPARE(planOutlines(m_floor), alone);
    screenIsFresh("dragged away");

    m_w->undoStack->undo();
    QCOMPARE(planOutlines(m_floor), corner);
    QVERIFY(deletedAreHidden(m_floor));
    screenIsFresh("undone");
    m_w->undoStack->redo();
    QCOMPARE(planOutlines(m_floor), alone);
    screenIsFresh("redone");
}

// "Incolla proprietà" from a thicker wall onto a wall of a corner: the
// corner stays mitred, the plan paints as before, and undo keeps it so.
void TestWallFusion::propertyPasteKeepsTheCorner()
{
    m_w->view()->centerOn(100, 60);
    drawWall(QPointF(0, 0), QPointF(100, 0));
    drawWall(QPointF(100, 0), QPointF(100, 100));
    // Its faces lie at y = 130 and y = 190 and it ends at x = 40, so it touches neither wall of
    // the corner. It is not replaced, and the returned pointer can be used directly.
    CTipoMurRec* thick = drawWall(QPointF(-60, 160), QPointF(40, 160), 30);
    // Something the paste carries differs, unseen in plan: the paste is a
    // step.
    thick->setVis_up(!thick->getVis_up());
    const QStringList corner = planOutlines(m_floor);
    CTipoMurRec* target = wallOn(QPointF(0, 0), QPointF(100, 0));
    QVERIFY(target);
    QVERIFY(!target->getVis_Left());

    m_w->scene()->clearSelection();
    thick->setSelected(true);
    m_w->ui->actionCopia_propriet->trigger();
    m_w->scene()->clearSelection();
    target->setSelected(true);
    settlePaint();
    // Taken with the target already selected, as it will be after the paste, so the two pictures
    // differ only by what the paste changes.
    const QImage before = freshPixels(m_w->view()->viewport());
    const int steps = m_w->undoStack->count();
    m_w->ui->actionIncolla_propriet->trigger();
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    // The source is 60 thick and the target 30. Equal outlines show that the paste leaves the
    // thickness, the faces and the hidden cap of the corner as they were.
    QCOMPARE(planOutlines(m_floor), corner);
    screenIsFresh("pasted");
    // The same pen and fill: the plan is the very same.
    const QString same =
        pixelMismatch(freshPixels(m_w->view()->viewport()), before, QStringLiteral("wallfusion-paste"), "pasted");
    QVERIFY2(same.isEmpty(), qPrintable(same));
    m_w->undoStack->undo();
    QCOMPARE(planOutlines(m_floor), corner);
    screenIsFresh("paste undone");
}

// The test class is declared in this source file, so its moc code has to be included here for the
// signals and slots machinery to find the tests.
QTEST_MAIN(TestWallFusion)
#include "tst_ctipomurrec_fusion.moc"
