/*
 * Checks the plan geometry routines behind polygon offsets, removal of needless vertices, crossing
 * counts, corner search, segment comparison and image comparison against results worked out by
 * hand. Nearly every check is table driven: a data slot fills rows, the slot of the same name
 * fetches one row, calls the routine and compares. The offset rows serve two checks, one reading
 * the messages shown to the user and the other the returned outcome, so a changed row touches
 * both. Small helpers build outlines and compare them from the first vertex on, which makes
 * starting vertex and sense of travel part of each expected polygon.
 */
#include "core/xgeometriaunit.h"

#include <cmath>

#include <QImage>
#include <QtTest>

#include "elements/ctiposegrec.h"
#include "messagerecord.h"
#include "testenvironment.h"

namespace {

QPolygonF P(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// Compares vertex by vertex from index 0, so the same shape starting at another corner, or run the
// other way, does not match. A difference equal to eps still passes. The size test comes first
// because the loop indexes b by the length of a.
bool near(const QPolygonF& a, const QPolygonF& b, double eps = 1e-3)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::fabs(a.at(i).x() - b.at(i).x()) > eps || std::fabs(a.at(i).y() - b.at(i).y()) > eps)
            return false;
    }
    return true;
}

// The four corners are listed once, without repeating the first, so the side from (0, side) back
// to (0, 0) exists only as the implied closing edge. Rows that want an explicit repeat append it
// themselves.
QPolygonF square(double side)
{
    return P({QPointF(0, 0), QPointF(side, 0), QPointF(side, side), QPointF(0, side)});
}

