// The arc helpers of the opening faces: the points of an elliptic arc, the
// vertical faces under and over a section polyline, and the soffit strips.
#include <cmath>

#include <QtTest>

#include "geometry3d/cspliface.h"
#include "styles/ctipomateriale.h"

using Heights = QVector<double>;
using Points = QVector<QPointF>;
// Heights is used as a column of a QTest table, which stores each cell by its metatype and fetches
// it back as that same type.
Q_DECLARE_METATYPE(Heights)
Q_DECLARE_METATYPE(Points)

namespace {

// The tolerance holds for each axis on its own and is inclusive, so the distance between the two
// points may be slightly more than tol. A NaN coordinate makes the comparison false, so it fails a
// check.
bool near(QPointF a, QPointF b, double tol = 1e-9)
{
    return std::fabs(a.x() - b.x()) <= tol && std::fabs(a.y() - b.y()) <= tol;
}

// Twelve significant digits keep a difference of 1e-9 visible on coordinates in the hundreds,
// which is the tolerance the checks use.
QString show(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 12).arg(p.y(), 0, 'g', 12);
}

// A section polyline that starts at its largest x and ends at 0, as the
// arcs of an opening run.
const QPolygonF kSezione(QVector<QPointF>{{10, 100}, {7, 104}, {3, 105}, {0, 101}});

} // namespace

// QtTest runs the private slots by name: a slot ending in _data fills the table, and its partner
// runs once for each row. facciaVerticaleCorta has no table and runs once.
class TestArchi : public QObject
{
    Q_OBJECT

private slots:
    void spezzata_data();
    void spezzata();
    void facciaVerticale_data();
    void facciaVerticale();
    void facciaVerticaleCorta();
    void strisce_data();
    void strisce();
};

// countIn is the count passed in and count the one expected back. size is the length of the
// polygon, in these rows always one more than count.
void TestArchi::spezzata_data()
{
    QTest::addColumn<QPointF>("c1");
    QTest::addColumn<QPointF>("c2");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sweep");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("countIn");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("size");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("last");

    // (a + b) / 2 * pi + 1 = 158.08: bounded to 40.
    QTest::newRow("half circle of radius 50") << QPointF(0, 0) << QPointF(100, 100) << 0.0 << M_PI << false
                                              << 0 << 40 << 41 << QPointF(100, 50) << QPointF(0, 50);
    // The expected values equal those of the row above, because the box is the same whichever
    // corner comes first.
    QTest::newRow("corners given the other way") << QPointF(100, 100) << QPointF(0, 0) << 0.0 << M_PI << false
                                                 << 0 << 40 << 41 << QPointF(100, 50) << QPointF(0, 50);
    // With no sweep the formula gives 50 * 0 + 1 = 1, which is raised to the minimum of 3. All
    // three points fall on the same spot, the top of the circle at angle pi / 2.
    QTest::newRow("no sweep: 3 points at the start")
        << QPointF(0, 0) << QPointF(100, 100) << M_PI / 2 << 0.0 << false << 0 << 3 << 4 << QPointF(50, 100)
        << QPointF(50, 100);
    // pi + 1 = 4.14: 4 points, 5 held.
    QTest::newRow("small half circle") << QPointF(0, 0) << QPointF(2, 2) << 0.0 << M_PI << false << 0 << 4
                                       << 5 << QPointF(2, 1) << QPointF(0, 1);
    // 1.5 * pi / 2 + 1 = 3.36 rounds to 3; the lower quarter of an
    // ellipse 2 wide and 1 high, from below the centre to the right end.
    QTest::newRow("quarter below, negative start") << QPointF(0, 0) << QPointF(4, 2) << -M_PI / 2 << M_PI / 2
                                                   << false << 0 << 3 << 4 << QPointF(2, 0) << QPointF(4, 1);
    // Closed: the last point stops one step short of the start.
    QTest::newRow("closed circle") << QPointF(0, 0) << QPointF(2, 2) << 0.0 << 2 * M_PI << true << 0 << 7 << 8
                                   << QPointF(2, 1)
                                   << QPointF(1 + std::cos(2 * M_PI * 6 / 7), 1 + std::sin(2 * M_PI * 6 / 7));
    // A box of zero width leaves the incoming count of 7 as it was, though the polygon still gets
    // 7 + 1 entries. The two empty points only fill the columns; the test returns before reading
    // them.
    QTest::newRow("no width: nothing written")
        << QPointF(5, 0) << QPointF(5, 100) << 0.0 << M_PI << false << 7 << 7 << 8 << QPointF() << QPointF();
}

