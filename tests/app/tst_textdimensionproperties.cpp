// The text and dimension property steps: each undoes and redoes exactly,
// over several selected elements and over the default element when nothing
// of its kind is selected; what the style setters answer; the rich text a
// font change drops comes back with undo.
#include <functional>

#include <QGraphicsTextItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"
#include "scene/scene.h"
#include "labelchildren.h"
#include "rilettodalrecord.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "undorecord.h"
#include "scene/tabellaproprieta.h"

namespace {

using Step = std::function<void(Scene*)>;
using Setter = std::function<bool(Scene*)>;

// The order is fixed: select() uses the value as an index into its table of expected counts. The
// test tables hold it as an int and the tests cast it back.
enum Selection { Several, Nothing, WallOnly, PlainOnly };

// Bold, italic and a 20pt span give the first text formatting inside its words, beyond the item's
// own font. That inner formatting is what a change of family has to drop and an undo has to bring
// back.
const char* const kRich = "<p><b>Testo</b> <i>ricco</i> <span style=\"font-size:20pt\">grande</span></p>";

// What a bare text item shows, as a record would hold it.
QByteArray plainBytes(QGraphicsTextItem* item)
{
    // The alignment is that of the block the text cursor stands in, which is enough for the
    // one-line item used here. The width tells a free text, -1, from one wrapped in a box.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << item->toHtml() << item->font() << item->rotation() << item->textWidth()
        << int(item->textCursor().blockFormat().alignment());
    return bytes;
}

// The state of a dimension that its record leaves out: rounding, opaque
// labels and every marker's size and kind.
QByteArray dimensionExtras(CTipoQuoteRec* dimension)
{
    // Markers are written one after the other, so the bytes also differ when a marker is added,
    // removed or moved in the order.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << dimension->arrotondamento() << dimension->sfondoOpaco();
    for (MyMarkerGraphicItem* marker : markersOf(dimension))
        out << marker->rect() << int(marker->markerType());
    return bytes;
}

} // namespace

// Every test works on the same small floor: two texts, a bare text item, two dimension chains and
// a wall with an opening. Qt Test runs init() and cleanup() around each data row, so a row starts
// from newly built elements and an empty undo stack. Most checks compare byte snapshots taken
// before and after a step, which catches changes to properties the step was not meant to touch.
class TestTextDimensionProperties : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void undoRedoExact_data();
    void undoRedoExact();
    void editedMeasuresComeBackWithTheUndo_data();
    void editedMeasuresComeBackWithTheUndo();
    void aMeasuresColourUndoneAfterItIsMadeAgain();
    void aChainsColourUndoneReadsBackInIt();
    void fontFamilyKeepsEachStyle();
    void styleSetterAnswers_data();
    void styleSetterAnswers();
    void markerSizeResizesMarkers();
    void dimensionFontReachesLabels();
    void openingLabelsReachTheWall_data();
    void openingLabelsReachTheWall();
    void openingLabelsWithoutWallMakeNoStep();
    void alignmentWrapsInTheBox();
    void draftingAngleTurnsTheAxes();
    void opaqueLabelsOfOpeningsAnswerTrue();

private:
    void build();
    void select(Selection selection);
    QByteArray snapshot() const;
    QByteArray defaultsSnapshot() const;
    QByteArray elementsSnapshot() const;

    // One fixture serves the whole test object, while the element pointers below are set again by
    // build() before each row. They must not be used across rows.
    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    CTipoTxtRec* m_text1 = nullptr;
    CTipoTxtRec* m_text2 = nullptr;
    QGraphicsTextItem* m_plain = nullptr;
    CTipoQuoteRec* m_dim1 = nullptr;
    CTipoQuoteRec* m_dim2 = nullptr;
    CTipoMurRec* m_wall = nullptr;
    CTipoAperturaRec* m_opening = nullptr;
};

// QTest columns carry values as QVariant, so both function types have to be known as metatypes
// before addColumn() and QFETCH can use them.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Setter)

