/*
 * Exercises dimension chains: how traced points are projected for each sub-mode, and which points,
 * settings, label texts and markers survive copies, files, clipboard records and the defaults
 * block. The fixture supplies a document and a floor before each test row, and init() fixes the
 * sub-mode, drafting angle and length format there, because the results depend on that shared
 * state. A typical test builds a chain, adds labels and markers by explicit calls, sends it along
 * one route and compares what arrives with the source. Tests that go through files use two
 * separate documents, so a value found in the second can't be left over from the first.
 */
#include "elements/ctipoquoterec.h"

#include <algorithm>
#include <cmath>

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "document/documento.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/elementkinds.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/recthandle.h"
#include "elements/testoquota.h"
#include "io/cserialize.h"
#include "scene/scene.h"
#include "defaultsblock.h"
#include "documentoprova.h"
#include "firstelement.h"
#include "gripitems.h"
#include "labelchildren.h"
#include "plainlengths.h"
#include "rilettodalrecord.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "undorecord.h"

// Test data columns are stored through Qt's meta-type system, and projectionBySubMode_data() has
// two columns of this type.
Q_DECLARE_METATYPE(QPolygonF)

namespace {

// Compares point by point in order, by distance, so the same points in another order count as
// different and two empty polygons count as equal. The tolerance is an absolute length: projected
// points come out of sines and cosines and would rarely match their written decimals exactly.
bool samePoints(const QPolygonF& a, const QPolygonF& b, double tolerance = 1e-6)
{
    // Has to come first: the loop runs over the size of a and uses the same index into b.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::hypot(a.at(i).x() - b.at(i).x(), a.at(i).y() - b.at(i).y()) > tolerance)
            return false;
    }
    return true;
}

// Gives a failed QVERIFY2 the actual points to show, such as "(0, 0) (50, -50)", since that macro
// prints just the message it is handed. An empty polygon gives an empty string.
QString describe(const QPolygonF& p)
{
    QStringList parts;
    for (const QPointF& q : p)
        parts << QStringLiteral("(%1, %2)").arg(q.x()).arg(q.y());
    return parts.join(QStringLiteral(" "));
}

} // namespace

// QtTest runs the private slots as tests in the order they are declared. The rows of a data-driven
// test share this object, so what one row changes in the members is seen by the next unless init()
// sets it again.
class TestCTipoQuoteRec : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before and cleanup() after each test, and once per row where a test has
    // a data function.
    void init();
    void cleanup();

    // A slot named like a test with "_data" added supplies that test's rows, so the two names have
    // to change together.
    void projectionBySubMode_data();
    void projectionBySubMode();
    void newChainsTakeThePrototype();
    void copiesKeepPointsAndSettings_data();
    void copiesKeepPointsAndSettings();
    void roundTripThroughDocument_data();
    void roundTripThroughDocument();
    void clipboardRecordReadsBack();
    void textRecordsWriteTheirBytes_data();
    void textRecordsWriteTheirBytes();
    void floorFileRebuildsTheMarkers();
    void prototypeThroughDefaultsBlock();
    void propertyCopyAndPaste();
    void boxHoldsTheLabels();
    void madeWithoutGripItems_data();
    void madeWithoutGripItems();

private:
    CTipoQuoteRec* chain(const QPolygonF& points);

    FloorFixture m_fixture;
    // Assigned anew by init() from the fixture. Nothing in this class deletes it, and it is the
    // parent given to the chains built on the fixture's document.
    CTipoLucRec* m_floor = nullptr;
    // Lives as long as the test object and removes its files when destroyed. Tests that write here
    // use file names of their own, while the rows of one test write over the file of the row
    // before.
    QTemporaryDir m_dir;
};

void TestCTipoQuoteRec::init()
{
    m_floor = m_fixture.begin();
    Documento* w = m_fixture.document();
    // The reader and writer of a record take its layout from the document's series, so records
    // made in a test and read back in it have to start from the current one.
    w->setFileVersion(serieDocumento);
    // Some tests switch the sub-mode or the drafting angle and don't put them back; setting both
    // here keeps a test independent of those run before it.
    w->modoOperativoQuote = kOrizzontaleVerticale;
    w->gPOF.angoloTecnigrafoUtente = 0;
    usePlainLengths(w);
}

void TestCTipoQuoteRec::cleanup()
{
    m_fixture.end();
}

// Builds a chain on the fixture's floor without labels, markers or grips: a test that needs them
// calls addLabels(), addMarkers() or addHandles() itself. The document is set before the chain is
// returned, so those calls can rely on it.
CTipoQuoteRec* TestCTipoQuoteRec::chain(const QPolygonF& points)
{
    auto* dimension = new CTipoQuoteRec(points, m_floor);
    dimension->setMyDocument(m_fixture.document());
    dimension->setSelectableMovable();
    return dimension;
}

