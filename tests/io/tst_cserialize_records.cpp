/*
 * Checks that line types, materials, textures and printer settings come back from a QDataStream as
 * they were written, and that older, damaged or out-of-range records end in a known state. The
 * record tests pass a streaming lambda to writtenBy, open a second stream on the bytes it returns,
 * and compare fields, stream status and what is left unread. Materials and the printer routines go
 * through one Documento, made before the first test and deleted after the last, so a flag set on
 * it reaches later tests unless it is put back. A hand-built printer record lets one field at a
 * time be made wrong. The progress dialog is checked without a stream.
 */
#include <QDataStream>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QtTest>

#include <cmath>

#include "Dialog/dialogaperturadocumento.h"
#include "document/documento.h"
#include "documentoprova.h"
#include "styles/cmatmetalosp.h"
#include "styles/cmatthinglasslosp.h"
#include "styles/ctipolinea.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "streambytes.h"
#include "testenvironment.h"
#include "testmaterials.h"

namespace {

// A printer record as the table of its fields gives it, with the integer
// field numbered field (counting from 1, strings included) set to value.
QByteArray printerRecord(int field, qint32 value)
{
    // The position in this list plus one is the field number: colour mode is 6, copies 7,
    // resolution 21. The rows of printerRecordOutOfRange_data rely on these numbers, so an entry
    // put in the middle shifts every row that points past it.
    const QVector<QVariant> fields = {123,
                                      QStringLiteral("P"),
                                      595,
                                      842,
                                      1,
                                      int(QPrinter::Color),
                                      2,
                                      QStringLiteral("c"),
                                      QStringLiteral("d"),
                                      int(QPrinter::DuplexNone),
                                      1,
                                      0,
                                      int(QPageLayout::Portrait),
                                      QString(),
                                      int(QPrinter::PdfFormat),
                                      int(QPrinter::FirstPageFirst),
                                      int(QPrinter::OnlyOne),
                                      QString(),
                                      int(QPrinter::AllPages),
                                      QStringLiteral("P"),
                                      72};
    return writtenBy([&](QDataStream& out) {
        for (int i = 0; i < fields.size(); ++i) {
            // A string entry never looks at field, so a number that falls on a string leaves the
            // record unaltered, as does 0. The empty QString() entries still have the type String
            // and go out as strings, not as integers.
            if (fields.at(i).type() == QVariant::String)
                out << fields.at(i).toString();
            else
                out << qint32(i + 1 == field ? value : fields.at(i).toInt());
        }
        // Four doubles close the record after the 21 numbered fields. They have no field number
        // and cannot be replaced through value.
        out << 1.0 << 2.0 << 3.0 << 4.0;
    });
}

} // namespace

// The style-table records of a document, the printer record and the
// progress box.
class TestCSerializeRecords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the private slots through the meta-object. A slot named like a test with _data
    // added fills that test's table, and the test then runs once per row.
    void initTestCase();
    void cleanupTestCase();

    void lineTypeRoundTrip_data();
    void lineTypeRoundTrip();
    void lineTypeEquality_data();
    void lineTypeEquality();
    void lineTypeReadReplacesPattern();
    void lineTypeImpossibleCount();

    void materialRoundTrip_data();
    void materialRoundTrip();
    void materialOlderForm();
    void materialLostTextureWrittenOff();
    void materialDefaultGetsAlphaZero();
    void materialEqualityIgnoresImagesAndPhotoreal();
    void materialIndexOf();
    void textureOffsetsBySeries();

    void printerRoundTrip();
    void printerRecordShape();
    void printerRecordOutOfRange_data();
    void printerRecordOutOfRange();

    void progressBox();

private:
    // Shared by all tests. It supplies oggetto() for the materials and does the reading and
    // writing of printer records.
    Documento* m_window = nullptr;
};

void TestCSerializeRecords::initTestCase()
{
    m_window = new DocumentoProva;
}

void TestCSerializeRecords::cleanupTestCase()
{
    delete m_window;
}

