// Editing one cloud part without a 3D view: deletion by prisms and thinning
// previewed through the keep bits, kept by the commit or dropped, merging
// parts, turning them and the box of what is kept.
#include "elements/razedpointcloud.h"

#include <limits>

#include <QtTest>

#include "core/utility.h"
#include "elements/ctipocloudrec.h"
#include "testenvironment.h"

namespace {

using Punti = QVector<float>;
using Bits = QVector<bool>;

// Gives each point a colour whose low bits are its own index, so a test can still tell which point
// a colour came from once a commit has closed the gaps. Coordinates are taken in threes as x,
// height, plan y, and an incomplete last triple would get no colour.
void riempi(RAzEDPointcloud& part, const Punti& xyz)
{
    std::vector<quint32> colours;
    for (int i = 0; i < xyz.size() / 3; ++i)
        colours.push_back(0xff000000u + quint32(i));
    part.setPunti(std::vector<float>(xyz.begin(), xyz.end()), colours);
}

// Collects the keep bits into one vector, so that a test compares the whole pattern at once and a
// failure in any place shows.
Bits tenuti(const RAzEDPointcloud& part)
{
    Bits out;
    for (std::uint64_t i = 0; i < part.size(); ++i)
        out << part.tenuto(i);
    return out;
}

// The same for what the preview shows. It is a separate query on the part, so the tests check
// both: a point can only be trusted to vanish from the view if the two patterns agree.
Bits mostrati(const RAzEDPointcloud& part)
{
    Bits out;
    for (std::uint64_t i = 0; i < part.size(); ++i)
        out << part.mostrato(i);
    return out;
}

// Copies the coordinates into the vector type the test tables use, since getPointsarray() gives a
// reference into the part that changes with it.
Punti punti(const RAzEDPointcloud& part)
{
    const std::vector<float>& p = part.getPointsarray();
    return Punti(p.begin(), p.end());
}

// The square 0..10 in plan, between the heights 0 and 10.
poly3D prismaProva(double x0 = 0, double x1 = 10, double zMin = 0, double zMax = 10)
{
    // The polygon lies in plan: its x is the cloud's x and its y is the cloud's z, while zMin and
    // zMax bound the cloud's y, the height. A point (5, 0, 5) is therefore amid the polygon and on
    // the floor of the prism.
    poly3D p;
    // The ring is closed by repeating the first corner. Only the x range can be chosen; the plan y
    // always runs from 0 to 10.
    p.pol << QPointF(x0, 0) << QPointF(x1, 0) << QPointF(x1, 10) << QPointF(x0, 10) << QPointF(x0, 0);
    p.zMin = zMin;
    p.zMax = zMax;
    return p;
}

// Turning a point goes through sines and cosines, so the result is compared within a small
// distance instead of exactly.
bool vicino(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    return a.distance(b) < 1e-4f;
}

} // namespace

// Lets Ogre::Vector3 travel in a QVariant, which addColumn and QFETCH need. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Ogre::Vector3)

class TestRAzEDPointcloudEditing : public QObject
{
    Q_OBJECT

private slots:
    void emptyPart();
    // QtTest calls the slot with the suffix _data first and then runs the slot of the same name
    // once per row. Renaming only one of a pair cuts that link.
    void deletionByPrisms_data();
    void deletionByPrisms();
    void deletionLooksAtEveryPointAgain();
    void prismsTestTheAbsoluteHeight();
    void thinning_data();
    void thinning();
    void thinningOfALargeCloud();
    void thinningOnThreads();
    void thinningRegionAsThePolygonTest_data();
    void thinningRegionAsThePolygonTest();
    void commitKeepsWhatWasShown_data();
    void commitKeepsWhatWasShown();
    void droppedPreviewShowsEverything();
    void tinyMoveChangesNothing_data();
    void tinyMoveChangesNothing();
    void turns_data();
    void turns();
    void mergeHandsThePointsOver();
    void boxOfTheKeptPoints();
    void freshRoom();
};

