/*
 * Exercises the stair element CTipoScalaRec: its defaults, the arithmetic that ties treads, risers
 * and landings together, and the binary record it is stored in. The record tests follow one
 * pattern: fill a stair, write it to bytes or a file, read it into a second stair or document,
 * then compare fields. Tread depth and flight width are expected to come from the rectangle after
 * a read, so several tests give the source values that disagree with it. Some tests cut or patch
 * the bytes by offset, which ties them to the order and width of the fields in the record. The
 * document's file version and its material table steer reading, so tests that change them put them
 * back before checking results.
 */
#include "elements/ctiposcalarec.h"

#include <QTemporaryDir>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/elementkinds.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "io/cserialize.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "defaultsblock.h"
#include "documentoprova.h"
#include "documentload.h"
#include "firstelement.h"
#include "streambytes.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "undorecord.h"

namespace {

// The bytes of the common element record the stair's record ends with.
QByteArray commonTail(CTipoScalaRec* stair)
{
    // Has to run before the stream below is written: the base record includes these lists, and the
    // result is compared with the end of a full record made by the same call.
    elementBytes(stair); // fills the element's own lists as the writer does
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    // The qualified call bypasses the stair's own override, so the bytes hold just the part
    // inherited from CTipiElementi.
    stair->CTipiElementi::serialize(out);
    return bytes;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. init() and cleanup() surround each row, not just each function, so a row
// never starts from the floor pointer left by the one before.
class TestCTipoScalaRec : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newStairDefaults();
    void toolConstructorZeroesTheStairFields();
    void defaultStairHoldsItsFlight();
    void kindRowBuildsTheClass();
    void risers_data();
    void risers();
    void riseAndRiserFollowEachOther();
    void treadDepth_data();
    void treadDepth();
    void roundTripThroughDocument_data();
    void roundTripThroughDocument();
    void opacityBySeries_data();
    void opacityBySeries();
    void materialIndicesRead_data();
    void materialIndicesRead();
    void materialsThroughFloorFileAndClipboard_data();
    void materialsThroughFloorFileAndClipboard();
    void cloneReplacesFieldsKeepsChildren();
    void copiesTakeTheFields();
    void clipboardRecordStartsWithItsType();
    void prototypeThroughDefaultsBlock();
    void absentMarkOfOlderDefaults();
    void truncatedRecordIsDropped();

private:
    // Gives a stair parented to the current floor, with the default 8 treads and 100 end landing,
    // and its tread depth already worked out from the rectangle. A test that changes the treads or
    // landings afterwards leaves pedata stale until calcPedata() runs again.
    CTipoScalaRec* stair(const QRectF& r);

    FloorFixture m_fixture{FloorFixture::SenzaScena};
    // Set again by init() for each test; the fixture hands it out, so no test deletes it.
    CTipoLucRec* m_floor = nullptr;
    // Holds the drawings, floors and library objects the tests save. QTemporaryDir removes the
    // directory when the test object is destroyed; until then rows that use the same file name
    // overwrite each other's file.
    QTemporaryDir m_dir;
};

void TestCTipoScalaRec::init()
{
    m_floor = m_fixture.begin();
    // Readers choose the record layout by this number, and some tests set it to an older series,
    // so each test begins at the current one.
    m_fixture.document()->setFileVersion(serieDocumento);
}

void TestCTipoScalaRec::cleanup()
{
    m_fixture.end();
}

CTipoScalaRec* TestCTipoScalaRec::stair(const QRectF& r)
{
    auto* s = new CTipoScalaRec(m_floor, m_fixture.document());
    s->setRect(r);
    // setRect() comes first because the depth is derived from the rectangle: 400 wide with the
    // defaults gives (400 - 100) / 8 = 37.5.
    s->calcPedata();
    return s;
}

// The default numbers have to agree with each other, not just match one by one: 8 treads make 9
// risers, and 9 risers of 18 make the rise of 162. Changing one default means changing those that
// depend on it.
void TestCTipoScalaRec::newStairDefaults()
{
    CTipoScalaRec s(nullptr, m_fixture.document());
    // QGraphicsItem::UserType is 65536, so this is UserType + 18. The number is written at the
    // head of clipboard records, so a change would make existing records unreadable as stairs.
    QCOMPARE(s.type(), 65554);
    QCOMPARE(s.numPedate, 8);
    QCOMPARE(s.pedata, 28.0);
    QCOMPARE(s.pedateVis, 6);
    QCOMPARE(s.largScal, 100.0);
    QCOMPARE(s.pianerottolo, 100.0);
    QCOMPARE(s.pianerottoloIniziale, 0.0);
    QCOMPARE(s.dislivello, 162.0);
    QCOMPARE(s.alzata, 18.0);
    QCOMPARE(s.soletta, 12.0);
    QCOMPARE(s.spessorePedata, 3.0);
    QCOMPARE(s.aggettoPedata, 3.0);
    QVERIFY(s.frecciaVisibile && s.mostraStruttura && s.scLarghFissa);
    QCOMPARE(s.numAlzate(), 9);
    // Recomputing the riser from the rise, 162 / 9, must give the stored 18 again; otherwise the
    // first edit of a new stair would shift its riser.
    s.calcolaAlzata();
    QCOMPARE(s.alzata, 18.0);
    QVERIFY(!s.getScalMat() && !s.getScalAlzateMat() && !s.getScalFianchiMat() && !s.getScalInfMat());
    QCOMPARE(s.classeIFC(), QStringLiteral("IfcStair"));
    QCOMPARE(s.toolTip(), QStringLiteral("Scala"));
    QVERIFY(s.pen().isCosmetic());
    QCOMPARE(s.pen().capStyle(), Qt::RoundCap);
    QCOMPARE(s.pen().joinStyle(), Qt::MiterJoin);
    QCOMPARE(s.myDocument(), m_fixture.document());
    QCOMPARE(s.totalHandles(), 9);
}

// This constructor takes a rectangle and no document, and leaves the stair's numbers at zero and
// its flags off, unlike the constructor that takes a document. Code using it has to fill the
// fields before the stair has a usable flight.
void TestCTipoScalaRec::toolConstructorZeroesTheStairFields()
{
    CTipoScalaRec s(-10.0, -20.0, 300.0, 120.0, nullptr);
    QCOMPARE(s.rect(), QRectF(-10, -20, 300, 120));
    QCOMPARE(s.numPedate, 0);
    QCOMPARE(s.largScal, 0.0);
    QCOMPARE(s.pianerottolo, 0.0);
    QCOMPARE(s.dislivello, 0.0);
    QCOMPARE(s.alzata, 0.0);
    QVERIFY(!s.frecciaVisibile && !s.mostraStruttura && !s.scLarghFissa);
    QVERIFY(!s.myDocument());
    QCOMPARE(s.classeIFC(), QStringLiteral("IfcStair"));
    // No treads: no tread depth rather than a division by zero.
    s.calcPedata();
    QCOMPARE(s.pedata, 0.0);
    // The width is taken from the rectangle's height even when there are no treads to divide the
    // length by.
    QCOMPARE(s.largScal, 120.0);
}

// The prototype belongs to no scene and has no parent. Its rectangle is the one
// rettangoloDaCampi() builds from the fields: 8 treads of 28 plus the end landing of 100 give the
// length 324, and the width of 100 gives the height.
void TestCTipoScalaRec::defaultStairHoldsItsFlight()
{
    Documento* w = m_fixture.document();
    CTipoScalaRec* d = w->defaultStairs();
    QCOMPARE(d->objectName(), QStringLiteral("Default"));
    QVERIFY(!d->scene() && !d->parentItem());
    QCOMPARE(d->rect(), QRectF(-324, -100, 324, 100));
    QCOMPARE(d->rettangoloDaCampi(), d->rect());
    // Read back through its own record it keeps the tread depth and width.
    CTipoScalaRec copy(nullptr, w);
    // clone() passes through the record, where depth and width are recomputed; 28 and 100 come
    // back only if the prototype's rectangle agrees with its fields.
    QVERIFY(copy.clone(d));
    QCOMPARE(copy.pedata, 28.0);
    QCOMPARE(copy.largScal, 100.0);
}

// The row in the ElementKinds table links the type number to the class name, a reader and the
// document's prototype. Looking it up by type and by prototype slot must reach the same row, hence
// the comparison of pointers.
void TestCTipoScalaRec::kindRowBuildsTheClass()
{
    const ElementKinds::Kind* kind = ElementKinds::of(CTipoScalaRec::Type);
    QVERIFY(kind);
    QCOMPARE(QByteArray(kind->className), QByteArray("CTipoScalaRec"));
    QVERIFY(ElementKinds::canRead(CTipoScalaRec::Type));
    QCOMPARE(kind->prototype(m_fixture.document()),
             static_cast<CTipiElementi*>(m_fixture.document()->defaultStairs()));
    QCOMPARE(ElementKinds::ofPrototypeSlot(ElementKinds::ProtoStair), kind);
}

// The expected count is the treads plus one, plus one for a start landing, plus one for a start
// winder that has a landing, plus one for an end winder. The last row of winders shows the sum: 8
// + 1 + 1 + 1 + 1 = 12. A winder adds one whether its value is 1 or 2, and the end landing's
// length does not enter at all.
void TestCTipoScalaRec::risers_data()
{
    QTest::addColumn<int>("treads");
    QTest::addColumn<double>("startLanding");
    QTest::addColumn<int>("startWinder");
    QTest::addColumn<int>("endWinder");
    QTest::addColumn<int>("risers");
    QTest::newRow("plain") << 8 << 0.0 << 0 << 0 << 9;
    QTest::newRow("end landing alone adds none") << 12 << 0.0 << 0 << 0 << 13;
    QTest::newRow("end winder") << 8 << 0.0 << 0 << 1 << 10;
    QTest::newRow("start landing") << 8 << 90.0 << 0 << 0 << 10;
    QTest::newRow("start landing with winder") << 8 << 90.0 << 2 << 0 << 11;
    QTest::newRow("both winders") << 8 << 90.0 << 1 << 2 << 12;
    QTest::newRow("start winder without landing") << 8 << 0.0 << 1 << 0 << 9;
    QTest::newRow("landing within 1e-6 counts as none") << 8 << 1e-7 << 1 << 0 << 9;
}

void TestCTipoScalaRec::risers()
{
    QFETCH(int, treads);
    QFETCH(double, startLanding);
    QFETCH(int, startWinder);
    QFETCH(int, endWinder);
    QFETCH(int, risers);
    CTipoScalaRec s(nullptr, m_fixture.document());
    s.numPedate = treads;
    s.pianerottoloIniziale = startLanding;
    s.ventaglioIniziale = startWinder;
    s.ventaglio = endWinder;
    QCOMPARE(s.numAlzate(), risers);
}

// Rise and riser are two views of one quantity joined by numAlzate(): calcolaAlzata() divides the
// rise by it and calcolaDislivello() multiplies the riser by it. Here 8 treads, a start landing
// and its winder give 8 + 1 + 1 + 1 = 11, so 330 becomes 30 and then 17 becomes 187.
void TestCTipoScalaRec::riseAndRiserFollowEachOther()
{
    CTipoScalaRec s(nullptr, m_fixture.document());
    s.pianerottoloIniziale = 80;
    s.ventaglioIniziale = 1;
    s.dislivello = 330;
    s.calcolaAlzata();
    QCOMPARE(s.alzata, 30.0); // 11 risers
    s.alzata = 17;
    s.calcolaDislivello();
    QCOMPARE(s.dislivello, 187.0);
    // A hand-made record with no risers leaves the riser as it was.
    CTipoScalaRec none(nullptr, m_fixture.document());
    // One tread below zero makes the count exactly 0, the divisor calcolaAlzata() has to refuse.
    none.numPedate = -1;
    QCOMPARE(none.numAlzate(), 0);
    none.calcolaAlzata();
    QCOMPARE(none.alzata, 18.0);
}

// The depth is what the landings leave of the rectangle's length, shared among the treads: (324 -
// 100) / 8 = 28 and (500 - 100 - 100) / 10 = 30. Where nothing is left, as with 150 against
// landings of 160, or where the treads are zero or fewer, the depth is 0 and never negative.
void TestCTipoScalaRec::treadDepth_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("treads");
    QTest::addColumn<double>("endLanding");
    QTest::addColumn<double>("startLanding");
    QTest::addColumn<double>("pedata");
    QTest::newRow("default stair") << QRectF(-324, -100, 324, 100) << 8 << 100.0 << 0.0 << 28.0;
    QTest::newRow("both landings") << QRectF(0, 0, 500, 120) << 10 << 100.0 << 100.0 << 30.0;
    QTest::newRow("shorter than the landings") << QRectF(0, 0, 150, 90) << 8 << 100.0 << 60.0 << 0.0;
    QTest::newRow("exactly the landings") << QRectF(0, 0, 160, 90) << 8 << 100.0 << 60.0 << 0.0;
    QTest::newRow("no treads") << QRectF(0, 0, 400, 90) << 0 << 100.0 << 0.0 << 0.0;
    QTest::newRow("negative treads") << QRectF(0, 0, 400, 90) << -3 << 100.0 << 0.0 << 0.0;
}

