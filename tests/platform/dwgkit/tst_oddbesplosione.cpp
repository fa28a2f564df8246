// The kit's explosion of a block reference: copies of the block's entities,
// outside the database, placed by the reference's plane, insertion point,
// rotation and scales less the block's base point; nested references
// multiply, multiple inserts repeat, and circles, arcs and bulges follow a
// scale that differs between the axes.
#include <QtTest>

#include <cmath>

#include "dxfblocchi.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/oddbesplosione.h"

// Checks the copies copia() makes of a single entity under a matrix, and those explode() makes of
// what a block reference holds. The first tests and the last build entities by hand and place them
// with insert(); the others write a small DXF in memory, read it through servizi() and explode the
// first reference in model space. Results are compared with the source's own points mapped by the
// matrix, or with coordinates worked out by hand. Declaring the metatype lets a matrix travel as a
// column of test data.
Q_DECLARE_METATYPE(OdGeMatrix3d)

namespace {
ExHostAppServices& servizi()
{
    // Built at the first call and kept until the program ends, so the tests that read a drawing
    // share one instance.
    static ExHostAppServices services;
    return services;
}

// Compares axis by axis with a strict bound; a NaN coordinate fails every comparison and so counts
// as far.
bool vicino(const OdGePoint3d& a, const OdGePoint3d& b, double eps = 1e-9)
{
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

// Prints six significant digits, Qt's default for a double. Besides failure messages it serves as
// a set key in multipleInsertRepeatsTheBlock, where smaller rounding differences vanish.
QString testo(const OdGePoint3d& p)
{
    return QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z);
}

// Goes by the order of model space and gives null when no reference is there. The cast also takes
// a multiple insert, which is how that test finds its own.
OdDbBlockReference* primoRiferimento(OdDbDatabase* db)
{
    auto* model = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
    for (const OdDbObjectId& id : model->entities()) {
        if (auto* r = OdDbBlockReference::cast(id.openObject()))
            return r;
    }
    return nullptr;
}

// The rightmost matrix acts first: scale, then turn, then move. With insert(100, 50, 2, 1, 30) the
// point (1, 0) becomes (2, 0), then (1.732, 1), then (101.732, 51).
OdGeMatrix3d insert(double x, double y, double sx, double sy, double degrees)
{
    return OdGeMatrix3d::translation(OdGeVector3d(x, y, 0)) * OdGeMatrix3d::rotation(degrees * M_PI / 180) *
           OdGeMatrix3d::scaling(sx, sy, 1);
}
} // namespace

class TestOdDbEsplosione : public QObject
{
    Q_OBJECT

private slots:
    void curvesFollowTheTransform_data();
    void curvesFollowTheTransform();
    void circleBecomesAnEllipseOnlyUnderTwoScales();
    void bulgesAreSampledUnderTwoScales();
    void partsAreOutsideTheDatabase();
    void planeOfTheReference();
    void nestedReferencesMultiply();
    void multipleInsertRepeatsTheBlock();
    void notFiniteIsLeftOut();
};

// The rows cover equal scales, mirrors and unequal scales, since a circular arc can stay an arc
// only under the first two.
void TestOdDbEsplosione::curvesFollowTheTransform_data()
{
    QTest::addColumn<OdGeMatrix3d>("m");
    QTest::newRow("identity") << OdGeMatrix3d();
    QTest::newRow("moved and turned") << insert(100, 50, 1, 1, 30);
    QTest::newRow("scaled 2") << insert(0, 0, 2, 2, 90);
    QTest::newRow("mirrored") << insert(5, 5, -1, 1, 0);
    QTest::newRow("2 by 1 turned 30") << insert(100, 50, 2, 1, 30);
    // Turning before an unequal scale gives a skew that insert() alone cannot: the images of the x
    // and y axes are no longer perpendicular, so an ellipse's new axes are not the images of its
    // old ones.
    QTest::newRow("turned then 3 by 1") << insert(0, 0, 3, 1, 0) * OdGeMatrix3d::rotation(0.7);
    QTest::newRow("mirrored 1 by 2") << insert(-7, 3, 1, -2, 15);
}