// Runs the commit, the box, both previews and the count on a part that was never given a point:
// each has to cope with zero points and answer 0 instead of reading the arrays.
void TestRAzEDPointcloudEditing::emptyPart()
{
    RAzEDPointcloud part;
    part.updatePoints();
    QCOMPARE(part.size(), std::uint64_t(0));
    const Ogre::AxisAlignedBox box = part.calculateVolumeBox();
    const float big = std::numeric_limits<float>::max();
    QVERIFY(box.isFinite());
    // With no point to narrow it, the box stays inside out, its least corner at the largest float
    // and its greatest corner at the negative of that. Callers have to expect this, as isFinite()
    // still holds: it tells that the box has extents, not that they are in order.
    QCOMPARE(box.getMinimum(), Ogre::Vector3(big, big, big));
    QCOMPARE(box.getMaximum(), Ogre::Vector3(-big, -big, -big));
    QCOMPARE(part.deleteFakePoints({prismaProva()}, false), 0);
    QCOMPARE(part.reducePoints(10, {prismaProva()}, false), 0);
    QCOMPARE(part.mostrati(), std::uint64_t(0));
}

void TestRAzEDPointcloudEditing::deletionByPrisms_data()
{
    // False keeps the points in the prisms and true keeps those outside, so the two patterns are
    // exact complements. The height limits are exclusive: the points at heights 0 and 10 count as
    // outside a prism from 0 to 10.
    QTest::addColumn<bool>("inside");
    QTest::addColumn<Bits>("kept");
    // In; on the floor of the prism; on its top; beside it; in the second.
    QTest::newRow("inside off keeps the points in") << false << Bits{true, false, false, false, true};
    QTest::newRow("inside on keeps the points out") << true << Bits{false, true, true, true, false};
}

void TestRAzEDPointcloudEditing::deletionByPrisms()
{
    QFETCH(bool, inside);
    QFETCH(Bits, kept);
    RAzEDPointcloud part;
    riempi(part, {5, 5, 5, 5, 0, 5, 5, 10, 5, 25, 5, 5, 35, 1, 5});
    // Several prisms act as a union. The last point, at x = 35, is outside the first prism and
    // within the second, which runs from 30 to 40, and that is enough to count as in.
    const int shown = part.deleteFakePoints({prismaProva(), prismaProva(30, 40)}, inside);
    QCOMPARE(tenuti(part), kept);
    QCOMPARE(mostrati(part), kept);
    // The call returns how many points are still shown, not how many it hid.
    QCOMPARE(shown, int(kept.count(true)));
    // A preview keeps the arrays whole.
    QCOMPARE(part.size(), std::uint64_t(5));
}

// Each deletion preview starts from all points and not from what the last preview left, so a user
// can change the prisms without dropping the preview first.
void TestRAzEDPointcloudEditing::deletionLooksAtEveryPointAgain()
{
    RAzEDPointcloud part;
    riempi(part, {5, 5, 5, 25, 5, 5});
    QCOMPARE(part.deleteFakePoints({prismaProva()}, false), 1);
    // The point the first prism took out comes back in the second.
    QCOMPARE(part.deleteFakePoints({prismaProva(20, 30)}, false), 1);
    // The first call kept the point at 5 and hid the one at 25; the second does the reverse. Had
    // it worked on what the first left, no point would remain and the count would be 0.
    QCOMPARE(tenuti(part), (Bits{false, true}));
}

void TestRAzEDPointcloudEditing::prismsTestTheAbsoluteHeight()
{
    // Declared before the part that is given its address, so that it is destroyed after it.
    CTipoCloudRec cloud(nullptr);
    cloud.setQuotaRIferimento(8);
    RAzEDPointcloud part;
    part.setItemCloud(&cloud);
    // Local heights 1 and 3: 9 and 11 above the floor.
    riempi(part, {5, 1, 5, 5, 3, 5});
    // Taken as they are stored, both heights lie between 0 and 10 and the answer would be 2. Only
    // with the 8 of the cloud added does the second point leave the prism.
    QCOMPARE(part.deleteFakePoints({prismaProva()}, false), 1);
    QCOMPARE(tenuti(part), (Bits{true, false}));
}

