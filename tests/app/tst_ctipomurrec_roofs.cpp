// Walls fitted under and over roof pitches, their build-up polygons, their
// footprint and their reversal.
#include "elements/ctipomurrec.h"

#include <cmath>

#include <QAbstractButton>
#include <QAction>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "styles/ctipostratigrafia.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

// Lets a test table carry a list of points as a column; footprint_data uses it for the expected
// corners.
Q_DECLARE_METATYPE(QVector<QPointF>)

namespace {

// Compares by distance, because fitted and reversed coordinates come out of floating-point
// arithmetic. The tolerance is absolute, in scene units.
bool near(QPointF a, QPointF b, qreal tol = 1e-6)
{
    return QLineF(a, b).length() < tol;
}

// Shoelace formula. The modulo joins the last point to the first, and fabs makes the result the
// same for either winding. For corners (0,0), (400,0), (400,30), (0,30) the terms are 0, 12000,
// 12000 and 0, which gives 12000. A ring that repeats its first point gives the same area, as that
// extra term is 0.
double polygonArea(const QPolygonF& p)
{
    double a = 0;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF& u = p.at(i);
        const QPointF& v = p.at((i + 1) % p.size());
        a += u.x() * v.y() - v.x() * u.y();
    }
    return std::fabs(a) / 2;
}

} // namespace

// Builds walls and roofs of known geometry on a fresh floor and compares the results with figures
// worked out by hand. The fit is tested twice over: SubMuriSottotetto changes the given wall in
// place, while the commands leave the old wall as it was and put a fitted one in its stead as an
// undo step. The window and one build-up, m_strata, are shared by the whole run.
class TestWallRoofs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void fitToRoof_data();
    void fitToRoof();
    void fitClassifiesTheWall();
    void fitCommandReplacesTheWalls();
    void fitWithNothingToFitSaysWhy_data();
    void fitWithNothingToFitSaysWhy();
    void fitCommandsAreOneNamedStep_data();
    void fitCommandsAreOneNamedStep();
    void slabPolygonsFollowTheOutline_data();
    void slabPolygonsFollowTheOutline();
    void noStrataKeepsSlabPolygons();
    void footprint_data();
    void footprint();
    void reverseKeepsOpeningsInPlace_data();
    void reverseKeepsOpeningsInPlace();
    void reverseIsOneUndoStep();

private:
    CTipoMurRec* makeWall(QLineF axis, double half = 15);
    // A square roof outline 1000 wide around the origin, each vertex at
    // height(x, y).
    CTipoSolSpezRec* makeRoof(double thickness, double base, double (*height)(double, double));

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    CTipoStratigrafia* m_strata = nullptr;
};

// The build-up is also entered in the window's own list, the way a build-up of the document would
// be.
void TestWallRoofs::initTestCase()
{
    m_w = new MainWindow;
    m_strata = new CTipoStratigrafia(m_w, m_w);
    m_w->stratigrafia.append(m_strata);
}

void TestWallRoofs::init()
{
    m_floor = addActiveTestFloor(m_w);
    m_w->gPOE = tipoPOE();
    m_w->setWindowModified(false);
}

void TestWallRoofs::cleanup()
{
    // Undo steps refer to walls on this floor, so the stack is emptied before the floor is
    // removed.
    m_w->getUndoStack()->clear();
    m_w->scene()->clearSelection();
    removeTestFloor(m_w, m_floor);
}

// half is the distance from the axis to each face, so the default gives a wall 30 thick. The tests
// also count on the height of 290 that a new wall starts with.
CTipoMurRec* TestWallRoofs::makeWall(QLineF axis, double half)
{
    return addTestWall(m_floor, m_w, axis, half);
}

// The surface the walls are fitted to lies at base + height(x, y) - thickness / 2. With base 100,
// flat300 and thickness 20 that is 100 + 300 - 10 = 390.
CTipoSolSpezRec* TestWallRoofs::makeRoof(double thickness, double base, double (*height)(double, double))
{
    const QPolygonF outline({QPointF(-500, -500), QPointF(500, -500), QPointF(500, 500), QPointF(-500, 500)});
    auto* roof = new CTipoSolSpezRec(outline, m_floor);
    roof->setMyDocument(m_w);
    roof->spessoreSolaio = thickness;
    roof->setQuotaELemento(base);
    // Writes by index without resizing, so mz needs an entry for each outline vertex already.
    for (int i = 0; i < outline.size(); ++i)
        roof->mz[i] = height(outline.at(i).x(), outline.at(i).y());
    return roof;
}

