// The four-point warp: its maps carry corners to corners and centre to
// centre for any quad, parallel sides included, and a picture warped onto a
// polygon shows its corners at the polygon's vertices, transparent outside,
// where the polygon stands and as the picture shows.
#include <QtTest>

#include <cmath>

#include "core/messagehook.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/deformalineare.h"
#include "scene/scene.h"
#include "testfloor.h"

namespace {

// The comparison is strict and measures straight distance in both axes together, so a tolerance of
// 1e-6 covers rounding in the maps and nothing visible.
bool vicino(const QPointF& a, const QPointF& b, double tol = 1e-6)
{
    return QLineF(a, b).length() < tol;
}

// The centre here is where the diagonals cross, not the mean of the corners: (0,0), (100,0),
// (80,50), (20,50) gives (50, 31.25), while the mean has y = 25. A projective map keeps crossings,
// so this point can be followed from one quad to another. With parallel diagonals the result is
// (0, 0).
QPointF centro(const QPolygonF& q)
{
    double x = 0, y = 0;
    DeformaLineare::IntersRette(q[0].x(), q[0].y(), q[2].x(), q[2].y(), q[1].x(), q[1].y(), q[3].x(), q[3].y(), x, y);
    return QPointF(x, y);
}

// qRgb sets alpha to 255, so a direct comparison with a pixel also requires that pixel to be
// opaque.
const QRgb kTL = qRgb(255, 0, 0), kTR = qRgb(0, 255, 0), kBR = qRgb(0, 0, 255), kBL = qRgb(255, 255, 0);

// 40 × 40 pixels, a colour a quarter.
QImage quarti()
{
    // The format carries alpha, which trasparenza relies on when it punches a clear pixel. A new
    // QImage holds undefined pixels, so the loops write every one.
    QImage image(40, 40, QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y, y < 20 ? (x < 20 ? kTL : kTR) : (x < 20 ? kBL : kBR));
    return image;
}

// The warped picture's pixel nearest a scene point, moved a little towards
// the polygon's centre.
QRgb pixelPresso(const CTipoPixmapRec* warped, const QPointF& scenePoint, const QPointF& towards)
{
    // Moving 8% inwards keeps the sample off the border, where a pixel may be clear or lie outside
    // the image. For vertex (0,0) and centre (140,110) the point read is (11.2, 8.8).
    const QPointF p = scenePoint + (towards - scenePoint) * 0.08;
    // Going through the item's own mapping accounts for its position and scale, so the result is a
    // pixel index even when a pixel is not one unit wide.
    const QPointF local = warped->mapFromScene(p);
    return warped->pixmap().toImage().pixel(int(local.x()), int(local.y()));
}

} // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup and the _data slots, which
// supply rows. init and cleanup surround every row, so the warning count starts from zero each
// time.
class TestDeformaLineare : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void azimut_data();
    void azimut();
    void aiutanti();
    void mappe_data();
    void mappe();
    void angoliDellImmagine_data();
    void angoliDellImmagine();
    void trasparenza();
    void scalaNaturale();
    void diagonaliParallele();
    void senzaEstensione();
    void splatInAvanti();
    void marcatore();
    void quadToQuad();

private:
    CTipoPixmapRec* immagine(const QImage& image, const QTransform& t = QTransform());
    CTipoSolSpezRec* poligono(const QPolygonF& points, const QPointF& at = QPointF());

    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
    int m_avvisi = 0;
    // The handler that was installed before the test, kept so that cleanup can put it back.
    MessageHook::Show m_prima;
};

void TestDeformaLineare::init()
{
    m_floor = m_fixture.begin();
    // At 100 the warped picture has one pixel a unit, which the sizes in trasparenza depend on.
    // scalaNaturale sets its own value after this.
    m_fixture.document()->gPOF.scalaNaturale = 100;
    m_avvisi = 0;
    // Only a message whose title and text both match exactly is counted. Others are swallowed
    // without a trace, and a change of wording would leave the count at 0.
    m_prima = MessageHook::setShow([this](const MessageHook::Message& m) {
        if (m.title == QStringLiteral("Operazione non possibile")
            && m.text == QStringLiteral("II punti di attacco non sono corretti"))
            ++m_avvisi;
    });
}

