// Doors and windows kept in order and in place by real walls.
#include "elements/ctipomurrec.h"

#include <cmath>

#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"
#include "documentoprova.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"

namespace {

// The tolerance is an absolute distance in scene units. It absorbs the rounding that turns and
// unit vectors bring in, where an exact comparison of points would fail.
bool near(QPointF a, QPointF b, qreal tol = 1e-6)
{
    return QLineF(a, b).length() < tol;
}

} // namespace

// One document serves the whole run, while each test gets a fresh floor, so walls and openings do
// not carry over. Most tests build a wall of length 400 along x from the scene origin; there, an
// opening's distance from the first end is also its scene x.
class TestWallOpenings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_w = new DocumentoProva; }
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    // Qt Test runs the private slots in the order they are declared. A slot whose name ends in
    // _data is not a test itself: it fills the table for the slot with the same name without that
    // ending.
    void orderedAndPlaced();
    void firstEndMovedKeepsScenePlaces();
    void deletedOpeningOnlyShifts();
    void noOpeningsNoShift();
    void wallMovedCarriesItsOpenings();
    void wallRotated_data();
    void wallRotated();
    void rebasingKeepsScenePlaces();
    void frameFollowsItsOpening();
    void removeAllOpeningsFreesThem();
    void addAndDeleteUndoRelayTheWall();
    void addOpeningNewLaysOutEveryOpening_data();
    void addOpeningNewLaysOutEveryOpening();
    void addOpeningNewCopiesTheTemplate();
    void copiedWallCarriesItsOpenings();

private:
    CTipoMurRec* makeWall(QLineF sceneAxis);
    CTipoAperturaRec* addOpening(CTipoMurRec* wall, double dist, double width);
    static QList<double> distances(CTipoMurRec* wall);

    Documento* m_w = nullptr;
    // Valid only between init() and cleanup(), which replace and remove it around each test and
    // each data row.
    CTipoLucRec* m_floor = nullptr;
};

void TestWallOpenings::init()
{
    m_floor = addActiveTestFloor(m_w);
}

// The undo stack goes first because its commands hold pointers to openings and walls on the floor.
// Clearing it after the floor was removed would leave those commands to be destroyed with pointers
// to items that are already gone.
void TestWallOpenings::cleanup()
{
    m_w->getUndoStack()->clear();
    m_w->scene()->clearSelection();
    removeTestFloor(m_w, m_floor);
}

CTipoMurRec* TestWallOpenings::makeWall(QLineF sceneAxis)
{
    return addTestWall(m_floor, m_w, sceneAxis);
}

// Gives back an opening whose distance and width are set but which has not been laid out. Callers
// run updateOpening() on the wall, or push a command, before they read gaps or scene places.
CTipoAperturaRec* TestWallOpenings::addOpening(CTipoMurRec* wall, double dist, double width)
{
    auto* opening = new CTipoAperturaRec(dist, width, m_w->defaultOpening(), m_w, wall);
    opening->setDist_abs_extr_1(dist);
    return opening;
}

// Reads the distances in the order of the wall's own list, so a comparison with the result checks
// the order as well as the values. Openings flagged as deleted are left out, since the list omits
// them.
QList<double> TestWallOpenings::distances(CTipoMurRec* wall)
{
    QList<double> out;
    for (CTipoAperturaRec* o : wall->getListOpening())
        out << o->dist_abs_extr_1();
    return out;
}

