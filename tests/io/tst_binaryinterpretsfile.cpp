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
#include <limits>

#include "core/globaliunit.h"
#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "io/binaryinterpretsfile.h"
#include "io/letturadocumento.h"
#include "print/picturegraphicsitem.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"
#include "scene/scene.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "documentoprova.h"
#include "messagerecord.h"
#include "mvltdocumento.h"

namespace {

using Scrittura = MvltDocumento::Scrittura;

// A reader over bytes, with the buffer it reads.
struct Lettore
{
    // The document may be left null for tests that call one record or primitive read directly;
    // tests that run a whole import pass a DocumentoProva. The name given to the reader,
    // vecchio.mvlt, is the one the error and warning tests look for in the messages.
    explicit Lettore(const QByteArray& data, Documento* document = nullptr)
        : bytes(data)
    {
        // QBuffer keeps a pointer to the array and no copy of it, so it must be given the member
        // and not the constructor's argument, which may be a temporary such as the result of
        // scritto().
        buffer.setBuffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // The reader gets the address of the buffer, which has to be open by then and to stay
        // where it is. This is why the tests keep the Lettore as one local object and reach the
        // position through l.buffer.
        reader.reset(new BinaryInterpretsFile(document, &buffer, QStringLiteral("vecchio.mvlt")));
    }
    // The order of these three members matters. Members are destroyed in reverse, so the reader
    // goes first, then the buffer it reads from, then the bytes the buffer points to; with another
    // order one of them would for a moment refer to something already destroyed.
    QByteArray bytes;
    QBuffer buffer;
    std::unique_ptr<BinaryInterpretsFile> reader;
};

// Gives the callback a fresh writer and returns what it wrote. Tests use it to get the bytes of a
// single record or primitive, with no document around them, so that the expected read position is
// simply the length of the result.
QByteArray scritto(const std::function<void(Scrittura&)>& write)
{
    Scrittura w;
    write(w);
    return w.bytes();
}

// Old materials whose colour-table entry i is (i, 255 - i, 7), opaque.
QVector<MvltDocumento::Materiale> materialiNumerati(int n)
{
    // The numbering makes a colour tell which entry it came from: a test that finds (3, 252, 7)
    // knows that entry 3 was used. It holds for n up to 256, since the second channel is 255 - i
    // and would turn negative after that.
    QVector<MvltDocumento::Materiale> list(n);
    for (int i = 0; i < n; ++i) {
        // Channels are stored in 16 bits, and multiplying by 257 puts the same byte in both
        // halves: for i = 3 it gives 771, which is 0x0303, and it reads back as 3. The largest
        // byte, 255, gives 65535, the top of the 16-bit range.
        list[i].colore[0] = 257 * i;
        list[i].colore[1] = 257 * (255 - i);
        list[i].colore[2] = 257 * 7;
        // The names differ from each other, so the step that makes material names unique leaves
        // them alone and a test can find old material i by the name M followed by i.
        list[i].nome = "M" + QByteArray::number(i);
    }
    return list;
}

// Old fills of the given kinds; a tile has one segment.
QVector<MvltDocumento::Riempimento> riempimentiDi(const QVector<short>& kinds)
{
    QVector<MvltDocumento::Riempimento> fills;
    for (short kind : kinds) {
        MvltDocumento::Riempimento f;
        f.tipo = kind;
        // The size is taken before the append, so the first fill is R0 and each name carries the
        // number by which fill codes and the map refer to that fill.
        f.nome = "R" + QByteArray::number(fills.size());
        // Kind 2 is the tile. Without a segment it would get no entry in the document's tile list,
        // as tileWithoutSegmentsGivesNoFill shows, and the tests that count tiles or index them
        // would fail.
        if (kind == 2)
            f.segmenti = {MvltDocumento::SegmentoTassello()};
        fills.append(f);
    }
    return fills;
}

// A drawing of one floor holding only what the import builds.
MvltDocumento soloSegmenti()
{
    MvltDocumento doc;
    // Points are stored vertical first with the vertical axis pointing up, so (10, 20) lands in
    // the scene at x = 20, y = -10. importReplacesTheDrawing looks for the attachment point at
    // exactly that place.
    doc.punti = {{10, 20}};
    doc.stampa = {MvltDocumento::Stampa()};
    MvltDocumento::Piano floor;
    floor.segmenti = {MvltDocumento::Segmento(), MvltDocumento::Segmento()};
    // One end is moved so that the two segments are not copies of each other. Tests that need a
    // known number of segments count on these two being on the first floor.
    floor.segmenti[1].v1 = 0;
    doc.piani = {floor};
    return doc;
}

// One floor and one of its sheets holding a record of every kind.
MvltDocumento ogniRecord()
{
    MvltDocumento doc = soloSegmenti();
    // A reference to the first floor, used to fill it in place. It must not be used once another
    // floor has been appended to doc.piani, because the append may move the elements; here the
    // sheet is appended after the last use.
    MvltDocumento::Piano& floor = doc.piani[0];
    // Two pieces with a gap from 200 to 290, and the window below fills that gap exactly. The
    // import joins the three into one wall with one opening, which is why everyRecordKindImports
    // expects a single wall from two wall records.
    floor.muri = {MvltDocumento::Muro::lungoX(0, 200, 30), MvltDocumento::Muro::lungoX(290, 500, 30)};
    MvltDocumento::Apertura window;
    window.asse[1] = 200;
    window.asse[3] = 290;
    floor.aperture = {window};
    MvltDocumento::Testo point;
    // A text whose riquadro is 0 is a point text; the default record is a boxed one. Both are put
    // in so that truncation and mutation runs cover the two forms.
    point.riquadro = 0;
    floor.testi = {MvltDocumento::Testo(), point};
    MvltDocumento::Solaio grid;
    grid.tipo = '4';
    // Two columns by two rows need four points, which is what the default slab record brings. A
    // larger grid over the same points is refused, as the first row of
    // impossibleRecordsStopTheImport_data shows.
    grid.colonne = 2;
    grid.righe = 2;
    MvltDocumento::Solaio triangles;
    triangles.tipo = '6';
    // The corners are indices into the record's own four points, so 3 is the largest one allowed.
    triangles.triangoli = {{0, 1, 2}, {0, 2, 3}};
    floor.solai = {MvltDocumento::Solaio(), grid, triangles};
    floor.scale = {MvltDocumento::Scala()};
    MvltDocumento::Spezzata contours;
    contours.tipo = 4;
    contours.punti = {{0, 0}, {0, 100}, {-100, 100}, {-10, 10}, {-10, 20}, {-20, 20}};
    // The contour ends count points from the start of the list, and a minus sign marks a hole:
    // points 0 to 2 are the outer triangle and points 3 to 5 the triangle cut out of it.
    contours.contorni = {3, -6};
    MvltDocumento::Spezzata ellipse;
    ellipse.tipo = 1;
    MvltDocumento::Spezzata arc;
    arc.tipo = 3;
    floor.spezzate = {MvltDocumento::Spezzata(), contours, ellipse, arc};
    MvltDocumento::Immagine picture;
    picture.dimensione = 16;
    floor.immagini = {picture};
    // Type '1' makes this entry a sheet: it does not become a floor of its own but an object on
    // the floor it belongs to. Its stair and its wall are the two items everyRecordKindImports
    // expects in that object.
    MvltDocumento::Piano sheet;
    sheet.tipo = '1';
    sheet.scale = {MvltDocumento::Scala()};
    sheet.muri = {MvltDocumento::Muro::lungoX(0, 300, 20, 100)};
    doc.piani.append(sheet);
    // The tail: fills of every kind, saved views, lights, textures with
    // data and materials of equal names.
    doc.riempimenti = riempimentiDi({0, 2, 1});
    // A count word of 4 stands for |4 - 1| + 1 = 4 line families in the file, one more than the
    // import keeps. The reader has to read past the fourth one, or the fills after it would be
    // read from the wrong place.
    doc.riempimenti[0].m = 4;
    doc.parametri.viste = 2;
    MvltDocumento::Luce directional;
    // Type 2 is the directional light, which stays on the overlay layer, while the default light
    // moves under a floor. The fixture needs both to reach the two branches.
    directional.tipo = 2;
    doc.parametri.luci = {MvltDocumento::Luce(), directional};
    doc.materiali = materialiNumerati(3);
    // Two materials with the same name make the renaming step work: the second one comes out as
    // M0x.
    doc.materiali[1].nome = doc.materiali[0].nome;
    doc.textureVoce.dimensione = 16;
    return doc;
}

// Looks at direct children alone, so segments grouped inside an object of the floor are not
// counted with the floor's own. Tests depend on this to tell a floor's elements from those of its
// sheets.
QList<CTipoSegRec*> segmentsOf(QGraphicsItem* sheet)
{
    QList<CTipoSegRec*> list;
    const QList<QGraphicsItem*> children = sheet->childItems();
    for (QGraphicsItem* child : children)
        if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child))
            list.append(seg);
    return list;
}

// The cast compares the item's type number with that of T and gives null on a mismatch, so grips,
// labels and other kinds of child drop out. The order of the result is that of childItems(), which
// lets tests refer to the first or second element made.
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

// Called with a floor it gives the floor's own walls, and called with an object it gives the walls
// grouped from a sheet; neither call looks any deeper.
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
    // An axis is stored as vertical, horizontal, vertical, horizontal, so the two x values go to
    // positions 1 and 3, and the same v at 0 and 2 makes the window parallel to the x axis. The
    // other values stay those of the default record.
    a.asse[0] = v;
    a.asse[1] = h1;
    a.asse[2] = v;
    a.asse[3] = h2;
    return a;
}

// Both ends of a line, fuzzily, either way round when any is set.
bool stessaLinea(const QLineF& a, const QLineF& b, double tol = 1e-6)
{
    // The ends are matched in order, p1 with p1 and p2 with p2, so a line running the other way
    // does not match. The wall tests use this to check the direction of the axis, faces and caps
    // as well as their place.
    return QLineF(a.p1(), b.p1()).length() < tol && QLineF(a.p2(), b.p2()).length() < tol;
}

} // namespace

using Tratti = QVector<QVector<double>>;
// Test columns keep their values in a QVariant, so the type has to be known to the meta-type
// system before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Tratti)

class TestBinaryInterpretsFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared. A slot whose name ends in
    // _data is not run as a test: it fills the table for the slot of the same name without the
    // suffix, which then runs once for each row.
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
    void wallsTakeTheReachInRange_data();
    void wallsTakeTheReachInRange();
    void hiddenCapsCloseTheOutline();
    void wallsOfASheetGetNoGrips();
    void elementsOfTheFloorTakeTheirGrips_data();
    void elementsOfTheFloorTakeTheirGrips();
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
    void fillCountWord_data();
    void fillCountWord();
    void lineFamilies_data();
    void lineFamilies();
    void fillMapOfKinds();
    void unknownFillKindsAreCountedAndReported();
    void fillPatternsAndHatches();
    void tileWithoutSegmentsGivesNoFill();
    void tableAfterTheFills_data();
    void tableAfterTheFills();
    void printLayoutOfThePlacements();
    void lights_data();
    void lights();
    void ambientLight_data();
    void ambientLight();
    void materialTable();
    void materialCoefficientsPastAMeasure_data();
    void materialCoefficientsPastAMeasure();
    void uniqueMaterialNames_data();
    void uniqueMaterialNames();
    void materialPass_data();
    void materialPass();
    void materialNumbersNameSlots();
    void openingAndTextTakeTheirNumbers();
    void wrongCheckValueWarns();
    void everyTruncationIsRefused();
    void mutationsNeverCrash();
    void everyRecordKindImports();
    void everyTruncationOfEveryKindIsRefused();
    void mutationsOfEveryKindNeverCrash();
};

// The rows fix width, sign and byte order of each primitive. The same two bytes FF FE read as -2
// when signed and as 65534 when unsigned, and 01 02 03 04 reads as 0x01020304, so the high byte
// comes first.
void TestBinaryInterpretsFile::primitives_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("primitive");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("width");
    QTest::newRow("leggic") << QByteArray("\xFE", 1) << "c" << QVariant(-2) << 1;
    // The explicit length is needed: built from the literal alone, the array would end at the zero
    // byte and hold nothing.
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
    // The first letter in the row picks the read to call. Results are widened to int or double to
    // match the type the expected QVariant holds; -2.5 has an exact float form, so the widening
    // adds no error.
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
    // A value can be right although too many bytes were taken, and in a file that would shift
    // everything after it, so the position is checked on its own.
    QCOMPARE(int(l.buffer.pos()), width);
    QVERIFY(!r.guasto());
}

// The text formats differ in how the length is given and in whether the room is fixed. The
// consumed column matters as much as the text, because a wrong count would put the reader out of
// step with the rest of the file.
void TestBinaryInterpretsFile::strings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("consumed");
    // A length of 200 does not fit a signed byte. It shows that the length byte is read as
    // unsigned: 1 byte of length and 200 of text make 201.
    const QByteArray long200(200, 'a');
    QTest::newRow("leggiS 200") << scritto([&](Scrittura& w) { w.s(long200); }) << "S" << QString(long200)
                                << 201;
    // The text stops at the zero, but all five stored bytes are still consumed, 6 with the length.
    // Stopping the read at the zero would leave three bytes behind for the next field.
    QTest::newRow("leggiS zero inside") << scritto([](Scrittura& w) { w.s(QByteArray("ab\0cd", 5)); }) << "S"
                                        << "ab" << 6;
    QTest::newRow("leggiS empty") << QByteArray(1, '\0') << "S" << QString() << 1;
    // The three bytes are above 127 and come out as Mac Roman characters, one for each byte. The
    // fixed field below, by contrast, is decoded as UTF-8.
    QTest::newRow("leggiS MacRoman") << scritto([](Scrittura& w) { w.s("\x8A\x8E\xA5"); }) << "S"
                                     << QString::fromUtf8("äé•") << 4;
    QTest::newRow("leggiSArb 3") << scritto([](Scrittura& w) { w.sArb(3, "xyz"); }) << "Arb"
                                 << "xyz" << 5;
    QTest::newRow("leggiSArb 0") << scritto([](Scrittura& w) { w.sArb(0, "xyz"); }) << "Arb" << QString()
                                 << 2;
    // Here the length is a signed 16-bit word. Zero and negative lengths give an empty string and
    // consume just the word's 2 bytes.
    QTest::newRow("leggiSArb -4") << scritto([](Scrittura& w) { w.sArb(-4, "xyzw"); }) << "Arb" << QString()
                                  << 2;
    // A fixed field takes a length byte and then its full room whatever the length says: 1 + 30 =
    // 31 bytes here, although two characters are used.
    QTest::newRow("AREF") << scritto([](Scrittura& w) { w.fisso("ABCD", 30, 2); }) << "AREF"
                          << "AB" << 31;
    // A length byte of 200 over a field of 30 is cut down to 30, so neither the text nor the read
    // runs into the next field.
    QTest::newRow("AREF beyond its field")
        << scritto([](Scrittura& w) { w.fisso(QByteArray(30, 'q'), 30, 200); }) << "AREF"
        << QString(30, QLatin1Char('q')) << 31;
    QTest::newRow("AREF zero length")
        << scritto([](Scrittura& w) { w.fisso("ABCD", 30, 0); }) << "AREF" << QString() << 31;
    // The accented letter takes two bytes in UTF-8, so this text of five characters has a length
    // of six. The field still takes 1 + 35 = 36 bytes.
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
    // Two extra bytes follow the string, so a read that goes too far finds data and shows up as a
    // wrong position instead of an end of input.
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

// Font numbers of the old files and the family each one becomes. The last two rows are numbers
// without a family of their own: 4033 is one past a known number and still gives Arial, so only an
// exact match counts.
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

// The code packs two values: bits 4 to 7 are the line type and bits 0 to 3 the thickness. 0x0023
// gives type 2 and thickness 3; 0x7F5A gives 5 and 10, its upper byte being dropped.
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
    // Both start at -1, which no row expects, so an output the function failed to set would be
    // noticed.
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
    // The counts cover the odd values, zero, one, even values and a negative one. Entries 5 and 6
    // are spoiled further down by a dash that is no number and by one that is far too large.
    const short counts[8] = {3, 5, 7, 0, 1, 4, 6, -2};
    for (int i = 0; i < 8; ++i) {
        // Dashes are stored in points, 72 to the inch, so the lengths are 1 to 6 inches and come
        // out as multiples of 2.54 cm. The sixth one is checked as 6 * 2.54.
        p.tipiLinea[i].n = counts[i];
        for (int d = 0; d < 6; ++d)
            p.tipiLinea[i].tratti[d] = 72.0 * (d + 1);
    }
    p.tipiLinea[0].tratti[1] = 0;
    // A dash no drawing holds: that type is continuous.
    p.tipiLinea[5].tratti[2] = std::numeric_limits<double>::quiet_NaN();
    p.tipiLinea[6].tratti[0] = 1e300;
    Lettore l(scritto([&](Scrittura& w) { p.scrivi(w); }));
    short k = -99;
    l.reader->leggiParametriMac13(k);
    QVERIFY(l.buffer.atEnd());
    const QVector<QVector<double>> types = l.reader->parametri().tipiLinea;
    QCOMPARE(types.size(), 8);
    // A count of 1 also keeps two dashes. One bad dash makes its whole type continuous, not just
    // shorter: types 5 and 6 keep none although their other dashes are fine.
    const int kept[8] = {2, 4, 6, 0, 2, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(types.at(i).size(), kept[i]);
    QCOMPARE(types.at(0).at(0), 2.54);
    QCOMPARE(types.at(0).at(1), 0.001);
    QCOMPARE(types.at(2).at(5), 6 * 2.54);

    // The second half runs the same parameters through a whole import. "Continua" takes place 0 in
    // the document's list, so type i of the file is found at i + 1: entry 3 is type 2, with its
    // six dashes.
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
    QCOMPARE(document.m_listTipoLinea.at(6)->dashPattern()->size(), 0);
}

void TestBinaryInterpretsFile::cameraValues_data()
{
    QTest::addColumn<double>("far");
    QTest::addColumn<double>("farRead");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("degrees");
    // The first row goes past the limit for the far distance and is cut to 9999; the second is
    // inside and is kept. The angle is stored in radians and held in degrees, so π/2 reads as 90.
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
    // Checked before the import so that a test document without a camera fails here and is not
    // dereferenced further down.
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
    // From here on the values are those of the default parameter block. They sit in different
    // parts of the block, so they also show that the reader kept its place through it.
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
    // The entry count is k + 3, so k = -2 gives one entry of 6 bytes and k = 98 gives 101 entries,
    // 606 bytes.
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
    // The six extra bytes are the size of one entry. A reader that counts one entry too many would
    // find the data for it and report no fault, and the position check is what would catch it.
    Lettore l(bytes + QByteArray(6, '\x33'));
    short read = 0;
    l.reader->leggiParametriMac13(read);
    QCOMPARE(int(read), k);
    QVERIFY(!l.reader->guasto());
    // The reader stops right after the entries k asks for.
    QCOMPARE(l.buffer.pos(), qint64(bytes.size()));
    MvltDocumento::Parametri none;
    none.k = -3;
    // This checks the writer and not the reader: the block for k must be longer than the one with
    // no entries by exactly 6 bytes for each entry. Otherwise writer and reader could share the
    // same wrong count and still agree.
    QCOMPARE(bytes.size() - scritto([&](Scrittura& w) { none.scrivi(w); }).size(), 6 * entries);
}

void TestBinaryInterpretsFile::printPlacements()
{
    // One byte, then a 16-bit count, then for each placement the scale, the two offsets, the floor
    // number, a fixed name field and 4 skipped bytes. The end-of-buffer check below holds only if
    // every one of these widths is right.
    const QByteArray bytes = scritto([](Scrittura& w) {
        w.c(0);
        w.i16(4);
        // The last two floors are past any a file holds.
        const short floors[4] = {20, 21, -32768, 32767};
        for (int i = 0; i < 4; ++i) {
            w.f64(50.0 * (i + 1));
            w.f64(1.5);
            w.f64(-2.5);
            w.i16(floors[i]);
            w.fisso("nome", 35);
            w.salta(4);
        }
    });
    Lettore l(bytes);
    l.reader->LeggiParamStampaMac();
    QVERIFY(l.buffer.atEnd());
    const QVector<tipoUnAttribStampaDSK> list = l.reader->attributiStampa();
    QCOMPARE(list.size(), 4);
    QCOMPARE(list.at(1).scala, 100.0);
    QCOMPARE(list.at(0).dy, -2.5);
    // Floors are numbered from 20 in the file and from 0 after the read, so 20 becomes 0 and 21
    // becomes 1. Taking 20 from -32768 would not fit 16 bits; that entry reads as -1, while 32767
    // gives 32747, still far past any floor.
    QCOMPARE(int(list.at(0).piano), 0);
    QCOMPARE(int(list.at(1).piano), 1);
    QCOMPARE(int(list.at(2).piano), -1);
    QCOMPARE(int(list.at(3).piano), 32767 - 20);
    // The name is read past and not kept, so it stays empty although the record holds one.
    QVERIFY(list.at(0).nome.isEmpty());
}