// Takes its argument by value, so the caller's outline keeps its order. The start changes as well
// as the sense: square(100) comes back beginning at (0, 100).
QPolygonF reversed(QPolygonF p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

// Both texts are compared in full with the recorded messages, so a change of wording in the
// program must be made here too. offsetQuiet() also uses them as keys to find the outcome it
// expects.
const QString kCoincidenti =
    QStringLiteral("Alcuni vertici consecutivi sono coincidenti. Impossibile eseguire l'operazione.");
const QString kParalleli = QStringLiteral("Alcuni dei bordi sono paralleli!");

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data only supplies rows
// to its namesake; renaming one of a pair breaks the link. As the class with Q_OBJECT lives in a
// .cpp, the .moc include at the end of the file is needed for its meta-object code.
class TestXGeometriaPoligoni : public QObject
{
    Q_OBJECT

private slots:
    void offset_data();
    void offset();
    // Same rows as offset(), so the two forms are held to the same points and cannot drift apart.
    void offsetQuiet_data() { offset_data(); }
    void offsetQuiet();
    void offsetContour_data();
    void offsetContour();
    void superflui_data();
    void superflui();
    void equalPolygons();
    void crossings_data();
    void crossings();
    void roomCorners_data();
    void roomCorners();
    void equalSegments_data();
    void equalSegments();
    void images();
    void imagesIgnoreLinePadding();
};

// Positive distances grow and negative ones shrink, whichever way the outline runs. A count of -1
// stands for all the vertices. An empty message means that nothing may be reported; a refused
// outline is expected back unchanged, together with its message.
void TestXGeometriaPoligoni::offset_data()
{
    QTest::addColumn<QPolygonF>("poly");
    QTest::addColumn<double>("dist");
    QTest::addColumn<bool>("aperto");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPolygonF>("expected");
    QTest::addColumn<QString>("message");

    const QPolygonF grown = P({QPointF(-10, -10), QPointF(110, -10), QPointF(110, 110), QPointF(-10, 110)});
    QTest::newRow("grow") << square(100) << 10.0 << false << -1 << grown << QString();
    QTest::newRow("grow, other sense")
        << reversed(square(100)) << 10.0 << false << -1 << reversed(grown) << QString();
    QTest::newRow("shrink") << square(100) << -10.0 << false << -1
                            << P({QPointF(10, 10), QPointF(90, 10), QPointF(90, 90), QPointF(10, 90)})
                            << QString();
    QTest::newRow("shrink, other sense")
        << reversed(square(100)) << -10.0 << false << -1
        << P({QPointF(10, 90), QPointF(90, 90), QPointF(90, 10), QPointF(10, 10)}) << QString();
    // The explicit repeat of (0, 0) makes the closing edge zero long, with no direction to shift
    // along. The outline is therefore expected back as it was, not partly moved.
    QPolygonF repeated = square(100);
    repeated << QPointF(0, 0);
    QTest::newRow("closing repeat refused") << repeated << 10.0 << false << -1 << repeated << kCoincidenti;
    QPolygonF doubled = square(100);
    doubled.insert(2, QPointF(100, 0));
    QTest::newRow("double vertex refused") << doubled << 10.0 << false << -1 << doubled << kCoincidenti;
    // Unlike the coincident case this one is not refused: the edges on both sides of (50, 0) lie
    // on one line and have no single crossing, so that vertex stays at y = 0 while its neighbours
    // move to y = -10, and the message is still given.
    const QPolygonF aligned =
        P({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
    QTest::newRow("aligned vertex stays")
        << aligned << 10.0 << false << -1
        << P({QPointF(-10, -10), QPointF(50, 0), QPointF(110, -10), QPointF(110, 110), QPointF(-10, 110)})
        << kParalleli;
    // Only the first four take part; the fifth is left as it was.
    QPolygonF extra = square(100);
    extra << QPointF(500, 500);
    QPolygonF extraGrown = grown;
    extraGrown << QPointF(500, 500);
    QTest::newRow("first n only") << extra << 10.0 << false << 4 << extraGrown << QString();
    // Open: the ends move square to their own edges.
    const QPolygonF ell = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)});
    QTest::newRow("open grow") << ell << 10.0 << true << -1
                               << P({QPointF(0, -10), QPointF(110, -10), QPointF(110, 100)}) << QString();
    QTest::newRow("open shrink") << ell << -10.0 << true << -1
                                 << P({QPointF(0, 10), QPointF(90, 10), QPointF(90, 100)}) << QString();
    // An open outline has no closing edge: ends that meet are no fault,
    // and the end vertices do not come from the closing edge.
    const QPolygonF loop = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 0)});
    // The last edge runs at 45 degrees, so a shift of 10 is h = 7.07 along each axis and the end
    // (0, 0) lands on (-h, h). The shifted edge is then y = x + 2h, which meets x = 110 at y = 110
    // + 2h, about 124.14: the third expected vertex.
    const double h = 10 / std::sqrt(2.0);
    QTest::newRow("open, ends meeting")
        << loop << 10.0 << true << -1
        << P({QPointF(0, -10), QPointF(110, -10), QPointF(110, 100 + 10 + 2 * h), QPointF(-h, h)})
        << QString();
    // Its closing edge would be parallel to the first one.
    const QPolygonF steps =
        P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(200, 100), QPointF(200, 0)});
    // Here a positive distance moves the first edge up to y = 10, where in the "open grow" row it
    // goes down to y = -10. The signed area, taken as if the outline were closed, is -10000 here
    // and +5000 there, so the outward side lies on the other hand.
    QTest::newRow("open, closing edge of no account")
        << steps << 10.0 << true << -1
        << P({QPointF(0, 10), QPointF(90, 10), QPointF(90, 110), QPointF(210, 110), QPointF(210, 0)})
        << QString();
    QTest::newRow("empty") << QPolygonF() << 10.0 << false << -1 << QPolygonF() << QString();
}

