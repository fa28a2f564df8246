// Elements turned into outlines and into polygon elements: which kinds give
// an outline or a curve's points, in which coordinates, and the replacement
// as one undo step that takes the element's style and can be undone.
#include <memory>

#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/conversionielementi.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/myarcgraphicitem.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"
#include "testfloor.h"

// Rows name their element by a plain string, which make() turns into a real element on the floor.
// The rows thus stay free of pointers, which matters because data functions run before init() has
// given a floor.
class TestItemToPolygon : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void outline_data();
    void outline();
    void curveAndOutlineOfEachKind_data();
    void curveAndOutlineOfEachKind();
    void replacement_data();
    void replacement();
    void nothingToReplace_data();
    void nothingToReplace();
    void roundedPolyline();
    void copyForFacesLeavesTheTopAlone();

private:
    // Builds the element as a child of m_floor, so the caller does not delete it. The name must be
    // one of those tested in the body: any other leaves a null item when the position is set.
    QGraphicsItem* make(const QString& kind);

    FloorFixture m_fixture;
    // Given by the fixture before each row; every element a test makes hangs below it.
    CTipoLucRec* m_floor = nullptr;
    // The material of the solids, other than the window's current one.
    CTipoMateriale m_material;
};

void TestItemToPolygon::init()
{
    m_floor = m_fixture.begin();
}

void TestItemToPolygon::cleanup()
{
    m_fixture.end();
}

// Every element stands moved by (100, 50), so item and scene coordinates differ.
QGraphicsItem* TestItemToPolygon::make(const QString& kind)
{
    Documento* w = m_fixture.document();
    QGraphicsItem* item = nullptr;
    if (kind == QLatin1String("segment")) {
        // A 3-4-5 triangle's long side, of length 50; moved by (100, 50) its end lies at (130, 90)
        // in the scene.
        item = new CTipoSegRec(QLineF(0, 0, 30, 40), m_floor, w);
    } else if (kind == QLatin1String("short segment")) {
        // Length 0.0005: not zero, yet short enough that the conversions must treat it as having
        // none.
        item = new CTipoSegRec(QLineF(0, 0, 0.0005, 0), m_floor, w);
    } else if (kind == QLatin1String("polygon") || kind == QLatin1String("slab")) {
        auto* p = new CTipoSolSpezRec(
            QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(20, 0), QPointF(20, 10)}), m_floor);
        p->setMyDocument(w);
        if (kind == QLatin1String("slab")) {
            // Only the slab gets a thickness and a level; replacement() expects the same 25 and
            // 300 on the new polygon.
            p->setTipo3D(solaio);
            p->spessoreSolaio = 25;
            p->quota = 300;
        }
        item = p;
    } else if (kind == QLatin1String("box") || kind == QLatin1String("pyramid")
               || kind == QLatin1String("flat rectangle")) {
        // Centred on the item's origin, so at position (100, 50) it covers (80, 40) to (120, 60)
        // in the scene.
        auto* r = new CTipoRetRec(QRectF(-20, -10, 40, 20), m_floor);
        r->setMyDocument(w);
        // The flat kind is not given a solid type, but it does get the level, height and material
        // below, so a test can see which of them a flat element passes on.
        if (kind != QLatin1String("flat rectangle"))
            r->setTipo3D(kind == QLatin1String("box") ? prisma : piramide);
        r->setQuota(30);
        r->setAltezza(120);
        // The address of a member of the test object, which outlives every row; replacement()
        // later compares this same pointer.
        r->setMateriale(&m_material);
        item = r;
    } else if (kind == QLatin1String("cylinder") || kind == QLatin1String("cone")
               || kind == QLatin1String("flat ellipse")) {
        // The rectangle alone leaves the radii at 0: the outline comes from them.
        auto* e = new CTipoEllisseRec(QRectF(-25, -15, 50, 30), m_floor);
        e->setMyDocument(w);
        e->setRadius(25);
        e->setRadius2(15);
        if (kind != QLatin1String("flat ellipse"))
            e->setTipo3D(kind == QLatin1String("cylinder") ? cilindro : cono);
        e->setQuota(30);
        e->setAltezza(120);
        e->setMateriale(&m_material);
        item = e;
    } else if (kind == QLatin1String("arc") || kind == QLatin1String("sector arc")) {
        auto* a = new CTipoArcoRec(m_floor, w);
        a->setCenter(QPointF(10, 5));
        a->setRadius(20);
        a->setAngoloIniziale(0);
        a->setAngoloFinale(90);
        if (kind == QLatin1String("sector arc"))
            a->setTipoArco(settore);
        // Comes after the centre, radius, angles and arc type, so that the path is made from their
        // final values.
        a->rebuildPath();
        item = a;
    } else if (kind == QLatin1String("sector")) {
        auto* sector = new MyArcGraphicItem(QRectF(-20, -20, 40, 40), m_floor);
        sector->setMyDocument(w);
        sector->setRadius(20);
        sector->setRadius2(20);
        sector->setAngoloIniziale(0);
        sector->setAngoloFinale(90);
        item = sector;
    } else if (kind == QLatin1String("stair")) {
        auto* stair = new CTipoScalaRec(QRectF(0, 0, 100, 300), m_floor);
        stair->setMyDocument(w);
        item = stair;
    } else if (kind == QLatin1String("text")) {
        auto* text = new CTipoTxtRec(QStringLiteral("Testo"), m_floor);
        text->setMyDocument(w);
        item = text;
    } else if (kind == QLatin1String("floor sheet")) {
        // Returned early: the floor is not a new element and must not be moved, or everything on
        // it would move too.
        return m_floor;
    }
    item->setPos(100, 50);
    return item;
}