void TestTextDimensionProperties::init()
{
    // The window is asked for after begin(), and build() needs both the floor and the window.
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    m_w->gPOF.hlPorVis = true;
    m_w->gPOF.hlFinVis = true;
    // Every kind answers the selection, whatever tool the palette shows.
    m_w->selezionaTutto = true;
    build();
    // Emptied after build(), so the tests can compare the number of steps with plain 0, 1 or 2,
    // and the modified flag starts out false.
    m_w->undoStack->clear();
    m_w->setWindowModified(false);
}

void TestTextDimensionProperties::cleanup()
{
    m_w->selezionaTutto = false;
    m_fixture.end();
}

// Builds elements that differ enough for each property to show a change. Nothing is selected here;
// each test picks its own selection.
void TestTextDimensionProperties::build()
{
    m_text1 = new CTipoTxtRec(m_floor, m_w);
    // The rich text goes in before the item's font is set. fontFamilyKeepsEachStyle() checks that
    // its HTML still has a span at that point.
    m_text1->setHtml(QString::fromLatin1(kRich));
    m_text1->setFont(QFont(QStringLiteral("DejaVu Serif"), 11));
    m_text1->setPos(10, 20);
    m_text1->setSelectableMovable();

    m_text2 = new CTipoTxtRec(m_floor, m_w);
    m_text2->setPlainText(QStringLiteral("Secondo testo\nsu due righe"));
    QFont demi(QStringLiteral("DejaVu Sans"), 14);
    // Weight, slant and stretch all differ from the first text's, so a change of family that
    // copied one text's style to the other would show.
    demi.setWeight(QFont::DemiBold);
    demi.setStyle(QFont::StyleItalic);
    demi.setStretch(QFont::Condensed);
    m_text2->setFont(demi);
    m_text2->setRotation(30);
    // With the background already on, switching it off over the texts still changes an element,
    // which styleSetterAnswers() relies on.
    m_text2->setBackground(true);
    m_text2->setPos(-40, 80);
    m_text2->setSelectableMovable();

    // A plain Qt item, not a CTipoTxtRec: it has no background or stretch setting of the
    // application's own. It stands for the elements that take just part of the text properties.
    m_plain = new QGraphicsTextItem(QStringLiteral("semplice"), m_floor);
    m_plain->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
    m_plain->setFlag(QGraphicsItem::ItemIsSelectable);

    // Three points give two measures, 50 and 73.37, and two points give one of 71.26. Tests count
    // on finding two labels on the first chain and one on the second.
    m_dim1 = new CTipoQuoteRec(QPolygonF(QVector<QPointF>{{0, 200}, {50, 200}, {123.37, 200}}), m_floor);
    m_dim2 = new CTipoQuoteRec(QPolygonF(QVector<QPointF>{{0, 300}, {71.26, 300}}), m_floor);
    for (CTipoQuoteRec* d : {m_dim1, m_dim2}) {
        d->setMyDocument(m_w);
        // The font is in place before the labels are made, and the chain's own marker type is
        // passed on to its markers.
        d->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        d->addLabels();
        d->addMarkers(d->marker());
        d->setSelectableMovable();
    }

    m_wall = addTestWall(m_floor, m_w, QLineF(0, -200, 400, -200));
    // The distance is set first, then the wall updates its openings, and the labels are added
    // last, once the opening has its place. The second opening in openingLabelsReachTheWall() is
    // built in the same order.
    m_opening = new CTipoAperturaRec(100, 80, m_w->defaultOpening(), m_w, m_wall);
    m_opening->setDist_abs_extr_1(100);
    m_wall->updateOpening();
    m_opening->addLabels();
    m_wall->setSelectableMovable();
    m_opening->setSelectableMovable();
}

// Clears the old selection first, so the selection afterwards is exactly the one asked for. It
// depends on selezionaTutto, which init() raises.
void TestTextDimensionProperties::select(Selection selection)
{
    m_w->scene()->clearSelection();
    // Runs when the function is left, after whichever branch did the selecting. A mismatch, such
    // as 6 items instead of 7 for Several, marks the test as failed, but the return inside
    // QCOMPARE leaves just the lambda, so the caller still goes on.
    const auto selected = qScopeGuard([this, selection] {
        const int expected[] = {7, 0, 1, 1};
        QCOMPARE(m_w->scene()->selectedItems().size(), expected[selection]);
    });
    if (selection == WallOnly) {
        m_wall->setSelected(true);
    } else if (selection == PlainOnly) {
        m_plain->setSelected(true);
    } else if (selection == Several) {
        for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{m_text1, m_text2, m_plain, m_dim1,
                                                                         m_dim2, m_wall, m_opening})
            item->setSelected(true);
    }
}

