// The toolbox's helpers that know the drawing elements: thickness lookups,
// the floor of an item, the census of items, transparent colours, the red
// material and the marks added to a scene while tracing; and the removal of
// an element's grips.
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPen>
#include <QPointer>
#include <QtTest>

#include <memory>

#include "core/utility.h"
#include "elements/censimentotipi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/figlielemento.h"
#include "elements/mypuntographicitem.h"
#include "elements/recthandle.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"

// The columns of thickness_data hold this type, and QTest::addColumn accepts only types known to
// the meta-type system.
Q_DECLARE_METATYPE(QVector<double>)

class TestElementHelpers : public QObject
{
    Q_OBJECT

private slots:
    void thickness_data();
    void thickness();
    void thicknessWithoutTable();
    void floorOfItem();
    void census();
    void transparentColour();
    void crossProduct();
    void redMaterial();
    void traceMarks();
    void itemValid();
    void gripsRemovedTogether();
    void gripsGatheredByTheirScene();
};

namespace {

// Entries given as pixel width and millimetres; a negative pixel width is a
// null entry.
struct Table
{
    // The two lists run in step, and a shorter mm list is allowed: value(i) gives 0 past its end.
    explicit Table(const QVector<double>& pixels, const QVector<double>& mm)
    {
        for (int i = 0; i < pixels.size(); ++i) {
            if (pixels.at(i) < 0) {
                // A null takes up a position instead of being left out, because the lookups return
                // positions and the tests compare them.
                entries << nullptr;
                continue;
            }
            auto* e = new CSpessoreLinee(&owner);
            e->setSpesorePixel(int(pixels.at(i)));
            e->setHPGL2Spess(mm.value(i));
            entries << e;
        }
    }
    // Parent of the entries, which it deletes when the table goes. The vector holds plain pointers
    // and frees nothing.
    QObject owner;
    QVector<CSpessoreLinee*> entries;
};

} // namespace

void TestElementHelpers::thickness_data()
{
    QTest::addColumn<QVector<double>>("pixels");
    QTest::addColumn<QVector<double>>("mm");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("k");
    QTest::addColumn<int>("byPen");
    QTest::addColumn<int>("byMM");
    QTest::newRow("within eps of the first")
        << QVector<double>{0, 1} << QVector<double>{0, 0.25} << 0.004 << 1.0 << 0 << 0;
    // Equally near and both beyond eps: the earlier entry.
    QTest::newRow("tie goes to the earlier")
        << QVector<double>{1, 3} << QVector<double>{0.1, 0.3} << 2.0 << 1.0 << 0 << 1;
    // The factor decides this row: times 0.1 the pixel widths are 0.1, 0.4 and 0.6, and 0.34 lies
    // nearest to 0.4 at index 1. Without it the width 1 would be nearest and index 0 would win.
    QTest::newRow("nearest, not the first")
        << QVector<double>{1, 4, 6} << QVector<double>{0.1, 0.35, 0.5} << 0.34 << 0.1 << 1 << 1;
    // The result 1 counts the null before it. The distance has no upper limit: 7 is far from 2,
    // but no other entry is left.
    QTest::newRow("null entries skipped")
        << QVector<double>{-1, 2, -1} << QVector<double>{0, 0.2, 0} << 7.0 << 1.0 << 1 << 1;
    QTest::newRow("only null entries")
        << QVector<double>{-1, -1} << QVector<double>{0, 0} << 1.0 << 1.0 << -1 << -1;
    QTest::newRow("empty table") << QVector<double>{} << QVector<double>{} << 1.0 << 1.0 << -1 << -1;
}

void TestElementHelpers::thickness()
{
    QFETCH(QVector<double>, pixels);
    QFETCH(QVector<double>, mm);
    QFETCH(double, value);
    QFETCH(double, k);
    QFETCH(int, byPen);
    QFETCH(int, byMM);
    Table table(pixels, mm);
    QPen pen;
    // One value serves both lookups, as the width of the pen here and directly as millimetres
    // below.
    pen.setWidthF(value);
    QCOMPARE(utility::indexFromPen(pen, &table.entries, k), byPen);
    QCOMPARE(utility::indexFromMM(value, &table.entries), byMM);
}