// Scene rows are the item rows plus (100, 50): (20, 10) becomes (120, 60). A polygon's outline
// does not repeat its first point, so three vertices give three points.
void TestItemToPolygon::outline_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("inScene");
    QTest::addColumn<QPolygonF>("expected");
    QTest::newRow("segment, scene") << QStringLiteral("segment") << true
                                    << QPolygonF(QVector<QPointF>{QPointF(100, 50), QPointF(130, 90)});
    QTest::newRow("segment, item") << QStringLiteral("segment") << false
                                   << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(30, 40)});
    // No usable length gives an empty polygon, not two points that coincide.
    QTest::newRow("segment of no length") << QStringLiteral("short segment") << true << QPolygonF();
    QTest::newRow("polygon, scene") << QStringLiteral("polygon") << true
                                    << QPolygonF(QVector<QPointF>{QPointF(100, 50), QPointF(120, 50),
                                                                  QPointF(120, 60)});
    QTest::newRow("polygon, item") << QStringLiteral(
        "polygon") << false << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(20, 0), QPointF(20, 10)});
    QTest::newRow("floor sheet") << QStringLiteral("floor sheet") << true << QPolygonF();
}

void TestItemToPolygon::outline()
{
    QFETCH(QString, kind);
    QFETCH(bool, inScene);
    QFETCH(QPolygonF, expected);
    QCOMPARE(ConversioniElementi::itemToPolygon(make(kind), 40, inScene), expected);
    // A null item is accepted and gives an empty outline, in both coordinate systems since the
    // rows cover both values of inScene.
    QCOMPARE(ConversioniElementi::itemToPolygon(nullptr, 40, inScene), QPolygonF());
}

