// The wall's whole record: doors, windows and build-up polygons with it,
// older files, pieces, copies, heights and properties.
#include "elements/ctipomurrec.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "io/cserialize.h"
#include "scene/scene.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "documentoprova.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testwall.h"
#include "undorecord.h"

namespace {

// A record as the writers of an older series wrote it: no opacity before
// 112, no frame flag before 114, no second lists up to 120.
struct VecchioScrittore
{
    // Decides which optional fields are written. The record itself does not carry it, so the
    // reading document must be set to the same file version or the fields after the first optional
    // one are misread.
    int series = serieDocumento;
    QDataStream& out;

    // Writes the block shared by walls and openings. The caller's lists hold the values particular
    // to its kind, and their order is part of the format because the reader gets no names.
    void comune(const CTipiElementi& e, const QVector<qreal>& reals, const QVector<int>& ints,
                const QVector<bool>& bools)
    {
        out << qint16(e.categoria()) << qint16(e.insieme()) << qint32(e.tipoDiComputazione()) << e.classeIFC()
            << e.codice() << e.visibileSoloInStampa();
        // The added lists go in front of the older ones. The lock flag travels here, so a file of
        // series 120 or less has no place for it.
        if (series > 120)
            out << QVector<qreal>() << QVector<int>() << QVector<bool>{e.bloccato()} << QVector<QString>();
        out << reals << ints << bools << QVector<QString>();
    }

    // Writes no frame, so it suits openings that have none: from series 114 on the flag says
    // false, before that nothing is written for it.
    void apertura(CTipoAperturaRec& o, Documento* w)
    {
        // Materials go out as positions in the document's table. One that is not found gives -1,
        // which the max turns into 0.
        out << o.line() << o.pen() << o.pos() << o.transform() << o.getPortaSI() << o.dist_extr_1()
            << o.dist_abs_extr_1() << o.larghezza() << o.getSoglia() << o.getAltezza() << o.getSpessDavPF()
            << o.getAmpMazzPF(0) << o.getAmpMazzPF(1) << o.getDimMazzPF(0) << o.getDimMazzPF(1)
            << o.getValPF() << o.getDimAutoPF() << qint32(o.getTipoPF()) << qint32(o.getFormaPF())
            << o.getBiPF() << o.getHlVisibPF() << o.getDsVisibPF() << qint32(o.getTipoVisibilita())
            << double(o.zValue()) << qint32(std::max(0, int(w->materiale.indexOf(o.getMatInterno()))))
            << qint32(std::max(0, int(w->materiale.indexOf(o.getMatEsterno()))));
        comune(o, {o.getAltezzaPorta(), o.getAltezzaFinestra(), o.getDavanzale()}, {},
               {true, o.invisibileInStamoa(), o.sfondoOpaco()});
        out << qint32(0);
        if (series >= 114)
            out << false;
    }

    // Field order is the format here. The number of openings comes before their records, and the
    // wall's z and shared block come after them.
    void muro(CTipoMurRec& m, Documento* w)
    {
        out << m.line() << m.pen() << m.pos() << m.transform() << m.spessP(0) << m.spessP(1) << m.altezP(0)
            << m.altezP(1) << m.quotaP(0) << m.quotaP(1);
        for (int i = 0; i < 5; ++i)
            out << qint32(std::max(0, int(w->materiale.indexOf(m.muroMat(i)))));
        out << m.auxLine() << m.getEpsAgg(0) << m.getEpsAgg(1) << m.distMaxInters(0) << m.distMaxInters(1)
            << m.outlineLine(CTipoMurRec::kFront) << m.getVis_Front() << m.outlineLine(CTipoMurRec::kRight)
            << m.getVis_Right() << m.outlineLine(CTipoMurRec::kBack) << m.getVis_Back()
            << m.outlineLine(CTipoMurRec::kLeft) << m.getVis_Left() << m.getVis_up() << m.getVis_down()
            << m.getAlto() << m.coloreArea();
        if (series >= 112)
            out << double(m.opacity());
        // A wall without a fill still writes both numbers, as 0 and 0, so the opening count that
        // follows keeps its place.
        out << qint32(m.fill() ? m.indexFill() : 0) << qint32(m.fill() ? m.tipoFill() : 0);
        // The count and the loop use one list, so the number written cannot differ from the
        // records that follow it.
        const QList<CTipoAperturaRec*> openings = m.aperturePerRecord();
        out << qint32(openings.size());
        for (CTipoAperturaRec* o : openings)
            apertura(*o, w);
        out << double(m.zValue());
        comune(m, {}, {0, m.inizioStratigrafia(), m.spessore()}, {m.invisibileInStamoa(), false});
    }
};

} // namespace

