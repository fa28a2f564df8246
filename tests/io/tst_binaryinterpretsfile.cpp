// The reader of old Mac-version documents: its primitive and string reads,
// the parameter blocks, the segment, wall and door-and-window records, the
// progress it reports, and files cut short or damaged.
#include <QBuffer>
#include <QRandomGenerator>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>
#include <functional>

#include "core/globaliunit.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "io/binaryinterpretsfile.h"
#include "io/letturadocumento.h"
#include "scene/scene.h"
#include "styles/ctipolinea.h"
#include "documentoprova.h"
#include "mvltdocumento.h"

namespace {

using Scrittura = MvltDocumento::Scrittura;

// A reader over bytes, with the buffer it reads.
struct Lettore
{
    explicit Lettore(const QByteArray& data, Documento* document = nullptr)
        : bytes(data)
    {
        buffer.setBuffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        reader.reset(new BinaryInterpretsFile(document, &buffer, QStringLiteral("vecchio.mvlt")));
    }
    QByteArray bytes;
    QBuffer buffer;
    std::unique_ptr<BinaryInterpretsFile> reader;
};

QByteArray scritto(const std::function<void(Scrittura&)>& write)
{
    Scrittura w;
    write(w);
    return w.bytes();
}

// A drawing of one floor holding only what the import builds.
MvltDocumento soloSegmenti()
{
    MvltDocumento doc;
    doc.punti = {{10, 20}};
    doc.stampa = {MvltDocumento::Stampa()};
    MvltDocumento::Piano floor;
    floor.segmenti = {MvltDocumento::Segmento(), MvltDocumento::Segmento()};
    floor.segmenti[1].v1 = 0;
    doc.piani = {floor};
    return doc;
}

QList<CTipoSegRec*> segmentsOf(QGraphicsItem* sheet)
{
    QList<CTipoSegRec*> list;
    const QList<QGraphicsItem*> children = sheet->childItems();
    for (QGraphicsItem* child : children)
        if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child))
            list.append(seg);
    return list;
}

} // namespace

class TestBinaryInterpretsFile : public QObject
{
    Q_OBJECT

private slots:
    void primitives_data();
    void primitives();
    void strings_data();
    void strings();
    void fonts_data();
    void fonts();
    void styleCodes_data();
    void styleCodes();
    void lineTypes();
    void cameraValues_data();
    void cameraValues();
    void extendedTable_data();
    void extendedTable();
    void printPlacements();
    void segmentRecord();
    void wallRecord();
    void openingRecord();
    void progressBetweenBlocks();
    void importReplacesTheDrawing();
    void sheetsBecomeObjectsOfTheirFloor();
    void unbuiltRecordsRefuseTheFile_data();
    void unbuiltRecordsRefuseTheFile();
    void everyTruncationIsRefused();
    void mutationsNeverCrash();
};

void TestBinaryInterpretsFile::primitives_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("primitive");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("width");
    QTest::newRow("leggic") << QByteArray("\xFE", 1) << "c" << QVariant(-2) << 1;
    QTest::newRow("leggib 0") << QByteArray("\x00", 1) << "b" << QVariant(false) << 1;
    QTest::newRow("leggib 7") << QByteArray("\x07", 1) << "b" << QVariant(true) << 1;
    QTest::newRow("leggii") << QByteArray("\xFF\xFE", 2) << "i" << QVariant(-2) << 2;
    QTest::newRow("leggiu") << QByteArray("\xFF\xFE", 2) << "u" << QVariant(65534) << 2;
    QTest::newRow("leggiLong") << QByteArray("\x01\x02\x03\x04", 4) << "l" << QVariant(0x01020304) << 4;
    QTest::newRow("leggif") << scritto([](Scrittura& w) { w.f32(-2.5f); }) << "f" << QVariant(-2.5) << 4;
    QTest::newRow("leggir") << scritto([](Scrittura& w) { w.f64(1234.5678); }) << "r" << QVariant(1234.5678)
                            << 8;
}