namespace {
double flat300(double, double)
{
    return 300;
}
// Runs from 250 at the left edge, x = -500, to 350 at the right edge, x = 500. Being linear, it
// stays a true plane whichever vertices are used to work it out.
double risingAlongX(double x, double)
{
    return 300 + 0.1 * x;
}
// Gives 300 at y = 0 and 360 at y = -300.
double risingAlongY(double, double y)
{
    // Up the screen the roof rises: scene y points down.
    return 300 - 0.2 * y;
}
} // namespace

// In bases and heights, x is the value at the wall's first end and y the one at its second. The
// heights are measured from the wall's base, not from the floor. The roof index picks the shape: 0
// flat, 1 rising along x, 2 rising along y.
void TestWallRoofs::fitToRoof_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("above");
    QTest::addColumn<int>("roof");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<QPointF>("bases");
    QTest::addColumn<QPointF>("heights");

    const QLineF along(0, 0, 400, 0);
    // The plane lies half a thickness below the vertices: 300 - 20 / 2 = 290.
    QTest::newRow("under a flat roof")
        << along << 0.0 << 290.0 << false << 0 << 20.0 << QPointF(0, 0) << QPointF(290, 290);
    // A thickness of 0 is taken as 0.001, so the plane is at 300 - 0.0005 = 299.9995.
    QTest::newRow("no thickness counts as a thousandth")
        << along << 0.0 << 290.0 << false << 0 << 0.0 << QPointF(0, 0) << QPointF(299.9995, 299.9995);
    // The base rises to the plane at 290 and the height shrinks to 500 - 290 = 210, which leaves
    // the top at 500.
    QTest::newRow("over a flat roof keeps the top")
        << along << 0.0 << 500.0 << true << 0 << 20.0 << QPointF(290, 290) << QPointF(210, 210);
    // A wall standing wholly over the plane has nothing to fit beneath it; cutting it at 290 would
    // give a height of -110.
    QTest::newRow("base above the plane stays")
        << along << 400.0 << 100.0 << false << 0 << 20.0 << QPointF(400, 400) << QPointF(100, 100);
    // The counterpart for the other direction: with the top at 200, raising the base to 290 would
    // give a height of -90.
    QTest::newRow("top below the plane stays over it")
        << along << 0.0 << 200.0 << true << 0 << 20.0 << QPointF(0, 0) << QPointF(200, 200);
    // The second end is at x = 400, where the plane is at 300 + 40 - 10 = 330. Half the thickness
    // is taken off vertically, without regard to the slope.
    QTest::newRow("pitch along the wall")
        << along << 0.0 << 290.0 << false << 1 << 20.0 << QPointF(0, 0) << QPointF(290, 330);
    // The second end is at y = -300: 300 + 60 - 10 = 350. This row would catch a wrong sign on
    // scene y.
    QTest::newRow("pitch across an upright wall") << QLineF(100, 0, 100, -300) << 0.0 << 290.0 << false << 2
                                                  << 20.0 << QPointF(0, 0) << QPointF(290, 350);
    // The plane is at 300 - 10 - 10 = 280 over the first end and at 300 + 20 - 10 = 310 over the
    // second. Less the base of 10, the heights are 270 and 300.
    QTest::newRow("oblique wall, pitch along x") << QLineF(-100, -100, 200, 300) << 10.0 << 290.0 << false
                                                 << 1 << 20.0 << QPointF(10, 10) << QPointF(270, 300);
}