void TestWallOpenings::orderedAndPlaced()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    // The farther opening is created first on purpose: creation order and order along the wall
    // then differ, and the list has to come out sorted by distance.
    CTipoAperturaRec* late = addOpening(wall, 250, 90);
    CTipoAperturaRec* early = addOpening(wall, 50, 80);
    QCOMPARE(wall->getListOpening(), QVector<CTipoAperturaRec*>({early, late}));
    wall->updateOpening();
    QCOMPARE(early->dist_extr_1(), 50.0);
    // dist_extr_1 is the gap from the end of the opening before: 250 - (50 + 80) = 120. The first
    // opening has none before it, so its gap is its whole distance, 50.
    QCOMPARE(late->dist_extr_1(), 120.0);
    QVERIFY(near(early->getAxeScene().p1(), QPointF(50, 0)));
    QVERIFY(near(early->getAxeScene().p2(), QPointF(130, 0)));
    QVERIFY(near(late->getAxeScene().p1(), QPointF(250, 0)));
    QVERIFY(near(late->getAxeScene().p2(), QPointF(340, 0)));
}

// Distances are measured from the first end, so when that end moves they must change by the same
// length for the openings to stay where they are in the scene.
void TestWallOpenings::firstEndMovedKeepsScenePlaces()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* a = addOpening(wall, 50, 80);
    CTipoAperturaRec* b = addOpening(wall, 250, 90);
    wall->updateOpening();
    // The first end moves from (0,0) to (-100,0), as its grip does it.
    const double before = wall->getAxeScene().length();
    wall->setAxeP2Scene(QPointF(-100, 0));
    // The axis has grown from 400 to 500, so the shift is +100 and the distances go from 50 and
    // 250 to 150 and 350. The old length has to be read before the end is moved, or the difference
    // would be zero.
    wall->offsetOpening(wall->getAxeScene().length() - before);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    QCOMPARE(distances(wall), QList<double>({150, 350}));
    QVERIFY(near(a->getAxeScene().p1(), QPointF(50, 0)));
    QVERIFY(near(b->getAxeScene().p2(), QPointF(340, 0)));
    QCOMPARE(a->dist_extr_1(), 150.0);
    // Both openings shift by the same amount, so the gap between them stays 350 - (150 + 80) =
    // 120. Only the first gap takes up the extra 100.
    QCOMPARE(b->dist_extr_1(), 120.0);
    // Shortened again, through the wall's re-basing on its first end.
    wall->aggiornaPos();
    QVERIFY(near(a->getAxeScene().p1(), QPointF(50, 0)));
    QVERIFY(near(b->getAxeScene().p1(), QPointF(250, 0)));
}

// An opening flagged as deleted leaves the list and is no longer laid out, yet its distance still
// follows shifts of the first end. That keeps the distance right should the opening be brought
// back.
void TestWallOpenings::deletedOpeningOnlyShifts()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* live = addOpening(wall, 50, 80);
    CTipoAperturaRec* gone = addOpening(wall, 250, 90);
    wall->updateOpening();
    gone->setOnlyDeleted(true);
    QCOMPARE(wall->getListOpening(), QVector<CTipoAperturaRec*>({live}));
    const QPointF kept = gone->pos();
    // The new distance makes a wrong layout visible: if updateOpening() still placed this opening,
    // its position would move by 50 and differ from the one kept above.
    gone->setDist_abs_extr_1(300);
    wall->updateOpening();
    QCOMPARE(gone->pos(), kept);
    wall->offsetOpening(10);
    // The shift of 10 reaches both openings, 300 to 310 for the flagged one and 50 to 60 for the
    // live one.
    QCOMPARE(gone->dist_abs_extr_1(), 310.0);
    QCOMPARE(live->dist_abs_extr_1(), 60.0);
}

void TestWallOpenings::noOpeningsNoShift()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    const QLineF axis = wall->getAxeScene();
    // With an empty list there is nothing to shift. The call must also leave the axis alone, since
    // it changes distances and not the wall's length.
    wall->offsetOpening(25);
    QCOMPARE(wall->getAxeScene(), axis);
    QVERIFY(wall->getListOpening().isEmpty());
}

void TestWallOpenings::wallMovedCarriesItsOpenings()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* a = addOpening(wall, 50, 80);
    wall->updateOpening();
    // No updateOpening() follows, so the move alone has to carry the opening: its ends go from
    // (50,0) and (130,0) to (80,-70) and (160,-70).
    wall->trasla(30, -70);
    QVERIFY(near(a->getAxeScene().p1(), QPointF(80, -70)));
    QVERIFY(near(a->getAxeScene().p2(), QPointF(160, -70)));
}