// The parts are joined in a fixed order, so two snapshots are equal when every element is as it
// was. All the element pointers must be live, which rules it out once a test has cleared one.
QByteArray TestTextDimensionProperties::elementsSnapshot() const
{
    QByteArray bytes;
    for (QGraphicsItem* item :
         std::initializer_list<QGraphicsItem*>{m_text1, m_text2, m_dim1, m_dim2, m_wall})
        bytes += elementRecord(item);
    // A file keeps an opening in its wall's record: its own, with its labels.
    bytes += elementBytes(m_opening);
    bytes += plainBytes(m_plain);
    bytes += dimensionExtras(m_dim1) + dimensionExtras(m_dim2);
    return bytes;
}

// Kept apart from the elements so a test can tell which side a step reached: the selected elements
// or the tool's defaults.
QByteArray TestTextDimensionProperties::defaultsSnapshot() const
{
    return elementBytes(m_w->defaultText()) + elementBytes(m_w->defaultDimension())
           + dimensionExtras(m_w->defaultDimension());
}

QByteArray TestTextDimensionProperties::snapshot() const
{
    return elementsSnapshot() + defaultsSnapshot();
}

// Each of the 18 properties runs twice, over the full selection and over none, and two single rows
// follow: 38 in all. The text column is the expected name of the undo step; rows without a step
// never get to compare it.
void TestTextDimensionProperties::undoRedoExact_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("selection");
    QTest::addColumn<QString>("text");

    // Size 17 is used by none of the fixture's texts or chains, so the font steps are sure to
    // change something.
    const QFont mono(QStringLiteral("DejaVu Sans Mono"), 17);
    const QList<std::pair<const char*, int>> selections{{"several", Several}, {"nothing", Nothing}};
    struct Row
    {
        const char* name;
        Step step;
        const char* text;
    };
    const QList<Row> rows{
        {"font", [mono](Scene* s) { s->applicaProprieta(Proprieta::Font, mono); }, "Carattere"},
        {"family", [mono](Scene* s) { s->applicaProprieta(Proprieta::FontFamily, mono); }, "Carattere"},
        {"underline", [](Scene* s) { s->applicaProprieta(Proprieta::Sottolineato, true); }, "Sottolineato"},
        {"weight", [](Scene* s) { s->applicaProprieta(Proprieta::PesoCarattere, int(QFont::Black)); },
         "Peso carattere"},
        {"slant",
         [](Scene* s) { s->applicaProprieta(Proprieta::InclinazioneCarattere, int(QFont::StyleOblique)); },
         "Inclinazione carattere"},
        {"stretch",
         [](Scene* s) { s->applicaProprieta(Proprieta::LarghezzaCarattere, int(QFont::Expanded)); },
         "Larghezza carattere"},
        {"bold", [](Scene* s) { s->applicaProprieta(Proprieta::Grassetto, true); }, "Grassetto"},
        {"italic", [](Scene* s) { s->applicaProprieta(Proprieta::Corsivo, true); }, "Corsivo"},
        {"strike-out", [](Scene* s) { s->applicaProprieta(Proprieta::Barrato, true); }, "Barrato"},
        {"background", [](Scene* s) { s->applicaProprieta(Proprieta::SfondoTesto, true); }, "Sfondo testo"},
        {"rotation", [](Scene* s) { s->applicaProprieta(Proprieta::RotazioneTesto, -45); },
         "Rotazione testo"},
        {"alignment",
         [](Scene* s) { s->applicaProprieta(Proprieta::AllineamentoTesto, int(Qt::AlignHCenter)); },
         "Allineamento testo"},
        {"dimension font", [mono](Scene* s) { s->applicaProprieta(Proprieta::FontQuote, mono); },
         "Carattere quote"},
        {"marker size", [](Scene* s) { s->applicaProprieta(Proprieta::DimensioneMarker, 7.5); },
         "Dimensioni marker"},
        {"text distance", [](Scene* s) { s->applicaProprieta(Proprieta::DistanzaTesto, 12); },
         "Distanza testo"},
        {"rounding", [](Scene* s) { s->applicaProprieta(Proprieta::Arrotondamento, kArr5); },
         "Arrotondamento"},
        {"marker kind", [](Scene* s) { s->applicaProprieta(Proprieta::TipoMarker, cerchio); }, "Tipo marker"},
        {"opaque labels", [](Scene* s) { s->applicaProprieta(Proprieta::FondoTesto, true); },
         "Fondo testo quote"},
    };
    for (const Row& row : rows) {
        for (const auto& sel : selections)
            QTest::addRow("%s, %s", row.name, sel.first)
                << row.step << sel.second << QString::fromUtf8(row.text);
    }
    // A wall has no underline, so the default text takes the value although something is selected.
    // The test underlines that text first, otherwise switching it off would change nothing.
    QTest::newRow("underline off, only a wall")
        << Step([](Scene* s) { s->applicaProprieta(Proprieta::Sottolineato, false); }) << int(WallOnly)
        << "Non sottolineato";
    // Runs with the full selection alone, since this property needs a wall or an opening to act on
    // and has no default element to fall back to here.
    QTest::newRow("opening labels") << Step([mono](Scene* s) {
        s->applicaProprieta(Proprieta::FontEtichetteAperture, mono);
    }) << int(Several) << "Carattere etichette aperture";
}

