// Walls and their openings under the editing tools, the cut and the
// conversions into segments and quantity texts.
#include "elements/ctipomurrec.h"

#include <cmath>

#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "core/myformatter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "documentoprova.h"
#include "messagerecord.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testwall.h"

// QTest data columns travel through the meta-type system, so the list type has to be known to it
// before the tables below use addColumn and QFETCH with lists of distances.
Q_DECLARE_METATYPE(QList<double>)

namespace {

// Compares by straight distance, not per coordinate, and the limit itself counts as too far. The
// default tolerance absorbs rounding; callers tighten it where a smaller error matters.
bool near(QPointF a, QPointF b, qreal tol = 1e-6)
{
    return QLineF(a, b).length() < tol;
}

// Ends are compared in order, so a line running the other way does not match. The tests rely on
// this to prove that an edit keeps a wall's direction.
bool nearLine(const QLineF& a, const QLineF& b, qreal tol = 1e-6)
{
    return near(a.p1(), b.p1(), tol) && near(a.p2(), b.p2(), tol);
}

// Signed side of p from the wall's axis: positive on the front's side.
double lato(const CTipoMurRec* wall, QPointF p)
{
    const QLineF a = wall->getAxeScene();
    const QPointF d = a.p2() - a.p1();
    const QPointF v = p - a.p1();
    // The cross product is the distance from the axis times the axis length. For an axis from
    // (0,0) to (100,0) and p at (50,15) it gives 100 * 15 = 1500; callers that want the distance
    // divide by the length and get 15.
    return d.x() * v.y() - d.y() * v.x();
}

// A window that keeps what it was asked to show in its status bar.
class StatusRecord : public FinestraDocumento
{
public:
    // The window in place is read in the initialiser list, before the body puts this object in its
    // stead; the other way round the record would keep itself and never give the real window back.
    explicit StatusRecord(Documento* document)
        : m_document(document)
        , m_kept(document->finestra())
    {
        document->setFinestra(this);
    }
    // Restores the former window when the record leaves its scope, so the document does not keep a
    // pointer to a dead local. The document must therefore outlive the record.
    ~StatusRecord() override { m_document->setFinestra(m_kept); }
    // Messages are stored only and not passed on to the kept window, so a test can compare the
    // whole list, including that it is empty.
    void mostraMessaggioStato(const QString& text) override { messages << text; }

    QStringList messages;

private:
    Documento* m_document;
    FinestraDocumento* m_kept;
};

} // namespace

// One document serves the whole run, while each test and each data row gets a floor of its own
// from init() and loses it in cleanup(). A document setting changed by a test must therefore be
// put back by that test or by init(). A slot ending in _data fills the table for the slot of the
// same name.
class TestWallTransforms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void move_data();
    void move();
    void offsetGoesToOneSide_data();
    void offsetGoesToOneSide();
    void scaleCarriesOpenings_data();
    void scaleCarriesOpenings();
    void mirrorKeepsLengthsAndFaces_data();
    void mirrorKeepsLengthsAndFaces();
    void rotationKeepsFacesOnTheirSides();
    void heightsAndExtent();
    void refreshOneEndKeepsItsJoins();
    void cut_data();
    void cut();
    void cutAcrossAnOpening_data();
    void cutAcrossAnOpening();
    void cutParallelChangesNothing();
    void cutParallelInAGroup_data();
    void cutParallelInAGroup();
    void cutWithoutRecordingStillReplaces();
    void quantityTexts_data();
    void quantityTexts();
    void quantityTextElement_data();
    void quantityTextElement();
    void segmentsAreUndoSteps_data();
    void segmentsAreUndoSteps();

private:
    // The half thickness of 15 makes walls 30 thick, with faces at 15 either side of the axis.
    // Many expected values below rest on this default.
    CTipoMurRec* makeWall(QLineF axis, double half = 15);
    CTipoAperturaRec* addOpening(CTipoMurRec* wall, double dist, double width);
    static QList<double> distances(CTipoMurRec* wall);
    QList<CTipoMurRec*> wallsOfFloor() const;

    Documento* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestWallTransforms::initTestCase()
{
    m_w = new DocumentoProva;
    // The mirror and rotation tests pick materials 1 and 2 by index, so at least three must exist.
    ensureMaterials(m_w, 3);
}

void TestWallTransforms::init()
{
    m_floor = addActiveTestFloor(m_w);
    m_w->gPOE = tipoPOE();
    // Cleared after the floor is made, so that a test's step count starts from 0 whatever the
    // set-up recorded.
    m_w->getUndoStack()->clear();
}

void TestWallTransforms::cleanup()
{
    // Steps go before the floor: the recorded ones refer to walls and segments standing on it, and
    // must not be left behind once those are gone.
    m_w->getUndoStack()->clear();
    // A cut leaves its pieces selected, so the selection is emptied before the items are taken
    // away.
    m_w->scene()->clearSelection();
    removeTestFloor(m_w, m_floor);
}

CTipoMurRec* TestWallTransforms::makeWall(QLineF axis, double half)
{
    return addTestWall(m_floor, m_w, axis, half);
}