// Calls the segment reader with a bare sheet that is in no scene, so what is seen is the effect of
// the record alone. The sheet is a local declared after the document and is therefore destroyed
// before it.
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
    // The item sits at the segment's first end and its line is relative to that, so the line
    // starts at (0, 0). The far end in the scene is (50 + 200, -100 - 200) = (250, -300).
    QCOMPARE(seg->pos(), QPointF(50, -100));
    QCOMPARE(seg->line().p1(), QPointF(0, 0));
    QCOMPARE(seg->line().p2(), QPointF(200, -200));
    QCOMPARE(seg->tipoLineaIndex(), 2);
    QCOMPARE(seg->spessore(), 3);
    QCOMPARE(seg->getQuotaSegP1(), 10.0);
    QCOMPARE(seg->getQuotaSegP2(), 20.0);
    // Slot 0 of the item's data keeps the colour as the number read from the file. Its colour is
    // found later, once the material table at the end of the file is known.
    QCOMPARE(seg->data(0).toInt(), 7);
    QCOMPARE(seg->getAREF(), QStringLiteral("SEG"));
    QCOMPARE(seg->zValue(), 80.0);
}

// Reading a wall record makes no item, so no document is needed: the values go to a list of
// pending walls. A full import joins and builds them later, which is why the fields can be checked
// here exactly as stored.
void TestBinaryInterpretsFile::wallRecord()
{
    MvltDocumento::Muro m;
    Lettore l(scritto([&](Scrittura& w) { m.scrivi(w); }));
    l.reader->leggiMuro();
    QVERIFY(l.buffer.atEnd());
    QCOMPARE(l.reader->ghostWalls().size(), 1);
    const tipoGhostWall& w = l.reader->ghostWalls().first();
    // Index 0 and index 1 stand for the two ends of the axis. The four values differ, so a swap of
    // the ends or of height and level would show.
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
    // Zero says that this piece has not been joined to another one yet. The reader must leave it
    // so, because the joining of pieces belongs to a later step.
    QCOMPARE(int(w.unito), 0);
}

// Like a wall, an opening is kept as a pending record here. It gets its wall in the full import,
// when the walls of its floor have been put together.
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
    // Floor numbers start at 20, so 21 is the second floor and the document's active floor must
    // come out as 1, which the last check of the test confirms.
    doc.pianoAttivo = 21;
    MvltDocumento::Piano second;
    second.nome = "Primo";
    // With 250 records the labels fall at 0, 100 and 200. The two segments of the first floor give
    // just the one at 0.
    second.segmenti = QVector<MvltDocumento::Segmento>(250);
    doc.piani.append(second);
    bool eventRan = false;
    // A timer of zero fires as soon as events are handled. If the reader let the event loop run,
    // the flag would be set; it is looked at on each progress call and once more after the import.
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
    // The list is compared in full, so order matters too. The last label counts the elements of
    // both floors, 2 + 250 = 252.
    const QStringList expected = {"Piano:21",
                                  "Piano:1",
                                  "Lettura segmenti:0 di 2: Piano terra",
                                  "Piano:2",
                                  "Lettura segmenti:0 di 250: Primo",
                                  "Lettura segmenti:100 di 250: Primo",
                                  "Lettura segmenti:200 di 250: Primo",
                                  "Fine lettura lucidi",
                                  "Lettura Riempimenti",
                                  "Lettura Texture",
                                  "Lettura Materiali",
                                  "Lettura Riempimenti",
                                  "Crea Impaginazione",
                                  "Aggiorna viste",
                                  "Aggiorna piani",
                                  "Aggiorna Luci",
                                  "Risolvi materiali",
                                  "Elemento 0 di 252"};
    QCOMPARE(labels, expected);
    QCOMPARE(document.pnAtt, 1);
}

// The file's floors take the place of the document's: the old ones leave
// the scene into the garbage set and the undo history is emptied.
void TestBinaryInterpretsFile::importReplacesTheDrawing()
{
    DocumentoProva document;
    // A copy of the list is needed, since the import replaces the contents of mainHdl while these
    // floors are still to be checked.
    const QList<CTipoLucRec*> before = document.mainHdl;
    QVERIFY(!before.isEmpty());
    document.undoStack->push(new QUndoCommand(QStringLiteral("prima")));
    MvltDocumento doc = soloSegmenti();
    doc.piani[0].quota = 320;
    // The floor is marked as shown in 3D on purpose. The first argument of startInterpreter, true
    // here, has to win over what the file says.
    doc.piani[0].visibile3D = '1';
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(true, false), qPrintable(l.reader->errore()));
    // The old commands may refer to elements that have just left the scene, so the command pushed
    // above must be gone.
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
    // The stored point (10, 20) is vertical first, so it is looked for at (20, -10). Counting to
    // exactly one also catches a point that is added twice.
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
    // The owning floor is given by its file number, and 20 is the first floor.
    sheet.master = 20;
    sheet.quota = 40;
    sheet.segmenti = {MvltDocumento::Segmento()};
    doc.piani.append(sheet);
    // The append above copied the sheet, so this change affects the second copy alone. The two
    // objects then differ in one flag: the second shows in print and not on screen.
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
    // The joined wall runs from 0 to 500 with its axis starting at 500, so the window's nearer end
    // is 500 - 290 = 210 away. In the next row the wall ends at 400 and the window at 190, which
    // gives 210 again.
    QTest::newRow("wall, window, wall")
        << Tratti{{0, 200, 0}, {290, 500, 0}} << Tratti{{200, 290, 0}} << 1 << QVector<double>{210};
    QTest::newRow("window inside a wall")
        << Tratti{{0, 400, 0}} << Tratti{{100, 190, 0}} << 1 << QVector<double>{210};
    // The window lies from 600 to 690 and the wall ends at 200. It has no wall to go into, so it
    // is left out and the import still succeeds.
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
    // The third piece runs along another line, 300 away, so it stays a wall of its own: three
    // pieces give two walls.
    QTest::newRow("two runs") << Tratti{{0, 200, 0}, {290, 500, 0}, {0, 200, 300}} << Tratti{{200, 290, 0}}
                              << 2 << QVector<double>{210};
}

// Builds a floor from the row's walls and windows and imports it. The distances are then gathered
// from all the walls together, so a window that goes into two walls adds two of them.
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
    // The rows list the distances in ascending order, and sorting frees the check from the order
    // in which the walls were built. The sizes are compared first, because the loop indexes both
    // lists.
    std::sort(found.begin(), found.end());
    QCOMPARE(found.size(), distances.size());
    for (int i = 0; i < found.size(); ++i)
        QVERIFY2(qAbs(found.at(i) - distances.at(i)) < 1e-6, qPrintable(QString::number(found.at(i))));
}

void TestBinaryInterpretsFile::wallsTakeTheReachInRange_data()
{
    QTest::addColumn<double>("reach");
    QTest::addColumn<double>("read");
    QTest::newRow("in range") << 5.0 << 5.0;
    // The wall's own reach, as the camera and the dashes keep the program's.
    QTest::newRow("past any measure") << 1.78389e127 << 60.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 60.0;
}

// The header's reach of the walls' intersections goes to every wall only
// when a document can hold it: saved, it must open again.
void TestBinaryInterpretsFile::wallsTakeTheReachInRange()
{
    QFETCH(double, reach);
    QFETCH(double, read);
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.parametri.distanzaIntersezione = reach;
    doc.piani[0].muri.append(MvltDocumento::Muro::lungoX(0, 200, 30));
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    const QList<CTipoMurRec*> built = wallsOf(document.mainHdl.first());
    QCOMPARE(built.size(), 1);
    // Both ends of the wall take the one value of the header, so each is checked.
    QCOMPARE(built.first()->distMaxInters(0), read);
    QCOMPARE(built.first()->distMaxInters(1), read);
}

// Wall A, a window and wall B: one wall from B's far end to A's far end,
// its ends' data from the piece at each end, the window where it was.
void TestBinaryInterpretsFile::mergedWallTakesItsEnds()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    // Each piece is given values at its outer end that differ from the other's, so the checks can
    // tell which piece supplied what. The window from 200 to 290 fills the gap between them
    // exactly.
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
    // The axis runs backwards, from B's far end at 500 to A's far end at 0. End 0 of the wall is
    // therefore B's and takes its height of 250 and level of 7, while end 1 takes A's height of
    // 310.
    QVERIFY(stessaLinea(wall->getAxeScene(), QLineF(500, 0, 0, 0)));
    // The four lines follow each other round the wall: front to the right, right cap down, back to
    // the left, left cap up. Each starts where the one before ends. The faces lie 15 from the
    // axis, half of the thickness of 30.
    QVERIFY(stessaLinea(wall->lineScene(CTipoMurRec::kFront), QLineF(0, -15, 500, -15)));
    QVERIFY(stessaLinea(wall->lineScene(CTipoMurRec::kBack), QLineF(500, 15, 0, 15)));
    QVERIFY(stessaLinea(wall->lineScene(CTipoMurRec::kLeft), QLineF(0, 15, 0, -15)));
    QVERIFY(stessaLinea(wall->lineScene(CTipoMurRec::kRight), QLineF(500, -15, 500, 15)));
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
    // The window was stored from 200 to 290 and comes out from 290 to 200, turned to run the same
    // way as the axis of its wall.
    QVERIFY(stessaLinea(span, QLineF(290, 0, 200, 0), 1e-6));
    QCOMPARE(opening->zValue(), 40.0);
    // Slot 0 holds the opening's colour number and slot 1 its material number, still as the file
    // gave them.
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
    const QLineF front = wall->lineScene(CTipoMurRec::kFront);
    const QLineF back = wall->lineScene(CTipoMurRec::kBack);
    // The left cap goes from the end of the back face to the start of the front one, and the right
    // cap from the end of the front to the start of the back. With a thickness of 20 the left one
    // is (0, 10) to (0, -10).
    QVERIFY(stessaLinea(wall->lineScene(CTipoMurRec::kLeft), QLineF(back.p2(), front.p1())));
    QVERIFY(stessaLinea(wall->lineScene(CTipoMurRec::kRight), QLineF(front.p2(), back.p1())));
    QVERIFY(stessaLinea(wall->lineScene(CTipoMurRec::kLeft), QLineF(0, 10, 0, -10)));
}