void TestXGeometriaPoligoni::offset()
{
    QFETCH(QPolygonF, poly);
    QFETCH(double, dist);
    QFETCH(bool, aperto);
    QFETCH(int, count);
    QFETCH(QPolygonF, expected);
    QFETCH(QString, message);

    MessageRecord record;
    // Works on the fetched copy in place; the moved points are read back from poly. The record is
    // made before the call and read after it.
    RiduciEspandiPoly(poly, dist, aperto, count);
    QVERIFY2(near(poly, expected), qPrintable(QString::number(poly.size())));
    QCOMPARE(record.texts(), message.isEmpty() ? QStringList() : QStringList{message});
}

// The quiet form moves the same points and tells no one: what the talking
// form would have said comes back as its answer.
void TestXGeometriaPoligoni::offsetQuiet()
{
    QFETCH(QPolygonF, poly);
    QFETCH(double, dist);
    QFETCH(bool, aperto);
    QFETCH(int, count);
    QFETCH(QPolygonF, expected);
    QFETCH(QString, message);

    MessageRecord record;
    const EsitoRiduciEspandi esito = RiduciEspandiPolyMuto(poly, dist, aperto, count);
    QVERIFY2(near(poly, expected), qPrintable(QString::number(poly.size())));
    QVERIFY(record.texts().isEmpty());
    // Turns the row's message into the matching outcome. An empty message, the empty outline's
    // included, means kOffsetFatto; the aligned vertex gives kOffsetBordiParalleli although the
    // other vertices have moved.
    const EsitoRiduciEspandi told = message == kCoincidenti ? kOffsetVerticiCoincidenti
                                    : message == kParalleli ? kOffsetBordiParalleli
                                                            : kOffsetFatto;
    QCOMPARE(esito, told);
}

// A closed contour offset into simple outlines: the crossings of the
// shifted edges while they give it, vertex for vertex; the true offset
// where they would cross over, turn inside out or leave the pieces joined.
void TestXGeometriaPoligoni::offsetContour_data()
{
    QTest::addColumn<QPolygonF>("poly");
    QTest::addColumn<double>("dist");
    QTest::addColumn<QVector<QPolygonF>>("expected");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QString>("message");

    using V = QVector<QPolygonF>;
    const QPolygonF grown = P({QPointF(-10, -10), QPointF(110, -10), QPointF(110, 110), QPointF(-10, 110)});
    QTest::newRow("grow") << square(100) << 10.0 << V{grown} << true << QString();
    QTest::newRow("shrink, other sense")
        << reversed(square(100)) << -10.0
        << V{P({QPointF(10, 90), QPointF(90, 90), QPointF(90, 10), QPointF(10, 10)})} << true << QString();
    QTest::newRow("aligned vertex stays")
        << P({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)}) << 10.0
        << V{P({QPointF(-10, -10), QPointF(50, 0), QPointF(110, -10), QPointF(110, 110), QPointF(-10, 110)})}
        << true << kParalleli;
    QPolygonF repeated = square(100);
    repeated << QPointF(0, 0);
    QTest::newRow("closing repeat refused") << repeated << 10.0 << V{repeated} << true << kCoincidenti;
    const QPolygonF ell = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(50, 50),
                             QPointF(50, 100), QPointF(0, 100)});
    // The arms are 50 wide and lose 30 on each side. Plain crossings of the shifted edges would
    // still give six points, but turned over: the lower arm's bottom at y = 30 and its top at y =
    // 20. The wanted answer is no piece at all.
    QTest::newRow("L shrunk away") << ell << -30.0 << V{} << false << QString();
    // The limit case: all four corners would meet at (50, 50), and an outline without area counts
    // as none.
    QTest::newRow("square shrunk away") << square(100) << -50.0 << V{} << false << QString();
    // Two squares of side 100 joined by a neck from y = 40 to y = 60. Shrinking by 15 takes 30 off
    // a neck 20 wide, so it disappears, and each square keeps a side of 70, starting at x = 15 and
    // at x = 150 + 15 = 165.
    const QPolygonF dumbbell = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 40), QPointF(150, 40),
                                  QPointF(150, 0), QPointF(250, 0), QPointF(250, 100), QPointF(150, 100),
                                  QPointF(150, 60), QPointF(100, 60), QPointF(100, 100), QPointF(0, 100)});
    QTest::newRow("dumbbell splits") << dumbbell << -15.0
                                     << V{square(70).translated(15, 15), square(70).translated(165, 15)}
                                     << false << QString();
    // A C whose mouth, 10 wide, closes: the outline and the gap it
    // encloses, running the other way.
    const QPolygonF c = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100), QPointF(0, 55),
                           QPointF(20, 55), QPointF(20, 80), QPointF(80, 80), QPointF(80, 20),
                           QPointF(20, 20), QPointF(20, 45), QPointF(0, 45)});
    // Growing by 6 takes 12 from the mouth of 10. The outside, 0 to 100, becomes -6 to 106, side
    // 112; the hollow, 20 to 80, narrows to 26 to 74, side 48.
    const QPolygonF outer = square(112).translated(-6, -6);
    const QPolygonF gap = reversed(square(48).translated(26, 26));
    // near() is strict about the first vertex, so the gap is turned round to start at (26, 26)
    // while still running opposite to the outline. The row below does the same for the outline,
    // which must start at (-6, -6).
    QTest::newRow("C closes its mouth")
        << c << 6.0 << V{outer, P({gap.last()}) + gap.mid(0, 3)} << false << QString();
    QTest::newRow("C closes its mouth, other sense")
        << reversed(c) << 6.0 << V{P({outer.first()}) + reversed(outer.mid(1)), square(48).translated(26, 26)}
        << false << QString();
}