// --- construction ---

void TestCTipoQuoteRec::projectionBySubMode_data()
{
    // The sub-mode travels as an int and is turned back into tipoModoOperativo by the test, so the
    // enum needs no meta-type declaration.
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("drafting");
    QTest::addColumn<QPolygonF>("traced");
    // In these rows the first point stays where it was traced and the others are projected onto a
    // line through it.
    QTest::addColumn<QPolygonF>("expected");
    // In degrees, counterclockwise as seen on screen. Scene y grows downwards, so a chain running
    // down has 270 and one from (0, 0) to (100, -100) has 45.
    QTest::addColumn<double>("angolo");
    // The ends lie 10 apart in both x and y. The tie goes to vertical: each point keeps its y and
    // takes x from the first, so (5, 3) becomes (0, 3).
    QTest::newRow("horizontal or vertical: a tie is vertical")
        << int(kOrizzontaleVerticale) << 0.0 << QPolygonF({{0, 0}, {5, 3}, {10, 10}})
        << QPolygonF({{0, 0}, {0, 3}, {0, 10}}) << 270.0;
    // The ends span 100 by 20, so x wins: (40, 7) becomes (40, 0).
    QTest::newRow("horizontal or vertical: wider than tall")
        << int(kOrizzontaleVerticale) << 0.0 << QPolygonF({{0, 0}, {40, 7}, {100, 20}})
        << QPolygonF({{0, 0}, {40, 0}, {100, 0}}) << 0.0;
    // The sub-mode decides here without looking at the spans; the last point lies on the other
    // side of the line and still drops onto y = 0.
    QTest::newRow("horizontal") << int(kOrizzontale) << 0.0 << QPolygonF({{0, 0}, {50, 30}, {120, -20}})
                                << QPolygonF({{0, 0}, {50, 0}, {120, 0}}) << 0.0;
    QTest::newRow("vertical") << int(kVerticale) << 0.0 << QPolygonF({{0, 0}, {30, 50}, {-20, 120}})
                              << QPolygonF({{0, 0}, {0, 50}, {0, 120}}) << 270.0;
    // The line runs along (0.7071, -0.7071). The middle point (100, 0) reaches 70.71 along it,
    // which is (50, -50); the two ends already lie on the line and don't move.
    QTest::newRow("end points: the middle moves onto the ends' line")
        << int(kPuntiEstremi) << 0.0 << QPolygonF({{0, 0}, {100, 0}, {100, -100}})
        << QPolygonF({{0, 0}, {50, -50}, {100, -100}}) << 45.0;
    // The direction is (cos 30, -sin 30) = (0.8660, -0.5). Point (100, 0) reaches 86.60 along it,
    // giving (75, -43.30), and (200, -50) reaches 173.21 + 25 = 198.21, giving (171.65, -99.10).
    // Unlike in the end-points row, the last point moves as well.
    QTest::newRow("drafting machine at 30 degrees")
        << int(kAngoloTecnigrafo) << 30.0 << QPolygonF({{0, 0}, {100, 0}, {200, -50}})
        << QPolygonF({{0, 0}, {75, -43.30127018922193}, {171.65063509461096, -99.10254037844386}}) << 30.0;
}

void TestCTipoQuoteRec::projectionBySubMode()
{
    QFETCH(int, mode);
    QFETCH(double, drafting);
    QFETCH(QPolygonF, traced);
    QFETCH(QPolygonF, expected);
    QFETCH(double, angolo);
    Documento* w = m_fixture.document();
    // Must be set before the chain is built: the constructor that takes an outline gets no
    // sub-mode or angle as arguments.
    w->modoOperativoQuote = tipoModoOperativo(mode);
    w->gPOF.angoloTecnigrafoUtente = drafting;

    // The tool's chain, from the outline it traced.
    CTipoSolSpezRec outline(traced, nullptr);
    auto* drawn = new CTipoQuoteRec(&outline, m_floor);
    QVERIFY2(samePoints(drawn->polygon(), expected), qPrintable(describe(drawn->polygon())));
    // An absolute margin is used because several rows expect 0, where a relative comparison such
    // as qFuzzyCompare would accept nothing but an exact zero.
    QVERIFY(qAbs(drawn->angolo() - angolo) < 1e-9);
    QVERIFY(!drawn->chiuso());
    // No setMyDocument() call was made on this chain, so the constructor itself has to connect it
    // to the document.
    QCOMPARE(drawn->myDocument(), w);

    // The importer's chain, given the sub-mode and the angle itself.
    auto* imported = new CTipoQuoteRec(traced, m_floor, w, tipoModoOperativo(mode), -drafting * M_PI / 180);
    // This constructor takes its angle in radians with the sign turned round: 30 degrees on the
    // document is passed as -0.5236. The chain must still land on the same points and report the
    // same positive degrees as the drawn one.
    QVERIFY2(samePoints(imported->polygon(), expected), qPrintable(describe(imported->polygon())));
    QVERIFY(qAbs(imported->getAngolo() - angolo) < 1e-9);
    QCOMPARE(imported->parentItem(), static_cast<QGraphicsItem*>(m_floor));
}