void TestOdDbEsplosione::curvesFollowTheTransform()
{
    QFETCH(OdGeMatrix3d, m);
    // The copy's ends are the images of the source's, and it passes through
    // the image of a point within.
    OdDbArc arc;
    arc.setCenter(OdGePoint3d(3, 4, 0));
    arc.setRadius(5);
    arc.setStartAngle(0.3);
    arc.setEndAngle(2.2);
    OdDbEllipse ellipse;
    ellipse.setCenter(OdGePoint3d(-2, 1, 0));
    ellipse.setMajorAxis(OdGeVector3d(4, 3, 0));
    ellipse.setRadiusRatio(0.4);
    // Starts at 5.5 and ends at 1.0, so the sweep crosses angle zero.
    ellipse.setAngles(5.5, 1.0);
    OdDbLine line;
    line.setStartPoint(OdGePoint3d(1, 2, 0));
    line.setEndPoint(OdGePoint3d(-4, 7, 0));
    // The casts give the braced list one element type; without them its type could not be deduced
    // from three different pointers.
    for (const OdDbCurve* source : {static_cast<const OdDbCurve*>(&arc), static_cast<const OdDbCurve*>(&ellipse),
                                    static_cast<const OdDbCurve*>(&line)}) {
        std::unique_ptr<OdDbEntity> part = OdDbEsplosione::copia(*source, m);
        auto* copy = OdDbCurve::cast(part.get());
        QVERIFY(copy);
        // Arcs run counter-clockwise: a mirrored one starts at the end's image.
        const bool reversed = m.determinante2d() < 0 && source != &line;
        // A line has no sense of rotation, so its ends keep their order even under a mirror.
        const OdGePoint3d a = m.map(reversed ? source->getEndPoint() : source->getStartPoint());
        const OdGePoint3d b = m.map(reversed ? source->getStartPoint() : source->getEndPoint());
        QVERIFY2(vicino(copy->getStartPoint(), a), qPrintable(testo(copy->getStartPoint()) + " " + testo(a)));
        QVERIFY2(vicino(copy->getEndPoint(), b), qPrintable(testo(copy->getEndPoint()) + " " + testo(b)));
        // A point within lies on the copy: the copy passes through its image.
        const double p = source->getStartParam() + 0.37 * (source->getEndParam() - source->getStartParam());
        // The copy may run the other way or be another kind of curve, so the same parameter need
        // not give the same point. The nearest of many samples is sought instead.
        const OdGePoint3d inside = m.map(source->getPointAtParam(p));
        double best = 1e300;
        const int n = 20000;
        for (int i = 0; i <= n; ++i) {
            const double q = copy->getStartParam() + (copy->getEndParam() - copy->getStartParam()) * i / n;
            const OdGePoint3d c = copy->getPointAtParam(q);
            best = std::min(best, std::hypot(c.x - inside.x, c.y - inside.y));
        }
        // The bound leaves room for the sampling: a full circle of radius 15, the largest that a
        // scale of 3 makes of radius 5, is about 94 long, or 0.005 for each of 20000 steps.
        QVERIFY2(best < 1e-2, qPrintable(QString::number(best)));
    }
}

void TestOdDbEsplosione::circleBecomesAnEllipseOnlyUnderTwoScales()
{
    OdDbCircle circle;
    circle.setCenter(OdGePoint3d(1, 1, 0));
    circle.setRadius(5);
    std::unique_ptr<OdDbEntity> same = OdDbEsplosione::copia(circle, insert(10, 0, 3, 3, 40));
    // The cast is also the check of the kind: it gives null if the copy became an ellipse.
    auto* c = OdDbCircle::cast(same.get());
    QVERIFY(c);
    QCOMPARE(c->radius(), 15.0);
    std::unique_ptr<OdDbEntity> two = OdDbEsplosione::copia(circle, insert(0, 0, 2, 1, 0));
    auto* e = OdDbEllipse::cast(two.get());
    QVERIFY(e);
    QVERIFY(e->isClosed());
    // The semi-axes are 5 * 2 = 10 and 5 * 1 = 5, so the ratio is 0.5; the centre (1, 1) goes to
    // (2, 1).
    QCOMPARE(e->majorAxis().length(), 10.0);
    QCOMPARE(e->majorAxis().length() * e->radiusRatio(), 5.0);
    QVERIFY(vicino(e->center(), OdGePoint3d(2, 1, 0)));
}