// A point's cell is its coordinate divided by the cell size with the fraction cut off, so the cell
// at zero reaches to both sides of it. Within a cell a point is measured only from the last one
// kept there: after -9 and 9, the point at 8 is 1 away from 9 and goes, while -8 is 17 away from 9
// and stays, though -9 is only 1 away from it. The order of the points therefore decides the
// result.
void TestRAzEDPointcloudEditing::thinning_data()
{
    QTest::addColumn<double>("cell");
    QTest::addColumn<Punti>("xyz");
    QTest::addColumn<bool>("protect");
    QTest::addColumn<Bits>("kept");
    QTest::newRow("-5 and 5 share the cell of 0") << 10.0 << Punti{-5, 0, 0, 5, 0, 0} << false << Bits{true, false};
    // The two are 10 apart, as in the row above, where the second goes. Here 5 falls in cell 0 and
    // 15 in cell 1, and points in different cells are not compared.
    QTest::newRow("15 is in the next cell") << 10.0 << Punti{5, 0, 0, 15, 0, 0} << false << Bits{true, true};
    QTest::newRow("3 apart show as one") << 10.0 << Punti{1, 1, 1, 4, 1, 1} << false << Bits{true, false};
    // Height divides into cells like the plan axes: 1 is in cell 0, while 12 and 14 share cell 1,
    // so the third is the double of the second.
    QTest::newRow("heights take cells of their own")
        << 10.0 << Punti{1, 1, 1, 1, 12, 1, 1, 14, 1} << false << Bits{true, true, false};
    // -9 and 9 are in one cell 18 apart: both stay, and 8 is measured
    // from the later one.
    QTest::newRow("far in one cell stays, and counts")
        << 10.0 << Punti{-9, 0, 0, 9, 0, 0, 8, 0, 0, -8, 0, 0} << false << Bits{true, true, false, true};
    // With the last argument of reducePoints false, the prisms mark what is spared. All three
    // points would otherwise share a cell and show as one.
    QTest::newRow("points in the prisms stay whole")
        << 10.0 << Punti{1, 1, 1, 2, 1, 1, 3, 1, 1} << true << Bits{true, true, true};
}

void TestRAzEDPointcloudEditing::thinning()
{
    QFETCH(double, cell);
    QFETCH(Punti, xyz);
    QFETCH(bool, protect);
    QFETCH(Bits, kept);
    RAzEDPointcloud part;
    riempi(part, xyz);
    // The prism reaches from -100 to 100 in height, so that only the plan decides. An empty list
    // protects nothing and thins the whole cloud.
    const QVector<poly3D> prisms = protect ? QVector<poly3D>{prismaProva(0, 10, -100, 100)} : QVector<poly3D>{};
    const int shown = part.reducePoints(cell, prisms, false);
    QCOMPARE(tenuti(part), kept);
    // What the preview shows is what the commit keeps.
    QCOMPARE(mostrati(part), kept);
    QCOMPARE(shown, int(kept.count(true)));
    QCOMPARE(part.size(), std::uint64_t(xyz.size() / 3));
}