void TestBinaryInterpretsFile::primitives()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, primitive);
    QFETCH(QVariant, value);
    QFETCH(int, width);
    // A trailing byte tells an overread from a read of its own width.
    Lettore l(bytes + QByteArray("\x55", 1));
    BinaryInterpretsFile& r = *l.reader;
    QVariant read;
    const char kind = primitive.at(0).toLatin1();
    switch (kind) {
    case 'c': read = int(r.leggic()); break;
    case 'b': read = r.leggib(); break;
    case 'i': read = int(r.leggii()); break;
    case 'u': read = int(r.leggiu()); break;
    case 'l': read = int(r.leggiLong()); break;
    case 'f': read = double(r.leggif()); break;
    default: read = r.leggir(); break;
    }
    QCOMPARE(read, value);
    QCOMPARE(int(l.buffer.pos()), width);
    QVERIFY(!r.guasto());
}

void TestBinaryInterpretsFile::strings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("consumed");
    const QByteArray long200(200, 'a');
    QTest::newRow("leggiS 200") << scritto([&](Scrittura& w) { w.s(long200); }) << "S" << QString(long200)
                                << 201;
    QTest::newRow("leggiS zero inside") << scritto([](Scrittura& w) { w.s(QByteArray("ab\0cd", 5)); }) << "S"
                                        << "ab" << 6;
    QTest::newRow("leggiS empty") << QByteArray(1, '\0') << "S" << QString() << 1;
    QTest::newRow("leggiS MacRoman") << scritto([](Scrittura& w) { w.s("\x8A\x8E\xA5"); }) << "S"
                                     << QString::fromUtf8("äé•") << 4;
    QTest::newRow("leggiSArb 3") << scritto([](Scrittura& w) { w.sArb(3, "xyz"); }) << "Arb"
                                 << "xyz" << 5;
    QTest::newRow("leggiSArb 0") << scritto([](Scrittura& w) { w.sArb(0, "xyz"); }) << "Arb" << QString()
                                 << 2;
    QTest::newRow("leggiSArb -4") << scritto([](Scrittura& w) { w.sArb(-4, "xyzw"); }) << "Arb" << QString()
                                  << 2;
    QTest::newRow("AREF") << scritto([](Scrittura& w) { w.fisso("ABCD", 30, 2); }) << "AREF"
                          << "AB" << 31;
    QTest::newRow("AREF beyond its field")
        << scritto([](Scrittura& w) { w.fisso(QByteArray(30, 'q'), 30, 200); }) << "AREF"
        << QString(30, QLatin1Char('q')) << 31;
    QTest::newRow("AREF zero length")
        << scritto([](Scrittura& w) { w.fisso("ABCD", 30, 0); }) << "AREF" << QString() << 31;
    QTest::newRow("Str35 UTF-8") << scritto([](Scrittura& w) { w.fisso("città", 35); }) << "35"
                                 << QString::fromUtf8("città") << 36;
    QTest::newRow("Str11") << scritto([](Scrittura& w) { w.fisso("undici", 11, 3); }) << "11"
                           << "und" << 12;
}

void TestBinaryInterpretsFile::strings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reader);
    QFETCH(QString, text);
    QFETCH(int, consumed);
    Lettore l(bytes + QByteArray("\x01\x02", 2));
    BinaryInterpretsFile& r = *l.reader;
    const QString read = reader == "S"      ? r.leggiS()
                         : reader == "Arb"  ? r.leggiSArb()
                         : reader == "AREF" ? r.LeggiStrAREF()
                         : reader == "35"   ? r.LeggiStr35()
                                            : r.LeggiStr11();
    QCOMPARE(read, text);
    QCOMPARE(int(l.buffer.pos()), consumed);
}