// Tests of writing and reading walls, all run on one document that is made once and deleted at the
// end. Each row gets a floor of its own from init, and cleanup takes it away with the history.
// Most tests fill a wall, turn it into bytes or a file, read it back and compare. Materials, fills
// and the build-up made at the start are shared, so tests refer to them by position and should
// leave them as they are.
class TestWallRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void roundTripEveryField_data();
    void roundTripEveryField();
    void olderSeries_data();
    void olderSeries();
    void floorOfWallsReopensIdentical();
    void deletedOpeningIsNotWritten();
    void damagedCountsAreRefused_data();
    void damagedCountsAreRefused();
    void pieceMaterialNotInTableIsNone_data();
    void pieceMaterialNotInTableIsNone();
    void floorFileKeepsWallStyles();
    void fillThroughFloorFile_data();
    void fillThroughFloorFile();
    void cloneReplacesOpeningsAndSlabs();
    void modificaMaterialiSteps_data();
    void modificaMaterialiSteps();
    void heights_data();
    void heights();
    void copyAndPasteProperties();

private:
    CTipoMurRec* makeWall(QLineF axis);
    CTipoAperturaRec* addOpening(CTipoMurRec* wall, double dist, double width, bool door, bool frame);
    // The read wall's record against the written one: the z of a read
    // wall and of its build-up polygons is the scene's top, never the file's.
    void compareRecords(CTipoMurRec* written, CTipoMurRec* read);

    // Owned by this class from initTestCase to cleanupTestCase. The floor below is replaced for
    // each row, the build-up lasts as long as the document.
    Documento* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    CTipoStratigrafia* m_strata = nullptr;
};

void TestWallRecord::initTestCase()
{
    m_w = new DocumentoProva;
    // Tests use materials 1 to 4 by position, so the table needs at least five entries.
    ensureMaterials(m_w, 5);
    // Distinct names matter to the floor file test, which recognises a material by the start of
    // its name.
    for (int i = 1; i < m_w->materiale.size(); ++i)
        m_w->materiale.at(i)->nomeMateriale = QStringLiteral("prova %1").arg(i);
    // Added last, so bitmapFill.size() - 1 finds this fill in the tests that need one.
    m_w->bitmapFill.append(new CTipoFillBitmap(m_w->oggetto()));
    m_strata = new CTipoStratigrafia(m_w, m_w->oggetto());
    m_w->stratigrafia.append(m_strata);
}

void TestWallRecord::init()
{
    m_floor = addActiveTestFloor(m_w);
    // The reader chooses fields by the document's file version and the material indexes by the
    // piece flag below, so a row has to start with both at their normal values.
    m_w->setFileVersion(serieDocumento);
    m_w->salvaApriOggetto = false;
}

// Qt Test calls this after a failed row too. A check that fails halfway, with an old file version
// or the piece flag still set, therefore does not spoil the next row.
void TestWallRecord::cleanup()
{
    // The history goes before the floor does, so no undo step is left that refers to walls on a
    // removed floor.
    m_w->getUndoStack()->clear();
    m_w->salvaApriOggetto = false;
    m_w->setFileVersion(serieDocumento);
    m_w->scene()->clearSelection();
    removeTestFloor(m_w, m_floor);
}

CTipoMurRec* TestWallRecord::makeWall(QLineF axis)
{
    return addTestWall(m_floor, m_w, axis);
}