void TestCTipoScalaRec::treadDepth()
{
    QFETCH(QRectF, rect);
    QFETCH(int, treads);
    QFETCH(double, endLanding);
    QFETCH(double, startLanding);
    QFETCH(double, pedata);
    CTipoScalaRec s(nullptr, m_fixture.document());
    s.setRect(rect);
    s.numPedate = treads;
    s.pianerottolo = endLanding;
    s.pianerottoloIniziale = startLanding;
    // An impossible width, so the check below passes only if calcPedata() writes the field, also
    // in the rows where the depth comes out as 0.
    s.largScal = -1;
    s.calcPedata();
    QCOMPARE(s.pedata, pedata);
    QCOMPARE(s.largScal, rect.height());
}

void TestCTipoScalaRec::roundTripThroughDocument_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("notPrinted");
    QTest::addColumn<int>("winder");
    QTest::newRow("plain") << 0.0 << false << 0;
    QTest::newRow("turned, not printed") << 37.5 << true << 1;
    QTest::newRow("turned back, winder 2") << -120.0 << false << 2;
}

// Saves a whole drawing and reads it into a second document. Nearly every field is given a value
// other than its default, so a field that is skipped, or two that are swapped in the record, show
// up as a wrong value after reading.
void TestCTipoScalaRec::roundTripThroughDocument()
{
    QFETCH(double, angle);
    QFETCH(bool, notPrinted);
    QFETCH(int, winder);
    DocumentoProva source;
    // Both documents get the same number of materials, because the drawing is expected to restore
    // a material by its slot: slot 1 here is compared with slot 1 of the target, a different
    // object.
    ensureMaterials(&source, 5);
    auto* s = new CTipoScalaRec(source.mainHdl.at(0), &source);
    s->setRect(QRectF(-500, -120, 500, 120));
    s->setPos(230, -75);
    s->setTransform(QTransform::fromScale(1, -1));
    s->setRotation(angle);
    s->setZValue(4);
    s->setOpacity(0.7);
    s->setCodice(QStringLiteral("SC-2"));
    // A QPen of width 3 is not cosmetic by itself, yet the pen read back must be, with its colour
    // and width kept.
    QPen pen(QColor(200, 20, 40), 3);
    s->setPen(pen);
    s->numPedate = 11;
    s->pedateVis = 7;
    s->scalaQuota = 15;
    s->dislivello = 210;
    s->pianerottolo = 110;
    s->pianerottoloIniziale = 60;
    s->ventaglio = winder;
    s->ventaglioIniziale = 2;
    s->soletta = 14;
    s->frecciaVisibile = false;
    s->setScalMat(source.materiale.at(1));
    s->setScalAlzateMat(source.materiale.at(2));
    s->setScalFianchiMat(source.materiale.at(3));
    s->setScalInfMat(source.materiale.at(4));
    s->spessorePedata = 4;
    s->aggettoPedata = 2.5;
    s->mostraStruttura = false;
    s->scLarghFissa = false;
    // Deliberately out of step with the rise: with winder 0 there are 11 + 1 + 1 + 1 = 13 risers,
    // and 210 / 13 is about 16.15. Getting 19 back shows that the riser is stored and not
    // recomputed on reading.
    s->alzata = 19;
    s->setInvisibileInStampa(notPrinted);
    // Neither survives: both follow from the rectangle.
    s->largScal = 999;
    s->pedata = 999;

    const QString file = m_dir.filePath(QStringLiteral("stair.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));
    DocumentoProva target;
    ensureMaterials(&target, 5);
    QVERIFY(readsInto(file, &target));
    auto* read = firstElementOf<CTipoScalaRec>(target);
    QVERIFY(read);
    QCOMPARE(read->rect(), s->rect());
    QCOMPARE(read->pos(), s->pos());
    QCOMPARE(read->transform(), s->transform());
    QCOMPARE(read->rotation(), angle);
    QCOMPARE(read->opacity(), 0.7);
    QCOMPARE(read->codice(), QStringLiteral("SC-2"));
    QCOMPARE(read->pen().color(), pen.color());
    QCOMPARE(read->pen().widthF(), 3.0);
    QVERIFY(read->pen().isCosmetic());
    QCOMPARE(read->numPedate, 11);
    QCOMPARE(read->pedateVis, 7);
    QCOMPARE(read->scalaQuota, 15.0);
    QCOMPARE(read->dislivello, 210.0);
    QCOMPARE(read->pianerottolo, 110.0);
    QCOMPARE(read->pianerottoloIniziale, 60.0);
    QCOMPARE(read->ventaglio, winder);
    QCOMPARE(read->ventaglioIniziale, 2);
    QCOMPARE(read->soletta, 14.0);
    QVERIFY(!read->frecciaVisibile);
    QCOMPARE(read->getScalMat(), target.materiale.at(1));
    QCOMPARE(read->getScalAlzateMat(), target.materiale.at(2));
    QCOMPARE(read->getScalFianchiMat(), target.materiale.at(3));
    QCOMPARE(read->getScalInfMat(), target.materiale.at(4));
    QCOMPARE(read->spessorePedata, 4.0);
    QCOMPARE(read->aggettoPedata, 2.5);
    QVERIFY(!read->mostraStruttura);
    QVERIFY(!read->scLarghFissa);
    QCOMPARE(read->alzata, 19.0);
    QCOMPARE(read->invisibileInStamoa(), notPrinted);
    QCOMPARE(read->largScal, 120.0);
    // The length 500 less landings of 110 and 60 leaves 330 for 11 treads, so the depth is 30 and
    // the 999 set on the source is gone.
    QCOMPARE(read->pedata, (500.0 - 110 - 60) / 11);
    // A drawing read back keeps its stacking, and what comes next goes above.
    QCOMPARE(read->zValue(), 4.0);
    QVERIFY(target.scene()->zValueMassimo() >= 4.0);
}

void TestCTipoScalaRec::opacityBySeries_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("withOpacity");
    QTest::newRow("111 has none") << 111 << false;
    QTest::newRow("112 has it") << 112 << true;
}

// Builds a record of an older series from a current one by cutting out the parts that series
// lacks, then reads it with the document's file version set to match. Opacity enters the record at
// 112; at 111 the reader must not look for it and the element stays fully opaque.
void TestCTipoScalaRec::opacityBySeries()
{
    QFETCH(int, series);
    QFETCH(bool, withOpacity);
    Documento* w = m_fixture.document();
    CTipoScalaRec* s = stair(QRectF(0, 0, 400, 100));
    s->setOpacity(0.375);
    s->setRotation(15);
    s->numPedate = 9;
    // Taken after the fields are set, and before commonTail(), which refills the same lists; the
    // endsWith() check confirms that the two writings agree.
    QByteArray bytes = elementBytes(s);
    const QByteArray common = commonTail(s);
    QVERIFY(bytes.endsWith(common));
    // Records of these series have no base lists before the element's own.
    const QByteArray base = ownLists({}, {}, {false});
    // The 15 is the rotation set above, which travels in the element's own lists; that is why the
    // rotation can be checked at both series.
    const QByteArray own = ownLists({15}, {}, {false});
    QVERIFY(bytes.endsWith(base + own));
    // The record ends with the base lists followed by the own lists, so the cut starts both
    // lengths back from the end and removes just the first of them.
    bytes.remove(bytes.size() - own.size() - base.size(), base.size());
    // Counted from the end: the common part is now shorter by the base lists just removed, and the
    // opacity is the 8-byte double right before it. The comparison that follows proves the offset
    // before anything is cut there.
    const int opacityAt = bytes.size() - (common.size() - base.size()) - 8;
    QCOMPARE(bytes.mid(opacityAt, 8), written(0.375));
    if (!withOpacity)
        bytes.remove(opacityAt, 8);
    w->setFileVersion(series);
    CTipoScalaRec read(nullptr, w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read.deserialize(in);
    // Restored before the checks, since a failing QCOMPARE returns from the function at once and
    // would skip it.
    w->setFileVersion(serieDocumento);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Reaching the end matters as much as the status: a reader that took the wrong branch for the
    // opacity would be 8 bytes out of step with the record.
    QVERIFY(in.atEnd());
    QCOMPARE(read.opacity(), withOpacity ? 0.375 : 1.0);
    QCOMPARE(read.rotation(), 15.0);
    QCOMPARE(read.numPedate, 9);
}

// Without a table the stored number is a slot in the document's list: negative falls back to slot
// 0 and a number past the end gives no material. With a table the number is a position in it: 1
// picks the second entry of {1, 3}, so slot 3, while a position outside the table leaves the
// stair's material untouched.
void TestCTipoScalaRec::materialIndicesRead_data()
{
    // A table value of -1 marks a plain document: no file table.
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("withTable");
    QTest::addColumn<int>("expected"); // slot of the window's list, -1 none, -2 left as it was
    QTest::newRow("document, in range") << 2 << false << 2;
    QTest::newRow("document, negative is slot 0") << -5 << false << 0;
    QTest::newRow("document, past the list") << 40 << false << -1;
    QTest::newRow("table, in range") << 1 << true << 3;
    QTest::newRow("table, absent leaves the material") << -1 << true << -2;
    QTest::newRow("table, past it leaves the material") << 7 << true << -2;
}

// Patches the four material indices inside a real record, so that values the writer would not
// produce here can be fed to the reader.
void TestCTipoScalaRec::materialIndicesRead()
{
    QFETCH(int, stored);
    QFETCH(bool, withTable);
    QFETCH(int, expected);
    Documento* w = m_fixture.document();
    ensureMaterials(w, 5);
    CTipoScalaRec* s = stair(QRectF(0, 0, 400, 100));
    const QByteArray record = elementBytes(s);
    // The four indices follow the frecciaVisibile flag.
    QByteArray head;
    {
        QDataStream out(&head, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // Repeats the record's opening fields in order just to learn its length. The casts fix the
        // width on the stream: 4 bytes for the integers and 8 for the z value. A field added
        // before the materials has to be added here too, or startsWith() fails.
        out << s->rect() << s->pos() << s->codice() << s->pen() << s->transform() << double(s->zValue())
            << qint32(s->numPedate) << qint32(s->pedateVis) << s->scalaQuota << s->dislivello
            << s->pianerottolo << s->pianerottoloIniziale << qint32(s->ventaglio)
            << qint32(s->ventaglioIniziale) << s->soletta << s->frecciaVisibile;
    }
    QVERIFY(record.startsWith(head));
    const int at = head.size();
    // The stair has no materials, and four absent ones are written as four 32-bit zeros. Finding
    // them confirms the offset before the bytes are replaced.
    QCOMPARE(record.mid(at, 16), QByteArray(16, '\0'));
    QByteArray bytes = record;
    for (int i = 0; i < 4; ++i)
        bytes.replace(at + 4 * i, 4, written(qint32(stored)));

    const QVector<int> table = {1, 3};
    if (withTable) {
        w->indiceMateriali = table;
        // Makes the reader translate indices through indiceMateriali. It is switched off and the
        // table cleared right after the read, ahead of the checks that may return early.
        w->salvaApriOggetto = true;
    }
    CTipoScalaRec read(nullptr, w);
    CTipoMateriale* before = w->materiale.at(2);
    // The reading stair starts with a material in the four places, so a row expecting none proves
    // the reader cleared it, and a row expecting no change has something to keep.
    read.setScalMat(before);
    read.setScalAlzateMat(before);
    read.setScalFianchiMat(before);
    read.setScalInfMat(before);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read.deserialize(in);
    w->salvaApriOggetto = false;
    w->indiceMateriali.clear();
    QCOMPARE(in.status(), QDataStream::Ok);
    // Turns the row's code into a pointer: 0 or more is a slot, -2 the material set beforehand,
    // and -1 none.
    CTipoMateriale* want = expected >= 0 ? w->materiale.at(expected) : expected == -2 ? before : nullptr;
    QCOMPARE(read.getScalMat(), want);
    QCOMPARE(read.getScalAlzateMat(), want);
    QCOMPARE(read.getScalFianchiMat(), want);
    QCOMPARE(read.getScalInfMat(), want);
}

void TestCTipoScalaRec::materialsThroughFloorFileAndClipboard_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("floor file") << 0;
    QTest::newRow("clipboard") << 1;
    QTest::newRow("library object") << 2;
}

// These three routes carry materials into a document that was not given the source's list, so
// slots cannot be relied on. The materials are recognised by name instead, which is why the
// source's are renamed first.
void TestCTipoScalaRec::materialsThroughFloorFileAndClipboard()
{
    QFETCH(int, how);
    DocumentoProva source;
    ensureMaterials(&source, 6);
    for (int i = 1; i < source.materiale.size(); ++i)
        source.materiale.at(i)->nomeMateriale = QStringLiteral("sorgente %1").arg(i);
    CTipoLucRec* floor = source.mainHdl.at(0);
    auto* object = how == 2 ? new CTipoObjRec(floor, &source) : nullptr;
    // For the library route the stair hangs under the object, because the object is what gets
    // saved; otherwise it sits directly on the floor, the one at index 0 that saveLayer() writes.
    auto* s = new CTipoScalaRec(object ? static_cast<QGraphicsItem*>(object) : floor, &source);
    s->setRect(QRectF(-400, -100, 400, 100));
    s->setScalMat(source.materiale.at(5));
    s->setScalAlzateMat(source.materiale.at(3));
    s->setScalInfMat(source.materiale.at(5));
    DocumentoProva target;
    CTipoScalaRec* read = nullptr;
    if (how == 1) {
        const QByteArray record = CSerialize::copiaAppunti({s}, &source);
        QList<QGraphicsItem*> pasted;
        QVERIFY(CSerialize::incollaAppunti(record, &target, pasted));
        for (QGraphicsItem* item : pasted) {
            if (auto* found = qgraphicsitem_cast<CTipoScalaRec*>(item))
                read = found;
        }
    } else if (how == 2) {
        const QString file = m_dir.filePath(QStringLiteral("scala.vlto"));
        QImage preview(20, 20, QImage::Format_ARGB32);
        preview.fill(Qt::white);
        QVERIFY(CSerialize::saveLibraryObject(file, object, &source, &preview));
        QGraphicsItem* copy = CSerialize::loadLibraryObject(file, target.scene());
        QVERIFY(copy);
        read = firstChildOf<CTipoScalaRec>(copy);
    } else {
        const QString file = m_dir.filePath(QStringLiteral("scala.vltl"));
        QVERIFY(CSerialize::saveLayer(file, 0, &source));
        QGraphicsItem* copy = CSerialize::loadLayer(file, target.scene());
        QVERIFY(copy);
        read = firstChildOf<CTipoScalaRec>(copy);
    }
    QVERIFY(read);
    QVERIFY(read->getScalMat() && read->getScalAlzateMat() && read->getScalInfMat());
    QCOMPARE(read->getScalMat()->nomeMateriale, QStringLiteral("sorgente 5"));
    QCOMPARE(read->getScalAlzateMat()->nomeMateriale, QStringLiteral("sorgente 3"));
    // Both fields used material 5 in the source, so they must share one material in the target and
    // not receive two copies with the same name.
    QCOMPARE(read->getScalInfMat(), read->getScalMat());
    // Absent from the file's table, the sides' material stays absent.
    QVERIFY(!read->getScalFianchiMat());
    QCOMPARE(read->pedata, 300.0 / 8);
}

// clone() overwrites the fields by way of the record but must leave the target's child items in
// place, since handles and labels belong to the target and not to the source.
void TestCTipoScalaRec::cloneReplacesFieldsKeepsChildren()
{
    Documento* w = m_fixture.document();
    CTipoScalaRec* source = stair(QRectF(-600, -150, 600, 150));
    source->numPedate = 14;
    source->pianerottoloIniziale = 40;
    source->dislivello = 280;
    source->setRotation(90);
    source->setCodice(QStringLiteral("copiata"));
    CTipoScalaRec* target = stair(QRectF(0, 0, 200, 80));
    target->addHandles();
    target->addLabels();
    const int children = target->childItems().size();
    // totalHandles() is 9 for a stair; the remaining 3 come from addLabels().
    QCOMPARE(children, 12);
    // A copy is this program's own record whatever file was read last.
    w->setFileVersion(111);
    QVERIFY(target->clone(source));
    QCOMPARE(w->fileVersion(), serieDocumento);
    QCOMPARE(target->rect(), source->rect());
    QCOMPARE(target->numPedate, 14);
    QCOMPARE(target->pianerottoloIniziale, 40.0);
    QCOMPARE(target->dislivello, 280.0);
    QCOMPARE(target->rotation(), 90.0);
    QCOMPARE(target->codice(), QStringLiteral("copiata"));
    // The source still carries the depth stair() worked out for 8 treads, (600 - 100) / 8 = 62.5.
    // The target shows about 32.86, so the depth was derived from the cloned fields and not
    // copied.
    QCOMPARE(target->pedata, (600.0 - 100 - 40) / 14);
    QCOMPARE(target->childItems().size(), children);
}

void TestCTipoScalaRec::copiesTakeTheFields()
{
    CTipoScalaRec* s = stair(QRectF(-300, -90, 300, 90));
    s->setPos(10, 20);
    s->setRotation(45);
    s->setOpacity(0.5);
    s->numPedate = 5;
    s->pedateVis = 3;
    s->ventaglio = 2;
    s->soletta = 20;
    // Needed because the treads changed after stair() ran: the depth goes from 200 / 8 = 25 to 200
    // / 5 = 40, and the copies are compared with that.
    s->calcPedata();
    s->setScalFianchiMat(m_fixture.document()->materiale.value(0));
    s->setCategoria(4);
    s->setTipoDiComputazione(kVolume);
    // The copy constructor and newclone() are held to the same checks, so a field added to one but
    // forgotten in the other is caught once it is listed here.
    for (CTipiElementi* copy : {static_cast<CTipiElementi*>(new CTipoScalaRec(s, m_floor)), s->newclone()}) {
        auto* c = dynamic_cast<CTipoScalaRec*>(copy);
        QVERIFY(c);
        QCOMPARE(c->rect(), s->rect());
        QCOMPARE(c->pos(), s->pos());
        QCOMPARE(c->rotation(), 45.0);
        QCOMPARE(c->opacity(), 0.5);
        QCOMPARE(c->numPedate, 5);
        QCOMPARE(c->pedateVis, 3);
        QCOMPARE(c->ventaglio, 2);
        QCOMPARE(c->soletta, 20.0);
        QCOMPARE(c->pedata, s->pedata);
        QCOMPARE(c->getScalFianchiMat(), s->getScalFianchiMat());
        QCOMPARE(c->myDocument(), m_fixture.document());
        QCOMPARE(c->classeIFC(), QStringLiteral("IfcStair"));
        // The copy is counted in the bill of quantities as its source is.
        QCOMPARE(c->categoria(), short(4));
        QCOMPARE(c->tipoDiComputazione(), kVolume);
    }
    auto* clone = dynamic_cast<CTipoScalaRec*>(s->newclone());
    QCOMPARE(clone->flags(), s->flags());
    // A clone starts without handles or labels; they are not among the things copied.
    QVERIFY(clone->childItems().isEmpty());
}

void TestCTipoScalaRec::clipboardRecordStartsWithItsType()
{
    CTipoScalaRec* s = stair(QRectF(-300, -90, 300, 90));
    s->numPedate = 6;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        s->copia(out);
    }
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 code = 0;
    in >> code;
    // The type code comes first so that the reader can pick the class. Taking it off the stream
    // here leaves the stream at the element's own record, where ElementKinds::read() expects it.
    QCOMPARE(code, qint32(65554));
    auto* copy =
        qgraphicsitem_cast<CTipoScalaRec*>(ElementKinds::read(code, in, m_floor, m_fixture.document()));
    QVERIFY(copy);
    QCOMPARE(copy->rect(), s->rect());
    QCOMPARE(copy->numPedate, 6);
    // Recomputed on reading from 6 treads, while the source still holds 25 from its 8.
    QCOMPARE(copy->pedata, 200.0 / 6);
    QCOMPARE(copy->parentItem(), static_cast<QGraphicsItem*>(m_floor));
    QCOMPARE(copy->myDocument(), m_fixture.document());
}

void TestCTipoScalaRec::prototypeThroughDefaultsBlock()
{
    DocumentoProva source;
    source.defaultStairs()->numPedate = 15;
    source.defaultStairs()->dislivello = 300;
    source.defaultStairs()->pianerottolo = 120;
    source.defaultStairs()->frecciaVisibile = false;
    // As the page does: the flight's length follows the treads and landings.
    source.defaultStairs()->setRect(source.defaultStairs()->rettangoloDaCampi());
    DocumentoProva target;
    QCOMPARE(readDefaults(target, defaultsBlock(source)), QDataStream::Ok);
    QCOMPARE(target.defaultStairs()->numPedate, 15);
    // The flight comes back from the prototype's rectangle.
    QCOMPARE(target.defaultStairs()->pedata, 28.0);
    QCOMPARE(target.defaultStairs()->largScal, 100.0);
    QCOMPARE(target.defaultStairs()->dislivello, 300.0);
    QCOMPARE(target.defaultStairs()->pianerottolo, 120.0);
    QVERIFY(!target.defaultStairs()->frecciaVisibile);
}

void TestCTipoScalaRec::absentMarkOfOlderDefaults()
{
    // A defaults block written before stairs were built holds the absent
    // mark in the stair's slot: the prototype keeps its values, the block
    // reads on.
    DocumentoProva source;
    source.defaultStairs()->numPedate = 17;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        source.serializeDefault(out);
    }
    // Written separately to find where the stair lies in the block; the whole record is then
    // swapped for a single 32-bit -1, which makes the block shorter.
    const QByteArray stair = elementBytes(source.defaultStairs());
    const int at = bytes.indexOf(stair);
    QVERIFY(at > 0);
    bytes.replace(at, stair.size(), written(qint32(-1)));
    DocumentoProva target;
    // Differs from both the source's 17 and the default 8, so finding 5 afterwards rules out a
    // read value and a reset alike.
    target.defaultStairs()->numPedate = 5;
    // A value to be overwritten: matching the source at the end shows that this field was taken
    // from the block in spite of the mark.
    target.gPOG.grigliaPassoX = -1;
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    target.deserializeDefault(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(target.defaultStairs()->numPedate, 5);
    QCOMPARE(target.gPOG.grigliaPassoX, source.gPOG.grigliaPassoX);
}

void TestCTipoScalaRec::truncatedRecordIsDropped()
{
    CTipoScalaRec* s = stair(QRectF(-300, -90, 300, 90));
    const QByteArray bytes = elementBytes(s);
    // The first cut falls inside the rectangle, which opens the record with four doubles, 32
    // bytes; the last loses just 3 bytes of the closing lists. In each case the reader must return
    // no element and leave the stream in error, so the caller can tell a damaged record from a
    // finished one.
    for (int cut : {10, 60, bytes.size() / 2, bytes.size() - 3}) {
        QDataStream in(bytes.left(cut));
        in.setVersion(_DataStream_);
        QVERIFY(!ElementKinds::read(CTipoScalaRec::Type, in, m_floor, m_fixture.document()));
        QVERIFY(in.status() != QDataStream::Ok);
    }
}

// Q_OBJECT is used in a .cpp here, so moc's code for the class has to be included at the end,
// after the declaration it refers to.
VELTOCAD_TEST_MAIN(TestCTipoScalaRec)
#include "tst_ctiposcalarec.moc"
