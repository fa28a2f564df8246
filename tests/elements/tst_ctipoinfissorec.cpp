/*
 * Checks that a frame element keeps its parameters, its transform and its drawn object through a
 * write and a read, and what copying and deleting do to that object. Frames are built without a
 * parent against one shared document, written to a byte array by writeRecord, read into a second
 * frame by readRecord, and compared through their getters. The document's file series is shared
 * state that the reading depends on, so it is set back before each test.
 */
#include "elements/ctipoinfissorec.h"

#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "documentosenzascena.h"
#include "testenvironment.h"

namespace {

// A frame without a parent item (a bare null is also a frame to copy).
QGraphicsItem* const kNoParent = nullptr;

// The stream format is pinned here and again in readRecord; with two different ones, Qt types such
// as QRectF could be encoded one way and decoded another.
QByteArray writeRecord(CTipoInfissoRec& frame)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    frame.serialize(out);
    return bytes;
}

// Hands back the stream status, which tells a short or corrupt record from a whole one. Bytes left
// over after the record do not show in it.
QDataStream::Status readRecord(CTipoInfissoRec& frame, const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    frame.deserialize(in);
    return in.status();
}

} // namespace

class TestCTipoInfissoRec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_w = new DocumentoSenzaScena; }
    void cleanupTestCase() { delete m_w; }
    // Runs before each test and each data row, so the series 120 set by
    // recordWithoutExtensionLists does not reach the tests after it.
    void init() { m_w->setFileVersion(serieDocumento); }

    void newFrameRoundTrip();
    void parametersRoundTrip();
    void recordWithoutExtensionLists();
    void copyTakesNoObjectNorOffset();
    void objectRoundTripsWithTheFrame();
    void outOfRangeValuesComeIntoRange_data();
    void outOfRangeValuesComeIntoRange();
    void deletingTheFrameDeletesItsObject();

private:
    Documento* m_w = nullptr;
};

void TestCTipoInfissoRec::newFrameRoundTrip()
{
    CTipoInfissoRec frame(kNoParent, m_w);
    QCOMPARE(frame.type(), 65565);
    QCOMPARE(frame.pen().style(), Qt::NoPen);
    QVERIFY(!(frame.flags() & QGraphicsItem::ItemIsMovable));
    CTipoInfissoRec read(kNoParent, m_w);
    // The target first gets a kind and a leaf count that differ from the expected ones, so those
    // checks pass only if the read overwrote them.
    read.SetTipo(CTipoInfissoRec::kParametrico);
    read.setNumeroAnte(7);
    QCOMPARE(readRecord(read, writeRecord(frame)), QDataStream::Ok);
    QCOMPARE(read.tipo(), int(CTipoInfissoRec::kSoloVetro));
    QCOMPARE(read.sezioneLaterale(), QRectF(0, 0, 10, 10));
    QCOMPARE(read.sezioneCebtrale(), QRectF(0, 0, 10, 10));
    QCOMPARE(read.sezioneOrizzontale(), QRectF(0, 0, 5, 5));
    QCOMPARE(read.numeroAnte(), 2);
    QCOMPARE(read.numeroVerticali(), 2);
    QCOMPARE(read.spessoreSoglia(), 4.0);
    QCOMPARE(read.aggettoSoglia(), 3.0);
    QVERIFY(!read.idOggetto());
}

void TestCTipoInfissoRec::parametersRoundTrip()
{
    CTipoInfissoRec frame(kNoParent, m_w);
    frame.SetTipo(CTipoInfissoRec::kApplicaInfisso);
    frame.setSezioneLaterale(QRectF(0, 0, 6, 7));
    frame.setSezioneCentrale(QRectF(0, 0, 4, 9));
    frame.setSezioneOrizzontale(QRectF(0, 0, 5.5, 4.5));
    frame.setNumeroAnte(3);
    frame.setNumeroVerticali(4);
    frame.setSpessoreSoglia(2.5);
    frame.setAggeooSoglia(1.5);
    frame.setTransform(QTransform().rotate(-30));
    frame.offsetCentroY = 12;
    CTipoInfissoRec read(kNoParent, m_w);
    QCOMPARE(readRecord(read, writeRecord(frame)), QDataStream::Ok);
    QCOMPARE(read.tipo(), int(CTipoInfissoRec::kApplicaInfisso));
    QCOMPARE(read.sezioneLaterale(), QRectF(0, 0, 6, 7));
    QCOMPARE(read.sezioneCebtrale(), QRectF(0, 0, 4, 9));
    QCOMPARE(read.sezioneOrizzontale(), QRectF(0, 0, 5.5, 4.5));
    QCOMPARE(read.numeroAnte(), 3);
    QCOMPARE(read.numeroVerticali(), 4);
    QCOMPARE(read.spessoreSoglia(), 2.5);
    QCOMPARE(read.aggettoSoglia(), 1.5);
    QCOMPARE(read.transform(), QTransform().rotate(-30));
    // The offset is the generator's, never stored.
    QCOMPARE(read.offsetCentroY, 0.0);
}