// Puts an opening on the wall, dist being measured along the axis from its first end to the
// opening's nearer edge. On a wall from (10,20) to (110,20), dist 30 and width 20 give an opening
// from x 40 to x 60. The wall is passed as the last argument, and the tests do not delete the
// opening themselves.
CTipoAperturaRec* TestWallTransforms::addOpening(CTipoMurRec* wall, double dist, double width)
{
    auto* opening = new CTipoAperturaRec(dist, width, m_w->defaultOpening(), m_w, wall);
    opening->setDist_abs_extr_1(dist);
    // The opening's place in the scene has to be worked out from its distance before a test reads
    // its axis.
    wall->updateOpening();
    return opening;
}

QList<double> TestWallTransforms::distances(CTipoMurRec* wall)
{
    QList<double> out;
    // The order is the wall's own, and the expected lists in the cut tests are written in that
    // order.
    for (CTipoAperturaRec* o : wall->getListOpening())
        out << o->dist_abs_extr_1();
    return out;
}

// Looks at direct children of the floor only, so a wall inside a group is not found. Walls marked
// deleted are passed over, because a cut wall is only marked and can come back through undo.
QList<CTipoMurRec*> TestWallTransforms::wallsOfFloor() const
{
    QList<CTipoMurRec*> out;
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* wall = qgraphicsitem_cast<CTipoMurRec*>(child);
        if (wall && !wall->deleted())
            out << wall;
    }
    return out;
}

void TestWallTransforms::move_data()
{
    QTest::addColumn<QPointF>("by");
    QTest::addColumn<QPointF>("p1");
    QTest::newRow("below the threshold") << QPointF(1e-13, 0) << QPointF(10, 20);
    QTest::newRow("a thousandth") << QPointF(0.001, 0) << QPointF(10.001, 20);
    // From (10,20) the first end goes to (10 - 30, 20 + 45) = (-20,65).
    QTest::newRow("both ways") << QPointF(-30, 45) << QPointF(-20, 65);
}

void TestWallTransforms::move()
{
    QFETCH(QPointF, by);
    QFETCH(QPointF, p1);
    CTipoMurRec* wall = makeWall(QLineF(10, 20, 110, 20));
    CTipoAperturaRec* opening = addOpening(wall, 30, 20);
    wall->trasla(by.x(), by.y());
    QVERIFY(near(wall->getP1Scene(), p1, 1e-12));
    // The opening is never moved itself: it must follow the wall, staying 30 along the horizontal
    // axis from the new first end.
    QVERIFY(near(opening->getAxeScene().p1(), p1 + QPointF(30, 0), 1e-9));
}

void TestWallTransforms::offsetGoesToOneSide_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<bool>("along");
    QTest::addColumn<QLineF>("moved");
    QTest::newRow("left to right") << QLineF(0, 0, 100, 0) << false << QLineF(0, -10, 100, -10);
    // The same offset goes up the screen, to y -10, whichever way the wall was drawn, and the axis
    // keeps its own direction. The rows along the wall likewise both move towards greater x.
    QTest::newRow("right to left") << QLineF(100, 0, 0, 0) << false << QLineF(100, -10, 0, -10);
    QTest::newRow("along, left to right") << QLineF(0, 0, 100, 0) << true << QLineF(10, 0, 110, 0);
    QTest::newRow("along, right to left") << QLineF(100, 0, 0, 0) << true << QLineF(110, 0, 10, 0);
}

void TestWallTransforms::offsetGoesToOneSide()
{
    QFETCH(QLineF, axis);
    QFETCH(bool, along);
    QFETCH(QLineF, moved);
    CTipoMurRec* wall = makeWall(axis);
    wall->elaboraParallelo(10, along);
    QVERIFY(nearLine(wall->getAxeScene(), moved));
    // The faces follow the axis at the half thickness.
    QVERIFY(std::fabs(std::fabs(lato(wall, wall->lineSceneExt(CTipoMurRec::kFront, 0)))
                          / wall->getAxeScene().length()
                      - 15)
            < 1e-6);
}

void TestWallTransforms::scaleCarriesOpenings_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<QPointF>("factors");
    QTest::addColumn<QLineF>("scaled");
    QTest::addColumn<double>("half");
    QTest::addColumn<double>("dist");
    QTest::addColumn<double>("width");
    // The thickness follows the factor across the axis, the openings the
    // one along it.
    QTest::newRow("along x, twice as long")
        << QLineF(0, 0, 100, 0) << QPointF(2, 1) << QLineF(0, 0, 200, 0) << 15.0 << 40.0 << 20.0;
    // Only the half thickness changes, 15 to 30. The opening lies along x, where the factor is 1,
    // and keeps its distance 20 and width 10.
    QTest::newRow("along x, twice as thick")
        << QLineF(0, 0, 100, 0) << QPointF(1, 2) << QLineF(0, 0, 100, 0) << 30.0 << 20.0 << 10.0;
    // Up the screen only fy stretches the axis, and the openings with it.
    QTest::newRow("upright, twice as wide")
        << QLineF(0, 0, 0, 100) << QPointF(2, 1) << QLineF(0, 0, 0, 100) << 30.0 << 20.0 << 10.0;
    QTest::newRow("upright, three times as tall")
        << QLineF(0, 0, 0, 100) << QPointF(1, 3) << QLineF(0, 0, 0, 300) << 15.0 << 60.0 << 30.0;
    QTest::newRow("the same both ways")
        << QLineF(0, 0, 100, 0) << QPointF(2, 2) << QLineF(0, 0, 200, 0) << 30.0 << 40.0 << 20.0;
    // Slanting, the band's area grows by fx fy, its length by |T u|.
    const double along = std::hypot(2.0, 1.0) / std::sqrt(2.0);
    // A unit step along the diagonal becomes hypot(2,1) / sqrt(2), about 1.581 long. The opening
    // goes from 20 and 10 to about 31.62 and 15.81, and the half thickness is 15 * 2 / 1.581,
    // about 18.97.
    QTest::newRow("slanting, twice along x")
        << QLineF(0, 0, 100, 100) << QPointF(2, 1) << QLineF(0, 0, 200, 100) << 15.0 * 2 / along
        << 20.0 * along << 10.0 * along;
}