void TestBinaryInterpretsFile::fonts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("family");
    const QList<QPair<int, QString>> table = {{4032, "Times New Roman"},
                                              {11008, "Palatino"},
                                              {11904, "Georgia"},
                                              {14304, "Helvetica"},
                                              {18400, "Arial"},
                                              {-2001, "Arial"},
                                              {22912, "Tahoma"},
                                              {25408, "Arial Narrow"},
                                              {29440, "Univers LT Std"},
                                              {-4060, "Futura"},
                                              {-2005, "Baskerville"},
                                              {-3, "Geneva"},
                                              {0, "Arial"},
                                              {4033, "Arial"}};
    for (const auto& row : table)
        QTest::newRow(qPrintable(QString::number(row.first))) << row.first << row.second;
}

void TestBinaryInterpretsFile::fonts()
{
    QFETCH(int, number);
    QFETCH(QString, family);
    QCOMPARE(BinaryInterpretsFile::convertiFont(short(number)), family);
}

void TestBinaryInterpretsFile::styleCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("lineType");
    QTest::addColumn<int>("thickness");
    QTest::newRow("0x0023") << 0x0023 << 2 << 3;
    QTest::newRow("0x00F0") << 0x00F0 << 15 << 0;
    QTest::newRow("high bits ignored") << 0x7F5A << 5 << 10;
}

void TestBinaryInterpretsFile::styleCodes()
{
    QFETCH(int, code);
    QFETCH(int, lineType);
    QFETCH(int, thickness);
    short t = -1;
    short s = -1;
    BinaryInterpretsFile::EstraiTratteggio(short(code), t, s);
    QCOMPARE(int(t), lineType);
    QCOMPARE(int(s), thickness);
}

// n 3, 5 and 7 keep two, four and six dashes; n 0 a solid type; a dash of
// 0 points becomes 0.001 cm; the window gets "Continua" and eight more.
void TestBinaryInterpretsFile::lineTypes()
{
    MvltDocumento::Parametri p;
    const short counts[8] = {3, 5, 7, 0, 1, 4, 6, -2};
    for (int i = 0; i < 8; ++i) {
        p.tipiLinea[i].n = counts[i];
        for (int d = 0; d < 6; ++d)
            p.tipiLinea[i].tratti[d] = 72.0 * (d + 1);
    }
    p.tipiLinea[0].tratti[1] = 0;
    Lettore l(scritto([&](Scrittura& w) { p.scrivi(w); }));
    short k = -99;
    l.reader->leggiParametriMac13(k);
    QVERIFY(l.buffer.atEnd());
    const QVector<QVector<double>> types = l.reader->parametri().tipiLinea;
    QCOMPARE(types.size(), 8);
    const int kept[8] = {2, 4, 6, 0, 2, 4, 6, 0};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(types.at(i).size(), kept[i]);
    QCOMPARE(types.at(0).at(0), 2.54);
    QCOMPARE(types.at(0).at(1), 0.001);
    QCOMPARE(types.at(2).at(5), 6 * 2.54);

    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.parametri = p;
    Lettore whole(doc.bytes(), &document);
    QVERIFY2(whole.reader->startInterpreter(false, false), qPrintable(whole.reader->errore()));
    QCOMPARE(document.m_listTipoLinea.size(), 9);
    QCOMPARE(document.m_listTipoLinea.at(0)->nome(), QStringLiteral("Continua"));
    QVERIFY(document.m_listTipoLinea.at(0)->dashPattern()->isEmpty());
    QCOMPARE(document.m_listTipoLinea.at(3)->nome(), QStringLiteral("Tipo:2"));
    QCOMPARE(document.m_listTipoLinea.at(3)->dashPattern()->size(), 6);
    QCOMPARE(document.m_listTipoLinea.at(4)->dashPattern()->size(), 0);
}