void TestWallOpenings::wallRotated_data()
{
    QTest::addColumn<double>("angle");
    QTest::newRow("quarter turn") << 90.0;
    QTest::newRow("thirty") << 30.0;
    QTest::newRow("half turn") << 180.0;
}

// The wall turns about its own first end, with its openings created out of order. The turn must
// preserve the order, the distances and the gaps.
void TestWallOpenings::wallRotated()
{
    QFETCH(double, angle);
    CTipoMurRec* wall = makeWall(QLineF(100, 100, 500, 100));
    CTipoAperturaRec* b = addOpening(wall, 250, 90);
    CTipoAperturaRec* a = addOpening(wall, 50, 80);
    wall->updateOpening();
    wall->ruota(QPointF(100, 100), angle, false, true);
    // The turn has to end up in the axis and not in the item's transform. Otherwise the angle
    // would be held in two places and could be applied twice.
    QVERIFY(wall->transform().isIdentity());
    const QLineF axis = wall->getAxeScene();
    QCOMPARE(wall->getListOpening(), QVector<CTipoAperturaRec*>({a, b}));
    // Each opening lies on the turned axis at its distance, along it.
    const QPointF u = (axis.p2() - axis.p1()) / axis.length();
    // The expected points are built from the axis as it is after the turn, with u as its unit
    // vector, so these checks do not depend on which way the angle is counted. The ends lie at 50
    // + 80 = 130 and 250 + 90 = 340.
    QVERIFY(near(a->getAxeScene().p1(), axis.p1() + 50 * u));
    QVERIFY(near(a->getAxeScene().p2(), axis.p1() + 130 * u));
    QVERIFY(near(b->getAxeScene().p1(), axis.p1() + 250 * u));
    QVERIFY(near(b->getAxeScene().p2(), axis.p1() + 340 * u));
    QCOMPARE(b->dist_extr_1(), 120.0);
}

void TestWallOpenings::rebasingKeepsScenePlaces()
{
    auto* wall = new CTipoMurRec(m_floor, m_w);
    // The axis is given in item coordinates and starts away from the item's origin. That leaves
    // aggiornaPos() something to do: the origin moves to (40,30) and the opening must stay at x =
    // 40 + 50 = 90.
    wall->setAxe(QPointF(40, 30), QPointF(440, 30));
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    CTipoAperturaRec* a = addOpening(wall, 50, 80);
    wall->updateOpening();
    wall->aggiornaPos();
    QCOMPARE(wall->pos(), QPointF(40, 30));
    QVERIFY(near(a->getAxeScene().p1(), QPointF(90, 30)));
}

void TestWallOpenings::frameFollowsItsOpening()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* a = addOpening(wall, 100, 80);
    auto* frame = new CTipoInfissoRec(a, m_w);
    // The rectangle is as wide as the opening, 80, and starts at x = 0, so the point (80,0) of the
    // frame should fall on the opening's far end.
    frame->setRect(QRectF(0, -15, 80, 30));
    a->setInfisso(frame);
    wall->updateOpening();
    wall->ruota(QPointF(0, 0), -90, false, true);
    const double axisAngle = wall->getAxeScene().angle();
    QVERIFY(std::fabs(axisAngle - 90) < 1e-6);
    // QLineF counts angles counter-clockwise, while a positive QTransform rotation looks clockwise
    // with y pointing down, hence the minus sign. With the wall pointing up, the opening at 100
    // starts at (0,-100) and ends at (0,-180).
    QCOMPARE(frame->transform(), QTransform().rotate(-axisAngle));
    // The frame's origin is the opening's start; its width runs along the wall.
    QVERIFY(near(frame->scenePos(), a->getAxeScene().p1()));
    QVERIFY(near(frame->mapToScene(QPointF(80, 0)), a->getAxeScene().p2()));
    QVERIFY(near(a->getAxeScene().p1(), QPointF(0, -100)));
}

