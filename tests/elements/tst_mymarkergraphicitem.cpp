/*
 * Exercises the marker item: what each kind paints, how its drawing depends on the owner, its
 * bounds, snapping, selection and stored record. One document serves the whole run, while each
 * test gets a new floor; cleanup puts back the file version and the vertex snapping that tests
 * change, so their order doesn't matter. Painting is judged by drawing a marker into an image with
 * paintedBox and measuring the pixels that are no longer white.
 */
#include "elements/mymarkergraphicitem.h"

#include <QGraphicsLineItem>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include "document/documento.h"
#include "elements/elementkinds.h"
#include "elements/ctipolucrec.h"
#include "scene/scene.h"
#include "documentoprova.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// A segment as the marker sees it: a line item answering the segment's type.
class SegmentLine : public QGraphicsLineItem
{
public:
    explicit SegmentLine(QLineF line, QGraphicsItem* parent = nullptr)
        : QGraphicsLineItem(line, parent)
    {
    }
    // The marker chooses its drawing by its owner, and answering this type is enough to be treated
    // as a segment; arrow direction, square size and bounding margin all change with it.
    int type() const override { return QGraphicsItem::UserType + TYPE_SEGMENTI; }
};

// Paints the marker alone with its origin at the image centre and answers
// the box of the painted pixels, in marker coordinates.
QRect paintedBox(MyMarkerGraphicItem* marker)
{
    // Room for 100 pixels each way from the origin. Anything larger would be cut off and measured
    // too small; the widest drawing here is 80, a square or circle at size 40.
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(100, 100);
    QStyleOptionGraphicsItem option;
    marker->paint(&painter, &option, nullptr);
    // Painting must be finished before the pixels are read.
    painter.end();
    // The starting values lie outside the image and are inverted, so the first painted pixel
    // replaces all four, and with none painted x1 stays below x0.
    int x0 = 1000, y0 = 1000, x1 = -1000, y1 = -1000;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Any pixel that isn't pure white counts, faint edges included.
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < x0)
        return QRect();
    // Both corners are inclusive, so a drawing from -10 to 10 is 21 wide and a single pixel is 1
    // wide. The tests allow for that extra one.
    return QRect(QPoint(x0 - 100, y0 - 100), QPoint(x1 - 100, y1 - 100));
}

} // namespace

class TestMyMarkerGraphicItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void constructors();
    void shapesPaintWithTheirSize_data();
    void shapesPaintWithTheirSize();
    void arrowsTurnWithTheSegment_data();
    void arrowsTurnWithTheSegment();
    void squareByOwner();
    void boundingRectMargin();
    void snap_data();
    void snap();
    void neverSelected();
    void record_data();
    void record();
    void roundTrip();
    void deletedCopy();

private:
    Documento* m_window = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestMyMarkerGraphicItem::initTestCase()
{
    // Made once and shared by all tests; whatever a test changes in it lasts until it is put back.
    m_window = new DocumentoProva;
}

void TestMyMarkerGraphicItem::cleanupTestCase()
{
    delete m_window;
}

void TestMyMarkerGraphicItem::init()
{
    m_floor = addTestFloor(m_window);
}

void TestMyMarkerGraphicItem::cleanup()
{
    removeTestFloor(m_window, m_floor);
    // The record test reads as older series and the snap test turns vertices off; left so, later
    // tests would read and snap wrongly.
    m_window->setFileVersion(serieDocumento);
    m_window->gPOG.aggancioVertici = true;
}