void TestWallTransforms::scaleCarriesOpenings()
{
    QFETCH(QLineF, axis);
    QFETCH(QPointF, factors);
    QFETCH(QLineF, scaled);
    QFETCH(double, half);
    QFETCH(double, dist);
    QFETCH(double, width);
    CTipoMurRec* wall = makeWall(axis);
    CTipoAperturaRec* opening = addOpening(wall, 20, 10);
    wall->setQuotaP(5, 5);
    // The factor 3 is for heights. It is the same in every row, so it must show in the base and
    // height checks and nowhere in the plan.
    wall->deforma(QPointF(0, 0), Ogre::Vector3(), factors.x(), factors.y(), 3);
    QVERIFY(nearLine(wall->getAxeScene(), scaled));
    QVERIFY(std::fabs(wall->spessP(0) - half) < 1e-9);
    QVERIFY(std::fabs(wall->spessP(1) - half) < 1e-9);
    QVERIFY(std::fabs(opening->dist_abs_extr_1() - dist) < 1e-9);
    QVERIFY(std::fabs(opening->larghezza() - width) < 1e-9);
    // The distance is turned into a fraction of the scaled axis. In the first row 40 / 200 = 0.2
    // gives x 40, and (40 + 20) / 200 = 0.3 gives x 60.
    QVERIFY(near(opening->getAxeScene().p1(), scaled.pointAt(dist / scaled.length())));
    QVERIFY(near(opening->getAxeScene().p2(), scaled.pointAt((dist + width) / scaled.length())));
    // The base goes from 5 to 5 * 3 = 15. The expected height of 870 depends on the height
    // addTestWall gives a new wall, which is not set here.
    QCOMPARE(wall->quotaP(0), 15.0);
    QCOMPARE(wall->altezP(1), 870.0);
    // The faces stand where the thickness says, and an edit that works them
    // out again from the axis and the thickness finds them there.
    const auto faceLines = [wall]() {
        return QList<QLineF>{QLineF(wall->lineScene(CTipoMurRec::kFront)),
                             QLineF(wall->lineScene(CTipoMurRec::kBack))};
    };
    // True when both ends of both faces lie h from the axis and front and back are on their proper
    // sides. Distance alone would not notice swapped faces, hence the sign test at the centres.
    const auto facesAt = [wall](double h) {
        const QLineF axisLine = wall->getAxeScene();
        for (const QLineF& face :
             {wall->lineScene(CTipoMurRec::kFront), wall->lineScene(CTipoMurRec::kBack)}) {
            for (const QPointF& p : {face.p1(), face.p2()}) {
                if (std::fabs(std::fabs(lato(wall, p)) / axisLine.length() - h) > 1e-6)
                    return false;
            }
        }
        return lato(wall, wall->lineScene(CTipoMurRec::kFront).center()) > 0
               && lato(wall, wall->lineScene(CTipoMurRec::kBack).center()) < 0;
    };
    QVERIFY(facesAt(half));
    // Holds copies of the lines, so the refresh that follows cannot change what it is compared
    // with.
    const QList<QLineF> before = faceLines();
    wall->refreshSelectionPolygon(-1);
    QVERIFY(facesAt(half));
    QVERIFY(std::fabs(wall->spessP(0) - half) < 1e-9);
    // A slanting wall is left out because uneven scaling skews its caps. With factors 2 and 1 the
    // axis direction (1,1) becomes (2,1) and the cap direction (-1,1) becomes (-2,1), no longer at
    // right angles; squaring the caps again shifts the faces' ends along the wall.
    if (axis.dx() == 0 || axis.dy() == 0) {
        // Square to the axis the caps were already: the faces do not move.
        const QList<QLineF> after = faceLines();
        for (int i = 0; i < 2; ++i)
            QVERIFY(nearLine(after.at(i), before.at(i)));
    }
    QVERIFY(std::fabs(opening->dist_abs_extr_1() - dist) < 1e-9);
    QVERIFY(std::fabs(opening->larghezza() - width) < 1e-9);
}

void TestWallTransforms::mirrorKeepsLengthsAndFaces_data()
{
    QTest::addColumn<bool>("mirrorX");
    QTest::addColumn<bool>("mirrorY");
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<bool>("swapped");
    // One mirror changes handedness. The face at y 15 stays where it is, but the axis now runs
    // towards negative x, so that side becomes the back's. Two mirrors together cancel this, which
    // is why the half turn swaps nothing.
    QTest::newRow("across a vertical line") << true << false << QLineF(0, 0, -100, 0) << true;
    QTest::newRow("across a horizontal line") << false << true << QLineF(0, 0, 100, 0) << true;
    QTest::newRow("both: a half turn") << true << true << QLineF(0, 0, -100, 0) << false;
    QTest::newRow("neither") << false << false << QLineF(0, 0, 100, 0) << false;
}

