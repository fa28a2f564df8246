/*
 * Checks how the print sheets of a document and the floors placed on them are stored as a block
 * and read back. sheet() and place() fill the document's layoutList, layoutBlock() turns the list
 * into bytes, and readLayoutBlock() replaces the list with what the bytes hold. Reading finds a
 * placed floor through its index in mainHdl and turns positions into screen units by the file
 * version and dotsPerInch, so these have to be set before the call. init() and cleanup() give each
 * run a fresh document with three floors.
 */
#include "io/cserialize.h"

#include <QBuffer>
#include <QtTest>

#include "document/documento.h"
#include "documentoprova.h"
#include "elements/ctipolucrec.h"
#include "print/picturegraphicsitem.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

QByteArray layoutBlock(Documento& w)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    CSerialize::serializeLayouts(out, &w);
    return bytes;
}

QDataStream::Status readLayoutBlock(Documento& w, const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    CSerialize::deserializeLayouts(in, &w);
    return in.status();
}

// Derives most values from the floor index so that the read-back can recompute them: floor 2 gets
// offset (2, 4), scala 12, path piano2, pathrelativo true and assiVisibili false. An index outside
// mainHdl leaves piano null, as value() then returns a default.
TipoLayoutPiano* place(Documento& w, TipoLayout* sheet, int floorIndex, QPointF pos, double scaleDenominator)
{
    auto* placed = new TipoLayoutPiano(w.oggetto());
    placed->indexPiano = floorIndex;
    placed->piano = w.mainHdl.value(floorIndex);
    placed->offset = QPointF(floorIndex, 2 * floorIndex);
    placed->scala = 10 + floorIndex;
    placed->path = QStringLiteral("piano%1").arg(floorIndex);
    placed->pathrelativo = floorIndex % 2 == 0;
    auto* picture = new PictureGraphicsItem();
    picture->assiVisibili = floorIndex % 2 == 1;
    picture->setScalaRiferimento(scaleDenominator);
    picture->setIndexPiano(floorIndex);
    picture->allineato = true;
    picture->setScale(0.25);
    picture->setPos(pos);
    picture->tipoLayoutPiano = placed;
    // Placement and picture point at each other; the reader has to restore both links.
    placed->mypicture = picture;
    sheet->layoutPiano.append(placed);
    return placed;
}

TipoLayout* sheet(Documento& w, const QString& name, QRectF paper)
{
    auto* s = new TipoLayout(w.oggetto());
    s->nome = name;
    s->foglio = paper;
    w.layoutList.append(s);
    return s;
}

} // namespace

class TestOptionBlockLayouts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void roundTripKeepsSheetsAndPlacements();
    void deletedSheetIsNotWritten();
    void placementOfMissingFloorIsDropped();
    void positionUnitsFollowTheSeries_data();
    void positionUnitsFollowTheSeries();
    void emptyAndDamagedBlocks_data();
    void emptyAndDamagedBlocks();

private:
    Documento* m_window = nullptr;
    CTipoLucRec* m_floors[3] = {};
};

void TestOptionBlockLayouts::init()
{
    m_window = new DocumentoProva;
    // The centimetre cases count on 96 dots per inch, which gives 96 / 2.54 units per centimetre.
    m_window->dotsPerInch = 96;
    // Only the test's own floors.
    m_window->mainHdl.clear();
    for (CTipoLucRec*& floor : m_floors) {
        floor = addTestFloor(m_window);
        m_window->mainHdl.append(floor);
    }
}

// The list is emptied before the floors are removed, so it holds none that is gone, and the
// document goes last because removeTestFloor() is still given it.
void TestOptionBlockLayouts::cleanup()
{
    m_window->mainHdl.clear();
    for (CTipoLucRec*& floor : m_floors)
        removeTestFloor(m_window, floor);
    delete m_window;
    m_window = nullptr;
}