void TestElementHelpers::thicknessWithoutTable()
{
    // A missing table answers -1, the same as an empty one, so callers have one value to check
    // for.
    QCOMPARE(utility::indexFromPen(QPen(), nullptr, 1), -1);
    QCOMPARE(utility::indexFromMM(0.25, nullptr), -1);
}

// The floor is found by climbing the parents, two steps for the nested item. A floor is its own
// answer, and an item with no floor above it gives null, as does a null item.
void TestElementHelpers::floorOfItem()
{
    QGraphicsScene scene;
    auto* floor = new CTipoLucRec;
    scene.addItem(floor);
    auto* onFloor = new QGraphicsRectItem(0, 0, 1, 1, floor);
    auto* nested = new QGraphicsRectItem(0, 0, 1, 1, onFloor);
    auto* loose = scene.addRect(0, 0, 1, 1);
    QCOMPARE(utility::lucido(nested), floor);
    QCOMPARE(utility::lucido(onFloor), floor);
    QCOMPARE(utility::lucido(floor), floor);
    QCOMPARE(utility::lucido(loose), nullptr);
    QCOMPARE(utility::lucido(nullptr), nullptr);
    // Taking the floor out of the scene hands it to the caller, so it is deleted here, and its
    // children go with it. The loose rectangle stays behind for the scene to free.
    scene.removeItem(floor);
    delete floor;
}

void TestElementHelpers::census()
{
    QGraphicsScene scene;
    auto* floor = new CTipoLucRec;
    scene.addItem(floor);
    auto* seg = new CTipoSegRec(QLineF(0, 0, 10, 0), floor, nullptr);
    auto* attach = new MyPuntoGraphicItem(0, attacco, QPointF(), floor);
    auto* point = new MyPuntoGraphicItem(0, croce, QPointF(), floor);
    auto* axis = scene.addLine(QLineF(0, 0, 1, 0));
    // The text stored under key 0 is what makes this line count as an axis.
    axis->setData(0, QStringLiteral("axisX"));
    auto* other = scene.addRect(0, 0, 1, 1);
    auto* hidden = new CTipoSegRec(QLineF(0, 0, 5, 0), floor, nullptr);
    hidden->hide();
    // Seven items go in and six are counted by kind: one each of floor, axis, segment, attachment
    // point, point and other. The hidden segment accounts for the difference, which is why there
    // is one segment and not two.
    const QString text = CensimentoTipi::printList({floor, seg, attach, point, axis, other, hidden});
    QVERIFY2(text.startsWith(
                 QStringLiteral("**ELEMENTI GRAFICI PESENTI NELLA SCENA:7**\nPiani totali: 1\nAssi: 1\n")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("\nSegmenti: 1\n")));
    QVERIFY(text.contains(QStringLiteral("\nPunti aggancio: 1\n")));
    QVERIFY(text.contains(QStringLiteral("\nPunti:1\n")));
    // The 3 is the type number of QGraphicsRectItem, so the plain rectangle is listed as an item
    // of no known kind.
    QVERIFY(text.contains(QStringLiteral("\nAltri: 1\nList Altri:\nType UNKNOW:3\n")));
    QVERIFY(text.endsWith(QStringLiteral("Type UNKNOW:3\n")));

    // Hidden items count in the heading only.
    const QString none = CensimentoTipi::printList({hidden});
    QVERIFY(none.startsWith(QStringLiteral("**ELEMENTI GRAFICI PESENTI NELLA SCENA:1**\n")));
    QVERIFY(none.contains(QStringLiteral("\nSegmenti: 0\n")));
    // With nothing under "Altri" the text stops at the count, and the list of types is left out.
    QVERIFY(none.endsWith(QStringLiteral("Altri: 0\n")));
    scene.removeItem(floor);
    delete floor;
}

void TestElementHelpers::transparentColour()
{
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(1, 0, qRgb(10, 20, 30));
    // Differs from white by one step of blue and must stay opaque: the colour has to match
    // exactly, with no tolerance.
    image.setPixel(2, 0, qRgb(255, 255, 254));
    utility::setTransparentColor(image, QColor(255, 255, 255));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(1, 0)), 255);
    QCOMPARE(qAlpha(image.pixel(2, 0)), 255);
}

