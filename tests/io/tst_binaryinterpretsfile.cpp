// The reader of old Mac-version documents: its primitive and string reads,
// the parameter blocks, the segment, wall and door-and-window records, the
// progress it reports, and files cut short or damaged.
#include <QBuffer>
#include <QTextBlock>
#include <QTextDocument>
#include <QRandomGenerator>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>
#include <functional>

#include "core/globaliunit.h"
#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "io/binaryinterpretsfile.h"
#include "io/letturadocumento.h"
#include "scene/scene.h"
#include "styles/ctipolinea.h"
#include "documentoprova.h"
#include "messagerecord.h"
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

// One floor and one of its sheets holding a record of every kind.
MvltDocumento ogniRecord()
{
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Piano& floor = doc.piani[0];
    floor.muri = {MvltDocumento::Muro::lungoX(0, 200, 30), MvltDocumento::Muro::lungoX(290, 500, 30)};
    MvltDocumento::Apertura window;
    window.asse[1] = 200;
    window.asse[3] = 290;
    floor.aperture = {window};
    MvltDocumento::Testo point;
    point.riquadro = 0;
    floor.testi = {MvltDocumento::Testo(), point};
    MvltDocumento::Solaio grid;
    grid.tipo = '4';
    grid.colonne = 2;
    grid.righe = 2;
    MvltDocumento::Solaio triangles;
    triangles.tipo = '6';
    triangles.triangoli = {{0, 1, 2}, {0, 2, 3}};
    floor.solai = {MvltDocumento::Solaio(), grid, triangles};
    floor.scale = {MvltDocumento::Scala()};
    MvltDocumento::Spezzata contours;
    contours.tipo = 4;
    contours.punti = {{0, 0}, {0, 100}, {-100, 100}, {-10, 10}, {-10, 20}, {-20, 20}};
    contours.contorni = {3, -6};
    MvltDocumento::Spezzata ellipse;
    ellipse.tipo = 1;
    MvltDocumento::Spezzata arc;
    arc.tipo = 3;
    floor.spezzate = {MvltDocumento::Spezzata(), contours, ellipse, arc};
    MvltDocumento::Immagine picture;
    picture.dimensione = 16;
    floor.immagini = {picture};
    MvltDocumento::Piano sheet;
    sheet.tipo = '1';
    sheet.scale = {MvltDocumento::Scala()};
    sheet.muri = {MvltDocumento::Muro::lungoX(0, 300, 20, 100)};
    doc.piani.append(sheet);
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

template <typename T>
QList<T*> childrenOf(QGraphicsItem* sheet)
{
    QList<T*> list;
    const QList<QGraphicsItem*> children = sheet->childItems();
    for (QGraphicsItem* child : children)
        if (auto* item = qgraphicsitem_cast<T*>(child))
            list.append(item);
    return list;
}

QList<CTipoMurRec*> wallsOf(QGraphicsItem* sheet)
{
    QList<CTipoMurRec*> list;
    const QList<QGraphicsItem*> children = sheet->childItems();
    for (QGraphicsItem* child : children)
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(child))
            list.append(wall);
    return list;
}

// A window record from x = h1 to x = h2 on scene y = -v.
MvltDocumento::Apertura finestra(double h1, double h2, double v = 0)
{
    MvltDocumento::Apertura a;
    a.asse[0] = v;
    a.asse[1] = h1;
    a.asse[2] = v;
    a.asse[3] = h2;
    return a;
}

// Both ends of a line, fuzzily, either way round when any is set.
bool stessaLinea(const QLineF& a, const QLineF& b, double tol = 1e-6)
{
    return QLineF(a.p1(), b.p1()).length() < tol && QLineF(a.p2(), b.p2()).length() < tol;
}

} // namespace

