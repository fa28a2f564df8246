/*
 * Checks how a document's fill styles are stored and compared: the binary record of one fill, and
 * the block that holds the six fill libraries one after another. Helpers build fills with known
 * values; recordOf() and readInto() carry a single fill through bytes, block() and readBlock() the
 * libraries. Document state must be set before a block call: salvaApriOggetto switches writing to
 * the used fills and reading to merging, and the file version decides whether hatch patterns are
 * expected. Some cases spell out bytes by hand, so a change of record layout has to be followed
 * there too.
 */
#include <memory>

#include <QBitmap>
#include <QtTest>

#include "document/documento.h"
#include "documentoprova.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "testenvironment.h"

namespace {

// The stream version is set before the first write because Qt encodes brushes and images
// differently from version to version; readInto() has to set the same one.
QByteArray recordOf(CTipoFill& fill)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    out << fill;
    return bytes;
}

// Besides a good status it demands that the reader has used up the record: bytes left over would
// shift whatever follows the fill in a block. QCOMPARE and QVERIFY return from this helper only,
// so after a failure the calling test still runs its next lines.
void readInto(CTipoFill& fill, const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    in >> fill;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
}

// Makes one line family per step, in the order given. The offset follows from the step, 0.7 giving
// 0.35, so fills built with different steps differ in offset as well. The colour stays as the
// constructor left it.
CTipoDiagonaleFill* diagonal(Documento* w, const QString& name, QVector<double> steps, double angle = 45)
{
    auto* fill = new CTipoDiagonaleFill(w->oggetto());
    fill->setNomeFill(name);
    for (double step : steps) {
        auto* family = new CTipoTratteggioDiagonale(w->oggetto());
        family->passo = step;
        family->angolo = angle;
        family->spessore = 2;
        family->m_listTipoLinea = 1;
        family->offSet = step / 2;
        fill->diag.append(family);
    }
    return fill;
}

CTipoHatchRecFill* hatch(Documento* w, const QString& name, double dash0)
{
    auto* fill = new CTipoHatchRecFill(w->oggetto());
    fill->setNomeFill(name);
    fill->angle = 30;
    fill->scale = 2;
    fill->originPointX = 1;
    fill->originPointY = -1;
    CTipoHatchRecFill::tipoDiagScalFill line;
    line.angle = 45;
    line.offsetY = 0.5;
    // nDash is 1 while two dashes are filled in: recordsRoundTrip() expects dash[1] back, so
    // values beyond the count belong to the record too.
    line.nDash = 1;
    line.dash[0] = dash0;
    line.dash[1] = -0.2;
    fill->arrDash = {line, line};
    fill->numTotLine = 2;
    return fill;
}

// A library object of segments, each given by its end points.
CTipoObjRec* drawing(Documento* w, const QVector<QLineF>& segments)
{
    auto* object = new CTipoObjRec(nullptr, w);
    for (const QLineF& line : segments)
        new CTipoSegRec(line, object, w);
    // Taken after the loop, since the box has to cover the segments; tile comparison is expected
    // to tell drawings with different boxes apart.
    object->setBoundingRect(object->calculateBoundingBox());
    return object;
}

// object may be null for a tile without a drawing. A tile that is to be read gets the same second
// constructor argument: tileRecordHoldsItsObjectRecord() sets no drawing on its reader and finds a
// CTipoObjRec there after the read.
CTipoTasselloFill* tileOf(Documento* w, CTipoObjRec* object)
{
    auto* tile = new CTipoTasselloFill(w->oggetto(), &CTipoObjRec::nuovoTassello);
    tile->oggetto = object;
    return tile;
}

QByteArray block(Documento& w)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    w.fillsSerialize(out);
    return bytes;
}

// Returns the status instead of checking it, so that damaged blocks can go through here too.
// Unread bytes are not looked for, unlike in readInto().
QDataStream::Status readBlock(Documento& w, const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    w.fillsDeserialize(in);
    return in.status();
}

// Gives a known start, whatever a new document brings along, so that counts and indexes can be
// stated as plain numbers. The lists hold plain pointers: clearing them drops the entries and
// destroys no fill.
void clearLibraries(Documento& w)
{
    w.bitmapFill.clear();
    w.bitmapImage.clear();
    w.diagonaleFill.clear();
    w.tasselloFill.clear();
    w.gradienteFill.clear();
    w.hatchFill.clear();
}

} // namespace

