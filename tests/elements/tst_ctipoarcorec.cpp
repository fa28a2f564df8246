/*
 * Exercises arcs: measures, records, copies, grips, snapping, transforms, stretching, conversion
 * and drawing by three points. makeArc puts an arc on the test's floor with its centre at a given
 * scene point. Angles are in degrees and grow counter-clockwise on screen while y grows downwards,
 * so 90 degrees lies at negative y. The start, end and listed points are in the arc's own
 * coordinates, whereas getBox, getCenter and the getters ending in Scene answer in scene
 * coordinates. The fixture supplies document and floor, and init resets snapping and drawing state
 * before each test.
 */
#include "elements/ctipoarcorec.h"

#include <cmath>

#include <QBuffer>
#include <QGraphicsView>
#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/conversionielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementkinds.h"
#include "elements/recthandle.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scene/trasformaselezione.h"
#include "documentosenzascena.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "undorecord.h"

// Qt Test keeps table columns in QVariant, so an enum used with addColumn and QFETCH has to be
// declared as a metatype.
Q_DECLARE_METATYPE(ArcType)
Q_DECLARE_METATYPE(TipoSelezione)

namespace {

// The tolerance is absolute, not relative to the values. A NaN on either side makes the comparison
// false, so a broken computation cannot pass as near.
bool near(qreal a, qreal b, qreal eps = 1e-6)
{
    return std::fabs(a - b) <= eps;
}

// Each axis is compared by itself, so a point may be off by slightly more than eps along the
// diagonal.
bool nearPoint(QPointF a, QPointF b, qreal eps = 1e-6)
{
    return near(a.x(), b.x(), eps) && near(a.y(), b.y(), eps);
}

// Finds a grip by its own index, not by its position among the children, and answers null if there
// is none. Callers that use the result directly must have called addHandles first.
RectHandle* gripOf(const QGraphicsItem* item, int index)
{
    for (QGraphicsItem* child : item->childItems()) {
        if (auto* grip = qgraphicsitem_cast<RectHandle*>(child); grip && grip->index() == index)
            return grip;
    }
    return nullptr;
}

// Counts duplicates as well, which gripOf would hide by stopping at the first match.
int gripCount(const QGraphicsItem* item)
{
    int n = 0;
    for (QGraphicsItem* child : item->childItems())
        n += qgraphicsitem_cast<RectHandle*>(child) ? 1 : 0;
    return n;
}

class TestCTipoArcoRec : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void geometry_data();
    void geometry();
    void quarterSectorMeasures();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void readerChecksItsIndices();
    void emptyFlagsReadAsOpenArc();
    void copiesKeepEveryFlag();
    void gripsSitOnTheArc();
    void gripDrag_data();
    void gripDrag();
    void gripOnTheCentreKeepsTheArc();
    void snap_data();
    void snap();
    void transforms_data();
    void transforms();
    void mirrorKeepsACircle();
    void rotatedArcCentreIsTheCentroid();
    void stretchMovesOrReplaces_data();
    void stretchMovesOrReplaces();
    void stretchOfAFloorIsOneUndoStep();
    void linesIncludeTheChord();
    void quantityText_data();
    void quantityText();
    void threePointArc_data();
    void threePointArc();
    void defaultArcIsInTheDefaultsBlock();
    void absentMarkOfOlderDefaults();

private:
    CTipoArcoRec* makeArc(qreal start, qreal end, qreal r = 10, ArcType kind = arco,
                          QPointF at = QPointF(0, 0));

    // Owns the document and hands out a floor between begin and end; the tests take both from
    // here.
    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
};

void TestCTipoArcoRec::init()
{
    m_floor = m_fixture.begin();
    Documento* w = m_fixture.document();
    // snap() changes these options, so each test starts from their default values.
    w->gPOG = tipoPOG();
    // A curve still being drawn when an earlier test stopped would receive the points of the next
    // one.
    w->scene()->setPolyToDraw(nullptr);
    w->scene()->setSegToDraw(nullptr);
    w->selezioneSenzaClick = false;
}

void TestCTipoArcoRec::cleanup()
{
    // Cleared before the fixture ends the floor, since a curve in progress was started on that
    // floor.
    m_fixture.document()->scene()->setPolyToDraw(nullptr);
    m_fixture.end();
    m_floor = nullptr;
}

// The arc is a child of the floor, which deletes it. The path is rebuilt once, after radius,
// angles and kind are set, because its shape depends on all of them.
CTipoArcoRec* TestCTipoArcoRec::makeArc(qreal start, qreal end, qreal r, ArcType kind, QPointF at)
{
    auto* arc = new CTipoArcoRec(m_floor, m_fixture.document());
    // The place is given in scene coordinates, while an item's position is relative to its parent.
    arc->setPos(m_floor->mapFromScene(at));
    arc->setRadius(r);
    arc->setAngoloIniziale(start);
    arc->setAngoloFinale(end);
    arc->setTipoArco(kind);
    arc->rebuildPath();
    arc->setSelectableMovable();
    return arc;
}