using Tratti = QVector<QVector<double>>;
Q_DECLARE_METATYPE(Tratti)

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
    void wallsAndOpeningsOfAFloor_data();
    void wallsAndOpeningsOfAFloor();
    void mergedWallTakesItsEnds();
    void hiddenCapsCloseTheOutline();
    void wallsOfASheetGetNoGrips();
    void boxedTextRecord_data();
    void boxedTextRecord();
    void pointTextRecord();
    void slabRecord_data();
    void slabRecord();
    void gridMeshRecord();
    void triangleMeshRecordIsReadWhole();
    void stairRecord();
    void polylineContoursAndHoles();
    void polylineKinds();
    void picturesAreSkippedAndReported();
    void impossibleRecordsStopTheImport_data();
    void impossibleRecordsStopTheImport();
    void unbuiltRecordsRefuseTheFile_data();
    void unbuiltRecordsRefuseTheFile();
    void everyTruncationIsRefused();
    void mutationsNeverCrash();
    void everyRecordKindImports();
    void everyTruncationOfEveryKindIsRefused();
    void mutationsOfEveryKindNeverCrash();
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

// Wall pieces (h1, h2, v) and window records (h1, h2, v) of one floor:
// the walls built and each window's distance from its wall's axis start.
void TestBinaryInterpretsFile::wallsAndOpeningsOfAFloor_data()
{
    QTest::addColumn<Tratti>("walls");
    QTest::addColumn<Tratti>("windows");
    QTest::addColumn<int>("builtWalls");
    QTest::addColumn<QVector<double>>("distances");

    QTest::newRow("one wall") << Tratti{{0, 200, 0}} << Tratti{} << 1 << QVector<double>{};
    QTest::newRow("wall, window, wall")
        << Tratti{{0, 200, 0}, {290, 500, 0}} << Tratti{{200, 290, 0}} << 1 << QVector<double>{210};
    QTest::newRow("window inside a wall")
        << Tratti{{0, 400, 0}} << Tratti{{100, 190, 0}} << 1 << QVector<double>{210};
    QTest::newRow("window in no wall")
        << Tratti{{0, 200, 0}} << Tratti{{600, 690, 0}} << 1 << QVector<double>{};
    // Off the axis, so not joined; from the axis start it would end past
    // the wall.
    QTest::newRow("window running past the wall's start")
        << Tratti{{0, 200, 0}} << Tratti{{50, -60, 1}} << 1 << QVector<double>{};
    // Point A lies in both walls: the window goes into each.
    QTest::newRow("window in two overlapping walls")
        << Tratti{{0, 400, 0}, {0, 400, 10}} << Tratti{{100, 190, 0}} << 2
        << QVector<double>{210, std::hypot(210.0, 10.0)};
    QTest::newRow("two runs") << Tratti{{0, 200, 0}, {290, 500, 0}, {0, 200, 300}} << Tratti{{200, 290, 0}}
                              << 2 << QVector<double>{210};
}

void TestBinaryInterpretsFile::wallsAndOpeningsOfAFloor()
{
    QFETCH(Tratti, walls);
    QFETCH(Tratti, windows);
    QFETCH(int, builtWalls);
    QFETCH(QVector<double>, distances);
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    for (const QVector<double>& w : walls)
        doc.piani[0].muri.append(MvltDocumento::Muro::lungoX(w[0], w[1], 30, w[2]));
    for (const QVector<double>& o : windows)
        doc.piani[0].aperture.append(finestra(o[0], o[1], o[2]));
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    const QList<CTipoMurRec*> built = wallsOf(document.mainHdl.first());
    QCOMPARE(built.size(), builtWalls);
    QVector<double> found;
    for (CTipoMurRec* wall : built)
        for (CTipoAperturaRec* opening : wall->getListOpening())
            found.append(opening->dist_abs_extr_1());
    std::sort(found.begin(), found.end());
    QCOMPARE(found.size(), distances.size());
    for (int i = 0; i < found.size(); ++i)
        QVERIFY2(qAbs(found.at(i) - distances.at(i)) < 1e-6, qPrintable(QString::number(found.at(i))));
}