class TestOptionBlockFills : public QObject
{
    Q_OBJECT

private slots:
    void textureBrushIsWrittenTwiceAndReadBack();
    void textureWithAnotherStyleFieldReadsAsReopened_data();
    void textureWithAnotherStyleFieldReadsAsReopened();
    void recordsRoundTrip();
    void gradientModeIsNotStored();
    void equality_data();
    void equality();
    void indexFillIsByIdentity();
    void blockCountsFollowLibraryOrder();
    void replaceModeDropsWithoutDestroying();
    void olderSeriesHasNoHatchPatterns();
    void mergeModeReusesEqualFills();
    void mergeTakesLastEqualEntry();
    void subsetWritesUsedFillsOnly();
    void tileTravelsWithItsObject();
    void tileRecordHoldsItsObjectRecord_data();
    void tileRecordHoldsItsObjectRecord();
    void tileEquality_data();
    void tileEquality();
    void damagedTileIsRefused();
    void damagedCountStops();
};

void TestOptionBlockFills::textureBrushIsWrittenTwiceAndReadBack()
{
    DocumentoProva w;
    CTipoFillBitmap fill(w.oggetto());
    fill.setNomeFill(QStringLiteral("trama"));
    QPixmap texture(8, 8);
    texture.fill(Qt::red);
    fill.setFillBrush(QBrush(texture));
    QCOMPARE(fill.fillBrush().style(), Qt::TexturePattern);
    const QByteArray bytes = recordOf(fill);

    CTipoFillBitmap read(w.oggetto());
    readInto(read, bytes);
    QCOMPARE(read.nomeFill(), QStringLiteral("trama"));
    QCOMPARE(read.fillBrush().style(), Qt::TexturePattern);
    QCOMPARE(read.fillBrush().texture().size(), QSize(8, 8));

    CTipoFillImage plain(w.oggetto());
    plain.setFillBrush(QBrush(Qt::blue, Qt::Dense4Pattern));
    // Without a texture nothing follows the style field.
    QDataStream probe(recordOf(plain));
    // The fields are taken in stored order: a version number, the name, the brush, and the style
    // once more as a 32-bit integer. The brush is decoded by Qt, so the stream version has to be
    // set before it is read.
    probe.setVersion(_DataStream_);
    qint32 version = 0, style = 0;
    QString name;
    QBrush brush;
    probe >> version >> name >> brush >> style;
    QCOMPARE(version, 100);
    QCOMPARE(style, qint32(Qt::Dense4Pattern));
    QVERIFY(probe.atEnd());
}

void TestOptionBlockFills::textureWithAnotherStyleFieldReadsAsReopened_data()
{
    QTest::addColumn<bool>("mono");
    QTest::addColumn<qint32>("styleField");
    QTest::newRow("two colours, a gradient's style") << true << qint32(Qt::LinearGradientPattern);
    // 77 is no value of Qt::BrushStyle, so the reader also meets a field that it can't map to a
    // style.
    QTest::newRow("two colours, no style") << true << qint32(77);
    QTest::newRow("full colour, a gradient's style") << false << qint32(Qt::ConicalGradientPattern);
}

// A record whose brush holds a texture but whose style field announces none
// (a damaged or foreign file): what is read must be what a save and a
// reopening give back, or the next save differs from the first and the
// pattern is painted in other colours after reopening.
void TestOptionBlockFills::textureWithAnotherStyleFieldReadsAsReopened()
{
    QFETCH(bool, mono);
    QFETCH(qint32, styleField);
    DocumentoProva w;
    QImage image(8, 8, mono ? QImage::Format_Mono : QImage::Format_RGB32);
    if (mono) {
        image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        image.fill(0);
        for (int i = 0; i < 8; ++i)
            image.setPixel(i, i, 1);
    } else {
        image.fill(qRgb(20, 90, 200));
        image.setPixel(3, 4, qRgb(250, 10, 10));
    }
    // setTextureImage() leaves a two-colour image its own colour table, here white and black,
    // whereas a QBitmap texture is painted in the brush colour. If reading or reopening turned one
    // into the other, this red would show up in the painted squares.
    QBrush brush(QColor(200, 30, 30));
    brush.setTextureImage(image);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // Same layout as a regular record, written by hand to give it a style field that
        // contradicts the brush. No texture follows, and readInto() would fail if the reader asked
        // for one.
        out << qint32(100) << QStringLiteral("trama") << brush << styleField;
    }
    CTipoFillBitmap read(w.oggetto());
    readInto(read, bytes);
    QCOMPARE(read.fillBrush().style(), Qt::TexturePattern);
    const QByteArray first = recordOf(read);
    CTipoFillBitmap reopened(w.oggetto());
    readInto(reopened, first);
    // Saving what was reopened must give the first save byte for byte.
    QCOMPARE(recordOf(reopened), first);

    const auto painted = [](const QBrush& b) {
        QImage out(32, 32, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::white);
        QPainter painter(&out);
        painter.fillRect(out.rect(), b);
        return out;
    };
    QCOMPARE(painted(read.fillBrush()), painted(reopened.fillBrush()));
}