void TestArchi::spezzata()
{
    QFETCH(QPointF, c1);
    QFETCH(QPointF, c2);
    QFETCH(double, start);
    QFETCH(double, sweep);
    QFETCH(bool, closed);
    QFETCH(int, countIn);
    QFETCH(int, count);
    QFETCH(int, size);
    QFETCH(QPointF, first);
    QFETCH(QPointF, last);
    CSpliFace builder(0, false);
    QPolygonF points;
    int n = countIn;
    builder.CalcolaSpezArco(c1, c2, start, sweep, points, n, closed);
    QCOMPARE(n, count);
    QCOMPARE(points.size(), size);
    // The arc goes only into the polygon and count passed by the caller; the builder's own list of
    // faces must stay untouched.
    QVERIFY(builder.facce().isEmpty());
    if (std::fabs(c2.x() - c1.x()) == 0)
        return;
    QVERIFY2(near(points.first(), first, 1e-9), qPrintable(show(points.first())));
    // The last arc point is at n - 1, not at points.last(), since the polygon holds one entry
    // beyond the count.
    QVERIFY2(near(points.at(n - 1), last, 1e-9), qPrintable(show(points.at(n - 1))));
    // Every point on the ellipse of the box.
    const double a = std::fabs(c2.x() - c1.x()) / 2, b = std::fabs(c2.y() - c1.y()) / 2;
    const QPointF centre = (c1 + c2) / 2;
    for (int i = 0; i < n; ++i) {
        const QPointF d = points.at(i) - centre;
        // The ellipse equation, x²/a² + y²/b² = 1. For the quarter row a = 2, b = 1 and the first
        // point lies (0, -1) from the centre, giving 0 + 1 - 1 = 0. Both half axes must be
        // non-zero, which the early return ensures for a.
        QVERIFY2(std::fabs(d.x() * d.x() / (a * a) + d.y() * d.y() / (b * b) - 1) < 1e-9,
                 qPrintable(show(points.at(i))));
    }
    // A half circle from angle 0 runs over its top, not under its bottom.
    if (start == 0 && qFuzzyCompare(sweep, M_PI)) {
        double top = -1e300;
        for (int i = 0; i < n; ++i)
            top = std::max(top, points.at(i).y());
        // The bound is below b because the points may straddle the top. With 4 points the angles
        // are 0, 60, 120 and 180 degrees, so the highest reaches only sin 60 = 0.866 of b.
        QVERIFY(top > centre.y() + 0.85 * b);
    }
}

void TestArchi::facciaVerticale_data()
{
    QTest::addColumn<bool>("inf");
    QTest::addColumn<double>("base");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<Heights>("heights");

    // The section's first height is 100; the reference height ends at
    // base + (-10) x 0.5.
    QTest::newRow("Sup starting on its base") << false << 100.0 << false << Heights{100, 104, 105, 101};
    QTest::newRow("Sup within 0.01 of its base") << false << 100.005 << false << Heights{100, 104, 105, 101};
    // A base off the first height by more than the tolerance adds two closing points: the far end
    // at 100.02 - 5 = 95.02, then the start at 100.02.
    QTest::newRow("Sup 0.02 away: closed")
        << false << 100.02 << false << Heights{100, 104, 105, 101, 95.02, 100.02};
    // Heights reflect as 2 * 90 - y, so 104, 105 and 101 become 76, 75 and 79. The row expects the
    // first height to stay 100.
    QTest::newRow("Sup mirrored about its base") << false << 90.0 << true << Heights{100, 76, 75, 79, 85, 90};
    QTest::newRow("Inf over the arc") << true << 120.0 << false << Heights{100, 104, 105, 101, 115, 120};
    // Here the mirror axis is the first height, not the base: 2 * 100 - 104 = 96. The base of 90
    // only sets the closing heights, 85 and 90.
    QTest::newRow("Inf mirrored about the first height")
        << true << 90.0 << true << Heights{100, 96, 95, 99, 85, 90};
    QTest::newRow("Inf within 0.01 of its base") << true << 99.995 << true << Heights{100, 96, 95, 99};
}