void TestRAzEDPointcloudEditing::thinningOfALargeCloud()
{
    // Thousands of cells, each with three points far apart in the arrays:
    // one near a corner, one near the opposite corner, too far to be its
    // double, then one beside the second, which it doubles though it is far
    // from the first.
    constexpr int kCelle = 3000;
    Punti xyz(3 * 3 * kCelle);
    // The second corner is about 15.6 from the first, more than the cell size of 10, so it stays.
    // The third is about 0.9 from the second and goes, though it is about 14.7 from the first.
    const float corner[3][3] = {{0.5f, 0.5f, 0.5f}, {9.5f, 9.5f, 9.5f}, {9, 9, 9}};
    // The round is the outer loop, so the points of one cell lie 3000 places apart in the arrays.
    // Thinning cannot rely on neighbours in a cell being neighbours in memory.
    for (int round = 0; round < 3; ++round) {
        for (int c = 0; c < kCelle; ++c) {
            // Cells 2 apart along x, and in rows along the plan's y.
            const float x = 20.f * float(c % 100), z = 20.f * float(c / 100);
            float* p = xyz.data() + 3 * (round * kCelle + c);
            p[0] = x + corner[round][0];
            p[1] = corner[round][1];
            p[2] = z + corner[round][2];
        }
    }
    RAzEDPointcloud part;
    riempi(part, xyz);
    QCOMPARE(part.reducePoints(10, {}, false), 2 * kCelle);
    Bits expected(3 * kCelle, true);
    // The third round starts at index 2 * kCelle, so the dropped points are exactly the last
    // third.
    std::fill(expected.begin() + 2 * kCelle, expected.end(), false);
    QCOMPARE(tenuti(part), expected);
    QCOMPARE(mostrati(part), expected);
}

// The pattern is compared point by point with the one expected from array order, so splitting the
// work among threads must not change which point of a cell comes first.
void TestRAzEDPointcloudEditing::thinningOnThreads()
{
    // A million points in 300,000 cells, thinned on several threads: each
    // cell keeps its first point and the far one, and drops the third.
    constexpr int kCelle = 300000;
    Punti xyz(3 * 3 * kCelle);
    const float corner[3][3] = {{0.5f, 0.5f, 0.5f}, {9.5f, 9.5f, 9.5f}, {9, 9, 9}};
    for (int round = 0; round < 3; ++round)
        for (int c = 0; c < kCelle; ++c) {
            float* p = xyz.data() + 3 * (round * kCelle + c);
            // The cells form 1000 columns by 300 rows. The largest coordinate is 19989.5, which a
            // float still holds exactly, so rounding moves no point into another cell.
            p[0] = 20.f * float(c % 1000) + corner[round][0];
            p[1] = corner[round][1];
            p[2] = 20.f * float(c / 1000) + corner[round][2];
        }
    RAzEDPointcloud part;
    riempi(part, xyz);
    QCOMPARE(part.reducePoints(10, {}, false), 2 * kCelle);
    Bits expected(3 * kCelle, true);
    std::fill(expected.begin() + 2 * kCelle, expected.end(), false);
    QCOMPARE(tenuti(part), expected);
    QCOMPARE(mostrati(part), expected);
}

// The rows write an upright rectangle in several ways: open or closed, in either direction, from
// any side, below zero. They must all give the answer of the general polygon test.
void TestRAzEDPointcloudEditing::thinningRegionAsThePolygonTest_data()
{
    QTest::addColumn<QPolygonF>("polygon");
    const QPolygonF box({QPointF(0, 0), QPointF(10, 0), QPointF(10, 4), QPointF(0, 4)});
    QTest::newRow("rectangle") << box;
    QTest::newRow("rectangle, closed") << QPolygonF(QPolygonF(box) << box.first());
    QTest::newRow("rectangle, the other way round")
        << QPolygonF({QPointF(0, 4), QPointF(10, 4), QPointF(10, 0), QPointF(0, 0)});
    QTest::newRow("rectangle from its upright side")
        << QPolygonF({QPointF(10, 0), QPointF(10, 4), QPointF(0, 4), QPointF(0, 0)});
    QTest::newRow("rectangle below zero")
        << QPolygonF({QPointF(-10, -4), QPointF(0, -4), QPointF(0, 0), QPointF(-10, 0)});
    // Its height is 1e-13 and its lower side runs along y = 1, which is one of the sampled rows,
    // so points do fall exactly on that side.
    QTest::newRow("rectangle too thin to count")
        << QPolygonF({QPointF(0, 1), QPointF(10, 1), QPointF(10, 1 + 1e-13), QPointF(0, 1 + 1e-13)});
    // A bounding box is not enough here: (0, -1) is a corner of the box around this shape, but
    // lies outside the shape itself.
    QTest::newRow("turned square")
        << QPolygonF({QPointF(5, -1), QPointF(10, 2), QPointF(5, 5), QPointF(0, 2)});
}