void TestOptionBlockFills::recordsRoundTrip()
{
    DocumentoProva w;
    CTipoDiagonaleFill* d = diagonal(&w, QStringLiteral("diag"), {0.3, 0.7}, 60);
    d->diag[1]->colore = QColor(Qt::green);
    CTipoDiagonaleFill readD(w.oggetto());
    readInto(readD, recordOf(*d));
    QCOMPARE(readD.nomeFill(), QStringLiteral("diag"));
    QCOMPARE(readD.diag.size(), 2);
    QCOMPARE(readD.diag[1]->passo, 0.7);
    QCOMPARE(readD.diag[1]->angolo, 60.0);
    QCOMPARE(readD.diag[1]->colore, QColor(Qt::green));
    QCOMPARE(readD.diag[1]->offSet, 0.35);
    QCOMPARE(readD.diag[1]->parent(), w.oggetto());

    CTipoDiagonaleFill empty(w.oggetto());
    CTipoDiagonaleFill readEmpty(w.oggetto());
    readInto(readEmpty, recordOf(empty));
    QVERIFY(readEmpty.diag.isEmpty());

    CTipoHatchRecFill* h = hatch(&w, QStringLiteral("ansi31"), 0.4);
    CTipoHatchRecFill readH(w.oggetto());
    readInto(readH, recordOf(*h));
    // equals() leaves the name out for hatch patterns, so this line says nothing about the name.
    QVERIFY(readH.equals(*h));
    QCOMPARE(readH.numTotLine, 2);
    QCOMPARE(readH.arrDash[0].dash[1], -0.2);

    CTipoGradienteFill g(w.oggetto());
    g.stop = {0, 0.5, 1};
    g.color = {Qt::red, Qt::white, Qt::blue};
    g.tipoGradiente = 1;
    CTipoGradienteFill readG(w.oggetto());
    readInto(readG, recordOf(g));
    QCOMPARE(readG.stop, g.stop);
    QCOMPARE(readG.color, g.color);
    QCOMPARE(readG.tipoGradiente, 1);
}

// The record carries no modo: a 0 is written, yet a reader set to 1 keeps its 1 and a new one
// keeps the 2 its constructor gave it. Reading neither supplies the mode nor resets it.
void TestOptionBlockFills::gradientModeIsNotStored()
{
    DocumentoProva w;
    CTipoGradienteFill g(w.oggetto());
    g.modo = 0;
    CTipoGradienteFill read(w.oggetto());
    read.modo = 1;
    readInto(read, recordOf(g));
    QCOMPARE(read.modo, 1);
    CTipoGradienteFill fresh(w.oggetto());
    readInto(fresh, recordOf(g));
    QCOMPARE(fresh.modo, 2);
}

// pair picks the case of the switch in equality(). The numbers need not follow the row order, but
// a new one must have its own case there, since an unknown number falls to the undefined kind.
void TestOptionBlockFills::equality_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<bool>("equal");
    // What is painted decides: each family's angle and colour, a texture's
    // content.
    QTest::newRow("diagonals differing only in a family's angle") << 0 << false;
    QTest::newRow("diagonals differing only in a family's colour") << 8 << false;
    QTest::newRow("images of one size, other content") << 9 << false;
    QTest::newRow("images of equal content") << 10 << true;
    QTest::newRow("bitmap textures of one size, other content") << 11 << false;
    QTest::newRow("diagonals differing in step") << 1 << false;
    QTest::newRow("hatches differing only in name") << 2 << true;
    QTest::newRow("hatches differing in a dash") << 3 << false;
    QTest::newRow("bitmaps differing only in colour") << 4 << true;
    QTest::newRow("bitmaps differing in name") << 5 << false;
    QTest::newRow("different kinds") << 6 << false;
    QTest::newRow("undefined kind with itself") << 7 << false;
}