void TestWallTransforms::mirrorKeepsLengthsAndFaces()
{
    QFETCH(bool, mirrorX);
    QFETCH(bool, mirrorY);
    QFETCH(QLineF, axis);
    QFETCH(bool, swapped);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    CTipoAperturaRec* opening = addOpening(wall, 20, 10);
    CTipoMateriale* outside = m_w->materiale.at(1);
    CTipoMateriale* inside = m_w->materiale.at(2);
    // Slot 0 goes with the back face and slot 2 with the front. Different materials, and one face
    // hidden, make it possible to tell which face carried its attributes where.
    wall->setMuroMat(0, outside);
    wall->setMuroMat(2, inside);
    wall->setVis_Front(false);
    // The faces' places in the scene, mirrored by hand.
    const auto mirror = [&](QPointF p) {
        return QPointF(mirrorX ? -p.x() : p.x(), mirrorY ? -p.y() : p.y());
    };
    // Must be read before inverti() changes the wall, as these are the places the faces are later
    // looked for.
    const QPointF insideFace = mirror(wall->lineScene(CTipoMurRec::kFront).center());
    const QPointF outsideFace = mirror(wall->lineScene(CTipoMurRec::kBack).center());

    wall->inverti(QPointF(0, 0), Ogre::Vector3(), mirrorX, mirrorY);
    QVERIFY(nearLine(wall->getAxeScene(), axis));
    QCOMPARE(wall->spessP(0), 15.0);
    QCOMPARE(opening->larghezza(), 10.0);
    // The distance stays 20 because the first end, from which it is measured, is mirrored too.
    QCOMPARE(opening->dist_abs_extr_1(), 20.0);
    QVERIFY(near(opening->getAxeScene().p1(), mirror(QPointF(20, 0))));
    QVERIFY(near(opening->getAxeScene().p2(), mirror(QPointF(30, 0))));
    // Front on the front's side, back on the back's.
    QVERIFY(lato(wall, wall->lineScene(CTipoMurRec::kFront).center()) > 0);
    QVERIFY(lato(wall, wall->lineScene(CTipoMurRec::kBack).center()) < 0);
    // Each face keeps its material and its shown flag where it stands.
    const bool insideIsFront = near(wall->lineScene(CTipoMurRec::kFront).center(), insideFace);
    // A swap is recognised by place: if the front no longer stands where the inside face was
    // mirrored to, the two have changed roles, and the material and flag checks that follow look
    // at the other slot.
    QCOMPARE(insideIsFront, !swapped);
    QCOMPARE(near(wall->lineScene(CTipoMurRec::kBack).center(), outsideFace), !swapped);
    QCOMPARE(wall->muroMat(insideIsFront ? 2 : 0), inside);
    QCOMPARE(wall->muroMat(insideIsFront ? 0 : 2), outside);
    QCOMPARE(insideIsFront ? wall->getVis_Front() : wall->getVis_Back(), false);
    QCOMPARE(insideIsFront ? wall->getVis_Back() : wall->getVis_Front(), true);
}

void TestWallTransforms::rotationKeepsFacesOnTheirSides()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    CTipoAperturaRec* opening = addOpening(wall, 20, 10);
    wall->setMuroMat(2, m_w->materiale.at(2));
    // A quarter turn takes (x,y) to (-y,x), so the end at (100,0) lands on (0,100) and the front,
    // at y 15 before, on x -15.
    wall->rototrasla(QPointF(0, 0), QPointF(0, 0), 90, 1);
    QVERIFY(nearLine(wall->getAxeScene(), QLineF(0, 0, 0, 100)));
    // The outline runs round the wall: the front goes from the axis's second end back to the
    // first, the back from first to second. Point 1 of the front and point 0 of the back are
    // therefore both at the first end.
    QVERIFY(nearLine(wall->lineScene(CTipoMurRec::kFront), QLineF(-15, 100, -15, 0)));
    QVERIFY(nearLine(wall->lineScene(CTipoMurRec::kBack), QLineF(15, 0, 15, 100)));
    QVERIFY(lato(wall, wall->lineScene(CTipoMurRec::kFront).center()) > 0);
    QCOMPARE(wall->muroMat(2), m_w->materiale.at(2));
    QVERIFY(near(opening->getAxeScene().p1(), QPointF(0, 20)));
    // Scaled with it, the thickness and the openings scale too.
    wall->rototrasla(QPointF(0, 0), QPointF(0, 0), 0, 2);
    QVERIFY(nearLine(wall->getAxeScene(), QLineF(0, 0, 0, 200)));
    QCOMPARE(wall->spessP(0), 30.0);
    QCOMPARE(opening->larghezza(), 20.0);
    QVERIFY(near(opening->getAxeScene().p1(), QPointF(0, 40)));
}

