/*
 * Exercises the rectangle element: its defaults, its row in the table of kinds, what its record
 * carries through files, clipboard and defaults block, and its heights, pick area and measures.
 * Tests on a single element use the fixture's document and floor, renewed around each row, while
 * file and style tests use separate source and target documents. Two tests edit the bytes of a
 * record, so they depend on the exact order in which an element is written. Because the series and
 * several switches live in the document and steer reading and writing, a test has to set them
 * before the call they affect.
 */
#include "elements/ctiporetrec.h"

#include <cmath>

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/elementkinds.h"
#include "io/cserialize.h"
#include "styles/ctipomateriale.h"
#include "defaultsblock.h"
#include "documentoprova.h"
#include "documentload.h"
#include "firstelement.h"
#include "streambytes.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testrect.h"
#include "undorecord.h"

// m_floor is good from init() to cleanup(). Files go to m_dir under a different name in each test
// that writes one, and rows of one test write over the same file.
class TestCTipoRetRec : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newRectangleDefaults();
    void kindRowBuildsTheClass();
    void roundTripThroughDocument_data();
    void roundTripThroughDocument();
    void opacityBySeries_data();
    void opacityBySeries();
    void emptyOwnListsKeepTheReader();
    void copiesKeepQuantityData();
    void clipboardRecordStartsWithItsType();
    void objectRecordWithoutMaterialKeepsIt();
    void fillOutsideTheTableLeavesNone();
    void absoluteHeight_data();
    void absoluteHeight();
    void heightEdits_data();
    void heightEdits();
    void pickBandLeavesTheInsideFree();
    void measuresInSceneLengths();
    void prototypeThroughDefaultsBlock();
    void stylesThroughFloorFileAndClipboard_data();
    void stylesThroughFloorFileAndClipboard();

private:
    CTipoRetRec* rectangle(const QRectF& r);

    FloorFixture m_fixture{FloorFixture::SenzaScena};
    CTipoLucRec* m_floor = nullptr;
    QTemporaryDir m_dir;
};

void TestCTipoRetRec::init()
{
    m_floor = m_fixture.begin();
    // Reading takes the record's layout from this number, and opacityBySeries() changes it, so
    // each row starts from the current series.
    m_fixture.document()->setFileVersion(serieDocumento);
}

void TestCTipoRetRec::cleanup()
{
    m_fixture.end();
}

CTipoRetRec* TestCTipoRetRec::rectangle(const QRectF& r)
{
    return addTestRectangle(m_floor, m_fixture.document(), r);
}

void TestCTipoRetRec::newRectangleDefaults()
{
    CTipoRetRec r(nullptr, m_fixture.document());
    // UserType is 65536, so this is 65553, the code that the clipboard test expects at the head of
    // a record.
    QCOMPARE(r.type(), QGraphicsItem::UserType + 17);
    QCOMPARE(r.quota(), 0.0);
    QCOMPARE(r.altezza(), 100.0);
    QCOMPARE(r.tipoSolidoRet(), dueDim);
    QCOMPARE(r.tipologia(), 0);
    QCOMPARE(r.spessore(), 1);
    QCOMPARE(r.tipoLineaIndex(), 0);
    QCOMPARE(r.coloreArea(), QColor(Qt::black));
    QVERIFY(r.bordiVisibili());
    QCOMPARE(r.classeIFC(), QStringLiteral("IfcMember"));
    QCOMPARE(r.toolTip(), QStringLiteral("Rettangolo"));
    // A cosmetic pen keeps its width on screen whatever the zoom or the element's transform.
    QVERIFY(r.pen().isCosmetic());
    QCOMPARE(r.totalHandles(), 9);
}

// The table of kinds turns a type code into the class to build. The row has to be found by code
// and by prototype slot alike, and both ways must lead to the same one.
void TestCTipoRetRec::kindRowBuildsTheClass()
{
    const ElementKinds::Kind* kind = ElementKinds::of(CTipoRetRec::Type);
    QVERIFY(kind);
    QCOMPARE(QByteArray(kind->className), QByteArray("CTipoRetRec"));
    QVERIFY(ElementKinds::canRead(CTipoRetRec::Type));
    // Compares addresses: the row must give the document's own prototype and not a copy. The cast
    // brings both sides to the base type.
    QCOMPARE(kind->prototype(m_fixture.document()),
             static_cast<CTipiElementi*>(m_fixture.document()->defaultRect()));
    QCOMPARE(ElementKinds::ofPrototypeSlot(ElementKinds::ProtoRect), kind);
}