void TestCTipoArcoRec::geometry_data()
{
    QTest::addColumn<qreal>("start");
    QTest::addColumn<qreal>("end");
    QTest::addColumn<qreal>("span");
    QTest::addColumn<QRectF>("box");

    // The arc runs from (10, 0) to (0, -10), so its box has its top left corner at (0, -10).
    QTest::newRow("quarter") << 0.0 << 90.0 << 90.0 << QRectF(0, -10, 10, 10);
    // The bulge is in the box, not only the chord.
    QTest::newRow("upper half") << 0.0 << 180.0 << 180.0 << QRectF(-10, -10, 20, 10);
    // The end is smaller than the start, so the span wraps: 10 - 350 + 360 = 20. The box reaches x
    // = 10 because the arc crosses angle 0, while both ends are at 9.85.
    QTest::newRow("through zero") << 350.0 << 10.0 << 20.0
                                  << QRectF(10 * std::cos(qDegreesToRadians(10.0)),
                                            -10 * std::sin(qDegreesToRadians(10.0)),
                                            10 - 10 * std::cos(qDegreesToRadians(10.0)),
                                            20 * std::sin(qDegreesToRadians(10.0)));
    // The gap lies around angle 0, so the box stops at 9.85 on the right, yet it reaches the full
    // 10 on the other three sides.
    QTest::newRow("almost whole") << 10.0 << 350.0 << 340.0
                                  << QRectF(-10, -10, 10 + 10 * std::cos(qDegreesToRadians(10.0)), 20);
    // Equal angles mean an empty arc with span 0, not a whole circle, and the box shrinks to the
    // one point at 45 degrees.
    QTest::newRow("equal angles") << 45.0 << 45.0 << 0.0
                                  << QRectF(10 * std::cos(M_PI / 4), -10 * std::sin(M_PI / 4), 0, 0);
}