void TestMyMarkerGraphicItem::constructors()
{
    MyMarkerGraphicItem plain;
    // The number is written out because records carry it as their type word: another value would
    // leave stored markers unreadable. It is Qt's UserType, 65536, plus 14.
    QCOMPARE(plain.type(), 65550);
    QCOMPARE(plain.rect(), QRectF(-10, -10, 20, 20));
    QCOMPARE(plain.markerType(), asterisco);
    QCOMPARE(plain.index(), 0);

    // This marker lives on the stack under the floor. It is destroyed when the test returns,
    // before cleanup removes the floor, and leaves its parent's children then, so it isn't deleted
    // twice.
    MyMarkerGraphicItem end(1, freccie, QPointF(30, 40), m_floor);
    QCOMPARE(end.pos(), QPointF(30, 40));
    QCOMPARE(end.index(), 1);
    QCOMPARE(end.markerType(), freccie);
    QVERIFY(end.acceptHoverEvents());
    QVERIFY(!(end.flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(!(end.flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!(end.flags() & QGraphicsItem::ItemSendsGeometryChanges));
}

void TestMyMarkerGraphicItem::shapesPaintWithTheirSize_data()
{
    // Kinds are held as int, which QTest columns take without registering the enum.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSizeF>("extent"); // at size 20, no owner
    QTest::newRow("asterisco") << int(asterisco) << QSizeF(20, 20);
    QTest::newRow("triangolo") << int(triangolo) << QSizeF(20, 20 * 5.0 / 6);
    // With no owner, a square or circle reaches the full size on each side of the origin, twice
    // the extent of a cross.
    QTest::newRow("quadrato") << int(quadrato) << QSizeF(40, 40);
    QTest::newRow("cerchio") << int(cerchio) << QSizeF(40, 40);
    QTest::newRow("croce") << int(croce) << QSizeF(20, 20);
    // A zero extent still means one painted dot, unlike the negative extents below, which mark
    // kinds that paint nothing at all.
    QTest::newRow("puntino") << int(puntino) << QSizeF(0, 0);
    QTest::newRow("attacco") << int(attacco) << QSizeF(20, 20);
    QTest::newRow("freccie") << int(freccie) << QSizeF(20, 20);
    QTest::newRow("frecciepiene") << int(frecciepiene) << QSizeF(20, 20);
    QTest::newRow("trattino") << int(trattino) << QSizeF(20, 20);
    QTest::newRow("quotasolaio") << int(quotasolaio) << QSizeF(-1, -1);
    QTest::newRow("nessuno") << int(nessuno) << QSizeF(-1, -1);
    QTest::newRow("posizione") << int(posizione) << QSizeF(20, 20);
}

void TestMyMarkerGraphicItem::shapesPaintWithTheirSize()
{
    QFETCH(int, kind);
    QFETCH(QSizeF, extent);
    // Two sizes show that the drawing scales with the rect and isn't fixed: at 40 the factor is 2
    // and every extent doubles.
    for (qreal size : {20.0, 40.0}) {
        MyMarkerGraphicItem marker(0, MarkerType(kind), QPointF(), nullptr);
        marker.setRect(QRectF(-size / 2, -size / 2, size, size));
        const QRect box = paintedBox(&marker);
        if (extent.width() < 0) {
            QVERIFY2(box.isNull(), "this kind draws nothing");
            continue;
        }
        QVERIFY(!box.isNull());
        const qreal f = size / 20;
        // One pixel of pen on each side.
        QVERIFY2(qAbs(box.width() - 1 - extent.width() * f) <= 2,
                 qPrintable(QStringLiteral("width %1 at size %2").arg(box.width()).arg(size)));
        // For the triangle at size 40 the extent is 20 * 5 / 6 * 2 = 33.3, so heights from 33 to
        // 36 pixels pass.
        QVERIFY2(qAbs(box.height() - 1 - extent.height() * f) <= 2,
                 qPrintable(QStringLiteral("height %1 at size %2").arg(box.height()).arg(size)));
    }
}

void TestMyMarkerGraphicItem::arrowsTurnWithTheSegment_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRect>("region"); // where the arrowhead must lie
    const QLineF right(0, 0, 100, 0);
    const QLineF down(0, 0, 0, 100);
    // Regions are in marker coordinates. Index 0 is the line's first end, whose arrowhead opens
    // into the line, towards positive x here; index 1 is the last end, whose arrowhead lies on the
    // negative side.
    QTest::newRow("first end, open") << right << 0 << int(freccie) << QRect(QPoint(0, -10), QPoint(21, 10));
    QTest::newRow("last end, open") << right << 1 << int(freccie) << QRect(QPoint(-21, -10), QPoint(0, 10));
    QTest::newRow("first end, filled")
        << right << 0 << int(frecciepiene) << QRect(QPoint(0, -10), QPoint(21, 10));
    // Turned with the line, the same arrowhead now extends along y, which grows downwards.
    QTest::newRow("first end of a line going down")
        << down << 0 << int(freccie) << QRect(QPoint(-10, 0), QPoint(10, 21));
    QTest::newRow("last end of a line going down")
        << down << 1 << int(frecciepiene) << QRect(QPoint(-10, -21), QPoint(10, 0));
}

void TestMyMarkerGraphicItem::arrowsTurnWithTheSegment()
{
    QFETCH(QLineF, line);
    QFETCH(int, index);
    QFETCH(int, kind);
    QFETCH(QRect, region);
    SegmentLine segment(line);
    // The segment owns the marker and deletes it on leaving the test. Both ends are placed at the
    // origin, since only the drawing about the marker's own origin is measured.
    auto* marker = new MyMarkerGraphicItem(index, MarkerType(kind), QPointF(), &segment);
    const QRect box = paintedBox(marker);
    QVERIFY(!box.isNull());
    // An arrowhead turned the wrong way would fall on the other side of the origin and out of the
    // region.
    QVERIFY2(region.contains(box), qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                                                  .arg(box.x())
                                                  .arg(box.y())
                                                  .arg(box.width())
                                                  .arg(box.height())));
    // The arrowhead is as long as the terminator size.
    const int length = line.dx() != 0 ? box.width() : box.height();
    QVERIFY(qAbs(length - 21) <= 2);
}

void TestMyMarkerGraphicItem::squareByOwner()
{
    SegmentLine segment(QLineF(0, 0, 100, 0));
    auto* onSegment = new MyMarkerGraphicItem(0, quadrato, QPointF(), &segment);
    const QRect box = paintedBox(onSegment);
    // On a segment the square spans the size itself, about 21 pixels, where without an owner it
    // spans twice that.
    QVERIFY(qAbs(box.width() - 21) <= 2);
    QVERIFY(qAbs(box.height() - 21) <= 2);

    // Elsewhere the plain cross and both arrowheads.
    MyMarkerGraphicItem plain(0, freccie, QPointF(), nullptr);
    const QRect both = paintedBox(&plain);
    // With no segment to give a direction, arrowheads are painted on both sides of the origin.
    QVERIFY(both.left() < -5 && both.right() > 5);
}

void TestMyMarkerGraphicItem::boundingRectMargin()
{
    MyMarkerGraphicItem plain(0, freccie, QPointF(), nullptr);
    plain.setPen(QPen(Qt::black, 0));
    const QRectF r = plain.boundingRect();
    // The margin is 0.22 of the size on each side: 20 + 8.8 = 28.8. On a segment it doubles to
    // 0.44, giving 37.6. The zero pen width keeps the pen's own share within the allowed one unit.
    QVERIFY(qAbs(r.width() - (20 + 2 * 0.22 * 20)) < 1.01);

    SegmentLine segment(QLineF(0, 0, 100, 0));
    auto* onSegment = new MyMarkerGraphicItem(0, freccie, QPointF(), &segment);
    onSegment->setPen(QPen(Qt::black, 0));
    QVERIFY(qAbs(onSegment->boundingRect().width() - (20 + 2 * 0.44 * 20)) < 1.01);
}

void TestMyMarkerGraphicItem::snap_data()
{
    QTest::addColumn<bool>("vertices");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<qreal>("eps");
    QTest::addColumn<bool>("found");
    // The marker stands at (50, 50), so this cursor is 2 away on each axis, within 3 on both.
    QTest::newRow("inside") << true << QPointF(52, 48) << 3.0 << true;
    // The tolerance is exclusive: a distance of 2 with a tolerance of 2 finds nothing.
    QTest::newRow("on the tolerance") << true << QPointF(52, 50) << 2.0 << false;
    // Both axes have to be within the tolerance; an exact x doesn't make up for a y that is 10
    // away.
    QTest::newRow("outside in y only") << true << QPointF(50, 60) << 3.0 << false;
    QTest::newRow("vertex snapping off") << false << QPointF(50, 50) << 3.0 << false;
}

void TestMyMarkerGraphicItem::snap()
{
    QFETCH(bool, vertices);
    QFETCH(QPointF, cursor);
    QFETCH(qreal, eps);
    QFETCH(bool, found);
    m_window->gPOG.aggancioVertici = vertices;
    auto* marker = new MyMarkerGraphicItem(0, croce, QPointF(50, 50), m_floor);
    marker->setMyDocument(m_window);
    TipoSelezione kind = kNulla;
    // A point and kind that no hit would give, so that a match proves findSnap wrote them.
    QPointF point(-1, -1);
    QCOMPARE(marker->findSnap(kind, cursor, point, eps), found);
    if (found) {
        QCOMPARE(point, QPointF(50, 50));
        QCOMPARE(kind, kEstremo1);
    }

    // A marker without a floor offers no snap, even with the cursor exactly on it.
    MyMarkerGraphicItem outside(0, croce, QPointF(50, 50), nullptr);
    outside.setMyDocument(m_window);
    QVERIFY(!outside.findSnap(kind, QPointF(50, 50), point, 3));
}

void TestMyMarkerGraphicItem::neverSelected()
{
    auto* marker = new MyMarkerGraphicItem(0, croce, QPointF(), m_floor);
    marker->setMyDocument(m_window);
    // The flag is set on purpose and select-all is on, so a refusal can only come from the marker
    // itself.
    marker->setFlag(QGraphicsItem::ItemIsSelectable);
    m_window->selezionaTutto = true;
    marker->setSelected(true);
    // Put back before the check, because a failing QVERIFY returns at once and would leave the
    // shared document in select-all mode.
    m_window->selezionaTutto = false;
    QVERIFY(!marker->isSelected());
}

void TestMyMarkerGraphicItem::record_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<qreal>("opacity");
    // The rows stand on either side of each change to the record: the rect arrives with series 105
    // and the opacity with 112. Before that the reader falls back on the default 20 by 20 rect and
    // full opacity.
    QTest::newRow("series 104") << 104 << QRectF(-10, -10, 20, 20) << 1.0;
    QTest::newRow("series 105") << 105 << QRectF(-3, -3, 6, 6) << 1.0;
    QTest::newRow("series 111") << 111 << QRectF(-3, -3, 6, 6) << 1.0;
    QTest::newRow("series 112") << 112 << QRectF(-3, -3, 6, 6) << 0.5;
}

