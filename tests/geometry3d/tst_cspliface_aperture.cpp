// The faces of a door or window in the planes of its wall's two faces, and
// the set-up they are built from: a wall 30 thick and 300 high along the
// scene's x from (100, 50) to (1100, 50), its openings' plan polygons taken
// from the wall's plan drawing as the wall builder takes them.
#include <algorithm>
#include <cmath>

#include <QRegularExpression>
#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "geometry3d/cspliface.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"

namespace {

using A = CTipoAperturaRec;

// One opening and its wall.
struct Caso
{
    // The defaults make a plain window without jambs, 200 along the wall; the tables state just
    // what differs from it.
    int tipo = A::kPFnoMazzette;
    int forma = A::kPFnormale;
    double dist = 200;
    double width = 90;
    // Measured from the sill, not from the floor: with the default sill the head comes to 85 + 145
    // = 230, the height found in many of the expected faces. The circle rows don't depend on it,
    // since their height follows from the width.
    double altezza = 145;
    double sill = 85;
    bool door = false;
    // Swaps the roles of the wall's two faces. Expected faces keep their place and trade the names
    // wall_front and wall_back.
    bool bi = false;
    bool glass = false;
    bool autoJambs = false;
    // Jamb sizes, given to both sides of the opening alike. They differ from each other (5 and 3)
    // so that a result which mixes them up shows in the sums: 230 + 3 = 233 but 230 + 5 = 235.
    double amp = 5;
    double dim = 3;
    // The rise of the lowered arches. The default 50 is above half the default width, 45, so a row
    // that wants a flat segment has to set a smaller value.
    double val = 50;
    // Base heights at the two ends of the wall, which is 1000 long. With 0 and 100 the base climbs
    // 1 in 10, so an opening from 200 to 300 stands on 20 at one end and 30 at the other.
    double quota0 = 0;
    double quota1 = 0;
    // Visibility of the wall's faces. Hiding one drops its faces in the wall plane, while the
    // lining through the thickness stays.
    bool front = true;
    bool back = true;
};

// Sets the jamb type and the shape and leaves the rest at the defaults, so the result can be used
// as it is or varied further with con.
Caso caso(int tipo, int forma)
{
    Caso c;
    c.tipo = tipo;
    c.forma = forma;
    return c;
}

// Takes the case by value, changes the copy and returns it. The base case stays as it was, so
// several rows can start from one window, and calls can be nested or fed from another call's
// result.
template <class F>
Caso con(Caso c, F change)
{
    change(c);
    return c;
}

// Rounds to a millionth before printing, so that 229.99999999 and 230 give the same text. The
// expected faces are compared as strings, where the smallest rounding noise would otherwise count
// as a difference.
QString altezza(double z)
{
    return QString::number(std::round(z * 1e6) / 1e6, 'g', 10);
}

} // namespace

// Lets a Caso travel through QVariant, which the test tables need for their columns. It has to
// stand at global scope and ahead of the first addColumn<Caso> or QFETCH.
Q_DECLARE_METATYPE(Caso)

class TestAperture : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after every row of a table, not just once per test, so
    // walls and openings added by one row are not carried to the next through m_floor.
    void init();
    void cleanup();

    void impostazione_data();
    void impostazione();
    void archiDelCentroRibassato_data();
    void archiDelCentroRibassato();
    void facceNeiPiani_data();
    void facceNeiPiani();
    void vetroDelCerchio();
    void facceNelloSpessore_data();
    void facceNelloSpessore();
    void soffittiEAnelli_data();
    void soffittiEAnelli();
    void triangoliConCoordinate_data();
    void triangoliConCoordinate();
    void documentoIntatto();
    void poligonoSbagliato_data();
    void poligonoSbagliato();
    void senzaMuro();

private:
    // The second argument is half the thickness: 15 gives the wall of 30, and 0 the wall of no
    // thickness that documentoIntatto needs.
    CTipoMurRec* muro(const Caso& c, double half = 15);
    CTipoAperturaRec* apertura(CTipoMurRec* wall, const Caso& c);
    // The opening's plan polygon in scene coordinates.
    static QPolygonF pianta(CTipoMurRec* wall, int index = 0);
    // A face as "part: i z, i z, ..." with each vertex named by the
    // polygon's points it lies on (1=2 where two coincide); an arched face
    // by its ends and its vertex count.
    static QString descrivi(const tipoPolyRec& face, const QPolygonF& P);

    FloorFixture m_fix;
    // Set by init from the fixture and used by muro as the place for new walls. It is meant for
    // use between init and cleanup.
    CTipoLucRec* m_floor = nullptr;
};

void TestAperture::init()
{
    m_floor = m_fix.begin();
}

void TestAperture::cleanup()
{
    m_fix.end();
}

CTipoMurRec* TestAperture::muro(const Caso& c, double half)
{
    CTipoMurRec* wall = addTestWall(m_floor, m_fix.document(), QLineF(100, 50, 1100, 50), half);
    // The height counts from the base, so a wall on a sloping base has a sloping top as well: over
    // bases of 20 and 30 the tops are 320 and 330.
    wall->setAltezP(300, 300);
    wall->setQuotaP(c.quota0, c.quota1);
    wall->setVis_Front(c.front);
    wall->setVis_Back(c.back);
    return wall;
}

CTipoAperturaRec* TestAperture::apertura(CTipoMurRec* wall, const Caso& c)
{
    // The opening gets its wall here, and that is how the builder finds one later; senzaMuro
    // creates an opening without this link.
    auto* o =
        new CTipoAperturaRec(c.dist, c.width, m_fix.document()->defaultOpening(), m_fix.document(), wall);
    o->setDist_abs_extr_1(c.dist);
    o->setPortaSI(c.door);
    o->setDavSoglia(c.sill);
    o->setAltezza(c.altezza);
    o->setTipoPF(c.tipo);
    o->setFormaPF(c.forma);
    o->setBiPF(c.bi);
    o->setTipoVisibilita(c.glass ? 1 : 0);
    o->setDimAutoPF(c.autoJambs);
    // Both sides get equal jambs, so the expected values hold for the start and the end of the
    // opening alike.
    for (int side : {0, 1}) {
        o->setAmpMazzPF(side, c.amp);
        o->setDimMazzPF(side, c.dim);
    }
    o->setValPF(c.val);
    // Runs after all the setters, and pianta is called after it in turn, so the plan polygon is
    // taken from the finished opening.
    wall->updateOpening();
    return o;
}

// Asks the wall for its plan drawing and keeps just the voids; the other lists are filled because
// the call wants them. The index is the opening's position in the wall's list of openings. In the
// expected faces points 0 to 3 run along the start side from side A to side B, and points 4 to 7
// come back along the end side.
QPolygonF TestAperture::pianta(CTipoMurRec* wall, int index)
{
    QVector<QLineF> fronts, backs;
    QVector<CColorLineF> records;
    QVector<QPolygonF> voids;
    wall->getListDrawPolygon(fronts, backs, records, voids, false);
    // The polygon is mapped from the wall's coordinates to the scene's, in which the faces are
    // compared. An index out of range gives an empty polygon through value() instead of an
    // assertion.
    return wall->mapToScene(voids.value(index));
}

