/*
 * Exercises a circular sector item on a floor: grips, area and perimeter, dragging, offsetting,
 * stretching, its stored record, painting and the copying of its properties. Each test builds its
 * sectors with makeSector, as children of the floor that init obtains from the fixture and cleanup
 * gives up. Angles are degrees counterclockwise from the positive x axis while y grows downwards,
 * so 90 degrees points to negative y. Most expected numbers rest on the default radius of 10 about
 * the item's own origin.
 */
#include "elements/myarcgraphicitem.h"

#include <cmath>

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementkinds.h"
#include "elements/recthandle.h"
#include "scene/graphicsview.h"
#include "documentosenzascena.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// The bound is absolute and inclusive. The default suits exact geometry; areas and perimeters
// written with two decimals pass 0.01 instead. A NaN on either side fails the comparison.
bool near(qreal a, qreal b, qreal eps = 1e-6)
{
    return std::fabs(a - b) <= eps;
}

// Looks at direct children only, and the cast goes by the item's type number, so children of other
// kinds drop out.
QList<RectHandle*> gripsOf(const QGraphicsItem* item)
{
    QList<RectHandle*> out;
    for (QGraphicsItem* child : item->childItems()) {
        if (auto* grip = qgraphicsitem_cast<RectHandle*>(child))
            out.append(grip);
    }
    return out;
}

// Answers null when no grip has the index, so a test that uses the result directly must have
// called addHandles first.
RectHandle* gripOf(const QGraphicsItem* item, int index)
{
    for (RectHandle* grip : gripsOf(item)) {
        if (grip->index() == index)
            return grip;
    }
    return nullptr;
}

class TestMyArcGraphicItem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gripsAndMeasures();
    void span_data();
    void span();
    void gripDrag();
    void offsetGrowsTheRadius_data();
    void offsetGrowsTheRadius();
    void stretch_data();
    void stretch();
    void recordRoundTrip();
    void oneSetOfGripsWhenRead();
    void paintsItsWedge();
    void propertyCopyKeepsTheDefaultCircle();

private:
    MyArcGraphicItem* makeSector(qreal start, qreal end, qreal r = 10);

    FloorFixture m_fixture{FloorFixture::SenzaScena};
    CTipoLucRec* m_floor = nullptr;
};

// Fresh default options for each test, so that none depends on what another left in them.
void TestMyArcGraphicItem::init()
{
    m_floor = m_fixture.begin();
    Documento* w = m_fixture.document();
    w->gPOG = tipoPOG();
}

void TestMyArcGraphicItem::cleanup()
{
    m_fixture.end();
    m_floor = nullptr;
}

// Radius and rect are set separately and must agree: for r = 10 the rect runs from -10 to 10 on
// both axes. The floor is the parent and so owns the sector; tests don't delete it.
MyArcGraphicItem* TestMyArcGraphicItem::makeSector(qreal start, qreal end, qreal r)
{
    auto* sector = new MyArcGraphicItem(m_floor);
    sector->setMyDocument(m_fixture.document());
    sector->setCenter(QPointF(0, 0));
    sector->setRadius(r);
    sector->setRect(QRectF(-r, -r, 2 * r, 2 * r));
    sector->setAngoloIniziale(start);
    sector->setAngoloFinale(end);
    QPen pen(Qt::black, 2);
    // A cosmetic pen keeps its two pixels whatever the transform, so painting tests can count on
    // its width.
    pen.setCosmetic(true);
    sector->setPen(pen);
    return sector;
}

void TestMyArcGraphicItem::gripsAndMeasures()
{
    MyArcGraphicItem* sector = makeSector(0, 90);
    sector->addHandles();
    QCOMPARE(gripsOf(sector).size(), 3);
    // Grip 0 takes no input; grips 1 and 2 sit at the arc's start and end.
    QVERIFY(!gripOf(sector, 0)->isEnabled());
    QVERIFY(QLineF(gripOf(sector, 1)->pos(), QPointF(10, 0)).length() < 1e-9);
    QVERIFY(QLineF(gripOf(sector, 2)->pos(), QPointF(0, -10)).length() < 1e-9);
    sector->areaPerimetroSettore();
    // A quarter of the circle: pi * 100 / 4 = 78.54. The perimeter is the two radii plus the arc,
    // 20 + 15.71. Both are read after areaPerimetroSettore has worked them out.
    QVERIFY(near(sector->area(), 78.54, 0.01));
    QVERIFY(near(sector->perimetro(), 35.71, 0.01));
    // Asking for 40 gives 41 points, the count the stretched replacement has too.
    QCOMPARE(sector->wedge(40).size(), 41);
}

void TestMyArcGraphicItem::span_data()
{
    QTest::addColumn<qreal>("start");
    QTest::addColumn<qreal>("end");
    QTest::addColumn<qreal>("span");
    QTest::addColumn<qreal>("area");
    // The end lies before the start, so the span wraps: 10 - 350 + 360 = 20 degrees, an area of
    // about 17.45.
    QTest::newRow("through zero") << 350.0 << 10.0 << 20.0 << M_PI * 100 * 20 / 360;
    // Equal angles mean an empty sector, not a full circle.
    QTest::newRow("equal angles") << 30.0 << 30.0 << 0.0 << 0.0;
}