void TestCTipoRetRec::roundTripThroughDocument_data()
{
    QTest::addColumn<int>("solid");
    QTest::addColumn<int>("typology");
    QTest::addColumn<double>("angle");
    // The tooltip follows the solid chosen with setTipo3D(), so a right one on the rectangle read
    // shows that the solid was applied as a whole.
    QTest::addColumn<QString>("tooltip");
    // A non-zero typology is tried on the flat shape and rotations in both directions on the
    // solids, so zero is not the one value tested for either.
    QTest::newRow("flat, typology") << int(dueDim) << 3 << 0.0 << "Rettangolo";
    QTest::newRow("box, rotated") << int(prisma) << 0 << 30.0 << "Parallelepipedo";
    QTest::newRow("pyramid") << int(piramide) << 0 << -45.0 << "Piramide";
}

void TestCTipoRetRec::roundTripThroughDocument()
{
    QFETCH(int, solid);
    QFETCH(int, typology);
    QFETCH(double, angle);
    QFETCH(QString, tooltip);
    DocumentoProva source;
    // The rectangle is centred on its own origin; its place and rotation are stored apart from it
    // and are compared apart below.
    auto* r = new CTipoRetRec(QRectF(-50, -25, 100, 50), source.mainHdl.at(0));
    r->setMyDocument(&source);
    r->setPos(120, -40);
    r->setTransform(QTransform().rotate(angle));
    r->setTipo3D(tipoSolido(solid));
    r->setQuota(20);
    r->setAltezza(250);
    r->setTipologia(typology);
    r->setCollegaDimensioni(true);
    r->setSfondoOpaco(true);
    // Borders are visible on a new rectangle, so false is the value that shows the flag was really
    // read. The other settings here differ from their defaults for the same reason.
    r->setBordiVisibili(false);
    r->setInvisibileInStampa(true);
    r->setColoreArea(QColor(10, 200, 30));
    r->setColorItem(QColor(200, 10, 30));
    r->setOpacity(0.6);
    r->setCodice(QStringLiteral("R-1"));
    r->riservato = 7.5;

    const QString file = m_dir.filePath(QStringLiteral("rect.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));
    DocumentoProva target;
    QVERIFY(readsInto(file, &target));
    CTipoRetRec* read = firstElementOf<CTipoRetRec>(target);
    QVERIFY(read);
    QCOMPARE(read->rect(), r->rect());
    QCOMPARE(read->pos(), r->pos());
    QCOMPARE(read->transform(), r->transform());
    QCOMPARE(int(read->tipoSolidoRet()), solid);
    QCOMPARE(read->quota(), 20.0);
    QCOMPARE(read->altezza(), 250.0);
    QCOMPARE(read->tipologia(), typology);
    QVERIFY(read->collegaDimensioni());
    QVERIFY(read->sfondoOpaco());
    QVERIFY(!read->bordiVisibili());
    QVERIFY(read->invisibileInStamoa());
    QCOMPARE(read->coloreArea(), QColor(10, 200, 30));
    QCOMPARE(read->getColorItem(), QColor(200, 10, 30));
    QCOMPARE(read->opacity(), 0.6);
    QCOMPARE(read->codice(), QStringLiteral("R-1"));
    QCOMPARE(read->riservato, 7.5);
    QCOMPARE(read->toolTip(), tooltip);
}

void TestCTipoRetRec::opacityBySeries_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("withOpacity");
    // The two rows sit on either side of the change: series 112 is the first whose record holds an
    // opacity.
    QTest::newRow("111 has none") << 111 << false;
    QTest::newRow("112 has it") << 112 << true;
}

// Makes older records out of a current one by cutting out the bytes they lacked, then reads them
// with the document set to that series.
void TestCTipoRetRec::opacityBySeries()
{
    QFETCH(int, series);
    QFETCH(bool, withOpacity);
    Documento* w = m_fixture.document();
    CTipoRetRec* r = rectangle(QRectF(0, 0, 40, 30));
    // 0.375 is exact in binary and differs from the other numbers in the record, so its eight
    // bytes can be searched for below.
    r->setOpacity(0.375);
    r->setTransform(QTransform().rotate(10));
    r->setTipo3D(prisma);
    QByteArray bytes = elementBytes(r);
    // Records of these series have no base lists before the element's own.
    const QByteArray base = ownLists({}, {}, {false});
    // These are the rectangle's own values in writing order: quota 0 and height 100, then the
    // solid and the typology, then three flags beginning with the visible borders.
    const QByteArray own = ownLists({0, 100}, {int(prisma), 0}, {true, false, false});
    // Guards the cuts that follow: if the end of the record changes, the test stops here and
    // doesn't remove the wrong bytes.
    QVERIFY(bytes.endsWith(base + own));
    // The base lists stand directly before the element's own, so they begin at the full size less
    // both lengths.
    bytes.remove(bytes.size() - own.size() - base.size(), base.size());
    if (!withOpacity) {
        const int at = bytes.indexOf(written(0.375));
        QVERIFY(at > 0);
        // A double takes eight bytes. Nothing marks its absence in the record, so the reader can
        // know about it from the series alone.
        bytes.remove(at, 8);
    }
    w->setFileVersion(series);
    CTipoRetRec read(nullptr, w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read.deserialize(in);
    // Put back before the checks, because a failed QCOMPARE leaves the function at once.
    w->setFileVersion(serieDocumento);
    QCOMPARE(in.status(), QDataStream::Ok);
    // A reader that expected the opacity wrongly would be eight bytes off, and would then run
    // short or leave bytes over.
    QVERIFY(in.atEnd());
    // Without a stored opacity the element keeps the 1.0 of a new graphics item.
    QCOMPARE(read.opacity(), withOpacity ? 0.375 : 1.0);
    QCOMPARE(read.transform(), r->transform());
    QCOMPARE(read.tipoSolidoRet(), prisma);
    QCOMPARE(read.toolTip(), QStringLiteral("Parallelepipedo"));
}

void TestCTipoRetRec::emptyOwnListsKeepTheReader()
{
    Documento* w = m_fixture.document();
    CTipoRetRec* r = rectangle(QRectF(0, 0, 40, 30));
    QByteArray bytes = elementBytes(r);
    // The common record ends with the element's four own lists: the reals
    // (2), integers (2), booleans (3) and strings (0). Emptied, they become
    // four zero counts.
    const QByteArray full = ownLists({r->quota(), r->altezza()}, {int(dueDim), 0}, {true, false, false});
    // Makes sure that the bytes about to be dropped are exactly the four lists.
    QVERIFY(bytes.endsWith(full));
    bytes.chop(full.size());
    bytes.append(ownLists({}, {}, {}));

    CTipoRetRec read(nullptr, w);
    // The values set on the reader differ from those of the record, which were quota 0, height 100
    // and flat, so it is clear afterwards which side won.
    read.setTipo3D(piramide);
    read.setQuota(5);
    read.setAltezza(77);
    read.setTipologia(4);
    read.setBordiVisibili(false);
    read.setSfondoOpaco(true);
    read.setInvisibileInStampa(true);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.tipoSolidoRet(), piramide);
    QCOMPARE(read.quota(), 5.0);
    QCOMPARE(read.altezza(), 77.0);
    QCOMPARE(read.tipologia(), 4);
    QVERIFY(!read.bordiVisibili());
    QVERIFY(read.sfondoOpaco());
    // The exception: this flag was set to true on the reader and comes back false, so it is read
    // from the part of the record before the emptied lists.
    QVERIFY(!read.invisibileInStamoa());
}

void TestCTipoRetRec::copiesKeepQuantityData()
{
    CTipoRetRec* r = rectangle(QRectF(-10, -10, 20, 20));
    r->setClasseIFC(QStringLiteral("IfcSlab"));
    r->setCategoria(3);
    r->setInsieme(2);
    r->setTipoDiComputazione(kVolume);
    r->setVisibileSoloInStampa(true);
    r->setInvisibileInStampa(true);
    r->setTipo3D(piramide);
    r->setCodice(QStringLiteral("C7"));
    r->setOrigine(QPointF(3, 4));
    // The list needs one element type, hence the cast of the first copy to the base class that
    // newclone() returns.
    for (CTipiElementi* copy : {static_cast<CTipiElementi*>(new CTipoRetRec(r, m_floor)), r->newclone()}) {
        auto* c = dynamic_cast<CTipoRetRec*>(copy);
        QVERIFY(c);
        QCOMPARE(c->classeIFC(), QStringLiteral("IfcSlab"));
        // The cast matches the getter's type, as QCOMPARE wants the same type on both sides.
        QCOMPARE(c->categoria(), short(3));
        QCOMPARE(c->insieme(), short(2));
        QCOMPARE(c->tipoDiComputazione(), kVolume);
        QVERIFY(c->visibileSoloInStampa());
        QVERIFY(c->invisibileInStamoa());
        QCOMPARE(c->tipoSolidoRet(), piramide);
        QCOMPARE(c->codice(), QStringLiteral("C7"));
        QCOMPARE(c->rect(), r->rect());
        QCOMPARE(c->toolTip(), r->toolTip());
    }
    // Origin, document and flags are checked on the clone alone; the loop above covers what both
    // ways of copying share.
    auto* clone = dynamic_cast<CTipoRetRec*>(r->newclone());
    QCOMPARE(clone->origine(), QPointF(3, 4));
    QCOMPARE(clone->myDocument(), m_fixture.document());
    QCOMPARE(clone->flags(), r->flags());
}

void TestCTipoRetRec::clipboardRecordStartsWithItsType()
{
    CTipoRetRec* r = rectangle(QRectF(0, 0, 60, 20));
    r->setTipo3D(prisma);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        r->copia(out);
    }
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 code = 0;
    in >> code;
    // The code comes first so that a reader can choose the class before it touches the rest. Once
    // taken off the stream it is handed to ElementKinds::read(), which continues behind it.
    QCOMPARE(code, qint32(65553));
    QGraphicsItem* read = ElementKinds::read(code, in, m_floor, m_fixture.document());
    QVERIFY(read);
    auto* copy = qgraphicsitem_cast<CTipoRetRec*>(read);
    QVERIFY(copy);
    QCOMPARE(copy->rect(), r->rect());
    QCOMPARE(copy->tipoSolidoRet(), prisma);
    QCOMPARE(copy->parentItem(), static_cast<QGraphicsItem*>(m_floor));
}