QString TestAperture::descrivi(const tipoPolyRec& face, const QPolygonF& P)
{
    // Names a vertex by the plan points within a millionth of it, followed by its height. Without
    // jambs points 1 and 2 coincide and give 1=2; a vertex on none of the points gives a question
    // mark, which matches no expected text.
    auto vertex = [&](int i) -> QString {
        QStringList names;
        for (int k = 0; k < P.size(); ++k) {
            if (QLineF(P.at(k), face.polygon().at(i)).length() < 1e-6)
                names << QString::number(k);
        }
        // A missing height reads as 0 through value(), so a height list that is too short shows up
        // as a wrong text and not as a crash.
        return (names.isEmpty() ? QStringLiteral("?") : names.join(QLatin1Char('='))) + QLatin1Char(' ')
               + altezza(face.qtVert.value(i));
    };
    const int n = face.polygon().size();
    QStringList out;
    // Four corners are written out in full. Any other count gives just the two ends and the number
    // of vertices, so what lies between them in an arch or an eight-point sill has to be checked
    // elsewhere. The face must have at least one vertex.
    if (n == 4) {
        for (int i = 0; i < n; ++i)
            out << vertex(i);
        return face.parte + QStringLiteral(": ") + out.join(QStringLiteral(", "));
    }
    return face.parte + QStringLiteral(": ") + vertex(0) + QStringLiteral(" ... ") + vertex(n - 1)
           + QStringLiteral(" (%1)").arg(n);
}

// --- the set-up ---

void TestAperture::impostazione_data()
{
    QTest::addColumn<Caso>("c");
    QTest::addColumn<double>("zb0");
    QTest::addColumn<double>("zb1");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("hA");
    QTest::addColumn<double>("hC");

    const Caso window = caso(A::kPFnoMazzette, A::kPFnormale);
    const Caso jambs = caso(A::kPFMazzRette, A::kPFnormale);
    QTest::newRow("window") << window << 0.0 << 0.0 << 85.0 << 230.0 << 0.0 << 0.0 << 230.0 << 230.0;
    // The head on side A rises by the 3 of the rebate: 230 + 3 = 233.
    QTest::newRow("straight jambs 5 x 3")
        << jambs << 0.0 << 0.0 << 85.0 << 230.0 << 5.0 << 3.0 << 233.0 << 233.0;
    // The automatic sizes replace the stored 5 and 3 with 8 and 8, so the head becomes 230 + 8 =
    // 238.
    QTest::newRow("automatic jamb sizes") << con(jambs, [](Caso& c) { c.autoJambs = true; }) << 0.0 << 0.0
                                          << 85.0 << 230.0 << 8.0 << 8.0 << 238.0 << 238.0;
    // An opening type without jambs gives zero sizes even when automatic sizing is on.
    QTest::newRow("no jambs whatever is stored") << con(window, [](Caso& c) { c.autoJambs = true; }) << 0.0
                                                 << 0.0 << 85.0 << 230.0 << 0.0 << 0.0 << 230.0 << 230.0;
    // Changes one of the two sizes alone: a goes to 4 while m and the heads stay with the 3 of the
    // other.
    QTest::newRow("jambs of two sizes") << con(jambs, [](Caso& c) { c.amp = 4; }) << 0.0 << 0.0 << 85.0
                                        << 230.0 << 4.0 << 3.0 << 233.0 << 233.0;
    // The rebate line is at 230 + 3 = 233 and the splay adds another 5 on side A, giving 238. The
    // niche in the next row has no 3 to add, so its heights are 230 and 235.
    QTest::newRow("oblique jambs") << caso(A::kPFMazzObliq, A::kPFnormale) << 0.0 << 0.0 << 85.0 << 230.0
                                   << 5.0 << 3.0 << 238.0 << 233.0;
    QTest::newRow("oblique niche") << caso(A::kPFNicchiaObliq, A::kPFnormale) << 0.0 << 0.0 << 85.0 << 230.0
                                   << 5.0 << 3.0 << 235.0 << 230.0;
    QTest::newRow("segmental arch, oblique jambs") << caso(A::kPFMazzObliq, A::kPFcentroRibassato) << 0.0
                                                   << 0.0 << 85.0 << 230.0 << 5.0 << 3.0 << 238.0 << 233.0;
    QTest::newRow("semicircular arch, jambs: springing at t")
        << caso(A::kPFMazzRette, A::kPFarcoSemicircolare) << 0.0 << 0.0 << 85.0 << 230.0 << 5.0 << 3.0
        << 230.0 << 230.0;
    // The springing is the centre of the circle: sill 85 plus half the width, 135. The bottom line
    // is expected a tenth lower, at 134.9, so the straight part between the two halves keeps a
    // small height.
    QTest::newRow("circle of width 100") << con(window,
                                                [](Caso& c) {
                                                    c.forma = A::kPFcircolare;
                                                    c.width = 100;
                                                })
                                         << 0.0 << 0.0 << 134.9 << 135.0 << 0.0 << 0.0 << 135.0 << 135.0;
    // The oval takes its centre from the height and not from the width: 85 + 80 / 2 = 125, with
    // the bottom line again a tenth lower.
    QTest::newRow("oval 80 high") << con(window,
                                         [](Caso& c) {
                                             c.forma = A::kPFovale;
                                             c.altezza = 80;
                                         })
                                  << 0.0 << 0.0 << 124.9 << 125.0 << 0.0 << 0.0 << 125.0 << 125.0;
    // Sill and head stay level on a slope and count from the mean of the two bases: (20 + 30) / 2
    // = 25, then 25 + 85 = 110 and 110 + 145 = 255.
    QTest::newRow("base rising 0 to 100") << con(window,
                                                 [](Caso& c) {
                                                     c.quota1 = 100;
                                                     c.width = 100;
                                                 })
                                          << 20.0 << 30.0 << 110.0 << 255.0 << 0.0 << 0.0 << 255.0 << 255.0;
    // The threshold counts from the raised base, 40 + 2 = 42, and the height from the threshold,
    // 42 + 210 = 252.
    QTest::newRow("door on a raised base") << con(window,
                                                  [](Caso& c) {
                                                      c.door = true;
                                                      c.sill = 2;
                                                      c.altezza = 210;
                                                      c.quota0 = c.quota1 = 40;
                                                  })
                                           << 40.0 << 40.0 << 42.0 << 252.0 << 0.0 << 0.0 << 252.0 << 252.0;
}

void TestAperture::impostazione()
{
    QFETCH(Caso, c);
    QFETCH(double, zb0);
    QFETCH(double, zb1);
    QFETCH(double, b);
    QFETCH(double, t);
    QFETCH(double, a);
    QFETCH(double, m);
    QFETCH(double, hA);
    QFETCH(double, hC);
    CTipoMurRec* wall = muro(c);
    CTipoAperturaRec* o = apertura(wall, c);
    CSpliFace builder(0, false);
    CSpliFace::DatiApertura d;
    // Stops the row when the set-up is refused, before the values in d are read.
    QVERIFY(builder.datiApertura(o, pianta(wall), d));
    // This list and the names below it run in the same order, since a failing entry is reported
    // under the name at its index.
    const QVector<std::pair<double, double>> pairs{{d.zb0, zb0}, {d.zb1, zb1}, {d.b, b},   {d.t, t},
                                                   {d.a, a},     {d.m, m},     {d.hA, hA}, {d.hC, hC}};
    const char* names[] = {"zb0", "zb1", "b", "t", "a", "m", "hA", "hC"};
    for (int i = 0; i < pairs.size(); ++i)
        QVERIFY2(
            std::fabs(pairs.at(i).first - pairs.at(i).second) < 1e-9,
            qPrintable(
                QStringLiteral("%1 = %2").arg(QLatin1String(names[i])).arg(pairs.at(i).first, 0, 'g', 12)));
    // Checked for the circle alone: sill 85 plus half of its width of 100.
    if (c.forma == A::kPFcircolare)
        QVERIFY(std::fabs(d.c - 135) < 1e-9);
    // The distances along the axis and the widths of the three lines.
    QVERIFY(std::fabs(d.d0 - c.dist) < 1e-4 && std::fabs(d.d1 - c.dist - c.width) < 1e-4);
    QVERIFY(std::fabs(d.WB - c.width) < 1e-4);
    // Side A is the front face unless the flag swaps them.
    QCOMPARE(d.latoA.parte, QStringLiteral("wall_front"));
    QCOMPARE(d.latoB.parte, QStringLiteral("wall_back"));
    QVERIFY(!d.latoA.retro && d.latoB.retro);
    // The wall tops on each side, over the base under each end.
    QVERIFY(std::fabs(d.TA0 - (300 + zb0)) < 1e-9 && std::fabs(d.TA1 - (300 + zb1)) < 1e-9);
    QVERIFY(std::fabs(d.TB0 - (300 + zb0)) < 1e-9 && std::fabs(d.TB1 - (300 + zb1)) < 1e-9);
    // The directions run from the end side to the start side.
    QVERIFY(std::fabs(std::hypot(d.uA.x(), d.uA.y()) - 1) < 1e-9);
    // The dot product checks length and direction at once: a vector running the other way would
    // give the width with a minus sign.
    QVERIFY(std::fabs(QPointF::dotProduct(d.uA, d.P.at(0) - d.P.at(7)) - d.WA) < 1e-4);
    QVERIFY(std::fabs(QPointF::dotProduct(d.uB, d.P.at(3) - d.P.at(4)) - d.WB) < 1e-4);
}