CTipoAperturaRec* TestWallRecord::addOpening(CTipoMurRec* wall, double dist, double width, bool door,
                                             bool frame)
{
    // Built directly with the wall as parent, so the test can set kind, heights, materials and
    // frame before updateOpening is run.
    auto* opening = new CTipoAperturaRec(dist, width, m_w->defaultOpening(), m_w, wall);
    opening->setDist_abs_extr_1(dist);
    opening->setPortaSI(door);
    // A door is 210 high from the floor, a window 140 high over a sill at 95. Mouldings and
    // materials differ as well, so a reader that mixes up two openings gives different bytes.
    opening->setAltezza(door ? 210 : 140);
    opening->setDavanzale(door ? 0 : 95);
    opening->setTipoPF(door ? CTipoAperturaRec::kPFMazzRette : CTipoAperturaRec::kPFnoMazzette);
    opening->setMateriale(0, m_w->materiale.at(door ? 2 : 3));
    if (frame) {
        // Builds a nested tree: the opening holds the frame, the frame an object, the object one
        // line as long as the opening is wide. The round trip then covers elements inside elements
        // too.
        auto* f = new CTipoInfissoRec(opening, m_w);
        f->SetTipo(CTipoInfissoRec::kParametrico);
        auto* leaf = new CTipoObjRec(f, m_w);
        auto* leg = new CTipoSegRec(QLineF(0, 0, width, 0), leaf, m_w);
        // Read pens are cosmetic: so is the one written.
        QPen p = leg->pen();
        p.setCosmetic(true);
        leg->setPen(p);
        f->setIdOggetto(leaf);
        opening->setInfisso(f);
    }
    wall->updateOpening();
    return opening;
}

// Read elements go on top of the drawing, nested ones too: the z values of
// the two trees are made alike before the records are compared.
void pariZ(QGraphicsItem* read, const QGraphicsItem* written)
{
    read->setZValue(written->zValue());
    const auto elements = [](const QGraphicsItem* item) {
        QList<QGraphicsItem*> out;
        for (QGraphicsItem* child : item->childItems()) {
            // Handles and labels are left out, because a wall may have them on one side of the
            // comparison and not on the other, and that would shift the pairs.
            const int t = child->type() - QGraphicsItem::UserType;
            if (t != TYPE_HANDLE && t != TYPE_LABEL)
                out << child;
        }
        return out;
    };
    // Both lists are taken before a child's z is changed: childItems comes in stacking order,
    // which depends on z.
    const QList<QGraphicsItem*> r = elements(read);
    const QList<QGraphicsItem*> w = elements(written);
    // Pairs by position and stops at the shorter list. A missing child is not reported here, it
    // shows when the bytes are compared.
    for (int i = 0; i < r.size() && i < w.size(); ++i)
        pariZ(r.at(i), w.at(i));
}

// Changes the z values of the read wall, then serialises both walls again and compares the bytes.
// A failed check returns from this method alone and the caller goes on, so call it as the last
// step of a test.
void TestWallRecord::compareRecords(CTipoMurRec* written, CTipoMurRec* read)
{
    QCOMPARE(read->polSolai().size(), written->polSolai().size());
    pariZ(read, written);
    const QByteArray a = elementBytes(read);
    const QByteArray b = elementBytes(written);
    // Finds the first differing byte for the message. When one record is the beginning of the
    // other, this stops at the shorter one's length.
    int at = 0;
    while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
        ++at;
    QVERIFY2(a == b, qPrintable(QStringLiteral("first difference at byte %1 of %2").arg(at).arg(b.size())));
}

void TestWallRecord::roundTripEveryField_data()
{
    QTest::addColumn<int>("openings");
    QTest::addColumn<bool>("frames");
    QTest::addColumn<bool>("strata");
    QTest::newRow("bare wall") << 0 << false << false;
    QTest::newRow("a door and a window") << 2 << false << false;
    QTest::newRow("framed door and windows") << 3 << true << false;
    QTest::newRow("build-up polygons") << 0 << false << true;
    QTest::newRow("openings and build-up") << 2 << true << true;
}