// When a single object is saved, a material missing from the object's own list is written as -1.
// Reading that must leave the element's present material alone and not clear it.
void TestCTipoRetRec::objectRecordWithoutMaterialKeepsIt()
{
    Documento* w = m_fixture.document();
    CTipoMateriale kept(w->oggetto());
    CTipoMateriale other(w->oggetto());
    w->materiale.append(&kept);
    w->materiale.append(&other);
    CTipoRetRec* r = rectangle(QRectF(0, 0, 60, 20));
    // The material of the record is not among the object's materials: -1.
    r->setMateriale(&other);
    w->salvaApriOggetto = true;
    const QVector<int> materials = w->indiceMateriali;
    // With an empty list no material can be found, so the one set on r is written as -1. The old
    // list is kept to be put back.
    w->indiceMateriali.clear();
    const QByteArray bytes = elementBytes(r);
    CTipoRetRec read(nullptr, w);
    read.setMateriale(&kept);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read.deserialize(in);
    // The document is restored before the checks, so a failing one can't leave it in the
    // object-saving state.
    w->salvaApriOggetto = false;
    w->indiceMateriali = materials;
    // Both materials are local variables, and the document's list must not hold their addresses
    // after the function ends.
    w->materiale.removeAll(&kept);
    w->materiale.removeAll(&other);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.materiale(), &kept);
}