void TestArchi::facciaVerticale()
{
    QFETCH(bool, inf);
    QFETCH(double, base);
    QFETCH(bool, mirror);
    QFETCH(Heights, heights);
    CSpliFace builder(0, false);
    CTipoMateriale material;
    CTipoMateriale* mat = &material;
    const QPointF start(500, 200);
    // (0.6, 0.8) has length 1, so a step in the section's x is the same distance in plan. A step
    // of -3 moves the start to (500 - 1.8, 200 - 2.4) = (498.2, 197.6).
    const double dx = 0.6, dy = 0.8, slope = 0.5;
    const tipoPolyRec face =
        inf ? builder.SFNuovaFacciaArcoInfVert3D(kSezione, 4, start, base, mat, dx, dy, slope, mirror,
                                                 QStringLiteral("wall_front"))
            : builder.SFNuovaFacciaArcoSupVert3D(kSezione, 4, start, base, mat, dx, dy, slope, mirror);
    // Both calls hand the face back to the caller and do not add it to the builder's list.
    QVERIFY(builder.facce().isEmpty());
    QCOMPARE(face.polygon().size(), heights.size());
    // qtVert runs parallel to the polygon: entry i is the height of plan point i, so the two sizes
    // must agree.
    QCOMPARE(face.qtVert.size(), heights.size());
    for (int i = 0; i < heights.size(); ++i)
        QVERIFY2(std::fabs(face.qtVert.at(i) - heights.at(i)) < 1e-9,
                 qPrintable(QStringLiteral("%1: %2").arg(i).arg(face.qtVert.at(i))));
    // Along the direction by the section's x steps: -3, -4, -3.
    const Points plan{start, {498.2, 197.6}, {495.8, 194.4}, {494, 192}};
    for (int i = 0; i < plan.size(); ++i)
        QVERIFY2(near(face.polygon().at(i), plan.at(i), 1e-9), qPrintable(show(face.polygon().at(i))));
    // Six points mean the outline was closed: it returns below or above the arc's far end and then
    // the start, reusing their plan positions.
    if (heights.size() == 6) {
        QVERIFY(near(face.polygon().at(4), plan.last()));
        QVERIFY(near(face.polygon().at(5), start));
    }
    QCOMPARE(face.mat, mat);
    // The Sup call takes no part name, so its face must carry an empty one.
    QCOMPARE(face.parte, inf ? QStringLiteral("wall_front") : QString());
}

void TestArchi::facciaVerticaleCorta()
{
    CSpliFace builder(0, false);
    const QPolygonF two(QVector<QPointF>{{10, 0}, {0, 0}});
    for (bool inf : {false, true}) {
        const tipoPolyRec face =
            inf ? builder.SFNuovaFacciaArcoInfVert3D(two, 2, QPointF(), 50, nullptr, 1, 0, 0, false,
                                                     QStringLiteral("wall_back"))
                : builder.SFNuovaFacciaArcoSupVert3D(two, 2, QPointF(), 50, nullptr, 1, 0, 0, false);
        QVERIFY(face.polygon().isEmpty());
        QVERIFY(face.qtVert.isEmpty());
        // A polyline too short for a face gives back a blank record: even the part name passed to
        // the Inf call is not set.
        QVERIFY(face.parte.isEmpty());
    }
    // Only the count given is read, not the polyline's length.
    const tipoPolyRec face =
        builder.SFNuovaFacciaArcoSupVert3D(kSezione, 2, QPointF(), 0, nullptr, 1, 0, 0, false);
    QVERIFY(face.polygon().isEmpty());
}

void TestArchi::strisce_data()
{
    QTest::addColumn<bool>("obliq");
    QTest::addColumn<bool>("mirror");
    QTest::newRow("one polyline") << false << false;
    QTest::newRow("one polyline, mirrored") << false << true;
    QTest::newRow("two polylines") << true << false;
    QTest::newRow("two polylines, mirrored") << true << true;
}