// The prototype is a chain held by the document whose settings a newly drawn chain takes over. A
// chain meant to be filled from a record must ignore it, or a setting missing from the record
// would depend on what the user last chose.
void TestCTipoQuoteRec::newChainsTakeThePrototype()
{
    Documento* w = m_fixture.document();
    CTipoQuoteRec* prototype = w->defaultDimension();
    // Kept so that the document's prototype can be put back at the end of the test.
    const QColor before = prototype->getColorItem();
    const int rounding = prototype->arrotondamento();
    const MarkerType marker = prototype->marker();
    prototype->setColorItem(QColor(200, 10, 10));
    prototype->setArrotondamento(kArr5);
    prototype->setMarker(cerchio);

    CTipoSolSpezRec outline((QPolygonF() << QPointF(0, 0) << QPointF(80, 0)), nullptr);
    auto* drawn = new CTipoQuoteRec(&outline, m_floor);
    QCOMPARE(drawn->getColorItem(), QColor(200, 10, 10));
    QCOMPARE(drawn->arrotondamento(), int(kArr5));
    QCOMPARE(drawn->marker(), cerchio);
    // From here on the values were not set on the prototype above; they are what a drawn chain has
    // when nobody has changed them.
    QCOMPARE(drawn->coloreArea(), QColor(Qt::white));
    QCOMPARE(drawn->toolTip(), QStringLiteral("Quota"));
    QCOMPARE(drawn->trattini(), 20.0);
    QCOMPARE(drawn->distanzaTesto(), 5.0);

    // A chain read from a record starts from the plain defaults.
    CTipoQuoteRec plain(static_cast<QGraphicsItem*>(nullptr));
    // The prototype still holds circles, kArr5 and a red colour at this point, so plain values
    // here show that this constructor doesn't consult it.
    QCOMPARE(plain.marker(), trattino);
    QCOMPARE(plain.arrotondamento(), int(kArrNessuno));
    QCOMPARE(plain.getColorItem(), QColor(Qt::black));
    // This is QGraphicsItem::UserType (65536) + 13. The number is written at the head of clipboard
    // records, so changing it would make existing records unreadable as chains.
    QCOMPARE(plain.type(), 65549);

    prototype->setColorItem(before);
    prototype->setArrotondamento(rounding);
    prototype->setMarker(marker);
}

void TestCTipoQuoteRec::copiesKeepPointsAndSettings_data()
{
    QTest::addColumn<bool>("duplicate");
    QTest::newRow("copy constructor") << false;
    QTest::newRow("duplicate") << true;
}