void TestTextDimensionProperties::undoRedoExact()
{
    QFETCH(Step, step);
    QFETCH(int, selection);
    QFETCH(QString, text);

    if (selection == WallOnly) {
        // Underline off must differ from the default text's state.
        QFont f = m_w->defaultText()->font();
        f.setUnderline(true);
        m_w->defaultText()->setFont(f);
    }
    select(Selection(selection));
    // Taken in two parts so that each can be compared alone, then joined in the same order as
    // snapshot() joins them.
    const QByteArray elements = elementsSnapshot();
    const QByteArray defaults = defaultsSnapshot();
    const QByteArray before = elements + defaults;
    // Kept as separate records because they are read back into the default elements at the end of
    // the rows that change them.
    const QByteArray textBefore = elementBytes(m_w->defaultText());
    const QByteArray dimensionBefore = elementBytes(m_w->defaultDimension());

    step(m_w->scene());
    const QByteArray after = snapshot();
    // A step that changed nothing would make every undo comparison below pass without proving
    // anything.
    QVERIFY(after != before);
    if (selection != Several) {
        // Only the default takes it, a setting of the tool: no step.
        QCOMPARE(m_w->undoStack->count(), 0);
        // The wall in the WallOnly row is covered too: being selected must not change it.
        QCOMPARE(elementsSnapshot(), elements);
        // The defaults as they were, for the rows after.
        QDataStream textIn(textBefore);
        // The layout QDataStream expects depends on its version, so the version has to be set
        // before the record is read.
        textIn.setVersion(_DataStream_);
        m_w->defaultText()->deserialize(textIn);
        QDataStream dimension(dimensionBefore);
        dimension.setVersion(_DataStream_);
        m_w->defaultDimension()->deserialize(dimension);
        return;
    }
    QCOMPARE(m_w->undoStack->count(), 1);
    // One step for seven selected elements: a single undo must take back the change on all of
    // them, under the name shown to the user.
    QCOMPARE(m_w->undoStack->undoText(), text);
    QVERIFY(m_w->isWindowModified());
    // Elements of the kind selected: the default stays; none: only it moves.
    if (selection == Several)
        QCOMPARE(defaultsSnapshot(), defaults);
    else
        QCOMPARE(elementsSnapshot(), elements);

    // The second round starts from a redone state instead of the original step, so it shows that
    // undo and redo can be repeated without drift. The modified flag has to follow, false at the
    // clean state and true after each redo.
    for (int round = 0; round < 2; ++round) {
        m_w->undoStack->undo();
        QCOMPARE(snapshot(), before);
        QVERIFY(!m_w->isWindowModified());
        m_w->undoStack->redo();
        QCOMPARE(snapshot(), after);
        QVERIFY(m_w->isWindowModified());
    }
    m_w->undoStack->undo();
}