// Wall A, a window and wall B: one wall from B's far end to A's far end,
// its ends' data from the piece at each end, the window where it was.
void TestBinaryInterpretsFile::mergedWallTakesItsEnds()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Muro a = MvltDocumento::Muro::lungoX(0, 200, 30);
    a.colore = 3;
    a.altezza1 = 310;
    a.quota1 = 12;
    MvltDocumento::Muro b = MvltDocumento::Muro::lungoX(290, 500, 30);
    b.colore = 4;
    b.altezza0 = 250;
    b.quota0 = 7;
    b.epsAgg = 6;
    b.aref = "B";
    b.visTestaDx = 1;
    doc.piani[0].muri = {a, b};
    MvltDocumento::Apertura window = finestra(200, 290);
    window.colore = 17;
    doc.piani[0].aperture = {window};
    doc.parametri.pfTipo0 = false;
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    const QList<CTipoMurRec*> built = wallsOf(document.mainHdl.first());
    QCOMPARE(built.size(), 1);
    CTipoMurRec* wall = built.first();
    QVERIFY(stessaLinea(wall->getAxeScene(), QLineF(500, 0, 0, 0)));
    QVERIFY(stessaLinea(wall->getFrontScene(), QLineF(0, -15, 500, -15)));
    QVERIFY(stessaLinea(wall->getBackScene(), QLineF(500, 15, 0, 15)));
    QVERIFY(stessaLinea(wall->getLeftScene(), QLineF(0, 15, 0, -15)));
    QVERIFY(stessaLinea(wall->getRightScene(), QLineF(500, -15, 500, 15)));
    QVERIFY(wall->getVis_Left());
    QVERIFY(wall->getVis_Right());
    // The first end's colour, the scanned piece's own data.
    QCOMPARE(wall->data(0).toInt(), 3);
    QCOMPARE(wall->getAREF(), QStringLiteral("B"));
    QCOMPARE(wall->altezP(0), 250.0);
    QCOMPARE(wall->altezP(1), 310.0);
    QCOMPARE(wall->quotaElemento(), 7.0);
    QCOMPARE(wall->zValue(), 40.0);
    const QVector<CTipoAperturaRec*> openings = wall->getListOpening();
    QCOMPARE(openings.size(), 1);
    CTipoAperturaRec* opening = openings.first();
    const QLineF span(opening->mapToScene(opening->line().p1()), opening->mapToScene(opening->line().p2()));
    QVERIFY(stessaLinea(span, QLineF(290, 0, 200, 0), 1e-6));
    QCOMPARE(opening->zValue(), 40.0);
    QCOMPARE(opening->data(0).toInt(), 17);
    QCOMPARE(opening->data(1).toInt(), 21);
    QCOMPARE(opening->getTipoVisibilita(), 1);
    // Two leaves: the widths and sizes change sides.
    QVERIFY(opening->getBiPF());
    QCOMPARE(opening->getAmpMazzPF(0), 50.0);
    QCOMPARE(opening->getAmpMazzPF(1), 40.0);
    QCOMPARE(opening->getDimMazzPF(0), 70.0);
    QCOMPARE(opening->getDimMazzPF(1), 60.0);
    QCOMPARE(opening->getDavSoglia(), 90.0);
    QVERIFY(!opening->childItems().isEmpty());
}

// Caps not shown run from face to face, hidden, round the outline.
void TestBinaryInterpretsFile::hiddenCapsCloseTheOutline()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Muro a = MvltDocumento::Muro::lungoX(0, 200, 20);
    a.visTestaSx = 0;
    a.visTestaDx = 0;
    // Caps stored crooked: the hidden ones are rebuilt from the faces.
    a.linee[2][0] = 40;
    a.linee[3][3] = 260;
    doc.piani[0].muri = {a};
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    const QList<CTipoMurRec*> built = wallsOf(document.mainHdl.first());
    QCOMPARE(built.size(), 1);
    CTipoMurRec* wall = built.first();
    QVERIFY(!wall->getVis_Left());
    QVERIFY(!wall->getVis_Right());
    const QLineF front = wall->getFrontScene();
    const QLineF back = wall->getBackScene();
    QVERIFY(stessaLinea(wall->getLeftScene(), QLineF(back.p2(), front.p1())));
    QVERIFY(stessaLinea(wall->getRightScene(), QLineF(front.p2(), back.p1())));
    QVERIFY(stessaLinea(wall->getLeftScene(), QLineF(0, 10, 0, -10)));
}