// Copies a chain by both routes and compares the settings. The label and marker checks apply to
// the duplicate alone, since newclone() brings the children along as well.
void TestCTipoQuoteRec::copiesKeepPointsAndSettings()
{
    QFETCH(bool, duplicate);
    Documento* w = m_fixture.document();
    // The current sub-mode would flatten a vertical chain: the copy keeps it.
    w->modoOperativoQuote = kOrizzontale;
    // The points run upwards, towards negative y, which agrees with the angle of 90 set below.
    CTipoQuoteRec* source = chain(QPolygonF({{0, 0}, {0, -40}, {0, -100}}));
    source->setPos(30, 70);
    source->setAngolo(90);
    source->setFont(QFont(QStringLiteral("Courier"), 11));
    // This and the settings around it differ from the plain defaults (20 for this one, 5 for the
    // text distance, trattino for the marker), so a setting the copy dropped would show up as its
    // default.
    source->setTrattini(35);
    source->setDistanzaTesto(12);
    source->setMarker(cerchio);
    source->setArrotondamento(kArr10);
    source->setColoreArea(QColor(0, 120, 0));
    source->setSfondoOpaco(true);
    source->setColorItem(QColor(0, 0, 200));
    source->setCodice(QStringLiteral("Q-7"));
    source->addLabels();
    source->addMarkers(source->marker());

    // newclone() hands back the base element type, hence the cast; the copy constructor is told
    // its parent explicitly.
    CTipoQuoteRec* copy =
        duplicate ? dynamic_cast<CTipoQuoteRec*>(source->newclone()) : new CTipoQuoteRec(source, m_floor);
    QVERIFY(copy);
    QCOMPARE(copy->polygon(), source->polygon());
    QCOMPARE(copy->pos(), source->pos());
    QCOMPARE(copy->angolo(), 90.0);
    QCOMPARE(copy->font(), source->font());
    QCOMPARE(copy->trattini(), 35.0);
    QCOMPARE(copy->distanzaTesto(), 12.0);
    QCOMPARE(copy->marker(), cerchio);
    QCOMPARE(copy->arrotondamento(), int(kArr10));
    QCOMPARE(copy->coloreArea(), QColor(0, 120, 0));
    QVERIFY(copy->sfondoOpaco());
    QCOMPARE(copy->getColorItem(), QColor(0, 0, 200));
    QCOMPARE(copy->codice(), QStringLiteral("Q-7"));
    QVERIFY(!copy->chiuso());
    QCOMPARE(copy->myDocument(), w);
    if (duplicate) {
        QCOMPARE(textsOf(copy), textsOf(source));
        // Markers stand one on each point and labels one on each stretch between points, so three
        // points give three markers and two labels.
        QCOMPARE(markersOf(copy).size(), 3);
        QCOMPARE(markersOf(copy).first()->markerType(), cerchio);
        // The copied labels keep their texts through a later refresh.
        copy->updateLabels();
        QCOMPARE(textsOf(copy), textsOf(source));
    }
}

// --- record ---

void TestCTipoQuoteRec::roundTripThroughDocument_data()
{
    QTest::addColumn<int>("rounding");
    QTest::addColumn<int>("marker");
    QTest::newRow("no rounding, ticks") << int(kArrNessuno) << int(trattino);
    QTest::newRow("to 5, arrows") << int(kArr5) << int(freccie);
    QTest::newRow("to 10, circles") << int(kArr10) << int(cerchio);
}