void TestWallTransforms::heightsAndExtent()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    wall->setQuotaP(10, 0);
    wall->setAltezP(290, 300);
    // Heights are measured from each end's own base. The ends top out at 10 + 290 and 0 + 300,
    // both 300, while the lowest base is 0.
    QCOMPARE(wall->minZ(), 0.0);
    QCOMPARE(wall->maxZ(), 300.0);
    // With true the heights grow and the bases stay, 290 becoming 310; with false, as in the
    // second call, the bases rise, 10 to 30 and 0 to 20.
    wall->traslaZ(20, true);
    QCOMPARE(wall->altezP(0), 310.0);
    QCOMPARE(wall->quotaP(0), 10.0);
    wall->traslaZ(20, false);
    QCOMPARE(wall->quotaP(0), 30.0);
    QCOMPARE(wall->quotaP(1), 20.0);
    CTipoAperturaRec* opening = addOpening(wall, 20, 10);
    // Read before the scaling, as the opening's height comes from the document's default opening
    // and is only known by asking.
    const double high = opening->getAltezza();
    wall->deformaZeta(2);
    QCOMPARE(wall->quotaP(1), 40.0);
    // The second end's height was 300, rose by 20 to 320, and doubles to 640.
    QCOMPARE(wall->altezP(1), 640.0);
    QCOMPARE(opening->getAltezza(), 2 * high);
    // Lowered below the limit the wall becomes a low one.
    wall->deformaZeta(0.1);
    QVERIFY(!wall->getAlto());
}

void TestWallTransforms::refreshOneEndKeepsItsJoins()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    // Shapes the first end as a slanted corner join: front and back stop at x -15 and x 15 instead
    // of both at 0. A refresh of the other end must leave these points alone.
    wall->setLineScenePoint(CTipoMurRec::kFront, 1, QPointF(-15, 15));
    wall->setLineScenePoint(CTipoMurRec::kBack, 0, QPointF(15, -15));
    const QLineF cap = wall->lineScene(CTipoMurRec::kRight);
    // The end meant here is the one at x 100: the checks expect the faces to reach 150 there,
    // while the joined end near 0 stays put.
    wall->setAxeP1Scene(QPointF(150, 0));
    wall->refreshPartWall(0);
    QVERIFY(near(wall->lineSceneExt(CTipoMurRec::kFront, 1), QPointF(-15, 15)));
    QVERIFY(near(wall->lineSceneExt(CTipoMurRec::kBack, 0), QPointF(15, -15)));
    QVERIFY(nearLine(wall->lineScene(CTipoMurRec::kRight), cap));
    QVERIFY(near(wall->lineSceneExt(CTipoMurRec::kFront, 0), QPointF(150, 15)));
    QVERIFY(near(wall->lineSceneExt(CTipoMurRec::kBack, 1), QPointF(150, -15)));
    QVERIFY(nearLine(wall->lineScene(CTipoMurRec::kLeft), QLineF(150, -15, 150, 15)));
}

void TestWallTransforms::cut_data()
{
    QTest::addColumn<QList<double>>("starts");
    QTest::addColumn<QList<double>>("widths");
    QTest::addColumn<QList<double>>("onA");
    QTest::addColumn<QList<double>>("onB");
    QTest::newRow("no openings") << QList<double>() << QList<double>() << QList<double>() << QList<double>();
    // The openings cover 20 to 80 and 150 to 240. With the cut at 100, the second one lies 150 -
    // 100 = 50 from the start of its new wall.
    QTest::newRow("one each side") << QList<double>{20, 150} << QList<double>{60, 90} << QList<double>{20}
                                   << QList<double>{50};
    // One opening ends exactly at 100 and the other starts there. Touching is not crossing: each
    // stays whole on its own side, the second at distance 0.
    QTest::newRow("touching the cut")
        << QList<double>{40, 100} << QList<double>{60, 50} << QList<double>{40} << QList<double>{0};
}

void TestWallTransforms::cut()
{
    QFETCH(QList<double>, starts);
    QFETCH(QList<double>, widths);
    QFETCH(QList<double>, onA);
    QFETCH(QList<double>, onB);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    // Different values at the two ends show whether the cut interpolates. A quarter of the way
    // along, the base is 0 + 40 / 4 = 10 and the height 300 - 100 / 4 = 275, and both pieces must
    // agree on them.
    wall->setQuotaP(0, 40);
    wall->setAltezP(300, 200);
    for (int i = 0; i < starts.size(); ++i)
        addOpening(wall, starts.at(i), widths.at(i));
    QUndoStack* stack = m_w->getUndoStack();
    QCOMPARE(wall->Taglia(m_floor, m_floor, QLineF(100, -50, 100, 50)), 1);
    // No event loop runs here, so objects handed to deleteLater() would linger; this carries out
    // the pending deletions before the results are inspected.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(stack->count(), 1);
    QVERIFY(wall->deleted());
    QList<CTipoMurRec*> pieces = wallsOfFloor();
    QCOMPARE(pieces.size(), 2);
    // The order of the pieces among the floor's children is not taken for granted. The lengths are
    // 100 and 300, so the shorter is the part before the cut.
    if (pieces.at(0)->getAxeScene().length() > pieces.at(1)->getAxeScene().length())
        std::swap(pieces[0], pieces[1]);
    CTipoMurRec* a = pieces.at(0);
    CTipoMurRec* b = pieces.at(1);
    QVERIFY(nearLine(a->getAxeScene(), QLineF(0, 0, 100, 0)));
    QVERIFY(nearLine(b->getAxeScene(), QLineF(100, 0, 400, 0)));
    QCOMPARE(a->quotaP(0), 0.0);
    QCOMPARE(a->quotaP(1), 10.0);
    QCOMPARE(a->altezP(0), 300.0);
    QCOMPARE(a->altezP(1), 275.0);
    QCOMPARE(b->quotaP(0), 10.0);
    QCOMPARE(b->quotaP(1), 40.0);
    QCOMPARE(b->altezP(0), 275.0);
    QCOMPARE(b->altezP(1), 200.0);
    // The caps that meet at the cut are hidden: the left one of the first piece, at its second
    // end, and the right one of the second, at its first end. The outer caps stay shown.
    QVERIFY(!a->getVis_Left() && a->getVis_Right());
    QVERIFY(!b->getVis_Right() && b->getVis_Left());
    QCOMPARE(distances(a), onA);
    QCOMPARE(distances(b), onB);
    QVERIFY(a->isSelected() && b->isSelected());
    // One step: undone, the wall and its openings are back as they were.
    stack->undo();
    QVERIFY(!wall->deleted());
    // After undo the pieces are marked deleted but still exist, so their pointers can be read
    // until the stack is cleared.
    QVERIFY(a->deleted() && b->deleted());
    QCOMPARE(distances(wall), starts);
}

