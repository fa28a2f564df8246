// The text, dimension, point, segment, polygon, stair and mesh pages of the
// element panel, edited as the user edits them (keys in the fields, clicks
// on the boxes, key presses on the combos): each control reaches the
// selected element with its undo step, or the default element when none is
// selected, and refuses what it must.
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QRadioButton>
#include <QUndoStack>
#include <QtMath>
#include <QtTest>

#include "app/mainwindow.h"
#include "app/panels/pannellielementi.h"
#include "core/myformatter.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "plainlengths.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testmesh.h"
#include "testrect.h"
#include "typedfield.h"
#include "ui_mainwindow.h"
#include "undorecord.h"

namespace {

// A plain enum, because the values travel through int columns of the data tables and back into the
// switches below. Mesh has no case of its own in pageOf(), make() and defaultOf(): it takes their
// default branch, so a kind added here without its cases would silently be tested as a mesh.
enum Kind { Testo, Quota, Punto, Segmento, Solaio, Scala, Mesh, Cerchio, Arco, Rettangolo };

// What the user does to the control: a text typed and Return, a click, or
// one step down the combo's rows.
const QString kClic = QStringLiteral("<clic>");
// This and kClic are marks that act() compares with before it types anything, so neither string
// can be used as a text to type into a field.
const QString kGiu = QStringLiteral("<giu>");

// The code returned here serves twice in show(): as the index in the stacked widget and as the
// argument of riempiPannello(). The two numberings have to stay the same.
int pageOf(int kind)
{
    switch (kind) {
    case Testo: return kTestoPanel;
    case Quota: return kQuotePanel;
    case Punto: return kMarkerPanel;
    case Segmento: return kSegmentiPanel;
    case Solaio: return kPoligonoPanel;
    case Scala: return kScalaPanel;
    case Cerchio: return kCerchioPanel;
    case Arco: return kArcoPanel;
    case Rettangolo: return kRettangoloPanel;
    default: return kMeshPanel;
    }
}

// What an element's record leaves out of the values these pages edit.
QByteArray extras(QGraphicsItem* item)
{
    // Only meshes and stairs add bytes here; for the other kinds the result is empty and stato()
    // is the plain record. The order of the values doesn't matter, since the bytes are only
    // compared with bytes written by this same function.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item)) {
        // The material goes in as the address of its object. That is enough to tell whether the
        // element points at another material than before, but it means something only within one
        // run and as long as the material objects stay where they are.
        out << mesh->reticoloVisibile() << mesh->bordiVisibili() << mesh->smussaSuperficie
            << mesh->tipoMappatura << mesh->pendenzaSol << mesh->m_meshQuota << quintptr(mesh->materiale())
            << mesh->uv;
    } else if (auto* s = qgraphicsitem_cast<CTipoScalaRec*>(item)) {
        // The rectangle is recorded with the figures because several stair values change it: a new
        // tread count or landing alters its width, a new stair width its height. An undo that
        // brought back the figure alone would show up here.
        out << s->rect() << s->scalaQuota << s->pedata << s->numPedate << s->pedateVis << s->dislivello
            << s->alzata << s->soletta << s->largScal << s->pianerottoloIniziale << s->pianerottolo
            << s->ventaglioIniziale << s->ventaglio << s->frecciaVisibile << s->spessorePedata
            << s->aggettoPedata << s->mostraStruttura << quintptr(s->getScalMat())
            << quintptr(s->getScalAlzateMat()) << quintptr(s->getScalFianchiMat())
            << quintptr(s->getScalInfMat());
    }
    return bytes;
}

// An element in the drawing, or a default element, with every value the
// pages edit.
QByteArray stato(QGraphicsItem* item)
{
    // The element's own record comes first and the extras after it. nothingSelected() reads the
    // default's bytes, joined in the same order, back from the front.
    return elementRecord(item) + extras(item);
}

// The default elements are handed around as CTipiElementi, so a dynamic_cast is needed to reach
// the graphics item side of the same object. If the cast gave null, qgraphicsitem_cast would give
// null too and extras() would return no bytes.
QByteArray statoDefault(CTipiElementi* element)
{
    return elementBytes(element) + extras(dynamic_cast<QGraphicsItem*>(element));
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so a row starts with the floor that
// begin() returned for it, while the window and its default elements are the same from the first
// row to the last. The tests share one pattern: make() elements, select them, show() the page,
// take records and the step count, act(), then compare, often after an undo as well.
class TestElementPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void selectedElement_data();
    void selectedElement();
    void nothingSelected_data();
    void nothingSelected();
    void refusedValues_data();
    void refusedValues();
    void acceptedEdges_data();
    void acceptedEdges();
    void slabSlopeUnits_data();
    void slabSlopeUnits();
    void terminatorRowZero();

    void textSizeKeepsEachTextsFont();
    void textSizeButtons();
    void openingPlacementMode_data();
    void openingPlacementMode();
    void meshSlopeUnit();
    void untouchedFieldsPushNothing();
    void fontDialogs_data();
    void fontDialogs();

    void treadCountRecomputesFlight();
    void riserAndRiseFollowEachOther_data();
    void riserAndRiseFollowEachOther();
    void eachStairCommandUndoesBothStairs();
    void stairValuesFollow_data();
    void stairValuesFollow();

    void meshLevelAndSlope();
    void mappingEmptiesTextureCoordinates();
    void meshGridSizeOnlyOnTheDefault();

    void segmentLength_data();
    void segmentLength();
    void segmentAngle_data();
    void segmentAngle();
    void segmentFieldsWithoutSegmentPushNothing();

    void slabFillingKeepsPartFlags();
    void slabPartBoxUndoRestoresFlags();

    void eachPageFillsItsOwnFields_data();
    void eachPageFillsItsOwnFields();
    void doubleClickOpensItsPage_data();
    void doubleClickOpensItsPage();

private:
    QGraphicsItem* make(int kind);
    CTipiElementi* defaultOf(int kind);
    void act(const QString& widget, const QString& input);
    void show(int kind);
    // The number of commands on the stack, not the position in it: an undo leaves it as it is.
    // After an undo the next push drops the undone step, so the count can stay at 1 although
    // something was pushed. Compare it before undoing anything.
    int steps() const { return m_w->undoStack->count(); }
    // On an empty stack the index is -1, for which QUndoStack gives an empty string, so a
    // comparison fails cleanly instead of reading out of bounds.
    QString lastText() const { return m_w->undoStack->text(m_w->undoStack->count() - 1); }

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    // Set anew by init() for each row and the parent of the elements that make() builds. Pointers
    // to those elements must not be kept from one row to the next.
    CTipoLucRec* m_floor = nullptr;
};

void TestElementPages::initTestCase()
{
    // The window is fetched once here. The material rows of controlRows() move a combo one row
    // down, which changes something only when there is a row below the current one, so the
    // materials are put in place before the menus are refreshed.
    m_w = m_fixture.window();
    ensureMaterials(m_w, 4);
    m_w->aggiornaMenuMateriali();
}

void TestElementPages::init()
{
    // The floor has to exist before a test body runs, since make() hangs its elements on it. The
    // formatters are set for each row because the rows type bare figures such as 30 or -4 and
    // compare the text of fields with formatter output.
    m_floor = m_fixture.begin();
    m_w->selezionaTutto = true;
    usePlainLengths(m_w);
    usePlainFigures(m_w->FormatAngle());
    usePlainFigures(m_w->FormatCoefficienti());
}

void TestElementPages::cleanup()
{
    m_w->selezionaTutto = false;
    m_fixture.end();
}