void TestBinaryInterpretsFile::cameraValues_data()
{
    QTest::addColumn<double>("far");
    QTest::addColumn<double>("farRead");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("degrees");
    QTest::newRow("far 50000, π/2") << 50000.0 << 9999.0 << M_PI / 2 << 90.0;
    QTest::newRow("far 500, π/4") << 500.0 << 500.0 << M_PI / 4 << 45.0;
}

void TestBinaryInterpretsFile::cameraValues()
{
    QFETCH(double, far);
    QFETCH(double, farRead);
    QFETCH(double, angle);
    QFETCH(double, degrees);
    DocumentoProva document;
    QVERIFY(document.mycamera);
    MvltDocumento doc = soloSegmenti();
    doc.parametri.distanzaMassima = far;
    doc.parametri.angoloCampo = angle;
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    cameraItem* camera = document.mycamera;
    QCOMPARE(camera->distanzaMassima(), farRead);
    QCOMPARE(camera->angoloCampo(), degrees);
    QCOMPARE(camera->altezzaCamera(), 160.0);
    // The camera is stored horizontal first, its y pointing up.
    QCOMPARE(camera->mapToScene(camera->line().p1()), QPointF(100, -200));
    QCOMPARE(camera->mapToScene(camera->line().p2()), QPointF(300, -400));
    QCOMPARE(document.gPOG.coloreSfondo3D, qRgb(10, 20, 30));
    QCOMPARE(document.gPOG.visSoloPnAtt, true);
    QCOMPARE(document.gPOF.hlFinVis, true);
    QCOMPARE(document.gPOF.bdFinVis, false);
    QCOMPARE(document.gPOE.dsPorFinVis, true);
    QCOMPARE(document.gPOF.scalaNaturale, 50.0);
}

// k sizes the table that ends section 7: k + 3 entries of 6 bytes, none
// below −2.
void TestBinaryInterpretsFile::extendedTable_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("entries");
    QTest::newRow("k = -3") << -3 << 0;
    QTest::newRow("k = -2") << -2 << 1;
    QTest::newRow("k = 0") << 0 << 3;
    QTest::newRow("k = 98") << 98 << 101;
}

void TestBinaryInterpretsFile::extendedTable()
{
    QFETCH(int, k);
    QFETCH(int, entries);
    MvltDocumento::Parametri p;
    p.k = short(k);
    const QByteArray bytes = scritto([&](Scrittura& w) { p.scrivi(w); });
    Lettore l(bytes + QByteArray(6, '\x33'));
    short read = 0;
    l.reader->leggiParametriMac13(read);
    QCOMPARE(int(read), k);
    QVERIFY(!l.reader->guasto());
    // The reader stops right after the entries k asks for.
    QCOMPARE(l.buffer.pos(), qint64(bytes.size()));
    MvltDocumento::Parametri none;
    none.k = -3;
    QCOMPARE(bytes.size() - scritto([&](Scrittura& w) { none.scrivi(w); }).size(), 6 * entries);
}

void TestBinaryInterpretsFile::printPlacements()
{
    const QByteArray bytes = scritto([](Scrittura& w) {
        w.c(0);
        w.i16(2);
        for (int i = 0; i < 2; ++i) {
            w.f64(50.0 * (i + 1));
            w.f64(1.5);
            w.f64(-2.5);
            w.i16(20 + i);
            w.fisso("nome", 35);
            w.salta(4);
        }
    });
    Lettore l(bytes);
    l.reader->LeggiParamStampaMac();
    QVERIFY(l.buffer.atEnd());
    const QVector<tipoUnAttribStampaDSK> list = l.reader->attributiStampa();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(1).scala, 100.0);
    QCOMPARE(list.at(0).dy, -2.5);
    QCOMPARE(int(list.at(0).piano), 0);
    QCOMPARE(int(list.at(1).piano), 1);
    QVERIFY(list.at(0).nome.isEmpty());
}