// The told column stands for a message to the user, noted for a line in the status bar. In the
// first row the opening covers 70 to 110, with 30 before the cut and 10 after, so it is pushed
// back to 60 to 100 to end at the cut.
void TestWallTransforms::cutAcrossAnOpening_data()
{
    QTest::addColumn<QList<double>>("starts");
    QTest::addColumn<QList<double>>("widths");
    QTest::addColumn<QList<double>>("onA");
    QTest::addColumn<QList<double>>("onB");
    QTest::addColumn<bool>("told");
    QTest::addColumn<bool>("noted"); // in the status bar
    // The cut is at 100 on a wall 400 long.
    QTest::newRow("mostly before the cut: up to it")
        << QList<double>{70} << QList<double>{40} << QList<double>{60} << QList<double>() << false << true;
    // The opening covers 90 to 130, with 10 before the cut and 30 after, so it moves to start at
    // the cut, at distance 0 on the second piece.
    QTest::newRow("mostly after the cut: from it")
        << QList<double>{90} << QList<double>{40} << QList<double>() << QList<double>{0} << false << true;
    // The second opening, 80 to 120, is split evenly. Pushed back it would cover 60 to 100 and
    // overlap the first, which ends at 70, so it goes to the other side.
    QTest::newRow("no room before: after") << QList<double>{10, 80} << QList<double>{60, 40}
                                           << QList<double>{10} << QList<double>{0} << false << true;
    // At 320 wide it fits neither the 100 nor the 300 long piece. The cut still happens, the
    // opening is dropped from both, and the user gets a message instead of a status note.
    QTest::newRow("wider than either piece")
        << QList<double>{50} << QList<double>{320} << QList<double>() << QList<double>() << true << false;
    QTest::newRow("none across: nothing to note") << QList<double>{20, 100} << QList<double>{60, 50}
                                                  << QList<double>{20} << QList<double>{0} << false << false;
}

void TestWallTransforms::cutAcrossAnOpening()
{
    QFETCH(QList<double>, starts);
    QFETCH(QList<double>, widths);
    QFETCH(QList<double>, onA);
    QFETCH(QList<double>, onB);
    QFETCH(bool, told);
    QFETCH(bool, noted);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    for (int i = 0; i < starts.size(); ++i)
        addOpening(wall, starts.at(i), widths.at(i));
    // Both recorders must be in place before the cut, since they catch its messages as they are
    // issued.
    MessageRecord record;
    StatusRecord status(m_w);
    QCOMPARE(wall->Taglia(m_floor, m_floor, QLineF(100, -50, 100, 50)), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(!record.messages.isEmpty(), told);
    // Even when an opening is lost, the user is told without a dialog that would wait for an
    // answer.
    QCOMPARE(record.dialogs(), 0);
    // Compares the whole list, so a second note or a differently worded one fails as well.
    QCOMPARE(status.messages,
             noted ? QStringList{QStringLiteral(
                 "Un'apertura a cavallo del taglio è stata spostata per intero in uno dei due muri.")}
                   : QStringList());
    QList<CTipoMurRec*> pieces = wallsOfFloor();
    QCOMPARE(pieces.size(), 2);
    if (pieces.at(0)->getAxeScene().length() > pieces.at(1)->getAxeScene().length())
        std::swap(pieces[0], pieces[1]);
    QCOMPARE(distances(pieces.at(0)), onA);
    QCOMPARE(distances(pieces.at(1)), onB);
}

void TestWallTransforms::cutParallelChangesNothing()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    addOpening(wall, 50, 90);
    QUndoStack* stack = m_w->getUndoStack();
    // The line runs along the wall at y 30, beyond the face at 15, and never crosses the axis. The
    // result 0 means nothing was cut, and no empty undo step may be left either.
    QCOMPARE(wall->Taglia(m_floor, m_floor, QLineF(0, 30, 400, 30)), 0);
    QCOMPARE(stack->count(), 0);
    QVERIFY(!wall->deleted());
    QCOMPARE(wallsOfFloor(), QList<CTipoMurRec*>{wall});
    QCOMPARE(distances(wall), QList<double>{50});
    QVERIFY(nearLine(wall->getAxeScene(), QLineF(0, 0, 400, 0)));
}