void TestRAzEDPointcloudEditing::thinningRegionAsThePolygonTest()
{
    // Each point has a twin on it: the twin goes exactly when the point is
    // in the region by the polygon test, sides and corners too.
    QFETCH(QPolygonF, polygon);
    poly3D prism;
    prism.pol = polygon;
    // The heights are put out of the way, so that the plan alone decides.
    prism.zMin = -1e99;
    prism.zMax = 1e99;
    const QVector<poly3D> prisms{prism};
    Punti xyz;
    QVector<bool> inside;
    for (double x : {-10.0, -5.0, -1.0, 0.0, 2.5, 5.0, 9.0, 10.0, 11.0})
        for (double y : {-4.0, -2.0, -1.0, 0.0, 1.0, 2.0, 3.0, 4.0, 5.0}) {
            // The point goes in twice in a row: pair i holds the points 2i and 2i + 1, and its
            // coordinates start at 6i.
            xyz << float(x) << 0.f << float(y) << float(x) << 0.f << float(y);
            inside << utility::isPointInsidePolygons(prisms, Ogre::Vector3(float(x), 0.f, float(y)));
        }
    RAzEDPointcloud part;
    riempi(part, xyz);
    // With true, thinning happens only in the prisms. The cell of 0.001 is far smaller than the
    // gaps between the sampled places, so only a twin, at distance 0, can be dropped.
    part.reducePoints(0.001, prisms, true);
    const Bits kept = tenuti(part);
    int dentro = 0;
    for (int i = 0; i < inside.size(); ++i) {
        // The first of each pair stays wherever it lies; inside the region just its twin goes.
        QVERIFY2(kept[2 * i], qPrintable(QString::number(i)));
        QVERIFY2(kept[2 * i + 1] == !inside[i], qPrintable(QStringLiteral("%1, %2").arg(xyz[6 * i]).arg(xyz[6 * i + 2])));
        dentro += inside[i];
    }
    // Some in, some on the sides and some out.
    QVERIFY(polygon.boundingRect().height() < 1e-9 || (dentro > 0 && dentro < inside.size()));
}

void TestRAzEDPointcloudEditing::commitKeepsWhatWasShown_data()
{
    QTest::addColumn<bool>("thin");
    QTest::newRow("after a deletion") << false;
    QTest::newRow("after a thinning") << true;
}

void TestRAzEDPointcloudEditing::commitKeepsWhatWasShown()
{
    QFETCH(bool, thin);
    RAzEDPointcloud part;
    // The deletion keeps points 0, 1, 3 and 5, which lie within the prism, and hides those at x =
    // 25 and 35. The gaps fall in the middle, so the commit has to move later points forward.
    riempi(part, {1, 1, 1, 2, 1, 1, 25, 1, 1, 3, 2, 1, 35, 1, 1, 9, 9, 9});
    const int shown = thin ? part.reducePoints(20, {}, false) : part.deleteFakePoints({prismaProva()}, false);
    Punti expected;
    std::vector<quint32> colours;
    const Punti all = punti(part);
    // The expected points and colours are gathered before the commit, because updatePoints()
    // rewrites the arrays they are read from.
    for (std::uint64_t i = 0; i < part.size(); ++i) {
        if (!part.mostrato(i))
            continue;
        expected << all[int(3 * i)] << all[int(3 * i + 1)] << all[int(3 * i + 2)];
        colours.push_back(part.getColorsarray()[i]);
    }
    // A commit that did nothing, or one that cleared everything, would pass if the preview hid
    // none or all.
    QVERIFY(shown > 0 && shown < 6);
    part.updatePoints();
    QCOMPARE(punti(part), expected);
    QCOMPARE(part.getColorsarray(), colours);
    QCOMPARE(part.size(), std::uint64_t(shown));
    // After the commit the bits match the shorter arrays and all points count as kept, ready for
    // the next preview.
    QCOMPARE(tenuti(part), Bits(shown, true));
    QCOMPARE(part.mostrati(), std::uint64_t(shown));
}