void TestCSerializeRecords::lineTypeRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<qreal>>("pattern");
    QTest::newRow("solid") << "Continua" << QVector<qreal>();
    QTest::newRow("dash dot") << "tratto punto" << QVector<qreal>{0.353, 0.212, 0.001, 0.212};
    QTest::newRow("odd count") << "strano" << QVector<qreal>{1, 2, 3};
}

void TestCSerializeRecords::lineTypeRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QVector<qreal>, pattern);
    CTipoLinea a;
    a.setNome(name);
    *a.dashPattern() = pattern;
    const QByteArray bytes = writtenBy([&](QDataStream& out) { out << a; });
    // The layout is pinned down to the byte: a 4-byte length, 2 bytes per UTF-16 character, a
    // 4-byte count and 8 bytes per dash. For "tratto punto" with four dashes that is 4 + 24 + 4 +
    // 32 = 64.
    QCOMPARE(bytes.size(), 4 + name.size() * 2 + 4 + 8 * pattern.size());

    CTipoLinea b;
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    in >> b;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(a == b);
    // The pattern is compared on its own as well, so an operator== that overlooked it could not
    // hide a bad read.
    QCOMPARE(*b.dashPattern(), pattern);
}

void TestCSerializeRecords::lineTypeEquality_data()
{
    QTest::addColumn<QString>("nameB");
    QTest::addColumn<qreal>("lastB");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << "Punti" << 0.143 << true;
    QTest::newRow("case of one letter") << "punti" << 0.143 << false;
    QTest::newRow("last digit") << "Punti" << 0.144 << false;
    // Here a gets NaN as its last dash too, so both patterns hold the same entries. They must
    // still compare unequal, because NaN is not equal to itself.
    QTest::newRow("not a number") << "Punti" << qreal(NAN) << false;
}

void TestCSerializeRecords::lineTypeEquality()
{
    QFETCH(QString, nameB);
    QFETCH(qreal, lastB);
    QFETCH(bool, equal);
    CTipoLinea a;
    a.setNome(QStringLiteral("Punti"));
    *a.dashPattern() << 0.071 << (std::isnan(lastB) ? qreal(NAN) : 0.143);
    CTipoLinea b;
    b.setNome(nameB);
    *b.dashPattern() << 0.071 << lastB;
    QCOMPARE(a == b, equal);
}

void TestCSerializeRecords::lineTypeReadReplacesPattern()
{
    CTipoLinea four;
    *four.dashPattern() << 1 << 2 << 3 << 4;
    const QByteArray bytes = writtenBy([&](QDataStream& out) { out << four; });
    // The target starts longer than the record. A read that appended would end with ten entries,
    // and one that overwrote in place would leave 1, 2, 3, 4, 9, 9.
    CTipoLinea six;
    *six.dashPattern() << 9 << 9 << 9 << 9 << 9 << 9;
    QDataStream in(bytes);
    in >> six;
    QCOMPARE(*six.dashPattern(), (QVector<qreal>{1, 2, 3, 4}));
}

void TestCSerializeRecords::lineTypeImpossibleCount()
{
    // The count promises 100000000 dashes, 800 MB of doubles, and no data follows it. The read has
    // to report corrupt data, not merely a stream that ended early, and leave the pattern empty.
    const QByteArray bytes = writtenBy([](QDataStream& out) { out << QStringLiteral("x") << qint32(100000000); });
    CTipoLinea lineType;
    QDataStream in(bytes);
    in >> lineType;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(lineType.dashPattern()->isEmpty());
}

void TestCSerializeRecords::materialRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("plain") << int(OBJ);
    QTest::newRow("gold") << int(METAL);
    QTest::newRow("thin glass") << int(THINGLASS);
    QTest::newRow("alloy") << int(ALLOY);
}