void TestItemToPolygon::curveAndOutlineOfEachKind_data()
{
    QTest::addColumn<QString>("kind");
    // The number of points and the first of them, in the item's coordinates:
    // of the curve, then of the outline.
    QTest::addColumn<QString>("points");
    // The arc's centre (10, 5) plus its radius 20 at angle 0 gives (30, 5), and the 8 points asked
    // for are the points returned.
    QTest::newRow("arc") << QStringLiteral("arc") << QStringLiteral("8 (30.000, 5.000) | 8 (30.000, 5.000)");
    // The centre (10, 5) comes first, ahead of the 8 points on the arc, which makes 9; the outline
    // has one point more than the curve.
    QTest::newRow("sector arc") << QStringLiteral("sector arc")
                                << QStringLiteral("9 (10.000, 5.000) | 10 (10.000, 5.000)");
    // The curve gives points but the outline is empty: the two conversions do not cover the same
    // kinds, as the stair shows too.
    QTest::newRow("sector") << QStringLiteral("sector") << QStringLiteral("9 (0.000, 0.000) | 0");
    // The first point lies one step of 360 / 8 = 45 degrees along, not at angle 0: 25 * 0.7071 =
    // 17.678 and 15 * 0.7071 = 10.607, upwards and so negative.
    QTest::newRow("flat ellipse") << QStringLiteral("flat ellipse")
                                  << QStringLiteral("8 (17.678, -10.607) | 8 (17.678, -10.607)");
    QTest::newRow("flat rectangle") << QStringLiteral("flat rectangle")
                                    << QStringLiteral("0 | 4 (-20.000, -10.000)");
    QTest::newRow("stair") << QStringLiteral("stair") << QStringLiteral("4 (0.000, 0.000) | 0");
    QTest::newRow("polygon") << QStringLiteral("polygon") << QStringLiteral("0 | 3 (0.000, 0.000)");
    QTest::newRow("segment") << QStringLiteral("segment") << QStringLiteral("0 | 2 (0.000, 0.000)");
    QTest::newRow("text") << QStringLiteral("text") << QStringLiteral("0 | 0");
}

void TestItemToPolygon::curveAndOutlineOfEachKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, points);
    QGraphicsItem* item = make(kind);
    QStringList seen;
    // The curve comes first and the outline second, in the order the expected text has them.
    for (const QPolygonF& p :
         {ConversioniElementi::curveToPolygon(item, 8), ConversioniElementi::itemToPolygon(item, 8, false)}) {
        // Three decimals keep rounding noise out of the comparison. An empty polygon must be
        // caught before first() is called, which needs at least one point.
        seen << (p.isEmpty() ? QStringLiteral("0")
                             : QStringLiteral("%1 (%2, %3)")
                                   .arg(p.size())
                                   .arg(p.first().x(), 0, 'f', 3)
                                   .arg(p.first().y(), 0, 'f', 3));
    }
    QCOMPARE(seen.join(QStringLiteral(" | ")), points);
}

void TestItemToPolygon::replacement_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<qreal>("thickness");
    QTest::addColumn<qreal>("level");
    QTest::addColumn<int>("solid");
    // The box of the outline in the scene: the element's own extent.
    QTest::addColumn<QRectF>("extent");
    // Each box is the shape from make() moved by (100, 50): the ellipse from (-25, -15) becomes
    // (75, 35), with its size unchanged.
    const QRectF segment(100, 50, 30, 40);
    const QRectF polygon(100, 50, 20, 10);
    const QRectF rectangle(80, 40, 40, 20);
    const QRectF ellipse(75, 35, 50, 30);
    // The only open row: a segment turns into a polygon element of two points that must not be
    // closed.
    QTest::newRow("segment") << QStringLiteral("segment") << false << qreal(0) << qreal(0) << int(dueDim)
                             << segment;
    QTest::newRow("flat polygon") << QStringLiteral("polygon") << true << qreal(0) << qreal(0) << int(dueDim)
                                  << polygon;
    // Already a slab, so its thickness and level are carried over as they are, with no sum of base
    // and height.
    QTest::newRow("slab") << QStringLiteral("slab") << true << qreal(25) << qreal(300) << int(solaio)
                          << polygon;
    // A solid of base level 30 and height 120 becomes the slab that fills
    // the same height: its level is its top, 150, and it goes 120 down.
    QTest::newRow("box") << QStringLiteral("box") << true << qreal(120) << qreal(150) << int(solaio)
                         << rectangle;
    QTest::newRow("pyramid") << QStringLiteral("pyramid") << true << qreal(120) << qreal(150) << int(solaio)
                             << rectangle;
    QTest::newRow("cylinder") << QStringLiteral("cylinder") << true << qreal(120) << qreal(150)
                              << int(solaio) << ellipse;
    QTest::newRow("cone") << QStringLiteral("cone") << true << qreal(120) << qreal(150) << int(solaio)
                          << ellipse;
    // With no solid type the height of 120 is ignored: the thickness is 0 and the level stays at
    // the base, 30, instead of rising to 150.
    QTest::newRow("flat rectangle") << QStringLiteral("flat rectangle") << true << qreal(0) << qreal(30)
                                    << int(dueDim) << rectangle;
    QTest::newRow("flat ellipse") << QStringLiteral("flat ellipse") << true << qreal(0) << qreal(30)
                                  << int(dueDim) << ellipse;
}