void TestWallRoofs::fitToRoof()
{
    QFETCH(QLineF, axis);
    QFETCH(double, base);
    QFETCH(double, height);
    QFETCH(bool, above);
    QFETCH(int, roof);
    QFETCH(double, thickness);
    QFETCH(QPointF, bases);
    QFETCH(QPointF, heights);
    // The order has to match the roof index of the table.
    double (*const shapes[3])(double, double) = {flat300, risingAlongX, risingAlongY};
    CTipoSolSpezRec* pitch = makeRoof(thickness, 0, shapes[roof]);
    CTipoMurRec* wall = makeWall(axis);
    wall->setQuotaP(base, base);
    wall->setAltezP(height, height);
    wall->SubMuriSottotetto(pitch, above);
    // The messages print the value obtained, since QVERIFY2 alone would only tell that the
    // comparison failed.
    QVERIFY2(std::fabs(wall->quotaP(0) - bases.x()) < 1e-6, qPrintable(QString::number(wall->quotaP(0))));
    QVERIFY2(std::fabs(wall->quotaP(1) - bases.y()) < 1e-6, qPrintable(QString::number(wall->quotaP(1))));
    QVERIFY2(std::fabs(wall->altezP(0) - heights.x()) < 1e-6, qPrintable(QString::number(wall->altezP(0))));
    QVERIFY2(std::fabs(wall->altezP(1) - heights.y()) < 1e-6, qPrintable(QString::number(wall->altezP(1))));
}

void TestWallRoofs::fitClassifiesTheWall()
{
    // A roof 80 high over the floor leaves a wall below the low-wall limit.
    CTipoSolSpezRec* pitch = makeRoof(20, -220, flat300);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    QVERIFY(wall->getAlto());
    wall->SubMuriSottotetto(pitch, false);
    // The vertices are at -220 + 300 = 80, less half the thickness of 20.
    QCOMPARE(wall->altezP(0), 70.0);
    QVERIFY(!wall->getAlto());
    // Drawn thin, its own index kept.
    QCOMPARE(wall->spessoreDisegnato(), 1);
    QCOMPARE(wall->spessore(), 2);

    // Three first vertices in one line: no plane, nothing changes.
    auto* line = new CTipoSolSpezRec(
        QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(200, 0), QPointF(0, 50)}), m_floor);
    // With a plane at about 100 the wall would have been cut well below its 290, so unchanged
    // heights show that no fit took place.
    line->mz = {100, 100, 100, 100};
    CTipoMurRec* other = makeWall(QLineF(0, 100, 400, 100));
    other->SubMuriSottotetto(line, false);
    QCOMPARE(other->altezP(0), 290.0);
    QCOMPARE(other->altezP(1), 290.0);
}

void TestWallRoofs::fitCommandReplacesTheWalls()
{
    // The plane at 390 over the floor: beyond the walls' 290.
    CTipoSolSpezRec* pitch = makeRoof(20, 100, flat300);
    CTipoMurRec* under = makeWall(QLineF(0, 0, 400, 0));
    // The outline ends at x = 500 and this wall starts at 800, so the command has to leave it
    // alone although it is selected.
    CTipoMurRec* outside = makeWall(QLineF(800, 0, 1200, 0));
    m_w->selezionaTutto = true;
    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(pitch), static_cast<QGraphicsItem*>(under),
                                static_cast<QGraphicsItem*>(outside)}) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
    // Needed only while selecting; the command runs with the normal filter state.
    m_w->selezionaTutto = false;
    QUndoStack* stack = m_w->getUndoStack();
    stack->clear();
    m_w->muriSopraSottoFalda(false);
    QCOMPARE(stack->count(), 1);
    // The replaced wall is marked as deleted, not destroyed. That is why it can still be read
    // below and why undo can bring it back.
    QVERIFY(under->deleted());
    QVERIFY(!outside->deleted());
    QCOMPARE(outside->altezP(0), 290.0);
    CTipoMurRec* fitted = nullptr;
    // The command does not return the new wall, so it is found as the child of the floor that is
    // neither of the two made above.
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* wall = qgraphicsitem_cast<CTipoMurRec*>(child);
        if (wall && wall != under && wall != outside)
            fitted = wall;
    }
    QVERIFY(fitted);
    QVERIFY(!fitted->deleted());
    QCOMPARE(fitted->getAxeScene(), under->getAxeScene());
    QVERIFY(std::fabs(fitted->altezP(1) - 390) < 1e-6);
    // The old wall keeps its height of 290, so undo has only to swap the two deleted marks.
    QCOMPARE(under->altezP(1), 290.0);
    stack->undo();
    QVERIFY(!under->deleted());
    QVERIFY(fitted->deleted());
}