void TestCSerializeRecords::materialRoundTrip()
{
    QFETCH(int, kind);
    CTipoMateriale a(m_window->oggetto());
    sampleMaterial(a);
    a.matOsp = TipoMatOsp(kind);
    // Only METAL and THINGLASS get a detail object in matOSP. OBJ and ALLOY go without one, and
    // after the read b must have a null pointer for them.
    if (kind == METAL) {
        auto* metal = new CMatMetalOsp(METAL, &a);
        metal->tipoMetal = ORO;
        metal->eta = QVector3D(0.2f, 0.4f, 1.5f);
        metal->k = QVector3D(3, 2.5f, 1.9f);
        a.matOSP = metal;
    } else if (kind == THINGLASS) {
        auto* glass = new CMatThinGlasslOsp(THINGLASS, &a);
        glass->eta = 1.2f;
        glass->thickness = 3;
        a.matOSP = glass;
    }
    const QByteArray bytes = writtenBy([&](QDataStream& out) { out << a; });

    CTipoMateriale b(m_window->oggetto());
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    in >> b;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Reading to the exact end shows that the reader took the detail block of this kind in full. A
    // leftover would be taken for the start of whatever follows in a document.
    QVERIFY(in.atEnd());
    QCOMPARE(b.m_serieDocMat, 102);
    QCOMPARE(b.matOsp, TipoMatOsp(kind));
    // These expected values are not set in this method, so they have to be kept in step with what
    // sampleMaterial puts into a.
    QCOMPARE(b.coloreMatRGB, QColor(10, 20, 30, 200));
    QCOMPARE(b.coloreTrasparenzaRGB, QColor(200, 200, 200));
    QCOMPARE(b.nomeMateriale, a.nomeMateriale);
    QCOMPARE(b.coefficienteAmbientale, 0.5);
    QCOMPARE(b.controlloSpeculare, 2.25);
    if (kind == METAL) {
        // The cast checks that the read built the concrete class and not just some detail object.
        // On a null result QVERIFY leaves the test before the pointer is used.
        auto* metal = dynamic_cast<CMatMetalOsp*>(b.matOSP);
        QVERIFY(metal);
        QCOMPARE(metal->tipoMetal, ORO);
        QCOMPARE(metal->eta, QVector3D(0.2f, 0.4f, 1.5f));
        QCOMPARE(metal->k, QVector3D(3, 2.5f, 1.9f));
    } else if (kind == THINGLASS) {
        auto* glass = dynamic_cast<CMatThinGlasslOsp*>(b.matOSP);
        QVERIFY(glass);
        QCOMPARE(glass->eta, 1.2f);
        QCOMPARE(glass->thickness, 3.0f);
    } else {
        QVERIFY(!b.matOSP);
    }
}

void TestCSerializeRecords::materialOlderForm()
{
    CTipoMateriale a(m_window->oggetto());
    a.matOsp = METAL;
    a.textureDiffuse = new CtipoTexture(102, &a);
    a.textureDiffuse->offsetY = 7;
    a.textureAttiva = true;
    // The flag switches the writer to the older form. It is cleared straight after the write
    // because the window is shared, and later tests would otherwise write the older form as well.
    m_window->salvaVersione25 = true;
    const QByteArray bytes = writtenBy([&](QDataStream& out) { out << a; });
    m_window->salvaVersione25 = false;

    CTipoMateriale b(m_window->oggetto());
    QDataStream in(bytes);
    in >> b;
    QVERIFY(in.atEnd());
    // The older form reads back as series 101, and the METAL kind set above comes back as OBJ
    // without a detail object. The texture offset does survive, which agrees with
    // textureOffsetsBySeries, where series 101 reads offsets.
    QCOMPARE(b.m_serieDocMat, 101);
    QCOMPARE(b.matOsp, OBJ);
    QVERIFY(!b.matOSP);
    QVERIFY(b.isValid());
    QCOMPARE(b.textureDiffuse->offsetY, 7.0);
}

void TestCSerializeRecords::materialLostTextureWrittenOff()
{
    CTipoMateriale a(m_window->oggetto());
    // The texture is switched on while no texture object has been given to the material.
    a.textureAttiva = true;
    const QByteArray bytes = writtenBy([&](QDataStream& out) { out << a; });
    // Writing changes the source material: the flag is cleared in a itself, not only in the bytes.
    // Code that saves a material must expect this.
    QVERIFY(!a.textureAttiva);
    CTipoMateriale b(m_window->oggetto());
    QDataStream in(bytes);
    in >> b;
    QVERIFY(in.atEnd());
    QVERIFY(!b.textureAttiva);
    QVERIFY(!b.textureDiffuse);
}