void TestXGeometriaPoligoni::offsetContour()
{
    QFETCH(QPolygonF, poly);
    QFETCH(double, dist);
    QFETCH(QVector<QPolygonF>, expected);
    QFETCH(bool, inPlace);
    QFETCH(QString, message);

    MessageRecord record;
    // Set to the opposite of the expected answer, so the check below passes only if the call
    // really writes the flag.
    bool corrispondenti = !inPlace;
    const QList<QPolygonF> out = RiduciEspandiContorno(poly, dist, corrispondenti);
    QCOMPARE(record.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(corrispondenti, inPlace);
    QCOMPARE(out.size(), expected.size());
    // Pieces may come in any order. As the counts are already equal and the expected outlines of a
    // row differ from each other, finding every one of them leaves no piece unaccounted for.
    for (const QPolygonF& want : expected) {
        bool found = false;
        for (const QPolygonF& piece : out)
            found = found || near(piece, want);
        QVERIFY2(found, qPrintable(QStringLiteral("%1 vertices first").arg(want.size())));
    }
}

// Each vertex has a height at the same index in z, and both lists must lose the same entries. A
// vertex is superfluous only if it repeats its neighbour or lies in line with its neighbours in
// height as well as in plan.
void TestXGeometriaPoligoni::superflui_data()
{
    QTest::addColumn<QPolygonF>("poly");
    QTest::addColumn<QVector<double>>("z");
    QTest::addColumn<QPolygonF>("expected");
    QTest::addColumn<QVector<double>>("expectedZ");
    QTest::addColumn<bool>("aperto");

    const QPolygonF five =
        P({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
    QTest::newRow("aligned") << five << QVector<double>{0, 0, 0, 0, 0} << square(100)
                             << QVector<double>{0, 0, 0, 0} << false;
    QTest::newRow("aligned in plan, not in height")
        << five << QVector<double>{0, 5, 0, 0, 0} << five << QVector<double>{0, 5, 0, 0, 0} << false;
    // Halfway from (0, 0) to (100, 0) the height going from 0 to 10 is 5, just what the vertex
    // has, so it goes. In the row above the heights around it are 0 and 0, and the same 5 keeps
    // it.
    QTest::newRow("aligned in 3D") << five << QVector<double>{0, 5, 10, 10, 0} << square(100)
                                   << QVector<double>{0, 10, 10, 0} << false;
    QPolygonF closing = square(100);
    closing << QPointF(0, 0);
    QTest::newRow("closing repeat") << closing << QVector<double>{1, 2, 3, 4, 1} << square(100)
                                    << QVector<double>{1, 2, 3, 4} << false;
    const QPolygonF doubled =
        P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
    QTest::newRow("repeated") << doubled << QVector<double>{1, 2, 2, 3, 4} << square(100)
                              << QVector<double>{1, 2, 3, 4} << false;
    // Going back along the same line is on the line all the same.
    const QPolygonF back =
        P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(100, 50), QPointF(0, 100)});
    QTest::newRow("doubling back") << back << QVector<double>{0, 0, 0, 0, 0}
                                   << P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(0, 100)})
                                   << QVector<double>{0, 0, 0, 0} << false;
    QTest::newRow("two points") << P({QPointF(0, 0), QPointF(10, 0)}) << QVector<double>{0, 0}
                                << P({QPointF(0, 0), QPointF(10, 0)}) << QVector<double>{0, 0} << false;
    // An open outline keeps its ends.
    const QPolygonF loop = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 0)});
    QTest::newRow("ends meeting, closed")
        << loop << QVector<double>{1, 2, 3, 1} << P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)})
        << QVector<double>{1, 2, 3} << false;
    QTest::newRow("ends meeting, open")
        << loop << QVector<double>{1, 2, 3, 1} << loop << QVector<double>{1, 2, 3, 1} << true;
    // The first vertex (50, 0) lies between the last, (0, 0), and the second, (100, 0). Closed, it
    // goes and the outline begins at the old second vertex; open, it is an end and has no vertex
    // before it.
    const QPolygonF onLine = P({QPointF(50, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 0)});
    QTest::newRow("first between last and second, closed")
        << onLine << QVector<double>{0, 0, 0, 0} << P({QPointF(100, 0), QPointF(100, 100), QPointF(0, 0)})
        << QVector<double>{0, 0, 0} << false;
    QTest::newRow("first between last and second, open")
        << onLine << QVector<double>{0, 0, 0, 0} << onLine << QVector<double>{0, 0, 0, 0} << true;
    QTest::newRow("open, inner vertices go")
        << P({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0), QPointF(100, 100), QPointF(100, 100)})
        << QVector<double>{0, 0, 0, 0, 0} << P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)})
        << QVector<double>{0, 0, 0} << true;
}