void TestCTipoQuoteRec::roundTripThroughDocument()
{
    QFETCH(int, rounding);
    QFETCH(int, marker);
    DocumentoProva source;
    // The decimals belong to the document and not to the chain. The target gets the same number
    // further down, otherwise the label texts could differ although the record was read correctly.
    source.FormatLunghezza()->setNumeroDecimali(1);
    // The stretches measure 123.46 and 116.54. Neither is a multiple of 5 or 10 nor has just one
    // decimal, so each row has something to round.
    auto* dimension = new CTipoQuoteRec(QPolygonF({{0, 0}, {123.46, 0}, {240, 0}}), source.mainHdl.at(0));
    dimension->setMyDocument(&source);
    dimension->setPos(50, -20);
    dimension->setFont(QFont(QStringLiteral("Courier"), 11));
    dimension->setDistanzaTesto(8);
    dimension->setTrattini(30);
    dimension->setAngolo(0);
    dimension->setMarker(MarkerType(marker));
    dimension->setArrotondamento(rounding);
    dimension->setSfondoOpaco(true);
    dimension->setColoreArea(QColor(250, 240, 10));
    dimension->setColorItem(QColor(10, 20, 200));
    dimension->setZValue(5000);
    dimension->addLabels();
    dimension->addMarkers(dimension->marker());
    // A label without text is written as well.
    auto* empty = new LabelGraphics(dimension);
    // Being neither of the two measures, this label brings the count expected after reading to 3.
    empty->setIndex(9);

    const QString file = m_dir.filePath(QStringLiteral("quote.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));
    DocumentoProva target;
    target.FormatLunghezza()->setNumeroDecimali(1);
    bool ok = false;
    CSerialize::loadGraphics(file, target.scene(), &ok);
    QVERIFY(ok);
    CTipoQuoteRec* read = firstElementOf<CTipoQuoteRec>(target);
    QVERIFY(read);
    QCOMPARE(read->polygon(), dimension->polygon());
    QCOMPARE(read->pos(), dimension->pos());
    QCOMPARE(read->font().family(), QStringLiteral("Courier"));
    QCOMPARE(read->font().pointSize(), 11);
    QCOMPARE(read->distanzaTesto(), 8.0);
    QCOMPARE(read->trattini(), 30.0);
    QCOMPARE(read->marker(), MarkerType(marker));
    QCOMPARE(read->arrotondamento(), rounding);
    QVERIFY(read->sfondoOpaco());
    QCOMPARE(read->coloreArea(), QColor(250, 240, 10));
    QCOMPARE(read->getColorItem(), QColor(10, 20, 200));
    QVERIFY(read->bordiVisibili());
    QVERIFY(!read->fill());
    // A drawing read back keeps its stacking.
    QCOMPARE(read->zValue(), 5000.0);
    QCOMPARE(labelsOf(read).size(), 3);
    // The texts are compared with the source chain's own and not with literals, so the check holds
    // for each rounding row.
    QCOMPARE(textsOf(read), textsOf(dimension));
    for (LabelGraphics* label : labelsOf(read))
        QCOMPARE(label->font().family(), QStringLiteral("Courier"));
    // The markers travel as the chain's children in the item tree.
    const QList<MyMarkerGraphicItem*> markers = markersOf(read);
    QCOMPARE(markers.size(), 3);
    for (MyMarkerGraphicItem* m : markers) {
        // A child's position is relative to its parent, so a marker sits on the polygon's own
        // coordinates even though the chain itself was moved to (50, -20). index() tells which
        // point it belongs to.
        QCOMPARE(m->pos(), read->polygon().at(m->index()));
        QCOMPARE(m->zValue(), -1.0);
        // setSelected() has no effect on an item without the selectable flag, so this shows that
        // the markers read back can't be picked apart from their chain.
        m->setSelected(true);
        QVERIFY(!m->isSelected());
    }
}

// Writes a chain as the clipboard does, reads it through the table of kinds, then repeats the
// reading with a shortened record.
void TestCTipoQuoteRec::clipboardRecordReadsBack()
{
    CTipoQuoteRec* dimension = chain(QPolygonF({{0, 0}, {60, 0}, {150, 0}}));
    dimension->setArrotondamento(kArr5);
    dimension->addLabels();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The same version has to be set on the writing and the reading side, because the stream
        // format of Qt types such as QFont depends on it.
        out.setVersion(_DataStream_);
        dimension->copia(out);
    }
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 code = 0;
    in >> code;
    // The caller takes the type code off the stream first; ElementKinds::read() is given the code
    // and expects the stream to stand just behind it.
    QCOMPARE(code, 65549);
    QGraphicsItem* item = ElementKinds::read(code, in, m_floor, m_fixture.document());
    QCOMPARE(in.status(), QDataStream::Ok);
    auto* read = qgraphicsitem_cast<CTipoQuoteRec*>(item);
    QVERIFY(read);
    QCOMPARE(read->polygon(), dimension->polygon());
    QCOMPARE(read->arrotondamento(), int(kArr5));
    QCOMPARE(textsOf(read), textsOf(dimension));
    // This test never called addMarkers(): the three markers are made while the record is read.
    QCOMPARE(markersOf(read).size(), 3);
    // The record has to be consumed to its last byte, or whatever followed it in a stream would be
    // read from the wrong place.
    QVERIFY(in.atEnd());

    // The same record cut short is refused and leaves nothing behind.
    const int before = m_floor->childItems().size();
    // The cut is at the end, so the type code and the first part of the record still read well and
    // the failure comes once reading is under way.
    QDataStream cut(bytes.left(bytes.size() - 12));
    cut.setVersion(_DataStream_);
    cut >> code;
    QVERIFY(!ElementKinds::read(code, cut, m_floor, m_fixture.document()));
    QVERIFY(cut.status() != QDataStream::Ok);
    // The count was taken after the good reading, so it includes that chain and would show one
    // more if the refused one had stayed on the floor.
    QCOMPARE(m_floor->childItems().size(), before);
}

void TestCTipoQuoteRec::textRecordsWriteTheirBytes_data()
{
    QTest::addColumn<QString>("edit");
    // The row name doubles as the switch in the test. "fresh" has no branch there and leaves the
    // labels as made; a name added here without a branch of its own would run the same way.
    for (const char* edit : {"fresh", "recoloured", "bold", "moved", "font", "classed", "read back"})
        QTest::newRow(edit) << QString::fromLatin1(edit);
}

// A measure's record read with no item writes the bytes its label wrote,
// however its text was edited, and so does the chain read back.
void TestCTipoQuoteRec::textRecordsWriteTheirBytes()
{
    QFETCH(QString, edit);
    // Runs a writer on a new stream with the fixed version, so byte arrays from different writers
    // can be compared directly.
    const auto bytesOf = [](const auto& write) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        write(out);
        return bytes;
    };
    // A chain through its clipboard record, as a copy reads it.
    const auto readBack = [&](CTipoQuoteRec* source) {
        const QByteArray bytes = bytesOf([&](QDataStream& out) { source->copia(out); });
        QDataStream in(bytes);
        in.setVersion(_DataStream_);
        qint32 code = 0;
        in >> code;
        // Null when the record is refused, as qgraphicsitem_cast passes null through; that is why
        // the callers check the result before using it.
        return qgraphicsitem_cast<CTipoQuoteRec*>(ElementKinds::read(code, in, m_floor, m_fixture.document()));
    };
    // Joins the records of the measures in their order, so one comparison covers their number,
    // order and content.
    const auto recordsOf = [&](CTipoQuoteRec* source) {
        QByteArray bytes;
        for (const TestoQuota& text : source->testi())
            bytes += bytesOf([&](QDataStream& out) { text.scrivi(out); });
        return bytes;
    };

    CTipoQuoteRec* dimension = chain(QPolygonF({{0, 0}, {61.5, 0}, {150, 0}}));
    dimension->setFont(QFont(QStringLiteral("Arial"), 9));
    dimension->addLabels();
    QList<LabelGraphics*> labels = labelsOf(dimension);
    QCOMPARE(labels.size(), 2);
    if (edit == QLatin1String("recoloured")) {
        dimension->setColorItem(QColor(180, 20, 40));
    } else if (edit == QLatin1String("bold")) {
        // A new cursor stands at the start of the text. It is moved to the end so that the bold
        // words are appended, which leaves a label with two formats in one text.
        QTextCursor cursor(labels.at(0)->document());
        cursor.movePosition(QTextCursor::End);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral(" circa"), bold);
    } else if (edit == QLatin1String("moved")) {
        labels.at(1)->setPos(labels.at(1)->pos() + QPointF(13, -7));
    } else if (edit == QLatin1String("font")) {
        dimension->setFont(QFont(QStringLiteral("Courier"), 14, QFont::Bold));
        // setFont() on the chain is followed by this call, which carries the font to labels that
        // already exist.
        dimension->updateLabelsFont();
    } else if (edit == QLatin1String("classed")) {
        labels.at(0)->setCategoria(3);
        labels.at(0)->setCodice(QStringLiteral("Q1"));
        labels.at(0)->setVisibileSoloInStampa(true);
    } else if (edit == QLatin1String("read back")) {
        // A chain read keeps its measures' records until they are built.
        dimension->setColorItem(QColor(0, 90, 0));
        dimension = readBack(dimension);
        QVERIFY(dimension);
        // The list fetched earlier belongs to the chain that was written; the comparison below
        // needs the labels of the one read.
        labels = labelsOf(dimension);
    }

    const QVector<TestoQuota> texts = dimension->testi();
    QCOMPARE(texts.size(), labels.size());
    for (int i = 0; i < labels.size(); ++i) {
        const QByteArray written = bytesOf([&](QDataStream& out) { labels.at(i)->serialize(out); });
        // Pairs text i with label i, so testi() must give the measures in the same order as
        // labelsOf().
        QCOMPARE(bytesOf([&](QDataStream& out) { texts.at(i).scrivi(out); }), written);
        QDataStream in(written);
        in.setVersion(_DataStream_);
        TestoQuota read;
        // The series is passed in because the record is read here without an element or a document
        // that could supply it.
        QVERIFY(read.leggi(in, serieDocumento));
        QVERIFY(in.atEnd());
        QCOMPARE(read.indice, labels.at(i)->index());
        QCOMPARE(bytesOf([&](QDataStream& out) { read.scrivi(out); }), written);
    }

    // Read back, a chain shows its measures as plain text: what it then
    // writes, it writes again once read.
    CTipoQuoteRec* once = readBack(dimension);
    QVERIFY(once);
    QCOMPARE(once->testi().size(), texts.size());
    CTipoQuoteRec* twice = readBack(once);
    QVERIFY(twice);
    // Starts from the first reading and not from the source, whose labels can hold formatting, as
    // in the bold row, that plain text doesn't keep.
    QCOMPARE(recordsOf(twice), recordsOf(once));
}