// A sheet's walls go into its object without grips; a floor's have them.
void TestBinaryInterpretsFile::wallsOfASheetGetNoGrips()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.piani[0].muri = {MvltDocumento::Muro::lungoX(0, 200, 20)};
    MvltDocumento::Piano sheet;
    sheet.tipo = '1';
    // The sheet's wall lies 100 away from the floor's and has another length. Wrongly put on the
    // floor, it would raise the count of the floor's own walls.
    sheet.muri = {MvltDocumento::Muro::lungoX(0, 300, 20, 100)};
    doc.piani.append(sheet);
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    CTipoLucRec* floor = document.mainHdl.first();
    const QList<CTipoMurRec*> own = wallsOf(floor);
    QCOMPARE(own.size(), 1);
    // The grips are child items of the wall. These walls have no openings, so a child found here
    // is not a window.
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

// Once the floor is in the scene its own segments, stairs and polygons
// take their grips, a stair its labels too, and every segment, a sheet's
// too, the dashes of its line type; those grouped from a sheet take no
// grips.
void TestBinaryInterpretsFile::elementsOfTheFloorTakeTheirGrips_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ofSheet");
    QTest::addColumn<bool>("grips");
    QTest::addColumn<bool>("labels");
    // Three kinds, each once on the floor and once on a sheet, make six rows. Labels are expected
    // in one of them alone, the stair on the floor.
    for (const char* kind : {"segment", "stair", "polygon"}) {
        const bool stair = QByteArray(kind) == "stair";
        QTest::addRow("%s of the floor", kind) << QString::fromLatin1(kind) << false << true << stair;
        QTest::addRow("%s of a sheet", kind) << QString::fromLatin1(kind) << true << false << false;
    }
}

void TestBinaryInterpretsFile::elementsOfTheFloorTakeTheirGrips()
{
    QFETCH(QString, kind);
    QFETCH(bool, ofSheet);
    QFETCH(bool, grips);
    QFETCH(bool, labels);
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    // The segments' line type is dashed.
    doc.parametri.tipiLinea[1].n = 3;
    for (int d = 0; d < 3; ++d)
        doc.parametri.tipiLinea[1].tratti[d] = 72.0 * (d + 1);
    MvltDocumento::Piano sheet;
    sheet.tipo = '1';
    // Both operands are lvalues, so the result refers to the sheet or floor itself and not to a
    // copy. Whatever is assigned through it lands in the place the row asks for.
    MvltDocumento::Piano& holder = ofSheet ? sheet : doc.piani[0];
    if (kind == QLatin1String("segment"))
        holder.segmenti = {MvltDocumento::Segmento()};
    else if (kind == QLatin1String("stair"))
        holder.scale = {MvltDocumento::Scala()};
    else
        holder.spezzate = {MvltDocumento::Spezzata()};
    // The append copies the sheet, so it has to come after the element was put in; done earlier,
    // the document would receive an empty sheet.
    if (ofSheet)
        doc.piani.append(sheet);
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    QGraphicsItem* parent = document.mainHdl.first();
    if (ofSheet) {
        const QList<CTipoObjRec*> objects = childrenOf<CTipoObjRec>(parent);
        QCOMPARE(objects.size(), 1);
        parent = objects.first();
    }
    QList<QGraphicsItem*> items;
    if (kind == QLatin1String("segment")) {
        for (CTipoSegRec* seg : segmentsOf(parent)) {
            // The dash is checked for segments of the floor and of the sheet alike, as both go
            // through this line. Grips differ between the two cases, dashes do not.
            QCOMPARE(seg->pen().style(), Qt::CustomDashLine);
            items.append(seg);
        }
    } else if (kind == QLatin1String("stair")) {
        for (CTipoScalaRec* stair : childrenOf<CTipoScalaRec>(parent))
            items.append(stair);
    } else {
        for (CTipoSolSpezRec* polygon : childrenOf<CTipoSolSpezRec>(parent))
            items.append(polygon);
    }
    // Without this an import that lost the element would pass, since the loop below would have
    // nothing to check.
    QVERIFY(!items.isEmpty());
    for (QGraphicsItem* item : qAsConst(items)) {
        QCOMPARE(!childrenOf<RectHandle>(item).isEmpty(), grips);
        QCOMPARE(!childrenOf<LabelGraphics>(item).isEmpty(), labels);
    }
}

// A boxed text: its box spans the anchor line and the box height in the
// scene, its blocks aligned as the justification says.
void TestBinaryInterpretsFile::boxedTextRecord_data()
{
    QTest::addColumn<short>("justification");
    QTest::addColumn<int>("alignment");
    // The casts to short are needed because the type of a value streamed into a row must match the
    // column's type exactly.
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
    // The rectangle is in the text item's own coordinates. It is mapped to the scene before
    // measuring, so scale and position of the item are part of what is checked: 200 by 40 with its
    // corner at (50, 60).
    const QRectF box = text->mapToScene(text->rectDraw()).boundingRect();
    QVERIFY2(qAbs(box.width() - 200) < 1e-6 && qAbs(box.height() - 40) < 1e-6,
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    QVERIFY(qAbs(box.left() - 50) < 1e-6 && qAbs(box.top() - 60) < 1e-6);
    const QTextBlock block = text->document()->firstBlock();
    // Both sides are masked because Qt::AlignCenter also contains a vertical flag. Compared whole,
    // the centred row could fail over a bit that says nothing about the justification.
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
    // QCOMPARE on doubles is relative, so against 0.0 only an exact zero passes. A text turned by
    // even that tiny angle would have a very small but non-zero sine here and fail.
    QCOMPARE(text->sceneTransform().m12(), 0.0);
    QCOMPARE(text->sceneTransform().m21(), 0.0);
}

// The slope field carries two things. Above 900 it means "not coplanar" and 900 is taken off, so
// 935 gives 35; exactly 900 is still an ordinary slope. The unit is not in the record but in the
// parameters, where code 1 is degrees and 0 and 2 are percent.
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
    // Vertical first and upwards, these are (20, 50), (120, 50) and (120, 150) in the scene. The
    // item goes to the first point and the polygon is kept relative to it, which gives (0, 0),
    // (100, 0) and (100, 100).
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
    // The heights follow the order of the points; three different values would show a reordering.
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
    // Slots 0, 1 and 3 hold numbers of the record that stay as read until the materials are known.
    // With no materials in this file they can be seen untouched.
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
    // The mesh counts parts and not points: three points in a row make 2 parts, and two rows make
    // 1.
    QCOMPARE(mesh->getNumPartiX(), 2);
    QCOMPARE(mesh->getNumPartiY(), 1);
    QCOMPARE(mesh->m_rigaGrid.size(), 2);
    // The second row starts at the fourth stored point. (-10, 0), (-10, 10) and (-10, 20) become
    // (0, 10), (10, 10) and (20, 10), with the heights 4, 5 and 6.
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
    // The stair is there to show that the reader is at the right place after the triangles. A
    // wrong size for them would garble its reference or make the import fail.
    doc.piani[0].scale = {MvltDocumento::Scala()};
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    CTipoLucRec* floor = document.mainHdl.first();
    const QList<CTipoMeshRec*> meshes = childrenOf<CTipoMeshRec>(floor);
    QCOMPARE(meshes.size(), 1);
    CTipoMeshRec* mesh = meshes.first();
    // The four points of the default record are the vertices, and the triangles refer to them by
    // index from 0, so the last corner of the second triangle is 3.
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
    // Ten treads of 30 and a landing of 60 make the length, 360, and the flight is 100 wide. The
    // rectangle lies on the negative side, and the turn checked below brings it into place.
    QCOMPARE(stair->rect(), QRectF(-360, -100, 360, 100));
    QCOMPARE(stair->getLargScal(), 100.0);
    // Ten treads have eleven risers, so the rise of 176 divides into steps of 16.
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
    // Each number is the count of points up to the end of a contour, and the minus sign makes the
    // second one a hole. That square lies beside the others and not inside them, so it is the sign
    // that decides and not the geometry.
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
    // The points of the hole are taken out of the main polygon, and the contour ends are counted
    // anew without them: 4 and 12 become 4 and 8.
    QCOMPARE(main->mapToScene(main->polygon()), scene.mid(0, 4) + scene.mid(8, 4));
    QCOMPARE(main->getListCountour(), QVector<int>({4, 8}));
    QCOMPARE(main->mz, QVector<qreal>(8, 0));
    QCOMPARE(main->pos(), scene.first());
    // Holding a hole, it is no hole itself.
    QVERIFY(!main->isHole());
    QCOMPARE(main->spessoreSolaio, 2.0);
    const QList<CTipoSolSpezRec*> holes = childrenOf<CTipoSolSpezRec>(main);
    QCOMPARE(holes.size(), 1);
    // Compared in scene coordinates, so it does not matter that the hole is a child with a
    // position of its own.
    QCOMPARE(holes.first()->mapToScene(holes.first()->polygon()), scene.mid(4, 4));
    QVERIFY(holes.first()->isHole());
    // The hole carries no material number, while the main shape keeps the 3 of its record.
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
    // The two points are opposite corners of the box, (0, 0) and (100, 40) in the scene. The
    // centre is therefore (50, 20), with radii of 50 and 20.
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
    // The angles are held in degrees: 0.5 and 1 radian are 28.6479 and 57.2958. The start comes
    // out smaller than the end, as a positive sweep needs.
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
    // A further floor follows the pictures. If their data were not skipped by the right length,
    // its name and its segment would not be read correctly.
    second.segmenti = {MvltDocumento::Segmento()};
    doc.piani.append(second);
    // Made before the import, so that it is in place when the warning is given. Two pictures lead
    // to a single message carrying their number.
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
    QTest::newRow("segment end past any measure") << 8;
    QTest::newRow("segment height not a number") << 9;
    QTest::newRow("text box past any measure once scaled") << 10;
    QTest::newRow("attachment point past any measure") << 11;
    QTest::newRow("attachment point not a number") << 12;
}