// The missing roof is reported in the same words for both directions. The last row has a roof and
// a wall selected, but the wall starts at x = 800, beyond the outline's edge at 500.
void TestWallRoofs::fitWithNothingToFitSaysWhy_data()
{
    QTest::addColumn<bool>("roof");
    QTest::addColumn<QLineF>("wall"); // none when null
    QTest::addColumn<bool>("above");
    QTest::addColumn<QString>("why");
    const QLineF inside(0, 0, 400, 0);
    const QLineF outside(800, 0, 1200, 0);
    const QString noRoof = QStringLiteral("Non ci sono solai o tetti selezionati");
    QTest::newRow("a wall, no roof") << false << inside << true << noRoof;
    QTest::newRow("a wall, no roof, under") << false << inside << false << noRoof;
    QTest::newRow("a roof, no wall") << true << QLineF() << false
                                     << QStringLiteral("Non ci sono muri selezionati");
    QTest::newRow("the wall beyond the roof")
        << true << outside << true
        << QStringLiteral("Nessun muro selezionato sta entro un solaio o tetto selezionato");
}

void TestWallRoofs::fitWithNothingToFitSaysWhy()
{
    QFETCH(bool, roof);
    QFETCH(QLineF, wall);
    QFETCH(bool, above);
    QFETCH(QString, why);
    QList<QGraphicsItem*> chosen;
    if (roof)
        chosen << makeRoof(20, 100, flat300);
    // A null line in the table stands for no wall.
    if (!wall.isNull())
        chosen << makeWall(wall);
    m_w->selezionaTutto = true;
    for (QGraphicsItem* item : qAsConst(chosen)) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
    m_w->selezionaTutto = false;
    QUndoStack* stack = m_w->getUndoStack();
    stack->clear();
    // Cleared so that the text compared below can only come from this command.
    m_w->statusBar()->clearMessage();
    (above ? m_w->ui->actionAdegua_muri_sopra_falda : m_w->ui->actionAdegua_muri_sotto_falda)->trigger();
    QCOMPARE(m_w->statusBar()->currentMessage(), why);
    QCOMPARE(stack->count(), 0);
    // Replaced walls stay children of the floor, so a fitted wall would show up here as one item
    // too many.
    QCOMPARE(m_floor->childItems().size(), chosen.size());
}

// The triggers are object names looked up at run time, so they have to match the form letter by
// letter, the triple t of the last one included.
void TestWallRoofs::fitCommandsAreOneNamedStep_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("step");
    QTest::newRow("menu, above") << "actionAdegua_muri_sopra_falda" << "Muri sopra falda";
    QTest::newRow("menu, under") << "actionAdegua_muri_sotto_falda" << "Muri sotto falda";
    QTest::newRow("panel, above") << "toolButton_muri_soprafalda" << "Muri sopra falda";
    QTest::newRow("panel, under") << "toolButton_muri_sotttofalda" << "Muri sotto falda";
}

void TestWallRoofs::fitCommandsAreOneNamedStep()
{
    QFETCH(QString, trigger);
    QFETCH(QString, step);
    // A menu entry is found as an action. For a tool button that search gives null, and the name
    // is looked up among the buttons instead.
    const auto run = [this, &trigger] {
        if (auto* action = m_w->findChild<QAction*>(trigger))
            action->trigger();
        else
            m_w->findChild<QAbstractButton*>(trigger)->click();
    };
    QUndoStack* stack = m_w->getUndoStack();
    // An empty stack at the start lets the same test check first that a refused command adds
    // nothing and then that a successful one adds exactly one step.
    stack->clear();
    // A wrong selection says why and leaves no step, empty or not.
    m_w->scene()->clearSelection();
    m_w->statusBar()->clearMessage();
    run();
    QCOMPARE(m_w->statusBar()->currentMessage(), QStringLiteral("Non ci sono solai o tetti selezionati"));
    QCOMPARE(stack->count(), 0);

    CTipoSolSpezRec* pitch = makeRoof(20, 100, flat300);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    m_w->selezionaTutto = true;
    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(pitch), static_cast<QGraphicsItem*>(wall)}) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
    m_w->selezionaTutto = false;
    run();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), step);
    QVERIFY(wall->deleted());
    stack->undo();
    QVERIFY(!wall->deleted());
    QCOMPARE(wall->altezP(1), 290.0);
}

// Wall length times thickness, less the stretch taken by the door: 400 * 30 = 12000, and (400 -
// 90) * 30 = 9300.
void TestWallRoofs::slabPolygonsFollowTheOutline_data()
{
    QTest::addColumn<int>("openings");
    QTest::addColumn<double>("area");
    QTest::newRow("plain wall") << 0 << 400.0 * 30;
    QTest::newRow("a door through it") << 1 << (400.0 - 90) * 30;
}