void TestItemToPolygon::replacement()
{
    QFETCH(QString, kind);
    QFETCH(bool, closed);
    QFETCH(qreal, thickness);
    QFETCH(qreal, level);
    QFETCH(int, solid);
    QFETCH(QRectF, extent);
    Documento* w = m_fixture.document();
    QGraphicsItem* item = make(kind);
    // The item and element interfaces are separate bases, so crossing from one to the other takes
    // a dynamic_cast.
    auto* element = dynamic_cast<CTipiElementi*>(item);
    element->setCodice(QStringLiteral("C-17"));
    QPen pen(QColor(200, 10, 30), 0);
    // A segment is not a shape item in Qt's sense and has a setPen() of its own; the other kinds
    // here take theirs from QAbstractGraphicsShapeItem.
    if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item))
        seg->setPen(pen);
    else
        dynamic_cast<QAbstractGraphicsShapeItem*>(item)->setPen(pen);
    // Outline, step count and top are all read before the conversion, which hides the element,
    // adds a step and puts a new item above the rest.
    const QPolygonF sceneOutline = ConversioniElementi::itemToPolygon(item, 40, true);
    const int before = w->undoStack->count();
    const qreal top = w->scene()->zValueMassimo();

    CTipoSolSpezRec* made = ConversioniElementi::itemToSol(item, 40, m_floor, true);
    QVERIFY(made);
    // The cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(made->parentItem(), static_cast<QGraphicsItem*>(m_floor));
    QCOMPARE(made->myDocument(), w);
    QCOMPARE(made->getScenePolygon(), sceneOutline);
    const QRectF box = sceneOutline.boundingRect();
    // Corners are compared by distance, since curved outlines carry rounding errors. Forty points
    // fill an ellipse's whole box only if some fall on its axis ends, as they do at equal steps of
    // 9 degrees.
    for (const auto& [got, wanted] : {std::pair(box.topLeft(), extent.topLeft()),
                                      std::pair(box.bottomRight(), extent.bottomRight())})
        QVERIFY2(QLineF(got, wanted).length() < 1e-9,
                 qPrintable(QStringLiteral("outline box %1,%2 %3x%4")
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())));
    QCOMPARE(made->chiuso(), closed);
    QCOMPARE(made->spessoreSolaio, thickness);
    QCOMPARE(made->quota, level);
    QCOMPARE(int(made->tipo3D()), solid);
    // A solid's faces all take its material.
    const bool bodyOfItsOwn =
        qgraphicsitem_cast<CTipoRetRec*>(item) || qgraphicsitem_cast<CTipoEllisseRec*>(item);
    // The slab made from a polygon is left out, as make() gives it no material, and so are the
    // flat kinds, whose result is not a solid.
    if (bodyOfItsOwn && solid != dueDim) {
        for (int face = 0; face < 3; ++face)
            QCOMPARE(made->solaioMat(face), &m_material);
    }
    QCOMPARE(made->codice(), QStringLiteral("C-17"));
    QCOMPARE(made->pen().color(), QColor(200, 10, 30));
    // One zero for each outline point, so the list stays as long as the polygon.
    QCOMPARE(made->mz, QVector<qreal>(sceneOutline.size(), 0));
    QVERIFY(made->zValue() > top);
    QVERIFY(made->isVisible());
    // The replaced element is marked and hidden but not destroyed: the undo below needs the same
    // object again.
    QVERIFY(element->deleted());
    QVERIFY(!item->isVisible());

    // One step replaces the element; undoing it brings the element back.
    QCOMPARE(w->undoStack->count(), before + 1);
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("trasforma in poligono"));
    // Undo likewise only hides the new polygon. It must stay alive, because redo shows the same
    // object and the test goes on using its pointer.
    w->undoStack->undo();
    QVERIFY(!element->deleted());
    QVERIFY(item->isVisible());
    QVERIFY(!made->isVisible());
    w->undoStack->redo();
    QVERIFY(element->deleted());
    QVERIFY(made->isVisible());
}

