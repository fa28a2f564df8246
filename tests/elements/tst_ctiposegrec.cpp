// A segment's record, byte for byte as the file format lays it out.
#include "elements/ctiposegrec.h"

#include <QtTest>

#include <memory>
#include <vector>

#include "elements/ctipolucrec.h"
#include "documentosenzascena.h"
#include "streambytes.h"
#include "testenvironment.h"
#include "testfloor.h"

class TestCTipoSegRec : public QObject
{
    Q_OBJECT

private slots:
    void recordAsTheFormatLaysItOut_data();
    void recordAsTheFormatLaysItOut();
    void linesOfOnePenShareIt();
    void madeForARecord();
    void containsWhatItsShapeHolds_data();
    void containsWhatItsShapeHolds();
    void collidesAsItsShapeDoes_data();
    void collidesAsItsShapeDoes();
    void recordReadsBackAsWritten_data();
    void recordReadsBackAsWritten();
    void lockedFlagOfListsOfAnyLength_data();
    void lockedFlagOfListsOfAnyLength();
};

namespace {

// Every field of the record away from its default.
void fillEveryField(CTipoSegRec& seg)
{
    QPen pen(QColor(10, 20, 30, 200), 2.5, Qt::DashDotLine, Qt::FlatCap, Qt::BevelJoin);
    seg.setPen(pen);
    seg.setPos(7, -9);
    seg.setTransform(QTransform().rotate(30).scale(2, 0.5));
    seg.setQuotaSegP1(12.5);
    seg.setQuotaSegP2(-3);
    seg.setExtraPoint(QPointF(4, 5));
    seg.setExtraValue(77);
    seg.setZ1(100);
    seg.setZ2(250);
    seg.setTerminatore1(MarkerType(1));
    seg.setTerminatore2(MarkerType(2));
    seg.setTerminatoreSize(22);
    seg.setZValue(3.5);
    seg.setOpacity(0.75);
    seg.setCategoria(4);
    seg.setInsieme(6);
    seg.setClasseIFC(QStringLiteral("IfcBeam"));
    seg.setCodice(QString::fromUtf8("Linea è"));
    seg.setVisibileSoloInStampa(true);
    seg.setInvisibileInStampa(true);
    seg.setBloccato(true);
}

// The segment's own fields as the format lays them out, before the part
// every element has.
void writeOwnFields(QDataStream& out, CTipoSegRec& seg)
{
    out << seg.line() << seg.pen() << seg.pos() << seg.transform() << seg.getQuotaSegP1()
        << seg.getQuotaSegP2() << seg.getExtraPoint() << qint32(seg.getExtraValue())
        << qint32(seg.tipoLineaIndex()) << qint32(seg.spessore()) << seg.z1() << seg.z2()
        << qint32(seg.getTerminatore1()) << qint32(seg.getTerminatore2()) << seg.terminatoreSize()
        << double(seg.zValue()) << double(seg.opacity());
}

// Reads a record and the mark 99 written after it: true when the record
// ends where the mark begins.
bool readToMark(QDataStream& in, CTipoSegRec& read)
{
    read.deserialize(in);
    qint32 mark = 0;
    in >> mark;
    return in.status() == QDataStream::Ok && mark == 99;
}

// A segment of a floor drawn with a pen width.
struct SegmentoDiPenna
{
    DocumentoSenzaScena doc;
    CTipoLucRec* floor = addTestFloor(&doc);
    CTipoSegRec seg;
    SegmentoDiPenna(const QLineF& line, qreal width)
        : seg(line, floor, &doc)
    {
        QPen pen = seg.pen();
        pen.setWidthF(width);
        seg.setPen(pen);
    }
};

} // namespace

void TestCTipoSegRec::recordAsTheFormatLaysItOut_data()
{
    addStreamFormRows();
}

// The fields in their order, each streamed as the toolkit streams its type,
// then the common part: what readers of every earlier save expect.
void TestCTipoSegRec::recordAsTheFormatLaysItOut()
{
    DocumentoSenzaScena doc;
    CTipoLucRec* floor = addTestFloor(&doc);
    CTipoSegRec seg(QLineF(1.25, -2, 300.5, 40), floor, &doc);
    fillEveryField(seg);

    QByteArray written, expected;
    {
        QDataStream out(&written, QIODevice::WriteOnly);
        setStreamForm(out);
        seg.serialize(out);
        out << qint32(99);
        QCOMPARE(out.status(), QDataStream::Ok);
    }
    {
        QDataStream out(&expected, QIODevice::WriteOnly);
        setStreamForm(out);
        writeOwnFields(out, seg);
        out << qint16(seg.categoria()) << qint16(seg.insieme()) << qint32(seg.tipoDiComputazione())
            << seg.classeIFC() << seg.codice() << seg.visibileSoloInStampa();
        out << QVector<double>() << QVector<int>() << QVector<bool>{true} << QVector<QString>();
        out << QVector<double>() << QVector<int>() << QVector<bool>{true} << QVector<QString>();
        out << qint32(99);
    }
    QCOMPARE(written.toHex(), expected.toHex());
}