// Builds one element of the kind with known values, unselected, as a child of the current floor.
// The figures are relied on further down: 12 points for a text, a horizontal line of 100 for a
// segment, 400 by 120 for a stair. Changing one here changes the expected results there.
QGraphicsItem* TestElementPages::make(int kind)
{
    QGraphicsItem* item = nullptr;
    switch (kind) {
    case Testo: {
        auto* text = new CTipoTxtRec(m_floor, m_w);
        text->setPlainText(QStringLiteral("Prova"));
        QFont f(QStringLiteral("DejaVu Serif"));
        // textSizeButtons() counts from this size: 12 becomes 13 after one "+" and 11 after two
        // "-".
        f.setPointSizeF(12);
        text->setFont(f);
        item = text;
        break;
    }
    case Quota: {
        auto* dimension = new CTipoQuoteRec(QPolygonF({{0, 0}, {50, 0}, {120, 0}}), m_floor);
        dimension->setMyDocument(m_w);
        dimension->setMarker(quadrato);
        item = dimension;
        break;
    }
    case Punto: {
        auto* point = new MyPuntoGraphicItem(0, quadrato, QPointF(10, 20), m_floor);
        point->setMyDocument(m_w);
        item = point;
        break;
    }
    case Segmento: {
        auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
        // The start terminator is set to none explicitly, so the table's step down the combo
        // starts from a known row. The end terminator keeps what the constructor gave it.
        seg->setTerminatore1(nessuno);
        item = seg;
        break;
    }
    case Solaio: {
        auto* slab = new CTipoSolSpezRec(QPolygonF({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), m_floor);
        slab->setMyDocument(m_w);
        // A slab of this type serves the thickness, level and part tests. The slope tests turn it
        // into tetto themselves before they fill the page.
        slab->setTipo3D(solaio);
        item = slab;
        break;
    }
    case Scala: {
        auto* stair = new CTipoScalaRec(m_floor, m_w);
        stair->setRect(QRectF(0, 0, 400, 120));
        // Must follow setRect(), because the tread depth comes from the length of the rectangle.
        // With 8 treads and an end landing of 100, for example, 400 gives (400 - 100) / 8 = 37.5.
        stair->calcPedata();
        item = stair;
        break;
    }
    case Cerchio: {
        auto* circle = new CTipoEllisseRec(-10, -10, 20, 20, m_floor);
        circle->setMyDocument(m_w);
        // The radii are the same 10 that the bounding rectangle of 20 by 20 implies, set through
        // their own setters as well so that shape and radii agree.
        circle->setRadius(10);
        circle->setRadius2(10);
        item = circle;
        break;
    }
    case Arco: {
        auto* arc = new CTipoArcoRec(m_floor, m_w);
        arc->setRadius(10);
        arc->setAngoloIniziale(0);
        arc->setAngoloFinale(90);
        // The path is built last, once the radius and both angles have their values.
        arc->rebuildPath();
        item = arc;
        break;
    }
    case Rettangolo: item = addTestRectangle(m_floor, m_w, QRectF(0, 0, 40, 30)); break;
    default: item = addTestMesh(m_floor, m_w, kGridMesh); break;
    }
    // Without this flag QGraphicsItem ignores setSelected(true). The tests would then run with an
    // empty selection and edit the default element instead.
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    return item;
}

// The prototype from which the next element of the kind takes its values. These objects belong to
// the window and outlive the row, so a test that changes one may affect later rows unless it puts
// the old values back, as nothingSelected() and meshSlopeUnit() do.
CTipiElementi* TestElementPages::defaultOf(int kind)
{
    switch (kind) {
    case Testo: return m_w->defaultText();
    case Quota: return m_w->defaultDimension();
    case Punto: return m_w->defaultPunto();
    case Segmento: return m_w->defaultSegment();
    case Solaio: return m_w->defaultPolygon();
    case Scala: return m_w->defaultStairs();
    case Cerchio: return m_w->defaultCircle();
    case Arco: return m_w->defaultArcPat();
    case Rettangolo: return m_w->defaultRect();
    default: return m_w->defaultMesh();
    }
}

// Call this after the selection and the element's values are set, since the fields are filled from
// them. The page is brought to the front first, so that the keys and clicks that follow go to
// visible widgets.
void TestElementPages::show(int kind)
{
    m_w->ui->stackedWidget->setCurrentIndex(pageOf(kind));
    m_w->riempiPannello(pageOf(kind));
}

// Finds the control by its object name in the window and picks the gesture from the input.
// QVERIFY2 fails the running test when the name finds nothing, but returns from this helper only,
// so the caller's next lines still run.
void TestElementPages::act(const QString& widget, const QString& input)
{
    QWidget* target = m_w->findChild<QWidget*>(widget);
    QVERIFY2(target, qPrintable(widget));
    if (input == kClic)
        clickWidget(target);
    else if (input == kGiu)
        comboStep(target, true);
    else
        typeAndEnter(qobject_cast<QLineEdit*>(target), input);
}

// --- the table over the controls ---

static void controlRows()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("undoText");
    // With nothing selected: whether the control pushes a step.
    QTest::addColumn<bool>("pushesWhenNone");
    // The input is a QString because kClic and kGiu are. The other texts are plain literals,
    // converted when the rows are added.
    struct Row
    {
        const char* name;
        int kind;
        const char* widget;
        QString input;
        const char* text;
        bool pushes;
    };
    // A value in this list has to differ both from what make() gives and from what the default
    // element holds. Otherwise the control would change nothing and the check that the state moved
    // would fail: 30 for the text size works because the text is made with 12 points.
    const Row rows[] = {
        {"text size", Testo, "lineEdit_textsize", QStringLiteral("30"), "Carattere", true},
        {"text angle", Testo, "angoloTesto", QStringLiteral("30"), "Rotazione testo", true},
        {"text underline", Testo, "checkBoxsottolineato", kClic, "Sottolineato", true},
        {"text strike-out", Testo, "checkBoxbarrato", kClic, "Barrato", true},
        {"text right aligned", Testo, "radioButtonDestra", kClic, "Allineamento testo", true},
        {"text centred", Testo, "radioButtonCentrato", kClic, "Allineamento testo", true},
        {"text bold", Testo, "checkBoxgrassetto", kClic, "Grassetto", true},
        {"text italic", Testo, "checkBoxitalico", kClic, "Corsivo", true},
        {"text background", Testo, "checkBoxsfondo", kClic, "Sfondo testo", true},
        {"text weight", Testo, "comboBoxWeight", kGiu, "Peso carattere", true},
        {"text slant", Testo, "inclinazionecomboBox", kGiu, "Inclinazione carattere", true},
        {"text width", Testo, "stretchcomboBox", kGiu, "Larghezza carattere", true},
        {"text family", Testo, "fontComboBox", kGiu, "Carattere", true},
        {"dimension marker size", Quota, "lineEditDimensioneMarket", QStringLiteral("7"), "Dimensioni marker",
         false},
        {"dimension text distance", Quota, "lineEditDistanzaTesto", QStringLiteral("-4"), "Distanza testo",
         false},
        {"dimension marker kind", Quota, "markercomboBox", kGiu, "Tipo marker", false},
        {"dimension opaque text", Quota, "checkBoxFondo", kClic, "Fondo testo quote", false},
        {"dimension rounding to 5", Quota, "radioButton5", kClic, "Arrotondamento", true},
        {"dimension rounding to 10", Quota, "radioButton10", kClic, "Arrotondamento", true},
        {"point marker", Punto, "comboBox_tipodipunto", kGiu, "tipo marker", true},
        {"point height shown", Punto, "checkBoxMostraALtezza", kClic, "Mostra altezza", true},
        {"terminator size", Segmento, "lineEditDimensioneTerminatore", QStringLiteral("9"),
         "Dimensioni terminatore", false},
        {"start terminator", Segmento, "comboBox_terminatore1", kGiu, "Tipo terminatore", false},
        {"end terminator", Segmento, "comboBox_terminatore2", kGiu, "Tipo terminatore", false},
        {"slab thickness", Solaio, "lineEdit_spessoresolaio", QStringLiteral("25"), "Spessore solaio", true},
        {"slab level", Solaio, "lineEdit_quotasolaio", QStringLiteral("30"), "Quota solaio", true},
        {"slab top hidden", Solaio, "checkBox_solaiosopra", kClic, "Visibilità parte solaio", true},
        {"slab bottom hidden", Solaio, "checkBox_solaiosotto", kClic, "Visibilità parte solaio", true},
        {"stair level", Scala, "lineEdit_quotainiziale", QStringLiteral("40"), "Quota scala", true},
        {"stair tread", Scala, "lineEdit_pedata", QStringLiteral("31"), "Pedata scala", true},
        {"stair visible treads", Scala, "lineEdit_pedatevisibili", QStringLiteral("3"), "Pedate visibili",
         true},
        {"stair treads", Scala, "lineEdit_numeropedate", QStringLiteral("12"), "Numero pedate", true},
        {"stair rise", Scala, "lineEdit_dislivello", QStringLiteral("200"), "Dislivello scala", true},
        {"stair riser", Scala, "lineEdit_alzata", QStringLiteral("17"), "Alzata scala", true},
        {"stair slab", Scala, "lineEdit_spessoresoletta", QStringLiteral("20"), "Spessore soletta", true},
        {"stair width", Scala, "lineEdit_largezza", QStringLiteral("130"), "Larghezza scala", true},
        {"stair start landing", Scala, "lineEdit_pianerottoloiniziale", QStringLiteral("90"),
         "Pianerottolo iniziale", true},
        {"stair end landing", Scala, "lineEdit_pianerottolofine", QStringLiteral("50"), "Pianerottolo finale",
         true},
        {"stair start winders", Scala, "comboBox_ventaglioiniziale", kGiu, "Ventaglio iniziale", true},
        {"stair end winders", Scala, "comboBox_ventagliofinale", kGiu, "Ventaglio finale", true},
        {"stair arrow", Scala, "checkBox_mostrafreccia", kClic, "Freccia visibile", true},
        {"stair tread thickness", Scala, "lineEdit_spessorepedata", QStringLiteral("5"), "Spessore pedata",
         true},
        {"stair nosing", Scala, "lineEdit_aggettopedata", QStringLiteral("4"), "Aggetto pedata", true},
        {"stair structure", Scala, "checkBox_mostrastruttura", kClic, "Mostra struttura", true},
        {"stair tread material", Scala, "comboBox_materialepedate", kGiu, "Materiale pedata", true},
        {"stair riser material", Scala, "comboBox_materialealzate", kGiu, "Materiale alzata", true},
        {"stair side material", Scala, "comboBox_materialefianchi", kGiu, "Materiale fianchi", true},
        {"stair underside material", Scala, "comboBox_materialeinferiore", kGiu, "Materiale inferiore", true},
        {"mesh level", Mesh, "lineEdit_quotamesh", QStringLiteral("50"), "Quota", true},
        {"mesh slope", Mesh, "lineEdit_meshpendenza", QStringLiteral("10"), "Pendenza", true},
        {"mesh edges", Mesh, "checkBox_meshbordivisibili", kClic, "Bordi visibili", true},
        {"mesh grid", Mesh, "checkBox_reticolovisibile", kClic, "Reticolo visibile", true},
        {"mesh smoothing", Mesh, "checkBox_meshsmussa", kClic, "Smussa superficie", true},
        {"mesh mapping", Mesh, "comboBox_mappaturamesh", kGiu, "Tipo di mappatura", true},
        {"mesh material", Mesh, "comboBox_materialemesh", kGiu, "Materiale", false},
    };
    // The step names are read as UTF-8 because some carry an accent, as in "Visibilità parte
    // solaio". Widget names are ASCII, for which Latin-1 is enough.
    for (const Row& r : rows) {
        QTest::newRow(r.name) << r.kind << QString::fromLatin1(r.widget) << r.input
                              << QString::fromUtf8(r.text) << r.pushes;
    }
}