void TestElementHelpers::crossProduct()
{
    // The edges start at the first point: (2, 0, 0) x (0, 3, 0) = (0, 0, 6). The result is not
    // normalised, its length being twice the triangle's area of 3, and swapping the last two
    // points would turn its sign.
    QCOMPARE(utility::Q3Point3D_CrossProductTri(QVector3D(1, 1, 1), QVector3D(3, 1, 1), QVector3D(1, 4, 1)),
             QVector3D(0, 0, 6));
}

void TestElementHelpers::redMaterial()
{
    // The material returned belongs to the caller, and the unique_ptr deletes it at the end of the
    // test.
    std::unique_ptr<CTipoMateriale> red(utility::materialeRosso(nullptr));
    QCOMPARE(red->nomeMateriale, QStringLiteral("Materiale rosso"));
    QCOMPARE(red->coloreMatRGB, QColor(Qt::red));
    QCOMPARE(red->coloreSpeculareRGB, QColor(Qt::red));
    QCOMPARE(red->coloreTrasparenzaRGB, QColor(Qt::white));
    QCOMPARE(red->coefficienteAmbientale, 1.0);
    QCOMPARE(red->controlloSpeculare, 0.2);
    QVERIFY(!red->textureDiffuse);
    QVERIFY(!red->textureAttiva);
}

void TestElementHelpers::traceMarks()
{
    QGraphicsScene scene;
    QGraphicsEllipseItem* circle = utility::addCircleAtScene(&scene, QPointF(10, 20), 3);
    // Centre and radius become the bounding square: 10 - 3 and 20 - 3 for the corner, 2 * 3 for
    // the side. The next check leaves the radius out and so pins the default to 5.
    QCOMPARE(circle->rect(), QRectF(7, 17, 6, 6));
    QCOMPARE(utility::addCircleAtScene(&scene, QPointF(10, 20))->rect(), QRectF(5, 15, 10, 10));
    QGraphicsRectItem* rect = utility::addRectAtScene(&scene, QRectF(0, 0, 4, 2));
    QCOMPARE(rect->pen().widthF(), 6.0);
    // This pen is measured in scene units and grows with the zoom. The polygon's pen below is
    // cosmetic and keeps its width on screen.
    QVERIFY(!rect->pen().isCosmetic());
    QCOMPARE(rect->pen().color(), QColor(Qt::blue));
    QGraphicsPolygonItem* outline =
        utility::addPolygonAtScene(&scene, QPolygonF(QVector<QPointF>{{0, 0}, {1, 0}, {1, 1}}));
    QVERIFY(outline->pen().isCosmetic());
    QCOMPARE(outline->pen().widthF(), 1.0);
    QGraphicsTextItem* text = utility::addTexAtScene(&scene, QPointF(5, 5), QStringLiteral("A"));
    QCOMPARE(text->pos(), QPointF(5, 5));
    QCOMPARE(text->defaultTextColor(), QColor(Qt::red));
    QCOMPARE(utility::addLineAtScene(&scene, QLineF(0, 0, 3, 4))->line(), QLineF(0, 0, 3, 4));
    // Every mark is a top-level item of the scene; the text brings its dot.
    for (QGraphicsItem* item : scene.items())
        QVERIFY(!item->parentItem());
    // Two circles, one rectangle, one polygon, one line, and the text with its dot make seven.
    QCOMPARE(scene.items().size(), 7);
}

void TestElementHelpers::itemValid()
{
    // The item is in no scene, and that does not make it invalid.
    QGraphicsRectItem item;
    QVERIFY(utility::myGraphicsItemValid(&item));
    QVERIFY(!utility::myGraphicsItemValid(nullptr));
}