void TestBinaryInterpretsFile::segmentRecord()
{
    DocumentoProva document;
    CTipoLucRec sheet;
    sheet.setMyDocument(&document);
    MvltDocumento::Segmento s;
    Lettore l(scritto([&](Scrittura& w) { s.scrivi(w); }), &document);
    l.reader->leggiSegmento(&sheet);
    QVERIFY(l.buffer.atEnd());
    const QList<CTipoSegRec*> segs = segmentsOf(&sheet);
    QCOMPARE(segs.size(), 1);
    CTipoSegRec* seg = segs.first();
    QCOMPARE(seg->pos(), QPointF(50, -100));
    QCOMPARE(seg->line().p1(), QPointF(0, 0));
    QCOMPARE(seg->line().p2(), QPointF(200, -200));
    QCOMPARE(seg->tipoLineaIndex(), 2);
    QCOMPARE(seg->spessore(), 3);
    QCOMPARE(seg->getQuotaSegP1(), 10.0);
    QCOMPARE(seg->getQuotaSegP2(), 20.0);
    QCOMPARE(seg->data(0).toInt(), 7);
    QCOMPARE(seg->getAREF(), QStringLiteral("SEG"));
    QCOMPARE(seg->zValue(), 80.0);
}

void TestBinaryInterpretsFile::wallRecord()
{
    MvltDocumento::Muro m;
    Lettore l(scritto([&](Scrittura& w) { m.scrivi(w); }));
    l.reader->leggiMuro();
    QVERIFY(l.buffer.atEnd());
    QCOMPARE(l.reader->ghostWalls().size(), 1);
    const tipoGhostWall& w = l.reader->ghostWalls().first();
    QCOMPARE(w.altezza[1], 300.0);
    QCOMPARE(w.altezza[0], 280.0);
    QCOMPARE(w.quota[1], 15.0);
    QCOMPARE(w.quota[0], 5.0);
    // Only the second stored thickness is the wall's.
    QCOMPARE(w.spessore, 30.0);
    QCOMPARE(w.asse, QLineF(0, 0, 400, 0));
    QCOMPARE(w.testaDx, QLineF(0, -4, 400, -4));
    QCOMPARE(int(w.riempimento), 5);
    QCOMPARE(int(w.materiali[2]), 13);
    QCOMPARE(int(w.visTestaSx), 1);
    QCOMPARE(w.epsAgg, 2.0);
    QCOMPARE(w.aref, QStringLiteral("MURO"));
    QCOMPARE(int(w.unito), 0);
}

void TestBinaryInterpretsFile::openingRecord()
{
    MvltDocumento::Apertura a;
    Lettore l(scritto([&](Scrittura& w) { a.scrivi(w); }));
    l.reader->leggiPF();
    QVERIFY(l.buffer.atEnd());
    QCOMPARE(l.reader->ghostOpenings().size(), 1);
    const tipoGhostOpening& o = l.reader->ghostOpenings().first();
    QCOMPARE(o.asse, QLineF(100, 0, 190, 0));
    // Two leaves keep the widths as stored: the swap is the builder's.
    QCOMPARE(int(o.ante), 2);
    QCOMPARE(o.ampMazz[0], 40.0);
    QCOMPARE(o.ampMazz[1], 50.0);
    QCOMPARE(o.dimMazz[0], 60.0);
    QCOMPARE(o.dimMazz[1], 70.0);
    QCOMPARE(o.davSoglia, 90.0);
    QCOMPARE(o.altezza, 210.0);
    QCOMPARE(int(o.materiale), 21);
    QCOMPARE(int(o.formaPF), -2);
    QCOMPARE(o.valPF, 1.5);
    QCOMPARE(int(o.dsVisib), 1);
    QCOMPARE(o.aref, QStringLiteral("PF"));
}

