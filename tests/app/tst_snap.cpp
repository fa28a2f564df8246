/*
 * Places segments, walls, dimension chains and other elements on a test floor, hands the scene
 * made-up cursor positions and checks the answer. Most tests call aggiustaPunto, which returns the
 * adjusted point, writes the kind of snap into its third argument and sets the cursor of the
 * viewport. One window serves all tests: init gives each of them two new floors and default
 * settings, and cleanup drops the scene's pointers before the floors are removed. Expected points
 * follow from the geometry, the reach of 5 pixels and the 10 cm grid, to which a point goes when
 * nothing attracts it.
 */
#include <cmath>

#include <QGraphicsView>
#include <QWindow>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/myarcgraphicitem.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/recthandle.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "rilettodalrecord.h"

namespace {

// The tolerance holds for x and y separately and is strict, so a difference equal to tol already
// fails. Tests whose expected point comes from a square root pass a wider one.
bool near(QPointF a, QPointF b, qreal tol = 1e-6)
{
    return std::fabs(a.x() - b.x()) < tol && std::fabs(a.y() - b.y()) < tol;
}

// Twelve significant digits, so that a miss just above the usual tolerance of 1e-6 still shows in
// the failure message.
QString describe(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 12).arg(p.y(), 0, 'g', 12);
}

} // namespace

// Snapping with synthetic cursor positions over a small drawing. With the
// view at scale 1 the reach of 5 screen pixels is 5 cm.
class TestSnap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void snapTable_data();
    void snapTable();
    void reachFollowsZoom_data();
    void reachFollowsZoom();
    void numericInputLeavesEverything();
    void modesWithoutSnap_data();
    void modesWithoutSnap();
    void idleCursor_data();
    void idleCursor();
    void topmostWins();
    void endPointBeatsCrossing();
    void trackingWinsOverItemsUnderTheCursor();
    void trackingFromAGripByTheSelection_data();
    void trackingFromAGripByTheSelection();
    void wallTracking_data();
    void wallTracking();
    void wallTrackingHooksTheStart();
    void excludedItemsNeverAttract();
    void snapScope_data();
    void snapScope();
    void wallHooksOntoAxis_data();
    void wallHooksOntoAxis();
    void wallCandidateClearsTheHook();
    void axialConstraintOfADraggedWallGrip_data();
    void axialConstraintOfADraggedWallGrip();
    void shiftInvertsTheAxialSetting();
    void deformazioneAssialeByKind();
    void itemFromSnap();
    void readChainSnapsToItsPoints_data();
    void readChainSnapsToItsPoints();
    void readSectorSnapsToItsPoints_data();
    void readSectorSnapsToItsPoints();
    void gridRounding_data();
    void gridRounding();

private:
    // Both helpers put the element on m_floor unless another floor is given.
    CTipoSegRec* segment(QLineF l, CTipoLucRec* floor = nullptr);
    CTipoMurRec* wall(QLineF l, double half = 15, CTipoLucRec* floor = nullptr);
    QCursor cursorNamed(const QString& name) const;
    // Read from the viewport, not the view, since init sets the arrow there and the snap replaces
    // it there.
    QCursor shownCursor() const { return m_w->view()->viewport()->cursor(); }

    MainWindow* m_w = nullptr;
    Scene* m_s = nullptr;
    // m_floor is the active floor, index 0 of mainHdl; m_other is there for elements on a floor
    // that is not active.
    CTipoLucRec* m_floor = nullptr;
    CTipoLucRec* m_other = nullptr;
};

void TestSnap::initTestCase()
{
    m_w = new MainWindow;
    m_s = m_w->scene();
    m_w->resize(1000, 800);
    m_w->show();
    // Waits until the window is really on screen, because shiftInvertsTheAxialSetting later sends
    // key events to its native window.
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
}

void TestSnap::init()
{
    m_floor = addTestFloor(m_w);
    m_other = addTestFloor(m_w);
    m_w->mainHdl = {m_floor, m_other};
    m_w->pnAtt = 0;
    // The option structures go back to their defaults, so a test sets just the options it is
    // about. The tables count on these defaults, for instance on a grid step of 10.
    m_w->gPOG = tipoPOG();
    m_w->gPOF = tipoPOF();
    m_w->gPOX = tipoPOX();
    m_w->gPOE = tipoPOE();
    m_w->modoDisegno = true;
    // The scene outlives each test, so the mode, the elements being drawn and the last hit are
    // cleared here; a leftover segToDraw would be passed over or tracked in the next test.
    m_w->m_statoSelezione = kNessuna;
    m_s->setMode(kDrawLine);
    m_s->itemFromSnap = nullptr;
    m_s->itemClick = nullptr;
    m_s->segToDraw = nullptr;
    m_s->murToDraw = nullptr;
    m_s->polyToDraw = nullptr;
    // Back to scale 1, where 5 pixels are 5 cm; reachFollowsZoom leaves the view scaled.
    m_w->view()->resetTransform();
    // A known cursor to start from: numericInputLeavesEverything checks that the arrow is still
    // there afterwards.
    m_w->view()->viewport()->setCursor(Qt::ArrowCursor);
}

void TestSnap::cleanup()
{
    // The pointers go first, so that the scene keeps none to an element of a floor that is about
    // to be removed.
    m_s->segToDraw = nullptr;
    m_s->murToDraw = nullptr;
    m_s->itemFromSnap = nullptr;
    m_s->itemClick = nullptr;
    m_w->mainHdl.clear();
    removeTestFloor(m_w, m_other);
    removeTestFloor(m_w, m_floor);
}

CTipoSegRec* TestSnap::segment(QLineF l, CTipoLucRec* floor)
{
    // The line is stored relative to its own start, and the position carries the start in the
    // scene. (100,100)-(200,100) becomes the line (0,0)-(100,0) placed at (100,100).
    auto* seg = new CTipoSegRec(QLineF(QPointF(), l.p2() - l.p1()), floor ? floor : m_floor, m_w);
    seg->setPos(l.p1());
    return seg;
}

// The axis is relative to the position, as in segment, and half is the thickness on each side of
// it. A wall along y = 300 with the usual 15 has its faces at y = 285 and y = 315. The selection
// polygon is updated last, once axis and thickness are set.
CTipoMurRec* TestSnap::wall(QLineF l, double half, CTipoLucRec* floor)
{
    auto* w = new CTipoMurRec(floor ? floor : m_floor, m_w);
    w->setPos(l.p1());
    w->setAxe(QPointF(), l.p2() - l.p1());
    w->setSpessP(half, half);
    w->updateSelectionPolygon(CTipoMurRec::kCentrato);
    return w;
}