void TestXGeometriaPoligoni::superflui()
{
    QFETCH(QPolygonF, poly);
    QFETCH(QVector<double>, z);
    QFETCH(QPolygonF, expected);
    QFETCH(QVector<double>, expectedZ);
    QFETCH(bool, aperto);
    // Both lists are changed in place. Vertices are dropped and not recalculated, so plain
    // equality will do where the offsets need near().
    eliminaPuntiSuperflui(poly, z, aperto);
    QCOMPARE(poly, expected);
    QCOMPARE(z, expectedZ);
}

// Equality here means the same vertices in the same order: the same square started from its second
// corner, or run backwards, counts as different.
void TestXGeometriaPoligoni::equalPolygons()
{
    const QPolygonF a = square(100);
    QPolygonF rotated = a.mid(1);
    rotated << a.first();
    QVERIFY(polyEqual(a, square(100)));
    QVERIFY(polyEqual(QPolygonF(), QPolygonF()));
    QVERIFY(!polyEqual(a, rotated));
    QVERIFY(!polyEqual(a, reversed(a)));
    QVERIFY(!polyEqual(a, a.mid(0, 3)));
}

// Both the line and the sides are finite. "Inside only" gives 0 although its prolongation would
// cut two sides, and "closing edge" meets just the side from (0, 100) to (0, 0), which is implied
// by the vertex list.
void TestXGeometriaPoligoni::crossings_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<int>("count");
    QTest::newRow("through") << QLineF(-50, 50, 150, 50) << 2;
    QTest::newRow("ending inside") << QLineF(-50, 50, 50, 50) << 1;
    QTest::newRow("inside only") << QLineF(20, 50, 80, 50) << 0;
    QTest::newRow("closing edge") << QLineF(-50, 50, 10, 50) << 1;
    QTest::newRow("outside") << QLineF(-50, 150, 150, 150) << 0;
}