void TestWallOpenings::removeAllOpeningsFreesThem()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    // QPointer turns null when its object is destroyed, which lets the test tell an opening that
    // is merely detached from one that has been freed.
    QPointer<CTipoAperturaRec> a = addOpening(wall, 50, 80);
    QPointer<CTipoAperturaRec> b = addOpening(wall, 250, 90);
    b->setOnlyDeleted(true);
    wall->removeAllOpenings();
    QVERIFY(wall->getListOpening().isEmpty());
    // The child items are searched as well because the list omits flagged openings; b could still
    // hang on the wall while the list is empty.
    for (QGraphicsItem* child : wall->childItems())
        QVERIFY(child->type() != CTipoAperturaRec::Type);
    // Right after the call the opening is out of the scene and has no parent, but it still exists.
    // Its deletion waits for a deferred event, so pointers held further up the call chain are not
    // yet dangling.
    QVERIFY(a && !a->scene() && !a->parentItem());
    // The test function does not return to an event loop, so it delivers the deferred deletions
    // itself. Without this line both pointers would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(a.isNull());
    QVERIFY(b.isNull());
}

void TestWallOpenings::addAndDeleteUndoRelayTheWall()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* a = addOpening(wall, 50, 80);
    CTipoAperturaRec* b = addOpening(wall, 250, 90);
    wall->updateOpening();
    QUndoStack* stack = m_w->getUndoStack();
    // A new opening between the two: pushed, the gap after it is worked out.
    CTipoAperturaRec* c = addOpening(wall, 150, 60);
    // QUndoStack::push() runs the command's redo() at once, so no separate layout call is needed.
    // The new opening ends at 150 + 60 = 210, which leaves a gap of 250 - 210 = 40 before b.
    stack->push(new AddCommand(c, m_w->scene(), wall, false));
    QCOMPARE(b->dist_extr_1(), 40.0);
    stack->undo();
    QCOMPARE(wall->getListOpening(), QVector<CTipoAperturaRec*>({a, b}));
    // With c gone, the gap before b is counted from the end of a again: 250 - 130 = 120. Undo
    // therefore has to lay the wall out anew and not only take the item away.
    QCOMPARE(b->dist_extr_1(), 120.0);
    stack->redo();
    QCOMPARE(wall->getListOpening(), QVector<CTipoAperturaRec*>({a, c, b}));
    QCOMPARE(b->dist_extr_1(), 40.0);
}

void TestWallOpenings::addOpeningNewLaysOutEveryOpening_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QList<double>>("starts");
    QTest::addColumn<QList<double>>("widths");

    // In order, out of order, touching; walls whose item origin is not P1.
    QTest::newRow("in order") << QLineF(0, 0, 400, 0) << QPointF(0, 0) << QList<double>({50, 250})
                              << QList<double>({80, 90});
    // Sorted by start, the openings cover 20 to 80, 150 to 250 and 300 to 390, so the gaps are 20,
    // 70 and 50.
    QTest::newRow("out of order") << QLineF(40, 30, 540, 30) << QPointF(-20, 10)
                                  << QList<double>({300, 20, 150}) << QList<double>({90, 60, 100});
    // The first opening ends at 50 + 90 = 140, just where the second starts, so the gap is zero
    // and the order must still hold.
    QTest::newRow("touching") << QLineF(0, 0, 300, 0) << QPointF(5, 5) << QList<double>({140, 50})
                              << QList<double>({60, 90});
    // The axis is 500 long (300 by 400), so u is (0.6, 0.8) and the opening at 200 starts at (100
    // + 120, 100 + 160) = (220, 260).
    QTest::newRow("sloped") << QLineF(100, 100, 400, 500) << QPointF(100, 100) << QList<double>({200, 10})
                            << QList<double>({120, 80});
}