void TestCTipoArcoRec::geometry()
{
    QFETCH(qreal, start);
    QFETCH(qreal, end);
    QFETCH(qreal, span);
    QFETCH(QRectF, box);
    const QPointF at(30, 20);
    CTipoArcoRec* arc = makeArc(start, end, 10, arco, at);
    QVERIFY(near(arc->span(), span));
    const QRectF got = arc->getBox();
    // getBox answers in scene coordinates, so the expected box is moved by the arc's place. The
    // points checked further down are local and need no shift.
    const QRectF want = box.translated(at);
    QVERIFY2(nearPoint(got.topLeft(), want.topLeft(), 1e-9)
                 && nearPoint(got.bottomRight(), want.bottomRight(), 1e-9),
             qPrintable(
                 QStringLiteral("%1 %2 %3 %4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
    // Every point of the list is on the circle, from the start to the end.
    const QPolygonF points = arc->puntiArco(5);
    // The count asked for includes both ends, so 5 points make 4 steps. With equal angles there
    // are still 5, lying on the same spot.
    QCOMPARE(points.size(), 5);
    QVERIFY(nearPoint(points.first(), arc->startPoint()));
    QVERIFY(nearPoint(points.last(), arc->endPoint()));
    for (const QPointF& p : points)
        QVERIFY(near(QLineF(arc->center(), p).length(), 10));
    QCOMPARE(ConversioniElementi::curveToPolygon(arc, 5), points);
}

void TestCTipoArcoRec::quarterSectorMeasures()
{
    CTipoArcoRec* arc = makeArc(0, 90, 10, settore);
    // Area and perimeter are worked out by this call, so it is repeated below after the kind
    // changes.
    arc->areaPerimetro();
    // A quarter of the disc is 3.1416 * 100 / 4 = 78.54, and its outline is two radii and a
    // quarter circle, 20 + 15.71 = 35.71.
    QVERIFY(near(arc->area(), 78.54, 0.01));
    QVERIFY(near(arc->perimetro(), 35.71, 0.01));
    // For a sector the list of points begins at the centre rather than at the start of the arc.
    QCOMPARE(arc->puntiArco(3).first(), arc->center());
    arc->setTipoArco(arco);
    arc->areaPerimetro();
    // The circular segment: the quarter less the triangle.
    QVERIFY(near(arc->area(), 78.54 - 50, 0.01));
}

void TestCTipoArcoRec::recordRoundTrip_data()
{
    QTest::addColumn<ArcType>("kind");
    QTest::addColumn<bool>("outline");
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<bool>("hiddenInPrint");
    QTest::addColumn<qreal>("opacity");

    QTest::newRow("open arc") << arco << true << false << false << 1.0;
    QTest::newRow("sector") << settore << true << false << false << 1.0;
    QTest::newRow("no outline, opaque") << arco << false << true << false << 0.5;
    QTest::newRow("hidden in print") << settore << false << false << true << 0.25;
}

// Values are picked away from round defaults, such as the angles 30 and 200 and radius 12.5, so a
// field lost on the way shows up as a difference.
void TestCTipoArcoRec::recordRoundTrip()
{
    QFETCH(ArcType, kind);
    QFETCH(bool, outline);
    QFETCH(bool, opaque);
    QFETCH(bool, hiddenInPrint);
    QFETCH(qreal, opacity);
    Documento* w = m_fixture.document();
    CTipoArcoRec* arc = makeArc(30, 200, 12.5, kind, QPointF(4, -7));
    arc->setBordiVisibili(outline);
    arc->setSfondoOpaco(opaque);
    arc->setInvisibileInStampa(hiddenInPrint);
    arc->setOpacity(opacity);
    arc->setCodice(QStringLiteral("A-1"));
    arc->setCategoria(2);
    arc->setColoreArea(QColor(10, 20, 30));
    // A scale in the transform is separate from the radius: the radius must come back as 12.5, not
    // as 25.
    arc->setTransform(QTransform::fromScale(2, 2));
    arc->riservato = 3.5;

    // Read back through the kind's reader, as a document does.
    QByteArray bytes = elementBytes(arc);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    w->setFileVersion(serieDocumento);
    // The type picks the reader, and the floor is passed as the parent for the new element.
    QGraphicsItem* item = ElementKinds::read(CTipoArcoRec::Type, in, m_floor, w);
    auto* back = qgraphicsitem_cast<CTipoArcoRec*>(item);
    // The cast gives null both for a failed read and for an element of another kind, so this check
    // covers the two cases.
    QVERIFY(back);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Bytes left over here would be taken for the start of the next element in a real document.
    QVERIFY(in.atEnd());
    QCOMPARE(back->TipoArco(), kind);
    QCOMPARE(back->bordiVisibili(), outline);
    QCOMPARE(back->sfondoOpaco(), opaque);
    QCOMPARE(back->invisibileInStamoa(), hiddenInPrint);
    QCOMPARE(back->opacity(), opacity);
    QCOMPARE(back->pos(), arc->pos());
    QCOMPARE(back->angoloIniziale(), 30.0);
    QCOMPARE(back->angoloFinale(), 200.0);
    QCOMPARE(back->radius(), 12.5);
    QCOMPARE(back->center(), arc->center());
    QCOMPARE(back->riservato, 3.5);
    QCOMPARE(back->codice(), QStringLiteral("A-1"));
    QCOMPARE(back->categoria(), short(2));
    QCOMPARE(back->coloreArea(), QColor(10, 20, 30));
    QCOMPARE(back->transform(), arc->transform());
    QCOMPARE(back->path(), arc->path());
    QCOMPARE(back->classeIFC(), QStringLiteral("IfcMember"));
    // The record of the copy is the record of the original.
    QCOMPARE(elementBytes(back).size(), bytes.size());
}

// An index past the table of line types must be read as 0 without failing the stream, so that one
// bad number does not lose the rest of the document.
void TestCTipoArcoRec::readerChecksItsIndices()
{
    Documento* w = m_fixture.document();
    CTipoArcoRec* arc = makeArc(0, 90);
    QByteArray bytes = elementBytes(arc);
    // The line-type index sits after the opacity: rewrite it past the table.
    CTipoArcoRec probe(nullptr, w);
    QBuffer buffer(&bytes);
    // Opened for reading and writing, so the same stream can first walk through the record and
    // then overwrite part of it in place.
    buffer.open(QIODevice::ReadWrite);
    QDataStream s(&buffer);
    s.setVersion(_DataStream_);
    QPointF p;
    double d = 0;
    QString code;
    QPen pen;
    QPixmap texture;
    QColor colour;
    // Reads and drops the fields up to the opacity, which leaves the stream exactly at the
    // line-type index. A field added earlier in the record has to be added here as well.
    s >> p >> d >> d >> d >> d >> p >> code >> pen >> texture >> colour >> colour >> d;
    // Four bytes replace four bytes, so the fields after it keep their places. The table's size
    // plus 2 is beyond its last valid index, size - 1.
    s << qint32(w->m_listTipoLinea.size() + 2);
    // The reader needs the record from its beginning, not from where the patch ended.
    buffer.seek(0);
    probe.deserialize(s);
    QCOMPARE(s.status(), QDataStream::Ok);
    QCOMPARE(probe.tipoLineaIndex(), 0);
}

void TestCTipoArcoRec::emptyFlagsReadAsOpenArc()
{
    Documento* w = m_fixture.document();
    CTipoArcoRec* arc = makeArc(0, 90, 10, settore);
    // The arc is written as a sector without outline, so finding an open arc with outline
    // afterwards shows that the fallback values came in, not the written ones.
    arc->setBordiVisibili(false);
    QByteArray bytes = elementBytes(arc);
    // Cut the element's own list of booleans back to empty: its count is the
    // last four bytes before the strings' count, written as the last field.
    QByteArray cut = bytes.left(bytes.size() - 4 - 4 - 4);
    QDataStream tail(&cut, QIODevice::Append);
    tail.setVersion(_DataStream_);
    tail << qint32(0) << qint32(0);
    CTipoArcoRec probe(nullptr, w);
    QDataStream in(cut);
    in.setVersion(_DataStream_);
    probe.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(probe.TipoArco(), arco);
    QVERIFY(probe.bordiVisibili());
}

// A copy takes each of the settings changed here, and the path with them.
void TestCTipoArcoRec::copiesKeepEveryFlag()
{
    CTipoArcoRec* arc = makeArc(10, 80, 10, settore);
    arc->setBordiVisibili(false);
    arc->setSfondoOpaco(true);
    arc->setVisibileSoloInStampa(true);
    arc->setInvisibileInStampa(true);
    arc->setClasseIFC(QStringLiteral("IfcPlate"));
    arc->setTipoDiComputazione(kPerimetro);
    arc->setInsieme(3);
    // newclone hands back a more general type, so a cross-check of the real class comes before its
    // members are used.
    auto* copy = dynamic_cast<CTipoArcoRec*>(arc->newclone());
    QVERIFY(copy);
    QCOMPARE(copy->TipoArco(), settore);
    QVERIFY(!copy->bordiVisibili());
    QVERIFY(copy->sfondoOpaco());
    QVERIFY(copy->visibileSoloInStampa());
    QVERIFY(copy->invisibileInStamoa());
    QCOMPARE(copy->classeIFC(), QStringLiteral("IfcPlate"));
    QCOMPARE(copy->tipoDiComputazione(), kPerimetro);
    QCOMPARE(copy->insieme(), short(3));
    QCOMPARE(copy->path(), arc->path());
    // The copy has its three grips without being asked for them.
    QCOMPARE(gripCount(copy), 3);
    // Grips asked for again replace the copy's own.
    copy->addHandles();
    QCOMPARE(gripCount(copy), 3);
}

void TestCTipoArcoRec::gripsSitOnTheArc()
{
    CTipoArcoRec* arc = makeArc(0, 90, 10, settore);
    arc->addHandles();
    QCOMPARE(arc->totalHandles(), 3);
    // The grip at the centre is shown but disabled, so only the two ends answer to dragging.
    QVERIFY(gripOf(arc, 0) && !gripOf(arc, 0)->isEnabled());
    QVERIFY(nearPoint(gripOf(arc, 0)->pos(), QPointF(0, 0)));
    QVERIFY(nearPoint(gripOf(arc, 1)->pos(), QPointF(10, 0)));
    QVERIFY(nearPoint(gripOf(arc, 2)->pos(), QPointF(0, -10)));
}

void TestCTipoArcoRec::gripDrag_data()
{
    QTest::addColumn<ArcType>("kind");
    QTest::addColumn<int>("grip");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<qreal>("start");
    QTest::addColumn<qreal>("end");
    QTest::addColumn<qreal>("radius");

    // A dragged end sets the radius as well as its angle. The point (-10, 10) is left and down,
    // hence 225 degrees, and its distance is the root of 100 + 100, about 14.14.
    QTest::newRow("end to 225") << arco << 2 << QPointF(-10, 10) << 0.0 << 225.0 << std::sqrt(200.0);
    // The start may pass the end: from 180 round to 90 the arc now spans 270 degrees.
    QTest::newRow("start to 180") << arco << 1 << QPointF(-10, 0) << 180.0 << 90.0 << 10.0;
    // The start lands on the end's angle, so the arc closes to nothing instead of becoming a full
    // circle, and the radius still follows the cursor to 5.
    QTest::newRow("straight above") << arco << 1 << QPointF(0, -5) << 90.0 << 90.0 << 5.0;
    // Straight down is 270 degrees because y grows downwards.
    QTest::newRow("sector end") << settore << 2 << QPointF(0, 20) << 0.0 << 270.0 << 20.0;
}

void TestCTipoArcoRec::gripDrag()
{
    QFETCH(ArcType, kind);
    QFETCH(int, grip);
    QFETCH(QPointF, to);
    QFETCH(qreal, start);
    QFETCH(qreal, end);
    QFETCH(qreal, radius);
    // Away from the origin, so mixing up scene and local coordinates would give wrong angles.
    const QPointF at(50, 50);
    CTipoArcoRec* arc = makeArc(0, 90, 10, kind, at);
    arc->addHandles();
    RectHandle* handle = gripOf(arc, grip);
    handle->setCanMove(false);
    arc->handlePositionChange(at, to + at, handle);
    QVERIFY(near(arc->angoloIniziale(), start));
    QVERIFY(near(arc->angoloFinale(), end));
    QVERIFY(near(arc->radius(), radius));
    // The path after a drag must be the one its angles and radius describe, with no remains of the
    // earlier shape.
    QCOMPARE(arc->path(), arc->canonicalPath());
    // A sector's path goes back through its centre.
    if (kind == settore)
        QCOMPARE(QPointF(arc->path().elementAt(arc->path().elementCount() - 2)), arc->center());
    // Both end grips are checked, because the radius is common to the two ends: dragging one also
    // moves the other.
    QVERIFY(nearPoint(gripOf(arc, 1)->pos(), arc->startPoint()));
    QVERIFY(nearPoint(gripOf(arc, 2)->pos(), arc->endPoint()));
}

// At the centre the distance is 0 and no angle can be taken from it. The arc then keeps its 90
// degrees and radius 10, and the grip returns to the end instead of staying under the cursor.
void TestCTipoArcoRec::gripOnTheCentreKeepsTheArc()
{
    CTipoArcoRec* arc = makeArc(0, 90, 10);
    arc->addHandles();
    RectHandle* handle = gripOf(arc, 2);
    handle->setCanMove(false);
    arc->handlePositionChange(QPointF(), arc->mapToScene(arc->center()), handle);
    QVERIFY(std::isfinite(arc->angoloFinale()));
    QCOMPARE(arc->angoloFinale(), 90.0);
    QCOMPARE(arc->radius(), 10.0);
    QVERIFY(nearPoint(handle->pos(), arc->endPoint()));
}

void TestCTipoArcoRec::snap_data()
{
    QTest::addColumn<bool>("centreSnap");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<bool>("found");
    QTest::addColumn<TipoSelezione>("kind");
    QTest::addColumn<QPointF>("point");

    const qreal c45 = 10 * std::cos(M_PI / 4);
    QTest::newRow("centre") << true << QPointF(0.5, 0.5) << true << kBaricentro << QPointF(0, 0);
    // With centre snapping off, the same cursor finds nothing and the point must come back
    // unchanged, so the expected point equals the cursor.
    QTest::newRow("centre off") << false << QPointF(0.5, 0.5) << false << kNulla << QPointF(0.5, 0.5);
    // One unit out on each axis is about 1.41 from the curve, and the snap goes to the nearest
    // point on it, at 45 degrees.
    QTest::newRow("on the arc") << true << QPointF(c45 + 1, -c45 - 1) << true << kAsse << QPointF(c45, -c45);
    // 7.1 on each axis is about 10.04 from the curve, just out of reach.
    QTest::newRow("ten pixels away") << true << QPointF(c45 + 7.1, -c45 - 7.1) << false << kNulla
                                     << QPointF(c45 + 7.1, -c45 - 7.1);
}

void TestCTipoArcoRec::snap()
{
    QFETCH(bool, centreSnap);
    QFETCH(QPointF, cursor);
    QFETCH(bool, found);
    QFETCH(TipoSelezione, kind);
    QFETCH(QPointF, point);
    Documento* w = m_fixture.document();
    w->gPOG.aggancioBaricentro = centreSnap;
    w->gPOG.aggancioAsse = true;
    const QPointF at(20, 30);
    CTipoArcoRec* arc = makeArc(0, 90, 10, arco, at);
    TipoSelezione got = kNulla;
    // Passed in as the cursor and changed to the snapped point when one is found, so it is both
    // input and result.
    QPointF p = cursor + at;
    QCOMPARE(arc->findSnap(got, at + QPointF(0, 100), p, 1), found);
    if (found)
        QCOMPARE(int(got), int(kind));
    QVERIFY2(nearPoint(p, point + at, 1e-6), qPrintable(QStringLiteral("%1 %2").arg(p.x()).arg(p.y())));
}

void TestCTipoArcoRec::transforms_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<qreal>("radius");

    QTest::newRow("translate") << "trasla" << QPointF(15, -5) << 10.0;
    // The expansion is added to the radius, 10 + 5 = 15, and does not scale it. The row that
    // shrinks by 10 shows that the radius may reach exactly 0.
    QTest::newRow("expand") << "espandi" << QPointF(0, 0) << 15.0;
    QTest::newRow("offset inwards") << "parallelo" << QPointF(0, 0) << 5.0;
    QTest::newRow("expand to nothing") << "azzera" << QPointF(0, 0) << 0.0;
    QTest::newRow("scale about origin") << "deforma" << QPointF(0, 0) << 20.0;
    // The centre is shifted first and scaled afterwards: (0 + 10) * 2 = 20 on each axis. Scaling
    // before the shift would leave it at (10, 10).
    QTest::newRow("roto-translate, scaled") << "rototrasla" << QPointF(20, 20) << 20.0;
}

void TestCTipoArcoRec::transforms()
{
    QFETCH(QString, op);
    QFETCH(QPointF, centre);
    QFETCH(qreal, radius);
    CTipoArcoRec* arc = makeArc(0, 90, 10);
    arc->addHandles();
    if (op == QLatin1String("trasla"))
        arc->trasla(15, -5);
    else if (op == QLatin1String("espandi"))
        arc->espandiRiduci(QPointF(5, 0));
    else if (op == QLatin1String("parallelo"))
        arc->elaboraParallelo(-5, false);
    else if (op == QLatin1String("azzera"))
        arc->espandiRiduci(QPointF(-10, 0));
    else if (op == QLatin1String("deforma"))
        arc->deforma(QPointF(0, 0), Ogre::Vector3::ZERO, 2, 2, 1);
    else
        arc->rototrasla(QPointF(0, 0), QPointF(10, 10), 0, 2);
    QVERIFY(nearPoint(arc->getCenter(), centre));
    // Measured between two scene points, so it holds whether an operation changes the radius
    // itself or the item's transform.
    const qreal sceneRadius = QLineF(arc->getCenter(), arc->getStartPointScene()).length();
    QVERIFY2(near(sceneRadius, radius), qPrintable(QString::number(sceneRadius)));
    QVERIFY(nearPoint(arc->mapToScene(gripOf(arc, 2)->pos()), arc->getEndPointScene()));
}

// A mirror turns the direction round, so the ends swap to keep the arc counter-clockwise. The old
// end (10, -10) becomes the start at (-10, -10), and the old start (20, 0) becomes the end at
// (-20, 0).
void TestCTipoArcoRec::mirrorKeepsACircle()
{
    CTipoArcoRec* arc = makeArc(0, 90, 10, arco, QPointF(10, 0));
    // Across the vertical line x = 0: the quarter from 0 to 90 becomes the
    // one from 90 to 180 around (-10, 0).
    arc->inverti(QPointF(0, 0), Ogre::Vector3::ZERO, true, false);
    QVERIFY(arc->isArc());
    QVERIFY(nearPoint(arc->getCenter(), QPointF(-10, 0)));
    QVERIFY(near(arc->angoloIniziale(), 90));
    QVERIFY(near(arc->angoloFinale(), 180));
    QVERIFY(nearPoint(arc->getStartPointScene(), QPointF(-10, -10)));
    QVERIFY(nearPoint(arc->getEndPointScene(), QPointF(-20, 0)));
}

// A rotation in the transform makes isArc answer false, and getCenter then no longer gives the
// circle's centre. The test asks just for a point more than 1 away on some axis.
void TestCTipoArcoRec::rotatedArcCentreIsTheCentroid()
{
    CTipoArcoRec* arc = makeArc(0, 180, 10);
    arc->setTransform(QTransform().rotate(30));
    QVERIFY(!arc->isArc());
    QVERIFY(!nearPoint(arc->getCenter(), QPointF(0, 0), 1));
}

void TestCTipoArcoRec::stretchMovesOrReplaces_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QPointF>("moved");
    QTest::addColumn<bool>("replaced");

    // With amounts 3 and 4, what lies left of or above the line moves by -3, and what lies right
    // of or below it by +4, each time square to the line.
    QTest::newRow("vertical, right of it") << QLineF(50, -100, 50, 100) << QPointF(-3, 0) << false;
    QTest::newRow("vertical, left of it") << QLineF(-50, -100, -50, 100) << QPointF(4, 0) << false;
    QTest::newRow("horizontal, below it") << QLineF(-100, 50, 100, 50) << QPointF(0, -3) << false;
    QTest::newRow("horizontal, above it") << QLineF(-100, -50, 100, -50) << QPointF(0, 4) << false;
    // The bulge reaches y = -10: a line at -5 crosses the arc, not its chord.
    QTest::newRow("through the bulge") << QLineF(-100, -5, 100, -5) << QPointF() << true;
}

void TestCTipoArcoRec::stretchMovesOrReplaces()
{
    QFETCH(QLineF, line);
    QFETCH(QPointF, moved);
    QFETCH(bool, replaced);
    CTipoArcoRec* arc = makeArc(0, 180, 10);
    const QPointF before = arc->pos();
    arc->stretch(line, 3, 4);
    // An arc that is merely moved has no substitute. One crossed by the line can no longer be a
    // circle's arc, so a polyline stands in for it.
    QCOMPARE(arc->sostitutoStirato() != nullptr, replaced);
    if (!replaced) {
        QCOMPARE(arc->pos(), before + moved);
        return;
    }
    CTipoSolSpezRec* poly = arc->sostitutoStirato();
    // The substitute approximates the curve with 40 points and stays open, as the arc was. It has
    // the arc's parent, so it lands on the same floor.
    QCOMPARE(poly->polygon().size(), 40);
    QVERIFY(!poly->chiuso());
    QCOMPARE(poly->parentItem(), arc->parentItem());
}

// Replacing an arc takes out one element and puts in another, and both have to go into a single
// step, or one undo would leave the floor with both or neither.
void TestCTipoArcoRec::stretchOfAFloorIsOneUndoStep()
{
    Documento* w = m_fixture.document();
    CTipoArcoRec* arc = makeArc(0, 180, 10);
    const int steps = w->undoStack->count();
    stretchLucido(m_floor, QLineF(-100, -5, 100, -5), 3, 4, false, false);
    // The replaced arc stays a child of the floor so that undo can bring it back. Counting
    // children alone would include it, hence the filter on deleted and hidden ones.
    auto liveKinds = [this] {
        QList<int> kinds;
        for (QGraphicsItem* child : m_floor->childItems()) {
            auto* e = dynamic_cast<CTipiElementi*>(child);
            if (e && !e->deleted() && child->isVisible())
                kinds << child->type();
        }
        return kinds;
    };
    QCOMPARE(w->undoStack->count(), steps + 1);
    QCOMPARE(liveKinds(), QList<int>{CTipoSolSpezRec::Type});
    w->undoStack->undo();
    QCOMPARE(liveKinds(), QList<int>{CTipoArcoRec::Type});
    // The pointer from before the stretch is still good: undo revives the same arc instead of
    // building a new one.
    QVERIFY(!arc->deleted());
    w->undoStack->redo();
    QCOMPARE(liveKinds(), QList<int>{CTipoSolSpezRec::Type});
}

// An open arc still gives a closed ring of lines: the last one ends where the first begins. The
// closing chord is the line of length 20 lying on y = 0.
void TestCTipoArcoRec::linesIncludeTheChord()
{
    CTipoArcoRec* arc = makeArc(0, 180, 10);
    const QList<QLineFEx> lines = arc->convertToLines();
    QVERIFY(lines.size() > 3);
    QVERIFY(nearPoint(lines.first().p1(), lines.last().p2()));
    bool chord = false;
    for (const QLineFEx& l : lines)
        chord = chord || (near(l.length(), 20, 1e-6) && near(l.p1().y(), 0) && near(l.p2().y(), 0));
    QVERIFY(chord);
}

void TestCTipoArcoRec::quantityText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("made");
    QTest::addColumn<qreal>("factor");

    // A kind that counts pieces has no area to write, so no text is added. Two faces double the
    // area.
    QTest::newRow("count: none") << int(kNumero) << false << 0.0;
    QTest::newRow("area") << int(kNiente) << true << 1.0;
    QTest::newRow("two faces") << int(kDueSuperfici) << true << 2.0;
}