// Each fault is put into an otherwise good drawing, so the refusal can come from nothing else. The
// message has to name the file, and the document must keep its floors and have nothing in its
// garbage set: the import has to refuse before it starts replacing.
void TestBinaryInterpretsFile::impossibleRecordsStopTheImport()
{
    QFETCH(int, fault);
    DocumentoProva document;
    const QList<CTipoLucRec*> before = document.mainHdl;
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Solaio slab;
    if (fault == 0) {
        slab.tipo = '3';
        // A grid of 3 by 2 asks for six points and the record has four. Building it would index
        // past the point list.
        slab.colonne = 3;
        slab.righe = 2;
        doc.piani[0].solai = {slab};
    } else if (fault == 1 || fault == 3) {
        slab.tipo = '6';
        // Corner 4 is one past the last of the four points. The same triangle serves for fault 3,
        // where the stored count is then replaced by a negative one.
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
        // Sets a record count without writing any record: position 0 is the texts and position 4
        // the pictures. The reader must notice that the bytes which follow cannot be those
        // records.
        doc.piani[0].altri[fault == 5 ? 0 : 4] = 1;
    } else if (fault == 8) {
        doc.piani[0].segmenti[1].v2 = 1e127;
    } else if (fault == 9) {
        // A value that is not a number fails every ordinary comparison, so a check written as
        // "larger than the limit" would let it pass. It has its own rows here for that reason.
        doc.piani[0].segmenti[0].quota2 = std::numeric_limits<double>::quiet_NaN();
    } else if (fault == 10) {
        // Each measure in range; the box, at the file's natural scale of 1,
        // is not.
        doc.parametri.scalaNaturale = 1;
        MvltDocumento::Testo text;
        text.altezzaRiquadro = 9e8;
        doc.piani[0].testi = {text};
    } else if (fault == 11 || fault == 12) {
        doc.punti = {{10, fault == 11 ? 4e9 : std::numeric_limits<double>::quiet_NaN()}};
    } else {
        MvltDocumento::Spezzata polyline;
        polyline.tipo = 4;
        // The default polyline has three points, so a contour that ends at 5 reaches past them.
        polyline.contorni = {2, 5};
        doc.piani[0].spezzate = {polyline};
    }
    Lettore l(doc.bytes(), &document);
    QVERIFY(!l.reader->startInterpreter(false, false));
    QVERIFY(l.reader->errore().contains(QStringLiteral("vecchio.mvlt")));
    QCOMPARE(document.mainHdl, before);
    QVERIFY(document.m_garbageCollector.isEmpty());
}

// The fill block: a negative count word gives that many fills, any other
// none; every fill has a bitmap and a hatch pattern.
void TestBinaryInterpretsFile::fillCountWord_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("fills");
    QTest::newRow("-3") << -3 << 3;
    QTest::newRow("+3") << 3 << 0;
    QTest::newRow("0") << 0 << 0;
}

void TestBinaryInterpretsFile::fillCountWord()
{
    QFETCH(int, word);
    QFETCH(int, fills);
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    if (word < 0)
        doc.riempimenti = riempimentiDi(QVector<short>(-word, 1));
    else
        doc.parolaRiempimenti = qint16(word);
    doc.materiali = materialiNumerati(2);
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    // Two of the lists grow with every fill whatever its kind, while the lists of the other kinds
    // stay empty for fills of kind 1.
    QCOMPARE(document.bitmapFill.size(), fills);
    QCOMPARE(document.hatchFill.size(), fills);
    QVERIFY(document.diagonaleFill.isEmpty());
    QVERIFY(document.tasselloFill.isEmpty());
    QVERIFY(document.bitmapImage.isEmpty());
    QVERIFY(document.gradienteFill.isEmpty());
    // The reader kept its place: the materials after the block are sound.
    QCOMPARE(document.materiale.size(), 3);
    QCOMPARE(document.materiale.at(2)->nomeMateriale, QStringLiteral("M1"));
    QVERIFY(!l.reader->materialiErrati());
}

// The count word m of a fill header holds |m - 1| + 1 line families, of
// which the first three are kept; spacing and offset are points.
void TestBinaryInterpretsFile::lineFamilies_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("kept");
    // With 4 the file holds |4 - 1| + 1 = 4 families and three are kept; with 0 it holds |0 - 1| +
    // 1 = 2 and both are kept.
    QTest::newRow("m = 1") << 1 << 1;
    QTest::newRow("m = 4") << 4 << 3;
    QTest::newRow("m = 0") << 0 << 2;
}

void TestBinaryInterpretsFile::lineFamilies()
{
    QFETCH(int, m);
    QFETCH(int, kept);
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.riempimenti = riempimentiDi({0, 0});
    doc.riempimenti[0].m = short(m);
    // The second fill shows that the first was read to its end, the dropped family included: a
    // wrong length would spoil this name.
    doc.riempimenti[1].nome = "Dopo";
    // Four materials give the colour table the entries 0 to 3, and 3 is the number the families
    // ask for.
    doc.materiali = materialiNumerati(4);
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    QCOMPARE(document.diagonaleFill.size(), 2);
    const QVector<CTipoTratteggioDiagonale*> families = document.diagonaleFill.at(0)->diag;
    QCOMPARE(families.size(), kept);
    for (int b = 0; b < kept; ++b) {
        QCOMPARE(families.at(b)->angolo, 45.0 + b);
        // 72 points are 2.54 cm and 36 points are 1.27 cm. The results come from a division, so
        // they are compared with a small tolerance.
        QVERIFY(qAbs(families.at(b)->passo - 2.54) < 1e-12);
        QVERIFY(qAbs(families.at(b)->offSet - 1.27) < 1e-12);
        QCOMPARE(families.at(b)->spessore, 1);
        // Colour number 3 took the colour table's entry 3.
        QCOMPARE(families.at(b)->colore, QColor(3, 252, 7));
    }
    QCOMPARE(document.diagonaleFill.at(1)->nomeFill(), QStringLiteral("Dopo"));
    QCOMPARE(document.bitmapFill.at(1)->nomeFill(), QStringLiteral("Dopo"));
}

// Fills of kinds 0, 2 and 1: one map entry each, pointing into the list of
// its kind; hatch positions follow fill numbers.
void TestBinaryInterpretsFile::fillMapOfKinds()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.riempimenti = riempimentiDi({0, 2, 1});
    MvltDocumento::SegmentoTassello point;
    point.h2 = 0; // a point: drawn as a short stroke
    doc.riempimenti[1].segmenti << point;
    doc.materiali = materialiNumerati(3);
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    const QVector<BinaryInterpretsFile::tipoMapFill> map = l.reader->mappaRiempimenti();
    QCOMPARE(map.size(), 3);
    const int kinds[3] = {diagonali, tassello, autocad};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(map.at(i).tipo, kinds[i]);
        QCOMPARE(map.at(i).indiceFile, i);
    }
    // The place in the list of a kind counts the fills of that kind alone, so the tile is number 0
    // although it is fill 1 of the file. The hatch list has an entry for each fill, so hatch fill
    // 2 is at 2. An index that does not apply is -1.
    QCOMPARE(map.at(0).indiceDiagonale, 0);
    QCOMPARE(map.at(1).indiceTassello, 0);
    QCOMPARE(map.at(2).indiceHatch, 2);
    QCOMPARE(map.at(0).indiceTassello, -1);
    QCOMPARE(map.at(2).indiceDiagonale, -1);
    QCOMPARE(document.diagonaleFill.size(), 1);
    QCOMPARE(document.tasselloFill.size(), 1);
    QCOMPARE(document.hatchFill.size(), 3);
    QCOMPARE(document.bitmapFill.size(), 3);
    // The tile draws its segments, on no floor and in no scene.
    CTipoTasselloFill* tile = document.tasselloFill.first();
    QCOMPARE(tile->coeffScala, 1.0);
    QCOMPARE(tile->offsetTasselloX, 10.0);
    auto* drawing = dynamic_cast<CTipoObjRec*>(tile->oggetto);
    // The tile's drawing is held through a base class, so the cast is checked before its children
    // are used. It must stay outside the scene and every floor, or it would appear as part of the
    // drawing.
    QVERIFY(drawing);
    QVERIFY(!drawing->scene());
    QVERIFY(!drawing->parentItem());
    const QList<CTipoSegRec*> segs = childrenOf<CTipoSegRec>(drawing);
    QCOMPARE(segs.size(), 2);
    // The second segment is the one reduced to a point. A line without length would paint nothing,
    // so it has to come out longer than 0.1.
    QVERIFY(segs.at(1)->line().length() > 0.1);
    QVERIFY(!tile->image.isNull());
    QCOMPARE(tile->brush.textureImage(), tile->image);
    // Tile segments take the colour table's entry of their number.
    QCOMPARE(segs.at(0)->getColorItem(), QColor(2, 253, 7));
}

// A fill of a kind the import has no fill for gets no map entry: the later
// fills keep theirs, and the user is told how many were left out.
void TestBinaryInterpretsFile::unknownFillKindsAreCountedAndReported()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.riempimenti = riempimentiDi({0, 7, 1});
    doc.materiali = materialiNumerati(2);
    MvltDocumento::Spezzata hatched;
    // A negative fill code -n names old fill n - 1, so -3 is fill 2 and -2 is fill 1.
    hatched.riempimento = -3; // old fill 2, the hatch pattern
    MvltDocumento::Spezzata unknown;
    unknown.riempimento = -2; // old fill 1, of the unknown kind
    doc.piani[0].spezzate = {hatched, unknown};
    MessageRecord record;
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    QCOMPARE(l.reader->riempimentiScartati(), 1);
    const QVector<BinaryInterpretsFile::tipoMapFill> map = l.reader->mappaRiempimenti();
    // The dropped fill leaves a shorter map, so a place in the map is no longer a fill number.
    // Codes have to be matched through indiceFile: entry 1 of the map is fill 2 of the file.
    QCOMPARE(map.size(), 2);
    QCOMPARE(map.at(1).indiceFile, 2);
    QCOMPARE(map.at(1).indiceHatch, 2);
    const QList<CTipoSolSpezRec*> shapes = childrenOf<CTipoSolSpezRec>(document.mainHdl.first());
    QCOMPARE(shapes.size(), 2);
    QCOMPARE(shapes.at(0)->tipoFill(), int(autocad));
    QCOMPARE(shapes.at(0)->indexFill(), 2);
    // The polygon itself is still imported and merely has no fill. Taking the next map entry in
    // its place would have given it the wrong pattern.
    QCOMPARE(shapes.at(1)->tipoFill(), int(undefined));
    QCOMPARE(record.texts().size(), 1);
    QVERIFY(record.texts().first().contains(QStringLiteral("vecchio.mvlt")));
    QVERIFY(record.texts().first().contains(QStringLiteral(": 1.")));
}