QCursor TestSnap::cursorNamed(const QString& name) const
{
    // The table holds pointers to members, not cursors, so the cursor is read from the scene at
    // each call. A name must be a key here or arrow: for any other, value() gives a null member
    // pointer, which must not be applied.
    static const QHash<QString, QCursor Scene::*> members = {{"pen", &Scene::m_PennaCur},
                                                             {"sel", &Scene::m_SelCur},
                                                             {"end", &Scene::m_AggEstremitaCur},
                                                             {"axis", &Scene::m_AggAsseCur},
                                                             {"middle", &Scene::m_AggBariCur},
                                                             {"cross", &Scene::m_AggInters},
                                                             {"perp", &Scene::m_Aggsuperp},
                                                             {"perpTrack", &Scene::m_AggPerTracCur},
                                                             {"axisTrack", &Scene::m_AggAsseTracCur},
                                                             {"origin", &Scene::m_SetOriginCur},
                                                             {"rot", &Scene::m_clickRot},
                                                             {"trim", &Scene::m_Trim},
                                                             {"hole", &Scene::m_Foratura},
                                                             {"mis1", &Scene::m_distanza_1},
                                                             {"mis2", &Scene::m_distanza_2},
                                                             {"bucket", &Scene::m_secchiello},
                                                             {"cut", &Scene::m_taglia},
                                                             {"click1", &Scene::m_segclick_1},
                                                             {"click2", &Scene::m_segclick_2},
                                                             {"roto3", &Scene::m_rototrasla_3},
                                                             {"deform", &Scene::m_clickDeforma},
                                                             {"mirror", &Scene::m_clickRibalta}};
    // The arrow is a standard shape and no member of the scene, so it is answered apart from the
    // table.
    if (name == QLatin1String("arrow"))
        return QCursor(Qt::ArrowCursor);
    return m_s->*members.value(name);
}

// Fixture of every row: a segment (100,100)-(200,100), a wall
// (100,300)-(300,300) 30 thick crossed by a segment on x = 250, two
// segments crossing at (400,400) away from their middles.
void TestSnap::snapTable_data()
{
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QPointF>("expected");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");

    // The cursor is 2 cm and 1 cm off, a distance of 2.2 and so inside the reach of 5.
    QTest::newRow("segment end") << QPointF(102, 101) << "" << QPointF(100, 100) << int(kEstremo1) << "end";
    QTest::newRow("segment second end")
        << QPointF(197, 98) << "" << QPointF(200, 100) << int(kEstremo2) << "end";
    QTest::newRow("segment middle") << QPointF(151, 102) << "" << QPointF(150, 100) << int(kBaricentro)
                                    << "middle";
    // Both ends and the middle at x = 150 are at least 20 cm away, so the foot on the line
    // answers.
    QTest::newRow("segment line") << QPointF(130, 103) << "" << QPointF(130, 100) << int(kAsse) << "axis";
    // Same cursor as in the first row: with the vertices off, the end gives way to the foot at x =
    // 102.
    QTest::newRow("segment, vertices off")
        << QPointF(102, 101) << "novertici" << QPointF(102, 100) << int(kAsse) << "axis";
    QTest::newRow("wall first end") << QPointF(101, 301) << "" << QPointF(100, 300) << int(kEstremo1)
                                    << "end";
    // The corner belongs to the front face, 15 cm from the axis end (300,300), but is reported as
    // that end of the wall.
    QTest::newRow("wall corner, second end")
        << QPointF(298, 313) << "" << QPointF(300, 315) << int(kEstremo2) << "end";
    QTest::newRow("wall corner, first end")
        << QPointF(103, 287) << "" << QPointF(100, 285) << int(kEstremo1) << "end";
    QTest::newRow("wall middle") << QPointF(202, 301) << "" << QPointF(200, 300) << int(kBaricentro)
                                 << "middle";
    QTest::newRow("wall axis") << QPointF(150, 301) << "" << QPointF(150, 300) << int(kAsse) << "axis";
    QTest::newRow("wall front face") << QPointF(150, 313) << "" << QPointF(150, 315) << int(kFrontEdge)
                                     << "axis";
    QTest::newRow("wall back face") << QPointF(150, 287) << "" << QPointF(150, 285) << int(kBackEdge)
                                    << "axis";
    // The cursor is 6 cm from the axis and 9 cm from the front face at y = 315, both beyond the
    // reach. The wall offers nothing and the grid rounds 306 to 310.
    QTest::newRow("inside the wall, off its lines")
        << QPointF(170, 306) << "" << QPointF(170, 310) << int(kNulla) << "pen";
    // The crossing is reported as kAsse, like a foot on a line; the cursor shape is what tells the
    // two apart.
    QTest::newRow("crossing") << QPointF(402, 401) << "" << QPointF(400, 400) << int(kAsse) << "cross";
    // The upper of the two crossing segments answers with its foot.
    QTest::newRow("crossing off") << QPointF(402, 401) << "nocross" << QPointF(400, 401) << int(kAsse)
                                  << "axis";
    // The segment over the wall answers first; the wall gives its lines.
    QTest::newRow("wall face meets segment")
        << QPointF(251, 316) << "" << QPointF(250, 315) << int(kAsse) << "cross";
    // (3,2) is 3.6 cm from the origin. It also lies within reach of both axes, so the row shows
    // that the origin goes before them.
    QTest::newRow("global origin") << QPointF(3, 2) << "" << QPointF(0, 0) << int(kAbsoluteOrigin) << "end";
    QTest::newRow("x axis") << QPointF(1000, 3) << "" << QPointF(1000, 0) << int(kAsse) << "axis";
    QTest::newRow("y axis") << QPointF(-4, 1000) << "" << QPointF(0, 1000) << int(kAsse) << "axis";
    // The point is (0,0) here too, but it comes from the grid: kind and cursor show that the
    // origin did not attract.
    QTest::newRow("origin, axis snapping off")
        << QPointF(3, 2) << "noasse" << QPointF(0, 0) << int(kNulla) << "pen";
    // With the origin shown, the cursor 3 cm from the y axis would snap to that axis; hidden, it
    // goes to the grid.
    QTest::newRow("origin hidden") << QPointF(3, 13) << "noorig" << QPointF(0, 10) << int(kNulla) << "pen";
    // The global origin is shown: the local one is not tried.
    QTest::newRow("local origin ignored")
        << QPointF(504, 508) << "local" << QPointF(500, 510) << int(kNulla) << "pen";
    // The local origin counts once the global one is hidden. The cursor is 1 cm off in x and in y.
    QTest::newRow("local origin") << QPointF(504, 508) << "local noorig" << QPointF(503, 507)
                                  << int(kRelativeOrigin) << "end";
    // The local axes run through (503,507): here y goes from 509 to 507 and x stays.
    QTest::newRow("local horizontal")
        << QPointF(700, 509) << "local noorig" << QPointF(700, 507) << int(kAsse) << "axis";
    QTest::newRow("local vertical") << QPointF(501, 900) << "local noorig" << QPointF(503, 900) << int(kAsse)
                                    << "axis";
    // 14.9 rounds down to 10 and -15, a half step, rounds away from zero to -20.
    QTest::newRow("grid") << QPointF(14.9, -15) << "" << QPointF(10, -20) << int(kNulla) << "pen";
    QTest::newRow("grid off") << QPointF(14.9, -15) << "nogrid" << QPointF(14.9, -15) << int(kNulla) << "pen";
    // When selecting, the grid still applies and just the idle cursor differs from drawing.
    QTest::newRow("nothing in reach, selecting")
        << QPointF(734, 655) << "select" << QPointF(730, 660) << int(kNulla) << "sel";
}