void TestMyMarkerGraphicItem::record()
{
    QFETCH(int, series);
    QFETCH(QRectF, rect);
    QFETCH(qreal, opacity);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // Written field by field and not with copia, so that the shorter layouts of older series
        // can be made. The order and the widths, such as qint32 for kind and index, must match
        // what deserialize reads.
        out << QPointF(5, 6) << QPen(Qt::red, 3) << 120.0 << QStringLiteral("P7") << qint32(cerchio)
            << QTransform().rotate(30) << 9.0 << qint32(3) << 9.0;
        if (series >= 105)
            out << QRectF(-3, -3, 6, 6);
        if (series >= 112)
            out << 0.5;
    }
    // Has to come before deserialize, which goes by the document's series to know which fields are
    // there.
    m_window->setFileVersion(series);
    // Below the stored 9, so that the rise of the scene's top to 9 can be seen.
    m_window->scene()->setzValueMassimo(2);
    auto* marker = new MyMarkerGraphicItem(m_floor);
    marker->setMyDocument(m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    marker->deserialize(in);
    // A field too many or too few for the series would leave bytes over or run past the end.
    QVERIFY(in.atEnd());
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(marker->pos(), QPointF(5, 6));
    QCOMPARE(marker->pen().color(), QColor(Qt::red));
    // The pen was written with an ordinary width of 3, so being cosmetic comes from the reading.
    QVERIFY(marker->pen().isCosmetic());
    QCOMPARE(marker->quotaElemento(), 120.0);
    QCOMPARE(marker->testo(), QStringLiteral("P7"));
    QCOMPARE(marker->markerType(), cerchio);
    QCOMPARE(marker->transform(), QTransform().rotate(30));
    QCOMPARE(marker->index(), 3);
    QCOMPARE(marker->rect(), rect);
    QCOMPARE(marker->opacity(), opacity);
    // The stored z survives and the scene's top covers it.
    QCOMPARE(marker->zValue(), 9.0);
    QCOMPARE(m_window->scene()->zValueMassimo(), 9.0);
    QVERIFY(!(marker->flags() & QGraphicsItem::ItemSendsGeometryChanges));
}