void TestCTipoInfissoRec::recordWithoutExtensionLists()
{
    // Fields 1-8, then a common record of series 120 with empty lists.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << qint32(2) << QRectF(0, 0, 6, 6) << QRectF(0, 0, 3, 3) << 1.0 << 2.0 << false << QTransform();
        out << qint16(0) << qint16(0) << qint32(0) << QString() << QString() << false;
        out << QVector<qreal>() << QVector<int>() << QVector<bool>() << QVector<QString>();
    }
    // The series must be set before the read: the bytes end right after four empty lists, which is
    // where a record of series 120 ends.
    m_w->setFileVersion(120);
    CTipoInfissoRec read(kNoParent, m_w);
    QCOMPARE(readRecord(read, bytes), QDataStream::Ok);
    QCOMPARE(read.tipo(), int(CTipoInfissoRec::kParametrico));
    // The bytes hold neither the counts nor the horizontal section, so the frame's own defaults
    // are expected to stand: 2, 2 and a 5 by 5 rectangle.
    QCOMPARE(read.numeroAnte(), 2);
    QCOMPARE(read.numeroVerticali(), 2);
    QCOMPARE(read.sezioneOrizzontale(), QRectF(0, 0, 5, 5));
}

void TestCTipoInfissoRec::copyTakesNoObjectNorOffset()
{
    CTipoInfissoRec frame(kNoParent, m_w);
    frame.SetTipo(CTipoInfissoRec::kParametrico);
    frame.setNumeroAnte(5);
    frame.setSezioneOrizzontale(QRectF(0, 0, 1, 2));
    frame.setSpessoreSoglia(9);
    frame.offsetCentroY = 8;
    // The object is both a child of the source frame and registered with it, so a copy that took
    // it would show in idOggetto or among the child items.
    frame.setIdOggetto(new CTipoObjRec(&frame, m_w));
    CTipoInfissoRec copy(&frame, m_w);
    QCOMPARE(copy.tipo(), int(CTipoInfissoRec::kParametrico));
    QCOMPARE(copy.numeroAnte(), 5);
    QCOMPARE(copy.sezioneOrizzontale(), QRectF(0, 0, 1, 2));
    QCOMPARE(copy.spessoreSoglia(), 9.0);
    QCOMPARE(copy.offsetCentroY, 0.0);
    QVERIFY(!copy.idOggetto());
    QVERIFY(copy.childItems().isEmpty());
}

void TestCTipoInfissoRec::objectRoundTripsWithTheFrame()
{
    CTipoInfissoRec frame(kNoParent, m_w);
    auto* object = new CTipoObjRec(&frame, m_w);
    object->setNomeObj(QStringLiteral("Finestra a due ante"));
    // Each segment is made under the object, which is where listItem finds it later. The creation
    // order matters, since the lines are compared as an ordered list.
    new CTipoSegRec(QLineF(0, 0, 90, 0), object, m_w);
    new CTipoSegRec(QLineF(0, 0, 0, 145), object, m_w);
    frame.setIdOggetto(object);
    frame.setNumeroAnte(3);
    const QByteArray bytes = writeRecord(frame);

    CTipoInfissoRec read(kNoParent, m_w);
    QCOMPARE(readRecord(read, bytes), QDataStream::Ok);
    QVERIFY(read.idOggetto());
    QCOMPARE(read.idOggetto()->parentItem(), static_cast<QGraphicsItem*>(&read));
    QCOMPARE(read.idOggetto()->getNomeObj(), QStringLiteral("Finestra a due ante"));
    QList<QLineF> lines;
    for (CTipiElementi* child : read.idOggetto()->listItem()) {
        auto* seg = dynamic_cast<CTipoSegRec*>(child);
        QVERIFY(seg);
        lines << seg->getLineaScene();
    }
    QCOMPARE(lines, QList<QLineF>({QLineF(0, 0, 90, 0), QLineF(0, 0, 0, 145)}));
    QCOMPARE(read.numeroAnte(), 3);
}

void TestCTipoInfissoRec::outOfRangeValuesComeIntoRange_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("leaves");
    QTest::addColumn<int>("expectedKind");
    QTest::addColumn<int>("expectedLeaves");
    // Kind and leaves leave their range one at a time, so each rule shows alone. A kind of 9 or -1
    // falls back to kSoloVetro, while leaves go to the nearest end of their range: 0 becomes 1 and
    // 2000000000 becomes 100.
    QTest::newRow("kind too high") << 9 << 2 << int(CTipoInfissoRec::kSoloVetro) << 2;
    QTest::newRow("negative kind") << -1 << 2 << int(CTipoInfissoRec::kSoloVetro) << 2;
    QTest::newRow("no leaves") << 2 << 0 << 2 << 1;
    QTest::newRow("endless leaves") << 3 << 2000000000 << 3 << 100;
}

void TestCTipoInfissoRec::outOfRangeValuesComeIntoRange()
{
    QFETCH(int, kind);
    QFETCH(int, leaves);
    QFETCH(int, expectedKind);
    QFETCH(int, expectedLeaves);
    CTipoInfissoRec frame(kNoParent, m_w);
    frame.SetTipo(kind);
    frame.setNumeroAnte(leaves);
    CTipoInfissoRec read(kNoParent, m_w);
    // Just the value after the read is compared, so the test does not tell whether the setter, the
    // writer or the reader brings it into range.
    QCOMPARE(readRecord(read, writeRecord(frame)), QDataStream::Ok);
    QCOMPARE(read.tipo(), expectedKind);
    QCOMPARE(read.numeroAnte(), expectedLeaves);
}

void TestCTipoInfissoRec::deletingTheFrameDeletesItsObject()
{
    auto* frame = new CTipoInfissoRec(kNoParent, m_w);
    // A QPointer turns null when its object is destroyed, so the deletion can still be seen once
    // the frame is gone.
    QPointer<CTipoObjRec> object = new CTipoObjRec(frame, m_w);
    frame->setIdOggetto(object);
    delete frame;
    QVERIFY(object.isNull());
}

VELTOCAD_TEST_MAIN(TestCTipoInfissoRec)
#include "tst_ctipoinfissorec.moc"