void TestAperture::archiDelCentroRibassato_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<double>("val");
    QTest::addColumn<double>("riseA");
    QTest::addColumn<double>("riseB");
    QTest::addColumn<bool>("withC");
    // The rise at least half the width: half circles, 45 high on a width
    // of 90, wider on the jamb side.
    QTest::newRow("rise of half the width") << int(A::kPFnoMazzette) << 45.0 << 45.0 << 45.0 << false;
    // The rise is capped at half the width: 70 is stored, but a width of 90 allows 45, the same
    // half circle as in the row above.
    QTest::newRow("rise above half the width") << int(A::kPFnoMazzette) << 70.0 << 45.0 << 45.0 << false;
    // A lower rise: the circular segment through both springings and the
    // top of the rise.
    QTest::newRow("a segment") << int(A::kPFnoMazzette) << 20.0 << 20.0 << 20.0 << false;
    // With jambs there is a third arc on the rebate line. The three lines differ in width, yet
    // each arch is expected to rise by the same 20, so the radii differ. On a width of 90 the
    // radius is (45² + 20²) / 40 = 60.625.
    QTest::newRow("a segment, oblique jambs") << int(A::kPFMazzObliq) << 20.0 << 20.0 << 20.0 << true;
}

void TestAperture::archiDelCentroRibassato()
{
    QFETCH(int, tipo);
    QFETCH(double, val);
    QFETCH(double, riseA);
    QFETCH(double, riseB);
    QFETCH(bool, withC);
    Caso c = caso(tipo, A::kPFcentroRibassato);
    c.val = val;
    CTipoMurRec* wall = muro(c);
    CTipoAperturaRec* o = apertura(wall, c);
    CSpliFace builder(0, false);
    CSpliFace::DatiApertura d;
    QVERIFY(builder.datiApertura(o, pianta(wall), d));
    struct Arc
    {
        // Points into the set-up d, which therefore has to outlive the list of arcs.
        const QPolygonF* points;
        // Reads are bounded by this count and not by the size of the polygon.
        int n;
        double width, springing, rise;
    };
    QVector<Arc> arcs{{&d.arcoA, d.nA, d.WA, d.hA, riseA}, {&d.arcoB, d.nB, d.WB, d.t, riseB}};
    if (withC)
        arcs.append({&d.arcoC, d.nC, d.WC, d.hC, val});
    else
        QCOMPARE(d.nC, 0);
    for (const Arc& arc : qAsConst(arcs)) {
        // At least three points, because two would make a straight line and no arch. The check
        // also comes before at(n - 1), which needs a point to read.
        QVERIFY(arc.n >= 3 && arc.n <= 40);
        const QPointF first = arc.points->at(0), last = arc.points->at(arc.n - 1);
        // From the start side at its springing to the end side at it (the
        // segment's radius is measured in single precision).
        QVERIFY2(std::fabs(first.y() - arc.springing) < 1e-4, qPrintable(QString::number(first.y())));
        QVERIFY2(std::fabs(last.y() - arc.springing) < 1e-4, qPrintable(QString::number(last.y())));
        QVERIFY2(std::fabs(first.x() - last.x() - arc.width) < 1e-4,
                 qPrintable(QString::number(first.x() - last.x())));
        // Starts below any height in the test. With 40 points there are 39 steps, so on an evenly
        // divided arc the summit falls between two points: on a radius of 45 they stay about 0.04
        // below it. Hence the lower limit of a tenth under the rise.
        double top = -1e300;
        for (int i = 0; i < arc.n; ++i)
            top = std::max(top, arc.points->at(i).y());
        // The highest point of 40 is within a few hundredths of the rise.
        QVERIFY2(top <= arc.springing + arc.rise + 1e-4 && top > arc.springing + arc.rise - 0.1,
                 qPrintable(QString::number(top - arc.springing)));
    }
}

// --- the faces in the wall planes ---