void TestWallRecord::roundTripEveryField()
{
    QFETCH(int, openings);
    QFETCH(bool, frames);
    QFETCH(bool, strata);
    CTipoMurRec* wall = makeWall(QLineF(20, 30, 520, 130));
    // The two ends get different numbers here and below, so a reader that swaps them is found out.
    wall->setSpessP(12, 13);
    wall->setAltezP(270, 250);
    wall->setQuotaP(5, 7);
    wall->setEpsAgg(1, 25);
    wall->setDistMaxInters(0, 40);
    wall->setVis_Left(false);
    wall->setVis_up(false);
    wall->setColoreArea(QColor(10, 20, 30));
    wall->setOpacity(0.5);
    wall->setAuxLine(QLineF(1, 2, 3, 4));
    wall->setInizioStratigrafia(1);
    // Face 2 stays without a material and the others get 1, 2, 4 and 1, which covers both a null
    // and a repeated entry.
    for (int i = 0; i < 5; ++i)
        wall->setMuroMat(i, i == 2 ? nullptr : m_w->materiale.at(1 + i % 4));
    wall->setIndexFill(m_w->bitmapFill.size() - 1, bitmap);
    wall->setCodice(QStringLiteral("M-12"));
    wall->setTipoDiComputazione(kVolume);
    wall->setBloccato(true);
    // Three openings cover [40, 120], [190, 280] and [340, 440]. The axis is about 510 long, so
    // they all fit without touching.
    for (int i = 0; i < openings; ++i)
        addOpening(wall, 40 + 150 * i, 80 + 10 * i, i == 0, frames);
    if (strata) {
        // The build-up has to be set before the polygons are made from it. The check on the next
        // lines keeps the row from passing with nothing to compare.
        wall->setStratigrafia(m_strata);
        wall->creaPolSolai();
        QVERIFY(!wall->polSolai().isEmpty());
    }
    const QByteArray bytes = elementBytes(wall);

    auto* read = new CTipoMurRec(m_floor, m_w);
    QDataStream in(bytes);
    // Has to be the stream version the bytes were written with, or Qt types such as pens may be
    // read with another layout.
    in.setVersion(_DataStream_);
    read->deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Together with the status this checks the length both ways: reading too much breaks the
    // status, reading too little leaves bytes over.
    QVERIFY(in.atEnd());
    QCOMPARE(read->getListOpening().size(), openings);
    for (CTipoAperturaRec* o : read->getListOpening()) {
        QCOMPARE(o->parentItem(), static_cast<QGraphicsItem*>(read));
        QVERIFY(o->flags() & QGraphicsItem::ItemIsSelectable);
        QCOMPARE(o->infisso() != nullptr, frames);
    }
    // The wall is read into the same document, so the very same build-up object is expected and
    // not an equal copy.
    QCOMPARE(read->getStratigrafia(), strata ? m_strata : nullptr);
    for (CTipoSolSpezRec* slab : read->polSolai()) {
        QCOMPARE(slab->parentItem(), static_cast<QGraphicsItem*>(read));
        QVERIFY(!(slab->flags() & QGraphicsItem::ItemIsMovable));
    }
    // On top of what was there, whatever the file said.
    QVERIFY(read->zValue() > wall->zValue());
    compareRecords(wall, read);
}

void TestWallRecord::olderSeries_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("opacity");
    QTest::addColumn<bool>("locked");
    // The rows stand on both sides of the limits: 111 just misses opacity, 113 has it but no frame
    // flag, 120 is the last series without the second lists and 121 the first with them.
    QTest::newRow("111: no opacity") << 111 << false << false;
    QTest::newRow("113: opacity, no frames yet") << 113 << true << false;
    QTest::newRow("120: frames, no second lists") << 120 << true << false;
    QTest::newRow("121: second lists") << 121 << true << true;
}

void TestWallRecord::olderSeries()
{
    QFETCH(int, series);
    QFETCH(bool, opacity);
    QFETCH(bool, locked);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    wall->setAltezP(300, 280);
    wall->setMuroMat(1, m_w->materiale.at(2));
    // Opacity 0.25 and the lock differ from the defaults 1 and unlocked, so a value that was read
    // can be told from one that was filled in.
    wall->setOpacity(0.25);
    wall->setBloccato(true);
    addOpening(wall, 30, 90, true, false);
    addOpening(wall, 200, 120, false, false);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // Writes the older layout by hand. Both openings were made without frames because this
        // writer cannot store one.
        VecchioScrittore old{series, out};
        old.muro(*wall, m_w);
    }
    // Tells the reader which series the bytes belong to.
    m_w->setFileVersion(series);
    auto* read = new CTipoMurRec(m_floor, m_w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read->deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    // Back to the current series before compareRecords writes both walls again.
    m_w->setFileVersion(serieDocumento);
    QCOMPARE(read->getListOpening().size(), 2);
    // What the older file could not say takes the defaults.
    if (!opacity)
        wall->setOpacity(1);
    if (!locked)
        wall->setBloccato(false);
    compareRecords(wall, read);
}