// Saves one floor and loads it into another document, then checks that kind, size and place of the
// markers agree with the chain's settings.
void TestCTipoQuoteRec::floorFileRebuildsTheMarkers()
{
    DocumentoProva source;
    auto* dimension = new CTipoQuoteRec(QPolygonF({{0, 0}, {80, 0}, {200, 0}}), source.mainHdl.at(0));
    dimension->setMyDocument(&source);
    dimension->setMarker(frecciepiene);
    dimension->setTrattini(24);
    dimension->setArrotondamento(kArr10);
    dimension->addLabels();
    dimension->addMarkers(dimension->marker());
    const QString file = m_dir.filePath(QStringLiteral("piano.vltl"));
    QVERIFY(CSerialize::saveLayer(file, 0, &source));
    DocumentoProva target;
    QGraphicsItem* floor = CSerialize::loadLayer(file, target.scene());
    QVERIFY(floor);
    CTipoQuoteRec* read = nullptr;
    for (QGraphicsItem* child : floor->childItems()) {
        // The type code is compared first, which is what makes the static_cast valid. A floor can
        // hold other kinds of children.
        if (child->type() == CTipoQuoteRec::Type)
            read = static_cast<CTipoQuoteRec*>(child);
    }
    QVERIFY(read);
    QCOMPARE(read->arrotondamento(), int(kArr10));
    QCOMPARE(textsOf(read), textsOf(dimension));
    const QList<MyMarkerGraphicItem*> markers = markersOf(read);
    QCOMPARE(markers.size(), 3);
    for (MyMarkerGraphicItem* m : markers) {
        QCOMPARE(m->markerType(), frecciepiene);
        // The marker's square has the chain's trattini as its side and is centred on its point: 24
        // gives -12 to 12 both ways.
        QCOMPARE(m->rect(), QRectF(-12, -12, 24, 24));
        QCOMPARE(m->pos(), read->polygon().at(m->index()));
    }
}