void TestOptionBlockFills::equality()
{
    QFETCH(int, pair);
    QFETCH(bool, equal);
    DocumentoProva w;
    CTipoFill* a = nullptr;
    CTipoFill* b = nullptr;
    switch (pair) {
    case 0:
        a = diagonal(&w, QStringLiteral("d"), {0.2, 0.3}, 45);
        b = diagonal(&w, QStringLiteral("d"), {0.2, 0.3}, 45);
        // Only the second family is changed, so comparing the first one or the number of families
        // is not enough.
        static_cast<CTipoDiagonaleFill*>(b)->diag[1]->angolo = 10;
        break;
    case 8:
        a = diagonal(&w, QStringLiteral("d"), {0.2, 0.3}, 45);
        b = diagonal(&w, QStringLiteral("d"), {0.2, 0.3}, 45);
        static_cast<CTipoDiagonaleFill*>(b)->diag[1]->colore = Qt::red;
        break;
    case 9:
    case 10:
    case 11: {
        if (pair == 11) {
            a = new CTipoFillBitmap(w.oggetto());
            b = new CTipoFillBitmap(w.oggetto());
        } else {
            a = new CTipoFillImage(w.oggetto());
            b = new CTipoFillImage(w.oggetto());
        }
        QImage first(6, 6, QImage::Format_RGB32);
        first.fill(Qt::darkGreen);
        QImage second = first.copy();
        // Pairs 9 and 11 change the last of 36 pixels; pair 10 leaves the copy alike. The two
        // pixmaps are made separately, so the equal pair can be recognised by its pixels but not
        // by a shared pixmap.
        if (pair != 10)
            second.setPixel(5, 5, qRgb(1, 2, 3));
        a->setFillBrush(QBrush(QPixmap::fromImage(first)));
        b->setFillBrush(QBrush(QPixmap::fromImage(second)));
        a->setNomeFill(QStringLiteral("x"));
        b->setNomeFill(QStringLiteral("x"));
        break;
    }
    case 1:
        a = diagonal(&w, QStringLiteral("d"), {0.2});
        b = diagonal(&w, QStringLiteral("d"), {0.3});
        break;
    case 2:
        a = hatch(&w, QStringLiteral("uno"), 0.4);
        b = hatch(&w, QStringLiteral("due"), 0.4);
        break;
    case 3:
        a = hatch(&w, QStringLiteral("uno"), 0.4);
        b = hatch(&w, QStringLiteral("uno"), 0.5);
        break;
    case 4:
    case 5:
        a = new CTipoFillBitmap(w.oggetto());
        b = new CTipoFillBitmap(w.oggetto());
        // Red against blue with the same pattern: the colour is left out for this kind, so the
        // name alone decides between pairs 4 and 5.
        a->setFillBrush(QBrush(Qt::red, Qt::CrossPattern));
        b->setFillBrush(QBrush(Qt::blue, Qt::CrossPattern));
        a->setNomeFill(QStringLiteral("x"));
        b->setNomeFill(pair == 4 ? QStringLiteral("x") : QStringLiteral("y"));
        break;
    case 6:
        a = new CTipoFillBitmap(w.oggetto());
        b = new CTipoFillImage(w.oggetto());
        break;
    default:
        a = new CTipoFill(w.oggetto());
        // A plain CTipoFill is unequal even to itself, so == can't be used to recognise such a
        // fill.
        b = a;
        break;
    }
    QCOMPARE(*a == *b, equal);
}

// indexFill() looks for the very object, not for an equal one: the copy equals entry 1 and still
// gets -1. A plain CTipoFill gets 0, so 0 alone doesn't prove that a fill is in a library.
void TestOptionBlockFills::indexFillIsByIdentity()
{
    DocumentoProva w;
    clearLibraries(w);
    w.hatchFill = {hatch(&w, QStringLiteral("a"), 1), hatch(&w, QStringLiteral("b"), 2)};
    QCOMPARE(w.hatchFill[1]->indexFill(&w), 1);
    CTipoHatchRecFill* copy = hatch(&w, QStringLiteral("b"), 2);
    QVERIFY(*copy == *w.hatchFill[1]);
    QCOMPARE(copy->indexFill(&w), -1);
    CTipoFill undefinedKind(w.oggetto());
    QCOMPARE(undefinedKind.indexFill(&w), 0);
}