void TestWallRecord::floorOfWallsReopensIdentical()
{
    // A floor of four walls round a room, with a door and two windows.
    const QPointF corners[4] = {QPointF(0, 0), QPointF(600, 0), QPointF(600, 400), QPointF(0, 400)};
    QList<CTipoMurRec*> walls;
    // The modulo closes the ring: the fourth wall runs from the last corner back to the first.
    for (int i = 0; i < 4; ++i)
        walls << makeWall(QLineF(corners[i], corners[(i + 1) % 4]));
    addOpening(walls[0], 100, 90, true, true);
    addOpening(walls[1], 50, 120, false, false);
    addOpening(walls[2], 250, 140, false, true);
    walls[3]->setStratigrafia(m_strata);
    walls[3]->creaPolSolai();
    // Gives the walls their handles before saving, so the file is written from walls that have
    // children which are not part of the drawing.
    for (CTipoMurRec* w : walls)
        w->addHandles();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("muri.vltc"));
    // The document holds this floor alone.
    const QList<CTipoLucRec*> kept = m_w->mainHdl;
    m_w->mainHdl = {m_floor};
    m_w->pnAtt = 0;
    const bool saved = CSerialize::saveGraphics(path, m_w);
    // The floors are put back before the result is checked. A failing QVERIFY returns at once and
    // would leave the shared document with one floor in its list.
    m_w->mainHdl = kept;
    m_w->pnAtt = m_w->mainHdl.indexOf(m_floor);
    QVERIFY(saved);

    DocumentoProva opened;
    // The second document has its own material objects. With tables of equal length a material can
    // be compared by its position, which is done below.
    ensureMaterials(&opened, m_w->materiale.size());
    bool ok = false;
    CSerialize::loadGraphics(path, opened.scene(), &ok);
    QVERIFY(ok);
    QCOMPARE(opened.mainHdl.size(), 1);
    QList<CTipoMurRec*> back;
    for (QGraphicsItem* child : opened.mainHdl.first()->childItems()) {
        if (child->type() == CTipoMurRec::Type)
            back << static_cast<CTipoMurRec*>(child);
    }
    QCOMPARE(back.size(), 4);
    // Walls are paired by position, so this also requires that they come back in the order they
    // were made.
    for (int i = 0; i < 4; ++i) {
        CTipoMurRec* a = walls.at(i);
        CTipoMurRec* b = back.at(i);
        QCOMPARE(b->getAxeScene(), a->getAxeScene());
        QCOMPARE(b->getListOpening().size(), a->getListOpening().size());
        QCOMPARE(b->polSolai().size(), a->polSolai().size());
        // Same record, bar the z and the window's own tables.
        b->setZValue(a->zValue());
        for (int k = 0; k < b->polSolai().size(); ++k)
            b->polSolai().at(k)->setZValue(a->polSolai().at(k)->zValue());
        for (int s = 0; s < 5; ++s)
            QCOMPARE(opened.materiale.indexOf(b->muroMat(s)), m_w->materiale.indexOf(a->muroMat(s)));
        for (int k = 0; k < a->getListOpening().size(); ++k) {
            CTipoAperturaRec* oa = a->getListOpening().at(k);
            CTipoAperturaRec* ob = b->getListOpening().at(k);
            QCOMPARE(ob->dist_abs_extr_1(), oa->dist_abs_extr_1());
            QCOMPARE(ob->larghezza(), oa->larghezza());
            QCOMPARE(ob->getPortaSI(), oa->getPortaSI());
            QCOMPARE(ob->getAltezza(), oa->getAltezza());
            QCOMPARE(ob->infisso() != nullptr, oa->infisso() != nullptr);
            QCOMPARE(ob->getAxeScene(), oa->getAxeScene());
        }
    }
}

void TestWallRecord::deletedOpeningIsNotWritten()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    addOpening(wall, 20, 60, false, false);
    CTipoAperturaRec* gone = addOpening(wall, 150, 90, true, false);
    // Marks the opening as deleted without going through the history. The record must leave it out
    // of the count as well as the body, or the reader would look for a second opening.
    gone->setOnlyDeleted(true);
    const QByteArray bytes = elementBytes(wall);
    auto* read = new CTipoMurRec(m_floor, m_w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read->deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read->getListOpening().size(), 1);
    QCOMPARE(read->getListOpening().first()->dist_abs_extr_1(), 20.0);
}

void TestWallRecord::damagedCountsAreRefused_data()
{
    QTest::addColumn<int>("openings");
    QTest::newRow("more openings than bytes") << 100000;
    QTest::newRow("negative count") << -3;
    // The wall has one opening, so 2 looks plausible. What follows that opening are the wall's
    // closing fields, too few bytes for a second one.
    QTest::newRow("one opening too many") << 2;
}