void TestCTipoQuoteRec::prototypeThroughDefaultsBlock()
{
    DocumentoProva source;
    CTipoQuoteRec* prototype = source.defaultDimension();
    prototype->setArrotondamento(kArr10);
    prototype->setMarker(freccie);
    prototype->setTrattini(33);
    prototype->setDistanzaTesto(7);
    prototype->setFont(QFont(QStringLiteral("Courier"), 13));
    prototype->setSfondoOpaco(true);
    DocumentoProva target;
    // Two documents are needed so that the values can reach the target's prototype by way of the
    // block alone.
    QCOMPARE(readDefaults(target, defaultsBlock(source)), QDataStream::Ok);
    CTipoQuoteRec* read = target.defaultDimension();
    QCOMPARE(read->arrotondamento(), int(kArr10));
    QCOMPARE(read->marker(), freccie);
    QCOMPARE(read->trattini(), 33.0);
    QCOMPARE(read->distanzaTesto(), 7.0);
    QCOMPARE(read->font().family(), QStringLiteral("Courier"));
    QVERIFY(read->sfondoOpaco());
    // The prototype holds settings and nothing to draw, so reading the block must leave it without
    // points, labels or markers.
    QVERIFY(read->childItems().isEmpty());
    QVERIFY(read->polygon().isEmpty());
}

// Copying properties stores them in the document's prototype together with the type they came
// from, and pasting takes them from there. The chain that gave them is not involved in the second
// step.
void TestCTipoQuoteRec::propertyCopyAndPaste()
{
    Documento* w = m_fixture.document();
    CTipoQuoteRec* prototype = w->defaultDimension();
    // The whole prototype is kept as a record, because copiaProprieta() writes over many of its
    // settings at once; it is read back at the end.
    const QByteArray saved = elementBytes(prototype);

    CTipoQuoteRec* from = chain((QPolygonF() << QPointF(0, 0) << QPointF(100, 0)));
    from->setTransform(QTransform().rotate(30));
    from->setFont(QFont(QStringLiteral("Courier"), 15));
    from->setTrattini(44);
    from->setDistanzaTesto(9);
    from->setMarker(quadrato);
    from->setArrotondamento(kArr5);
    from->setColorItem(QColor(120, 0, 120));
    from->setOpacity(0.5);
    from->addLabels();
    from->copiaProprieta();
    QCOMPARE(w->tipoCopiaProprieta(), 65549);
    QCOMPARE(prototype->marker(), quadrato);
    QCOMPARE(prototype->arrotondamento(), int(kArr5));
    QVERIFY(prototype->polygon().isEmpty());
    // The source chain is rotated by 30 degrees and has points and a label, none of which may pass
    // to the prototype.
    QVERIFY(prototype->transform().isIdentity());
    QVERIFY(labelsOf(prototype).isEmpty());

    // Made when the prototype already holds kArr5, and still expected without rounding after the
    // paste.
    CTipoQuoteRec* to = chain(QPolygonF({{0, 0}, {50, 0}, {80, 0}}));
    to->setColoreArea(QColor(1, 2, 3));
    to->addLabels();
    to->addMarkers(to->marker());
    to->incollaProprieta();
    QCOMPARE(to->font().family(), QStringLiteral("Courier"));
    QCOMPARE(to->trattini(), 44.0);
    QCOMPARE(to->distanzaTesto(), 9.0);
    QCOMPARE(to->marker(), quadrato);
    QCOMPARE(to->getColorItem(), QColor(120, 0, 120));
    QCOMPARE(to->opacity(), 0.5);
    // Rounding and area colour stay the chain's own.
    QCOMPARE(to->arrotondamento(), int(kArrNessuno));
    QCOMPARE(to->coloreArea(), QColor(1, 2, 3));

    QDataStream in(saved);
    in.setVersion(_DataStream_);
    prototype->deserialize(in);
}