void TestArchi::strisce()
{
    QFETCH(bool, obliq);
    QFETCH(bool, mirror);
    // A second polyline, wider and higher, as a splayed reveal's arc.
    const QPolygonF other(QVector<QPointF>{{14, 110}, {10, 116}, {4, 117}, {0, 111}, {-2, 108}});
    const QPointF start(300, 100), startB(290, 130);
    // Each call uses a fresh builder, so the list holds the strips of one winding only. The lambda
    // returns by value, so the faces outlive the local builder.
    auto build = [&](bool winding) {
        CSpliFace builder(2, true);
        if (obliq)
            builder.SFNuovoArcoFacceObliq3D(kSezione, other, 4, 5, start, startB, 1, 1, 0, 0, nullptr, mirror,
                                            QStringLiteral("wall_no_texture"), winding);
        else
            builder.SFNuovoArcoFacceOriz3D(kSezione, 4, start, nullptr, 1, 0, 0, 30, mirror,
                                           QStringLiteral("wall_no_texture"), winding);
        return builder.facce();
    };
    const QVector<tipoPolyRec> a = build(true), b = build(false);
    // count - 1, or the smaller count - 1, quadrilaterals, in every mode.
    QCOMPARE(a.size(), 3);
    QCOMPARE(b.size(), 3);
    for (int k = 0; k < a.size(); ++k) {
        QCOMPARE(a.at(k).polygon().size(), 4);
        QCOMPARE(a.at(k).parte, QStringLiteral("wall_no_texture"));
        QCOMPARE(b.at(k).parte, QStringLiteral("wall_no_texture"));
        QCOMPARE(a.at(k).gruppo, 0);
        // The same corners the other way round: b reversed is a rotation of a.
        bool rotation = false;
        for (int r = 0; r < 4 && !rotation; ++r) {
            rotation = true;
            for (int i = 0; i < 4; ++i) {
                // Walks b backwards from corner r: r = 0 pairs 0, 1, 2, 3 with 3, 2, 1, 0. The
                // starting corner is left free, since only the direction of the outline matters.
                // Adding 3 keeps the index from going negative.
                const int j = (r + 3 - i) % 4;
                rotation = rotation && near(a.at(k).polygon().at(i), b.at(k).polygon().at(j))
                           && std::fabs(a.at(k).qtVert.at(i) - b.at(k).qtVert.at(j)) < 1e-9;
            }
        }
        QVERIFY2(rotation, qPrintable(QString::number(k)));
    }
    // The first strip: from the start, 3 along x, with the section's
    // heights (mirrored about its first one).
    const auto z = [mirror](double y, double y0) { return mirror ? 2 * y0 - y : y; };
    // The corner orders below are those of winding false; with true the same corners run the other
    // way.
    const tipoPolyRec& f = b.first();
    if (obliq) {
        // a(0), b(0), b(1), a(1).
        QVERIFY(near(f.polygon().at(0), start));
        QVERIFY(near(f.polygon().at(1), startB));
        QVERIFY(near(f.polygon().at(2), startB + QPointF(-4, 0)));
        QVERIFY(near(f.polygon().at(3), start + QPointF(-3, 0)));
        // Each polyline is mirrored about its own first height: 116 becomes 2 * 110 - 116 = 104,
        // and 104 becomes 2 * 100 - 104 = 96.
        const Heights want{100, 110, z(116, 110), z(104, 100)};
        for (int i = 0; i < 4; ++i)
            QVERIFY(std::fabs(f.qtVert.at(i) - want.at(i)) < 1e-9);
    } else {
        // q, p, p', q'.
        QVERIFY(near(f.polygon().at(0), start + QPointF(-3, 0)));
        QVERIFY(near(f.polygon().at(1), start));
        QVERIFY(near(f.polygon().at(2), start + QPointF(0, 30)));
        QVERIFY(near(f.polygon().at(3), start + QPointF(-3, 30)));
        // The far edge, 30 further along y, repeats the near edge's heights, so a strip slopes
        // along the arc but stays level across its depth.
        const Heights want{z(104, 100), 100, 100, z(104, 100)};
        for (int i = 0; i < 4; ++i)
            QVERIFY(std::fabs(f.qtVert.at(i) - want.at(i)) < 1e-9);
    }
    // Fewer than three points: nothing.
    CSpliFace builder(0, false);
    // The return value is true even though no strip is made, so callers cannot read it as a sign
    // that faces were added.
    QVERIFY(builder.SFNuovoArcoFacceOriz3D(kSezione, 2, start, nullptr, 1, 0, 0, 30, false, QString(), true));
    // The first count of 4 would be enough; the second, 2, is the smaller and decides.
    QVERIFY(builder.SFNuovoArcoFacceObliq3D(kSezione, other, 4, 2, start, startB, 1, 1, 0, 0, nullptr, false,
                                            QString(), true));
    QVERIFY(builder.facce().isEmpty());
}

// The checks need no window, so this main starts without a GUI application.
QTEST_GUILESS_MAIN(TestArchi)
#include "tst_cspliface_archi.moc"