// Segments read one after another with one pen hold one pen between them,
// each still its own to change.
// A segment made to be read into starts with a round-capped, mitred
// cosmetic pen, and a pen given to one is its own.
void TestCTipoSegRec::madeForARecord()
{
    DocumentoSenzaScena doc;
    CTipoLucRec* floor = addTestFloor(&doc);
    CTipoSegRec first(floor, &doc);
    CTipoSegRec second(floor, &doc);
    for (const CTipoSegRec* seg : {&first, &second}) {
        QCOMPARE(seg->pen().capStyle(), Qt::RoundCap);
        QCOMPARE(seg->pen().joinStyle(), Qt::MiterJoin);
        QVERIFY(seg->pen().isCosmetic());
        QCOMPARE(seg->pen().style(), Qt::SolidLine);
        QCOMPARE(seg->pen().color(), QColor(Qt::black));
        QCOMPARE(seg->pen().widthF(), 1.0);
    }
    QPen red = first.pen();
    red.setColor(Qt::red);
    first.setPen(red);
    QCOMPARE(first.pen().color(), QColor(Qt::red));
    QCOMPARE(second.pen().color(), QColor(Qt::black));
    CTipoSegRec third(floor, &doc);
    QCOMPARE(third.pen().color(), QColor(Qt::black));
}

void TestCTipoSegRec::containsWhatItsShapeHolds_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<qreal>("width");
    QTest::newRow("level") << QLineF(0, 0, 40, 0) << qreal(1);
    QTest::newRow("slanted, thick pen") << QLineF(-3, 7, 25, -12) << qreal(6);
    QTest::newRow("upright") << QLineF(5, 30, 5, -2) << qreal(0);
    QTest::newRow("a point") << QLineF(4, 4, 4, 4) << qreal(2);
    QTest::newRow("far from the origin") << QLineF(1e6, -2e6, 1e6 + 30, -2e6 + 11) << qreal(1);
}

// The pick's answer is the band's, at its edges and round its square ends
// as far from them.
void TestCTipoSegRec::containsWhatItsShapeHolds()
{
    QFETCH(QLineF, line);
    QFETCH(qreal, width);
    SegmentoDiPenna made(line, width);
    CTipoSegRec& seg = made.seg;
    const QPainterPath band = seg.shape();
    const QRectF around = band.boundingRect().adjusted(-3, -3, 3, 3);
    int inside = 0;
    for (qreal y = around.top(); y <= around.bottom(); y += around.height() / 97) {
        for (qreal x = around.left(); x <= around.right(); x += around.width() / 89) {
            const QPointF p(x, y);
            QCOMPARE(seg.contains(p), band.contains(p));
            inside += band.contains(p);
        }
    }
    // A line of no length has no band to pick it by.
    QCOMPARE(inside > 0, line.length() > 0);
}

void TestCTipoSegRec::collidesAsItsShapeDoes_data()
{
    containsWhatItsShapeHolds_data();
}

// A query's rectangle, small to wider than the band, far from it, across
// its edges and within it, and a turned one: answered as the toolkit
// answers from the band, in both modes that ask the shape.
void TestCTipoSegRec::collidesAsItsShapeDoes()
{
    QFETCH(QLineF, line);
    QFETCH(qreal, width);
    SegmentoDiPenna made(line, width);
    CTipoSegRec& seg = made.seg;
    const QRectF around = seg.shape().boundingRect().adjusted(-3, -3, 3, 3);
    int hits = 0;
    for (const qreal side : {0.25, 2.0, 9.0, 30.0}) {
        for (qreal y = around.top(); y <= around.bottom(); y += around.height() / 37) {
            for (qreal x = around.left(); x <= around.right(); x += around.width() / 41) {
                QPainterPath square;
                square.addRect(QRectF(x, y, side, side));
                const QPainterPath turned = QTransform().rotate(20).map(square);
                for (const QPainterPath& path : {square, turned}) {
                    for (const Qt::ItemSelectionMode mode :
                         {Qt::IntersectsItemShape, Qt::ContainsItemShape}) {
                        const bool want = seg.QGraphicsLineItem::collidesWithPath(path, mode);
                        QCOMPARE(seg.collidesWithPath(path, mode), want);
                        hits += want;
                    }
                }
            }
        }
    }
    QVERIFY(hits > 0);
}

void TestCTipoSegRec::linesOfOnePenShareIt()
{
    DocumentoSenzaScena doc;
    CTipoLucRec* floor = addTestFloor(&doc);
    const QPen red(Qt::red, 2);
    const QPen blue(Qt::blue, 1.5);
    const QPen pens[] = {red, red, blue, red};
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        for (const QPen& pen : pens) {
            CTipoSegRec seg(QLineF(0, 0, 10, 5), floor, &doc);
            seg.setPen(pen);
            seg.serialize(out);
        }
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    std::vector<std::unique_ptr<CTipoSegRec>> read;
    for (const QPen& pen : pens) {
        read.push_back(std::make_unique<CTipoSegRec>(QLineF(), floor, &doc));
        read.back()->deserialize(in);
        QCOMPARE(in.status(), QDataStream::Ok);
        QPen expected = pen;
        expected.setCosmetic(true);
        QCOMPARE(read.back()->pen(), expected);
    }
    QVERIFY(read[0]->pen().data_ptr() == read[1]->pen().data_ptr());
    QVERIFY(read[1]->pen().data_ptr() != read[2]->pen().data_ptr());

    QPen wider = read[0]->pen();
    wider.setWidthF(8);
    read[0]->setPen(wider);
    QCOMPARE(read[0]->pen().widthF(), 8.0);
    QCOMPARE(read[1]->pen().widthF(), 2.0);
}