// Pattern rows, hatch angles and hatch line colours as the old file holds
// them.
void TestBinaryInterpretsFile::fillPatternsAndHatches()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.riempimenti = riempimentiDi({1});
    MvltDocumento::LineaHatch wide;
    // 256 is past the largest value a colour channel can have. The line keeps its geometry, but
    // its colour must come out invalid and not wrapped round to 0.
    wide.rgb[2] = 256;
    doc.riempimenti[0].linee << wide;
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    // Rows 0xFF, 0x00, 0xAA, 0x55: set bits paint, the leftmost first.
    const QImage pattern = document.bitmapFill.first()->fillBrush().texture().toImage();
    QCOMPARE(pattern.size(), QSize(8, 8));
    QCOMPARE(document.bitmapFill.first()->fillBrush().style(), Qt::TexturePattern);
    // Decides by brightness and not by an exact colour, so the check does not depend on how the
    // pixmap was converted to an image.
    const auto black = [&pattern](int x, int y) { return qGray(pattern.pixel(x, y)) < 128; };
    for (int x = 0; x < 8; ++x) {
        QVERIFY(black(x, 0));
        QVERIFY(!black(x, 1));
        QCOMPARE(black(x, 2), x % 2 == 1);
        QCOMPARE(black(x, 3), x % 2 == 0);
    }
    CTipoHatchRecFill* hatch = document.hatchFill.first();
    QCOMPARE(hatch->angle, 90.0);
    QCOMPARE(hatch->scale, 2.0);
    QCOMPARE(hatch->originPointY, 2.0);
    QCOMPARE(hatch->numTotLine, 2);
    QCOMPARE(hatch->arrDash.size(), 2);
    QVERIFY(qAbs(hatch->arrDash.at(0).angle - 45.0) < 1e-12);
    QCOMPARE(hatch->arrDash.at(0).lineColor, QColor(0, 128, 255));
    QVERIFY(!hatch->arrDash.at(1).lineColor.isValid());
    QCOMPARE(hatch->arrDash.at(0).dash[1], -2.0);
    QCOMPARE(int(hatch->arrDash.at(0).nDash), 1);
}

// A tile with no segments draws nothing: its fill code gives no fill
// rather than some other tile.
void TestBinaryInterpretsFile::tileWithoutSegmentsGivesNoFill()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.riempimenti = riempimentiDi({2, 2});
    // Both fills are tiles and only the second has something to draw. The tile list then has one
    // entry, and the second fill points to place 0 while the first has -1.
    doc.riempimenti[0].segmenti.clear();
    MvltDocumento::Spezzata empty;
    empty.riempimento = -1;
    MvltDocumento::Spezzata drawn;
    drawn.riempimento = -2;
    doc.piani[0].spezzate = {empty, drawn};
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    QCOMPARE(document.tasselloFill.size(), 1);
    QCOMPARE(l.reader->mappaRiempimenti().at(0).indiceTassello, -1);
    QCOMPARE(l.reader->mappaRiempimenti().at(1).indiceTassello, 0);
    const QList<CTipoSolSpezRec*> shapes = childrenOf<CTipoSolSpezRec>(document.mainHdl.first());
    // The polygon with code -1 asks for the empty tile. It must end up without a fill and not with
    // place 0, which belongs to the other one.
    QCOMPARE(shapes.at(0)->tipoFill(), int(undefined));
    QCOMPARE(shapes.at(1)->tipoFill(), int(tassello));
    QCOMPARE(shapes.at(1)->indexFill(), 0);
}

// The k entries after the fills; 98 of them take the room of 97.
void TestBinaryInterpretsFile::tableAfterTheFills_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("k = 97") << 97;
    QTest::newRow("k = 98") << 98;
    QTest::newRow("k = 99") << 99;
}

void TestBinaryInterpretsFile::tableAfterTheFills()
{
    QFETCH(int, k);
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    // The same k also sizes the table at the end of the parameters, so a wrong count at either
    // place would shift the reading.
    doc.parametri.k = short(k);
    doc.riempimenti = riempimentiDi({0});
    doc.materiali = materialiNumerati(2);
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    QVERIFY(!l.reader->materialiErrati());
    // The materials come after the table and the reader must also stop at the last byte. Names,
    // colours and the check value would be wrong if the table had been given another length.
    QCOMPARE(document.materiale.at(2)->nomeMateriale, QStringLiteral("M1"));
    QCOMPARE(l.reader->tabellaColori().at(1), QColor(1, 254, 7));
    QVERIFY(l.buffer.atEnd());
}

// Two placements give one untitled layout on the sheet of the parameters,
// each floor placed at its offset in screen dots, the vertical negated.
void TestBinaryInterpretsFile::printLayoutOfThePlacements()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Piano second;
    second.nome = "Primo";
    doc.piani.append(second);
    MvltDocumento::Stampa first;
    first.scala = 50;
    first.dx = 5;
    first.dy = 6;
    MvltDocumento::Stampa other;
    other.scala = 200;
    other.dx = -2;
    other.dy = 3;
    // The placement refers to the floor by its file number: 21 is the second floor, at index 1.
    // The first placement keeps the default, which leads to index 0.
    other.piano = 21;
    doc.stampa = {first, other};
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    QCOMPARE(document.layoutList.size(), 1);
    TipoLayout* layout = document.layoutList.first();
    QCOMPARE(layout->nome, QStringLiteral("Senza Titolo"));
    QCOMPARE(layout->foglio, QRectF(0, 0, 2100, 2970));
    QCOMPARE(layout->layoutPiano.size(), 2);
    const double k = document.pixelCm();
    // The offsets are multiplied by the dots for one cm, and the vertical changes sign because the
    // file counts upwards. The stored (5, 6) becomes (5k, -6k), and (-2, 3) becomes (-2k, -3k).
    const QPointF offsets[2] = {QPointF(5 * k, -6 * k), QPointF(-2 * k, -3 * k)};
    const double scales[2] = {50, 200};
    for (int j = 0; j < 2; ++j) {
        TipoLayoutPiano* placed = layout->layoutPiano.at(j);
        QCOMPARE(placed->indexPiano, j);
        QCOMPARE(placed->piano, document.mainHdl.at(j));
        QCOMPARE(placed->scala, scales[j]);
        QCOMPARE(placed->offset, offsets[j]);
        PictureGraphicsItem* picture = placed->mypicture;
        QVERIFY(picture);
        QCOMPARE(picture->pos(), offsets[j]);
        QCOMPARE(picture->getScalaRiferimento(), scales[j]);
        QCOMPARE(picture->getIndexPiano(), j);
        QCOMPARE(picture->tipoLayoutPiano, placed);
        // The picture is scaled from drawing units to dots through the document's natural scale.
        // The scale of the placement itself is kept apart, as the reference scale checked above.
        QCOMPARE(picture->scale(), k / document.gPOF.scalaNaturale);
        QVERIFY(!picture->scene());
        QVERIFY(picture->flags() & QGraphicsItem::ItemIsMovable);
    }
}

// Each light record becomes a light of its kind; all but directional ones
// move under the first floor shown in 3D, their height taken from its level.
void TestBinaryInterpretsFile::lights_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("onFloor");
    QTest::newRow("point") << 3 << int(kPointLight) << true;
    QTest::newRow("directional") << 2 << int(kDirectionLight) << false;
    QTest::newRow("spot") << 5 << int(kSpotLight) << true;
}

void TestBinaryInterpretsFile::lights()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(bool, onFloor);
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    // The ground floor is hidden in 3D so that the light has to pass it over. The first floor
    // shown is then the upper one, at level 100.
    doc.piani[0].visibile3D = '0';
    MvltDocumento::Piano upper;
    upper.nome = "Primo";
    upper.quota = 100;
    doc.piani.append(upper);
    MvltDocumento::Luce light;
    light.tipo = short(kind);
    doc.parametri.luci = {light};
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    QCOMPARE(l.reader->luci().size(), 1);
    CTipoLuceRec* made = l.reader->luci().first();
    QCOMPARE(int(made->lightType()), type);
    QCOMPARE(made->parentItem(),
             static_cast<QGraphicsItem*>(onFloor ? document.mainHdl.at(1) : document.overlayLayer));
    // The light is stored at height 300. Under a floor at level 100 the height becomes relative to
    // it, 200; the directional light stays on the overlay and keeps 300.
    QCOMPARE(made->getZParent(), onFloor ? 200.0 : 300.0);
    QCOMPARE(made->pos(), QPointF(100, -200));
    QVERIFY(qAbs(made->intensity() - 0.8) < 1e-6);
    QCOMPARE(made->lightColor(), QColor(255, 128, 0));
    QVERIFY(made->accesa());
    QCOMPARE(made->getDirection(), QVector3D(0, 1, 0));
    // The angles are derived from the stored direction (0, 1, 0): -90 degrees on the plan and 0
    // upwards. The opening of the cone is 1 radian, 57.29578 degrees.
    QVERIFY(qAbs(made->angoloOrizzontale() + 90) < 1e-4);
    QVERIFY(qAbs(made->angoloVerticale()) < 1e-9);
    QVERIFY(qAbs(made->angolo() - 57.29578) < 1e-3);
    QCOMPARE(made->myDocument(), static_cast<Documento*>(&document));
    // Lights left on the overlay are turned to their horizontal angle.
    QCOMPARE(made->rotation(), onFloor ? 0.0 : made->angoloOrizzontale());
    // The window's earlier lights are gone.
    int overlayLights = 0;
    for (QGraphicsItem* child : document.overlayLayer->childItems())
        if (child->type() == QGraphicsItem::UserType + TYPE_LIGHT)
            ++overlayLights;
    QCOMPARE(overlayLights, onFloor ? 0 : 1);
}