void TestOptionBlockLayouts::roundTripKeepsSheetsAndPlacements()
{
    Documento& w = *m_window;
    TipoLayout* a = sheet(w, QStringLiteral("Tavola A"), QRectF(0, 0, 42, 29.7));
    place(w, a, 0, QPointF(378, -756), 50);
    place(w, a, 2, QPointF(37.8, -75.6), 200);
    sheet(w, QStringLiteral("Tavola B"), QRectF(0, 0, 21, 29.7));
    const QByteArray bytes = layoutBlock(w);

    w.layoutList.clear();
    QCOMPARE(readLayoutBlock(w, bytes), QDataStream::Ok);
    QCOMPARE(w.layoutList.size(), 2);
    const TipoLayout* readA = w.layoutList[0];
    QCOMPARE(readA->nome, QStringLiteral("Tavola A"));
    QCOMPARE(readA->foglio, QRectF(0, 0, 42, 29.7));
    QVERIFY(!readA->deleted);
    QCOMPARE(readA->layoutPiano.size(), 2);
    const int floors[] = {0, 2};
    const QPointF positions[] = {QPointF(378, -756), QPointF(37.8, -75.6)};
    const double scales[] = {50, 200};
    for (int k = 0; k < 2; ++k) {
        const TipoLayoutPiano* p = readA->layoutPiano[k];
        const int f = floors[k];
        QCOMPARE(p->indexPiano, f);
        QCOMPARE(p->piano, w.mainHdl[f]);
        QCOMPARE(p->offset, QPointF(f, 2 * f));
        QCOMPARE(p->scala, 10.0 + f);
        QCOMPARE(p->path, QStringLiteral("piano%1").arg(f));
        QCOMPARE(p->pathrelativo, f % 2 == 0);
        QVERIFY(p->mypicture);
        QCOMPARE(p->mypicture->tipoLayoutPiano, p);
        QCOMPARE(p->mypicture->assiVisibili, f % 2 == 1);
        QCOMPARE(p->mypicture->getScalaRiferimento(), scales[k]);
        QCOMPARE(p->mypicture->getIndexPiano(), f);
        QVERIFY(p->mypicture->allineato);
        QCOMPARE(p->mypicture->scale(), 0.25);
        // A tolerance is used because a position stored in centimetres is converted on the way out
        // and back, which need not give the very same number.
        QVERIFY(qAbs(p->mypicture->pos().x() - positions[k].x()) < 1e-9);
        QVERIFY(qAbs(p->mypicture->pos().y() - positions[k].y()) < 1e-9);
        QCOMPARE(p->mypicture->myDocument(), &w);
        QVERIFY(p->mypicture->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(p->mypicture->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(!p->mypicture->scene());
    }
    QCOMPARE(w.layoutList[1]->nome, QStringLiteral("Tavola B"));
    QVERIFY(w.layoutList[1]->layoutPiano.isEmpty());
}

// The list is not cleared before reading: three sheets become two, which shows both that the one
// marked deleted was left out of the block and that reading replaces the list.
void TestOptionBlockLayouts::deletedSheetIsNotWritten()
{
    Documento& w = *m_window;
    sheet(w, QStringLiteral("uno"), QRectF(0, 0, 1, 1));
    sheet(w, QStringLiteral("due"), QRectF(0, 0, 2, 2))->deleted = true;
    sheet(w, QStringLiteral("tre"), QRectF(0, 0, 3, 3));
    const QByteArray bytes = layoutBlock(w);
    QCOMPARE(readLayoutBlock(w, bytes), QDataStream::Ok);
    QCOMPARE(w.layoutList.size(), 2);
    QCOMPARE(w.layoutList[0]->nome, QStringLiteral("uno"));
    QCOMPARE(w.layoutList[1]->nome, QStringLiteral("tre"));
}

// The dropped placement lies between two others, so its bytes still have to be read through for
// the one on floor 1 to arrive intact. The remaining placements keep their indexes 0 and 1.
void TestOptionBlockLayouts::placementOfMissingFloorIsDropped()
{
    Documento& w = *m_window;
    TipoLayout* s = sheet(w, QStringLiteral("tavola"), QRectF(0, 0, 42, 29.7));
    place(w, s, 0, QPointF(1, 1), 100);
    place(w, s, 2, QPointF(2, 2), 100);
    place(w, s, 1, QPointF(3, 3), 100);
    const QByteArray bytes = layoutBlock(w);

    // The third floor is gone when the block is read.
    w.mainHdl.removeAt(2);
    QCOMPARE(readLayoutBlock(w, bytes), QDataStream::Ok);
    QCOMPARE(w.layoutList.size(), 1);
    const TipoLayout* read = w.layoutList[0];
    QCOMPARE(read->nome, QStringLiteral("tavola"));
    QCOMPARE(read->layoutPiano.size(), 2);
    QCOMPARE(read->layoutPiano[0]->indexPiano, 0);
    QCOMPARE(read->layoutPiano[1]->indexPiano, 1);
    w.mainHdl.append(m_floors[2]);
}

void TestOptionBlockLayouts::positionUnitsFollowTheSeries_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<double>("factor");
    QTest::newRow("109 screen units") << 109 << 1.0;
    // At 96 dots per inch a stored x of 100 stays 100 units in series 109 but becomes about 3779.5
    // units here, where it counts as centimetres.
    QTest::newRow("110 centimetres") << 110 << 96 / 2.54;
    QTest::newRow("123 centimetres") << 123 << 96 / 2.54;
}

void TestOptionBlockLayouts::positionUnitsFollowTheSeries()
{
    QFETCH(int, series);
    QFETCH(double, factor);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    // One sheet with one placement on floor 1, written by hand. The position is the placement's
    // last field; the sheet's name and a flag come after its placements.
    out << qint32(1) << QRectF(0, 0, 10, 10) << qint32(1) << qint32(1) << QPointF() << 0.0 << QString()
        << true << true << 100.0 << qint32(1) << false << 1.0 << QPointF(100, -200)
        << QStringLiteral("vecchia") << false;
    m_window->setFileVersion(series);
    QCOMPARE(readLayoutBlock(*m_window, bytes), QDataStream::Ok);
    m_window->setFileVersion(serieDocumento);
    const PictureGraphicsItem* picture = m_window->layoutList[0]->layoutPiano[0]->mypicture;
    QVERIFY(qAbs(picture->pos().x() - 100 * factor) < 1e-9);
    QVERIFY(qAbs(picture->pos().y() + 200 * factor) < 1e-9);
}

void TestOptionBlockLayouts::emptyAndDamagedBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    // The number of sheets in the list afterwards. It is 1 where the sheet count was accepted and
    // the sheet begun, so a partly read sheet stays in the list.
    QTest::addColumn<int>("sheets");
    QByteArray none;
    QDataStream(&none, QIODevice::WriteOnly) << qint32(0);
    QTest::newRow("no sheets") << none << int(QDataStream::Ok) << 0;
    QByteArray negative;
    QDataStream(&negative, QIODevice::WriteOnly) << qint32(-5);
    QTest::newRow("negative count") << negative << int(QDataStream::ReadCorruptData) << 0;
    QByteArray huge;
    QDataStream(&huge, QIODevice::WriteOnly) << qint32(2000000000);
    QTest::newRow("count beyond the file") << huge << int(QDataStream::ReadCorruptData) << 0;
    QByteArray floors;
    QDataStream f(&floors, QIODevice::WriteOnly);
    // A million placements are announced with 5 bytes to follow, 4 for the null string and 1 for
    // the flag.
    f << qint32(1) << QRectF(0, 0, 1, 1) << qint32(1000000) << QString() << false;
    QTest::newRow("placed floors beyond the file") << floors << int(QDataStream::ReadCorruptData) << 1;
    QByteArray cut;
    QDataStream c(&cut, QIODevice::WriteOnly);
    // A placement with an empty path takes 71 bytes. Here 4 + 16 + 8 are written after the
    // placement count and 40 appended below, 68 in all, so the one placement announced can't fit.
    c << qint32(1) << QRectF(0, 0, 1, 1) << qint32(1) << qint32(0) << QPointF() << 0.0;
    // Short of the smallest placement record.
    cut.append(QByteArray(40, '\0'));
    QTest::newRow("truncated placement") << cut << int(QDataStream::ReadCorruptData) << 1;
    QByteArray noName = cut;
    // With 72 bytes the placement fits and one byte is left, too few for the 4-byte length of the
    // name, so the read now runs past the end instead of being refused at the count.
    noName.append(QByteArray(4, '\0'));
    QTest::newRow("sheet cut before its name") << noName << int(QDataStream::ReadPastEnd) << 1;
}

void TestOptionBlockLayouts::emptyAndDamagedBlocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(int, sheets);
    // Present before the read, this sheet has to be gone afterwards even when the block is refused
    // at its first count.
    sheet(*m_window, QStringLiteral("prima"), QRectF(0, 0, 1, 1));
    QCOMPARE(int(readLayoutBlock(*m_window, bytes)), status);
    QCOMPARE(m_window->layoutList.size(), sheets);
}

VELTOCAD_TEST_MAIN(TestOptionBlockLayouts)
#include "tst_optionblock_layouts.moc"