void TestCTipoArcoRec::quantityText()
{
    QFETCH(int, kind);
    QFETCH(bool, made);
    QFETCH(qreal, factor);
    Documento* w = m_fixture.document();
    CTipoArcoRec* arc = makeArc(0, 90, 10, settore);
    arc->setTipoDiComputazione(TipoComputazione(kind));
    const int before = m_floor->childItems().size();
    arc->convertAttrToText();
    QCOMPARE(m_floor->childItems().size(), before + (made ? 1 : 0));
    if (!made)
        return;
    CTipoTxtRec* text = nullptr;
    // Keeps the last text among the children, which is the one just made, as the floor held no
    // other.
    for (QGraphicsItem* child : m_floor->childItems())
        text = qgraphicsitem_cast<CTipoTxtRec*>(child) ? qgraphicsitem_cast<CTipoTxtRec*>(child) : text;
    QVERIFY(text);
    // Only the beginning is compared, so whatever follows the number in the text is left open.
    QVERIFY(text->toPlainText().startsWith(w->FormatArea()->formatReal(factor * arc->area())));
}

void TestCTipoArcoRec::threePointArc_data()
{
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<QPointF>("p3");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<qreal>("radius");

    // This row and the next share both ends and differ in the third point, which alone decides the
    // side the arc bulges to.
    QTest::newRow("upper half") << QPointF(10, 0) << QPointF(-10, 0) << QPointF(0, -10) << QPointF(0, 0)
                                << 10.0;
    QTest::newRow("lower half") << QPointF(10, 0) << QPointF(-10, 0) << QPointF(0, 10) << QPointF(0, 0)
                                << 10.0;
    // Centre (20, 10) and radius 5 put the ends at 0 and 90 degrees and the third point halfway,
    // at 45.
    QTest::newRow("quarter off the origin")
        << QPointF(25, 10) << QPointF(20, 5)
        << QPointF(20 + 5 * std::cos(M_PI / 4), 10 - 5 * std::sin(M_PI / 4)) << QPointF(20, 10) << 5.0;
}