// A sheet's walls go into its object without grips; a floor's have them.
void TestBinaryInterpretsFile::wallsOfASheetGetNoGrips()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.piani[0].muri = {MvltDocumento::Muro::lungoX(0, 200, 20)};
    MvltDocumento::Piano sheet;
    sheet.tipo = '1';
    sheet.muri = {MvltDocumento::Muro::lungoX(0, 300, 20, 100)};
    doc.piani.append(sheet);
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    CTipoLucRec* floor = document.mainHdl.first();
    const QList<CTipoMurRec*> own = wallsOf(floor);
    QCOMPARE(own.size(), 1);
    QVERIFY(!own.first()->childItems().isEmpty());
    CTipoObjRec* object = nullptr;
    for (QGraphicsItem* child : floor->childItems())
        if (auto* o = qgraphicsitem_cast<CTipoObjRec*>(child))
            object = o;
    QVERIFY(object);
    const QList<CTipoMurRec*> grouped = wallsOf(object);
    QCOMPARE(grouped.size(), 1);
    QVERIFY(grouped.first()->childItems().isEmpty());
}

// A boxed text: its box spans the anchor line and the box height in the
// scene, its blocks aligned as the justification says.
void TestBinaryInterpretsFile::boxedTextRecord_data()
{
    QTest::addColumn<short>("justification");
    QTest::addColumn<int>("alignment");
    QTest::newRow("right") << short(-1) << int(Qt::AlignRight);
    QTest::newRow("centred") << short(1) << int(Qt::AlignCenter);
    QTest::newRow("left") << short(0) << int(Qt::AlignLeft);
}

void TestBinaryInterpretsFile::boxedTextRecord()
{
    QFETCH(short, justification);
    QFETCH(int, alignment);
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Testo record;
    record.giustificazione = justification;
    doc.piani[0].testi = {record};
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    const QList<CTipoTxtRec*> texts = childrenOf<CTipoTxtRec>(document.mainHdl.first());
    QCOMPARE(texts.size(), 1);
    CTipoTxtRec* text = texts.first();
    QCOMPARE(text->toPlainText(), QStringLiteral("Cucina"));
    QVERIFY(text->m_dimFix);
    QVERIFY(text->background());
    QCOMPARE(text->zValue(), 70.0);
    QCOMPARE(text->data(0).toInt(), 6);
    QCOMPARE(text->font().family(), QStringLiteral("Helvetica"));
    const QRectF box = text->mapToScene(text->rectDraw()).boundingRect();
    QVERIFY2(qAbs(box.width() - 200) < 1e-6 && qAbs(box.height() - 40) < 1e-6,
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    QVERIFY(qAbs(box.left() - 50) < 1e-6 && qAbs(box.top() - 60) < 1e-6);
    const QTextBlock block = text->document()->firstBlock();
    QCOMPARE(int(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask),
             alignment & int(Qt::AlignHorizontal_Mask));
}

// A point text without a text shows "????"; a turn of 0.5e-12 degrees is
// no turn; a negative colour is colour 0.
void TestBinaryInterpretsFile::pointTextRecord()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Testo record;
    record.riquadro = 0;
    record.testo.clear();
    record.angolo = 0.5e-12;
    record.colore = -3;
    doc.piani[0].testi = {record};
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    const QList<CTipoTxtRec*> texts = childrenOf<CTipoTxtRec>(document.mainHdl.first());
    QCOMPARE(texts.size(), 1);
    CTipoTxtRec* text = texts.first();
    QCOMPARE(text->toPlainText(), QStringLiteral("????"));
    QVERIFY(!text->m_dimFix);
    QCOMPARE(text->data(0).toInt(), 0);
    QCOMPARE(text->sceneTransform().m12(), 0.0);
    QCOMPARE(text->sceneTransform().m21(), 0.0);
}