void TestCTipoRetRec::fillOutsideTheTableLeavesNone()
{
    Documento* w = m_fixture.document();
    CTipoRetRec* r = rectangle(QRectF(0, 0, 60, 20));
    // Index 0 needs an entry in the table, or the first check on fill() below could not succeed.
    QVERIFY(!w->bitmapFill.isEmpty());
    r->setIndexFill(0, bitmap);
    QVERIFY(r->fill());
    r->setIndexFill(w->bitmapFill.size() + 2, bitmap);
    QVERIFY(!r->fill());
    // An index beyond the table switches the fill off but is itself kept, not reset or clamped.
    QCOMPARE(r->indexFill(), w->bitmapFill.size() + 2);
    // Sets a working fill again first, so that the loss of it in the next step can come only from
    // the kind 9.
    r->setIndexFill(0, bitmap);
    r->setIndexFill(0, 9);
    QVERIFY(!r->fill());
}

void TestCTipoRetRec::absoluteHeight_data()
{
    QTest::addColumn<int>("solid");
    QTest::addColumn<double>("expected");
    // The floor's 300 plus the rectangle's quota of 20; the pyramid's height of 250 is not
    // counted.
    QTest::newRow("pyramid") << int(piramide) << 320.0;
    // For a box the height counts too: 300 + 20 + 250 = 570.
    QTest::newRow("box") << int(prisma) << 570.0;
}