// The six dimension properties, each set to a value the chains do not have at the start, for
// example font size 13 against 9.
void TestTextDimensionProperties::editedMeasuresComeBackWithTheUndo_data()
{
    QTest::addColumn<Step>("step");
    const QFont mono(QStringLiteral("DejaVu Sans Mono"), 13);
    QTest::newRow("dimension font") << Step([mono](Scene* s) { s->applicaProprieta(Proprieta::FontQuote, mono); });
    QTest::newRow("marker size") << Step([](Scene* s) { s->applicaProprieta(Proprieta::DimensioneMarker, 7.5); });
    QTest::newRow("text distance") << Step([](Scene* s) { s->applicaProprieta(Proprieta::DistanzaTesto, 12); });
    QTest::newRow("rounding") << Step([](Scene* s) { s->applicaProprieta(Proprieta::Arrotondamento, kArr5); });
    QTest::newRow("marker kind") << Step([](Scene* s) { s->applicaProprieta(Proprieta::TipoMarker, cerchio); });
    QTest::newRow("opaque labels") << Step([](Scene* s) { s->applicaProprieta(Proprieta::FondoTesto, true); });
}

// A chain's measures the user moved, typed into or recoloured come back as
// they were with the undo of a dimension property, and the redo gives what
// the step gave.
void TestTextDimensionProperties::editedMeasuresComeBackWithTheUndo()
{
    QFETCH(Step, step);
    // These pointers are used just for the edits below. A step may make the chain's measures
    // again, so after it the test compares snapshots instead of touching the labels.
    const QList<LabelGraphics*> labels = m_dim1->misure();
    QCOMPARE(labels.size(), 2);
    // One measure is moved and the other retyped and recoloured, so position, words and colour are
    // each at stake.
    labels.at(0)->setPos(labels.at(0)->pos() + QPointF(7, -12));
    labels.at(1)->setPlainText(QStringLiteral("circa 1 m"));
    labels.at(1)->setDefaultTextColor(QColor(180, 20, 40));
    select(Several);
    // Taken after the edits: undo has to return to the edited measures, not to freshly computed
    // ones.
    const QByteArray before = elementsSnapshot();
    step(m_w->scene());
    QCOMPARE(m_w->undoStack->count(), 1);
    const QByteArray after = elementsSnapshot();
    QVERIFY(after != before);
    m_w->undoStack->undo();
    QCOMPARE(elementsSnapshot(), before);
    m_w->undoStack->redo();
    QCOMPARE(elementsSnapshot(), after);
}

// A measure picked by itself and recoloured, then its chain's rounding
// changed and undone, which makes the chain's measures again: the colour's
// undo and redo still reach the measure.
void TestTextDimensionProperties::aMeasuresColourUndoneAfterItIsMadeAgain()
{
    // Both measures start in this colour, so it also serves to show that the first one was never
    // recoloured.
    const QColor before = m_dim1->misure().at(1)->getColorItem();
    const QColor red(200, 10, 30);
    m_w->scene()->clearSelection();
    // The measure is fetched from the chain again each time, because the rounding step replaces
    // the label objects and a kept pointer would dangle.
    m_dim1->misure().at(1)->setSelected(true);
    m_w->scene()->applicaProprieta(Proprieta::ColoreLinea, red);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_dim1->misure().at(1)->getColorItem(), red);

    m_w->scene()->clearSelection();
    m_dim1->setSelected(true);
    m_w->scene()->applicaProprieta(Proprieta::Arrotondamento, kArr5);
    QCOMPARE(m_w->undoStack->count(), 2);
    // Takes back the rounding and leaves the colour step on the stack, so the new measure has to
    // be red still.
    m_w->undoStack->undo();
    // The measures that undo replaced are gone for good.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_dim1->misure().at(1)->getColorItem(), red);

    // Now the colour step itself is undone, although the label it was applied to has been
    // replaced. It has to find the measure that now stands in its place.
    m_w->undoStack->undo();
    QCOMPARE(m_dim1->misure().at(1)->getColorItem(), before);
    QCOMPARE(m_dim1->misure().at(0)->getColorItem(), before);
    m_w->undoStack->redo();
    QCOMPARE(m_dim1->misure().at(1)->getColorItem(), red);
    // The redo must land on the second measure alone; the first keeps its old colour.
    QCOMPARE(m_dim1->misure().at(0)->getColorItem(), before);
}