void TestBinaryInterpretsFile::ambientLight_data()
{
    QTest::addColumn<int>("on");
    QTest::addColumn<double>("intensity");
    QTest::newRow("on") << 1 << 0.5;
    QTest::newRow("off") << 0 << 0.0;
}

void TestBinaryInterpretsFile::ambientLight()
{
    QFETCH(int, on);
    QFETCH(double, intensity);
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.parametri.ambienteAcceso = on;
    // One channel is changed so that the three are not all equal and a wrong channel order can
    // show. With the light off the intensity is 0 but the colour is still taken over.
    doc.parametri.coloreAmbiente[1] = 257 * 20;
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    QCOMPARE(double(document.luceAmbiente.intensita), intensity);
    QCOMPARE(QColor::fromRgba(document.luceAmbiente.colore), QColor(200, 20, 200));
}

// Three old materials: slot 0 none, slot 1 the neutral material with old
// material 0's values, then the other two; with the favourite-colour
// answer Yes the favourites are their colours and names.
void TestBinaryInterpretsFile::materialTable()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.materiali = materialiNumerati(3);
    // 32896 is 257 * 128, so the red of the transparency reads as 128. It becomes the alpha of
    // this material, while the others stay at 255.
    doc.materiali[2].trasparenza[0] = 32896;
    doc.materiali[2].ambiente = 0.5f;
    doc.piani[0].segmenti[0].colore = 2;
    Lettore l(doc.bytes(), &document);
    // The second argument is the answer about the favourite colours. With true the document's
    // favourites are replaced, which is checked at the end of the test.
    QVERIFY2(l.reader->startInterpreter(false, true), qPrintable(l.reader->errore()));
    QCOMPARE(document.materiale.size(), 4);
    // Slot 0 is a null pointer that stands for "no material". Code that walks the list has to
    // start at 1 or test for null.
    QCOMPARE(document.materiale.at(0), nullptr);
    QCOMPARE(document.numMateriali, 4);
    QCOMPARE(document.indexMaterialeAttuale, 1);
    QCOMPARE(document.materialeAttuale, document.materiale.at(1));
    for (int j = 0; j < 3; ++j) {
        CTipoMateriale* m = document.materiale.at(j + 1);
        QCOMPARE(m->nomeMateriale, QStringLiteral("M%1").arg(j));
        // rgb() leaves the alpha out, so the same line serves for all three materials although the
        // last one is partly transparent.
        QCOMPARE(m->coloreMatRGB.rgb(), QColor(40, 50, 60).rgb());
        QCOMPARE(m->coloreSpeculareRGB, QColor(70, 80, 90));
        QVERIFY(qAbs(m->controlloSpeculare - 0.25) < 1e-7);
    }
    QCOMPARE(document.materiale.at(1)->coefficienteAmbientale, 0.75);
    QCOMPARE(document.materiale.at(3)->coefficienteAmbientale, 0.5);
    // The transparency's red is the alpha of the colour and of its entry.
    QCOMPARE(document.materiale.at(3)->coloreMatRGB.alpha(), 128);
    QCOMPARE(document.materiale.at(3)->coloreTrasparenzaRGB, QColor(128, 100, 110));
    QCOMPARE(document.materiale.at(1)->coloreMatRGB.alpha(), 255);
    QCOMPARE(l.reader->tabellaColori().size(), 3);
    // The entry in the colour table carries the alpha, and the segment with colour number 2 takes
    // it along. The favourite made from the same material, checked below, is opaque.
    QCOMPARE(l.reader->tabellaColori().at(2), QColor(2, 253, 7, 128));
    QCOMPARE(segmentsOf(document.mainHdl.first()).at(0)->getColorItem(), QColor(2, 253, 7, 128));
    QCOMPARE(document.coloriPreferiti,
             QVector<QColor>({QColor(0, 255, 7), QColor(1, 254, 7), QColor(2, 253, 7)}));
    QCOMPARE(document.nomiColoriPreferiti, QVector<QString>({"M0", "M1", "M2"}));
}

// A coefficient no document could hold (past a measure, or no number) takes
// the default: the drawing imported is one its own reader opens again.
void TestBinaryInterpretsFile::materialCoefficientsPastAMeasure_data()
{
    QTest::addColumn<float>("ambient");
    QTest::addColumn<float>("specular");
    QTest::addColumn<double>("ambientRead");
    QTest::addColumn<double>("specularRead");
    const float huge = 3e30f, none = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("ambient past a measure") << huge << 0.25f << 1.0 << double(0.25f);
    // The size is judged without the sign: a large negative value is replaced as well. The two
    // coefficients are judged separately, so the good 0.5 stays beside the replaced one.
    QTest::newRow("specular past a measure") << 0.5f << -huge << 0.5 << 0.2;
    QTest::newRow("neither a number") << none << none << 1.0 << 0.2;
}

// Runs one material through the import with the row's two coefficients. The defaults taken in
// their place are 1.0 for the ambient and 0.2 for the specular one.
void TestBinaryInterpretsFile::materialCoefficientsPastAMeasure()
{
    QFETCH(float, ambient);
    QFETCH(float, specular);
    QFETCH(double, ambientRead);
    QFETCH(double, specularRead);
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.materiali = materialiNumerati(1);
    doc.materiali[0].ambiente = ambient;
    doc.materiali[0].controllo = specular;
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, true), qPrintable(l.reader->errore()));
    const CTipoMateriale* m = document.materiale.at(1);
    QCOMPARE(m->coefficienteAmbientale, ambientRead);
    QCOMPARE(m->controlloSpeculare, specularRead);
}

// Names made unique by appending "x" against every slot, including those
// still carrying the default name; an empty name is "unknow" from the next
// name's check on.
void TestBinaryInterpretsFile::uniqueMaterialNames_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("names");
    // The third name is tried as Mattone, then as Mattonex, and both are taken, so it becomes
    // Mattonexx: the letter is added until no slot has the name.
    QTest::newRow("equal names") << QStringList{"Mattone", "Mattone", "Mattone"}
                                 << QStringList{"Mattone", "Mattonex", "Mattonexx"};
    // Slots that have not been named yet carry "Materiale base", so even the first material stored
    // under that name finds it taken.
    QTest::newRow("the default name") << QStringList{"Materiale base", "Legno", "Materiale base"}
                                      << QStringList{"Materiale basex", "Legno", "Materiale basexx"};
    QTest::newRow("empty name") << QStringList{"", "Legno", "unknow"}
                                << QStringList{"unknow", "Legno", "unknowx"};
    // The third name, A, is taken; with one x it meets the Ax that was there from the start, so it
    // gets a second x.
    QTest::newRow("a name of x") << QStringList{"Ax", "A", "A"} << QStringList{"Ax", "A", "Axx"};
}

// Collects the names from slot 1 on, since slot 0 holds a null pointer, and compares them all in
// one go so that a failure shows at which name the lists part.
void TestBinaryInterpretsFile::uniqueMaterialNames()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, names);
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.materiali = materialiNumerati(stored.size());
    for (int j = 0; j < stored.size(); ++j)
        doc.materiali[j].nome = stored.at(j).toLatin1();
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    QStringList got;
    for (int j = 1; j < document.materiale.size(); ++j)
        got << document.materiale.at(j)->nomeMateriale;
    QCOMPARE(got, names);
}

// The numbers the readers left on the elements, resolved against 100 old
// materials and fills of kinds 0, 2, 1, 0, 0.
void TestBinaryInterpretsFile::materialPass_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("fill");
    QTest::addColumn<int>("entry"); // the colour table's entry it takes
    QTest::addColumn<int>("kind");  // of the fill it takes
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("segment colour -3") << "segmento" << -3 << 0 << 3 << int(undefined) << 0 << false;
    // With 100 materials the table ends at entry 99. A colour number past it falls back to entry
    // 0, while -3 above is taken without its sign as entry 3.
    QTest::newRow("segment past the table") << "segmento" << 100 << 0 << 0 << int(undefined) << 0 << false;
    QTest::newRow("wall 250 of 100") << "muro" << 250 << 0 << 0 << int(undefined) << 0 << false;
    QTest::newRow("wall fill -1") << "muro" << 9 << -1 << 9 << int(diagonali) << 0 << false;
    // A positive code n names bitmap n - 1 and paints an opaque background; a negative one goes
    // through the fill map and leaves the background clear. Code 5 is therefore bitmap 4, the last
    // of the five.
    QTest::newRow("fill code 5") << "poligono" << 1 << 5 << 1 << int(bitmap) << 4 << true;
    QTest::newRow("fill code -1") << "poligono" << 1 << -1 << 1 << int(diagonali) << 0 << false;
    QTest::newRow("fill code -2, a tile") << "poligono" << 1 << -2 << 1 << int(tassello) << 0 << false;
    QTest::newRow("fill code -3, a hatch") << "poligono" << 1 << -3 << 1 << int(autocad) << 2 << false;
    // There are five fills, so code 99 is past the bitmaps and -9 past the map. Both leave the
    // element without a fill and do not fail the import.
    QTest::newRow("fill past the bitmaps") << "poligono" << 1 << 99 << 1 << int(undefined) << 0 << false;
    QTest::newRow("fill past the map") << "poligono" << 1 << -9 << 1 << int(undefined) << 0 << false;
    QTest::newRow("polygon -150") << "poligono" << -150 << 0 << 0 << int(undefined) << 0 << false;
}