void TestAperture::facceNeiPiani_data()
{
    QTest::addColumn<Caso>("c");
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<int>("gruppo");

    const Caso window = caso(A::kPFnoMazzette, A::kPFnormale);
    // The usual four faces: the wall over the opening on either side, from the head at 230 to the
    // top at 300, then the wall below it, from the base to the sill at 85. The front runs from the
    // end side to the start side and the back the other way, so that the two turn opposite ways.
    const QStringList plain{"wall_front: 7 230, 0 230, 0 300, 7 300", "wall_back: 3 230, 4 230, 4 300, 3 300",
                            "wall_front: 7 0, 0 0, 0 85, 7 85", "wall_back: 3 0, 4 0, 4 85, 3 85"};
    QTest::newRow("window") << window << plain << 0;
    // The pane comes first and opens group 1, which the wall faces after it then carry too.
    // Without jambs it stands where points 1 and 2, and 5 and 6, coincide.
    QTest::newRow("window, glass shown")
        << con(window, [](Caso& c) { c.glass = true; })
        << (QStringList{"opening_back: 1=2 85, 5=6 85, 5=6 230, 1=2 230"} + plain) << 1;
    // Points, heights and order stay as in the plain window; just the names trade places.
    QTest::newRow("window, faces swapped")
        << con(window, [](Caso& c) { c.bi = true; })
        << QStringList{"wall_back: 7 230, 0 230, 0 300, 7 300", "wall_front: 3 230, 4 230, 4 300, 3 300",
                       "wall_back: 7 0, 0 0, 0 85, 7 85", "wall_front: 3 0, 4 0, 4 85, 3 85"}
        << 0;
    QTest::newRow("window, back face hidden")
        << con(window, [](Caso& c) { c.back = false; })
        << QStringList{"wall_front: 7 230, 0 230, 0 300, 7 300", "wall_front: 7 0, 0 0, 0 85, 7 85"} << 0;
    // With the threshold at 0 there is no wall below the opening, so the two lower faces are left
    // out rather than made with no height.
    QTest::newRow("door on threshold 0")
        << con(window,
               [](Caso& c) {
                   c.door = true;
                   c.sill = 0;
                   c.altezza = 210;
               })
        << QStringList{"wall_front: 7 210, 0 210, 0 300, 7 300", "wall_back: 3 210, 4 210, 4 300, 3 300"}
        << 0;
    QTest::newRow("straight jambs: the lintel of side A over the rebate")
        << caso(A::kPFMazzRette, A::kPFnormale)
        << QStringList{"wall_front: 7 233, 0 233, 0 300, 7 300", "wall_back: 3 230, 4 230, 4 300, 3 300",
                       "wall_front: 7 0, 0 0, 0 85, 7 85", "wall_back: 3 0, 4 0, 4 85, 3 85"}
        << 0;
    // The pane stands on the rebate line, at points 2 and 5, and ends at 230. Only the wall above
    // on side A starts higher, at 230 + 3 + 5 = 238.
    QTest::newRow("oblique jambs, glass shown")
        << con(caso(A::kPFMazzObliq, A::kPFnormale), [](Caso& c) { c.glass = true; })
        << QStringList{"opening_back: 2 85, 5 85, 5 230, 2 230", "wall_front: 7 238, 0 238, 0 300, 7 300",
                       "wall_back: 3 230, 4 230, 4 300, 3 300", "wall_front: 7 0, 0 0, 0 85, 7 85",
                       "wall_back: 3 0, 4 0, 4 85, 3 85"}
        << 1;
    // The request for glass has no effect on this type: no pane, and the group stays 0.
    QTest::newRow("invisible cut: closures only, no glass")
        << con(caso(A::kPFInvisibile, A::kPFnormale), [](Caso& c) { c.glass = true; }) << plain << 0;
    // Two faces more than the window: one closes the hole on side B, the other is the back of the
    // niche, seen from side A and therefore named wall_front.
    QTest::newRow("niche") << caso(A::kPFNicchiaRetta, A::kPFnormale)
                           << (QStringList{"wall_back: 3 85, 4 85, 4 230, 3 230",
                                           "wall_front: 1=2 85, 5=6 85, 5=6 230, 1=2 230"}
                               + plain)
                           << 0;
    // Hiding side B removes its three faces. The niche's own back stays, since it belongs to side
    // A.
    QTest::newRow("niche, side B hidden")
        << con(caso(A::kPFNicchiaRetta, A::kPFnormale), [](Caso& c) { c.back = false; })
        << QStringList{"wall_front: 1=2 85, 5=6 85, 5=6 230, 1=2 230",
                       "wall_front: 7 230, 0 230, 0 300, 7 300", "wall_front: 7 0, 0 0, 0 85, 7 85"}
        << 0;
    // The start side, points 0 and 3, stands on 20 and the end side, points 4 and 7, on 30. The
    // faces below the opening follow that slope at the bottom and those above it at the top, while
    // their edges at 110 and 255 are level.
    const Caso sloping = con(window, [](Caso& c) {
        c.quota1 = 100;
        c.width = 100;
    });
    QTest::newRow("base sloping from 20 to 30")
        << sloping
        << QStringList{"wall_front: 7 255, 0 255, 0 320, 7 330", "wall_back: 3 255, 4 255, 4 330, 3 320",
                       "wall_front: 7 30, 0 20, 0 110, 7 110", "wall_back: 3 20, 4 30, 4 110, 3 110"}
        << 0;
    QTest::newRow("base sloping from 20 to 30, faces swapped")
        << con(sloping, [](Caso& c) { c.bi = true; })
        << QStringList{"wall_back: 7 255, 0 255, 0 320, 7 330", "wall_front: 3 255, 4 255, 4 330, 3 320",
                       "wall_back: 7 30, 0 20, 0 110, 7 110", "wall_front: 3 20, 4 30, 4 110, 3 110"}
        << 0;
    // Arched faces: 40 arc points and the two closing vertices.
    const Caso circle = con(window, [](Caso& c) {
        // A width of 100 on the sill at 85 puts the centre at 135, where the upper and the lower
        // closure meet.
        c.forma = A::kPFcircolare;
        c.width = 100;
    });
    QTest::newRow("circle: upper and lower closure per side")
        << circle
        << QStringList{"wall_front: 0 135 ... 0 300 (42)", "wall_back: 3 300 ... 3 135 (42)",
                       "wall_front: 0 0 ... 0 135 (42)", "wall_back: 3 135 ... 3 0 (42)"}
        << 0;
    // Besides the names, the order of the vertices turns round: a face that ran from 135 to 300
    // now runs from 300 to 135.
    QTest::newRow("circle, faces swapped")
        << con(circle, [](Caso& c) { c.bi = true; })
        << QStringList{"wall_back: 0 300 ... 0 135 (42)", "wall_front: 3 135 ... 3 300 (42)",
                       "wall_back: 0 135 ... 0 0 (42)", "wall_front: 3 0 ... 3 135 (42)"}
        << 0;
    // The pane is made of two halves, one per half circle, both in group 1.
    QTest::newRow("circle, glass shown")
        << con(circle, [](Caso& c) { c.glass = true; })
        << QStringList{"opening_back: 1=2 134.9 ... 1=2 135 (42)", "opening_back: 1=2 135 ... 1=2 134.9 (42)",
                       "wall_front: 0 135 ... 0 300 (42)",         "wall_back: 3 300 ... 3 135 (42)",
                       "wall_front: 0 0 ... 0 135 (42)",           "wall_back: 3 135 ... 3 0 (42)"}
        << 1;
    // Just the part over the opening follows the arch; the wall below the sill remains a plain
    // face of four corners.
    QTest::newRow("semicircular window, side B hidden")
        << con(caso(A::kPFnoMazzette, A::kPFarcoSemicircolare), [](Caso& c) { c.back = false; })
        << QStringList{"wall_front: 0 230 ... 0 300 (42)", "wall_front: 7 0, 0 0, 0 85, 7 85"} << 0;
    QTest::newRow("arched niche: both backs")
        << caso(A::kPFNicchiaRetta, A::kPFarcoSemicircolare)
        << QStringList{"wall_back: 3 230 ... 3 85 (42)",   "wall_front: 1=2 85 ... 1=2 230 (42)",
                       "wall_front: 0 230 ... 0 300 (42)", "wall_back: 3 300 ... 3 230 (42)",
                       "wall_front: 7 0, 0 0, 0 85, 7 85", "wall_back: 3 0, 4 0, 4 85, 3 85"}
        << 0;
}

void TestAperture::facceNeiPiani()
{
    QFETCH(Caso, c);
    QFETCH(QStringList, faces);
    QFETCH(int, gruppo);
    CTipoMurRec* wall = muro(c);
    CTipoAperturaRec* o = apertura(wall, c);
    const QPolygonF P = pianta(wall);
    CSpliFace builder(0, false);
    // The builder and descrivi get the same polygon, so the point numbers in the text refer to
    // what the faces were built from.
    builder.SFPorFinToSol(o, P);
    // The faces through the thickness have a table of their own.
    QVector<tipoPolyRec> planes;
    for (const tipoPolyRec& f : builder.facce()) {
        if (f.parte != QLatin1String("wall_no_texture"))
            planes.append(f);
    }
    QStringList got;
    for (const tipoPolyRec& f : qAsConst(planes))
        got << descrivi(f, P);
    // Compares the order of the faces and of their listed vertices as well as the heights, so a
    // face that is correct but turned the other way fails.
    QCOMPARE(got, faces);
    for (const tipoPolyRec& f : qAsConst(planes)) {
        QCOMPARE(f.gruppo, gruppo);
        // The expected material follows from the name of the part: index 1 of the opening for the
        // glass, 2 and 0 of the wall for front and back. With swapped faces the material therefore
        // goes with the new name.
        CTipoMateriale* want = f.parte == QLatin1String("opening_back") ? o->getMateriale(1)
                               : f.parte == QLatin1String("wall_front") ? wall->muroMat(2)
                                                                        : wall->muroMat(0);
        QCOMPARE(f.mat, want);
    }
    QCOMPARE(builder.gruppo(), gruppo);
}