void TestBinaryInterpretsFile::slabRecord_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<double>("slope");
    QTest::addColumn<short>("unitCode");
    QTest::addColumn<bool>("bevelled");
    QTest::addColumn<double>("pendenza");
    QTest::addColumn<bool>("coplanar");
    QTest::addColumn<int>("unit");
    QTest::newRow("slab") << '1' << 35.0 << short(0) << false << 35.0 << true << int(kPenPercent);
    QTest::newRow("bevelled") << '2' << 35.0 << short(2) << true << 35.0 << true << int(kPenPercent);
    QTest::newRow("degrees") << '1' << 35.0 << short(1) << false << 35.0 << true << int(kPenGradi);
    QTest::newRow("not coplanar") << '1' << 935.0 << short(0) << false << 35.0 << false << int(kPenPercent);
    QTest::newRow("exactly 900") << '1' << 900.0 << short(0) << false << 900.0 << true << int(kPenPercent);
}

void TestBinaryInterpretsFile::slabRecord()
{
    QFETCH(char, kind);
    QFETCH(double, slope);
    QFETCH(short, unitCode);
    QFETCH(bool, bevelled);
    QFETCH(double, pendenza);
    QFETCH(bool, coplanar);
    QFETCH(int, unit);
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.parametri.codicePendenza = unitCode;
    MvltDocumento::Solaio record;
    record.tipo = kind;
    record.pendenza = slope;
    record.punti = {{-50, 20}, {-50, 120}, {-150, 120}};
    record.quote = {1, 2, 3};
    doc.piani[0].solai = {record};
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    const QList<CTipoSolSpezRec*> slabs = childrenOf<CTipoSolSpezRec>(document.mainHdl.first());
    QCOMPARE(slabs.size(), 1);
    CTipoSolSpezRec* slab = slabs.first();
    QCOMPARE(slab->pos(), QPointF(20, 50));
    QCOMPARE(slab->polygon(), QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}));
    QCOMPARE(slab->mz, QVector<qreal>({1, 2, 3}));
    QCOMPARE(slab->getMsmussa(), bevelled);
    QCOMPARE(slab->pendenzaSol, pendenza);
    QCOMPARE(slab->complanare(), coplanar);
    QCOMPARE(int(slab->getTipoPendenza), unit);
    QCOMPARE(slab->quotaElemento(), 30.0);
    QCOMPARE(slab->spessoreSolaio, 25.0);
    QCOMPARE(int(slab->tipo3D()), int(treDim));
    QVERIFY(slab->parteVisibile(0));
    QVERIFY(slab->parteVisibile(1));
    QVERIFY(!slab->parteVisibile(2));
    QCOMPARE(slab->zValue(), 20.0);
    QCOMPARE(slab->data(0).toInt(), 4);
    QCOMPARE(slab->data(1).toInt(), 3);
    QCOMPARE(slab->data(3).toInt(), 6);
    QCOMPARE(slab->getAREF(), QStringLiteral("SOL"));
}

// I = 3, J = 2: two rows of three points in the order stored.
void TestBinaryInterpretsFile::gridMeshRecord()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Solaio record;
    record.tipo = '3';
    record.colonne = 3;
    record.righe = 2;
    record.punti = {{0, 0}, {0, 10}, {0, 20}, {-10, 0}, {-10, 10}, {-10, 20}};
    record.quote = {1, 2, 3, 4, 5, 6};
    doc.piani[0].solai = {record};
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    const QList<CTipoMeshRec*> meshes = childrenOf<CTipoMeshRec>(document.mainHdl.first());
    QCOMPARE(meshes.size(), 1);
    CTipoMeshRec* mesh = meshes.first();
    QCOMPARE(mesh->getNumPartiX(), 2);
    QCOMPARE(mesh->getNumPartiY(), 1);
    QCOMPARE(mesh->m_rigaGrid.size(), 2);
    QCOMPARE(mesh->m_rigaGrid.at(1)->poly, QPolygonF({QPointF(0, 10), QPointF(10, 10), QPointF(20, 10)}));
    QCOMPARE(mesh->m_rigaGrid.at(1)->zgrid, QVector<double>({4, 5, 6}));
    QCOMPARE(mesh->quotaElemento(), 30.0);
    QCOMPARE(mesh->zValue(), 20.0);
}