// One check of the numbering for three kinds of element. The colour expected is computed from the
// entry, as (entry, 255 - entry, 7), and the material of the same number is one slot further on
// because slot 0 is empty.
void TestBinaryInterpretsFile::materialPass()
{
    QFETCH(QString, element);
    QFETCH(int, colour);
    QFETCH(int, fill);
    QFETCH(int, entry);
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(bool, opaque);
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Piano& floor = doc.piani[0];
    doc.materiali = materialiNumerati(100);
    doc.riempimenti = riempimentiDi({0, 2, 1, 0, 0});
    if (element == QLatin1String("segmento")) {
        floor.segmenti[0].colore = short(colour);
    } else if (element == QLatin1String("muro")) {
        floor.muri = {MvltDocumento::Muro::lungoX(0, 200, 30)};
        floor.muri[0].colore = short(colour);
        floor.muri[0].riempimento = short(fill);
    } else {
        MvltDocumento::Spezzata polygon;
        polygon.colore = short(colour);
        polygon.riempimento = short(fill);
        floor.spezzate = {polygon};
    }
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    const QColor expected(entry, 255 - entry, 7);
    CTipoLucRec* sheet = document.mainHdl.first();
    if (element == QLatin1String("segmento")) {
        QCOMPARE(segmentsOf(sheet).at(0)->getColorItem(), expected);
    } else if (element == QLatin1String("muro")) {
        CTipoMurRec* wall = wallsOf(sheet).value(0);
        QVERIFY(wall);
        QCOMPARE(wall->getColorItem(), expected);
        QCOMPARE(int(wall->tipoFill()), kind);
        // The index column has no meaning for an element without a fill, so it is compared only
        // where one is expected.
        if (kind != undefined)
            QCOMPARE(wall->indexFill(), index);
        // The ends take the material of the colour's entry.
        QCOMPARE(wall->muroMat(4), document.materiale.at(entry + 1));
    } else {
        const QList<CTipoSolSpezRec*> shapes = childrenOf<CTipoSolSpezRec>(sheet);
        QCOMPARE(shapes.size(), 1);
        CTipoSolSpezRec* polygon = shapes.first();
        QCOMPARE(polygon->getColorItem(), expected);
        QCOMPARE(polygon->tipoFill(), kind);
        if (kind != undefined)
            QCOMPARE(polygon->indexFill(), index);
        QCOMPARE(polygon->sfondoOpaco(), opaque);
        QCOMPARE(polygon->solaioMat(1), document.materiale.at(entry + 1));
        // Unset slots read as material 0.
        QCOMPARE(polygon->solaioMat(0), document.materiale.at(1));
    }
}

// Material numbers name slot number + 1; -1 and numbers past the list give
// no material.
void TestBinaryInterpretsFile::materialNumbersNameSlots()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.materiali = materialiNumerati(5);
    MvltDocumento::Piano& floor = doc.piani[0];
    MvltDocumento::Muro wall = MvltDocumento::Muro::lungoX(0, 200, 30);
    MvltDocumento::Scala stair;
    // The values cover no material, the first one, one in the middle and one far past the list of
    // five. The stair below takes the last valid number, 4, and the first invalid one, 5.
    const short materials[4] = {-1, 0, 3, 500};
    const short stairMaterials[4] = {4, 5, -7, 2};
    for (int i = 0; i < 4; ++i) {
        wall.materiali[i] = materials[i];
        stair.materiali[i] = stairMaterials[i];
    }
    floor.muri = {wall};
    floor.scale = {stair};
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    const QVector<CTipoMateriale*>& list = document.materiale;
    CTipoMurRec* made = wallsOf(document.mainHdl.first()).value(0);
    QVERIFY(made);
    // Negative material numbers give no material, unlike negative colour numbers, which are read
    // without their sign. A number n goes to slot n + 1, so 0 is slot 1 and 3 is slot 4.
    QCOMPARE(made->muroMat(2), nullptr);    // inner face: -1
    QCOMPARE(made->muroMat(0), list.at(1)); // outer face: 0
    QCOMPARE(made->muroMat(1), list.at(4)); // top: 3
    QCOMPARE(made->muroMat(3), nullptr);    // bottom: 500
    CTipoScalaRec* flight = childrenOf<CTipoScalaRec>(document.mainHdl.first()).value(0);
    QVERIFY(flight);
    QCOMPARE(flight->getScalMat(), list.at(5));
    QCOMPARE(flight->getScalAlzateMat(), nullptr);
    QCOMPARE(flight->getScalFianchiMat(), nullptr);
    QCOMPARE(flight->getScalInfMat(), list.at(3));
    QCOMPARE(flight->getColorItem(), QColor(4, 251, 7));
}

// An opening's colour number also names its outer material, its own number
// the inner one; a text takes its colour.
void TestBinaryInterpretsFile::openingAndTextTakeTheirNumbers()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    // 25 materials make the numbers 0 to 24 valid, enough for the 21 that the opening uses.
    doc.materiali = materialiNumerati(25);
    MvltDocumento::Piano& floor = doc.piani[0];
    floor.muri = {MvltDocumento::Muro::lungoX(0, 400, 30)};
    MvltDocumento::Apertura opening;
    opening.colore = 8;
    opening.materiale = 21;
    floor.aperture = {opening};
    MvltDocumento::Testo text;
    text.colore = 6;
    floor.testi = {text};
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    const QVector<CTipoMateriale*>& list = document.materiale;
    CTipoMurRec* wall = wallsOf(document.mainHdl.first()).value(0);
    QVERIFY(wall);
    const QList<CTipoAperturaRec*> openings = childrenOf<CTipoAperturaRec>(wall);
    QCOMPARE(openings.size(), 1);
    // Side 0 is the inner one and takes the opening's own material, 21, at slot 22. Side 1 takes
    // the colour number 8, at slot 9, the same entry its colour comes from.
    QCOMPARE(openings.first()->getMateriale(0), list.value(22));
    QCOMPARE(openings.first()->getMateriale(1), list.value(9));
    QCOMPARE(openings.first()->getColorItem(), QColor(8, 247, 7));
    const QList<CTipoTxtRec*> texts = childrenOf<CTipoTxtRec>(document.mainHdl.first());
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first()->getColorItem(), QColor(6, 249, 7));
}

// A material table whose check value is not its length still imports, and
// the user is told the materials may be wrong.
void TestBinaryInterpretsFile::wrongCheckValueWarns()
{
    DocumentoProva document;
    MvltDocumento doc = soloSegmenti();
    doc.materiali = materialiNumerati(2);
    // The fixture writes a wrong check value and leaves the material data itself alone. The
    // materials can therefore still be counted, and the import is expected to succeed with a
    // warning.
    doc.controlloErrato = true;
    MessageRecord record;
    Lettore l(doc.bytes(), &document);
    QVERIFY2(l.reader->startInterpreter(false, false), qPrintable(l.reader->errore()));
    QVERIFY(l.reader->materialiErrati());
    QCOMPARE(document.materiale.size(), 3);
    QCOMPARE(record.texts().size(), 1);
    QVERIFY(record.texts().first().contains(QStringLiteral("vecchio.mvlt")));
    QVERIFY(record.texts().first().contains(QStringLiteral("materiali")));
}

// Cut anywhere, the file is refused with a message naming it and the
// document keeps its floors.
void TestBinaryInterpretsFile::everyTruncationIsRefused()
{
    DocumentoProva document;
    const QList<CTipoLucRec*> before = document.mainHdl;
    // The floor's children are counted too, since a refused import could leave the list of floors
    // alone and still have added elements to them.
    const int children = before.first()->childItems().size();
    MvltDocumento doc = soloSegmenti();
    MvltDocumento::Piano sheet;
    sheet.tipo = '1';
    sheet.segmenti = {MvltDocumento::Segmento()};
    doc.piani.append(sheet);
    const QByteArray whole = doc.bytes();
    // All the cuts run against one document, so anything a refused import left behind would pile
    // up and show in the checks after the loop. Length 0, an empty file, is among them.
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
    // The seed is fixed, so each run makes the same 10000 files and a failure can be repeated.
    QRandomGenerator random(59);
    int refused = 0;
    for (int i = 0; i < 10000; ++i) {
        QByteArray bytes = whole;
        // One to four bytes are changed in each round. A byte may be hit twice or get the value it
        // had, so some rounds can read as the untouched file; success is not treated as an error.
        const int changes = 1 + random.bounded(4);
        for (int c = 0; c < changes; ++c)
            bytes[random.bounded(bytes.size())] = char(random.bounded(256));
        Lettore l(bytes, &document);
        // Reads through leggiTutto and not through startInterpreter, so these rounds exercise the
        // reading of the bytes. A refusal must come with a message that names the file.
        if (!l.reader->leggiTutto(false)) {
            ++refused;
            QVERIFY(l.reader->errore().contains(QStringLiteral("vecchio.mvlt")));
        }
        QVERIFY(l.buffer.pos() <= bytes.size());
    }
    // If no change were ever refused, the loop would show nothing about damaged data, for example
    // because the changes were not reaching the reader.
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
    // Of the three slab records the grid and the triangles become meshes. The plain one is counted
    // further down among the polygons, together with two polylines.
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
    // The one message is about the picture left out. A second one would mean that the fills or the
    // materials of the fixture are not sound.
    QCOMPARE(record.texts().size(), 1);
    // The tail: fills, lights, materials and the layout.
    QCOMPARE(document.bitmapFill.size(), 3);
    QCOMPARE(document.diagonaleFill.size(), 1);
    QCOMPARE(document.diagonaleFill.first()->diag.size(), 3);
    QCOMPARE(document.tasselloFill.size(), 1);
    QCOMPARE(document.hatchFill.size(), 3);
    QCOMPARE(l.reader->luci().size(), 2);
    // The default light hangs under the floor, and the directional one stays on the overlay, in
    // the order of the records.
    QCOMPARE(l.reader->luci().at(0)->parentItem(), static_cast<QGraphicsItem*>(floor));
    QCOMPARE(l.reader->luci().at(1)->parentItem(), static_cast<QGraphicsItem*>(document.overlayLayer));
    QCOMPARE(document.materiale.size(), 4);
    QCOMPARE(document.materiale.at(1)->nomeMateriale, QStringLiteral("M0"));
    QCOMPARE(document.materiale.at(2)->nomeMateriale, QStringLiteral("M0x"));
    QCOMPARE(document.materiale.at(3)->nomeMateriale, QStringLiteral("M2"));
    QCOMPARE(document.layoutList.size(), 1);
    QCOMPARE(document.layoutList.first()->layoutPiano.size(), 1);
    QVERIFY(l.buffer.atEnd());
}

// The same cuts over a file that holds a record of each kind. A count or a size that is read
// without checking what is left would show up here as a crash or as an import that succeeds too
// early.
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

// Damages the larger fixture in the same way, with a seed of its own. Here the changes can also
// reach the counts, indices and sizes of slabs, polylines, pictures, fills, lights and materials.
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

// Creates the application object that the graphics items, fonts and pixmaps need, and then runs
// the slots. The .moc file has to be included after it because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestBinaryInterpretsFile)
#include "tst_binaryinterpretsfile.moc"