void TestElementPages::selectedElement_data()
{
    controlRows();
}

// One element of the kind selected: one step with the control's text; undo
// gives the element back exactly, redo the edited one.
void TestElementPages::selectedElement()
{
    // The records are taken with the element already selected and the page already filled, so that
    // nothing but the control's own work lies between before and after.
    QFETCH(int, kind);
    QFETCH(QString, widget);
    QFETCH(QString, input);
    QFETCH(QString, undoText);
    QGraphicsItem* item = make(kind);
    item->setSelected(true);
    show(kind);
    const QByteArray defaultBefore = statoDefault(defaultOf(kind));
    const QByteArray before = stato(item);
    const int count = steps();
    MessageRecord messages;
    act(widget, input);
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(' ')));
    QCOMPARE(steps(), count + 1);
    QCOMPARE(lastText(), undoText);
    // The Edit menu names the step.
    QVERIFY2(m_w->ui->actionAnnulla->text().endsWith(undoText), qPrintable(m_w->ui->actionAnnulla->text()));
    const QByteArray after = stato(item);
    // Keeps the comparisons below from passing for nothing: with a control that did nothing, undo
    // and redo would both give back the same bytes.
    QVERIFY(after != before);
    // While an element is selected the edit stops there: the prototype for the next element drawn
    // must not pick up the value.
    QCOMPARE(statoDefault(defaultOf(kind)), defaultBefore);
    // Both directions are checked against the full state, so a command that restores the edited
    // value but forgets something derived from it, such as a stair's rectangle, fails here.
    m_w->undoStack->undo();
    QCOMPARE(stato(item), before);
    m_w->undoStack->redo();
    QCOMPARE(stato(item), after);
}

void TestElementPages::nothingSelected_data()
{
    controlRows();
}

// Nothing selected: the default element takes the value for the next
// element drawn, a setting of the tool that is no step of the history.
void TestElementPages::nothingSelected()
{
    QFETCH(int, kind);
    QFETCH(QString, widget);
    QFETCH(QString, input);
    // An element of the same kind that is on the floor but not selected. It shows that an empty
    // selection means the default element and not whatever element happens to be there.
    QGraphicsItem* bystander = make(kind);
    m_w->scene()->clearSelection();
    show(kind);
    CTipiElementi* def = defaultOf(kind);
    const QByteArray before = statoDefault(def);
    const QByteArray bystanderBefore = stato(bystander);
    const int count = steps();
    act(widget, input);
    // The state is read from the same default object as before the edit. A combo or box that only
    // changed its own look would leave these bytes equal and fail the next line.
    const QByteArray after = statoDefault(def);
    QVERIFY(after != before);
    QCOMPARE(stato(bystander), bystanderBefore);
    QCOMPARE(steps(), count);
    // Put the prototype back for the rows that follow.
    QDataStream in(before);
    // The version decides how Qt types are decoded, so it is set before the first read.
    // deserialize() starts at the front of the bytes, where statoDefault() put the element's own
    // data.
    in.setVersion(_DataStream_);
    def->deserialize(in);
}

// --- edge values ---

void TestElementPages::refusedValues_data()
{
    // Each row names a value just outside what the field takes, or well outside it, and the
    // message for that side of the range. The angle is tried at both ends, 361 and -361, because
    // each end has a message of its own.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("marker size 0") << int(Quota) << "lineEditDimensioneMarket"
                                   << "0"
                                   << "Valore troppo piccolo";
    QTest::newRow("terminator size negative") << int(Segmento) << "lineEditDimensioneTerminatore"
                                              << "-2"
                                              << "Valore troppo piccolo";
    QTest::newRow("text angle 361") << int(Testo) << "angoloTesto"
                                    << "361"
                                    << "Valore troppo grande";
    QTest::newRow("text angle -361") << int(Testo) << "angoloTesto"
                                     << "-361"
                                     << "Valore troppo piccolo";
    QTest::newRow("text size 0") << int(Testo) << "lineEdit_textsize"
                                 << "0"
                                 << "Valore troppo piccolo";
    QTest::newRow("0 treads") << int(Scala) << "lineEdit_numeropedate"
                              << "0"
                              << "Valore troppo piccolo";
    // The 100 stands for percent only because refusedValues() checks the percent button first. It
    // is a slope of 45 degrees, refused for a mesh, while a slab takes even 1000 % in
    // acceptedEdges().
    QTest::newRow("mesh slope 100 %") << int(Mesh) << "lineEdit_meshpendenza"
                                      << "100"
                                      << "Valore troppo grande";
    QTest::newRow("circle radius X 0") << int(Cerchio) << "lineEditRaggioX"
                                       << "0"
                                       << "Valore troppo piccolo";
    QTest::newRow("circle radius Y negative") << int(Cerchio) << "lineEditRaggioY"
                                              << "-3"
                                              << "Valore troppo piccolo";
    QTest::newRow("arc radius 0") << int(Arco) << "raggioArco"
                                  << "0"
                                  << "Valore troppo piccolo";
    QTest::newRow("rectangle base 0") << int(Rettangolo) << "lineEditBase"
                                      << "0"
                                      << "Valore troppo piccolo";
    QTest::newRow("rectangle height 0") << int(Rettangolo) << "lineEditAltezza"
                                        << "0"
                                        << "Valore troppo piccolo";
    QTest::newRow("segment length 0") << int(Segmento) << "lineEdit_lunghezzasegmento"
                                      << "0"
                                      << "Valore troppo piccolo";
    // This one fails while the text is being evaluated, before any range is looked at, hence the
    // different message.
    QTest::newRow("not a number") << int(Scala) << "lineEdit_pedata"
                                  << "abc"
                                  << "errore espressione algebrica";
}

// A refused value gets its message and changes neither the element nor the
// default element, and pushes nothing.
void TestElementPages::refusedValues()
{
    QFETCH(int, kind);
    QFETCH(QString, widget);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // Run once with the element selected and once without, because the two edits take different
    // targets and both must refuse. The second round makes a new element beside the first;
    // clearSelection() makes sure the first one isn't edited in its place.
    for (const bool selected : {true, false}) {
        QGraphicsItem* item = make(kind);
        m_w->scene()->clearSelection();
        item->setSelected(selected);
        show(kind);
        // Done after show(), so that filling the page can't put the other unit back.
        if (kind == Mesh)
            m_w->ui->radioButton_percentualemesh->setChecked(true);
        // The segment page keeps its length for one segment: typed anyway.
        m_w->findChild<QLineEdit*>(widget)->setEnabled(true);
        const QByteArray before = elementRecord(item);
        const QByteArray defaultBefore = elementBytes(defaultOf(kind));
        const int count = steps();
        MessageRecord messages;
        act(widget, typed);
        // Exactly one message: on Return a QLineEdit emits returnPressed and then editingFinished,
        // so a value checked on both signals would complain twice.
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.constFirst().text, message);
        QCOMPARE(steps(), count);
        QCOMPARE(elementRecord(item), before);
        QCOMPARE(elementBytes(defaultOf(kind)), defaultBefore);
    }
}

void TestElementPages::acceptedEdges_data()
{
    // Values that look as if they might be refused but must be taken, with the figure the element
    // then holds. A negative text distance is allowed although a marker size of 0 is not, and 0
    // visible treads are allowed although 0 treads are not.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qreal>("stored");
    QTest::newRow("negative text distance") << int(Quota) << "lineEditDistanzaTesto"
                                            << "-5" << -5.0;
    QTest::newRow("0 visible treads") << int(Scala) << "lineEdit_pedatevisibili"
                                      << "0" << 0.0;
    // The sign turns on the way in. QGraphicsItem counts rotation clockwise, while the field
    // counts it the other way, so 30 typed is a rotation of -30.
    QTest::newRow("text angle 30") << int(Testo) << "angoloTesto"
                                   << "30" << -30.0;
    // The slope is stored as an angle: 1000 % is a rise of 10 over 1, and atan(10) is about 84.29
    // degrees. However large the percentage, the angle stays below 90.
    QTest::newRow("slab slope 1000 %") << int(Solaio) << "lineEdit_solaiopendenza"
                                       << "1000" << qRadiansToDegrees(std::atan(10.0));
}

void TestElementPages::acceptedEdges()
{
    QFETCH(int, kind);
    QFETCH(QString, widget);
    QFETCH(QString, typed);
    QFETCH(qreal, stored);
    QGraphicsItem* item = make(kind);
    // The type is changed before show(), so the page is filled for a tetto. The unit button is
    // checked after it, for the same reason as the mesh's in refusedValues().
    if (kind == Solaio)
        static_cast<CTipoSolSpezRec*>(item)->setTipo3D(tetto);
    item->setSelected(true);
    show(kind);
    if (kind == Solaio)
        m_w->ui->radioButton_percentuale->setChecked(true);
    MessageRecord messages;
    act(widget, typed);
    QVERIFY(messages.messages.isEmpty());
    qreal value = 0;
    // The value is read from the element itself and not from the field, which could show the typed
    // figure without having passed it on. The default branch stands for the slab, the one kind
    // left in this table.
    switch (kind) {
    case Quota: value = static_cast<CTipoQuoteRec*>(item)->distanzaTesto(); break;
    case Scala: value = static_cast<CTipoScalaRec*>(item)->pedateVis; break;
    case Testo: value = item->rotation(); break;
    default: value = static_cast<CTipoSolSpezRec*>(item)->pendenzaSol; break;
    }
    QVERIFY2(std::fabs(value - stored) < 1e-9, qPrintable(QString::number(value)));
}