void TestAperture::vetroDelCerchio()
{
    Caso c = caso(A::kPFnoMazzette, A::kPFcircolare);
    c.width = 100;
    c.glass = true;
    CTipoMurRec* wall = muro(c);
    CTipoAperturaRec* o = apertura(wall, c);
    CSpliFace builder(0, false);
    builder.SFPorFinToSol(o, pianta(wall));
    // Both halves of the pane must be there before the first two faces are read. With the glass
    // shown they come ahead of the wall faces.
    QVERIFY(builder.facce().size() >= 2);
    const QVector<double> up = builder.facce().at(0).qtVert;
    const QVector<double> down = builder.facce().at(1).qtVert;
    // The upper pane from the bottom line 134.9 to the top of the circle.
    QCOMPARE(*std::min_element(up.begin(), up.end()), 134.9);
    // The summit of the circle is at 135 + 50 = 185, but the arc points may pass it by a few
    // hundredths on either side, so a range is checked.
    QVERIFY(*std::max_element(up.begin(), up.end()) > 184.9);
    QVERIFY(*std::max_element(up.begin(), up.end()) <= 185 + 1e-9);
    // The lower pane mirrored about 134.9, not about the centre: its first
    // vertex stays at 135, its arc runs from 134.8 down to about 84.8 and
    // back, and it closes at 134.9.
    QCOMPARE(down.size(), 42);
    QCOMPARE(down.first(), 135.0);
    // Mirroring takes a height z to 2 · 134.9 - z: the springing at 135 lands on 134.8, and the
    // summit at 185 on 84.8. The first vertex is left at 135 and not mirrored.
    QVERIFY(std::fabs(down.at(39) - 134.8) < 1e-6);
    const double low = *std::min_element(down.begin(), down.end());
    QVERIFY2(low < 84.9 && low >= 84.8 - 1e-9, qPrintable(QString::number(low)));
    QVERIFY(std::fabs(down.at(40) - 134.9) < 1e-9 && std::fabs(down.at(41) - 134.9) < 1e-9);
}

// --- the faces through the thickness ---

void TestAperture::facceNelloSpessore_data()
{
    QTest::addColumn<Caso>("c");
    QTest::addColumn<QStringList>("faces");

    const Caso window = caso(A::kPFnoMazzette, A::kPFnormale);
    // Soffit, sill, the two reveals.
    QTest::newRow("window")
        << window
        << QStringList{"wall_no_texture: 0 230, 3 230, 4 230, 7 230", "wall_no_texture: 3 85, 0 85, 7 85, 4 85",
                       "wall_no_texture: 0 85, 3 85, 3 230, 0 230", "wall_no_texture: 4 85, 7 85, 7 230, 4 230"};
    // Every face lists its corners in the opposite sense: 0, 3, 4, 7 becomes 3, 0, 7, 4. With
    // sides A and B exchanged the old order would turn the lining the wrong way.
    QTest::newRow("window, faces swapped")
        << con(window, [](Caso& c) { c.bi = true; })
        << QStringList{"wall_no_texture: 3 230, 0 230, 7 230, 4 230", "wall_no_texture: 0 85, 3 85, 4 85, 7 85",
                       "wall_no_texture: 3 85, 0 85, 0 230, 3 230", "wall_no_texture: 7 85, 4 85, 4 230, 7 230"};
    // The reveals go down to the base at 0 and nothing is laid on the floor, which leaves three
    // faces.
    QTest::newRow("door on threshold 0: no sill")
        << con(window,
               [](Caso& c) {
                   c.door = true;
                   c.sill = 0;
                   c.altezza = 210;
               })
        << QStringList{"wall_no_texture: 0 210, 3 210, 4 210, 7 210", "wall_no_texture: 0 0, 3 0, 3 210, 0 210",
                       "wall_no_texture: 4 0, 7 0, 7 210, 4 210"};
    // Whatever side is hidden: the hole is lined all the same.
    QTest::newRow("window, both faces hidden") << con(window,
                                                      [](Caso& c) {
                                                          c.front = false;
                                                          c.back = false;
                                                      })
                                               << QStringList{"wall_no_texture: 0 230, 3 230, 4 230, 7 230",
                                                              "wall_no_texture: 3 85, 0 85, 7 85, 4 85",
                                                              "wall_no_texture: 0 85, 3 85, 3 230, 0 230",
                                                              "wall_no_texture: 4 85, 7 85, 7 230, 4 230"};
    // Narrow soffit, flat part to the rebate, the eight-point sill, the
    // head step, narrow reveals, rebate steps, wide reveals.
    QTest::newRow("straight jambs")
        << caso(A::kPFMazzRette, A::kPFnormale)
        << QStringList{"wall_no_texture: 3 230, 4 230, 5 230, 2 230", "wall_no_texture: 7 233, 0 233, 1 233, 6 233",
                       "wall_no_texture: 7 85 ... 0 85 (8)",          "wall_no_texture: 2 230, 5 230, 5 233, 2 233",
                       "wall_no_texture: 2 85, 3 85, 3 230, 2 230",   "wall_no_texture: 4 85, 5 85, 5 230, 4 230",
                       "wall_no_texture: 1 85, 2 85, 2 233, 1 233",   "wall_no_texture: 5 85, 6 85, 6 233, 5 233",
                       "wall_no_texture: 0 85, 1 85, 1 233, 0 233",   "wall_no_texture: 6 85, 7 85, 7 233, 6 233"};
    // The splayed part runs from hA on side A to hC on the rebate line.
    QTest::newRow("oblique jambs, faces swapped")
        << con(caso(A::kPFMazzObliq, A::kPFnormale), [](Caso& c) { c.bi = true; })
        << QStringList{"wall_no_texture: 4 230, 3 230, 2 230, 5 230", "wall_no_texture: 0 238, 7 238, 6 233, 1 233",
                       "wall_no_texture: 0 85 ... 7 85 (8)",          "wall_no_texture: 5 230, 2 230, 2 233, 5 233",
                       "wall_no_texture: 3 85, 2 85, 2 230, 3 230",   "wall_no_texture: 5 85, 4 85, 4 230, 5 230",
                       "wall_no_texture: 2 85, 1 85, 1 233, 2 233",   "wall_no_texture: 6 85, 5 85, 5 233, 6 233",
                       "wall_no_texture: 1 85, 0 85, 0 238, 1 233",   "wall_no_texture: 7 85, 6 85, 6 233, 7 238"};
    // The sill stops at the niche's back; no narrow reveals, no steps.
    QTest::newRow("niche") << caso(A::kPFNicchiaRetta, A::kPFnormale)
                           << QStringList{"wall_no_texture: 7 230, 0 230, 1=2 230, 5=6 230",
                                          "wall_no_texture: 7 85 ... 0 85 (8)",
                                          "wall_no_texture: 0 85, 1=2 85, 1=2 230, 0 230",
                                          "wall_no_texture: 5=6 85, 7 85, 7 230, 5=6 230"};
    // This type makes no opening through the wall that could be seen, so it gets no lining;
    // facceNeiPiani shows that its wall faces are still built.
    QTest::newRow("invisible cut: none") << caso(A::kPFInvisibile, A::kPFnormale) << QStringList();
    QTest::newRow("invisible arch: none") << caso(A::kPFInvisibile, A::kPFarcoSemicircolare) << QStringList();
}