// The same two kinds for which outline() expects an empty polygon.
void TestItemToPolygon::nothingToReplace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("segment of no length") << QStringLiteral("short segment");
    QTest::newRow("floor sheet") << QStringLiteral("floor sheet");
}

void TestItemToPolygon::nothingToReplace()
{
    QFETCH(QString, kind);
    Documento* w = m_fixture.document();
    QGraphicsItem* item = make(kind);
    const int before = w->undoStack->count();
    // Counted after make(), which itself may add a child to the floor, so a difference can only
    // come from the conversion.
    const int children = m_floor->childItems().size();
    // Recording is asked for here, so a step opened before the outline was found empty would show
    // in the count.
    QCOMPARE(ConversioniElementi::itemToSol(item, 40, m_floor, true), nullptr);
    // No step was left open or recorded, and nothing was added.
    QCOMPARE(w->undoStack->count(), before);
    QCOMPARE(m_floor->childItems().size(), children);
    QVERIFY(item->isVisible());
}

void TestItemToPolygon::roundedPolyline()
{
    // A rounded open polyline gives its flattened curve, from the first
    // vertex to the last, with no point closing it back.
    auto* p = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{0, 0}, {100, 0}, {100, 100}}), m_floor);
    p->setMyDocument(m_fixture.document());
    p->setChiuso(false);
    p->setArrotonda(true);
    // Called once the polygon is open and rounded, since both settings bear on the curve it
    // builds.
    p->createSmothedPath();
    const QPolygonF outline = ConversioniElementi::itemToPolygon(p, 40, false);
    // More points than the three vertices shows that the curve was followed and not just the
    // corners returned.
    QVERIFY(outline.size() > 3);
    QCOMPARE(outline.first(), QPointF(0, 0));
    QVERIFY(QLineF(outline.last(), QPointF(100, 100)).length() < 1e-9);
    // The curve must also stay within the square of its vertices, apart from rounding: a bulge
    // past a corner would fail here.
    for (const QPointF& v : outline)
        QVERIFY(v.x() >= -1e-9 && v.x() <= 100 + 1e-9 && v.y() >= -1e-9 && v.y() <= 100 + 1e-9);
}

VELTOCAD_TEST_MAIN(TestItemToPolygon)
// A copy made for another element's faces records no step and is no new
// element: the scene's top stays where it was, and the copy lies where its
// source does in the stacking order.
void TestItemToPolygon::copyForFacesLeavesTheTopAlone()
{
    Documento* w = m_fixture.document();
    auto* source = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 100, 50)), m_floor);
    source->setMyDocument(w);
    // The source's 3 and the scene's 7 differ on purpose: a copy placed on top of the scene could
    // not be taken for one that keeps its source's place.
    source->setZValue(3);
    w->scene()->setzValueMassimo(7);
    const int steps = w->undoStack->count();
    // With no parent item the copy belongs to the caller, so the unique_ptr deletes it; the source
    // stays with the floor. The final false asks for no undo step, where replacement() passes
    // true.
    std::unique_ptr<CTipoSolSpezRec> copy(ConversioniElementi::itemToSol(source, 40, nullptr, false));
    QVERIFY(copy);
    QCOMPARE(w->scene()->zValueMassimo(), 7.0);
    QCOMPARE(copy->zValue(), 3.0);
    // The undo stack must not grow, otherwise the user could undo a copy that was never part of
    // the drawing.
    QCOMPARE(w->undoStack->count(), steps);
}

#include "tst_utility_itemtopolygon.moc"