void TestElementPages::slabSlopeUnits_data()
{
    // The two rows describe one slope: 100 % is a rise of 1 over 1, and atan(1) is 45 degrees.
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QString>("typed");
    QTest::newRow("45 degrees") << false << "45";
    QTest::newRow("100 %") << true << "100";
}

// Both units store the slope as the same angle.
void TestElementPages::slabSlopeUnits()
{
    QFETCH(bool, percent);
    QFETCH(QString, typed);
    auto* roof = static_cast<CTipoSolSpezRec*>(make(Solaio));
    roof->setTipo3D(tetto);
    roof->setSelected(true);
    show(Solaio);
    (percent ? m_w->ui->radioButton_percentuale : m_w->ui->radioButtongradi)->setChecked(true);
    act(QStringLiteral("lineEdit_solaiopendenza"), typed);
    // Compared with a tolerance because the percentage goes through a tangent and a change from
    // radians to degrees, which need not give 45 to the last bit.
    QVERIFY(std::fabs(roof->pendenzaSol - 45) < 1e-9);
}

// Row 0 of a terminator box is no terminator, whatever the marker box's
// first row holds.
void TestElementPages::terminatorRowZero()
{
    auto* seg = static_cast<CTipoSegRec*>(make(Segmento));
    seg->setTerminatore2(cerchio);
    seg->setSelected(true);
    show(Segmento);
    QComboBox* box = m_w->ui->comboBox_terminatore2;
    // If the box already stood at row 0 the loop below would not run once, and the test would pass
    // without a single step.
    QVERIFY(box->currentIndex() > 0);
    // The number of steps is fixed before the loop because the index sinks while the loop runs.
    // Testing against the live index would stop halfway: from row 4, one step up gives 3, the next
    // gives 2, and with i at 2 the loop would end there.
    const int from = box->currentIndex();
    for (int i = 0; i < from; ++i)
        comboStep(box, false);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(int(seg->getTerminatore2()), int(nessuno));
    m_w->scene()->clearSelection();
    // The same walk for the default segment. With the selection cleared, show() fills the box from
    // the default, so its end terminator is set directly first to start above row 0.
    m_w->defaultSegment()->setTerminatore2(cerchio);
    show(Segmento);
    for (int i = m_w->ui->comboBox_terminatore2->currentIndex(); i > 0; --i)
        comboStep(box, false);
    QCOMPARE(int(m_w->defaultSegment()->getTerminatore2()), int(nessuno));
}

// --- texts and dimensions ---

// Several texts: each takes the size in its own family and style, as one
// step that undo takes back whole.
void TestElementPages::textSizeKeepsEachTextsFont()
{
    // The two texts differ in family, size, weight and slant. A command that built one font and
    // gave it to both would be caught by whichever text lost its own.
    auto* serif = static_cast<CTipoTxtRec*>(make(Testo));
    QFont italic = serif->font();
    italic.setItalic(true);
    serif->setFont(italic);
    auto* sans = static_cast<CTipoTxtRec*>(make(Testo));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(9);
    f.setBold(true);
    sans->setFont(f);
    // Copied after the last setFont(), since these are the fonts that undo has to bring back: 12
    // points for one text, 9 for the other.
    const QFont serifBefore = serif->font();
    const QFont sansBefore = sans->font();
    const QByteArray defaultBefore = elementBytes(m_w->defaultText());
    serif->setSelected(true);
    sans->setSelected(true);
    show(Testo);
    // With texts of 12 and 9 points selected together the field shows no size, so the 20 typed
    // next is a change for both.
    QVERIFY(m_w->ui->lineEdit_textsize->text().isEmpty());
    const int count = steps();
    act(QStringLiteral("lineEdit_textsize"), QStringLiteral("20"));
    // One step for both texts, so the single undo below has to give back two different sizes.
    QCOMPARE(steps(), count + 1);
    QCOMPARE(lastText(), QStringLiteral("Carattere"));
    for (auto [text, was] : {std::pair{serif, serifBefore}, std::pair{sans, sansBefore}}) {
        QCOMPARE(text->font().pointSizeF(), 20.0);
        QCOMPARE(text->font().family(), was.family());
        QCOMPARE(text->font().weight(), was.weight());
        QCOMPARE(text->font().italic(), was.italic());
    }
    QCOMPARE(elementBytes(m_w->defaultText()), defaultBefore);
    m_w->undoStack->undo();
    QCOMPARE(serif->font(), serifBefore);
    QCOMPARE(sans->font(), sansBefore);
}

// "+" and "-": one point on each selected text in its own font, no step;
// with nothing selected nothing changes.
void TestElementPages::textSizeButtons()
{
    // The sizes run 12, 13, 11 for the first text and 9, 10, 8 for the second: one "+" with both
    // selected, then two "-". The buttons add to each text's own size and don't bring the two to a
    // common one.
    auto* a = static_cast<CTipoTxtRec*>(make(Testo));
    auto* b = static_cast<CTipoTxtRec*>(make(Testo));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(9);
    f.setBold(true);
    b->setFont(f);
    const QByteArray defaultBefore = elementBytes(m_w->defaultText());
    // The page is filled before anything is selected. The buttons go by the selection at the
    // moment of the click, so the texts selected later need no second filling.
    show(Testo);
    const int count = steps();
    // A click with an empty selection. The 13 and 10 expected after the next one also show that
    // this click left both texts alone; otherwise they would be at 14 and 11.
    clickWidget(m_w->ui->pushButton_aumentatesto);
    QCOMPARE(elementBytes(m_w->defaultText()), defaultBefore);
    a->setSelected(true);
    b->setSelected(true);
    clickWidget(m_w->ui->pushButton_aumentatesto);
    QCOMPARE(a->font().pointSizeF(), 13.0);
    QCOMPARE(b->font().pointSizeF(), 10.0);
    QCOMPARE(b->font().family(), f.family());
    QVERIFY(b->font().bold());
    clickWidget(m_w->ui->pushButton_diminuiscitesto);
    clickWidget(m_w->ui->pushButton_diminuiscitesto);
    QCOMPARE(a->font().pointSizeF(), 11.0);
    QCOMPARE(b->font().pointSizeF(), 8.0);
    QCOMPARE(steps(), count);
}

void TestElementPages::openingPlacementMode_data()
{
    // The row is the index in the combo, and the mode is the constant that must then be stored.
    // The two flags say whether the width group and the distance group are offered; the mode with
    // both figures fixed shows both.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("width");
    QTest::addColumn<bool>("distance");
    QTest::newRow("Manuale") << 0 << int(kPFconMouse) << false << false;
    QTest::newRow("Distanza Fissa") << 1 << int(kPFdistanzaFissa) << false << true;
    QTest::newRow("Distanza e larghezza") << 2 << int(kPFlargEdistFisse) << true << true;
    QTest::newRow("Larghezza") << 3 << int(kPFlarghezzaFissa) << true << false;
    QTest::newRow("Centrato") << 4 << int(kPFcentrataSuMuro) << false << false;
    QTest::newRow("Centrato + larghezza") << 5 << int(kPFcentrataLargFissa) << true << false;
    QTest::newRow("Centrato + distanza") << 6 << int(kPFcentrataDistFissa) << false << true;
}

// The placement mode chosen on the opening page, with the fields it needs.
void TestElementPages::openingPlacementMode()
{
    QFETCH(int, row);
    QFETCH(int, mode);
    QFETCH(bool, width);
    QFETCH(bool, distance);
    QComboBox* box = m_w->ui->comboBox_2;
    const short kept = m_w->gPOX.tipoTracciamentoPorFin;
    {
        // The signals are blocked while the box is put on a neighbouring row, so the mode does not
        // follow yet. Only the step below, made as the user makes it, can set the mode that is
        // checked.
        const QSignalBlocker blocker(box);
        // Row 0 has no row above it to come from, so it is reached from row 1 by a step up. The
        // others are reached from the row above: for row 3 the box starts at 2 and goes one down.
        box->setCurrentIndex(row == 0 ? 1 : row - 1);
    }
    comboStep(box, row != 0);
    QCOMPARE(box->currentIndex(), row);
    QCOMPARE(int(m_w->gPOX.tipoTracciamentoPorFin), mode);
    // isHidden() tells whether the group itself was hidden. isVisible() would also be false when
    // only the page around it is not the current one, and this test never brings the opening page
    // to the front.
    QCOMPARE(!m_w->ui->groupBox_larghezza->isHidden(), width);
    QCOMPARE(!m_w->ui->groupBox_distanza->isHidden(), distance);
    // The mode is a setting of the window, so the one found at the start is put back for the tests
    // that follow.
    m_w->gPOX.tipoTracciamentoPorFin = kept;
}