// K = 2 takes 104 bytes of triangles: the stair after it reads right.
void TestBinaryInterpretsFile::triangleMeshRecordIsReadWhole()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Solaio record;
    record.tipo = '5';
    record.triangoli = {{0, 1, 2}, {0, 2, 3}};
    doc.piani[0].solai = {record};
    doc.piani[0].scale = {MvltDocumento::Scala()};
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    CTipoLucRec* floor = document.mainHdl.first();
    const QList<CTipoMeshRec*> meshes = childrenOf<CTipoMeshRec>(floor);
    QCOMPARE(meshes.size(), 1);
    CTipoMeshRec* mesh = meshes.first();
    QCOMPARE(mesh->vertici.size(), 4);
    QCOMPARE(mesh->triMesh.size(), 2);
    QCOMPARE(mesh->triMesh.at(1)->pointIndices[2], 3);
    const QList<CTipoScalaRec*> stairs = childrenOf<CTipoScalaRec>(floor);
    QCOMPARE(stairs.size(), 1);
    QCOMPARE(stairs.first()->getAREF(), QStringLiteral("SCALA"));
}

// A flight (0, 0)-(0, 100), 10 treads of 30, landing 60, rise 176.
void TestBinaryInterpretsFile::stairRecord()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.piani[0].scale = {MvltDocumento::Scala()};
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    const QList<CTipoScalaRec*> stairs = childrenOf<CTipoScalaRec>(document.mainHdl.first());
    QCOMPARE(stairs.size(), 1);
    CTipoScalaRec* stair = stairs.first();
    QCOMPARE(stair->rect(), QRectF(-360, -100, 360, 100));
    QCOMPARE(stair->getLargScal(), 100.0);
    QCOMPARE(stair->getAlzata(), 16.0);
    QCOMPARE(stair->pos(), QPointF(0, 0));
    QCOMPARE(stair->transform(), QTransform().rotate(-180));
    QCOMPARE(stair->zValue(), 60.0);
    QCOMPARE(stair->data(1).toInt(), 12);
    QCOMPARE(stair->data(4).toInt(), 9);
    QCOMPARE(stair->getDislivello(), 176.0);
}

// Ends (4, -8, 12) over 12 points: contours 0-3 and 8-11 of the main
// polygon, and points 4-7 a hole of it.
void TestBinaryInterpretsFile::polylineContoursAndHoles()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Spezzata record;
    record.tipo = 4;
    record.punti.clear();
    // Three squares of 50 side by side, 100 apart.
    const QPointF corners[4] = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
    for (int r = 0; r < 3; ++r)
        for (const QPointF& c : corners)
            record.punti.append({-c.y(), r * 100 + c.x()});
    record.contorni = {4, -8, 12};
    doc.piani[0].spezzate = {record};
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    QPolygonF scene;
    for (const auto& p : record.punti)
        scene.append(QPointF(p.second, -p.first));
    const QList<CTipoSolSpezRec*> shapes = childrenOf<CTipoSolSpezRec>(document.mainHdl.first());
    QCOMPARE(shapes.size(), 1);
    CTipoSolSpezRec* main = shapes.first();
    QCOMPARE(main->mapToScene(main->polygon()), scene.mid(0, 4) + scene.mid(8, 4));
    QCOMPARE(main->getListCountour(), QVector<int>({4, 8}));
    QCOMPARE(main->mz, QVector<qreal>(8, 0));
    QCOMPARE(main->pos(), scene.first());
    // Holding a hole, it is no hole itself.
    QVERIFY(!main->isHole());
    QCOMPARE(main->spessoreSolaio, 2.0);
    const QList<CTipoSolSpezRec*> holes = childrenOf<CTipoSolSpezRec>(main);
    QCOMPARE(holes.size(), 1);
    QCOMPARE(holes.first()->mapToScene(holes.first()->polygon()), scene.mid(4, 4));
    QVERIFY(holes.first()->isHole());
    QCOMPARE(holes.first()->data(1).toInt(), 0);
    QCOMPARE(main->data(1).toInt(), 3);
}