void TestMyArcGraphicItem::span()
{
    QFETCH(qreal, start);
    QFETCH(qreal, end);
    QFETCH(qreal, span);
    QFETCH(qreal, area);
    MyArcGraphicItem* sector = makeSector(start, end);
    QVERIFY(near(sector->span(), span));
    sector->areaPerimetroSettore();
    QVERIFY(near(sector->area(), area, 0.01));
}

void TestMyArcGraphicItem::gripDrag()
{
    MyArcGraphicItem* sector = makeSector(0, 90);
    sector->addHandles();
    RectHandle* grip = gripOf(sector, 2);
    // The grip goes down and left of the centre, which is 225 degrees counterclockwise with y
    // downwards. Its distance from the centre, the square root of 200 or about 14.14, becomes the
    // radius.
    sector->handlePositionChange(QPointF(0, 0), sector->mapToScene(QPointF(-10, 10)), grip);
    QVERIFY(near(sector->angoloFinale(), 225));
    QVERIFY(near(sector->span(), 225));
    // The span angle counts sixteenths of a degree, as Qt's arcs do: 225 * 16 = 3600.
    QCOMPARE(sector->spanAngle(), 3600);
    QVERIFY(near(sector->radius(), std::sqrt(200.0)));
    QVERIFY(near(sector->rect().width(), 2 * std::sqrt(200.0)));
    // On the centre the sector stays as it is.
    sector->handlePositionChange(QPointF(0, 0), sector->mapToScene(QPointF(0, 0)), grip);
    // A point on the centre has no direction and no length, so neither the angle nor the radius
    // may follow it; the radius stays at about 14.14.
    QVERIFY(near(sector->angoloFinale(), 225));
    QVERIFY(std::isfinite(sector->radius()) && sector->radius() > 14);
}

void TestMyArcGraphicItem::offsetGrowsTheRadius_data()
{
    QTest::addColumn<qreal>("offset");
    QTest::addColumn<qreal>("radius");
    QTest::newRow("outwards") << 5.0 << 15.0;
    QTest::newRow("inwards") << -4.0 << 6.0;
}

void TestMyArcGraphicItem::offsetGrowsTheRadius()
{
    QFETCH(qreal, offset);
    QFETCH(qreal, radius);
    MyArcGraphicItem* sector = makeSector(0, 90);
    // A positive distance goes outwards: 10 + 5 = 15, and 10 - 4 = 6 inwards. Both radii and the
    // rect have to follow together, or the outline and the measures would disagree.
    sector->elaboraParallelo(offset, false);
    QCOMPARE(sector->radius(), radius);
    QCOMPARE(sector->radius2(), radius);
    QCOMPARE(sector->rect(), QRectF(-radius, -radius, 2 * radius, 2 * radius));
}

void TestMyArcGraphicItem::stretch_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QPointF>("moved");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("right of it") << QLineF(50, -100, 50, 100) << QPointF(-3, 0) << false;
    QTest::newRow("below it") << QLineF(-100, 50, 100, 50) << QPointF(0, -3) << false;
    // Left of the quarter wedge, though inside the whole circle.
    QTest::newRow("left of the wedge") << QLineF(-5, -100, -5, 100) << QPointF(4, 0) << false;
    // The wedge covers x from 0 to 10, so a line at x = 5 cuts it. The empty shift in this row
    // isn't looked at.
    QTest::newRow("through it") << QLineF(5, -100, 5, 100) << QPointF() << true;
}

void TestMyArcGraphicItem::stretch()
{
    QFETCH(QLineF, line);
    QFETCH(QPointF, moved);
    QFETCH(bool, replaced);
    MyArcGraphicItem* sector = makeSector(0, 90);
    const QPointF before = sector->pos();
    // The amount used depends on the side: 3, towards negative x or y, when the line is right of
    // or below the wedge, and 4, towards positive x, when it is on the left.
    sector->stretch(line, 3, 4);
    QCOMPARE(sector->sostitutoStirato() != nullptr, replaced);
    if (!replaced) {
        QCOMPARE(sector->pos(), before + moved);
        return;
    }
    // A cut sector can't stay a sector, so an open polygon along its outline is offered in its
    // place.
    QCOMPARE(sector->sostitutoStirato()->polygon().size(), 41);
    QVERIFY(!sector->sostitutoStirato()->chiuso());
}