// The unit buttons of the mesh page set the default mesh's unit and show
// its slope in it.
void TestElementPages::meshSlopeUnit()
{
    CTipoMeshRec* def = m_w->defaultMesh();
    const double slope = def->pendenzaSol;
    const tipoPendenza unit = def->tipoDiPendenza();
    // 45 degrees reads as 100 in percent, so the two units give clearly different texts for one
    // slope. No mesh is made here: the page is filled from the default.
    def->pendenzaSol = 45;
    show(Mesh);
    clickWidget(m_w->ui->radioButton_percentualemesh);
    QCOMPARE(def->tipoDiPendenza(), kPenPercent);
    // The expected text is worked out by the same route, tangent times 100 and then the formatter,
    // so rounding in the last digit can't make the two differ. Percent goes through the
    // coefficient formatter, degrees through the angle one.
    QCOMPARE(m_w->ui->lineEdit_meshpendenza->text(),
             m_w->FormatCoefficienti()->formatReal(std::tan(qDegreesToRadians(45.0)) * 100));
    clickWidget(m_w->ui->radioButtongradimesh);
    QCOMPARE(def->tipoDiPendenza(), kPenGradi);
    // Going back to degrees must show 45 again: the unit changes how the slope is shown, not the
    // slope that is stored.
    QCOMPARE(m_w->ui->lineEdit_meshpendenza->text(), m_w->FormatAngle()->formatReal(45));
    def->pendenzaSol = slope;
    def->setTipoPendenza(unit);
}

// A field left without a change, by Return or by the focus leaving, is no
// edit: nothing is pushed and nothing changes.
void TestElementPages::untouchedFieldsPushNothing()
{
    // Fields of several kinds, whose text may be rounded when it is shown. A handler that read the
    // text back and stored it without looking for a change would push a step, or shift the value
    // slightly, just by passing through.
    const struct
    {
        int kind;
        const char* widget;
    } rows[] = {{Testo, "lineEdit_textsize"},        {Testo, "angoloTesto"},
                {Quota, "lineEditDimensioneMarket"}, {Scala, "lineEdit_numeropedate"},
                {Scala, "lineEdit_alzata"},          {Mesh, "lineEdit_quotamesh"},
                {Solaio, "lineEdit_spessoresolaio"}};
    for (const auto& row : rows) {
        QGraphicsItem* item = make(row.kind);
        m_w->scene()->clearSelection();
        item->setSelected(true);
        show(row.kind);
        const QByteArray before = elementRecord(item);
        const int count = steps();
        auto* field = m_w->findChild<QLineEdit*>(QString::fromLatin1(row.widget));
        QVERIFY(field);
        QTest::keyClick(field, Qt::Key_Return);
        // Stands for the focus leaving the field. Return has already emitted this signal once, so
        // the handler meets the same unchanged text a second time.
        emit field->editingFinished();
        QVERIFY2(steps() == count, row.widget);
        QCOMPARE(elementRecord(item), before);
    }
}

void TestElementPages::fontDialogs_data()
{
    // Cancelling is tried with and without a selected dimension, because without one the default
    // element is what could be changed by mistake.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("selected");
    QTest::newRow("dimension: cancelled, one selected") << int(Quota) << false << true;
    QTest::newRow("dimension: cancelled, none selected") << int(Quota) << false << false;
    QTest::newRow("dimension: accepted, one selected") << int(Quota) << true << true;
    QTest::newRow("text: cancelled, one selected") << int(Testo) << false << true;
    QTest::newRow("text: accepted, one selected") << int(Testo) << true << true;
}

// The dialogs start from the selected element's font. Cancelling changes
// nothing, the default element neither; accepting gives the selected
// element the font as one step and the page shows its size.
void TestElementPages::fontDialogs()
{
    QFETCH(int, kind);
    QFETCH(bool, accept);
    QFETCH(bool, selected);
    QGraphicsItem* item = make(kind);
    // A family and a size that make() doesn't use. If the dialog opens with this family, it took
    // its start from the selected element.
    QFont own(QStringLiteral("DejaVu Sans Mono"));
    own.setPointSize(17);
    // The casts are unchecked and hold because the table contains texts and dimensions only. A
    // third kind would need a branch here and in the setFont() choice below.
    auto fontOf = [kind](QGraphicsItem* i) {
        return kind == Testo ? static_cast<CTipoTxtRec*>(i)->font() : static_cast<CTipoQuoteRec*>(i)->font();
    };
    if (kind == Testo)
        static_cast<CTipoTxtRec*>(item)->setFont(own);
    else
        static_cast<CTipoQuoteRec*>(item)->setFont(own);
    item->setSelected(selected);
    show(kind);
    const QByteArray before = elementRecord(item);
    const QByteArray defaultBefore = elementBytes(defaultOf(kind));
    const int count = steps();
    QFont shown;
    // Set up before the click, because a modal dialog keeps clickWidget() from returning until it
    // is closed. The lambda works on the open dialog and closes it; the font it found is handed
    // out through shown.
    ModalWatch watch(QFontDialog::staticMetaObject, [&](QDialog* dialog) {
        auto* box = static_cast<QFontDialog*>(dialog);
        shown = box->currentFont();
        QFont chosen = shown;
        chosen.setPointSize(23);
        box->setCurrentFont(chosen);
        // The new font of 23 points is chosen in both cases, before the dialog is closed. So the
        // cancelled rows show that a font picked and then given up is dropped, not merely that
        // nothing was picked.
        accept ? box->accept() : box->reject();
    });
    clickWidget(kind == Testo ? m_w->ui->font : m_w->ui->fontquote);
    QCOMPARE(watch.shown(), 1);
    if (selected)
        QCOMPARE(shown.family(), own.family());
    if (!accept) {
        QCOMPARE(steps(), count);
        QCOMPARE(elementRecord(item), before);
        QCOMPARE(elementBytes(defaultOf(kind)), defaultBefore);
        return;
    }
    QCOMPARE(steps(), count + 1);
    QCOMPARE(lastText(), kind == Testo ? QStringLiteral("Carattere") : QStringLiteral("Carattere quote"));
    QCOMPARE(fontOf(item).pointSize(), 23);
    // The two pages write the size differently: the text page as a real number, the dimension page
    // as a whole one. Each is compared through the formatter call that fits it.
    if (kind == Testo)
        QCOMPARE(m_w->ui->lineEdit_textsize->text(), m_w->FormatCoefficienti()->formatReal(23));
    else
        QCOMPARE(m_w->ui->sizecarattere_2->text(), m_w->FormatCoefficienti()->formatInt(23));
    m_w->undoStack->undo();
    QCOMPARE(elementRecord(item), before);
}

// --- stairs ---

// 12 treads on a selected stair: the flight is 12 treads and its landings
// long, the riser the rise over the new riser count.
void TestElementPages::treadCountRecomputesFlight()
{
    auto* stair = static_cast<CTipoScalaRec*>(make(Scala));
    stair->setSelected(true);
    show(Scala);
    const QRectF was = stair->rect();
    act(QStringLiteral("lineEdit_numeropedate"), QStringLiteral("12"));
    QCOMPARE(stair->numPedate, 12);
    const QRectF now = stair->rect();
    // The flight grows with the count while the tread depth stays. With treads of 37.5 and an end
    // landing of 100, for example, 12 treads make 12 * 37.5 + 100 = 550. The top left corner is
    // the fixed point, so the stair extends away from it.
    QCOMPARE(now.width(), 12 * stair->pedata + stair->pianerottolo + stair->pianerottoloIniziale);
    QCOMPARE(now.topLeft(), was.topLeft());
    QCOMPARE(now.height(), was.height());
    // Divided by numAlzate() and not by 12, because a flight has more risers than treads: 8 plain
    // treads have 9, and landings and winders can add to that.
    QCOMPARE(stair->alzata, stair->dislivello / stair->numAlzate());
    QCOMPARE(m_w->ui->lineEdit_numeropedate->text(), m_w->FormatCoefficienti()->formatInt(12));
    m_w->undoStack->undo();
    QCOMPARE(stair->rect(), was);
    // The riser of the stair as make() built it. It is a derived value, so undo has to bring it
    // back along with the count and the rectangle.
    QCOMPARE(stair->alzata, 18.0);
}

void TestElementPages::riserAndRiseFollowEachOther_data()
{
    // The rise is the riser times the number of risers, here 9, and the field that was typed in
    // decides which of the two follows: 17 * 9 = 153, 180 / 9 = 20, 20 * 9 = 180 and 90 / 9 = 10.
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qreal>("alzata");
    QTest::addColumn<qreal>("dislivello");
    // 8 treads, no start landing, no winders: 9 risers.
    QTest::newRow("riser 17 sets the rise") << true << "lineEdit_alzata"
                                            << "17" << 17.0 << 153.0;
    QTest::newRow("rise 180 sets the riser") << true << "lineEdit_dislivello"
                                             << "180" << 20.0 << 180.0;
    QTest::newRow("default: riser 20") << false << "lineEdit_alzata"
                                       << "20" << 20.0 << 180.0;
    QTest::newRow("default: rise 90") << false << "lineEdit_dislivello"
                                      << "90" << 10.0 << 90.0;
}