void TestMyMarkerGraphicItem::roundTrip()
{
    MyMarkerGraphicItem marker(2, triangolo, QPointF(-4, 8), m_floor);
    marker.setMyDocument(m_window);
    marker.setRect(QRectF(-7, -7, 14, 14));
    marker.setOpacity(0.25);
    marker.setTesto(QStringLiteral("A"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // copia begins with the type word, which has to be read off before the marker's own
        // operator takes the rest.
        marker.copia(out);
    }
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 typeWord = 0;
    in >> typeWord;
    QCOMPARE(typeWord, qint32(65550));
    MyMarkerGraphicItem back(m_floor);
    // The document must be set before reading, since its file version decides which fields are
    // expected; here that is the current series, restored by cleanup.
    back.setMyDocument(m_window);
    in >> back;
    QVERIFY(in.atEnd());
    QCOMPARE(back.rect(), marker.rect());
    QCOMPARE(back.opacity(), 0.25);
    QCOMPARE(back.markerType(), triangolo);
    QCOMPARE(back.index(), 2);
    QCOMPARE(back.testo(), QStringLiteral("A"));
    // Without a reader registered for this type, a document could write markers but not make them
    // again.
    QVERIFY(ElementKinds::canRead(65550));
}

void TestMyMarkerGraphicItem::deletedCopy()
{
    MyMarkerGraphicItem marker;
    marker.setDeleted(true);
    // The marker has neither floor nor document here. Asking for the copy state must leave the
    // deleted state as it was, so that is checked afterwards.
    QVERIFY(marker.deletedCopy());
    QVERIFY(marker.deleted());
}

VELTOCAD_TEST_MAIN(TestMyMarkerGraphicItem)
#include "tst_mymarkergraphicitem.moc"