void TestWallTransforms::cutParallelInAGroup_data()
{
    QTest::addColumn<bool>("objectSides");
    QTest::addColumn<int>("parent");
    // 0 the group it was in, 1 the first side, 2 the second side.
    QTest::newRow("floor sides: stays in its group") << false << 0;
    QTest::newRow("object sides: the side it stands on") << true << 1;
}

void TestWallTransforms::cutParallelInAGroup()
{
    QFETCH(bool, objectSides);
    QFETCH(int, parent);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoObjRec* group = CTipoObjRec::createObjFromList(m_w, {wall}, m_floor, true);
    QVERIFY(group);
    QCOMPARE(wall->parentItem(), static_cast<QGraphicsItem*>(group));
    auto* first = new CTipoObjRec(m_floor, m_w);
    auto* second = new CTipoObjRec(m_floor, m_w);
    QGraphicsItem* sideA = objectSides ? static_cast<QGraphicsItem*>(first) : m_floor;
    QGraphicsItem* sideB = objectSides ? static_cast<QGraphicsItem*>(second) : m_floor;
    // The wall's origin lies on the first side of this line (above it on screen).
    QCOMPARE(wall->Taglia(sideA, sideB, QLineF(-100, 30, 500, 30)), 0);
    QGraphicsItem* expected = parent == 0   ? static_cast<QGraphicsItem*>(group)
                              : parent == 1 ? static_cast<QGraphicsItem*>(first)
                                            : static_cast<QGraphicsItem*>(second);
    // The wall changes parent at most; the checks that follow make sure its place in the scene is
    // kept and that no step is recorded for it.
    QCOMPARE(wall->parentItem(), expected);
    QVERIFY(nearLine(wall->getAxeScene(), QLineF(0, 0, 400, 0)));
    QCOMPARE(m_w->getUndoStack()->count(), 0);
}

void TestWallTransforms::cutWithoutRecordingStillReplaces()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    // Suspending must drop only the undo step, not the replacement itself: the old wall is still
    // marked deleted and two pieces take its place. It is lifted right after the cut because the
    // document is shared with later tests.
    m_w->setSospendiUndoRedo(true);
    QCOMPARE(wall->Taglia(m_floor, m_floor, QLineF(100, -50, 100, 50)), 1);
    m_w->setSospendiUndoRedo(false);
    QCOMPARE(m_w->getUndoStack()->count(), 0);
    QVERIFY(wall->deleted());
    QCOMPARE(wallsOfFloor().size(), 2);
}

void TestWallTransforms::quantityTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("value");
    // A wall whose faces are 400 and 370 long, heights 300 and 200 (mean
    // 250), caps 30 at the first end and 40 at the second, on base 0.
    const double top = 30 * std::hypot(385.0, 100.0);
    // The length is the mean of the two faces, (400 + 370) / 2 = 385, not the 400 of the axis.
    QTest::newRow("length") << int(kLunghezza) << 0 << 385.0;
    // Mean length times mean height, 385 * 250 = 96250; the row for two faces is twice that.
    QTest::newRow("one face") << int(kUnaSuperficie) << 1 << 96250.0;
    QTest::newRow("two faces") << int(kDueSuperfici) << 1 << 192500.0;
    // Each cap is multiplied by the height at its own end, 30 * 300 + 40 * 200 = 17000. With the
    // mean height it would be 70 * 250 = 17500.
    QTest::newRow("ends at their own heights") << int(kSuperficiFianchi) << 1 << 30.0 * 300 + 40.0 * 200;
    // Uses the wall's full thickness, 2 * 15 = 30, and not the caps' widths, which differ here.
    QTest::newRow("bottom over the whole thickness") << int(kSupInferiore) << 1 << 30.0 * 385;
    // The top drops 100 over a length of 385, so its sloping length is about 397.8 and its area
    // about 11933.
    QTest::newRow("top over the whole thickness") << int(kSupSuperiore) << 1 << top;
    QTest::newRow("total") << int(kSuperficieTotale) << 1 << 192500.0 + 30.0 * 385 + top + 17000;
    QTest::newRow("no kind: an area without unit") << int(kNiente) << 3 << 96250.0;
}

void TestWallTransforms::quantityTexts()
{
    QFETCH(int, kind);
    QFETCH(int, format);
    QFETCH(double, value);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    // The outline is set by hand to make all four sides differ: 400, 370, 30 and 40 long. A
    // formula that picked the wrong side would then give a different number.
    wall->setOutlineLine(CTipoMurRec::kFront, QLineF(400, 15, 0, 15));
    wall->setOutlineLine(CTipoMurRec::kBack, QLineF(15, -15, 385, -15));
    wall->setOutlineLine(CTipoMurRec::kRight, QLineF(0, 15, 0, -15));
    wall->setOutlineLine(CTipoMurRec::kLeft, QLineF(400, -25, 400, 15));
    wall->setAltezP(300, 200);
    wall->setTipoDiComputazione(TipoComputazione(kind));
    MyFormatter* f = format == 0 ? m_w->FormatLunghezza() : m_w->FormatArea();
    // The expected text goes through the document's own formatter, so the test does not depend on
    // which units or decimals are set.
    QString expected = f->formatReal(value);
    if (format == 0)
        expected += QLatin1Char(' ') + f->unitaDiMisuraStr();
    else if (format == 1)
        expected += QLatin1Char(' ') + f->unitaDiMisuraStrArea();
    QCOMPARE(wall->testoComputo(), expected);
}