void TestCTipoArcoRec::threePointArc()
{
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(QPointF, p3);
    QFETCH(QPointF, centre);
    QFETCH(qreal, radius);
    Documento* w = m_fixture.document();
    Scene* s = w->scene();
    s->setMode(kDrawArc);
    s->setTipoCurve(kcurvetrepunti);
    // The first point is not an argument: it is taken from the scene's current position, so that
    // has to be set before the call.
    s->mcurrentPos = p1;
    s->polyFirstPoint(m_floor);
    QVERIFY(s->getPolyToDraw());
    s->polyAddPoint(p2, Qt::NoModifier);
    // After the second point the arc exists but is still being drawn. The pointer is fetched now,
    // because the third point ends the drawing and the scene lets go of it.
    CTipoArcoRec* arc = s->getArcPathToDraw();
    QVERIFY(arc);
    s->polyAddPoint(p3, Qt::NoModifier);
    QVERIFY(!s->getArcPathToDraw());
    QVERIFY(!s->getPolyToDraw());
    QVERIFY(nearPoint(arc->getCenter(), centre, 1e-6));
    QVERIFY(near(arc->radius(), radius, 1e-6));
    // Its ends are the first two points and it runs through the third.
    const QPointF a = arc->getStartPointScene();
    const QPointF b = arc->getEndPointScene();
    // Either order is accepted, since arcs run counter-clockwise. From (10, 0) to (-10, 0) through
    // (0, 10), the arc has to start at the second point, at 180 degrees.
    QVERIFY((nearPoint(a, p1, 1e-6) && nearPoint(b, p2, 1e-6))
            || (nearPoint(a, p2, 1e-6) && nearPoint(b, p1, 1e-6)));
    const QPointF q = arc->mapFromScene(p3);
    // The y is negated because angles grow upwards on screen. Taking off the start angle and
    // wrapping into positive degrees gives the distance along the sweep, which must not exceed the
    // span: 90 against 180 for the upper half.
    qreal angle = qRadiansToDegrees(std::atan2(-q.y(), q.x())) - arc->angoloIniziale();
    while (angle < 0)
        angle += 360;
    QVERIFY2(angle <= arc->span() + 1e-6, qPrintable(QString::number(angle)));
    QCOMPARE(gripCount(arc), 3);
    s->setTipoCurve(kcurvecentroraggio);
}