void TestMyArcGraphicItem::recordRoundTrip()
{
    Documento* w = m_fixture.document();
    MyArcGraphicItem* sector = makeSector(20, 200, 12);
    sector->setPos(5, 6);
    sector->setCodice(QStringLiteral("S"));
    // The angles in sixteenths are kept apart from the ones in degrees, and the record has to
    // carry both.
    sector->setStartAngle(20 * 16);
    sector->setSpanAngle(180 * 16);
    sector->setTransform(QTransform::fromScale(2, 2));
    sector->setPenSpessore(3);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Writer and reader must use the same stream version, since Qt's encoding of its own types
        // can differ between versions.
        out.setVersion(_DataStream_);
        sector->copia(out);
    }
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 code = 0;
    in >> code;
    // copia puts the type code before the record; it is taken off here because ElementKinds::read
    // wants it as an argument.
    QCOMPARE(code, qint32(MyArcGraphicItem::Type));
    auto* back = qgraphicsitem_cast<MyArcGraphicItem*>(ElementKinds::read(code, in, m_floor, w));
    QVERIFY(back);
    // The reader must use up exactly what was written: bytes left over would shift whatever
    // follows in a document.
    QVERIFY(in.atEnd());
    QCOMPARE(back->rect(), sector->rect());
    QCOMPARE(back->pos(), sector->pos());
    QCOMPARE(back->angoloIniziale(), 20.0);
    QCOMPARE(back->angoloFinale(), 200.0);
    QCOMPARE(back->radius(), 12.0);
    QCOMPARE(back->radius2(), 12.0);
    QCOMPARE(back->codice(), QStringLiteral("S"));
    QCOMPARE(back->transform(), sector->transform());
    QCOMPARE(back->startAngle(), 20 * 16);
    QCOMPARE(back->spanAngle(), 180 * 16);
    QCOMPARE(back->pen().color(), sector->pen().color());
    // The record has no thickness: the reader's stays.
    QCOMPARE(back->spessore(), MyArcGraphicItem(nullptr).spessore());
}

void TestMyArcGraphicItem::oneSetOfGripsWhenRead()
{
    Documento* w = m_fixture.document();
    MyArcGraphicItem* sector = makeSector(0, 90);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // Unlike copia, serialize writes no type code, so the kind is handed straight to the
        // reader.
        sector->serialize(out);
    }
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    auto* back =
        qgraphicsitem_cast<MyArcGraphicItem*>(ElementKinds::read(MyArcGraphicItem::Type, in, m_floor, w));
    QVERIFY(back);
    // The document reader adds grips to every shape it reads.
    back->addHandles();
    // Three and not six: adding grips to a sector just read must not double them.
    QCOMPARE(gripsOf(back).size(), 3);
}

void TestMyArcGraphicItem::paintsItsWedge()
{
    MyArcGraphicItem* sector = makeSector(0, 90, 40);
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        // The sector's centre falls in the middle of the image, and radius 40 leaves ten pixels
        // free on each side.
        p.translate(50, 50);
        QStyleOptionGraphicsItem option;
        sector->paint(&p, &option, nullptr);
    }
    // Looks at the three by three pixels about a point, so that a line rounded to the neighbouring
    // pixel still counts. Points are in sector coordinates and must stay inside the image.
    auto dark = [&img](QPointF at) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (qGray(img.pixel(int(at.x()) + 50 + dx, int(at.y()) + 50 + dy)) < 128)
                    return true;
            }
        }
        return false;
    };
    // About 28.28, the coordinates of the arc's middle at 45 degrees. Changing both signs gives
    // the opposite point, at 225 degrees, where nothing may be drawn.
    const qreal c = 40 * std::cos(M_PI / 4);
    QVERIFY(dark(QPointF(c, -c)));  // on the wedge's arc
    QVERIFY(dark(QPointF(20, 0)));  // on its first radius
    QVERIFY(!dark(QPointF(-c, c))); // on the circle outside the wedge
}

void TestMyArcGraphicItem::propertyCopyKeepsTheDefaultCircle()
{
    Documento* w = m_fixture.document();
    CTipoEllisseRec* def = w->defaultCircle();
    const qreal radius = def->radius();
    const QRectF rect = def->rect();
    MyArcGraphicItem* sector = makeSector(0, 90, 33);
    QPen pen(QColor(200, 10, 10));
    sector->setPen(pen);
    // The style passes through the document's default circle, which new shapes share, so the
    // sector's radius of 33 must not get into it.
    sector->copiaProprieta();
    QCOMPARE(w->tipoCopiaProprieta(), int(MyArcGraphicItem::Type));
    QCOMPARE(def->pen().color(), QColor(200, 10, 10));
    QCOMPARE(def->radius(), radius);
    QCOMPARE(def->rect(), rect);
    // Pasting gives the style back and leaves the sector flat.
    MyArcGraphicItem* other = makeSector(0, 45);
    other->incollaProprieta();
    QCOMPARE(other->pen().color(), QColor(200, 10, 10));
    QCOMPARE(other->tipo3D(), dueDim);
    QCOMPARE(other->radius(), 10.0);
}

} // namespace

// The test class is declared in this source, so its moc output has to be included after it.
VELTOCAD_TEST_MAIN(TestMyArcGraphicItem)
#include "tst_myarcgraphicitem.moc"