void TestCTipoRetRec::absoluteHeight()
{
    QFETCH(int, solid);
    QFETCH(double, expected);
    m_floor->setQuotaLuc(300);
    CTipoRetRec* r = rectangle(QRectF(0, 0, 60, 20));
    r->setTipo3D(tipoSolido(solid));
    r->setQuota(20);
    r->setAltezza(250);
    QCOMPARE(r->getAbsoluteQuote(), expected);
}

void TestCTipoRetRec::heightEdits_data()
{
    QTest::addColumn<int>("solid");
    QTest::addColumn<double>("quotaAfterRaise");
    QTest::addColumn<double>("heightAfterRaise");
    QTest::addColumn<double>("quotaAfterScale");
    QTest::addColumn<double>("heightAfterScale");
    // A flat rectangle has no height to change: raising by 10 moves its quota from 20 to 30, and
    // scaling by 2 leaves both values alone.
    QTest::newRow("flat") << int(dueDim) << 30.0 << 100.0 << 20.0 << 100.0;
    // Raising by 10 makes the box taller, 100 to 110, with its base staying at 20. Scaling by 2
    // doubles both, 20 to 40 and 100 to 200.
    QTest::newRow("box") << int(prisma) << 20.0 << 110.0 << 40.0 << 200.0;
}

void TestCTipoRetRec::heightEdits()
{
    QFETCH(int, solid);
    QFETCH(double, quotaAfterRaise);
    QFETCH(double, heightAfterRaise);
    QFETCH(double, quotaAfterScale);
    QFETCH(double, heightAfterScale);
    CTipoRetRec* r = rectangle(QRectF(0, 0, 60, 20));
    r->setTipo3D(tipoSolido(solid));
    r->setQuota(20);
    r->traslaZ(10, true);
    QCOMPARE(r->quota(), quotaAfterRaise);
    QCOMPARE(r->altezza(), heightAfterRaise);
    // Back to 20 and 100, so the scaling starts from the same values whatever the raise did.
    r->setQuota(20);
    r->setAltezza(100);
    r->deformaZeta(2);
    QCOMPARE(r->quota(), quotaAfterScale);
    QCOMPARE(r->altezza(), heightAfterScale);
}

// Without selection on hover the pick shape is a band along the outline, so the centre is free and
// the middle of the left edge, (-50, 0), is hit. With it the inside counts as well. shape()
// follows the switch from one call to the next.
void TestCTipoRetRec::pickBandLeavesTheInsideFree()
{
    Documento* w = m_fixture.document();
    CTipoRetRec* r = rectangle(QRectF(-50, -25, 100, 50));
    const bool before = w->selezioneSenzaClick;
    w->selezioneSenzaClick = false;
    QVERIFY(!r->shape().contains(QPointF(0, 0)));
    QVERIFY(r->shape().contains(QPointF(-50, 0)));
    w->selezioneSenzaClick = true;
    QVERIFY(r->shape().contains(QPointF(0, 0)));
    w->selezioneSenzaClick = before;
}