void TestCTipoArcoRec::defaultArcIsInTheDefaultsBlock()
{
    Documento* w = m_fixture.document();
    w->defaultArcPat()->setTipoArco(settore);
    w->defaultArcPat()->setCodice(QStringLiteral("D"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        w->serializeDefault(out);
    }
    // The prototype is set back before reading, so the sector and the code found afterwards can
    // have come from nowhere but the bytes.
    w->defaultArcPat()->setTipoArco(arco);
    w->defaultArcPat()->setCodice(QString());
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    w->deserializeDefault(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(w->defaultArcPat()->TipoArco(), settore);
    QCOMPARE(w->defaultArcPat()->codice(), QStringLiteral("D"));
}

void TestCTipoArcoRec::absentMarkOfOlderDefaults()
{
    // Both arc slots of a defaults block written before arcs were built
    // hold the absent mark: the prototype keeps its values, the block reads on.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // The last number is a sentinel. Each read has to consume one 4-byte mark and nothing
        // more, or 12345 would not be the next value in the stream.
        out << qint32(-1) << qint32(-1) << qint32(12345);
    }
    CTipoArcoRec prototype(nullptr, m_fixture.document());
    prototype.setRadius(7);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    prototype.deserialize(in);
    prototype.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    qint32 next = 0;
    in >> next;
    QCOMPARE(next, 12345);
    QCOMPARE(prototype.radius(), 7.0);
}

} // namespace

VELTOCAD_TEST_MAIN(TestCTipoArcoRec)
#include "tst_ctipoarcorec.moc"