void TestOdDbEsplosione::bulgesAreSampledUnderTwoScales()
{
    // A half circle of radius 5 by its bulge, scaled 2 by 1.
    OdDbPolyline p;
    // A bulge is the tangent of a quarter of the arc's angle: tan(180 / 4) = 1 for a half circle.
    p.addVertexAt(0, OdGePoint2d(-5, 0), 1);
    p.addVertexAt(1, OdGePoint2d(5, 0));
    // A bulge can describe a circular arc only, so under unequal scales the curve has to become
    // straight pieces.
    std::unique_ptr<OdDbEntity> part = OdDbEsplosione::copia(p, insert(0, 0, 2, 1, 0));
    auto* copy = OdDbPolyline::cast(part.get());
    QVERIFY(copy);
    QVERIFY(!copy->hasBulges());
    // 180 degrees in steps of 5 at most, both ends kept.
    QCOMPARE(copy->numVerts(), 37);
    // Every vertex must lie on the ellipse with semi-axes 10 and 5, the image of the circle; the
    // chords between them are not checked.
    for (int i = 0; i < copy->numVerts(); ++i) {
        const OdGePoint2d q = copy->getPointAt(i);
        QVERIFY2(std::fabs(q.x * q.x / 100 + q.y * q.y / 25 - 1) < 1e-9, qPrintable(QString::number(i)));
    }
    // Under one scale the bulge stays, turned by a mirror.
    std::unique_ptr<OdDbEntity> mirrored = OdDbEsplosione::copia(p, insert(0, 0, -1, 1, 0));
    // The sign of a bulge is its direction of turn, which a mirror reverses: 1 becomes -1.
    QCOMPARE(OdDbPolyline::cast(mirrored.get())->getBulgeAt(0), -1.0);
}

void TestOdDbEsplosione::partsAreOutsideTheDatabase()
{
    DxfBlocchi d;
    d.blocco("B", 5, 0).linea(5, 0, 15, 0).attdef("TAG", "x").fineBlocco();
    d.insert("B", 100, 50, 2, 2, 90);
    // Declared ahead of the parts, which still refer to the drawing: locals are destroyed in
    // reverse order, so the parts go first.
    OdDbDatabasePtr db = servizi().readBuffer(d.dxf());
    OdDbBlockReference* r = primoRiferimento(db.get());
    QVERIFY(r);
    std::vector<std::unique_ptr<OdDbEntity>> parts;
    QCOMPARE(r->explode(parts), eOk);
    QCOMPARE(int(parts.size()), 2);
    auto* line = OdDbLine::cast(parts[0].get());
    QVERIFY(line);
    // The base point (5, 0) is taken off first: the line's start becomes (0, 0) and lands on the
    // insertion point. Its end becomes (10, 0), then (20, 0) by the scale, then (0, 20) by the
    // turn, and lands on (100, 70).
    QVERIFY(vicino(line->startPoint(), OdGePoint3d(100, 50, 0)));
    QVERIFY(vicino(line->endPoint(), OdGePoint3d(100, 70, 0)));
    // The drawing is still theirs, the block is not.
    for (const auto& part : parts) {
        QCOMPARE(part->database(), db.get());
        QVERIFY(!part->blockId().isValid());
        QVERIFY(part->getDbHandle().isNull());
    }
    auto* def = OdDbAttributeDefinition::cast(parts[1].get());
    QVERIFY(def);
    QCOMPARE(def->tag(), OdString("TAG"));
    // The definition takes the reference's quarter turn, and its height follows the scale of 2.
    QVERIFY(std::fabs(def->rotation() - M_PI / 2) < 1e-12);
    QCOMPARE(def->height(), 5.0);
}