// A chain's colour changed and undone: the chain's record is as it was,
// and its measures read back show in its colour again.
void TestTextDimensionProperties::aChainsColourUndoneReadsBackInIt()
{
    const QColor before = m_dim1->getColorItem();
    m_w->scene()->clearSelection();
    m_dim1->setSelected(true);
    // Taken after the chain is selected and before the colour changes, so it is the state the undo
    // has to reproduce byte for byte.
    const QByteArray record = elementRecord(m_dim1);
    m_w->scene()->applicaProprieta(Proprieta::ColoreLinea, QColor(200, 10, 30));
    QCOMPARE(m_w->undoStack->count(), 1);
    m_w->undoStack->undo();
    QCOMPARE(m_dim1->getColorItem(), before);
    QCOMPARE(elementRecord(m_dim1), record);
    m_dim1->setSelected(false);
    // A second chain made from the record shows what reopening would give, including colours the
    // live labels might show correctly while the record did not.
    auto* read = rilettoDalRecord(m_dim1, m_floor, m_w);
    // The chain read back is used from here on. The member is cleared so that nothing reaches the
    // old one, and build() sets it again for the next test.
    m_dim1 = nullptr;
    QVERIFY(read);
    const QList<LabelGraphics*> labels = read->misure();
    QCOMPARE(labels.size(), 2);
    for (LabelGraphics* label : labels)
        QCOMPARE(label->getColorItem(), before);
}