void TestCTipoRetRec::measuresInSceneLengths()
{
    CTipoRetRec* r = rectangle(QRectF(-100, -50, 200, 100));
    // QTransform applies the left factor first, so the rectangle is stretched along its own x and
    // then rotated. The rotation leaves lengths as they are: 200 x 2 = 400 wide and 100 high, area
    // 40000, perimeter 2 x (400 + 100) = 1000.
    r->setTransform(QTransform::fromScale(2, 1) * QTransform().rotate(30));
    // Called before the measures are read, after the transform they depend on has been set.
    r->areaPerimetro();
    QCOMPARE(r->baseScena(), 400.0);
    QVERIFY(qFuzzyCompare(r->altezzaScena(), 100.0));
    QVERIFY(qFuzzyCompare(r->area(), 40000.0));
    QVERIFY(qFuzzyCompare(r->perimetro(), 1000.0));
}

// Changes the prototype of one document and expects the values in another, which can get them from
// the block alone.
void TestCTipoRetRec::prototypeThroughDefaultsBlock()
{
    DocumentoProva source;
    source.defaultRect()->setTipo3D(prisma);
    source.defaultRect()->setAltezza(333);
    source.defaultRect()->setColoreArea(QColor(1, 2, 3));
    DocumentoProva target;
    QCOMPARE(readDefaults(target, defaultsBlock(source)), QDataStream::Ok);
    QCOMPARE(target.defaultRect()->tipoSolidoRet(), prisma);
    QCOMPARE(target.defaultRect()->altezza(), 333.0);
    QCOMPARE(target.defaultRect()->coloreArea(), QColor(1, 2, 3));
}

void TestCTipoRetRec::stylesThroughFloorFileAndClipboard_data()
{
    QTest::addColumn<bool>("clipboard");
    QTest::newRow("floor file") << false;
    QTest::newRow("clipboard") << true;
}

void TestCTipoRetRec::stylesThroughFloorFileAndClipboard()
{
    QFETCH(bool, clipboard);
    DocumentoProva source;
    // The indices used below, 3, 2 and 1, must exist in the source's tables. More than one
    // material is needed so that the last differs from the first.
    QVERIFY(source.m_listSpessorePenne.size() > 3 && source.m_listTipoLinea.size() > 2);
    QVERIFY(source.bitmapFill.size() > 1 && source.materiale.size() > 1);
    auto* r = new CTipoRetRec(QRectF(-50, -25, 100, 50), source.mainHdl.at(0));
    r->setMyDocument(&source);
    r->setPenSpessore(3);
    r->setTratteggio(2);
    r->setIndexFill(1, bitmap);
    // The last material is used because a reader that fell back to the first one would otherwise
    // go unnoticed.
    r->setMateriale(source.materiale.last());
    r->setTipo3D(prisma);
    DocumentoProva target;
    CTipoRetRec* read = nullptr;
    if (clipboard) {
        const QByteArray record = CSerialize::copiaAppunti({r}, &source);
        QList<QGraphicsItem*> pasted;
        QVERIFY(CSerialize::incollaAppunti(record, &target, pasted));
        // A paste returns a list of items, so the rectangle is picked out by its type.
        for (QGraphicsItem* item : pasted) {
            if (auto* found = qgraphicsitem_cast<CTipoRetRec*>(item))
                read = found;
        }
    } else {
        const QString file = m_dir.filePath(QStringLiteral("rettangolo.vltl"));
        QVERIFY(CSerialize::saveLayer(file, 0, &source));
        QGraphicsItem* floor = CSerialize::loadLayer(file, target.scene());
        QVERIFY(floor);
        for (QGraphicsItem* child : floor->childItems()) {
            if (auto* found = qgraphicsitem_cast<CTipoRetRec*>(child))
                read = found;
        }
    }
    QVERIFY(read);
    QCOMPARE(read->spessore(), 3);
    QCOMPARE(read->tipoLineaIndex(), 2);
    QVERIFY(read->fill());
    QCOMPARE(read->tipoFill(), int(bitmap));
    QVERIFY(read->materiale());
    // Compared by name: each document has material objects of its own, so the addresses would
    // differ even when the right one was found.
    QCOMPARE(read->materiale()->nomeMateriale, source.materiale.last()->nomeMateriale);
    QCOMPARE(read->tipoSolidoRet(), prisma);
}

VELTOCAD_TEST_MAIN(TestCTipoRetRec)
#include "tst_ctiporetrec.moc"