void TestOdDbEsplosione::planeOfTheReference()
{
    // Seen from below (normal -z), x runs the other way.
    DxfBlocchi d;
    d.blocco("B").linea(0, 0, 10, 0).fineBlocco();
    // Groups 210, 220 and 230 are the DXF extrusion direction, here (0, 0, -1).
    d.insert("B", 0, 0).gruppi("210\n0\n220\n0\n230\n-1\n");
    OdDbDatabasePtr db = servizi().readBuffer(d.dxf());
    std::vector<std::unique_ptr<OdDbEntity>> parts;
    QCOMPARE(primoRiferimento(db.get())->explode(parts), eOk);
    QCOMPARE(int(parts.size()), 1);
    // For this normal the DXF rule takes the plane's x axis as world y cross normal, (-1, 0, 0),
    // so (10, 0) lands on (-10, 0, 0).
    QVERIFY(vicino(OdDbLine::cast(parts[0].get())->endPoint(), OdGePoint3d(-10, 0, 0)));
}

void TestOdDbEsplosione::nestedReferencesMultiply()
{
    DxfBlocchi d;
    d.blocco("Dentro").linea(0, 0, 1, 0).fineBlocco();
    d.blocco("Fuori").insert("Dentro", 10, 0, 3, 3, 90).fineBlocco();
    d.insert("Fuori", 100, 0, 2, 2, 0);
    OdDbDatabasePtr db = servizi().readBuffer(d.dxf());
    std::vector<std::unique_ptr<OdDbEntity>> parts;
    QCOMPARE(primoRiferimento(db.get())->explode(parts), eOk);
    QCOMPARE(int(parts.size()), 1);
    // One explosion goes one level down: the inner reference comes back as a reference, already
    // carrying the outer placement, and is exploded in its turn.
    auto* inner = OdDbBlockReference::cast(parts[0].get());
    QVERIFY(inner);
    std::vector<std::unique_ptr<OdDbEntity>> lines;
    QCOMPARE(inner->explode(lines), eOk);
    auto* line = OdDbLine::cast(lines.at(0).get());
    // The inner insertion point gives 100 + 2 * 10 = 120, and the unit line, turned upright, is 3
    // * 2 = 6 long.
    QVERIFY(vicino(line->startPoint(), OdGePoint3d(120, 0, 0)));
    QVERIFY(vicino(line->endPoint(), OdGePoint3d(120, 6, 0)));
}

void TestOdDbEsplosione::multipleInsertRepeatsTheBlock()
{
    DxfBlocchi d;
    d.blocco("P").linea(0, 0, 1, 0).fineBlocco();
    d.minsert("P", 10, 10, 3, 2, 5, 7);
    OdDbDatabasePtr db = servizi().readBuffer(d.dxf());
    auto* multi = OdDbMInsertBlock::cast(primoRiferimento(db.get()));
    QVERIFY(multi);
    std::vector<std::unique_ptr<OdDbEntity>> cells;
    QCOMPARE(multi->explode(cells), eOk);
    QCOMPARE(int(cells.size()), 6);
    QSet<QString> starts;
    for (const auto& cell : cells) {
        auto* r = OdDbBlockReference::cast(cell.get());
        // The cells must be plain references; a multiple insert among them would repeat the block
        // again when exploded.
        QVERIFY(r && !OdDbMInsertBlock::cast(r));
        std::vector<std::unique_ptr<OdDbEntity>> lines;
        QCOMPARE(r->explode(lines), eOk);
        starts.insert(testo(OdDbLine::cast(lines.at(0).get())->startPoint()));
    }
    QCOMPARE(starts.size(), 6);
    // The farthest cell is two columns of 5 and one row of 7 from (10, 10).
    QVERIFY(starts.contains(testo(OdGePoint3d(20, 17, 0))));
}

void TestOdDbEsplosione::notFiniteIsLeftOut()
{
    OdDbLine line;
    line.setEndPoint(OdGePoint3d(1, 0, 0));
    // Each factor is finite, but 1e308 * 1e308 overflows to infinity and takes the line's end with
    // it; copia() then answers with null rather than an entity.
    QVERIFY(!OdDbEsplosione::copia(line, insert(0, 0, 1e308, 1e308, 0) * insert(0, 0, 1e308, 1, 0)));
}

// No window or font is needed, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestOdDbEsplosione)
#include "tst_oddbesplosione.moc"