void TestWallTransforms::quantityTextElement_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("made");
    QTest::addColumn<double>("turn");
    // Following the axis, the text would be turned by 180 degrees and stand on its head; it is
    // laid flat instead.
    QTest::newRow("right to left reads unturned") << QLineF(400, 0, 0, 0) << int(kLunghezza) << true << 0.0;
    // The scene's y axis points down, so a wall going up has a turn of -90 degrees.
    QTest::newRow("up the screen") << QLineF(0, 0, 0, -300) << int(kLunghezza) << true << -90.0;
    QTest::newRow("counted walls have no text") << QLineF(0, 0, 400, 0) << int(kNumero) << false << 0.0;
}

void TestWallTransforms::quantityTextElement()
{
    QFETCH(QLineF, axis);
    QFETCH(int, kind);
    QFETCH(bool, made);
    QFETCH(double, turn);
    CTipoMurRec* wall = makeWall(axis);
    wall->setTipoDiComputazione(TipoComputazione(kind));
    // Counted before the conversion, so that a text made where none is wanted shows up as an extra
    // child.
    const int before = m_floor->childItems().size();
    wall->convertAttrToText();
    QCOMPARE(m_floor->childItems().size(), before + (made ? 1 : 0));
    if (!made)
        return;
    CTipoTxtRec* text = nullptr;
    for (QGraphicsItem* child : m_floor->childItems()) {
        if (auto* t = qgraphicsitem_cast<CTipoTxtRec*>(child))
            text = t;
    }
    QVERIFY(text);
    QCOMPARE(text->toPlainText(), wall->testoComputo());
    // The angle is read back from the matrix: for a rotation m11 and m12 are its cosine and sine,
    // whatever uniform scale comes with it.
    const QTransform t = text->transform();
    QVERIFY(std::fabs(std::atan2(t.m12(), t.m11()) * 180 / M_PI - turn) < 1e-6);
    // The text is worked out from the wall, so it must not be open to typing.
    QVERIFY(!(text->textInteractionFlags() & Qt::TextEditable));
}

void TestWallTransforms::segmentsAreUndoSteps_data()
{
    QTest::addColumn<bool>("front");
    QTest::addColumn<bool>("withWindow");
    QTest::addColumn<bool>("suspended");
    QTest::newRow("every face") << true << false << false;
    QTest::newRow("front hidden") << false << false << false;
    QTest::newRow("with a window") << true << true << false;
    QTest::newRow("recording suspended") << true << true << true;
}

void TestWallTransforms::segmentsAreUndoSteps()
{
    QFETCH(bool, front);
    QFETCH(bool, withWindow);
    QFETCH(bool, suspended);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    wall->setQuotaP(10, 40);
    wall->setVis_Front(front);
    if (withWindow) {
        CTipoAperturaRec* window = addOpening(wall, 100, 120);
        window->setTipoPF(CTipoAperturaRec::kPFMazzRette);
        // The type was changed after addOpening() had already brought the opening up to date, so
        // this has to be done again before converting.
        wall->updateOpening();
    }
    QUndoStack* stack = m_w->getUndoStack();
    m_w->setSospendiUndoRedo(suspended);
    // Taken before the conversion, as the new segments raise the scene's highest z value
    // themselves. The first segment is expected at this value and the next 0.01 above it.
    const qreal top = m_w->scene()->zValueMassimo();
    wall->convertToSegments(m_floor);
    m_w->setSospendiUndoRedo(false);
    QList<CTipoSegRec*> segments;
    // Qt returns children in stacking order, so segments with rising z values arrive in the order
    // they were made, which the indexed checks below need.
    for (QGraphicsItem* child : m_floor->childItems()) {
        if (auto* s = qgraphicsitem_cast<CTipoSegRec*>(child))
            segments << s;
    }
    // Two faces and two caps give four segments, three with the front hidden. With a window the
    // number is left open, because the opening adds segments of its own.
    QVERIFY(segments.size() >= (front ? 4 : 3));
    if (!withWindow)
        QCOMPARE(segments.size(), front ? 4 : 3);
    // Every segment is a step of its own, unless steps are not recorded.
    QCOMPARE(stack->count(), suspended ? 0 : segments.size());
    // The faces and caps come first; the openings' own segments last.
    for (int i = 0; i < (front ? 4 : 3); ++i) {
        QCOMPARE(segments.at(i)->getQuotaSegP1(), 10.0);
        QCOMPARE(segments.at(i)->getQuotaSegP2(), 40.0);
    }
    QVERIFY(std::fabs(segments.first()->zValue() - top) < 1e-9);
    if (segments.size() > 1)
        QVERIFY(std::fabs(segments.at(1)->zValue() - segments.at(0)->zValue() - 0.01) < 1e-9);
    if (!suspended) {
        // One undo takes back one segment only, so the stack is run down to its start. The
        // segments outlive this and can still be asked for their state.
        while (stack->canUndo())
            stack->undo();
        for (CTipoSegRec* s : segments)
            QVERIFY(s->deleted() || !s->isVisible());
    }
}

// The class with Q_OBJECT is defined in this source and not in a header, so the moc output has to
// be included after it for the slots to be found and the test to link.
VELTOCAD_TEST_MAIN(TestWallTransforms)
#include "tst_ctipomurrec_transform.moc"