void TestElementHelpers::gripsRemovedTogether()
{
    QGraphicsScene scene;
    QList<QGraphicsRectItem*> owners;
    // A QPointer turns null when its object is deleted, which lets the test tell a freed grip from
    // one that has merely left the scene. Indices 0 to 3 belong to the first owner, 4 to 7 to the
    // second and 8 to 11 to the third.
    QList<QPointer<RectHandle>> grips;
    for (int i = 0; i < 3; ++i) {
        auto* owner = new QGraphicsRectItem(QRectF(100 * i, 0, 50, 50));
        scene.addItem(owner);
        owners << owner;
        for (int k = 0; k < 4; ++k)
            grips << new RectHandle(k, QPointF(100 * i + 10 * k, 0), owner);
    }
    // A child that is no grip, to show that the removal picks out the grips and spares the owner's
    // other children.
    auto* kept = new QGraphicsRectItem(QRectF(0, 0, 5, 5), owners.first());
    auto gripsIn = [](QGraphicsItem* owner) {
        int n = 0;
        for (QGraphicsItem* child : owner->childItems())
            n += qgraphicsitem_cast<RectHandle*>(child) != nullptr;
        return n;
    };

    // Inside the callback a removal is merely noted, so both owners still show four grips even
    // after the nested call has returned. The grips are freed when the outer call ends, with no
    // event loop needed.
    FigliElemento::removeGripsTogether(&scene, [&] {
        // The first owner twice, and a nested gathering that leaves its
        // grips to the outer one.
        FigliElemento::removeChildGrips(owners.at(0));
        FigliElemento::removeChildGrips(owners.at(0));
        FigliElemento::removeGripsTogether(&scene, [&] { FigliElemento::removeChildGrips(owners.at(1)); });
        QCOMPARE(gripsIn(owners.at(0)), 4);
        QCOMPARE(gripsIn(owners.at(1)), 4);
    });
    // Freed, once each, at the end.
    for (int i = 0; i < 8; ++i)
        QVERIFY(!grips.at(i));
    QCOMPARE(gripsIn(owners.at(0)), 0);
    QCOMPARE(gripsIn(owners.at(2)), 4);
    QCOMPARE(kept->parentItem(), owners.first());
    // Three owners, the kept child and the third owner's four grips. The third was not named in
    // the callback and loses nothing.
    QCOMPARE(scene.items().size(), 3 + 1 + 4);

    // Alone, a removal takes the grips out at once and frees them when the
    // event loop runs.
    FigliElemento::removeChildGrips(owners.at(2));
    QCOMPARE(gripsIn(owners.at(2)), 0);
    QCOMPARE(scene.items().size(), 3 + 1);
    // Out of the scene and without a parent, but still alive, because the deletion is only queued.
    for (int i = 8; i < 12; ++i)
        QVERIFY(grips.at(i) && !grips.at(i)->scene() && !grips.at(i)->parentItem());
    // No event loop runs inside the test, so the queued deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 8; i < 12; ++i)
        QVERIFY(!grips.at(i));
}

void TestElementHelpers::gripsGatheredByTheirScene()
{
    // Two documents' scenes: one's removal notes its own grips only, and
    // another's removal inside it ends with its own gathering.
    QGraphicsScene first;
    QGraphicsScene second;
    auto* a = new QGraphicsRectItem(QRectF(0, 0, 50, 50));
    auto* b = new QGraphicsRectItem(QRectF(0, 0, 50, 50));
    first.addItem(a);
    second.addItem(b);
    QPointer<RectHandle> gripA = new RectHandle(0, QPointF(0, 0), a);
    QPointer<RectHandle> gripB = new RectHandle(0, QPointF(0, 0), b);
    QPointer<RectHandle> otherB = new RectHandle(1, QPointF(10, 0), b);
    // Counted before the gathering and compared after it: whatever object the gathering may attach
    // to the scene must be gone by then.
    const int objects = first.children().size();

    FigliElemento::removeGripsTogether(&first, [&] {
        FigliElemento::removeChildGrips(a);
        FigliElemento::removeGripsTogether(&second, [&] { FigliElemento::removeChildGrip(gripB); });
        // The second scene's removal is over: its grip is freed.
        QVERIFY(!gripB);
        // Outside any gathering of its scene a grip leaves at once.
        FigliElemento::removeChildGrip(otherB);
        QVERIFY(otherB && !otherB->scene());
        // The first scene's gathering is still open, so its grip stays in place although the
        // second scene's has already finished.
        QVERIFY(gripA && gripA->scene() == &first);
    });
    QVERIFY(!gripA);
    QCOMPARE(first.items().size(), 1);
    QCOMPARE(second.items().size(), 1);
    QCOMPARE(first.children().size(), objects);
    // gripB was freed with its gathering, but otherB left on its own, so its deletion waits for
    // this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!otherB);
}

VELTOCAD_TEST_MAIN(TestElementHelpers)
#include "tst_utility_elementhelpers.moc"