void TestDeformaLineare::cleanup()
{
    // The installed lambda holds a pointer to this test object, so it must not stay in place once
    // the tests are over. Qt Test calls cleanup after a failed test too.
    MessageHook::setShow(m_prima);
    m_fixture.end();
}

CTipoPixmapRec* TestDeformaLineare::immagine(const QImage& image, const QTransform& t)
{
    auto* p = new CTipoPixmapRec(QPixmap::fromImage(image), m_floor);
    p->setMyDocument(m_fixture.document());
    p->setTransform(t);
    return p;
}

// The points are in the item's own coordinates and the offset goes into its position, so checks in
// scene coordinates have to pass through mapToScene.
CTipoSolSpezRec* TestDeformaLineare::poligono(const QPolygonF& points, const QPointF& at)
{
    auto* p = new CTipoSolSpezRec(points, m_floor);
    p->setMyDocument(m_fixture.document());
    p->setPos(at);
    return p;
}

// Angles start at +y and grow towards +x, in radians from 0 up to but not including a full turn.
// Hence (1, 0) gives a quarter turn and (-1, 1) gives 7/8 of a turn. The null vector has a fixed
// answer as well, half a turn.
void TestDeformaLineare::azimut_data()
{
    QTest::addColumn<QPointF>("v");
    QTest::addColumn<double>("a");
    QTest::newRow("(1, 0)") << QPointF(1, 0) << M_PI / 2;
    QTest::newRow("(-1, 0)") << QPointF(-1, 0) << 3 * M_PI / 2;
    QTest::newRow("(0, 1)") << QPointF(0, 1) << 0.0;
    QTest::newRow("(0, 0)") << QPointF(0, 0) << M_PI;
    QTest::newRow("(0, -1)") << QPointF(0, -1) << M_PI;
    QTest::newRow("(1, 1)") << QPointF(1, 1) << M_PI / 4;
    QTest::newRow("(1, -1)") << QPointF(1, -1) << 3 * M_PI / 4;
    QTest::newRow("(-1, -1)") << QPointF(-1, -1) << 5 * M_PI / 4;
    QTest::newRow("(-1, 1)") << QPointF(-1, 1) << 7 * M_PI / 4;
}

void TestDeformaLineare::azimut()
{
    QFETCH(QPointF, v);
    QFETCH(double, a);
    // An absolute tolerance is used because QCOMPARE on doubles is relative and would accept
    // nothing but an exact 0 in the (0, 1) row.
    QVERIFY(std::fabs(DeformaLineare::azimut(v.x(), v.y()) - a) < 1e-12);
    double d = 0, az = 0;
    // Starting from (2, 3) instead of the origin shows that the function works on the difference
    // of the two points. It returns the distance and hands the azimuth back through its last
    // argument.
    QCOMPARE(DeformaLineare::CartPolar(2, 3, 2 + v.x(), 3 + v.y(), d, az), std::hypot(v.x(), v.y()));
    QVERIFY(std::fabs(az - a) < 1e-12);
}

void TestDeformaLineare::aiutanti()
{
    double x = 0, y = 0;
    DeformaLineare::PolarCart(1, 2, M_PI / 2, 3, x, y);
    QVERIFY(vicino(QPointF(x, y), QPointF(4, 2)));
    // Azimuth 0 lowers y here, 2 - 3 = -1, whereas azimut gives 0 for a step towards +y. PolarCart
    // therefore does not undo CartPolar along y.
    DeformaLineare::PolarCart(1, 2, 0, 3, x, y);
    QVERIFY(vicino(QPointF(x, y), QPointF(1, -1)));
    // Perpendicular offsets from the line x = 0 running along +y.
    QCOMPARE(DeformaLineare::DistRetta(0, 0, 0, 5, 7), 5.0);
    // The offset is signed and equals x cos a - y sin a for a line through the origin: at a
    // quarter turn, 5 * 0 - 7 * 1 = -7.
    QCOMPARE(DeformaLineare::DistRetta(0, 0, M_PI / 2, 5, 7), -7.0);
    // The return value is true for parallel lines and false when a crossing was found, so success
    // reads as a negation.
    QVERIFY(!DeformaLineare::IntersRette(0, 0, 10, 10, 0, 10, 10, 0, x, y));
    QVERIFY(vicino(QPointF(x, y), QPointF(5, 5)));
    // The outputs start at 9 to prove that the parallel case overwrites them with zeros and does
    // not just leave them alone.
    x = y = 9;
    QVERIFY(DeformaLineare::IntersRette(0, 0, 10, 0, 0, 1, 10, 1, x, y));
    QCOMPARE(QPointF(x, y), QPointF(0, 0));
}