void TestAperture::facceNelloSpessore()
{
    QFETCH(Caso, c);
    QFETCH(QStringList, faces);
    CTipoMurRec* wall = muro(c);
    // A material used for index 4 alone, so comparing addresses proves that the lining takes that
    // one and not the material of a wall face.
    CTipoMateriale ends;
    wall->setMuroMat(4, &ends);
    CTipoAperturaRec* o = apertura(wall, c);
    const QPolygonF P = pianta(wall);
    // The lining must come out the same in both modes; unlike the wall faces it is not cut into
    // triangles.
    for (short mode : {0, 2}) {
        CSpliFace builder(mode, true);
        builder.SFPorFinToSol(o, P);
        QStringList got;
        for (const tipoPolyRec& f : builder.facce()) {
            if (f.parte != QLatin1String("wall_no_texture"))
                continue;
            got << descrivi(f, P);
            QCOMPARE(f.mat, &ends);
            // The sill of eight points too belongs to the opening's solid.
            QCOMPARE(f.gruppo, builder.gruppo());
        }
        QCOMPARE(got, faces);
    }
    // The eight-point sill of a niche keeps to the niche: P2 and P5 in
    // place of P3 and P4.
    if (c.tipo == A::kPFNicchiaRetta) {
        // For eight points descrivi writes just the two ends, so the inner vertices are checked
        // here. The sill runs from point 7 down to point 0, which puts points 4 and 3 at indices 3
        // and 4; in a niche points 5 and 2 stand there.
        CSpliFace builder(0, false);
        builder.SFPorFinToSol(o, P);
        for (const tipoPolyRec& f : builder.facce()) {
            if (f.polygon().size() == 8) {
                QCOMPARE(f.polygon().at(4), P.at(2));
                QCOMPARE(f.polygon().at(3), P.at(5));
            }
        }
    }
}

void TestAperture::soffittiEAnelli_data()
{
    QTest::addColumn<Caso>("c");
    QTest::addColumn<int>("strips");
    QTest::addColumn<int>("rings");
    QTest::addColumn<int>("others");

    // With a width of 100 the semicircle and the circle share one radius, and the circle adds just
    // its lower half.
    const Caso semi = con(caso(A::kPFnoMazzette, A::kPFarcoSemicircolare), [](Caso& c) { c.width = 100; });
    const Caso circle = con(semi, [](Caso& c) { c.forma = A::kPFcircolare; });
    // 40 arc points: 39 strips under each arc, a twin for the lower half.
    QTest::newRow("semicircle, no jambs: strips, sill, two reveals") << semi << 39 << 0 << 3;
    // Two arcs of 39 strips make 78. The circle has no level sill, so the other faces are the two
    // reveals.
    QTest::newRow("circle, no jambs: upper and lower strips, no sill") << circle << 78 << 0 << 2;
    // Jambs give two soffits, narrow and wide, of 39 strips each, and the ring that joins them at
    // the rebate. The other seven are the sill and three pairs: narrow reveals, rebate steps and
    // wide reveals.
    QTest::newRow("semicircle, straight jambs: one ring")
        << con(semi, [](Caso& c) { c.tipo = A::kPFMazzRette; }) << 78 << 1 << 7;
    // Everything on the arc doubles with the lower half: 4 · 39 = 156 strips and two rings. The
    // sill falls away, which leaves six.
    QTest::newRow("circle, straight jambs: two rings")
        << con(circle, [](Caso& c) { c.tipo = A::kPFMazzRette; }) << 156 << 2 << 6;
    QTest::newRow("semicircle, oblique jambs, faces swapped")
        << con(semi,
               [](Caso& c) {
                   c.tipo = A::kPFMazzObliq;
                   c.bi = true;
               })
        << 78 << 1 << 7;
    // The niche has one soffit, which ends at its back, so there is no step for a ring to cover.
    QTest::newRow("semicircular niche") << con(semi, [](Caso& c) { c.tipo = A::kPFNicchiaRetta; }) << 39 << 0
                                        << 3;
    QTest::newRow("invisible circle") << con(circle, [](Caso& c) { c.tipo = A::kPFInvisibile; }) << 0 << 0 << 0;
}

void TestAperture::soffittiEAnelli()
{
    QFETCH(Caso, c);
    QFETCH(int, strips);
    QFETCH(int, rings);
    QFETCH(int, others);
    CTipoMurRec* wall = muro(c);
    CTipoAperturaRec* o = apertura(wall, c);
    const QPolygonF P = pianta(wall);
    // The curved soffits stay strips of four corners in triangle mode, and this is the mode in
    // which they are counted.
    CSpliFace builder(2, true);
    builder.SFPorFinToSol(o, P);
    int gotStrips = 0, gotRings = 0, gotOthers = 0;
    for (const tipoPolyRec& f : builder.facce()) {
        if (f.parte != QLatin1String("wall_no_texture"))
            continue;
        const int n = f.polygon().size();
        // A strip has two corners on the arc on one line and two on the
        // next; the sill and the reveals stand on the polygon's points.
        bool onP = true;
        // All the corners must be on plan points. The first and last strips of an arc touch the
        // springing with two corners, but their other two lie further along the arc, so they still
        // count as strips.
        for (const QPointF& p : f.polygon())
            onP = onP && std::any_of(P.begin(), P.end(), [&](QPointF q) { return QLineF(p, q).length() < 1e-6; });
        // The largest face that is not a ring is the sill of eight points.
        if (n > 8) {
            // A ring: the outer arc and the inner one, and a group of its own.
            ++gotRings;
            // 40 points of the outer arc and 40 of the inner one.
            QCOMPARE(n, 80);
            // Rings are numbered as they come, so the second ring of a circle must be in group 2.
            QCOMPARE(f.gruppo, gotRings);
        } else if (n == 4 && !onP) {
            ++gotStrips;
        } else {
            ++gotOthers;
        }
    }
    QCOMPARE(gotStrips, strips);
    QCOMPARE(gotRings, rings);
    QCOMPARE(gotOthers, others);
    // None of these rows shows glass, so the rings alone raise the group number.
    QCOMPARE(builder.gruppo(), rings);
}

// --- triangles and texture coordinates ---

void TestAperture::triangoliConCoordinate_data()
{
    QTest::addColumn<Caso>("c");
    const Caso window = caso(A::kPFnoMazzette, A::kPFnormale);
    // Brings in the pane, which has to pass through triangle mode unchanged between faces that are
    // cut up.
    QTest::newRow("window, glass shown") << con(window, [](Caso& c) { c.glass = true; });
    QTest::newRow("window, faces swapped") << con(window, [](Caso& c) { c.bi = true; });
    QTest::newRow("door") << con(window, [](Caso& c) {
        c.door = true;
        c.sill = 0;
        c.altezza = 210;
    });
    QTest::newRow("niche") << caso(A::kPFNicchiaRetta, A::kPFnormale);
    QTest::newRow("niche, faces swapped")
        << con(caso(A::kPFNicchiaRetta, A::kPFnormale), [](Caso& c) { c.bi = true; });
    // The slope makes the wall faces trapezoids, so the two triangles of one face differ in area.
    QTest::newRow("base sloping from 20 to 30") << con(window, [](Caso& c) {
        c.quota1 = 100;
        c.width = 100;
    });
    QTest::newRow("base sloping, faces swapped") << con(window, [](Caso& c) {
        c.quota1 = 100;
        c.width = 100;
        c.bi = true;
    });
    // Covers the lower closures, whose outline crosses itself near the base line and gives the
    // triangulation a vertex that is not in the polygon.
    QTest::newRow("circle, glass shown") << con(window, [](Caso& c) {
        c.forma = A::kPFcircolare;
        c.width = 100;
        c.glass = true;
    });
    QTest::newRow("semicircle, faces swapped") << con(window, [](Caso& c) {
        c.forma = A::kPFarcoSemicircolare;
        c.bi = true;
    });
    QTest::newRow("segment, straight jambs")
        << con(caso(A::kPFMazzRette, A::kPFcentroRibassato), [](Caso& c) { c.val = 20; });
    QTest::newRow("elliptical arch, oblique jambs")
        << con(caso(A::kPFMazzObliq, A::kPFarcoRibassato), [](Caso& c) { c.val = 30; });
    QTest::newRow("oval niche, oblique")
        << con(caso(A::kPFNicchiaObliq, A::kPFovale), [](Caso& c) { c.altezza = 120; });
    // Puts arch, slope and swapped faces together: the turning of the triangles and the direction
    // of the texture must hold with all three at once.
    QTest::newRow("arched niche on a slope, faces swapped")
        << con(caso(A::kPFNicchiaRetta, A::kPFarcoSemicircolare), [](Caso& c) {
               c.quota1 = 100;
               c.bi = true;
           });
}