void TestElementPages::riserAndRiseFollowEachOther()
{
    QFETCH(bool, selected);
    QFETCH(QString, widget);
    QFETCH(QString, typed);
    QFETCH(qreal, alzata);
    QFETCH(qreal, dislivello);
    auto* stair = static_cast<CTipoScalaRec*>(make(Scala));
    CTipoScalaRec* edited = selected ? stair : m_w->defaultStairs();
    // Everything the riser count depends on is set, so the 9 holds for the made stair and the
    // default alike. The start values fit each other, 9 * 18 = 162, and differ from the typed
    // ones. They are set before show(), which fills the fields from them.
    edited->numPedate = 8;
    edited->pianerottoloIniziale = 0;
    edited->ventaglio = 0;
    edited->ventaglioIniziale = 0;
    edited->dislivello = 162;
    edited->alzata = 18;
    stair->setSelected(selected);
    show(Scala);
    const int count = steps();
    act(widget, typed);
    QVERIFY(std::fabs(edited->alzata - alzata) < 1e-9);
    QVERIFY(std::fabs(edited->dislivello - dislivello) < 1e-9);
    if (!selected) {
        // A setting of the tool: no step to undo.
        QCOMPARE(steps(), count);
        return;
    }
    m_w->undoStack->undo();
    QVERIFY(std::fabs(edited->alzata - 18) < 1e-9);
    QVERIFY(std::fabs(edited->dislivello - 162) < 1e-9);
}

// Two stairs and a wall-less bystander: each stair command records both
// stairs and gives each its own values back.
void TestElementPages::eachStairCommandUndoesBothStairs()
{
    // The typed values differ from those of both stairs made below, since the loop demands that
    // both records change for each field.
    const char* fields[][2] = {{"lineEdit_quotainiziale", "11"},        {"lineEdit_pedata", "25"},
                               {"lineEdit_pedatevisibili", "2"},        {"lineEdit_numeropedate", "12"},
                               {"lineEdit_dislivello", "300"},          {"lineEdit_alzata", "16"},
                               {"lineEdit_spessoresoletta", "9"},       {"lineEdit_largezza", "150"},
                               {"lineEdit_pianerottoloiniziale", "80"}, {"lineEdit_pianerottolofine", "30"},
                               {"lineEdit_spessorepedata", "6"},        {"lineEdit_aggettopedata", "2"}};
    auto* a = static_cast<CTipoScalaRec*>(make(Scala));
    auto* b = static_cast<CTipoScalaRec*>(make(Scala));
    // The second stair differs from the first in length, width, tread count, rise and riser. A
    // command that kept one old value for the whole selection would give one of the two the wrong
    // figure on undo. The rise is set before calcolaAlzata(), which works the riser out from it.
    b->setRect(QRectF(0, 200, 300, 90));
    b->numPedate = 10;
    b->calcPedata();
    b->dislivello = 187;
    b->calcolaAlzata();
    // A mesh selected together with the stairs. The stair commands have to pass over it, and its
    // record must stay the same.
    QGraphicsItem* other = make(Mesh);
    a->setSelected(true);
    b->setSelected(true);
    other->setSelected(true);
    for (const auto& field : fields) {
        // The page is filled again in each round, because the undo at the end of the round before
        // has put the old values back. Each field is thus tried on the same two stairs, and the
        // edits don't add up.
        show(Scala);
        const QList<QByteArray> before = elementRecords({a, b, other});
        act(QString::fromLatin1(field[0]), QString::fromLatin1(field[1]));
        const QList<QByteArray> after = elementRecords({a, b, other});
        QVERIFY2(after.at(0) != before.at(0) && after.at(1) != before.at(1), field[0]);
        QCOMPARE(after.at(2), before.at(2));
        m_w->undoStack->undo();
        QVERIFY2(elementRecords({a, b, other}) == before, field[0]);
    }
}

void TestElementPages::stairValuesFollow_data()
{
    // The expected riser count starts from treads plus one, so 9. A start landing adds one, end
    // winders add one, and start winders add one only when there is a start landing. The flight
    // change is the difference in length against the stair before the edit.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("startWinders");
    QTest::addColumn<int>("risers");
    QTest::addColumn<qreal>("flightChange");
    QTest::addColumn<qreal>("height");
    // The stair: 8 treads of 37.5, end landing 100, no start landing, no
    // winders: 9 risers, 400 long, 120 wide.
    QTest::newRow("start landing, no winders") << "lineEdit_pianerottoloiniziale"
                                               << "100" << 0 << 10 << 100.0 << 120.0;
    // Before the edit the winders count for nothing, as there is no landing for them, and the
    // stair has 9 risers. Typing the landing brings in both the landing's riser and the winders',
    // so the count goes to 11 and the riser to 162 / 11, about 14.73.
    QTest::newRow("start landing with start winders") << "lineEdit_pianerottoloiniziale"
                                                      << "100" << 1 << 11 << 100.0 << 120.0;
    // The landing is stored and lengthens the flight by that tiny amount, but it is too short to
    // count as a step up, so the risers stay at 9.
    QTest::newRow("start landing too short for a riser") << "lineEdit_pianerottoloiniziale"
                                                         << "0.000001" << 0 << 9 << 0.000001 << 120.0;
    // The end landing goes from 100 to 30, which shortens the flight by 70. It lies at the top
    // level and adds no riser.
    QTest::newRow("end landing: no riser") << "lineEdit_pianerottolofine"
                                           << "30" << 0 << 9 << -70.0 << 120.0;
    QTest::newRow("end winders: one riser more")
        << "comboBox_ventagliofinale" << kGiu << 0 << 10 << 0.0 << 120.0;
    QTest::newRow("start winders without a start landing")
        << "comboBox_ventaglioiniziale" << kGiu << 0 << 9 << 0.0 << 120.0;
    QTest::newRow("width") << "lineEdit_largezza"
                           << "90" << 0 << 9 << 0.0 << 90.0;
}

// What follows from a value on one stair: the riser count and height from
// the landings and winders, the flight from the landings, the rectangle's
// height from the width; the total rise stays.
void TestElementPages::stairValuesFollow()
{
    QFETCH(QString, widget);
    QFETCH(QString, input);
    QFETCH(int, startWinders);
    QFETCH(int, risers);
    QFETCH(qreal, flightChange);
    QFETCH(qreal, height);
    auto* stair = static_cast<CTipoScalaRec*>(make(Scala));
    stair->numPedate = 8;
    stair->pianerottolo = 100;
    stair->pianerottoloIniziale = 0;
    stair->ventaglio = 0;
    stair->ventaglioIniziale = startWinders;
    stair->dislivello = 162;
    stair->largScal = 120;
    // The tread depth needs the count and the landings, (400 - 100) / 8 = 37.5, and the riser
    // needs the rise and the winders, so both are worked out only after the values above are set.
    stair->calcPedata();
    stair->calcolaAlzata();
    stair->setSelected(true);
    show(Scala);
    const QRectF was = stair->rect();
    act(widget, input);
    QCOMPARE(stair->numAlzate(), risers);
    // The rise is held at 162 and shared out among the new number of risers: 16.2 for 10 of them,
    // 18 for 9.
    QVERIFY(std::fabs(stair->alzata - 162.0 / risers) < 1e-9);
    QCOMPARE(stair->dislivello, 162.0);
    const QRectF now = stair->rect();
    // The tolerance is a thousand times finer than the landing of 0.000001 in the table, so even
    // that row would fail if the flight had not grown.
    QVERIFY(std::fabs(now.width() - was.width() - flightChange) < 1e-9);
    QCOMPARE(now.height(), height);
    QCOMPARE(now.topLeft(), was.topLeft());
    // The treads keep their depth. A landing makes the stair longer or shorter; it doesn't squeeze
    // the treads into the old length.
    QCOMPARE(stair->pedata, 37.5);
}

// --- meshes ---

// Level 50 and slope 10 %: the level and the slope (as its angle) are the
// mesh's; the vertex heights stay as they were.
void TestElementPages::meshLevelAndSlope()
{
    auto* mesh = static_cast<CTipoMeshRec*>(make(Mesh));
    mesh->setSelected(true);
    show(Mesh);
    // A copy of the heights, not a reference: QVector shares its data only until one side writes,
    // so a change in the mesh would not reach this one.
    const QVector<double> heights = mesh->ztry;
    const QByteArray before = elementRecord(mesh);
    act(QStringLiteral("lineEdit_quotamesh"), QStringLiteral("50"));
    QCOMPARE(mesh->m_meshQuota, 50.0);
    m_w->ui->radioButton_percentualemesh->setChecked(true);
    act(QStringLiteral("lineEdit_meshpendenza"), QStringLiteral("10"));
    // 10 % is a rise of 0.1 over 1, and atan(0.1) is about 5.71 degrees. The mesh keeps the angle,
    // whatever unit was typed.
    QVERIFY(std::fabs(mesh->pendenzaSol - qRadiansToDegrees(std::atan(0.1))) < 1e-9);
    QCOMPARE(mesh->ztry, heights);
    // Level and slope are two edits and therefore two steps, so it takes two undos to reach the
    // record from before.
    m_w->undoStack->undo();
    m_w->undoStack->undo();
    QCOMPARE(elementRecord(mesh), before);
}

// The mapping empties the mesh's texture coordinates; undo gives the kind
// back and leaves them empty.
void TestElementPages::mappingEmptiesTextureCoordinates()
{
    auto* mesh = static_cast<CTipoMeshRec*>(make(Mesh));
    // Given by hand, so that there is something to empty. Without these points the check below
    // would hold even if the mapping left the coordinates alone.
    mesh->uv = {QPointF(0, 0), QPointF(1, 0), QPointF(1, 1)};
    mesh->setSelected(true);
    show(Mesh);
    // Two steps down take the mapping from 0 over 1 to 2, each with a command of its own, and the
    // two undos below walk the same way back.
    comboStep(m_w->ui->comboBox_mappaturamesh, true);
    comboStep(m_w->ui->comboBox_mappaturamesh, true);
    QCOMPARE(mesh->tipoMappatura, 2);
    QVERIFY(mesh->uv.isEmpty());
    m_w->undoStack->undo();
    m_w->undoStack->undo();
    QCOMPARE(mesh->tipoMappatura, 0);
    QVERIFY(mesh->uv.isEmpty());
}