// Each library is stored as a 32-bit count followed by that many records, an empty one as a bare
// 0. The counts met here are 0, 0, 3, 0, 2: the diagonals come third and the gradients fifth.
void TestOptionBlockFills::blockCountsFollowLibraryOrder()
{
    DocumentoProva w;
    clearLibraries(w);
    w.diagonaleFill = {diagonal(&w, QStringLiteral("1"), {1}), diagonal(&w, QStringLiteral("2"), {2}),
                       diagonal(&w, QStringLiteral("3"), {3})};
    w.gradienteFill = {new CTipoGradienteFill(w.oggetto()), new CTipoGradienteFill(w.oggetto())};
    const QByteArray bytes = block(w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 count = -1;
    in >> count;
    QCOMPARE(count, 0);
    in >> count;
    QCOMPARE(count, 0);
    in >> count;
    QCOMPARE(count, 3);
    for (CTipoDiagonaleFill* fill : qAsConst(w.diagonaleFill)) {
        // The records have to be read through to reach the next count; their names also show that
        // library order is kept.
        CTipoDiagonaleFill skip(w.oggetto());
        in >> skip;
        QCOMPARE(skip.nomeFill(), fill->nomeFill());
    }
    in >> count;
    QCOMPARE(count, 0);
    in >> count;
    QCOMPARE(count, 2);
}

// With salvaApriOggetto off, reading replaces the content of the library. A QPointer turns null
// when its object is deleted, so it shows that the old fill has left the list but still exists.
void TestOptionBlockFills::replaceModeDropsWithoutDestroying()
{
    DocumentoProva source;
    clearLibraries(source);
    source.diagonaleFill = {diagonal(&source, QStringLiteral("nuova"), {1})};
    source.hatchFill = {hatch(&source, QStringLiteral("h"), 1)};
    const QByteArray bytes = block(source);

    DocumentoProva target;
    clearLibraries(target);
    QPointer<CTipoDiagonaleFill> old = diagonal(&target, QStringLiteral("vecchia"), {2});
    target.diagonaleFill = {old.data()};
    QCOMPARE(readBlock(target, bytes), QDataStream::Ok);
    QCOMPARE(target.diagonaleFill.size(), 1);
    QCOMPARE(target.diagonaleFill[0]->nomeFill(), QStringLiteral("nuova"));
    QCOMPARE(target.diagonaleFill[0]->parent(), target.oggetto());
    QVERIFY(old);
    QCOMPARE(target.hatchFill.size(), 1);
}

void TestOptionBlockFills::olderSeriesHasNoHatchPatterns()
{
    DocumentoProva source;
    clearLibraries(source);
    // The hatch library stays empty so that the block ends in its count, a 4-byte zero. Cutting
    // those 4 bytes then leaves a block without any hatch part; with a pattern in the library the
    // cut would fall inside its record.
    source.bitmapFill = {new CTipoFillBitmap(source.oggetto())};
    QByteArray bytes = block(source);
    // A series-107 block ends after the gradients.
    bytes.chop(4);

    DocumentoProva target;
    clearLibraries(target);
    target.hatchFill = {hatch(&target, QStringLiteral("resta"), 1)};
    // The reader goes by the file version to know that no hatch count follows, and leaves the
    // hatch library as it is instead of emptying it. The version is put back after the read.
    target.setFileVersion(107);
    QCOMPARE(readBlock(target, bytes), QDataStream::Ok);
    target.setFileVersion(serieDocumento);
    QCOMPARE(target.bitmapFill.size(), 1);
    QCOMPARE(target.hatchFill.size(), 1);
    QCOMPARE(target.hatchFill[0]->nomeFill(), QStringLiteral("resta"));
}

// In merge mode the riempimenti list receives, for each record read, its index in the target
// library. Record 0 equals entry 1 and becomes 1; record 1 has no equal, is appended and becomes
// 2. On the second pass both are found, so the list is again {1, 2} and the library stays at 3.
void TestOptionBlockFills::mergeModeReusesEqualFills()
{
    DocumentoProva source;
    clearLibraries(source);
    source.diagonaleFill = {diagonal(&source, QStringLiteral("comune"), {1}),
                            diagonal(&source, QStringLiteral("solo nel piano"), {5})};
    const QByteArray bytes = block(source);

    DocumentoProva target;
    clearLibraries(target);
    target.diagonaleFill = {diagonal(&target, QStringLiteral("altra"), {9}),
                            diagonal(&target, QStringLiteral("comune"), {1})};
    target.salvaApriOggetto = true;
    for (int pass = 0; pass < 2; ++pass) {
        target.riempimentiDiagonale.clear();
        QCOMPARE(readBlock(target, bytes), QDataStream::Ok);
        // The equal fill maps to the existing entry; the new one is added once.
        QCOMPARE(target.riempimentiDiagonale, (QVector<int>{1, 2}));
        QCOMPARE(target.diagonaleFill.size(), 3);
    }
    target.salvaApriOggetto = false;
    QCOMPARE(target.diagonaleFill[2]->nomeFill(), QStringLiteral("solo nel piano"));
}

void TestOptionBlockFills::mergeTakesLastEqualEntry()
{
    // Hatch patterns are equal whatever their names: of two equal entries
    // the later one is taken, as a walk over the library would.
    DocumentoProva source;
    clearLibraries(source);
    source.hatchFill = {hatch(&source, QStringLiteral("letto"), 0.4), hatch(&source, QStringLiteral("altro"), 0.9)};
    const QByteArray bytes = block(source);

    DocumentoProva target;
    clearLibraries(target);
    target.hatchFill = {hatch(&target, QStringLiteral("primo"), 0.4), hatch(&target, QStringLiteral("diverso"), 0.6),
                        hatch(&target, QStringLiteral("secondo"), 0.4)};
    target.salvaApriOggetto = true;
    target.riempimentiAutocad.clear();
    QCOMPARE(readBlock(target, bytes), QDataStream::Ok);
    target.salvaApriOggetto = false;
    // The record with dash 0.4 equals entries 0 and 2 and maps to 2; the one with 0.9 has no equal
    // and is appended as 3, which makes four entries.
    QCOMPARE(target.riempimentiAutocad, (QVector<int>{2, 3}));
    QCOMPARE(target.hatchFill.size(), 4);
}

// The lists name library positions, and the block renumbers them: entry 5 of six is written as the
// first and only diagonal.
void TestOptionBlockFills::subsetWritesUsedFillsOnly()
{
    DocumentoProva w;
    clearLibraries(w);
    for (int i = 0; i < 6; ++i)
        w.diagonaleFill.append(diagonal(&w, QString::number(i), {double(i + 1)}));
    w.salvaApriOggetto = true;
    // The other lists are emptied as well, because in this mode they decide what their libraries
    // write.
    w.riempimentiBitMap.clear();
    w.riempimentiImage.clear();
    w.riempimentiDiagonale = {5};
    w.riempimentiTassello.clear();
    w.riempimentiGradiente.clear();
    w.riempimentiAutocad.clear();
    const QByteArray bytes = block(w);
    w.salvaApriOggetto = false;
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 a = -1, b = -1, c = -1;
    in >> a >> b >> c;
    QCOMPARE(a, 0);
    QCOMPARE(b, 0);
    QCOMPARE(c, 1);
    CTipoDiagonaleFill read(w.oggetto());
    in >> read;
    QCOMPARE(read.nomeFill(), QStringLiteral("5"));

    // No fill used: six zero counts and nothing else.
    w.salvaApriOggetto = true;
    w.riempimentiDiagonale.clear();
    // Six counts of 4 bytes each give 24 zero bytes, although the diagonal library still holds six
    // fills.
    QCOMPARE(block(w), QByteArray(24, '\0'));
    w.salvaApriOggetto = false;
}

// Sends a tile through a block into another document, where its drawing has to arrive with both
// segments. The closing equals() compares the tile read with its source across the two documents.
void TestOptionBlockFills::tileTravelsWithItsObject()
{
    DocumentoProva w;
    clearLibraries(w);
    auto* tile = tileOf(&w, drawing(&w, {QLineF(0, 0, 40, 0), QLineF(40, 0, 40, 30)}));
    tile->setNomeFill(QStringLiteral("Piastrelle"));
    tile->offsetIniX = 1.5;
    tile->offsetTasselloY = -2;
    tile->coeffDefX = 0.5;
    tile->coeffScala = 3;
    tile->angolo = 30;
    tile->image = QImage(3, 2, QImage::Format_ARGB32);
    tile->image.fill(Qt::red);
    tile->brush = QBrush(Qt::blue, Qt::CrossPattern);
    w.tasselloFill = {tile};
    const QByteArray bytes = block(w);
    QVERIFY(!bytes.isEmpty());

    DocumentoProva target;
    clearLibraries(target);
    QCOMPARE(readBlock(target, bytes), QDataStream::Ok);
    QCOMPARE(target.tasselloFill.size(), 1);
    CTipoTasselloFill* read = target.tasselloFill.at(0);
    auto* object = dynamic_cast<CTipoObjRec*>(read->oggetto);
    QVERIFY(object);
    // The tile's object is drawn by the fill only: no floor, no scene.
    QVERIFY(!object->scene());
    QVERIFY(!object->parentItem());
    QCOMPARE(object->listItem().size(), 2);
    QCOMPARE(read->nomeFill(), QStringLiteral("Piastrelle"));
    QCOMPARE(read->offsetIniX, 1.5);
    QCOMPARE(read->offsetTasselloY, -2.0);
    QCOMPARE(read->coeffDefX, 0.5);
    QCOMPARE(read->coeffScala, 3.0);
    QCOMPARE(read->angolo, 30.0);
    QCOMPARE(read->image.size(), QSize(3, 2));
    QCOMPARE(read->brush.style(), Qt::CrossPattern);
    QVERIFY(read->equals(*tile));
}

// The stored record of a tile: the fill's own fields, then its drawing's
// object record (an empty one when it has none), then the placement, the
// image and the brush.
void TestOptionBlockFills::tileRecordHoldsItsObjectRecord_data()
{
    // The number of segments in the drawing; -1 stands for no drawing at all, as opposed to a
    // drawing with nothing in it.
    QTest::addColumn<int>("segments");
    QTest::newRow("with its drawing") << 2;
    QTest::newRow("with an empty drawing") << 0;
    QTest::newRow("without a drawing") << -1;
}

void TestOptionBlockFills::tileRecordHoldsItsObjectRecord()
{
    QFETCH(int, segments);
    DocumentoProva w;
    QVector<QLineF> lines;
    for (int i = 0; i < segments; ++i)
        lines.append(QLineF(0, 10 * i, 25, 10 * i + 5));
    CTipoObjRec* object = segments >= 0 ? drawing(&w, lines) : nullptr;
    CTipoTasselloFill* tile = tileOf(&w, object);
    tile->setNomeFill(QStringLiteral("Cotto"));
    tile->setFillBrush(QBrush(Qt::green, Qt::Dense3Pattern));
    tile->offsetIniX = 2;
    tile->offsetIniY = -3;
    tile->offsetTasselloX = 0.25;
    tile->offsetTasselloY = 4;
    tile->coeffDefX = 2;
    tile->coeffDefY = 0.5;
    tile->coeffScala = 10;
    tile->angolo = 15;
    tile->image = QImage(2, 2, QImage::Format_ARGB32);
    tile->image.fill(Qt::yellow);
    tile->brush = QBrush(Qt::black, Qt::BDiagPattern);

    QByteArray expected;
    QDataStream out(&expected, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    // A plain CTipoFill with the same name and brush supplies the leading part of the expected
    // bytes, so that part is not spelled out again.
    CTipoFill header(w.oggetto());
    header.setNomeFill(QStringLiteral("Cotto"));
    header.setFillBrush(QBrush(Qt::green, Qt::Dense3Pattern));
    header.serialize(out);
    CTipoObjRec empty(nullptr, &w);
    (object ? object : &empty)->serialize(out);
    // The eight numbers follow as doubles, from offsetIniX to angolo. The decimal points matter,
    // as a bare 2 would be streamed as a 4-byte integer.
    out << 2.0 << -3.0 << 0.25 << 4.0 << 2.0 << 0.5 << 10.0 << 15.0 << tile->image;
    out << QBrush(Qt::black, Qt::BDiagPattern);

    const QByteArray bytes = recordOf(*tile);
    QCOMPARE(bytes.toHex(), expected.toHex());

    // Read back, the drawing holds the same members.
    CTipoTasselloFill read(w.oggetto(), &CTipoObjRec::nuovoTassello);
    readInto(read, bytes);
    auto* readObject = dynamic_cast<CTipoObjRec*>(read.oggetto);
    QVERIFY(readObject);
    // A tile saved without a drawing comes back with an empty one: for -1 the expected count is 0
    // and the object is not null.
    QCOMPARE(readObject->listItem().size(), qMax(segments, 0));
    delete readObject;
    delete object;
}

void TestOptionBlockFills::tileEquality_data()
{
    QTest::addColumn<QVector<QLineF>>("first");
    QTest::addColumn<QVector<QLineF>>("second");
    QTest::addColumn<bool>("equal");
    // Together a and b span a box of 40 by 30, against which the rows below vary the box, the
    // member count and the lines.
    const QLineF a(0, 0, 40, 0);
    const QLineF b(40, 0, 40, 30);
    QTest::newRow("same drawing") << QVector<QLineF>{a, b} << QVector<QLineF>{a, b} << true;
    QTest::newRow("same box, one member more") << QVector<QLineF>{a, b} << QVector<QLineF>{a, b, b} << false;
    QTest::newRow("same members, larger box")
        << QVector<QLineF>{a, b} << QVector<QLineF>{a, QLineF(40, 0, 40, 60)} << false;
    QTest::newRow("shifted drawing") << QVector<QLineF>{a} << QVector<QLineF>{a.translated(5, 0)} << false;
    // Bounds and count alike, lines not: the drawing itself decides.
    QTest::newRow("same box and count, other lines")
        << QVector<QLineF>{a, b} << QVector<QLineF>{QLineF(0, 0, 40, 30), QLineF(40, 30, 40, 0)} << false;
}

void TestOptionBlockFills::tileEquality()
{
    QFETCH(QVector<QLineF>, first);
    QFETCH(QVector<QLineF>, second);
    QFETCH(bool, equal);
    DocumentoProva w;
    // Declared after the document, so the drawings are destroyed before the document they were
    // made for.
    std::unique_ptr<CTipoObjRec> one(drawing(&w, first));
    std::unique_ptr<CTipoObjRec> two(drawing(&w, second));
    CTipoTasselloFill* x = tileOf(&w, one.get());
    CTipoTasselloFill* y = tileOf(&w, two.get());
    QCOMPARE(x->equals(*y), equal);
    QCOMPARE(*x == *y, equal);
    // A tile with a drawing is never one without.
    CTipoTasselloFill* none = tileOf(&w, nullptr);
    QVERIFY(!x->equals(*none));
    // Two tiles without drawings are equal. The comparison keeps null apart from a drawing, even
    // though a saved tile without one is read back with an empty drawing.
    QVERIFY(none->equals(*tileOf(&w, nullptr)));
}

// A tile that can't be read to its end must not enter the library, not even half filled. The
// status is ReadPastEnd, which tells a cut block from one with an impossible count.
void TestOptionBlockFills::damagedTileIsRefused()
{
    DocumentoProva w;
    clearLibraries(w);
    auto* tile = tileOf(&w, drawing(&w, {QLineF(0, 0, 40, 0)}));
    w.tasselloFill = {tile};
    const QByteArray bytes = block(w);

    DocumentoProva target;
    clearLibraries(target);
    // Cut inside the tile's object record.
    QCOMPARE(readBlock(target, bytes.left(bytes.size() / 2)), QDataStream::ReadPastEnd);
    QVERIFY(target.tasselloFill.isEmpty());
}

// A count has to be judged before its records are read: 300000000 is announced with no bytes left
// to hold them, and -2 is no count at all. Both end in ReadCorruptData rather than ReadPastEnd.
void TestOptionBlockFills::damagedCountStops()
{
    DocumentoProva w;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(0) << qint32(300000000);
    QCOMPARE(readBlock(w, bytes), QDataStream::ReadCorruptData);
    QByteArray negative;
    QDataStream n(&negative, QIODevice::WriteOnly);
    n << qint32(-2);
    QCOMPARE(readBlock(w, negative), QDataStream::ReadCorruptData);
}

// The .moc include is needed because the Q_OBJECT class is declared in this source file and not in
// a header.
VELTOCAD_TEST_MAIN(TestOptionBlockFills)
#include "tst_optionblock_fills.moc"