void TestCTipoSegRec::recordReadsBackAsWritten_data()
{
    // The forms a pen record reads in (the reader knows the pens of
    // big-endian streams of this version).
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("precision");
    QTest::newRow("documents") << int(QDataStream::Qt_5_15) << int(QDataStream::BigEndian)
                               << int(QDataStream::DoublePrecision);
    QTest::newRow("single precision") << int(QDataStream::Qt_5_15) << int(QDataStream::BigEndian)
                                      << int(QDataStream::SinglePrecision);
}

// A segment read from its record has every field it was written with, and
// the read ends where the record does, in every form a stream may take.
void TestCTipoSegRec::recordReadsBackAsWritten()
{
    DocumentoSenzaScena doc;
    CTipoLucRec* floor = addTestFloor(&doc);
    CTipoSegRec seg(QLineF(1.25, -2, 300.5, 40), floor, &doc);
    fillEveryField(seg);
    // Exact in single precision too.
    seg.setTransform(QTransform(2, 0.5, 0, -0.25, 0.5, 0, 3, 4, 1));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        setStreamForm(out);
        seg.serialize(out);
        out << qint32(99);
    }
    QDataStream in(bytes);
    setStreamForm(in);
    CTipoSegRec read(QLineF(), floor, &doc);
    QVERIFY(readToMark(in, read));
    QVERIFY(in.atEnd());

    QCOMPARE(read.line(), seg.line());
    QPen pen = seg.pen();
    pen.setCosmetic(true);
    QCOMPARE(read.pen(), pen);
    QCOMPARE(read.pos(), seg.pos());
    QCOMPARE(read.transform(), seg.transform());
    QCOMPARE(read.getQuotaSegP1(), seg.getQuotaSegP1());
    QCOMPARE(read.getQuotaSegP2(), seg.getQuotaSegP2());
    QCOMPARE(read.getExtraPoint(), seg.getExtraPoint());
    QCOMPARE(read.getExtraValue(), seg.getExtraValue());
    QCOMPARE(read.z1(), seg.z1());
    QCOMPARE(read.z2(), seg.z2());
    QCOMPARE(read.getTerminatore1(), seg.getTerminatore1());
    QCOMPARE(read.getTerminatore2(), seg.getTerminatore2());
    QCOMPARE(read.terminatoreSize(), seg.terminatoreSize());
    QCOMPARE(read.zValue(), seg.zValue());
    QCOMPARE(read.opacity(), seg.opacity());
    QCOMPARE(read.categoria(), seg.categoria());
    QCOMPARE(read.insieme(), seg.insieme());
    QCOMPARE(read.classeIFC(), seg.classeIFC());
    QCOMPARE(read.codice(), seg.codice());
    QCOMPARE(read.visibileSoloInStampa(), seg.visibileSoloInStampa());
    QCOMPARE(read.invisibileInStamoa(), seg.invisibileInStamoa());
}

// The common part's list of flags holds the locked flag first: one flag as
// this program writes it, none or more as other writers may. The record is
// read to its end whatever the length.
void TestCTipoSegRec::lockedFlagOfListsOfAnyLength_data()
{
    QTest::addColumn<QVector<bool>>("flags");
    QTest::addColumn<bool>("locked");
    QTest::newRow("none") << QVector<bool>() << false;
    QTest::newRow("locked") << QVector<bool>{true} << true;
    QTest::newRow("free") << QVector<bool>{false} << false;
    QTest::newRow("locked, then more") << QVector<bool>{true, false} << true;
    QTest::newRow("free, then more") << QVector<bool>{false, true, true} << false;
}

void TestCTipoSegRec::lockedFlagOfListsOfAnyLength()
{
    QFETCH(QVector<bool>, flags);
    QFETCH(bool, locked);
    DocumentoSenzaScena doc;
    CTipoLucRec* floor = addTestFloor(&doc);
    CTipoSegRec seg(QLineF(0, 0, 10, 5), floor, &doc);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        writeOwnFields(out, seg);
        out << qint16(0) << qint16(0) << qint32(0) << QString() << QString() << false;
        out << QVector<double>() << QVector<int>() << flags << QVector<QString>();
        out << QVector<double>() << QVector<int>() << QVector<bool>() << QVector<QString>();
        out << qint32(99);
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    CTipoSegRec read(QLineF(), floor, &doc);
    QVERIFY(readToMark(in, read));
    QCOMPARE(read.bloccato(), locked);
}

VELTOCAD_TEST_MAIN(TestCTipoSegRec)
#include "tst_ctiposegrec.moc"