void TestSnap::snapTable()
{
    QFETCH(QPointF, cursor);
    QFETCH(QString, options);
    QFETCH(QPointF, expected);
    QFETCH(int, kind);
    QFETCH(QString, shown);

    segment(QLineF(100, 100, 200, 100));
    wall(QLineF(100, 300, 300, 300));
    // The middles of these two are (395,400) and (400,410), 7 and 9 cm from the cursor at
    // (402,401). Nearer middles would answer in place of the crossing.
    segment(QLineF(340, 400, 450, 400));
    segment(QLineF(400, 370, 400, 450));
    // It crosses the wall's axis at (250,300), 50 cm from the wall's middle, so the rows for that
    // middle are not disturbed. It must come after the wall to lie over it.
    segment(QLineF(250, 250, 250, 350));
    // An empty options text must give an empty list, which leaves the snaps on; the words starting
    // with "no" switch one off each.
    const QStringList o = options.split(' ', Qt::SkipEmptyParts);
    m_w->gPOG.aggancioVertici = !o.contains("novertici");
    m_w->gPOG.aggancioIntersezioni = !o.contains("nocross");
    m_w->gPOG.aggancioAsse = !o.contains("noasse");
    m_w->gPOG.origVisibile = !o.contains("noorig");
    m_w->gPOG.grigliaAttiva = !o.contains("nogrid");
    if (o.contains("local")) {
        // 503 and 507 are off the 10 cm grid, where the nearby point is (500,510), so a local snap
        // cannot be mistaken for rounding.
        m_w->gPOX.origineLocale = true;
        m_w->gPOF.origLocX = 503;
        m_w->gPOF.origLocY = 507;
    }
    if (o.contains("select"))
        m_w->modoDisegno = false;

    // Starts at a kind that no row expects, so a kind that was not written would fail.
    TipoSelezione got = kAggHandle;
    const QPointF p = m_s->aggiustaPunto(cursor, cursor, got, nullptr);
    QVERIFY2(near(p, expected), qPrintable(describe(p)));
    QCOMPARE(int(got), kind);
    QVERIFY(shownCursor() == cursorNamed(shown));
}

void TestSnap::reachFollowsZoom_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QPointF>("expected");
    QTest::addColumn<int>("kind");

    // 4 cm from the end: within 5 pixels at scale 1, not at scale 4.
    QTest::newRow("scale 1") << 1.0 << QPointF(104, 100) << QPointF(100, 100) << int(kEstremo1);
    // 4 cm are 16 pixels here, so the end is out of reach; the cursor lies on the line and stays
    // where it is, as a foot.
    QTest::newRow("scale 4") << 4.0 << QPointF(104, 100) << QPointF(104, 100) << int(kAsse);
    // 1 cm at scale 4 is 4 pixels, again inside the reach.
    QTest::newRow("scale 4, 1 cm") << 4.0 << QPointF(101, 100) << QPointF(100, 100) << int(kEstremo1);
    // 12 cm away at scale 0.5 is 6 pixels; 8 cm is 4.
    QTest::newRow("scale 0.5, 6 pixels") << 0.5 << QPointF(140, 312) << QPointF(140, 310) << int(kNulla);
    // The middle (150,300) is 12.8 cm or 6.4 pixels away, so the line answers and not the middle.
    QTest::newRow("scale 0.5, 4 pixels") << 0.5 << QPointF(140, 308) << QPointF(140, 300) << int(kAsse);
}

void TestSnap::reachFollowsZoom()
{
    QFETCH(qreal, scale);
    QFETCH(QPointF, cursor);
    QFETCH(QPointF, expected);
    QFETCH(int, kind);

    segment(QLineF(100, 100, 200, 100));
    segment(QLineF(100, 300, 200, 300));
    // The scale is set on the view alone; the segments keep their scene coordinates, so just the
    // reach in centimetres changes.
    m_w->view()->scale(scale, scale);
    TipoSelezione got = kNulla;
    const QPointF p = m_s->aggiustaPunto(cursor, cursor, got, nullptr);
    QVERIFY2(near(p, expected), qPrintable(describe(p)));
    QCOMPARE(int(got), kind);
}

void TestSnap::numericInputLeavesEverything()
{
    segment(QLineF(100, 100, 200, 100));
    m_w->gPOG.modificaNumerica = true;
    // The kind is passed in as kBaricentro and must come back so: with numeric input on, point,
    // kind and cursor are left alone. The modes of modesWithoutSnap differ in that they set the
    // kind to kNulla.
    TipoSelezione got = kBaricentro;
    const QPointF p = m_s->aggiustaPunto(QPointF(), QPointF(101, 101), got, nullptr);
    QCOMPARE(p, QPointF(101, 101));
    QCOMPARE(got, kBaricentro);
    QVERIFY(shownCursor() == QCursor(Qt::ArrowCursor));
}

void TestSnap::modesWithoutSnap_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("drawing");
    QTest::addColumn<int>("shape");

    // A shape of -1 stands for the scene's pen cursor, which the test compares as a whole and not
    // by its shape number.
    QTest::newRow("zoom window") << int(kZoomWindow) << true << -1;
    QTest::newRow("text") << int(kDrawText) << true << int(Qt::IBeamCursor);
    QTest::newRow("move drawing") << int(kTraslaDisegno) << true << int(Qt::OpenHandCursor);
    QTest::newRow("no mode") << int(kNoMode) << true << -1;
    // The last two rows are tried with drawing off.
    QTest::newRow("stretch, selecting") << int(kSetStretch) << false << int(Qt::ArrowCursor);
    QTest::newRow("cloud, selecting") << int(kSelectCloud) << false << int(Qt::ArrowCursor);
}