void TestTextDimensionProperties::fontFamilyKeepsEachStyle()
{
    select(Several);
    const QFont before1 = m_text1->font();
    const QString rich = m_text1->toHtml();
    QVERIFY(rich.contains(QStringLiteral("<span")));
    // The font passed in is 30 points, but just its family may be taken: the texts must stay at 11
    // and 14.
    m_w->scene()->applicaProprieta(Proprieta::FontFamily, QFont(QStringLiteral("DejaVu Sans Mono"), 30));

    // Expected style for each text. The second was built DemiBold and is expected as Bold under
    // the new family; its size, slant and stretch are as built. The first text's stretch is read
    // from the font it had, since build() never sets it.
    for (auto [text, size, weight, style, stretch] :
         {std::make_tuple(m_text1, 11.0, int(QFont::Normal), QFont::StyleNormal, int(before1.stretch())),
          std::make_tuple(m_text2, 14.0, int(QFont::Bold), QFont::StyleItalic, int(QFont::Condensed))}) {
        const QFont f = text->font();
        QCOMPARE(f.family(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(f.pointSizeF(), size);
        QCOMPARE(f.weight(), weight);
        QCOMPARE(f.style(), style);
        QCOMPARE(f.stretch(), stretch);
    }
    // The inner formatting is gone after the change. The undo below has to restore the exact HTML,
    // not just the font.
    QVERIFY(!m_text1->toHtml().contains(QStringLiteral("<span")));
    // A bare item takes the family alone.
    QCOMPARE(m_plain->font().family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(m_plain->font().pointSizeF(), 9.0);

    m_w->undoStack->undo();
    QCOMPARE(m_text1->font(), before1);
    QCOMPARE(m_text1->toHtml(), rich);
}

// The answer says whether a selected element took the value. False means that it went to the
// default text instead, either because nothing was selected or because the selection has no such
// property.
void TestTextDimensionProperties::styleSetterAnswers_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<int>("selection");
    QTest::addColumn<bool>("answer");
    QTest::newRow("bold over texts") << Setter([](Scene* s) {
        return s->applicaProprieta(Proprieta::Grassetto, true);
    }) << int(Several) << true;
    QTest::newRow("bold with nothing selected")
        << Setter([](Scene* s) { return s->applicaProprieta(Proprieta::Grassetto, true); }) << int(Nothing)
        << false;
    // The bare item is a text, yet it does not take a stretch, so the answer is the same as for an
    // empty selection.
    QTest::newRow("stretch over a bare item only") << Setter([](Scene* s) {
        return s->applicaProprieta(Proprieta::LarghezzaCarattere, int(QFont::Expanded));
    }) << int(PlainOnly) << false;
    // Rotation belongs to any graphics item, so here the bare item does count.
    QTest::newRow("rotation over a bare item only")
        << Setter([](Scene* s) { return s->applicaProprieta(Proprieta::RotazioneTesto, 90); })
        << int(PlainOnly) << true;
    QTest::newRow("alignment over a wall") << Setter([](Scene* s) {
        return s->applicaProprieta(Proprieta::AllineamentoTesto, int(Qt::AlignRight));
    }) << int(WallOnly) << false;
    // Off rather than on: the second text has its background on, so the value makes a difference.
    QTest::newRow("background over texts")
        << Setter([](Scene* s) { return s->applicaProprieta(Proprieta::SfondoTesto, false); }) << int(Several)
        << true;
}

void TestTextDimensionProperties::styleSetterAnswers()
{
    QFETCH(Setter, setter);
    QFETCH(int, selection);
    QFETCH(bool, answer);
    select(Selection(selection));
    const QByteArray elements = elementsSnapshot();
    const QByteArray defaults = defaultsSnapshot();
    const QByteArray textBefore = elementBytes(m_w->defaultText());
    QCOMPARE(setter(m_w->scene()), answer);
    // The answer is also the forecast for both snapshots: either the elements changed and the
    // defaults did not, or the other way round.
    QCOMPARE(elementsSnapshot() != elements, answer);
    QCOMPARE(defaultsSnapshot() != defaults, !answer);
    if (!answer) {
        // Only the default took it, a setting of the tool: no step.
        QCOMPARE(m_w->undoStack->count(), 0);
        // Puts the default text back as it was, since there is no undo step to do it.
        QDataStream in(textBefore);
        in.setVersion(_DataStream_);
        m_w->defaultText()->deserialize(in);
        return;
    }
    // One step, which marks the document.
    QCOMPARE(m_w->undoStack->count(), 1);
    QVERIFY(m_w->isWindowModified());
    m_w->undoStack->undo();
}

void TestTextDimensionProperties::markerSizeResizesMarkers()
{
    select(Several);
    m_w->scene()->applicaProprieta(Proprieta::DimensioneMarker, 6);
    // The rectangle is centred on the marker's origin, so size 6 gives -3 to 3 on both axes. The
    // check for an empty list keeps the loop from passing with no markers at all.
    for (CTipoQuoteRec* d : {m_dim1, m_dim2}) {
        QCOMPARE(d->trattini(), 6.0);
        QVERIFY(!markersOf(d).isEmpty());
        for (MyMarkerGraphicItem* marker : markersOf(d))
            QCOMPARE(marker->rect(), QRectF(-3, -3, 6, 6));
    }
    m_w->undoStack->undo();
    // The markers were built at size 20, so after the undo they reach from -10 to 10.
    for (MyMarkerGraphicItem* marker : markersOf(m_dim1))
        QCOMPARE(marker->rect(), QRectF(-10, -10, 20, 20));
}

void TestTextDimensionProperties::dimensionFontReachesLabels()
{
    // Just the second chain is selected, so the first can show that an unselected one keeps its
    // font.
    m_dim2->setSelected(true);
    // The label is read through this list after the step as well, so the font change has to keep
    // the same label object instead of making a new one.
    const QList<LabelGraphics*> labels = labelsOf(m_dim2);
    QCOMPARE(labels.size(), 1);
    const QTransform placed = labels.first()->transform();
    const QFont big(QStringLiteral("DejaVu Serif"), 30);
    m_w->scene()->applicaProprieta(Proprieta::FontQuote, big);
    QCOMPARE(m_dim2->font(), big);
    QCOMPARE(labels.first()->font(), big);
    // The bigger label is placed again, further from the line.
    QVERIFY(labels.first()->transform() != placed);
    QCOMPARE(m_dim1->font(), QFont(QStringLiteral("DejaVu Sans"), 9));
}

// The three ways of selecting must come to the same result: every opening of the wall gets the
// font, in one step.
void TestTextDimensionProperties::openingLabelsReachTheWall_data()
{
    QTest::addColumn<bool>("wall");
    QTest::addColumn<bool>("opening");
    QTest::newRow("the wall") << true << false;
    QTest::newRow("one of its openings") << false << true;
    QTest::newRow("the wall and an opening") << true << true;
}

void TestTextDimensionProperties::openingLabelsReachTheWall()
{
    QFETCH(bool, wall);
    QFETCH(bool, opening);
    // A second opening that is never selected. It must still get the font, through the wall or
    // through its neighbour on the same wall.
    auto* other = new CTipoAperturaRec(250, 60, m_w->defaultOpening(), m_w, m_wall);
    other->setDist_abs_extr_1(250);
    m_wall->updateOpening();
    other->addLabels();
    QCOMPARE(m_wall->getListOpening().size(), 2);
    // Both openings need labels, otherwise the loops over them below would check nothing.
    QVERIFY(!labelsOf(m_opening).isEmpty() && !labelsOf(other).isEmpty());
    const QByteArray before = elementBytes(m_opening) + elementBytes(other);

    m_wall->setSelected(wall);
    m_opening->setSelected(opening);
    const QFont big(QStringLiteral("DejaVu Serif"), 25);
    m_w->scene()->applicaProprieta(Proprieta::FontEtichetteAperture, big);
    QCOMPARE(m_w->undoStack->count(), 1);
    for (CTipoAperturaRec* o : {m_opening, other}) {
        for (LabelGraphics* label : labelsOf(o)) {
            QCOMPARE(label->font().family(), big.family());
            QCOMPARE(label->font().pointSizeF(), 25.0);
        }
    }
    m_w->undoStack->undo();
    // The records hold the labels, so equality shows that the fonts of both openings came back.
    QCOMPARE(elementBytes(m_opening) + elementBytes(other), before);
}

// A selected text is no wall or opening, so there is nothing to label: no step is made and the
// document stays unmodified.
void TestTextDimensionProperties::openingLabelsWithoutWallMakeNoStep()
{
    m_text1->setSelected(true);
    m_w->scene()->applicaProprieta(Proprieta::FontEtichetteAperture,
                                   QFont(QStringLiteral("DejaVu Serif"), 25));
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!m_w->isWindowModified());
}

void TestTextDimensionProperties::alignmentWrapsInTheBox()
{
    m_text2->setSelected(true);
    // The natural width, measured before the step. A text item without a set width has no room to
    // align its lines in, so the step has to fix the width to this box.
    const qreal box = m_text2->boundingRect().width();
    const QByteArray defaults = defaultsSnapshot();
    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::AllineamentoTesto, int(Qt::AlignRight)));
    QCOMPARE(m_text2->textWidth(), box);
    // The text has two lines and so two blocks, and each must be aligned, not just the one at the
    // cursor.
    for (QTextBlock b = m_text2->document()->begin(); b.isValid(); b = b.next())
        QCOMPARE(b.blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(defaultsSnapshot(), defaults);
    m_w->undoStack->undo();
    // -1 is Qt's value for no set width, so the undo must drop the box along with the alignment.
    QCOMPARE(m_text2->textWidth(), -1.0);
}