void TestCSerializeRecords::materialDefaultGetsAlphaZero()
{
    // Nothing is set on this material, so the test fixes what a freshly constructed one turns into
    // after a write and a read: a colour with alpha 0 and an opaque black transparency colour.
    CTipoMateriale a(m_window->oggetto());
    const QByteArray bytes = writtenBy([&](QDataStream& out) { out << a; });
    CTipoMateriale b(m_window->oggetto());
    QDataStream in(bytes);
    in >> b;
    QCOMPARE(b.coloreMatRGB.alpha(), 0);
    QCOMPARE(b.coloreTrasparenzaRGB, QColor(Qt::black));
}

void TestCSerializeRecords::materialEqualityIgnoresImagesAndPhotoreal()
{
    CTipoMateriale a(m_window->oggetto());
    CTipoMateriale b(m_window->oggetto());
    for (CTipoMateriale* m : {&a, &b}) {
        m->textureDiffuse = new CtipoTexture(102, m);
        m->textureDiffuse->hBitDiffuse = new QImage(2, 2, QImage::Format_RGB32);
        m->textureAttiva = true;
    }
    // A new QImage of this format has undefined pixels, so both are filled. Red against blue makes
    // sure the images really differ while the materials count as equal.
    a.textureDiffuse->hBitDiffuse->fill(Qt::red);
    b.textureDiffuse->hBitDiffuse->fill(Qt::blue);
    b.matOsp = GLASS;
    QVERIFY(a == b);
    // The images and matOsp still differ here, so this field alone has to break the equality. If a
    // constructed material has controlloSpeculare at 1, the gap is only 1e-9 and the comparison
    // must not round it away.
    b.controlloSpeculare = 1 + 1e-9;
    QVERIFY(!(a == b));
}

void TestCSerializeRecords::materialIndexOf()
{
    // The list starts with a null entry, so the search has to step over it and the first material
    // added gets index 1.
    QVector<CTipoMateriale*> list{nullptr};
    auto* first = new CTipoMateriale(m_window->oggetto());
    first->nomeMateriale = QStringLiteral("Legno");
    QCOMPARE(first->indexOf(list), 1);
    QCOMPARE(first->nomeMateriale, QStringLiteral("Legno"));

    auto* second = new CTipoMateriale(m_window->oggetto());
    second->nomeMateriale = QStringLiteral("Legno_1");
    second->coloreMatRGB = Qt::red;
    QCOMPARE(second->indexOf(list), 2);

    auto* third = new CTipoMateriale(m_window->oggetto());
    third->nomeMateriale = QStringLiteral("Legno");
    third->coloreMatRGB = Qt::green;
    // The colour makes this a new material, but its name is taken. "Legno" belongs to the first
    // and "Legno_1" to the second, so indexOf renames it to "Legno_2" and adds it at index 3.
    QCOMPARE(third->indexOf(list), 3);
    QCOMPARE(third->nomeMateriale, QStringLiteral("Legno_2"));

    // An equal material finds its entry and the list stays as it was.
    CTipoMateriale same(m_window->oggetto());
    same.nomeMateriale = QStringLiteral("Legno_1");
    same.coloreMatRGB = Qt::red;
    QCOMPARE(same.indexOf(list), 2);
    // Four entries are the null one and the three added materials. The local object must not have
    // joined the list.
    QCOMPARE(list.size(), 4);
    delete first;
    delete second;
    delete third;
}

void TestCSerializeRecords::textureOffsetsBySeries()
{
    CtipoTexture a(102, nullptr);
    a.offsetX = 4;
    a.offsetY = 5;
    const QByteArray bytes = writtenBy([&](QDataStream& out) { out << a; });
    // The series given to the constructor decides what is read. Series 100 does not take the
    // offsets: offsetX stays 0 and the two doubles, 16 bytes, remain in the stream. Series 101
    // reads the same bytes to the end.
    CtipoTexture old(100, nullptr);
    QDataStream in(bytes);
    in >> old;
    QCOMPARE(old.offsetX, 0.0);
    QCOMPARE(int(in.device()->bytesAvailable()), 16);
    CtipoTexture current(101, nullptr);
    QDataStream again(bytes);
    again >> current;
    QCOMPARE(current.offsetY, 5.0);
    QVERIFY(again.atEnd());
}