void TestSnap::modesWithoutSnap()
{
    QFETCH(int, mode);
    QFETCH(bool, drawing);
    QFETCH(int, shape);

    segment(QLineF(100, 100, 200, 100));
    m_s->setMode(Mode(mode));
    m_w->modoDisegno = drawing;
    TipoSelezione got = kEstremo2;
    // The point is near the segment's end (100,100) and off the grid, so coming back unchanged
    // rules out both the snap and the rounding.
    const QPointF p = m_s->aggiustaPunto(QPointF(), QPointF(101.3, 101.7), got, nullptr);
    QCOMPARE(p, QPointF(101.3, 101.7));
    QCOMPARE(got, kNulla);
    if (shape < 0)
        QVERIFY(shownCursor() == m_s->m_PennaCur);
    else
        QCOMPARE(int(shownCursor().shape()), shape);
}

void TestSnap::idleCursor_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("twoClicks");
    QTest::addColumn<QString>("shown");

    QTest::newRow("origin") << int(kSetOrigin) << false << "origin";
    QTest::newRow("rotation") << int(kSetClickMouseRotation) << false << "rot";
    QTest::newRow("deformation") << int(kSetClickMouseDeformation) << false << "deform";
    QTest::newRow("reversal") << int(kSetClickMouseReversal) << false << "mirror";
    QTest::newRow("roto-translation 3") << int(kSetClickMouseRototrasla_3) << false << "roto3";
    QTest::newRow("wall, first click") << int(kSetClickMouseMur_1) << false << "click1";
    QTest::newRow("wall, second click") << int(kSetClickMouseMur_2) << false << "click2";
    QTest::newRow("circle, second click") << int(kSetClickMouseCircle_2) << false << "click1";
    // The same mode appears twice: m_insert2Click alone decides between the first-click cursor and
    // the pen.
    QTest::newRow("arc by two clicks") << int(kDrawArc) << true << "click1";
    QTest::newRow("arc dragged") << int(kDrawArc) << false << "pen";
    QTest::newRow("trim") << int(kSetTrim) << false << "trim";
    QTest::newRow("hole") << int(kMakeHole) << false << "hole";
    QTest::newRow("measure 1") << int(kMisure_1) << false << "mis1";
    QTest::newRow("measure 2") << int(kMisure_2) << false << "mis2";
    QTest::newRow("bucket") << int(kSecchielloEntrambi) << false << "bucket";
    QTest::newRow("cut") << int(kTagliaAttivi) << false << "cut";
    QTest::newRow("wall") << int(kDrawWall) << false << "pen";
}

void TestSnap::idleCursor()
{
    QFETCH(int, mode);
    QFETCH(bool, twoClicks);
    QFETCH(QString, shown);

    m_s->setMode(Mode(mode));
    m_w->m_insert2Click = twoClicks;
    // Starts as a real snap, so that kNulla afterwards shows it was reset.
    TipoSelezione got = kAsse;
    const QPointF p = m_s->aggiustaPunto(QPointF(), QPointF(733, 655), got, nullptr);
    // Put back before the checks, because a failing QCOMPARE leaves the function at once and init
    // does not reset this flag.
    m_w->m_insert2Click = false;
    // The drawing is empty, so the point is just rounded to the grid: 733 to 730 and 655 to 660.
    QCOMPARE(p, QPointF(730, 660));
    QCOMPARE(got, kNulla);
    QVERIFY(shownCursor() == cursorNamed(shown));
}

void TestSnap::topmostWins()
{
    CTipoSegRec* low = segment(QLineF(100, 100, 300, 100));
    CTipoSegRec* high = segment(QLineF(150, 90, 150, 110));
    // The heights are set explicitly, so the order under the cursor does not hang on which segment
    // was created first.
    low->setZValue(1);
    high->setZValue(2);
    TipoSelezione got = kNulla;
    // The upper segment offers its middle; the lower one its end would not
    // be in reach, its line would.
    QPointF p = m_s->aggiustaPunto(QPointF(152, 101), QPointF(152, 101), got, nullptr);
    QCOMPARE(p, QPointF(150, 100));
    QCOMPARE(got, kBaricentro);
    QCOMPARE(m_s->itemClick, static_cast<QGraphicsItem*>(high));
    // Below the other's height of 1, the same segment is now the lower one, with no change in the
    // geometry.
    high->setZValue(0);
    p = m_s->aggiustaPunto(QPointF(152, 101), QPointF(152, 101), got, nullptr);
    // The hit stays with the element that answered first, even though the point comes from its
    // crossing with the other.
    QCOMPARE(m_s->itemClick, static_cast<QGraphicsItem*>(low));
    // Its line answers first; the crossing with the other one then wins.
    QCOMPARE(got, kAsse);
    QCOMPARE(p, QPointF(150, 100));
    QVERIFY(shownCursor() == m_s->m_AggInters);
}

void TestSnap::endPointBeatsCrossing()
{
    CTipoSegRec* a = segment(QLineF(350, 500, 450, 500));
    // It crosses the first segment at (447,500), 3 cm from that one's end at (450,500). From the
    // cursor the end is 1.4 cm away and the crossing 2.2, so both are in reach.
    CTipoSegRec* b = segment(QLineF(447, 400, 447, 550));
    a->setZValue(2);
    b->setZValue(1);
    TipoSelezione got = kNulla;
    const QPointF p = m_s->aggiustaPunto(QPointF(449, 501), QPointF(449, 501), got, nullptr);
    QCOMPARE(p, QPointF(450, 500));
    QCOMPARE(got, kEstremo2);
    QVERIFY(shownCursor() == m_s->m_AggEstremitaCur);
}

void TestSnap::trackingWinsOverItemsUnderTheCursor()
{
    CTipoSegRec* start = segment(QLineF(100, 100, 200, 100));
    // A wall under the cursor, which would answer with its axis.
    wall(QLineF(100, 160, 200, 160));
    // The stroke starts at (150,100), on the segment it is tracked from, and is almost square to
    // it.
    CTipoSegRec* drawn = segment(QLineF(150, 100, 151, 160));
    m_s->setSegToDraw(drawn);
    m_s->setItemFromSnap(start);
    TipoSelezione got = kNulla;
    // The stroke is hypot(1, 60) = 60.008 long. Laid square at that length it ends at y = 160.008,
    // which is 14.992 from the front face at 175 and 15.008 from the back face at 145.
    const QPointF p = m_s->aggiustaPunto(QPointF(150, 100), QPointF(151, 160), got, nullptr);
    // The tracking answer, not the wall's axis: the square stroke goes on
    // to the face of the wall it meets that lies nearer its end (front, 175).
    QCOMPARE(got, kAsse);
    QVERIFY2(near(p, QPointF(150, 175), 1e-3), qPrintable(describe(p)));
    // The cursor is the one for ends and not a tracking cursor, as the stroke was carried on to a
    // face.
    QVERIFY(shownCursor() == m_s->m_AggEstremitaCur);
}