void TestXGeometriaPoligoni::crossings()
{
    QFETCH(QLineF, line);
    QFETCH(int, count);
    QCOMPARE(numeroIntersezioni(square(100), line), count);
}

void TestXGeometriaPoligoni::roomCorners_data()
{
    QTest::addColumn<QPolygonF>("poly");
    QTest::addColumn<QVector<QPointF>>("corners");
    const QPolygonF midSide =
        P({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0), QPointF(100, 60), QPointF(0, 60)});
    const QVector<QPointF> four{QPointF(0, 0), QPointF(100, 0), QPointF(100, 60), QPointF(0, 60)};
    QTest::newRow("extra vertex on a side") << midSide << four;
    QPolygonF closed = midSide;
    closed << QPointF(0, 0);
    QTest::newRow("closing repeat") << closed << four;
    // 150 degrees at (50, 10) is no corner; 135 at the chamfer ends is.
    const QPolygonF obtuse =
        P({QPointF(0, 0), QPointF(50, 10), QPointF(100, 0), QPointF(100, 60), QPointF(0, 60)});
    QTest::newRow("obtuse vertex") << obtuse
                                   << QVector<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(100, 60),
                                                       QPointF(0, 60)};
    // At (90, 0) and (100, 10) the sides turn by 45 degrees, leaving an angle of 135, equal to the
    // second argument passed in roomCorners(). The row thus also fixes that an angle right at that
    // value is kept.
    const QPolygonF chamfer =
        P({QPointF(0, 0), QPointF(90, 0), QPointF(100, 10), QPointF(100, 60), QPointF(0, 60)});
    QTest::newRow("chamfer") << chamfer
                             << QVector<QPointF>{QPointF(0, 0), QPointF(90, 0), QPointF(100, 10),
                                                 QPointF(100, 60), QPointF(0, 60)};
    QTest::newRow("two points") << P({QPointF(0, 0), QPointF(1, 0)}) << QVector<QPointF>();
}

void TestXGeometriaPoligoni::roomCorners()
{
    QFETCH(QPolygonF, poly);
    QFETCH(QVector<QPointF>, corners);
    const QVector<QPointF> found = extractRoomCorners(poly, 135, 170, 1e-6);
    // Must precede the loop, which indexes found by the length of corners. The corners are also
    // expected in outline order.
    QCOMPARE(found.size(), corners.size());
    for (int i = 0; i < corners.size(); ++i) {
        QVERIFY(std::fabs(found.at(i).x() - corners.at(i).x()) < 1e-9);
        QVERIFY(std::fabs(found.at(i).y() - corners.at(i).y()) < 1e-9);
    }
}

void TestXGeometriaPoligoni::equalSegments_data()
{
    QTest::addColumn<QLineF>("a");
    QTest::addColumn<QLineF>("b");
    QTest::addColumn<double>("tol");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << QLineF(0, 0, 100, 50) << QLineF(0, 0, 100, 50) << 0.1 << true;
    QTest::newRow("reversed") << QLineF(0, 0, 100, 50) << QLineF(100, 50, 0, 0) << 0.1 << true;
    // Both ends have x = 10, so putting the ends in order by x alone could not pair them; y has to
    // count too.
    QTest::newRow("vertical reversed") << QLineF(10, 80, 10, 0) << QLineF(10, 0, 10, 80) << 0.1 << true;
    QTest::newRow("within tolerance") << QLineF(0, 0, 100, 50) << QLineF(0.05, 0, 100, 50.05) << 0.1 << true;
    // The difference is 0.1, equal to the tolerance, and the answer is false: a difference must be
    // smaller than the tolerance to be let through.
    QTest::newRow("beyond tolerance") << QLineF(0, 0, 100, 50) << QLineF(0.1, 0, 100, 50) << 0.1 << false;
    QTest::newRow("sharing one end") << QLineF(0, 0, 100, 50) << QLineF(0, 0, 100, 60) << 0.1 << false;
}