// The grid size fields take 1 to 3000, for the default mesh only, without
// a step.
void TestElementPages::meshGridSizeOnlyOnTheDefault()
{
    auto* mesh = static_cast<CTipoMeshRec*>(make(Mesh));
    mesh->setSelected(true);
    show(Mesh);
    const QByteArray before = elementRecord(mesh);
    CTipoMeshRec* def = m_w->defaultMesh();
    // The rows are numPartiY and the columns numPartiX. Both are kept and put back at the end,
    // because the default mesh serves later tests too.
    const int rows = def->numPartiY;
    const int columns = def->numPartiX;
    const int count = steps();
    // The two ends of the range are both taken, 3000 in one field and 1 in the other. The selected
    // mesh is there to show that these fields pass it by and still set the default.
    act(QStringLiteral("lineEdit_numerorighemesh"), QStringLiteral("3000"));
    act(QStringLiteral("lineEdit_numerocolonnemesh"), QStringLiteral("1"));
    QCOMPARE(def->numPartiY, 3000);
    QCOMPARE(def->numPartiX, 1);
    {
        MessageRecord messages;
        act(QStringLiteral("lineEdit_numerorighemesh"), QStringLiteral("3001"));
        QCOMPARE(messages.messages.size(), 1);
    }
    // The refused 3001 leaves the last accepted value in place; it is not cut down to the limit by
    // way of a new edit, nor is the old count lost.
    QCOMPARE(def->numPartiY, 3000);
    QCOMPARE(steps(), count);
    QCOMPARE(elementRecord(mesh), before);
    def->numPartiY = rows;
    def->numPartiX = columns;
}

// --- segments ---

void TestElementPages::segmentLength_data()
{
    // The first column is the row of the combo that chooses which end moves. From 100 to 60 there
    // are 40 to take away: all at end 1, which goes from 0 to 40, all at end 2, which goes from
    // 100 to 60, or 20 at each end.
    QTest::addColumn<int>("end");
    QTest::addColumn<QLineF>("expected");
    QTest::newRow("Estremo 1: end 2 stays") << 0 << QLineF(40, 0, 100, 0);
    QTest::newRow("Estremo 2: end 1 stays") << 1 << QLineF(0, 0, 60, 0);
    QTest::newRow("Entrambi: each end 20") << 2 << QLineF(20, 0, 80, 0);
}

// A segment of 100 set to 60; one undo brings the old segment back.
void TestElementPages::segmentLength()
{
    QFETCH(int, end);
    QFETCH(QLineF, expected);
    auto* seg = static_cast<CTipoSegRec*>(make(Segmento));
    // The position is moved off the origin so that the item's own coordinates and the scene's
    // differ. A replacement that forgot the offset would land 30, 40 away. With end 1 fixed, the
    // line expected in the scene runs from 30,40 to 90,40.
    seg->setPos(30, 40);
    // A selected element is lifted above the others: the floor is compared
    // unselected.
    const QByteArray floorBefore = floorRecord(m_floor);
    seg->setSelected(true);
    show(Segmento);
    // Chosen after show(), so the filling of the page can't choose another end.
    m_w->ui->comboBox_modificaestremo->setCurrentIndex(end);
    const int count = steps();
    act(QStringLiteral("lineEdit_lunghezzasegmento"), QStringLiteral("60"));
    QCOMPARE(steps(), count + 1);
    QCOMPARE(lastText(), QStringLiteral("Modifica lunghezza"));
    // The edit doesn't alter the segment in place. The old one is marked as deleted and a new
    // segment with the new length takes over the selection, so seg must not be used to read the
    // result.
    QVERIFY(seg->deleted());
    const QList<QGraphicsItem*> selected = m_w->scene()->selectedItems();
    QCOMPARE(selected.size(), 1);
    auto* copy = qgraphicsitem_cast<CTipoSegRec*>(selected.constFirst());
    QVERIFY(copy && copy != seg);
    const QLineF got = copy->getLineaScene();
    const QLineF want = expected.translated(30, 40);
    // The ends are compared in order, p1 with p1 and p2 with p2, by the distance between them. A
    // segment that came out the right size but turned round would fail.
    QVERIFY2(
        QLineF(got.p1(), want.p1()).length() < 1e-9 && QLineF(got.p2(), want.p2()).length() < 1e-9,
        qPrintable(QStringLiteral("%1,%2 %3,%4").arg(got.x1()).arg(got.y1()).arg(got.x2()).arg(got.y2())));
    m_w->undoStack->undo();
    // Cleared before the records are compared, since the first one was taken with nothing
    // selected.
    m_w->scene()->clearSelection();
    QCOMPARE(floorRecord(m_floor), floorBefore);
}

void TestElementPages::segmentAngle_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QLineF>("expected");
    // Angles count against the clock from the horizontal while y grows downwards in the scene, so
    // 90 points up the screen: the free end goes to 0,-100.
    QTest::newRow("Estremo 2 at 90: end 1 stays") << 1 << "90" << QLineF(0, 0, 0, -100);
    // The angle is seen from the end that stays. From end 2 at 100,0 the direction to end 1 at
    // 100,-100 is 90; read from end 1 to end 2, the same line would be at 270.
    QTest::newRow("Estremo 1 at 90: end 2 stays") << 0 << "90" << QLineF(100, -100, 100, 0);
}

void TestElementPages::segmentAngle()
{
    QFETCH(int, end);
    QFETCH(QString, typed);
    QFETCH(QLineF, expected);
    // The segment stays at the origin here, so the expected lines are scene coordinates as they
    // stand and need no shift.
    auto* seg = static_cast<CTipoSegRec*>(make(Segmento));
    const QByteArray floorBefore = floorRecord(m_floor);
    seg->setSelected(true);
    show(Segmento);
    m_w->ui->comboBox_modificaestremo->setCurrentIndex(end);
    act(QStringLiteral("lineEdit_angolosegmento"), typed);
    QCOMPARE(lastText(), QStringLiteral("Modifica angolo"));
    // value(0) gives null when nothing is selected, and the cast passes null on, so a missing
    // replacement ends in the check below and not in a crash.
    auto* copy = qgraphicsitem_cast<CTipoSegRec*>(m_w->scene()->selectedItems().value(0));
    QVERIFY(copy && copy != seg);
    const QLineF got = copy->getLineaScene();
    QVERIFY2(
        QLineF(got.p1(), expected.p1()).length() < 1e-6 && QLineF(got.p2(), expected.p2()).length() < 1e-6,
        qPrintable(QStringLiteral("%1,%2 %3,%4").arg(got.x1()).arg(got.y1()).arg(got.x2()).arg(got.y2())));
    m_w->undoStack->undo();
    m_w->scene()->clearSelection();
    QCOMPARE(floorRecord(m_floor), floorBefore);
}

// A length or an angle typed with no segment selected pushes nothing.
void TestElementPages::segmentFieldsWithoutSegmentPushNothing()
{
    // The selection isn't empty but holds no segment, so a handler that only asked whether
    // something is selected would go wrong here.
    QGraphicsItem* slab = make(Solaio);
    slab->setSelected(true);
    show(Segmento);
    // The fields are enabled by hand so that the keys reach them whatever state the filling left
    // them in. The test is about the handlers, not about the fields being greyed out.
    m_w->ui->lineEdit_lunghezzasegmento->setEnabled(true);
    m_w->ui->lineEdit_angolosegmento->setEnabled(true);
    const QByteArray floorBefore = floorRecord(m_floor);
    const int count = steps();
    act(QStringLiteral("lineEdit_lunghezzasegmento"), QStringLiteral("60"));
    act(QStringLiteral("lineEdit_angolosegmento"), QStringLiteral("30"));
    QCOMPARE(steps(), count);
    QCOMPARE(floorRecord(m_floor), floorBefore);
}

// --- slab parts ---

// Filling the page for selected slabs with parts hidden changes no flag.
void TestElementPages::slabFillingKeepsPartFlags()
{
    auto* a = static_cast<CTipoSolSpezRec*>(make(Solaio));
    auto* b = static_cast<CTipoSolSpezRec*>(make(Solaio));
    // The slabs hide different parts, 0 on one and 1 and 2 on the other, so selecting both gives
    // the boxes mixed values to show.
    a->setParteVisibile(0, false);
    b->setParteVisibile(1, false);
    b->setParteVisibile(2, false);
    const QList<QByteArray> before = elementRecords({a, b});
    const QByteArray defaultBefore = elementBytes(m_w->defaultPolygon());
    // Filling the page sets the boxes in code. If that were taken for a click, the state of the
    // boxes would be written into the slabs. Going from one slab to the other and then to both
    // makes the boxes change between fillings.
    for (const QList<CTipoSolSpezRec*>& selection :
         {QList<CTipoSolSpezRec*>{a}, QList<CTipoSolSpezRec*>{b}, QList<CTipoSolSpezRec*>{a, b}}) {
        m_w->scene()->clearSelection();
        for (CTipoSolSpezRec* slab : selection)
            slab->setSelected(true);
        show(Solaio);
    }
    // Then the page is filled from the default slab, and after that another page is shown. Neither
    // may write a flag back, which is why the default is compared as well.
    m_w->scene()->clearSelection();
    show(Solaio);
    show(Scala);
    QCOMPARE(elementRecords({a, b}), before);
    QCOMPARE(elementBytes(m_w->defaultPolygon()), defaultBefore);
}