// A segment's end dragged in the selection tool tracks from the element the
// stroke started on only while the selection is one segment, opening or wall.
void TestSnap::trackingFromAGripByTheSelection_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("tracks");
    // Runs through the enum by number, so a state added between kNessuna and kCloud gets its own
    // row and is expected not to track.
    for (int state = kNessuna; state <= kCloud; ++state) {
        const bool tracks = state == kSegmento || state == kApertura || state == kMuro;
        QTest::newRow(qPrintable(QStringLiteral("state %1").arg(state))) << state << tracks;
    }
}

void TestSnap::trackingFromAGripByTheSelection()
{
    QFETCH(int, state);
    QFETCH(bool, tracks);
    CTipoSegRec* start = segment(QLineF(100, 100, 200, 100));
    CTipoSegRec* drawn = segment(QLineF(150, 100, 151, 160));
    m_s->setMode(kSelectObject);
    // The scene is in the selection tool, so this state of the window is what decides about
    // tracking.
    m_w->m_statoSelezione = TipoSelezioneMultipla(state);
    m_s->setSegToDraw(drawn);
    m_s->setItemFromSnap(start);
    TipoSelezione got = kNulla;
    m_s->aggiustaPunto(QPointF(150, 100), QPointF(151, 160), got, nullptr);
    // Tracking squares the stroke to the segment it started on.
    QCOMPARE(got == kOrthogonal, tracks);
    QCOMPARE(shownCursor() == m_s->m_AggPerTracCur, tracks);
}

void TestSnap::wallTracking_data()
{
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QPointF>("expected");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");

    // The stroke keeps its length and is turned onto the nearest direction: from (200,300) to
    // (250,302) it is hypot(50, 2) = 50.04 long, so it ends at (250.04,300).
    QTest::newRow("along the wall") << QPointF(250, 302) << QPointF(200 + std::hypot(50.0, 2.0), 300)
                                    << int(kAsseTrac) << "axisTrack";
    QTest::newRow("back along the wall")
        << QPointF(150, 298) << QPointF(200 - std::hypot(50.0, 2.0), 300) << int(kAsseTrac) << "axisTrack";
    // Square to the wall in the same way: hypot(1, 60) = 60.008 gives (200,360.008).
    QTest::newRow("square to the wall")
        << QPointF(201, 360) << QPointF(200, 300 + std::hypot(1.0, 60.0)) << int(kOrthogonal) << "perpTrack";
    QTest::newRow("square, other side")
        << QPointF(199, 240) << QPointF(200, 300 - std::hypot(1.0, 60.0)) << int(kOrthogonal) << "perpTrack";
}

void TestSnap::wallTracking()
{
    QFETCH(QPointF, cursor);
    QFETCH(QPointF, expected);
    QFETCH(int, kind);
    QFETCH(QString, shown);

    CTipoMurRec* start = wall(QLineF(100, 300, 300, 300));
    // The new wall starts on the axis of the first one, at its middle, and ends at the cursor, as
    // it would during a drag.
    CTipoMurRec* drawn = wall(QLineF(200, 300, cursor.x(), cursor.y()));
    m_s->setMode(kDrawWall);
    m_s->setMurToDraw(drawn);
    m_s->setItemFromSnap(start);
    TipoSelezione got = kNulla;
    const QPointF p = m_s->aggiustaPunto(QPointF(200, 300), cursor, got, nullptr);
    QCOMPARE(int(got), kind);
    // The tolerance is wider than the default, since the expected lengths are square roots.
    QVERIFY2(near(p, expected, 1e-4), qPrintable(describe(p)));
    QVERIFY(shownCursor() == cursorNamed(shown));
}

void TestSnap::wallTrackingHooksTheStart()
{
    CTipoMurRec* start = wall(QLineF(100, 300, 300, 300));
    // The new wall runs by (80,100), neither along the first one nor square to it, so no direction
    // can be tracked.
    CTipoMurRec* drawn = wall(QLineF(180, 320, 260, 420));
    m_s->setMode(kDrawWall);
    m_s->setMurToDraw(drawn);
    TipoSelezione got = kNulla;
    QPointF p(260, 420);
    // No tracking direction: the start end joins the wall's axis where the
    // new wall's centre line meets it.
    QVERIFY(!start->findFromSnap(got, QPointF(180, 320), p, 5));
    QVERIFY(drawn->m_agganciaAsse[0]);
    // Going back from (180,320) to the axis at y = 300 is 20 cm in y, and so 20 * 80 / 100 = 16 cm
    // in x, which gives x = 164.
    QVERIFY2(near(drawn->m_ptAggancia[0], QPointF(164, 300), 1e-9),
             qPrintable(describe(drawn->m_ptAggancia[0])));
    // A low wall does not join a high one.
    drawn->setAltezP(100, 100);
    // The first call left the flag set, so this one must clear it and not merely leave it alone.
    QVERIFY(!start->findFromSnap(got, QPointF(180, 320), p, 5));
    QVERIFY(!drawn->m_agganciaAsse[0]);
}

void TestSnap::excludedItemsNeverAttract()
{
    // Elements in progress, the edited element and its grips, markers, the
    // plan camera and the current-position marker are passed over.
    CTipoSegRec* drawn = segment(QLineF(100, 100, 200, 100));
    m_s->setSegToDraw(drawn);
    TipoSelezione got = kNulla;
    // The grid gives the same point as the segment's end would, so the kind is the check that
    // matters here.
    QPointF p = m_s->aggiustaPunto(QPointF(101, 101), QPointF(101, 101), got, nullptr);
    QCOMPARE(got, kNulla);
    QCOMPARE(p, QPointF(100, 100));
    m_s->setSegToDraw(nullptr);

    CTipoMurRec* edited = wall(QLineF(100, 300, 300, 300));
    edited->addHandles();
    // Passing the wall as the edited element leaves out both the wall and its grips, although the
    // cursor is 1.4 cm from its end.
    p = m_s->aggiustaPunto(QPointF(), QPointF(101, 301), got, edited);
    QCOMPARE(got, kNulla);

    auto* marker = new MyMarkerGraphicItem(0, asterisco, QPointF(600, 600), m_floor);
    marker->setMyDocument(m_w);
    // The marker sits at (600,600), 1 cm off in x and y, and still gives no snap.
    p = m_s->aggiustaPunto(QPointF(), QPointF(601, 601), got, nullptr);
    QCOMPARE(got, kNulla);

    cameraItem* camera = m_w->mycamera;
    QVERIFY(camera);
    // The position comes from the camera itself, as the window places it.
    const QPointF eye = camera->getP1Scene();
    p = m_s->aggiustaPunto(QPointF(), eye + QPointF(1, 1), got, nullptr);
    // The camera may stand near the origin or one of its axes, so their kinds are accepted too;
    // what must not happen is the camera being the hit.
    QVERIFY(got == kNulla || got == kAsse || got == kAbsoluteOrigin);
    QVERIFY(m_s->itemClick != static_cast<QGraphicsItem*>(camera));
}