// An ellipse in the points' box, an arc turned to a positive sweep, a
// polygon from its first point.
void TestBinaryInterpretsFile::polylineKinds()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Spezzata ellipse;
    ellipse.tipo = 1;
    ellipse.punti = {{0, 0}, {-40, 100}};
    MvltDocumento::Spezzata arc;
    arc.tipo = 3;
    MvltDocumento::Spezzata polygon;
    doc.piani[0].spezzate = {ellipse, arc, polygon};
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    CTipoLucRec* floor = document.mainHdl.first();
    const QList<CTipoEllisseRec*> ellipses = childrenOf<CTipoEllisseRec>(floor);
    QCOMPARE(ellipses.size(), 1);
    QCOMPARE(ellipses.first()->pos(), QPointF(50, 20));
    QCOMPARE(ellipses.first()->rect(), QRectF(-50, -20, 100, 40));
    QCOMPARE(ellipses.first()->radius(), 50.0);
    QCOMPARE(ellipses.first()->radius2(), 20.0);
    QCOMPARE(ellipses.first()->zValue(), 30.0);
    const QList<CTipoArcoRec*> arcs = childrenOf<CTipoArcoRec>(floor);
    QCOMPARE(arcs.size(), 1);
    CTipoArcoRec* a = arcs.first();
    QCOMPARE(a->pos(), QPointF(40, 50));
    QCOMPARE(a->radius(), 20.0);
    QVERIFY(qAbs(a->angoloIniziale() - 28.6478897565) < 1e-6);
    QVERIFY(qAbs(a->angoloFinale() - 57.2957795131) < 1e-6);
    QCOMPARE(a->getAREF(), QStringLiteral("SPEZ"));
    const QList<CTipoSolSpezRec*> shapes = childrenOf<CTipoSolSpezRec>(floor);
    QCOMPARE(shapes.size(), 1);
    CTipoSolSpezRec* p = shapes.first();
    QCOMPARE(p->pos(), QPointF(0, 0));
    QCOMPARE(p->polygon(), QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}));
    QCOMPARE(p->tipologia, qint16(7));
    QCOMPARE(p->zValue(), 30.0);
}

// Pictures are read past, and the user is told how many were left out.
void TestBinaryInterpretsFile::picturesAreSkippedAndReported()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.piani[0].immagini = {MvltDocumento::Immagine(), MvltDocumento::Immagine()};
    MvltDocumento::Piano second;
    second.nome = "Dopo";
    second.segmenti = {MvltDocumento::Segmento()};
    doc.piani.append(second);
    MessageRecord record;
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    QCOMPARE(document.mainHdl.size(), 2);
    QCOMPARE(document.mainHdl.at(1)->getNomeLuc(), QStringLiteral("Dopo"));
    QCOMPARE(l.reader->immaginiSaltate(), 2);
    QCOMPARE(record.texts().size(), 1);
    QVERIFY(record.texts().first().contains(QStringLiteral("vecchio.mvlt")));
    QVERIFY(record.texts().first().contains(QStringLiteral("2")));
}

// Counts that name what is not there stop the import, the drawing kept.
void TestBinaryInterpretsFile::impossibleRecordsStopTheImport_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("grid larger than its points") << 0;
    QTest::newRow("triangle corner past the points") << 1;
    QTest::newRow("negative picture size") << 2;
    QTest::newRow("negative triangle count") << 3;
    QTest::newRow("slab without points") << 4;
    QTest::newRow("text count past the data") << 5;
    QTest::newRow("picture count past the data") << 6;
    QTest::newRow("contour end past the points") << 7;
}