// The labels come between blocks, every hundred records, and no event is
// handled while the file is read.
void TestBinaryInterpretsFile::progressBetweenBlocks()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.pianoAttivo = 21;
    MvltDocumento::Piano second;
    second.nome = "Primo";
    second.segmenti = QVector<MvltDocumento::Segmento>(250);
    doc.piani.append(second);
    bool eventRan = false;
    QTimer::singleShot(0, [&eventRan] { eventRan = true; });
    QStringList labels;
    bool ranDuringRead = false;
    int ended = 0;
    LetturaDocumento lettura;
    lettura.avanzamento = [&](const QString& text) {
        labels << text;
        ranDuringRead = ranDuringRead || eventRan;
    };
    lettura.finita = [&ended] { ++ended; };
    Lettore l(doc.bytes(), &document);
    l.reader->setLettura(&lettura);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    QVERIFY(!ranDuringRead);
    QVERIFY(!eventRan);
    QCOMPARE(ended, 1);
    const QStringList expected = {"Piano:21",
                                  "Piano:1",
                                  "Lettura segmenti:0 di 2: Piano terra",
                                  "Piano:2",
                                  "Lettura segmenti:0 di 250: Primo",
                                  "Lettura segmenti:100 di 250: Primo",
                                  "Lettura segmenti:200 di 250: Primo",
                                  "Fine lettura lucidi"};
    QCOMPARE(labels, expected);
    QCOMPARE(document.pnAtt, 1);
}

// The file's floors take the place of the document's: the old ones leave
// the scene into the garbage set and the undo history is emptied.
void TestBinaryInterpretsFile::importReplacesTheDrawing()
{
    DocumentoProva document;
    const QList<CTipoLucRec*> before = document.mainHdl;
    QVERIFY(!before.isEmpty());
    document.undoStack->push(new QUndoCommand(QStringLiteral("prima")));
    MvltDocumento doc = soloSegmenti();
    doc.piani[0].quota = 320;
    doc.piani[0].visibile3D = '1';
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(true, false), qPrintable(l.reader->errore()));
    QCOMPARE(document.undoStack->count(), 0);
    for (CTipoLucRec* old : before) {
        QVERIFY(!old->scene());
        QVERIFY(document.m_garbageCollector.contains(old));
    }
    QCOMPARE(document.mainHdl.size(), 1);
    CTipoLucRec* floor = document.mainHdl.first();
    QCOMPARE(floor->scene(), static_cast<QGraphicsScene*>(document.scene()));
    QCOMPARE(floor->getNomeLuc(), QStringLiteral("Piano terra"));
    QCOMPARE(floor->getQuotaLuc(), 320.0);
    // Alt held: no floor shows in 3D.
    QVERIFY(!floor->getLcVis3D());
    const QList<CTipoSegRec*> segs = segmentsOf(floor);
    QCOMPARE(segs.size(), 2);
    // Segments of a floor in the scene get their grips.
    QVERIFY(!segs.first()->childItems().isEmpty());
    QCOMPARE(document.gPOG.areaLavoro, QRectF(-50000, -50000, 100000, 100000));
    int points = 0;
    for (QGraphicsItem* child : document.overlayLayer->childItems())
        if (child->type() == QGraphicsItem::UserType + TYPE_PUNTO && child->pos() == QPointF(20, -10))
            ++points;
    QCOMPARE(points, 1);
}

// A floor and two sheets of it: one floor sheet holding the floor's own
// segments and one object per sheet.
void TestBinaryInterpretsFile::sheetsBecomeObjectsOfTheirFloor()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Piano sheet;
    sheet.tipo = '1';
    sheet.master = 20;
    sheet.quota = 40;
    sheet.segmenti = {MvltDocumento::Segmento()};
    doc.piani.append(sheet);
    sheet.attenuato = '1';
    doc.piani.append(sheet);
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    QCOMPARE(document.mainHdl.size(), 1);
    CTipoLucRec* floor = document.mainHdl.first();
    QCOMPARE(segmentsOf(floor).size(), 2);
    QList<CTipoObjRec*> objects;
    for (QGraphicsItem* child : floor->childItems())
        if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(child))
            objects.append(object);
    QCOMPARE(objects.size(), 2);
    for (CTipoObjRec* object : objects)
        QCOMPARE(object->listItem().size(), 1);
    QVERIFY(!objects.at(0)->visibileSoloInStampa());
    QVERIFY(objects.at(1)->visibileSoloInStampa());
}