namespace {

// Single precision is enough here, because the points are used just for texture coordinates,
// compared to within 1e-3.
QVector3D punto(const tipoPolyRec& f, int i)
{
    const QPointF p = f.polygon().at(i);
    return QVector3D(float(p.x()), float(p.y()), float(f.qtVert.at(i)));
}

// Newell's normal in double precision: its direction, and its length (twice
// the area).
void newell(const tipoPolyRec& f, double (&n)[3], double& area)
{
    // Sums one term per edge, so the order of the vertices decides the direction and no three
    // corners have to be picked. For the square (0, 0), (1, 0), (1, 1), (0, 1) at height 0 the sum
    // is (0, 0, 2), which gives area 1.
    n[0] = n[1] = n[2] = 0;
    const int k = f.polygon().size();
    for (int i = 0; i < k; ++i) {
        const int j = (i + 1) % k;
        const double xi = f.polygon().at(i).x(), yi = f.polygon().at(i).y(), zi = f.qtVert.at(i);
        const double xj = f.polygon().at(j).x(), yj = f.polygon().at(j).y(), zj = f.qtVert.at(j);
        n[0] += (yi - yj) * (zi + zj);
        n[1] += (zi - zj) * (xi + xj);
        n[2] += (xi - xj) * (yi + yj);
    }
    const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    area = l / 2;
    // A face without area keeps the zero vector, as there is no direction to scale to; callers
    // look at the area before they rely on the normal.
    if (l > 0) {
        for (double& x : n)
            x /= l;
    }
}

} // namespace

void TestAperture::triangoliConCoordinate()
{
    QFETCH(Caso, c);
    CTipoMurRec* wall = muro(c);
    CTipoMateriale front, back;
    for (CTipoMateriale* m : {&front, &back}) {
        m->textureDiffuse = new CtipoTexture(serieDocumento, m);
        // Different widths on the two sides, so that coordinates worked out with the other side's
        // texture miss by far.
        m->textureDiffuse->larghezza = m == &front ? 50 : 80;
    }
    wall->setMuroMat(2, &front);
    wall->setMuroMat(0, &back);
    CTipoAperturaRec* o = apertura(wall, c);
    const QPolygonF P = pianta(wall);
    // The opening is built twice, as whole faces and as triangles. Both lists have the same order
    // of faces, and the loop below walks them side by side.
    CSpliFace polygons(0, false);
    polygons.SFPorFinToSol(o, P);
    CSpliFace triangles(2, true);
    triangles.SFPorFinToSol(o, P);
    const QVector<tipoPolyRec>& faces = polygons.facce();
    const QVector<tipoPolyRec>& tri = triangles.facce();
    QVERIFY(!faces.isEmpty());

    const QLineF axis = wall->getAxeScene();
    const QVector3D along = QVector3D(float(axis.dx()), float(axis.dy()), 0).normalized();
    // Scene y grows downward, and the model negates it: a face turned
    // outwards in the model has, worked out in scene coordinates, a normal
    // whose y is of the other sign than the side of the axis it is on.
    const QPointF mid = axis.center();
    // Finds out on which side of the axis the front face lies instead of assuming it, as the sign
    // of the expected normals depends on it.
    const double frontSide = wall->lineScene(CTipoMurRec::kFront).center().y() > mid.y() ? 1 : -1;
    // Position in the triangle list. It moves on across all the faces and must end exactly at the
    // end of the list.
    int k = 0;
    for (int f = 0; f < faces.size(); ++f) {
        const tipoPolyRec& face = faces.at(f);
        const QString where = QStringLiteral("face %1 (%2)").arg(f).arg(descrivi(face, P));
        // The glass pane and the faces through the thickness stay one face
        // in every mode.
        if (face.parte == QLatin1String("opening_back") || face.parte == QLatin1String("wall_no_texture")) {
            QVERIFY2(k < tri.size(), qPrintable(where));
            QCOMPARE(tri.at(k).polygon(), face.polygon());
            QCOMPARE(tri.at(k).qtVert, face.qtVert);
            ++k;
            continue;
        }
        double n[3], area = 0;
        newell(face, n, area);
        // Without an area there is no plane to hold the triangles against.
        QVERIFY2(area > 0, qPrintable(where));
        // Offset of the face's plane: a point p lies in it when n · p + d is zero.
        const double d =
            -(n[0] * face.polygon().at(0).x() + n[1] * face.polygon().at(0).y() + n[2] * face.qtVert.at(0));
        const bool onBack = face.parte == QLatin1String("wall_back");
        const double outward = onBack ? -frontSide : frontSide;
        double covered = 0, first[3] = {0, 0, 0};
        bool turned = false;
        // A face that crosses itself has a Newell area smaller than the
        // region's by twice the part beyond the crossing, a sliver: the
        // slivers in the face's plane that follow its area are its own too.
        auto sliverOfThisFace = [&](const tipoPolyRec& t) {
            // Tiny and in the plane are both required. The tiny size alone could claim a sliver of
            // the next face, and the plane alone a whole triangle of another face in the same wall
            // plane.
            double tn[3], ta = 0;
            newell(t, tn, ta);
            bool inPlane = ta < 1e-3;
            for (int i = 0; i < 3 && inPlane; ++i)
                inPlane = std::fabs(n[0] * t.polygon().at(i).x() + n[1] * t.polygon().at(i).y()
                                    + n[2] * t.qtVert.at(i) + d)
                          < 1e-6;
            return inPlane;
        };
        // Takes triangles until their areas add up to the face. The list has no marks between
        // faces, so the area is what tells where one ends.
        while (k < tri.size() && (covered < area - 1e-6 || sliverOfThisFace(tri.at(k)))) {
            const tipoPolyRec& t = tri.at(k);
            const QString which = where + QStringLiteral(", triangle %1").arg(k);
            QCOMPARE(t.polygon().size(), 3);
            QCOMPARE(t.parte, face.parte);
            QCOMPARE(t.mat, face.mat);
            double tn[3], ta = 0;
            newell(t, tn, ta);
            // In the face's plane, every triangle of it turned the same way,
            // outwards. The lower closures of a circle start a tenth above
            // their base line and cross it: the point the triangulation puts
            // at the crossing is blended with single-precision weights, and
            // the triangles that use it lie in the plane only to that
            // precision. A sliver's normal says nothing.
            bool own = true;
            // Looks for each corner among the face's own vertices, by position and by height. A
            // corner not found was added by the triangulation and makes the tolerance below wider.
            for (int i = 0; i < 3; ++i) {
                bool found = false;
                for (int v = 0; v < face.polygon().size() && !found; ++v)
                    found = QLineF(face.polygon().at(v), t.polygon().at(i)).length() < 1e-9
                            && std::fabs(face.qtVert.at(v) - t.qtVert.at(i)) < 1e-9;
                own = own && found;
            }
            const double tol = own ? 1e-9 : 1e-6;
            if (ta > 1e-3) {
                // The absolute value accepts either sense, because this line asks only whether the
                // planes are parallel; the sense is checked further down.
                QVERIFY2(std::fabs(std::fabs(tn[0] * n[0] + tn[1] * n[1] + tn[2] * n[2]) - 1) < tol,
                         qPrintable(which));
                // The first triangle of real size sets the direction that the rest of the face
                // must share.
                if (!turned) {
                    std::copy(tn, tn + 3, first);
                    turned = true;
                }
                QVERIFY2(std::fabs(tn[0] - first[0]) < tol && std::fabs(tn[1] - first[1]) < tol
                             && std::fabs(tn[2] - first[2]) < tol,
                         qPrintable(which));
                // The wall runs along x, so its faces look along y and an outward normal has a y
                // of 1 or -1. The minus sign accounts for the negated y of the model.
                QVERIFY2(-tn[1] * outward > 1 - tol, qPrintable(which + QStringLiteral(": faces inwards")));
            }
            for (int i = 0; i < 3; ++i)
                QVERIFY2(std::fabs(n[0] * t.polygon().at(i).x() + n[1] * t.polygon().at(i).y()
                                   + n[2] * t.qtVert.at(i) + d)
                             < 1e-6,
                         qPrintable(which
                                    + QStringLiteral(" %1 %2 %3 n %4 %5 %6 d %7")
                                          .arg(t.polygon().at(i).x(), 0, 'g', 15)
                                          .arg(t.polygon().at(i).y(), 0, 'g', 15)
                                          .arg(t.qtVert.at(i), 0, 'g', 15)
                                          .arg(n[0])
                                          .arg(n[1])
                                          .arg(n[2])
                                          .arg(d, 0, 'g', 15)));
            // u along the wall's axis (the other way on the back face),
            // one per texture width, from the face line's second point.
            const QLineF line =
                onBack ? wall->lineScene(CTipoMurRec::kBack) : wall->lineScene(CTipoMurRec::kFront);
            // On the back the direction is reversed, so that u grows the same way for someone
            // looking at either face from outside.
            const QVector3D dir = onBack ? -along : along;
            // The height of the origin doesn't matter for u, since the direction is level.
            const QVector3D origin(float(line.x2()), float(line.y2()), float(wall->quotaP(0)));
            const double width = onBack ? 80 : 50;
            QCOMPARE(t.uv.size(), 3);
            for (int i = 0; i < 3; ++i) {
                // A point 100 along from the origin gives 2 with the texture width of 50, and 1.25
                // with the width of 80.
                const double u = QVector3D::dotProduct(dir, punto(t, i) - origin) / width;
                QVERIFY2(std::fabs(t.uv.at(i).x() - u) < 1e-3,
                         qPrintable(which + QStringLiteral(": u %1, %2 wanted").arg(t.uv.at(i).x()).arg(u)));
            }
            covered += ta;
            ++k;
        }
        // The areas must meet again at the end: too little means a gap, too much an overlap. The
        // margin grows with the face.
        QVERIFY2(std::fabs(covered - area) < 1e-3 + 1e-6 * area,
                 qPrintable(where + QStringLiteral(": %1 of %2").arg(covered).arg(area)));
    }
    // Triangles left over here would belong to no face.
    QCOMPARE(k, tri.size());
}