void TestWallRoofs::slabPolygonsFollowTheOutline()
{
    QFETCH(int, openings);
    QFETCH(double, area);
    CTipoMurRec* wall = makeWall(QLineF(100, 100, 500, 100));
    if (openings) {
        auto* door = new CTipoAperturaRec(150, 90, m_w->defaultOpening(), m_w, wall);
        // The door takes up 150 to 240 along the wall, which leaves 150 on one side and 160 on the
        // other.
        door->setDist_abs_extr_1(150);
        door->setPortaSI(true);
        door->setTipoPF(CTipoAperturaRec::kPFnoMazzette);
        wall->updateOpening();
    }
    wall->setStratigrafia(m_strata);
    wall->creaPolSolai();
    QVERIFY(!wall->polSolai().isEmpty());
    // Only the sum of the areas is checked, so the wall may be split into any number of pieces.
    double total = 0;
    for (CTipoSolSpezRec* slab : wall->polSolai()) {
        QCOMPARE(slab->parentItem(), static_cast<QGraphicsItem*>(wall));
        QVERIFY(!slab->bordiVisibili());
        QCOMPARE(slab->brush().color(), QColor(Qt::red));
        // The pieces can be picked but not dragged, as they have to stay with the wall that is
        // their parent.
        QVERIFY(slab->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(!(slab->flags() & QGraphicsItem::ItemIsMovable));
        total += polygonArea(slab->polygon());
    }
    QVERIFY2(std::fabs(total - area) < 1e-6, qPrintable(QString::number(total)));
    // Built again, the polygons replace the old ones.
    const int count = wall->polSolai().size();
    wall->creaPolSolai();
    QCOMPARE(wall->polSolai().size(), count);
    // No event loop runs between these lines, so objects waiting on deleteLater have to be
    // disposed of by hand before the children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int children = 0;
    // The list alone could have the right size while old polygons still hung on the wall, so the
    // children are counted as well.
    for (QGraphicsItem* child : wall->childItems())
        children += child->type() == CTipoSolSpezRec::Type;
    QCOMPARE(children, count);
}

void TestWallRoofs::noStrataKeepsSlabPolygons()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    wall->setStratigrafia(m_strata);
    wall->creaPolSolai();
    // Holds the pointers, so the comparison at the end asks for the very same objects and not for
    // polygons rebuilt alike.
    const QList<CTipoSolSpezRec*> before = wall->polSolai();
    QVERIFY(!before.isEmpty());
    wall->setStratigrafia(nullptr);
    wall->creaPolSolai();
    QCOMPARE(wall->polSolai(), before);
}

// The ring runs along the front from the second end to the first, then back along the other face,
// and closes on its first point. In the joined case both the moved corner (-15, 15) and the cap's
// own (0, 15) are listed, six points instead of five.
void TestWallRoofs::footprint_data()
{
    QTest::addColumn<bool>("joined");
    QTest::addColumn<QVector<QPointF>>("expected");
    QTest::newRow("corners shared: four and the first again")
        << false
        << QVector<QPointF>{QPointF(400, 15), QPointF(0, 15), QPointF(0, -15), QPointF(400, -15),
                            QPointF(400, 15)};
    // A join at the first end moved the front's corner off the cap's.
    QTest::newRow("joined at the first end")
        << true << QVector<QPointF>{QPointF(400, 15), QPointF(-15, 15),  QPointF(0, 15),
                                    QPointF(0, -15),  QPointF(400, -15), QPointF(400, 15)};
}

void TestWallRoofs::footprint()
{
    QFETCH(bool, joined);
    QFETCH(QVector<QPointF>, expected);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    // The faces run around the wall in one sense, so the front's point 1 is its corner at the
    // wall's first end.
    if (joined)
        wall->setLineScenePoint(CTipoMurRec::kFront, 1, QPointF(-15, 15));
    const QVector<QPointF> got = wall->getFootprintPolygon();
    // The sizes are compared first, because the loop indexes expected by the size of got.
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(near(got.at(i), expected.at(i)), qPrintable(QStringLiteral("point %1").arg(i)));
}