void TestBinaryInterpretsFile::impossibleRecordsStopTheImport()
{
    QFETCH(int, fault);
    DocumentoProva document;
    const QList<CTipoLucRec*> before = document.mainHdl;
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Solaio slab;
    if (fault == 0) {
        slab.tipo = '3';
        slab.colonne = 3;
        slab.righe = 2;
        doc.piani[0].solai = {slab};
    } else if (fault == 1 || fault == 3) {
        slab.tipo = '6';
        slab.triangoli = {{0, 1, 4}};
        if (fault == 3)
            slab.contaTriangoli = -2;
        doc.piani[0].solai = {slab};
    } else if (fault == 2) {
        MvltDocumento::Immagine picture;
        picture.dimensione = -100;
        doc.piani[0].immagini = {picture};
    } else if (fault == 4) {
        slab.contaPunti = 0;
        doc.piani[0].solai = {slab};
    } else if (fault == 5 || fault == 6) {
        doc.piani[0].altri[fault == 5 ? 0 : 4] = 1;
    } else {
        MvltDocumento::Spezzata polyline;
        polyline.tipo = 4;
        polyline.contorni = {2, 5};
        doc.piani[0].spezzate = {polyline};
    }
    Lettore l(doc.bytes(), &document);
    QVERIFY(!l.reader->startInterpreter(false, false));
    QVERIFY(l.reader->errore().contains(QStringLiteral("vecchio.mvlt")));
    QCOMPARE(document.mainHdl, before);
    QVERIFY(document.m_garbageCollector.isEmpty());
}

// Records the import cannot build yet refuse the whole file, read or not.
void TestBinaryInterpretsFile::unbuiltRecordsRefuseTheFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("lights") << 2;
}

void TestBinaryInterpretsFile::unbuiltRecordsRefuseTheFile()
{
    QFETCH(int, kind);
    DocumentoProva document;
    const QList<CTipoLucRec*> before = document.mainHdl;
    MvltDocumento doc = soloSegmenti();
    if (kind == 2)
        doc.parametri.luci = 1;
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

// The fixture of every kind is sound: it imports whole, the sheet grouped
// into an object of its floor, only the picture left out.
void TestBinaryInterpretsFile::everyRecordKindImports()
{
    DocumentoProva document;
    MessageRecord record;
    Lettore l(ogniRecord().bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    QCOMPARE(document.mainHdl.size(), 1);
    CTipoLucRec* floor = document.mainHdl.first();
    QCOMPARE(wallsOf(floor).size(), 1);
    QCOMPARE(wallsOf(floor).first()->getListOpening().size(), 1);
    QCOMPARE(childrenOf<CTipoTxtRec>(floor).size(), 2);
    QCOMPARE(childrenOf<CTipoMeshRec>(floor).size(), 2);
    QCOMPARE(childrenOf<CTipoScalaRec>(floor).size(), 1);
    QCOMPARE(childrenOf<CTipoEllisseRec>(floor).size(), 1);
    QCOMPARE(childrenOf<CTipoArcoRec>(floor).size(), 1);
    // The slab, the plain polyline and the one with contours.
    QCOMPARE(childrenOf<CTipoSolSpezRec>(floor).size(), 3);
    const QList<CTipoObjRec*> objects = childrenOf<CTipoObjRec>(floor);
    QCOMPARE(objects.size(), 1);
    QCOMPARE(objects.first()->listItem().size(), 2);
    QCOMPARE(l.reader->immaginiSaltate(), 1);
    QCOMPARE(record.texts().size(), 1);
}

void TestBinaryInterpretsFile::everyTruncationOfEveryKindIsRefused()
{
    DocumentoProva document;
    const QList<CTipoLucRec*> before = document.mainHdl;
    const QByteArray whole = ogniRecord().bytes();
    for (int length = 0; length < whole.size(); ++length) {
        Lettore l(whole.left(length), &document);
        if (l.reader->startInterpreter(false, false))
            QFAIL(qPrintable(QStringLiteral("read whole at %1 bytes").arg(length)));
        QVERIFY(l.reader->errore().contains(QStringLiteral("vecchio.mvlt")));
    }
    QCOMPARE(document.mainHdl, before);
}

void TestBinaryInterpretsFile::mutationsOfEveryKindNeverCrash()
{
    DocumentoProva document;
    const QByteArray whole = ogniRecord().bytes();
    QRandomGenerator random(60);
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