void TestSnap::snapScope_data()
{
    QTest::addColumn<int>("scope");
    QTest::addColumn<bool>("otherFloor");
    QTest::addColumn<bool>("grip");

    // With this scope the own segment is found through its grip; with the active floor only, the
    // segment itself answers. The kind is kEstremo1 both times.
    QTest::newRow("every floor") << int(kAggTuttiPiani) << true << true;
    QTest::newRow("active floor only") << int(kAggSoloPnAtt) << false << false;
}

void TestSnap::snapScope()
{
    QFETCH(int, scope);
    QFETCH(bool, otherFloor);
    QFETCH(bool, grip);

    m_w->gPOF.aggancioA = TipoAggancio(scope);
    segment(QLineF(100, 500, 200, 500), m_other);
    CTipoSegRec* own = segment(QLineF(100, 100, 200, 100));
    // The grips are separate items lying on the segment's ends, so they compete with the segment
    // for the same point.
    own->addHandles();
    TipoSelezione got = kNulla;
    m_s->aggiustaPunto(QPointF(), QPointF(101, 501), got, nullptr);
    // The end on the other floor attracts exactly when the scope takes in that floor.
    QCOMPARE(got == kEstremo1, otherFloor);
    m_s->aggiustaPunto(QPointF(), QPointF(101, 101), got, nullptr);
    QCOMPARE(got, kEstremo1);
    // The item type tells a grip from the segment, since point and kind are the same for both.
    QCOMPARE(m_s->itemClick->type() == QGraphicsItem::UserType + TYPE_HANDLE, grip);
}

void TestSnap::wallHooksOntoAxis_data()
{
    QTest::addColumn<QLineF>("drawnAxis");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<double>("otherHeight");
    QTest::addColumn<QPointF>("face");
    QTest::addColumn<bool>("hooked");
    QTest::addColumn<QPointF>("hook");

    // The other wall stands on x = 600 from y = 600 to 800, its front face
    // at x = 585.
    QTest::newRow("end on the front face") << QLineF(400, 700, 585, 702) << QPointF(585.5, 702) << 290.0
                                           << QPointF(585, 702) << true << QPointF(600, 702 + 2.0 * 15 / 185);
    // The cursor gives y = 651 on the face, but the hook is at y = 650: it follows the new wall's
    // own axis and not the snapped point. In the row before, that axis rises by 2 in 185 and is
    // carried on 15 cm from the face.
    QTest::newRow("end on the back face") << QLineF(800, 650, 615, 650) << QPointF(614, 651) << 290.0
                                          << QPointF(615, 651) << true << QPointF(600, 650);
    // The geometry is that of the first row; the other wall's height of 100 instead of 290 is what
    // prevents the hook.
    QTest::newRow("not concordant") << QLineF(400, 700, 585, 702) << QPointF(585.5, 702) << 100.0
                                    << QPointF(585, 702) << false << QPointF();
    // Both walls run along y, so their axes never meet.
    QTest::newRow("parallel") << QLineF(585, 620, 585, 700) << QPointF(585.5, 700) << 290.0
                              << QPointF(585, 700) << false << QPointF();
    // The axis falls by 212 over 186 cm, so at x = 600 it is at y = 592, before the other wall
    // starts at 600. The face still attracts the point, but there is nothing to hook onto.
    QTest::newRow("meets the axis beyond its end") << QLineF(400, 820, 586, 608) << QPointF(585.5, 608)
                                                   << 290.0 << QPointF(585, 608) << false << QPointF();
}

void TestSnap::wallHooksOntoAxis()
{
    QFETCH(QLineF, drawnAxis);
    QFETCH(QPointF, cursor);
    QFETCH(double, otherHeight);
    QFETCH(QPointF, face);
    QFETCH(bool, hooked);
    QFETCH(QPointF, hook);

    CTipoMurRec* other = wall(QLineF(600, 600, 600, 800));
    other->setAltezP(otherHeight, otherHeight);
    CTipoMurRec* drawn = wall(drawnAxis);
    m_s->setMode(kDrawWall);
    m_s->setMurToDraw(drawn);
    // Without crossings a face answers with its foot, which is the point in the face column.
    m_w->gPOG.aggancioIntersezioni = false;
    TipoSelezione got = kNulla;
    const QPointF p = m_s->aggiustaPunto(drawnAxis.p1(), cursor, got, nullptr);
    QVERIFY2(near(p, face), qPrintable(describe(p)));
    QVERIFY(got == kFrontEdge || got == kBackEdge);
    QCOMPARE(drawn->m_agganciaAsse[1], hooked);
    // Index 0 is the start of the wall and index 1 the dragged end; the snap at the cursor touches
    // the end alone.
    QVERIFY(!drawn->m_agganciaAsse[0]);
    if (hooked)
        QVERIFY2(near(drawn->m_ptAggancia[1], hook, 1e-9), qPrintable(describe(drawn->m_ptAggancia[1])));
}

void TestSnap::wallCandidateClearsTheHook()
{
    CTipoMurRec* other = wall(QLineF(600, 600, 600, 800));
    CTipoMurRec* drawn = wall(QLineF(400, 700, 600, 700));
    m_s->setMode(kDrawWall);
    m_s->setMurToDraw(drawn);
    // Both flags are set by hand, as if left over from an earlier move, on the wall being drawn
    // and on the wall it meets.
    drawn->m_agganciaAsse[1] = true;
    other->m_agganciaAsse[1] = true;
    TipoSelezione got = kNulla;
    // On the other wall's axis: no face, so no hook any more.
    m_s->aggiustaPunto(QPointF(400, 700), QPointF(601, 750), got, nullptr);
    // The foot (600,750) on the axis is 1 cm away, the faces 14 and 16, so the kind is not one of
    // a face.
    QCOMPARE(got, kAsse);
    QVERIFY(!drawn->m_agganciaAsse[1]);
    QVERIFY(!other->m_agganciaAsse[1]);
}