void TestTextDimensionProperties::draftingAngleTurnsTheAxes()
{
    // Both axes turn by the same 30 degrees and so stay at right angles. The angle is put back to
    // 0 at the end.
    m_w->scene()->setAngleMouseAxes(30);
    QCOMPARE(m_w->scene()->getAxisMouseX()->rotation(), 30.0);
    QCOMPARE(m_w->scene()->getAxisMouseY()->rotation(), 30.0);
    m_w->scene()->setAngleMouseAxes(0);
}

void TestTextDimensionProperties::opaqueLabelsOfOpeningsAnswerTrue()
{
    QVERIFY(!m_opening->sfondoOpaco());
    // Calls the property table directly, without the scene's selection. An opening and a chain
    // both take the opaque labels and answer true; a text has none and answers false.
    QVERIFY(TabellaProprieta::dai(Proprieta::FondoTesto, m_w, m_opening, true));
    QVERIFY(m_opening->sfondoOpaco());
    QVERIFY(TabellaProprieta::dai(Proprieta::FondoTesto, m_w, m_dim1, true));
    QVERIFY(!TabellaProprieta::dai(Proprieta::FondoTesto, m_w, m_text1, true));
}

VELTOCAD_TEST_MAIN(TestTextDimensionProperties)
#include "tst_textdimensionproperties.moc"