// The new distance is length - distance - width, as it is now measured from the other end to the
// other side of the opening. Along x that is 400 - 50 - 100 = 250. The oblique wall is 300 by 400,
// so 500 long, and 500 - 120 - 80 = 300.
void TestWallRoofs::reverseKeepsOpeningsInPlace_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<double>("dist");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("reversed");
    QTest::newRow("along x") << QLineF(0, 0, 400, 0) << 50.0 << 100.0 << 250.0;
    QTest::newRow("oblique") << QLineF(100, 50, 400, 450) << 120.0 << 80.0 << 300.0;
}

void TestWallRoofs::reverseKeepsOpeningsInPlace()
{
    QFETCH(QLineF, axis);
    QFETCH(double, dist);
    QFETCH(double, width);
    QFETCH(double, reversed);
    CTipoMurRec* wall = makeWall(axis);
    wall->setQuotaP(0, 0);
    auto* opening = new CTipoAperturaRec(dist, width, m_w->defaultOpening(), m_w, wall);
    opening->setDist_abs_extr_1(dist);
    wall->updateOpening();
    // Taken before the reversal, as the wall and its opening are changed in place.
    const QLineF span = opening->getAxeScene();
    const QLineF front = wall->lineScene(CTipoMurRec::kFront);
    const QLineF back = wall->lineScene(CTipoMurRec::kBack);
    wall->invertiMuro();
    QVERIFY(near(wall->getP1Scene(), axis.p2()));
    QVERIFY(near(wall->getP2Scene(), axis.p1()));
    QVERIFY(std::fabs(opening->dist_abs_extr_1() - reversed) < 1e-9);
    // The same stretch of wall, from its other end.
    QVERIFY(near(opening->getAxeScene().p1(), span.p2()));
    QVERIFY(near(opening->getAxeScene().p2(), span.p1()));
    // The faces trade names and keep their places, each on its own side.
    QVERIFY(near(wall->lineScene(CTipoMurRec::kFront).p1(), back.p1())
            && near(wall->lineScene(CTipoMurRec::kFront).p2(), back.p2()));
    QVERIFY(near(wall->lineScene(CTipoMurRec::kBack).p1(), front.p1())
            && near(wall->lineScene(CTipoMurRec::kBack).p2(), front.p2()));
    // Reversing twice must give the starting state: 400 - 250 - 100 = 50 for the first row.
    wall->invertiMuro();
    QVERIFY(std::fabs(opening->dist_abs_extr_1() - dist) < 1e-9);
    QVERIFY(near(wall->getP1Scene(), axis.p1()));
}

void TestWallRoofs::reverseIsOneUndoStep()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    // A second wall shows that the command puts the whole selection into a single step.
    CTipoMurRec* other = makeWall(QLineF(0, 200, 300, 200));
    auto* opening = new CTipoAperturaRec(50, 100, m_w->defaultOpening(), m_w, wall);
    opening->setDist_abs_extr_1(50);
    wall->updateOpening();
    // Selected the way select-all does, whatever the selection filter.
    m_w->selezionaTutto = true;
    for (CTipoMurRec* w : {wall, other}) {
        w->setSelectableMovable();
        w->setSelected(true);
    }
    m_w->selezionaTutto = false;
    QUndoStack* stack = m_w->getUndoStack();
    stack->clear();
    // Reset so that the modified mark seen below has to come from the reversal.
    m_w->setWindowModified(false);
    switchWalls(m_w);
    QCOMPARE(stack->count(), 1);
    QVERIFY(m_w->isWindowModified());
    QVERIFY(near(wall->getP1Scene(), QPointF(400, 0)));
    QVERIFY(near(other->getP1Scene(), QPointF(300, 200)));
    // The opening's distance is part of the step: 400 - 50 - 100 = 250 after the reversal, and
    // undo has to bring back the 50 along with the axis.
    QCOMPARE(opening->dist_abs_extr_1(), 250.0);
    stack->undo();
    QVERIFY(near(wall->getP1Scene(), QPointF(0, 0)));
    QVERIFY(near(other->getP1Scene(), QPointF(0, 200)));
    QCOMPARE(opening->dist_abs_extr_1(), 50.0);
    // Nothing selected that is a wall: no step.
    m_w->scene()->clearSelection();
    switchWalls(m_w);
    QCOMPARE(stack->count(), 1);
}

VELTOCAD_TEST_MAIN(TestWallRoofs)
#include "tst_ctipomurrec_roofs.moc"