void TestSnap::axialConstraintOfADraggedWallGrip_data()
{
    QTest::addColumn<bool>("axialSetting");
    QTest::addColumn<QPointF>("dragTo");
    QTest::addColumn<QPointF>("secondEnd");

    // The wall runs from (0,0) to (100,0); its second end is dragged.
    QTest::newRow("free") << false << QPointF(123, 37) << QPointF(123, 37);
    // The larger part of the drag is kept: 123 along the wall against 37 across it, so the end
    // stays on the wall's line.
    QTest::newRow("along the wall") << true << QPointF(123, 37) << QPointF(123, 0);
    // Here 137 across outweighs 13 along, so the end moves onto the line through the first end
    // square to the wall.
    QTest::newRow("across the wall") << true << QPointF(13, 137) << QPointF(0, 137);
}

void TestSnap::axialConstraintOfADraggedWallGrip()
{
    QFETCH(bool, axialSetting);
    QFETCH(QPointF, dragTo);
    QFETCH(QPointF, secondEnd);

    CTipoMurRec* w = wall(QLineF(0, 0, 100, 0));
    w->addHandles();
    m_w->modoDisegno = false;
    m_w->gPOE.deformazAssialeSegMur = axialSetting;
    // With the grid on, (123,37) would be rounded to (120,40) and the rows could not show the
    // constraint alone.
    m_w->gPOG.grigliaAttiva = false;
    RectHandle* grip = w->getIndexHandle(1);
    QCOMPARE(grip->index(), 1);
    m_s->clearSelection();
    // The flag is up just while the grip is selected, and the count after it confirms that the
    // grip is then the one item selected.
    m_w->selezionaTutto = true;
    grip->setSelected(true);
    m_w->selezionaTutto = false;
    QCOMPARE(m_s->selectedItems().size(), 1);
    grip->setCanMove(true);
    // The first argument is the fixed end, from which the constraint is measured.
    w->handlePositionChange(w->getP1Scene(), dragTo, grip);
    QVERIFY2(near(w->getP2Scene(), secondEnd), qPrintable(describe(w->getP2Scene())));
    QVERIFY(near(w->getP1Scene(), QPointF(0, 0)));
    // The grip must follow the constrained end and not stay where it was dragged to.
    QVERIFY(near(grip->scenePos(), secondEnd));
    // The outline follows the new axis.
    QVERIFY(near(w->lineScene(CTipoMurRec::kLeft).center(), secondEnd));
    grip->setSelected(false);
}