void TestWallRecord::damagedCountsAreRefused()
{
    QFETCH(int, openings);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    addOpening(wall, 10, 50, false, false);
    QByteArray bytes = elementBytes(wall);
    // The count follows the fill index and kind (0, 0 without a fill).
    QByteArray probe;
    {
        QDataStream out(&probe, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // Opacity, the two zeros of a missing fill and the count 1 form a pattern that can be
        // searched for. It needs a wall without a fill and with exactly one opening.
        out << double(wall->opacity()) << qint32(0) << qint32(0) << qint32(1);
    }
    const int at = bytes.indexOf(probe);
    QVERIFY(at > 0);
    QByteArray count;
    {
        QDataStream out(&count, QIODevice::WriteOnly);
        out << qint32(openings);
    }
    // The pattern is 8 + 4 + 4 + 4 = 20 bytes long, so the count is its last four. Replacing them
    // with four others keeps the rest of the record in place.
    bytes.replace(at + probe.size() - 4, 4, count);
    const int before = m_floor->childItems().size();
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    QVERIFY(!CTipoMurRec::readRecord(in, m_floor, m_w));
    QVERIFY(in.status() != QDataStream::Ok);
    // A refused record must leave nothing behind: the wall begun under the floor has to be gone
    // again.
    QCOMPARE(m_floor->childItems().size(), before);
}

void TestWallRecord::pieceMaterialNotInTableIsNone_data()
{
    QTest::addColumn<int>("slot");
    for (int i = 0; i < 5; ++i)
        QTest::newRow(qPrintable(QStringLiteral("face %1").arg(i))) << i;
}

void TestWallRecord::pieceMaterialNotInTableIsNone()
{
    QFETCH(int, slot);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    for (int i = 0; i < 5; ++i)
        wall->setMuroMat(i, m_w->materiale.at(1));
    wall->setMuroMat(slot, m_w->materiale.at(3));
    // The piece lists material 1 only: material 3 is written as -1.
    m_w->salvaApriOggetto = true;
    // Lists the document's materials that belong to the piece. The writer looks positions up here
    // and not in the full table while the piece flag is on.
    m_w->indiceMateriali = {0, 1};
    const QByteArray bytes = elementBytes(wall);
    // Read over a wall that had a material on every face.
    CTipoMurRec* read = makeWall(QLineF(0, 0, 50, 0));
    for (int i = 0; i < 5; ++i)
        read->setMuroMat(i, m_w->materiale.at(4));
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read->deserialize(in);
    // The flag stays on until the record has been read, since writing and reading must agree on
    // what the indexes refer to.
    m_w->salvaApriOggetto = false;
    QCOMPARE(in.status(), QDataStream::Ok);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(read->muroMat(i), i == slot ? nullptr : m_w->materiale.at(1));
}

void TestWallRecord::floorFileKeepsWallStyles()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    wall->setMuroMat(0, m_w->materiale.at(3));
    wall->setMuroMat(4, m_w->materiale.at(4));
    CTipoAperturaRec* window = addOpening(wall, 50, 100, false, false);
    window->setMateriale(1, m_w->materiale.at(2));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("piano.vltl"));
    // The layer is chosen by its position in the document's list of floors, so the index is looked
    // up now and not kept.
    QVERIFY(CSerialize::saveLayer(path, m_w->mainHdl.indexOf(m_floor), m_w));
    QGraphicsItem* node = CSerialize::loadLayer(path, m_w->scene());
    QVERIFY(node);
    auto* floor = static_cast<CTipoLucRec*>(node);
    CTipoMurRec* read = nullptr;
    for (QGraphicsItem* child : floor->childItems()) {
        if (child->type() == CTipoMurRec::Type)
            read = static_cast<CTipoMurRec*>(child);
    }
    QVERIFY(read);
    // The materials keep their names (the piece's own copies may be new).
    QVERIFY(read->muroMat(0) && read->muroMat(4));
    // The piece's materials, matched or added under a name of their own.
    QVERIFY(read->muroMat(0)->nomeMateriale.startsWith(m_w->materiale.at(3)->nomeMateriale));
    QVERIFY(read->muroMat(4)->nomeMateriale.startsWith(m_w->materiale.at(4)->nomeMateriale));
    // This face was never given a material and must not pick one up when the piece's indexes are
    // translated.
    QVERIFY(!read->muroMat(1));
    QCOMPARE(read->getListOpening().size(), 1);
    QVERIFY(read->getListOpening().first()->getMatEsterno());
    // The file was loaded into the shared scene as a second floor, which cleanup does not know
    // about.
    removeTestFloor(m_w, floor);
}