// One click on a part box is one step; undo gives each slab its own flag.
void TestElementPages::slabPartBoxUndoRestoresFlags()
{
    auto* a = static_cast<CTipoSolSpezRec*>(make(Solaio));
    auto* b = static_cast<CTipoSolSpezRec*>(make(Solaio));
    b->setParteVisibile(1, false);
    a->setSelected(true);
    b->setSelected(true);
    show(Solaio);
    const QList<QByteArray> before = elementRecords({a, b});
    const int count = steps();
    // The two slabs disagree on part 1, so the box is first set to a known state. From checked,
    // the one click gives unchecked, and both slabs end with the part hidden. The count was taken
    // before this line, so a step pushed by setting the box would be noticed too.
    m_w->ui->checkBox_solaiofianchi->setChecked(true);
    clickWidget(m_w->ui->checkBox_solaiofianchi);
    QCOMPARE(steps(), count + 1);
    QVERIFY(!a->parteVisibile(1));
    QVERIFY(!b->parteVisibile(1));
    m_w->undoStack->undo();
    QCOMPARE(elementRecords({a, b}), before);
    // The slab that already had the part hidden must keep it hidden after the undo; giving both
    // slabs the opposite of the click would show it.
    QVERIFY(a->parteVisibile(1));
    QVERIFY(!b->parteVisibile(1));
}

namespace {

// The pages' codes and names, every page of the panel.
void rowsOfEveryPage(const std::function<void(const char*, int)>& row)
{
    // The one list behind both page tests, so that a page is tried for its filling and for its
    // double click alike. The function only walks the list; what becomes a column is up to the
    // caller's lambda.
    row("text", kTestoPanel);
    row("cloud", kCloudPanel);
    row("segment", kSegmentiPanel);
    row("dimension", kQuotePanel);
    row("polygon", kPoligonoPanel);
    row("mesh", kMeshPanel);
    row("circle", kCerchioPanel);
    row("arc", kArcoPanel);
    row("rectangle", kRettangoloPanel);
    row("stair", kScalaPanel);
    row("picture", kImmaginePanel);
    row("object", kOggettoPanel);
    row("camera", kCameraoPanel);
    row("wall", kMuroPanel);
    row("opening", kAperturaPanel);
    row("light", kLucePanel);
    row("point", kMarkerPanel);
    row("other", kAltroPanel);
    row("other of a cloud", kkAltroCloud);
    row("drawing", kDWGDXFPanel);
}

} // namespace

void TestElementPages::eachPageFillsItsOwnFields_data()
{
    QTest::addColumn<int>("page");
    // The pages whose fields it wrote: its own, and for some the "other"
    // page, which holds fields they show too.
    QTest::addColumn<QList<int>>("filled");
    // Only the exceptions are listed: a page missing here is expected to write its own fields
    // alone. The two "other" codes write nothing by themselves. The lists are compared as they
    // stand, and the test collects page indexes in rising order, so the entries have to follow
    // that order.
    const QMap<int, QList<int>> filled{{kAltroPanel, {}},
                                       {kkAltroCloud, {}},
                                       {kPoligonoPanel, {kPoligonoPanel, kAltroPanel}},
                                       {kMeshPanel, {kMeshPanel, kAltroPanel}},
                                       {kCerchioPanel, {kCerchioPanel, kAltroPanel}},
                                       {kArcoPanel, {kArcoPanel, kAltroPanel}},
                                       {kRettangoloPanel, {kRettangoloPanel, kAltroPanel}},
                                       {kScalaPanel, {kScalaPanel, kAltroPanel}},
                                       {kMuroPanel, {kMuroPanel, kAltroPanel}},
                                       {kAperturaPanel, {kAperturaPanel, kAltroPanel}},
                                       {kLucePanel, {kLucePanel, kAltroPanel}}};
    rowsOfEveryPage([&](const char* name, int page) {
        QTest::newRow(name) << page << filled.value(page, QList<int>{page});
    });
}

// With every field and label of the pages emptied, filling a page writes
// its own fields and no other page's.
void TestElementPages::eachPageFillsItsOwnFields()
{
    QFETCH(int, page);
    QFETCH(QList<int>, filled);
    m_w->selezionaTutto = false;
    QStackedWidget* pages = m_w->ui->stackedWidget;
    // The fields are emptied with their signals blocked, so that this isn't taken for an edit. The
    // labels lose their fixed captions as well, so a text found afterwards can only have come from
    // the filling.
    for (QLineEdit* field : pages->findChildren<QLineEdit*>()) {
        const QSignalBlocker blocker(field);
        field->clear();
    }
    for (QLabel* label : pages->findChildren<QLabel*>())
        label->clear();
    // Called directly and not through show(), so the current page of the stack plays no part in
    // what gets written.
    PannelliElementi::riempi(m_w, page);
    QList<int> written;
    for (int i = 0; i < pages->count(); ++i) {
        bool any = false;
        // One field or label with a text is enough to count the page as written. Pages are told
        // apart by their index in the stack, the same number as the page codes in the table.
        for (QLineEdit* field : pages->widget(i)->findChildren<QLineEdit*>())
            any = any || !field->text().isEmpty();
        for (QLabel* label : pages->widget(i)->findChildren<QLabel*>())
            any = any || !label->text().isEmpty();
        if (any)
            written << i;
    }
    QCOMPARE(written, filled);
}

void TestElementPages::doubleClickOpensItsPage_data()
{
    QTest::addColumn<int>("page");
    // The tool button the double click presses, empty for none, and the
    // page shown once its click has run.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("shown");
    // Pages missing from this map have no tool to press. They get an empty name and -1 for the
    // page shown; the -1 is never compared, because an empty name makes the test expect the page
    // it started on.
    const QMap<int, QPair<QString, int>> opened{
        {kTestoPanel, {"toolButton_Testo", kTestoPanel}},
        {kCloudPanel, {"toolButton_cloud", kCloudPanel}},
        {kSegmentiPanel, {"toolButton_Linea", kSegmentiPanel}},
        {kQuotePanel, {"toolButton_Dimension", kQuotePanel}},
        {kPoligonoPanel, {"toolButton_Poligoni", kPoligonoPanel}},
        {kMeshPanel, {"toolButton_Mesh", kMeshPanel}},
        {kCerchioPanel, {"toolButton_Cerchi", kCerchioPanel}},
        {kArcoPanel, {"toolButton_Archi", kArcoPanel}},
        {kRettangoloPanel, {"toolButton_Rettangolo", kRettangoloPanel}},
        {kScalaPanel, {"toolButton_Scale", kScalaPanel}},
        {kOggettoPanel, {"toolButton_Oggetti", kOggettoPanel}},
        {kCameraoPanel, {"toolButton_3D", kCameraoPanel}},
        {kLucePanel, {"toolButton_Luci", kLucePanel}},
        {kMarkerPanel, {"toolButton_Marker", kMarkerPanel}},
    };
    rowsOfEveryPage([&](const char* name, int page) {
        const QPair<QString, int> o = opened.value(page, {QString(), -1});
        QTest::newRow(name) << page << o.first << o.second;
    });
}

// A double click on an element of the page presses the page's tool, whose
// click then shows the page; the element's own press runs once on the way,
// and a page with no tool of its own takes the press alone.
void TestElementPages::doubleClickOpensItsPage()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(int, shown);
    m_w->selezionaTutto = false;
    // Double clicks come in the selection mode: a tool clicked there only
    // shows its page.
    QTest::mouseClick(m_w->ui->toolButton_Freccia, Qt::LeftButton);
    QStackedWidget* pages = m_w->ui->stackedWidget;
    // Starting from a page that no tool in the table opens makes the change visible, and a page
    // without a tool must leave the stack here.
    pages->setCurrentIndex(kAltroPanel);
    int presses = 0;
    // The lambda stands in for the element's own handling of the press. It is counted right after
    // the call, so it has to run inside apri() and not later from the event loop.
    PannelliElementi::apri(m_w, page, [&] { ++presses; });
    QCOMPARE(presses, 1);
    // The pressed tool's click comes from the event loop: waited for, so
    // that no click is left over for the next row.
    QStringList down;
    QToolButton* pressed = nullptr;
    // The tool is recognised by being held down, a state that lasts only until its click. The
    // search therefore runs before the event loop gets control. Collecting names instead of
    // stopping at the first also shows when more than one tool was pressed.
    for (QToolButton* tool : m_w->findChildren<QToolButton*>()) {
        if (tool->isDown()) {
            down << tool->objectName();
            pressed = tool;
        }
    }
    if (pressed) {
        // The spy is connected before the waiting starts, so the click can't slip by. The 5000
        // milliseconds are an upper limit: wait() returns as soon as the signal comes.
        QSignalSpy clicked(pressed, &QToolButton::clicked);
        QVERIFY(clicked.wait(5000));
    }
    QCOMPARE(down, button.isEmpty() ? QStringList() : QStringList{button});
    QCOMPARE(pages->currentIndex(), button.isEmpty() ? int(kAltroPanel) : shown);
    QVERIFY(!m_w->selezionaTutto);
}

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
VELTOCAD_TEST_MAIN(TestElementPages)
#include "tst_elementpages.moc"