void TestXGeometriaPoligoni::equalSegments()
{
    QFETCH(QLineF, a);
    QFETCH(QLineF, b);
    QFETCH(double, tol);
    QFETCH(bool, equal);
    // Placed differently: the comparison is of the scene ends.
    CTipoSegRec s1(QLineF(QPointF(), a.p2() - a.p1()), nullptr, nullptr);
    s1.setPos(a.p1());
    CTipoSegRec s2(b, nullptr, nullptr);
    QCOMPARE(SegmentiUgualiDblParam(&s1, &s2, tol), equal);
    QCOMPARE(SegmentiUgualiDblParam(&s2, &s1, tol), equal);
}

void TestXGeometriaPoligoni::images()
{
    QImage a(8, 5, QImage::Format_ARGB32);
    a.fill(Qt::red);
    a.setPixel(3, 2, qRgb(0, 0, 255));
    QImage same = a.copy();
    QImage other = a.copy();
    // The very last pixel, so a comparison that stops short of the end of the data would miss it.
    other.setPixel(7, 4, qRgb(0, 255, 0));
    // All the colours are opaque, so the picture looks the same in both formats; it is the format
    // itself that must make the image and its hash differ.
    const QImage converted = a.convertToFormat(QImage::Format_RGB32);
    QImage wider(5, 8, QImage::Format_ARGB32);
    wider.fill(Qt::red);

    QCOMPARE(calculateImageHash(a).size(), 16);
    QVERIFY(calculateImageHash(QImage()).isEmpty());
    QCOMPARE(calculateImageHash(a), calculateImageHash(same));
    QVERIFY(areImagesEqual(a, same));
    QVERIFY(!areImagesEqual(a, other));
    QVERIFY(!areImagesEqual(a, converted));
    QVERIFY(calculateImageHash(a) != calculateImageHash(converted));
    // The same bytes read as another shape are another picture.
    QImage flat(reinterpret_cast<const uchar*>(a.constBits()), 4, 10, QImage::Format_ARGB32);
    QVERIFY(calculateImageHash(flat) != calculateImageHash(a));
    QVERIFY(!areImagesEqual(a, wider));
    QVERIFY(areImagesEqual(QImage(), QImage()));
}

void TestXGeometriaPoligoni::imagesIgnoreLinePadding()
{
    // Three grey pixels a line: each line is padded to four bytes.
    QImage a(3, 2, QImage::Format_Grayscale8);
    a.fill(100);
    QImage b = a.copy();
    // Guards the indices below: byte 3 of a line is padding only if the line is four bytes long,
    // and the second line's padding is then at 4 + 3 = 7.
    QCOMPARE(a.bytesPerLine(), 4);
    a.bits()[3] = 0;
    b.bits()[3] = 255;
    b.bits()[a.bytesPerLine() + 3] = 7;
    QCOMPARE(calculateImageHash(a), calculateImageHash(b));
    QVERIFY(areImagesEqual(a, b));
    // Byte 2 is the last real pixel of the first line, 101 against 100. It shows that leaving out
    // the padding does not leave out the pixel beside it.
    b.bits()[2] = 101;
    QVERIFY(!areImagesEqual(a, b));
}

VELTOCAD_TEST_MAIN(TestXGeometriaPoligoni)
#include "tst_xgeometriaunit_poligoni.moc"