void TestWallRecord::fillThroughFloorFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("bitmap: through the piece's list") << int(bitmap);
    QTest::newRow("hatch pattern: the library index itself") << int(autocad);
}

void TestWallRecord::fillThroughFloorFile()
{
    QFETCH(int, kind);
    // The two libraries have different element types, so their entries are gathered as base
    // pointers to be handled alike below.
    QVector<CTipoFill*> source;
    if (kind == bitmap) {
        for (CTipoFill* f : qAsConst(m_w->bitmapFill))
            source.append(f);
    } else {
        for (CTipoFill* f : qAsConst(m_w->hatchFill))
            source.append(f);
    }
    // The wall uses entry 1, and a position other than 0 is needed to see whether it moves.
    QVERIFY(source.size() > 1);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    wall->setIndexFill(1, typefill(kind));
    QVERIFY(wall->fill());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("riempimento.vltl"));
    QVERIFY(CSerialize::saveLayer(path, m_w->mainHdl.indexOf(m_floor), m_w));

    // The reader's library holds one more fill in front.
    DocumentoProva target;
    auto* first = new CTipoFillBitmap(target.oggetto());
    first->setNomeFill(QStringLiteral("solo qui"));
    if (kind == bitmap)
        target.bitmapFill.prepend(first);
    else
        target.hatchFill.prepend(target.hatchFill.last());
    QGraphicsItem* node = CSerialize::loadLayer(path, target.scene());
    QVERIFY(node);
    CTipoMurRec* read = nullptr;
    for (QGraphicsItem* child : node->childItems()) {
        if (child->type() == CTipoMurRec::Type)
            read = static_cast<CTipoMurRec*>(child);
    }
    QVERIFY(read);
    QCOMPARE(int(read->tipoFill()), kind);
    if (kind == autocad) {
        // A hatch keeps its number even though the library has moved. A bitmap must get another
        // position and is compared by content, because the other document holds a different
        // object.
        QCOMPARE(read->indexFill(), 1);
    } else {
        QVERIFY(read->indexFill() != 1);
        QVERIFY(*read->fill() == *source.at(1));
    }
}

void TestWallRecord::cloneReplacesOpeningsAndSlabs()
{
    CTipoMurRec* source = makeWall(QLineF(0, 0, 600, 0));
    // The openings stand at 30, 210 and 390. The last one ends at 480, beyond the 400 the target
    // was made with, and is expected all the same.
    for (int i = 0; i < 3; ++i)
        addOpening(source, 30 + 180 * i, 90, i == 1, false);
    CTipoMurRec* target = makeWall(QLineF(0, 100, 400, 100));
    addOpening(target, 10, 50, false, false);
    addOpening(target, 200, 50, false, false);
    target->setStratigrafia(m_strata);
    target->creaPolSolai();
    QVERIFY(!target->polSolai().isEmpty());
    QVERIFY(target->clone(source));
    QCOMPARE(target->getListOpening().size(), 3);
    QCOMPARE(target->polSolai().size(), 0);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(target->getListOpening().at(i)->dist_abs_extr_1(), 30.0 + 180 * i);
        QCOMPARE(target->getListOpening().at(i)->larghezza(), 90.0);
    }
    // Counts the child items themselves, since the lists would look right even if the old openings
    // and polygons were still attached to the wall. Two old openings left behind would give 5.
    int children = 0;
    for (QGraphicsItem* child : target->childItems())
        children += child->type() == CTipoAperturaRec::Type || child->type() == CTipoSolSpezRec::Type;
    QCOMPARE(children, 3);
}

void TestWallRecord::modificaMaterialiSteps_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("steps");
    // One step for each of the five faces. An index outside the table, on either side, pushes
    // nothing and changes no face.
    QTest::newRow("in the list") << 2 << 5;
    QTest::newRow("past the end") << 9999 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void TestWallRecord::modificaMaterialiSteps()
{
    QFETCH(int, index);
    QFETCH(int, steps);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    // Gives face 1 a material beforehand, so the rows with a bad index can show that it is kept
    // while the other faces stay empty.
    wall->setMuroMat(1, m_w->materiale.at(1));
    QUndoStack* stack = m_w->getUndoStack();
    stack->clear();
    wall->modificaMateriali(index);
    QCOMPARE(stack->count(), steps);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(wall->muroMat(i),
                 steps ? m_w->materiale.at(index) : (i == 1 ? m_w->materiale.at(1) : nullptr));
    if (steps) {
        // The faces are separate steps in order: one undo clears face 4, and face 3 still has the
        // new material.
        stack->undo();
        QCOMPARE(wall->muroMat(4), nullptr);
        QCOMPARE(wall->muroMat(3), m_w->materiale.at(index));
    }
}