// Records the import cannot build yet refuse the whole file, read or not.
void TestBinaryInterpretsFile::unbuiltRecordsRefuseTheFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("walls") << 0;
    QTest::newRow("openings") << 1;
    QTest::newRow("lights") << 2;
    QTest::newRow("texts") << 3;
    QTest::newRow("pictures") << 4;
}

void TestBinaryInterpretsFile::unbuiltRecordsRefuseTheFile()
{
    QFETCH(int, kind);
    DocumentoProva document;
    const QList<CTipoLucRec*> before = document.mainHdl;
    MvltDocumento doc = soloSegmenti();
    if (kind == 0)
        doc.piani[0].muri = {MvltDocumento::Muro()};
    else if (kind == 1)
        doc.piani[0].aperture = {MvltDocumento::Apertura()};
    else if (kind == 2)
        doc.parametri.luci = 1;
    else
        doc.piani[0].altri[kind == 3 ? 0 : 4] = 1;
    Lettore l(doc.bytes(), &document);
    QVERIFY(!l.reader->startInterpreter(false, false));
    QVERIFY(l.reader->errore().contains(QStringLiteral("vecchio.mvlt")));
    QCOMPARE(document.mainHdl, before);
    QVERIFY(document.m_garbageCollector.isEmpty());
}

// Cut anywhere, the file is refused with a message naming it and the
// document keeps its floors.
void TestBinaryInterpretsFile::everyTruncationIsRefused()
{
    DocumentoProva document;
    const QList<CTipoLucRec*> before = document.mainHdl;
    const int children = before.first()->childItems().size();
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Piano sheet;
    sheet.tipo = '1';
    sheet.segmenti = {MvltDocumento::Segmento()};
    doc.piani.append(sheet);
    const QByteArray whole = doc.bytes();
    for (int length = 0; length < whole.size(); ++length) {
        Lettore l(whole.left(length), &document);
        if (l.reader->startInterpreter(false, false))
            QFAIL(qPrintable(QStringLiteral("read whole at %1 bytes").arg(length)));
        QVERIFY(l.reader->errore().contains(QStringLiteral("vecchio.mvlt")));
    }
    QCOMPARE(document.mainHdl, before);
    QCOMPARE(before.first()->childItems().size(), children);
}

// Random bytes changed anywhere: a message or a whole read, never a crash
// or a read past the data.
void TestBinaryInterpretsFile::mutationsNeverCrash()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Piano sheet;
    sheet.tipo = '1';
    sheet.segmenti = {MvltDocumento::Segmento()};
    doc.piani.append(sheet);
    doc.piani[0].muri = {MvltDocumento::Muro()};
    doc.piani[0].aperture = {MvltDocumento::Apertura()};
    const QByteArray whole = doc.bytes();
    QRandomGenerator random(59);
    int refused = 0;
    for (int i = 0; i < 10000; ++i) {
        QByteArray bytes = whole;
        const int changes = 1 + random.bounded(4);
        for (int c = 0; c < changes; ++c)
            bytes[random.bounded(bytes.size())] = char(random.bounded(256));
        Lettore l(bytes, &document);
        if (!l.reader->leggiTutto(false)) {
            ++refused;
            QVERIFY(l.reader->errore().contains(QStringLiteral("vecchio.mvlt")));
        }
        QVERIFY(l.buffer.pos() <= bytes.size());
    }
    QVERIFY(refused > 0);
}

QTEST_MAIN(TestBinaryInterpretsFile)
#include "tst_binaryinterpretsfile.moc"