void TestCSerializeRecords::printerRoundTrip()
{
    QPrinter a(QPrinter::HighResolution);
    a.setOutputFormat(QPrinter::PdfFormat);
    a.setOutputFileName(QStringLiteral("/tmp/prova.pdf"));
    a.setPageSize(QPageSize(QPageSize::A3));
    a.setCollateCopies(true);
    a.setColorMode(QPrinter::GrayScale);
    a.setCopyCount(3);
    a.setCreator(QStringLiteral("VeltoCad"));
    a.setDocName(QStringLiteral("Pianta"));
    a.setFullPage(true);
    a.setPageOrientation(QPageLayout::Landscape);
    a.setPageOrder(QPrinter::LastPageFirst);
    a.setPrintRange(QPrinter::PageRange);
    a.setPrintProgram(QStringLiteral("/bin/lpr"));
    a.setPrinterName(QStringLiteral("Ufficio"));
    a.setDuplex(QPrinter::DuplexLongSide);
    a.setResolution(600);
    const QByteArray bytes = writtenBy([&](QDataStream& out) { m_window->printerSerialize(out, a); });

    // The target gets its own resolution, file, program and margins, so it shows which settings
    // the record replaces and which it must leave alone.
    QPrinter b(QPrinter::ScreenResolution);
    b.setOutputFormat(QPrinter::PdfFormat);
    b.setOutputFileName(QStringLiteral("/tmp/propria.pdf"));
    b.setPrintProgram(QStringLiteral("propria"));
    b.setPageMargins(QMarginsF(7, 8, 9, 10), QPageLayout::Millimeter);
    // The margins are read back from b instead of being repeated as numbers, so any adjustment by
    // QPrinter is already in the expected value.
    const QMarginsF margins = b.pageLayout().margins();
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    m_window->printerDeserialize(in, b);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    // A document never chooses the file to write nor the program to run.
    QCOMPARE(b.outputFileName(), QStringLiteral("/tmp/propria.pdf"));
    QCOMPARE(b.outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(b.printProgram(), QStringLiteral("propria"));
    // Name, duplex and resolution are compared with what a reports, not with the literals set
    // above, since QPrinter may not accept a requested value as given.
    QCOMPARE(b.printerName(), a.printerName());
    QCOMPARE(b.duplex(), a.duplex());
    // The size is compared in points, so the page need not come back with the same page size name.
    QCOMPARE(b.pageLayout().pageSize().sizePoints(), a.pageLayout().pageSize().sizePoints());
    QVERIFY(b.collateCopies());
    QCOMPARE(b.colorMode(), QPrinter::GrayScale);
    QCOMPARE(b.copyCount(), 3);
    QCOMPARE(b.creator(), QStringLiteral("VeltoCad"));
    QCOMPARE(b.docName(), QStringLiteral("Pianta"));
    QVERIFY(b.fullPage());
    QCOMPARE(b.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(b.pageOrder(), QPrinter::LastPageFirst);
    QCOMPARE(b.printRange(), QPrinter::PageRange);
    QCOMPARE(b.resolution(), a.resolution());
    // The record ends with four doubles, and the read consumes them, yet b keeps the margins it
    // had before.
    QCOMPARE(b.pageLayout().margins(), margins);
}

void TestCSerializeRecords::printerRecordShape()
{
    // The fields are read one by one without printerDeserialize. A writer and reader that changed
    // their layout together would still pass the round trip, but not this test.
    QPrinter p;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setPrinterName(QString());
    const QByteArray bytes = writtenBy([&](QDataStream& out) { m_window->printerSerialize(out, p); });
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 first = 0;
    qint32 value = 0;
    QString name, text, nameAgain;
    in >> first >> name;
    for (int i = 0; i < 5; ++i) // size, collation, colour, copies
        in >> value;
    in >> text >> text;         // creator, document
    for (int i = 0; i < 4; ++i) // duplex, fonts, full page, orientation
        in >> value;
    in >> text;                 // output file
    for (int i = 0; i < 3; ++i) // format, order, paper source
        in >> value;
    in >> text >> value >> nameAgain >> value; // program, range, name, resolution
    double margin = 0;
    for (int i = 0; i < 4; ++i)
        in >> margin;
    // A field too few runs past the end and one too many leaves bytes over, so the two checks
    // together hold the record to 15 integers, 6 strings and 4 doubles.
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(first, 123);
    // The printer name is stored twice, as the second field and again just before the resolution.
    QCOMPARE(nameAgain, name);
}

// A value outside its enumeration (or no resolution) is refused before any
// field reaches the printer.
void TestCSerializeRecords::printerRecordOutOfRange_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("read");
    // No field has the number 0, so this row reads the record unaltered. It proves that the other
    // rows fail because of their one changed value.
    QTest::newRow("sound") << 0 << 0 << true;
    QTest::newRow("colour mode") << 6 << 2 << false;
    QTest::newRow("duplex") << 10 << 4 << false;
    // 16777216 is 2 to the power 24, so its low three bytes are zero. A check made after narrowing
    // the value would see 0, which is Portrait, and let it through.
    QTest::newRow("orientation") << 13 << 16777216 << false;
    QTest::newRow("output format") << 15 << 2 << false;
    // The one row below the range; the other enumeration rows lie just past the upper end or
    // further. A check of the upper bound alone would miss it.
    QTest::newRow("page order") << 16 << -1 << false;
    QTest::newRow("paper source") << 17 << int(QPrinter::LastPaperSource) + 1 << false;
    QTest::newRow("print range") << 19 << 4 << false;
    QTest::newRow("resolution") << 21 << 0 << false;
}

void TestCSerializeRecords::printerRecordOutOfRange()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(bool, read);
    QPrinter p(QPrinter::ScreenResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    // The record holds 2 copies and the name "d", so 5 and "prima" show whether anything was
    // applied. Copies are field 7 and the resolution is field 21: a reader that applied fields as
    // they came would already have set 2 before meeting the bad resolution.
    p.setCopyCount(5);
    p.setDocName(QStringLiteral("prima"));
    // The stream keeps its own shared copy of the byte array, so passing a temporary is fine.
    QDataStream in(printerRecord(field, value));
    in.setVersion(_DataStream_);
    m_window->printerDeserialize(in, p);
    QCOMPARE(in.status() == QDataStream::Ok, read);
    // A refused record is still read to its end, margins included, so the stream position does not
    // depend on the outcome.
    QVERIFY(in.atEnd());
    QCOMPARE(p.copyCount(), read ? 2 : 5);
    QCOMPARE(p.docName(), read ? QStringLiteral("d") : QStringLiteral("prima"));
}

void TestCSerializeRecords::progressBox()
{
    DialogAperturaDocumento box;
    QCOMPARE(box.objectName(), QStringLiteral("DialogAperturaDocumento"));
    QCOMPARE(box.size(), QSize(400, 185));
    QCOMPARE(box.windowTitle(), QStringLiteral("-"));
    QCOMPARE(box.label(), QStringLiteral("Sto aprendo un progetto ....."));
    // The child is looked up by its object name, so that name is part of what the dialog has to
    // keep.
    auto* label = box.findChild<QLabel*>(QStringLiteral("label"));
    QVERIFY(label);
    QCOMPARE(label->geometry(), QRect(20, 80, 361, 20));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    // The text is read from the child widget and not through box.label(), which shows that
    // setLabel reaches what is on screen.
    box.setLabel(QStringLiteral("Leggo materiali"));
    QCOMPARE(label->text(), QStringLiteral("Leggo materiali"));
}

// The class with Q_OBJECT is declared in a source file, so the moc output must be included at the
// end, after the full declaration.
VELTOCAD_TEST_MAIN(TestCSerializeRecords)
#include "tst_cserialize_records.moc"