void TestRAzEDPointcloudEditing::droppedPreviewShowsEverything()
{
    RAzEDPointcloud part;
    riempi(part, {5, 5, 5, 25, 5, 5, 6, 6, 6});
    // With true the two points within the prism are hidden and the one at 25 remains.
    QCOMPARE(part.deleteFakePoints({prismaProva()}, true), 1);
    part.resetDelete();
    QCOMPARE(tenuti(part), Bits(3, true));
    // The shown state is checked only after this call, which follows the reset of the keep bits.
    part.refresh3DPoints();
    QCOMPARE(mostrati(part), Bits(3, true));
    // With every bit set again, the commit has nothing to remove.
    part.updatePoints();
    QCOMPARE(part.size(), std::uint64_t(3));
}

void TestRAzEDPointcloudEditing::tinyMoveChangesNothing_data()
{
    QTest::addColumn<Ogre::Vector3>("by");
    QTest::addColumn<Ogre::Vector3>("after");
    QTest::newRow("within a hundred-thousandth") << Ogre::Vector3(0, 0.000005f, 0) << Ogre::Vector3(1, 2, 3);
    QTest::newRow("just beyond it") << Ogre::Vector3(0, 0.5f, 0) << Ogre::Vector3(1, 2.5f, 3);
    // Each amount goes to its own axis: (1, 2, 3) moved by (10, -2, 4) is (11, 0, 7).
    QTest::newRow("along every axis") << Ogre::Vector3(10, -2, 4) << Ogre::Vector3(11, 0, 7);
}

void TestRAzEDPointcloudEditing::tinyMoveChangesNothing()
{
    QFETCH(Ogre::Vector3, by);
    QFETCH(Ogre::Vector3, after);
    RAzEDPointcloud part;
    riempi(part, {1, 2, 3});
    part.trasla(by.x, by.y, by.z, true);
    QVERIFY2(vicino(part.punto(0), after), qPrintable(QString("%1 %2 %3")
                                                          .arg(double(part.punto(0).x))
                                                          .arg(double(part.punto(0).y))
                                                          .arg(double(part.punto(0).z))));
}

// Angles are in degrees and turn right-handed about x, the height y and the plan y, which is the z
// axis.
void TestRAzEDPointcloudEditing::turns_data()
{
    QTest::addColumn<Ogre::Vector3>("centre");
    QTest::addColumn<Ogre::Vector3>("angles");
    QTest::addColumn<Ogre::Vector3>("from");
    QTest::addColumn<Ogre::Vector3>("to");
    const Ogre::Vector3 o = Ogre::Vector3::ZERO;
    QTest::newRow("about the vertical") << o << Ogre::Vector3(0, 90, 0) << Ogre::Vector3(1, 0, 0)
                                        << Ogre::Vector3(0, 0, -1);
    QTest::newRow("about x") << o << Ogre::Vector3(90, 0, 0) << Ogre::Vector3(0, 1, 0) << Ogre::Vector3(0, 0, 1);
    QTest::newRow("about the plan y") << o << Ogre::Vector3(0, 0, 90) << Ogre::Vector3(1, 0, 0)
                                      << Ogre::Vector3(0, 1, 0);
    // The order matters: turned about x, (0, 1, 0) becomes (0, 0, 1), and the vertical turn takes
    // that to (1, 0, 0). The other way round it would end at (0, 0, 1).
    QTest::newRow("x first, then the vertical")
        << o << Ogre::Vector3(90, 90, 0) << Ogre::Vector3(0, 1, 0) << Ogre::Vector3(1, 0, 0);
    // The point is turned relative to the centre: (1, 0, 0) becomes (0, 0, -1), and adding (10, 5,
    // 0) back gives (10, 5, -1).
    QTest::newRow("about a centre") << Ogre::Vector3(10, 5, 0) << Ogre::Vector3(0, 90, 0)
                                    << Ogre::Vector3(11, 5, 0) << Ogre::Vector3(10, 5, -1);
}