// Corner i of the source belongs to corner i of the target. The rows put parallel sides in the
// source, in the target and in both, since such sides have no meeting point to compute with.
void TestDeformaLineare::mappe_data()
{
    QTest::addColumn<QPolygonF>("source");
    QTest::addColumn<QPolygonF>("target");
    const QPolygonF square({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    QTest::newRow("general to general") << QPolygonF({{10, 5}, {120, 20}, {100, 130}, {-5, 90}})
                                        << QPolygonF({{300, 300}, {420, 280}, {450, 400}, {310, 420}});
    QTest::newRow("square to general") << square << QPolygonF({{0, 0}, {80, 10}, {90, 70}, {5, 60}});
    // Two exactly horizontal sides: the first pair is parallel.
    QTest::newRow("trapezoid") << QPolygonF({{0, 0}, {100, 0}, {80, 50}, {20, 50}})
                               << QPolygonF({{0, 0}, {60, 10}, {70, 90}, {-10, 70}});
    QTest::newRow("to a trapezoid") << QPolygonF({{0, 0}, {80, 10}, {90, 70}, {5, 60}})
                                    << QPolygonF({{0, 0}, {100, 0}, {80, 50}, {20, 50}});
    QTest::newRow("parallelograms") << QPolygonF({{0, 0}, {100, 0}, {130, 60}, {30, 60}})
                                    << QPolygonF({{10, 10}, {60, 20}, {70, 80}, {20, 70}});
    QTest::newRow("square to square") << square << QPolygonF({{500, 500}, {700, 500}, {700, 700}, {500, 700}});
}

void TestDeformaLineare::mappe()
{
    QFETCH(QPolygonF, source);
    QFETCH(QPolygonF, target);
    DeformaLineare d(m_fixture.document());
    d.setQuadrilateri(source, target);
    // The preparation works on the quads set just before, and both maps below are used only after
    // it.
    d.PrepAtt4pt();
    QCOMPARE(m_avvisi, 0);
    for (int i = 0; i < 4; ++i) {
        double x = source[i].x(), y = source[i].y();
        d.Traf4Pt(x, y);
        QVERIFY2(vicino(QPointF(x, y), target[i], 1e-6), qPrintable(QStringLiteral("forward %1: %2, %3").arg(i).arg(x).arg(y)));
        // Traf4Pt has overwritten x and y, so they are loaded again from the source corner.
        x = source[i].x();
        y = source[i].y();
        // Despite its name, this map is also expected to go from source to target, so both maps
        // face the same expected corners.
        d.Traf4PtInverso(x, y);
        QVERIFY2(vicino(QPointF(x, y), target[i], 1e-6), qPrintable(QStringLiteral("inverse %1: %2, %3").arg(i).arg(x).arg(y)));
    }
    // The corners alone would also fit a bilinear map. The centre tells them apart: for the square
    // to general row it must land near (43.85, 34.10), while a bilinear map would give the mean,
    // (43.75, 35).
    const QPointF c = centro(source);
    double x = c.x(), y = c.y();
    d.Traf4Pt(x, y);
    QVERIFY2(vicino(QPointF(x, y), centro(target), 1e-6), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
}

void TestDeformaLineare::angoliDellImmagine_data()
{
    QTest::addColumn<QPolygonF>("points");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<double>("turn");
    QTest::addColumn<bool>("reversed");
    const QPolygonF quad({{0, 0}, {300, 20}, {280, 220}, {-20, 200}});
    QTest::newRow("a quad") << quad << QPointF() << 0.0 << false;
    QTest::newRow("listed the other way") << QPolygonF({quad[0], quad[3], quad[2], quad[1]}) << QPointF() << 0.0
                                          << true;
    QTest::newRow("six vertices, the first four used")
        << QPolygonF({quad[0], quad[1], quad[2], quad[3], {-200, 100}, {-100, -50}}) << QPointF() << 0.0 << false;
    QTest::newRow("a polygon moved in its floor") << quad << QPointF(500, -300) << 0.0 << false;
    QTest::newRow("a picture turned 30 degrees") << quad << QPointF() << 30.0 << false;
}

void TestDeformaLineare::angoliDellImmagine()
{
    QFETCH(QPolygonF, points);
    QFETCH(QPointF, at);
    QFETCH(double, turn);
    QFETCH(bool, reversed);
    // The picture is enlarged, placed far from the polygon and in one row turned, so the checks
    // show that its own placement does not shift the result.
    CTipoPixmapRec* picture = immagine(quarti(), QTransform().rotate(turn).scale(2, 2));
    picture->setPos(-1000, 40);
    CTipoSolSpezRec* polygon = poligono(points, at);
    // Counted after the picture and polygon are made, so that the difference is only what the warp
    // adds.
    const int before = m_floor->childItems().size();
    CTipoPixmapRec* warped = utility::deforma_Immagine_con4punti(picture, polygon);
    QVERIFY(warped);
    QCOMPARE(m_avvisi, 0);
    // The picture and the red outline.
    QCOMPARE(m_floor->childItems().size(), before + 2);
    QPolygonF scene;
    for (int i = 0; i < 4; ++i)
        scene << polygon->mapToScene(points[i]);
    const QPointF mid = centro(scene);
    // Vertex i shows corner i; listed the other way, the picture is
    // reflected about the diagonal from the first vertex to the third.
    const QRgb expected[4] = {kTL, kTR, kBR, kBL};
    // Building a QColor from a QRgb drops the alpha, but a clear black pixel still differs from
    // all four colours.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(QColor(pixelPresso(warped, scene[i], mid)), QColor(expected[i]));
    // In the reversed row (300, 20) is the fourth vertex, so it shows the bottom left colour where
    // the plain order shows the top right one.
    if (reversed)
        QCOMPARE(QColor(pixelPresso(warped, QPointF(300, 20), mid)), QColor(kBL));
    // The outline has the four vertices where the polygon shows them.
    CTipoSolSpezRec* outline = nullptr;
    for (QGraphicsItem* item : m_floor->childItems())
        if (auto* s = dynamic_cast<CTipoSolSpezRec*>(item); s && s != polygon)
            outline = s;
    QVERIFY(outline);
    QCOMPARE(outline->pen().color(), QColor(Qt::red));
    // More than four vertices are accepted, which leaves room for a repeated closing point, and
    // the bound makes the indexing below valid.
    QCOMPARE(outline->polygon().size() >= 4, true);
    for (int i = 0; i < 4; ++i)
        QVERIFY(vicino(outline->mapToScene(outline->polygon()[i]), scene[i], 1e-6));
}

void TestDeformaLineare::trasparenza()
{
    QImage image = quarti();
    // The quad matches the picture exactly, so output pixel (x, y) comes from source pixel (x, y),
    // and the clear pixel must stay clear at the same place.
    image.setPixel(10, 10, qRgba(0, 0, 0, 0));
    // A block of light grey around (30, 30) checks that an opaque grey comes through unchanged and
    // is not treated as background.
    for (int y = 25; y < 35; ++y)
        for (int x = 25; x < 35; ++x)
            image.setPixel(x, y, qRgb(0xc0, 0xc0, 0xc0));
    CTipoPixmapRec* picture = immagine(image);
    // The picture itself, one pixel a unit, with a triangle-ish quad.
    CTipoSolSpezRec* polygon = poligono(QPolygonF({{0, 0}, {40, 0}, {40, 40}, {0, 40}}));
    CTipoPixmapRec* warped = utility::deforma_Immagine_con4punti(picture, polygon);
    QVERIFY(warped);
    const QImage out = warped->pixmap().toImage();
    QCOMPARE(out.size(), QSize(40, 40));
    QCOMPARE(qAlpha(out.pixel(10, 10)), 0);
    QCOMPARE(out.pixel(30, 30), qRgb(0xc0, 0xc0, 0xc0));
    QCOMPARE(out.pixel(5, 5), kTL);
    // A quad narrower than its box: the corner outside it is transparent.
    CTipoSolSpezRec* kite = poligono(QPolygonF({{20, 0}, {40, 20}, {20, 40}, {0, 20}}));
    CTipoPixmapRec* diamond = utility::deforma_Immagine_con4punti(picture, kite);
    QVERIFY(diamond);
    // Pixel (1, 1) is 19 + 19 = 38 from the centre counted along the axes, beyond the diamond's
    // reach of 20.
    QCOMPARE(qAlpha(diamond->pixmap().toImage().pixel(1, 1)), 0);
    QCOMPARE(qAlpha(diamond->pixmap().toImage().pixel(20, 20)), 255);
}

void TestDeformaLineare::scalaNaturale()
{
    m_fixture.document()->gPOF.scalaNaturale = 50;
    CTipoPixmapRec* picture = immagine(quarti());
    CTipoSolSpezRec* polygon = poligono(QPolygonF({{0, 0}, {100, 0}, {100, 60}, {0, 60}}), QPointF(30, 10));
    CTipoPixmapRec* warped = utility::deforma_Immagine_con4punti(picture, polygon);
    QVERIFY(warped);
    // At 50 there are two pixels to a unit, so 100 units become 200 pixels and 60 become 120. That
    // is why pixel (200, 120) maps to (30 + 100, 10 + 60).
    QCOMPARE(warped->pixmap().width(), 200);
    // Each pixel half a unit, on the polygon where it stands.
    QVERIFY(vicino(warped->mapToScene(QPointF(0, 0)), QPointF(30, 10), 1e-9));
    QVERIFY(vicino(warped->mapToScene(QPointF(200, 120)), QPointF(130, 70), 1e-9));
}

void TestDeformaLineare::diagonaliParallele()
{
    CTipoPixmapRec* picture = immagine(quarti());
    // Both diagonals run at 45 degrees, (0,0) to (10,10) and (10,0) to (20,10), so they never
    // cross. This case warns but still yields a picture with something drawn in it.
    CTipoSolSpezRec* polygon = poligono(QPolygonF({{0, 0}, {10, 0}, {10, 10}, {20, 10}}));
    CTipoPixmapRec* warped = utility::deforma_Immagine_con4punti(picture, polygon);
    QVERIFY(warped);
    // Once for each of the two attachments.
    QCOMPARE(m_avvisi, 2);
    const QImage out = warped->pixmap().toImage();
    int opaque = 0;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            opaque += qAlpha(out.pixel(x, y)) != 0;
    QVERIFY(opaque > 0);
}

void TestDeformaLineare::senzaEstensione()
{
    CTipoPixmapRec* picture = immagine(quarti());
    // Its first and fourth vertices coincide.
    CTipoSolSpezRec* polygon = poligono(QPolygonF({{0, 0}, {40, 0}, {40, 40}, {0, 0}}));
    const int before = m_floor->childItems().size();
    // Here the warp gives up: it returns null after a single warning and leaves neither a picture
    // nor an outline on the floor.
    QVERIFY(!utility::deforma_Immagine_con4punti(picture, polygon));
    QCOMPARE(m_avvisi, 1);
    QCOMPARE(m_floor->childItems().size(), before);
}

void TestDeformaLineare::splatInAvanti()
{
    // The same square one unit a pixel: the splat copies the picture.
    CTipoPixmapRec* picture = immagine(quarti());
    QPixmap blank(40, 40);
    // A new QPixmap has undefined content, so it is cleared before the splat draws into it.
    blank.fill(Qt::transparent);
    QGraphicsPixmapItem target(blank);
    DeformaLineare d(m_fixture.document());
    const QPolygonF square({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
    d.setQuadrilateri(square, square);
    d.PrepAtt4pt();
    // Unlike the utility function, this writes into an item supplied by the caller, which needs a
    // pixmap of full size beforehand. The samples below lie well inside each quarter.
    d.TrasformaBitMapLineare(picture, &target);
    const QImage out = target.pixmap().toImage();
    QCOMPARE(out.pixel(5, 5), kTL);
    QCOMPARE(out.pixel(35, 5), kTR);
    QCOMPARE(out.pixel(35, 35), kBR);
    QCOMPARE(out.pixel(5, 35), kBL);
}

void TestDeformaLineare::marcatore()
{
    Scene* scene = m_fixture.document()->scene();
    QVERIFY(scene);
    const int before = scene->items().size();
    DeformaLineare::addMarker(30, 40, Qt::blue, scene);
    QCOMPARE(scene->items().size(), before + 1);
    // The probe is 15 units from (30, 40) on both axes, inside a square that reaches 20 each way.
    // The cast gives null if another kind of item is on top.
    auto* marker = qgraphicsitem_cast<QGraphicsRectItem*>(scene->itemAt(QPointF(45, 55), QTransform()));
    QVERIFY(marker);
    QCOMPARE(marker->rect(), QRectF(-20, -20, 40, 40));
    QCOMPARE(marker->brush().color(), QColor(Qt::blue));
    // Deleting a graphics item also removes it from its scene.
    delete marker;
}

void TestDeformaLineare::quadToQuad()
{
    const QPixmap pixmap = QPixmap::fromImage(quarti());
    const QPolygonF source({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
    const QPolygonF target({{0, 0}, {80, 10}, {70, 60}, {5, 50}});
    const QTransform t = utility::calcPerspectiveTransform(pixmap, source, target);
    for (int i = 0; i < 4; ++i)
        QVERIFY(vicino(t.map(source[i]), target[i], 1e-6));
    const QPixmap drawn = utility::applyPerspectiveTransform(pixmap, source, target);
    // The size is that of the target's bounding box, 80 by 60. Pixel (79, 59) lies in the box but
    // right of the side from (80,10) to (70,60), hence clear.
    QCOMPARE(drawn.size(), QSize(80, 60));
    QCOMPARE(QColor(drawn.toImage().pixel(4, 4)), QColor(kTL));
    QCOMPARE(qAlpha(drawn.toImage().pixel(79, 59)), 0);
    // No transform onto a quad of three coinciding corners: a transparent
    // picture of the quad's box.
    const QPolygonF flat({{0, 0}, {50, 0}, {50, 20}, {50, 20}});
    QTransform check;
    // Confirms that Qt itself finds no transform for this quad, so the next call really exercises
    // the fallback.
    QVERIFY(!QTransform::quadToQuad(source, flat, check));
    const QPixmap none = utility::applyPerspectiveTransform(pixmap, source, flat);
    QCOMPARE(none.size(), QSize(50, 20));
    QCOMPARE(qAlpha(none.toImage().pixel(25, 10)), 0);
    // As new pictures, over the polygon's last four vertices.
    CTipoPixmapRec* picture = immagine(quarti());
    // The far first vertex shows which points count: the corners come from the last four, yet the
    // picture made below is 999 by 999, the box of all five.
    CTipoSolSpezRec* polygon = poligono(QPolygonF({{999, 999}, {0, 0}, {80, 10}, {70, 60}, {5, 50}}), QPointF(7, 3));
    CTipoPixmapRec* made = utility::trasformaImmagineProspettica(picture, polygon);
    QVERIFY(made);
    QCOMPARE(made->pixmap().size(), QSize(999, 999));
    CTipoPixmapRec* copy = utility::trasformaPixMapProspettica(picture, polygon);
    QVERIFY(copy);
    // The copy carries the warp in its item transform, expressed in the polygon's own coordinates:
    // the top right corner goes to (80, 10) without the (7, 3) offset.
    QVERIFY(vicino(copy->transform().map(QPointF(40, 0)), QPointF(80, 10), 1e-6));
}

// Creates the application object that pixmaps need before running the tests. The moc include that
// follows is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestDeformaLineare)
#include "tst_deformalineare.moc"