// --- the document stays as it was ---

void TestAperture::documentoIntatto()
{
    Documento* doc = m_fix.document();
    // A wall of no thickness and one of 30, each with an opening whose
    // faces are swapped.
    Caso c = caso(A::kPFMazzRette, A::kPFnormale);
    // The swap is the setting that a builder might be tempted to store in the opening while it
    // works, so it is the one to watch.
    c.bi = true;
    // With half the thickness 0 the front and back lines coincide, and no side can be told from
    // their distance.
    CTipoMurRec* thin = muro(c, 0);
    CTipoMurRec* thick = addTestWall(m_floor, doc, QLineF(100, 500, 1100, 500), 15);
    apertura(thin, c);
    apertura(thick, c);
    // Cleared after the set-up, so that a flag found later comes from the builder. The undo count
    // is taken at the same moment.
    doc->finestra()->setModificato(false);
    const int undo = doc->getUndoStack()->count();
    // One builder serves both walls and its list of faces grows from call to call, which is why
    // the first new face is looked up at the former size.
    CSpliFace builder(2, true);
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* wall = qgraphicsitem_cast<CTipoMurRec*>(child);
        // The cast gives null for items of the floor that are not walls.
        if (!wall)
            continue;
        const QVector<CTipoAperturaRec*> openings = wall->getListOpening();
        for (int i = 0; i < openings.size(); ++i) {
            const int before = builder.facce().size();
            builder.SFPorFinToSol(openings.at(i), pianta(wall, i));
            QVERIFY(builder.facce().size() > before);
            // In the wall of no thickness side A is the front face all the
            // same.
            if (wall == thin)
                QCOMPARE(builder.facce().at(before).parte, QStringLiteral("wall_front"));
            else
                QCOMPARE(builder.facce().at(before).parte, QStringLiteral("wall_back"));
        }
    }
    // The swap must still be stored as it was set, in the thin wall too, where the faces came out
    // as if it were off.
    for (CTipoMurRec* wall : {thin, thick})
        QVERIFY(wall->getListOpening().first()->getBiPF());
    QVERIFY(!doc->finestra()->modificato());
    QCOMPARE(doc->getUndoStack()->count(), undo);
}

void TestAperture::poligonoSbagliato_data()
{
    QTest::addColumn<int>("points");
    QTest::newRow("seven points") << 7;
    QTest::newRow("nine points") << 9;
    QTest::newRow("none") << 0;
}

void TestAperture::poligonoSbagliato()
{
    QFETCH(int, points);
    const Caso c = caso(A::kPFnoMazzette, A::kPFnormale);
    CTipoMurRec* wall = muro(c);
    CTipoAperturaRec* o = apertura(wall, c);
    QPolygonF P = pianta(wall);
    // Makes the polygon too short, too long or empty; eight points is the one size that the
    // builder accepts.
    P.resize(points);
    // The added ninth point repeats the first, so the polygon is a properly closed ring and is
    // refused for its count alone.
    for (int i = 8; i < points; ++i)
        P[i] = P.at(0);
    for (short mode : {0, 2}) {
        CSpliFace builder(mode, true);
        // One line each time, and no faces.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^apertura con %1 punti in pianta").arg(points)));
        // The warning announced above has to come out during this call: Qt Test fails a test whose
        // expected message doesn't arrive.
        builder.SFPorFinToSol(o, P);
        QVERIFY(builder.facce().isEmpty());
        // The refusal comes before any group is opened.
        QCOMPARE(builder.gruppo(), 0);
    }
}

void TestAperture::senzaMuro()
{
    // An opening outside any wall, and none at all: nothing to build on.
    const Caso c = caso(A::kPFnoMazzette, A::kPFnormale);
    CTipoMurRec* wall = muro(c);
    apertura(wall, c);
    const QPolygonF P = pianta(wall);
    // Confirms that the polygon itself is good, so the empty result below is due to the missing
    // wall or opening and not to the number of points.
    QCOMPARE(P.size(), 8);
    // Placed directly on the floor, so there is no wall to ask for heights, faces or materials.
    auto* loose = new CTipoAperturaRec(m_floor, m_fix.document());
    CSpliFace builder(2, true);
    builder.SFPorFinToSol(loose, P);
    // A null opening is accepted and ignored, like the one without a wall.
    builder.SFPorFinToSol(nullptr, P);
    QVERIFY(builder.facce().isEmpty());
}

VELTOCAD_TEST_MAIN(TestAperture)
#include "tst_cspliface_aperture.moc"