void TestWallRecord::heights_data()
{
    QTest::addColumn<bool>("inObject");
    QTest::addColumn<double>("relative");
    QTest::addColumn<double>("absolute");
    QTest::addColumn<double>("noLayer");
    // Floor at 300, wall base 10 at its second end; objects at 40 in 25.
    QTest::newRow("on the floor") << false << 310.0 << 310.0 << 10.0;
    // Relative to the innermost object: 40 + 10 = 50. Absolute adds the outer object and the
    // floor: 300 + 25 + 40 + 10 = 375. Without the floor 75 is left.
    QTest::newRow("in nested objects") << true << 50.0 << 375.0 << 75.0;
}

void TestWallRecord::heights()
{
    QFETCH(bool, inObject);
    QFETCH(double, relative);
    QFETCH(double, absolute);
    QFETCH(double, noLayer);
    m_floor->setQuotaLuc(300);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    wall->setQuotaP(4, 10);
    if (inObject) {
        auto* outer = new CTipoObjRec(m_floor, m_w);
        outer->setQuotaELemento(25);
        auto* inner = new CTipoObjRec(outer, m_w);
        inner->setQuotaELemento(40);
        // The wall was made on the floor and is moved into the inner object, so its height now has
        // to be summed over two parents.
        wall->setParentItem(inner);
    }
    QCOMPARE(wall->getRelativeWallQuote(1), relative);
    QCOMPARE(wall->getAbsoluteWallQuote(1), absolute);
    QCOMPARE(wall->getAbsoluteQuoteNoLayer(1), noLayer);
    // The wall's height without an end given starts from base 4 and not 10, hence 6 less: 304 on
    // the floor and 369 in the objects.
    QCOMPARE(wall->getAbsoluteQuote(), absolute - 6);
}

void TestWallRecord::copyAndPasteProperties()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    wall->setSpessP(20, 20);
    wall->setAltezP(500, 500);
    wall->setColorItem(Qt::darkGreen);
    wall->setColoreArea(Qt::yellow);
    wall->setVis_Back(false);
    wall->setMuroMat(2, m_w->materiale.at(2));
    wall->setIndexFill(m_w->bitmapFill.size() - 1, bitmap);
    // Copying writes into the document's default wall, and pasting further down takes the values
    // from there. The source wall is not needed in between.
    wall->copiaProprieta();
    CTipoMurRec* def = m_w->defaultWall();
    QCOMPARE(m_w->tipoCopiaProprieta(), int(CTipoMurRec::Type));
    QCOMPARE(def->spessP(1), 20.0);
    QCOMPARE(def->muroMat(2), m_w->materiale.at(2));
    // The default wall is a carrier of properties and must not take over the source's position or
    // length.
    QCOMPARE(def->line(), QLineF());
    QCOMPARE(def->transform(), QTransform());
    // Heights are not properties that travel.
    QCOMPARE(def->altezP(0), 290.0);

    CTipoMurRec* other = makeWall(QLineF(0, 100, 200, 100));
    other->incollaProprieta();
    QCOMPARE(other->getColorItem(), QColor(Qt::darkGreen));
    QCOMPARE(other->coloreArea(), QColor(Qt::yellow));
    QVERIFY(!other->getVis_Back());
    QCOMPARE(other->fill(), m_w->bitmapFill.last());
    // Thickness and materials come with the paste command, not here.
    QCOMPARE(other->spessP(0), 15.0);
    QCOMPARE(other->muroMat(2), nullptr);
    // The outline is in the wall's own coordinates, so the scene's y of 100 does not appear. The
    // front starts at the wall's far end, 200, and its offset of 15 shows that the copied
    // thickness of 20 was not applied.
    QCOMPARE(other->outlineLine(CTipoMurRec::kFront).p1(), QPointF(200, 15));
}

VELTOCAD_TEST_MAIN(TestWallRecord)
#include "tst_ctipomurrec_record.moc"