void TestSnap::shiftInvertsTheAxialSetting()
{
    CTipoMurRec* w = wall(QLineF(0, 0, 100, 0));
    w->addHandles();
    m_w->modoDisegno = false;
    m_w->gPOG.grigliaAttiva = false;
    RectHandle* grip = w->getIndexHandle(1);
    m_w->selezionaTutto = true;
    grip->setSelected(true);
    m_w->selezionaTutto = false;
    QCOMPARE(m_s->selectedItems().size(), 1);
    QWindow* window = m_w->windowHandle();
    QVERIFY(window);
    TipoSelezione got = kNulla;

    // The key goes to the native window, and the next line confirms that the application reports
    // Shift; without that the snap would see no key.
    QTest::keyPress(window, Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(QApplication::queryKeyboardModifiers(), Qt::ShiftModifier);
    QPointF p = m_s->aggiustaPunto(QPointF(0, 0), QPointF(123, 37), got, w, 1);
    // The setting is off, so Shift turns the constraint on and 37 is dropped; with the setting on,
    // the same key gives the free point.
    QCOMPARE(p, QPointF(123, 0));
    m_w->gPOE.deformazAssialeSegMur = true;
    p = m_s->aggiustaPunto(QPointF(0, 0), QPointF(123, 37), got, w, 1);
    QCOMPARE(p, QPointF(123, 37));
    QTest::keyRelease(window, Qt::Key_Shift, Qt::NoModifier);

    // Shift with Control is not Shift alone: the setting stands.
    QTest::keyPress(window, Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier);
    p = m_s->aggiustaPunto(QPointF(0, 0), QPointF(123, 37), got, w, 1);
    // The setting is still on from above and now applies unchanged, so the point is constrained.
    QCOMPARE(p, QPointF(123, 0));
    QTest::keyRelease(window, Qt::Key_Control, Qt::NoModifier);
    // No key may stay down, or the tests after this one would run with the modifier.
    QCOMPARE(QApplication::queryKeyboardModifiers(), Qt::NoModifier);
    grip->setSelected(false);
}

void TestSnap::deformazioneAssialeByKind()
{
    CTipoMurRec* w = wall(QLineF(0, 0, 100, 100));
    CTipoSegRec* s = segment(QLineF(0, 0, 100, 0));
    const QPointF raw(50, 60);
    // Along the diagonal (50,60) gives (50 + 60) / 2 = 55 for x and y; the part across it is much
    // smaller and is dropped.
    QVERIFY(near(m_s->deformazioneAssiale(QPointF(0, 0), raw, w), QPointF(55, 55)));
    // For a wall or segment the direction comes from the element. Here 60 across beats 50 along,
    // so x becomes 0.
    QVERIFY(near(m_s->deformazioneAssiale(QPointF(0, 0), raw, s), QPointF(0, 60)));
    // No element, or one without a direction such as the floor, leaves the point as it is.
    QCOMPARE(m_s->deformazioneAssiale(QPointF(0, 0), raw, nullptr), raw);
    QCOMPARE(m_s->deformazioneAssiale(QPointF(0, 0), raw, m_floor), raw);
    // A polygon's edge from the drag's start to the dragged vertex; a
    // dimension chain keeps to its own line.
    auto* p = new CTipoSolSpezRec(QPolygonF({{0, 0}, {100, 0}, {100, 100}}), m_floor);
    p->setMyDocument(m_w);
    QVERIFY(near(m_s->deformazioneAssiale(QPointF(0, 0), raw, p, 1), QPointF(0, 60)));
    // Vertex 2 is at (100,100), so the direction is the diagonal from the start and the result
    // equals that of the wall.
    QVERIFY(near(m_s->deformazioneAssiale(QPointF(0, 0), raw, p, 2), QPointF(55, 55)));
    // The polygon has vertices 0 to 2; an index past the end or -1 leaves the point unchanged.
    QCOMPARE(m_s->deformazioneAssiale(QPointF(0, 0), raw, p, 3), raw);
    QCOMPARE(m_s->deformazioneAssiale(QPointF(0, 0), raw, p, -1), raw);
    auto* chain = new CTipoQuoteRec(QPolygonF(QVector<QPointF>{{0, 0}, {100, 100}}), m_floor);
    chain->setMyDocument(m_w);
    QCOMPARE(m_s->deformazioneAssiale(QPointF(0, 0), raw, chain, 1), raw);
}

// Fixture: a dimension chain (600,100) (700,100) (820,100) read from its
// record and not picked, crossed by the segment (760,60)-(760,180).
void TestSnap::readChainSnapsToItsPoints_data()
{
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QPointF>("expected");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first point") << QPointF(603, 98) << QPointF(600, 100) << int(kEstremo1) << "end";
    QTest::newRow("middle point") << QPointF(702, 102) << QPointF(700, 100) << int(kEstremo1) << "end";
    // The last point too is reported as kEstremo1, unlike the second end of a segment.
    QTest::newRow("last point") << QPointF(818, 97) << QPointF(820, 100) << int(kEstremo1) << "end";
    // The chain's points are about 60 cm away and the segment's middle is at y = 120, so the
    // crossing is the one point in reach.
    QTest::newRow("crossing the segment") << QPointF(762, 101) << QPointF(760, 100) << int(kAsse) << "cross";
}

// A chain read from a file holds no grip items: its points attract the
// pointer as its grips did.
void TestSnap::readChainSnapsToItsPoints()
{
    QFETCH(QPointF, cursor);
    QFETCH(QPointF, expected);
    QFETCH(int, kind);
    QFETCH(QString, shown);
    auto* chain = new CTipoQuoteRec(QPolygonF({{0, 0}, {100, 0}, {220, 0}}), m_floor);
    chain->setMyDocument(m_w);
    // The points are relative to this position: 0, 100 and 220 become x = 600, 700 and 820.
    chain->setPos(600, 100);
    chain->addLabels();
    chain->addMarkers(chain->marker());
    // The chain is given its grips before it is written, as a drawn one has them.
    chain->addHandles();
    // From here on the variable is the chain read back from the record, not the one built above.
    chain = rilettoDalRecord(chain, m_floor, m_w);
    QVERIFY(chain);
    chain->setSelectableMovable();
    segment(QLineF(760, 60, 760, 180));

    TipoSelezione got = kAggHandle;
    const QPointF p = m_s->aggiustaPunto(cursor, cursor, got, nullptr);
    QVERIFY2(near(p, expected), qPrintable(describe(p)));
    QCOMPARE(int(got), kind);
    QVERIFY(shownCursor() == cursorNamed(shown));
}

// Fixture: a sector of radius 100 round (600,100) from 0 to 90 degrees,
// read from its record and not picked.
void TestSnap::readSectorSnapsToItsPoints_data()
{
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QPointF>("expected");
    QTest::addColumn<int>("kind");
    QTest::newRow("its start") << QPointF(702, 102) << QPointF(700, 100) << int(kEstremo1);
    // 90 degrees points up on the screen, where y decreases, so the end is 100 above the centre.
    // It also lies on the x axis of the drawing; the kind shows that the sector answered and not
    // that axis.
    QTest::newRow("its end") << QPointF(598, 3) << QPointF(600, 0) << int(kEstremo1);
}

// A sector read from a file, never picked, gives its ends to the snap.
void TestSnap::readSectorSnapsToItsPoints()
{
    QFETCH(QPointF, cursor);
    QFETCH(QPointF, expected);
    QFETCH(int, kind);
    auto* sector = new MyArcGraphicItem(m_floor);
    sector->setMyDocument(m_w);
    sector->setCenter(QPointF(0, 0));
    sector->setRadius(100);
    // The square round the centre has twice the radius as its side and has to agree with the
    // radius set above.
    sector->setRect(QRectF(-100, -100, 200, 200));
    sector->setAngoloIniziale(0);
    sector->setAngoloFinale(90);
    sector->setPos(600, 100);
    sector->addHandles();
    // As with the chain, the sector from the record replaces the one built here.
    sector = rilettoDalRecord(sector, m_floor, m_w);
    QVERIFY(sector);
    sector->setSelectableMovable();

    TipoSelezione got = kAggHandle;
    const QPointF p = m_s->aggiustaPunto(cursor, cursor, got, nullptr);
    QVERIFY2(near(p, expected), qPrintable(describe(p)));
    QCOMPARE(int(got), kind);
}

void TestSnap::itemFromSnap()
{
    CTipoSegRec* seg = segment(QLineF(100, 100, 200, 100));
    auto* marker = new MyMarkerGraphicItem(0, asterisco, QPointF(300, 300), m_floor);
    marker->setMyDocument(m_w);
    QPointF p(102, 101);
    // The point is passed by reference and moved onto the snap, while the element found is left in
    // the scene's itemFromSnap.
    m_s->findItemFromSnap(p, nullptr);
    QCOMPARE(m_s->itemFromSnap, static_cast<QGraphicsItem*>(seg));
    QCOMPARE(p, QPointF(100, 100));

    p = QPointF(102, 101);
    // With the one segment in reach excluded, the earlier hit is cleared and the point stays as it
    // was, without rounding to the grid.
    m_s->findItemFromSnap(p, seg);
    QVERIFY(!m_s->itemFromSnap);
    QCOMPARE(p, QPointF(102, 101));

    p = QPointF(300.5, 300.5);
    m_s->findItemFromSnap(p, nullptr);
    // A marker is passed over here too, though the point is within 1 cm of it.
    QVERIFY(!m_s->itemFromSnap);

    CTipoMurRec* w = wall(QLineF(100, 300, 200, 300));
    p = QPointF(199, 301);
    m_s->findItemFromSnap(p, nullptr);
    QCOMPARE(m_s->itemFromSnap, static_cast<QGraphicsItem*>(w));
    // The wall's second end answers, 1.4 cm from the point that was passed in.
    QCOMPARE(p, QPointF(200, 300));
}

void TestSnap::gridRounding_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");

    QTest::newRow("down") << 10.0 << 14.9 << 10.0;
    QTest::newRow("half up") << 10.0 << 15.0 << 20.0;
    QTest::newRow("negative half away from zero") << 10.0 << -15.0 << -20.0;
    // 40 / 25 is 1.6, which rounds to 2 steps and so to 50.
    QTest::newRow("step 25") << 25.0 << 40.0 << 50.0;
    // A step of 0 means no rounding, and the value comes back as it is.
    QTest::newRow("no step") << 0.0 << 14.9 << 14.9;
}

void TestSnap::gridRounding()
{
    QFETCH(double, step);
    QFETCH(double, value);
    QFETCH(double, rounded);

    m_w->gPOG.grigliaPassoX = step;
    // Set apart from the x step to show which one counts: both coordinates are expected to follow
    // x. With a step of 1, 14.9 would become 15 in y, while the row expects 10.
    m_w->gPOG.grigliaPassoY = 1;
    QCOMPARE(m_s->attaccoGriglia(), step);
    QCOMPARE(m_s->Arrotonda(value), rounded);
    QPointF p(value, value);
    m_s->gridSnap(p);
    QCOMPARE(p, QPointF(rounded, rounded));
}

VELTOCAD_TEST_MAIN(TestSnap)
#include "tst_snap.moc"