void TestWallOpenings::addOpeningNewLaysOutEveryOpening()
{
    QFETCH(QLineF, axis);
    QFETCH(QPointF, origin);
    QFETCH(QList<double>, starts);
    QFETCH(QList<double>, widths);
    auto* wall = new CTipoMurRec(m_floor, m_w);
    wall->setPos(origin);
    // setAxe() takes item coordinates, so the origin is subtracted to put the wall where the row
    // wants it in the scene.
    wall->setAxe(axis.p1() - origin, axis.p2() - origin);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->setZValue(3);
    // The map sorts by start and so gives the expected order, whatever order the row uses. Starts
    // within a row must differ, because a second equal key would replace the first.
    QMap<double, CTipoAperturaRec*> byStart;
    for (int i = 0; i < starts.size(); ++i) {
        CTipoAperturaRec* o = wall->addOpeningNew(starts.at(i), widths.at(i), m_w->defaultOpening());
        QCOMPARE(o->parentItem(), static_cast<QGraphicsItem*>(wall));
        // An opening's stacking value is the wall's, 3, plus its start; one at 250 gets 253.
        QCOMPARE(o->zValue(), 3 + starts.at(i));
        QVERIFY(o->flags() & QGraphicsItem::ItemIsSelectable);
        byStart.insert(starts.at(i), o);
    }
    // The wall's first end became its item origin, in the same scene place.
    QVERIFY(near(wall->pos(), axis.p1()));
    QVERIFY(near(wall->getP2Scene(), axis.p2()));
    QCOMPARE(wall->getListOpening(), byStart.values().toVector());
    const QPointF u = (axis.p2() - axis.p1()) / axis.length();
    // Runs along the wall as the end of the opening before. Starting at zero makes the first gap
    // count from the wall's first end.
    double end = 0;
    for (CTipoAperturaRec* o : wall->getListOpening()) {
        const double start = o->dist_abs_extr_1();
        // The width is found through an exact match on the start, so the wall has to keep the
        // distance precisely as it was given.
        const double width = widths.at(starts.indexOf(start));
        QCOMPARE(o->larghezza(), width);
        QVERIFY(std::fabs(o->dist_extr_1() - (start - end)) < 1e-9);
        QVERIFY(near(o->getAxeScene().p1(), axis.p1() + start * u));
        QVERIFY(near(o->getAxeScene().p2(), axis.p1() + (start + width) * u));
        end = start + width;
    }
}