void TestRAzEDPointcloudEditing::turns()
{
    QFETCH(Ogre::Vector3, centre);
    QFETCH(Ogre::Vector3, angles);
    QFETCH(Ogre::Vector3, from);
    QFETCH(Ogre::Vector3, to);
    RAzEDPointcloud part;
    riempi(part, {from.x, from.y, from.z});
    part.rotate(centre, angles.x, angles.y, angles.z);
    const Ogre::Vector3 p = part.punto(0);
    QVERIFY2(vicino(p, to), qPrintable(QString("%1 %2 %3").arg(double(p.x)).arg(double(p.y)).arg(double(p.z))));
}

void TestRAzEDPointcloudEditing::mergeHandsThePointsOver()
{
    RAzEDPointcloud from, into;
    from.setPunti({1, 2, 3, 4, 5, 6}, {0xff0000ffu, 0xff00ff00u});
    into.setPunti({7, 8, 9}, {0xffff0000u});
    into.deleteFakePoints({}, true);
    // Leaves the receiving part with a hidden point, to see that the merge brings it back as kept.
    into.setTenuto(0, false);
    // The points go from the part the call is made on to the one passed in, and are placed before
    // those already there, colours in the same order.
    from.addPointsToGroup(&into);
    QCOMPARE(punti(into), (Punti{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(into.getColorsarray(), (std::vector<quint32>{0xff0000ffu, 0xff00ff00u, 0xffff0000u}));
    QCOMPARE(tenuti(into), Bits(3, true));
    QCOMPARE(into.mostrati(), std::uint64_t(3));
    // The source ends up empty, so no point belongs to both parts.
    QCOMPARE(from.size(), std::uint64_t(0));
    QVERIFY(from.getPointsarray().empty());
    QVERIFY(from.getColorsarray().empty());
}

// The box skips points whose keep bit is off, without waiting for a commit. Each corner is
// gathered axis by axis: the least one takes -4 from the second point, and -2 and 3 from the
// first.
void TestRAzEDPointcloudEditing::boxOfTheKeptPoints()
{
    RAzEDPointcloud part;
    riempi(part, {1, -2, 3, -4, 5, 6, 100, 100, 100});
    part.setTenuto(2, false);
    const Ogre::AxisAlignedBox box = part.calculateVolumeBox();
    QCOMPARE(box.getMinimum(), Ogre::Vector3(-4, -2, 3));
    QCOMPARE(box.getMaximum(), Ogre::Vector3(1, 5, 6));
}

// New room counts as points at once: allocMem(4) gives four kept points coloured 0xffffffff, and
// setSize(2) lowers both the size and the count of shown points.
void TestRAzEDPointcloudEditing::freshRoom()
{
    RAzEDPointcloud part;
    part.allocMem(4);
    QCOMPARE(part.size(), std::uint64_t(4));
    QCOMPARE(part.getColorsarray(), std::vector<quint32>(4, 0xffffffffu));
    QCOMPARE(tenuti(part), Bits(4, true));
    part.setSize(2);
    QCOMPARE(part.size(), std::uint64_t(2));
    QCOMPARE(part.mostrati(), std::uint64_t(2));
}

// The moc file is included right below because the class with Q_OBJECT is declared in this source
// file and not in a header.
VELTOCAD_TEST_MAIN(TestRAzEDPointcloudEditing)
#include "tst_razedpointcloudediting.moc"