void TestCTipoQuoteRec::boxHoldsTheLabels()
{
    CTipoQuoteRec* dimension = chain((QPolygonF() << QPointF(0, 0) << QPointF(100, 0)));
    dimension->setPos(20, 30);
    dimension->addLabels();
    const QRectF box = dimension->getBox();
    // The box is in the floor's coordinates: the points run from x = 0 to 100 and the chain stands
    // at 20, so it must cover 20 to 120.
    QVERIFY(box.left() <= 20 && box.right() >= 120);
    for (LabelGraphics* label : labelsOf(dimension))
        QVERIFY(box.contains(label->getBox()));
    // Above the line: the box reaches beyond the points on that side only.
    QVERIFY(box.top() < 30);
    // y grows downwards, so labels above the line lower the top and leave the bottom at the line's
    // own y, 30.
    QCOMPARE(box.bottom(), 30.0);
}

// The grip test that follows is still a slot of the class declared above, so it runs with the
// others.
VELTOCAD_TEST_MAIN(TestCTipoQuoteRec)
// --- grips ---

void TestCTipoQuoteRec::madeWithoutGripItems_data()
{
    QTest::addColumn<QString>("making");
    // Here the last branch of the test takes "duplicate" and any name without a branch of its own.
    for (const char* making : {"document file", "floor file", "clipboard record", "duplicate"})
        QTest::newRow(making) << QString::fromLatin1(making);
}

// However a chain is made from another, it holds no grip item until one is
// asked for: its grips are drawn while it is selected, and each of them can
// still be made where its point is.
void TestCTipoQuoteRec::madeWithoutGripItems()
{
    QFETCH(QString, making);
    DocumentoProva source;
    auto* dimension =
        new CTipoQuoteRec(QPolygonF({{0, 0}, {70, 0}, {160, 0}, {230, 0}}), source.mainHdl.at(0));
    dimension->setMyDocument(&source);
    dimension->setSelectableMovable();
    dimension->addLabels();
    dimension->addMarkers(dimension->marker());
    // The source's own grip items are no part of what it gives.
    dimension->addHandles();
    // One grip for each of the four points. Without real grip items on the source, finding none on
    // the result would prove nothing.
    QCOMPARE(gripItems(dimension), 4);
    const QPolygonF points = dimension->polygon();
    const QStringList texts = textsOf(dimension);

    DocumentoProva target;
    CTipoQuoteRec* made = nullptr;
    if (making == QLatin1String("document file")) {
        const QString file = m_dir.filePath(QStringLiteral("maniglie.vltc"));
        QVERIFY(CSerialize::saveGraphics(file, &source));
        bool ok = false;
        CSerialize::loadGraphics(file, target.scene(), &ok);
        QVERIFY(ok);
        made = firstElementOf<CTipoQuoteRec>(target);
    } else if (making == QLatin1String("floor file")) {
        const QString file = m_dir.filePath(QStringLiteral("maniglie.vltl"));
        QVERIFY(CSerialize::saveLayer(file, 0, &source));
        QGraphicsItem* floor = CSerialize::loadLayer(file, target.scene());
        QVERIFY(floor);
        made = firstChildOf<CTipoQuoteRec>(floor);
    } else if (making == QLatin1String("clipboard record")) {
        // Unlike the file routes, the parent floor and the document are passed in here; the
        // duplicate below doesn't use the target at all.
        made = rilettoDalRecord(dimension, target.mainHdl.at(0), &target);
    } else {
        made = dynamic_cast<CTipoQuoteRec*>(dimension->newclone());
    }
    QVERIFY(made);
    QCOMPARE(made->polygon(), points);
    QCOMPARE(textsOf(made), texts);
    // Has to be checked before getIndexHandle() below, which makes a grip item on request.
    QCOMPARE(gripItems(made), 0);
    QVector<DescrizioneManiglia> grips;
    // Fills a list with descriptions, one for each point, without creating grip items.
    made->descriviManiglie(grips);
    QCOMPARE(grips.size(), points.size());
    RectHandle* grip = made->getIndexHandle(2);
    QVERIFY(grip);
    QCOMPARE(grip->index(), 2);
    QCOMPARE(grip->pos(), points.at(2));
}

#include "tst_ctipoquoterec.moc"