// The settings are given distinct values, and both transforms differ from the identity, so a field
// that was not copied shows up. Width and distance come from the call and not from the template.
void TestWallOpenings::addOpeningNewCopiesTheTemplate()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec templ(nullptr, m_w);
    templ.setPortaSI(true);
    templ.setSoglia(7);
    templ.setAltezza(210);
    templ.setTipoPF(CTipoAperturaRec::kPFMazzRette);
    templ.setCodice(QStringLiteral("P1"));
    auto* frame = new CTipoInfissoRec(&templ, m_w);
    frame->SetTipo(CTipoInfissoRec::kParametrico);
    frame->setNumeroAnte(3);
    frame->setTransform(QTransform().rotate(30));
    auto* object = new CTipoObjRec(frame, m_w);
    object->setNomeObj(QStringLiteral("Telaio"));
    object->setTransform(QTransform::fromTranslate(4, 5));
    frame->setIdOggetto(object);
    templ.setInfisso(frame);

    CTipoAperturaRec* o = wall->addOpeningNew(120, 95, &templ);
    QCOMPARE(o->larghezza(), 95.0);
    QCOMPARE(o->dist_abs_extr_1(), 120.0);
    QVERIFY(o->getPortaSI());
    QCOMPARE(o->getSoglia(), 7.0);
    QCOMPARE(o->getAltezza(), 210.0);
    QCOMPARE(o->getTipoPF(), int(CTipoAperturaRec::kPFMazzRette));
    QCOMPARE(o->codice(), QStringLiteral("P1"));
    // A frame and an object of its own, as the template's.
    CTipoInfissoRec* got = o->infisso();
    // The copy must be deep. A shared frame would have two openings referring to it, and changing
    // or deleting one opening would affect the other.
    QVERIFY(got && got != frame);
    QCOMPARE(got->parentItem(), static_cast<QGraphicsItem*>(o));
    QCOMPARE(got->tipo(), int(CTipoInfissoRec::kParametrico));
    QCOMPARE(got->numeroAnte(), 3);
    QCOMPARE(got->transform(), frame->transform());
    QVERIFY(got->idOggetto() && got->idOggetto() != object);
    QCOMPARE(got->idOggetto()->parentItem(), static_cast<QGraphicsItem*>(got));
    QCOMPARE(got->idOggetto()->getNomeObj(), QStringLiteral("Telaio"));
    QCOMPARE(got->idOggetto()->transform(), object->transform());
    // The template must keep its own frame and object: copying may neither move them to the new
    // opening nor swap them.
    QCOMPARE(templ.infisso(), frame);
    QCOMPARE(frame->idOggetto(), object);

    // A template without a frame gives none.
    CTipoAperturaRec* plain = wall->addOpeningNew(10, 60, m_w->defaultOpening());
    QVERIFY(!plain->infisso());
    // The later opening lies nearer the first end and ends at 10 + 60 = 70. Adding it has to
    // refresh the gap of the one already there, from 120 to 50.
    QCOMPARE(o->dist_extr_1(), 120.0 - 70.0);
}

void TestWallOpenings::copiedWallCarriesItsOpenings()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* a = wall->addOpeningNew(50, 80, m_w->defaultOpening());
    a->setDavanzale(95);
    auto* frame = new CTipoInfissoRec(a, m_w);
    frame->setNumeroAnte(4);
    a->setInfisso(frame);
    // The second opening is flagged as deleted at once, so the copied wall must end up with one
    // opening and not two.
    wall->addOpeningNew(250, 90, m_w->defaultOpening())->setOnlyDeleted(true);

    auto* copy = new CTipoMurRec(wall, m_floor);
    const QVector<CTipoAperturaRec*> got = copy->getListOpening();
    // The live opening only, as a copy of its own with its frame.
    QCOMPARE(got.size(), 1);
    QVERIFY(got.first() != a);
    QCOMPARE(got.first()->parentItem(), static_cast<QGraphicsItem*>(copy));
    QCOMPARE(got.first()->dist_abs_extr_1(), 50.0);
    QCOMPARE(got.first()->getDavanzale(), 95.0);
    // No layout call is made on the copy, so the constructor itself has to leave the opening in
    // place.
    QVERIFY(near(got.first()->getAxeScene().p1(), QPointF(50, 0)));
    QVERIFY(got.first()->infisso() && got.first()->infisso() != frame);
    QCOMPARE(got.first()->infisso()->numeroAnte(), 4);
    QCOMPARE(wall->getListOpening(), QVector<CTipoAperturaRec*>({a}));

    // Cloned over a wall with openings, the wall holds the source's alone.
    CTipoMurRec* other = makeWall(QLineF(0, 100, 300, 100));
    other->addOpeningNew(10, 60, m_w->defaultOpening());
    // The target already has an opening at 10. Cloning must drop it and not merge the two lists,
    // which would give two openings.
    QVERIFY(other->clone(wall));
    QCOMPARE(other->getListOpening().size(), 1);
    QCOMPARE(other->getListOpening().first()->dist_abs_extr_1(), 50.0);
}

// The moc output is included after this because the class with Q_OBJECT is declared in a source
// file and not in a header.
VELTOCAD_TEST_MAIN(TestWallOpenings)
#include "tst_ctipomurrec_openings.moc"
