/*
 * Checks the tool palette and the 3D dock of the main window: what a click does to the scene and
 * the page stacks, how the widget tree is built, and how the docks float, hide and move. The slots
 * ending in _data fill tables, and QtTest runs the slot of the same name once per row, where
 * QFETCH reads the columns. Tests that click or resize build their own MainWindow, so their order
 * does not matter. Table tests that just read use a shared window or a bare form, which must stay
 * unchanged for the rest of the run. Clicks that open a file dialog need their answer set up
 * first.
 */
#include <memory>

#include <QAbstractButton>
#include <QComboBox>
#include <QDial>
#include <QDir>
#include <QDockWidget>
#include <QGraphicsRectItem>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>

#include "filedialoganswer.h"
#include "geometry3d/dockwidget3dwin.h"
#include "geometry3d/graphicsviewvr.h"
#include "mainwindow.h"
#include "palettecontract.h"
#include "scene/scene.h"
#include "styles/qclickslider.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

// Lets Mode travel through the QVariant-like storage behind addColumn and QFETCH in the kindButton
// table. The macro has to stand outside any namespace and ahead of the first use of Mode as a
// column type.
Q_DECLARE_METATYPE(Mode)

namespace {

// Searches the whole subtree below root, not just its direct children, and gives null when the
// name is absent or belongs to a widget that is not a T. The callers therefore test the result
// first where a wrong name is possible. With the default T a lookup matches any kind of widget,
// which suits tables that mix buttons and group boxes.
template <class T = QWidget>
T* child(QWidget* root, const QString& name)
{
    return root->findChild<T*>(name);
}

// Gives an empty string both for a widget without a parent and for a parent without a name.
// Widgets placed by a layout report the widget that owns the layout, since a layout is never a
// parent widget.
QString parentName(const QWidget* w)
{
    return w->parentWidget() ? w->parentWidget()->objectName() : QString();
}

// The kind buttons in their creation order.
const QStringList kKindButtons = {"toolButton_Linea",    "toolButton_Testo",      "toolButton_Poligoni",
                                  "toolButton_Cerchi",   "toolButton_Dimension",  "toolButton_Archi",
                                  "toolButton_Marker",   "toolButton_Rettangolo", "toolButton_Mesh",
                                  "toolButton_Oggetti",  "toolButton_Muri",       "toolButton_Scale",
                                  "toolButton_Aperture", "toolButton_3D",         "toolButton_Luci",
                                  "toolButton_Immagini", "toolButton_dxf",        "toolButton_cloud"};

// Hand means the button sets a pointing-hand cursor of its own; NoCursor means it sets none and
// shows whatever its parent has. The values go through the tables as int, so this enum needs no
// metatype declaration.
enum Cursor { Hand, NoCursor };

} // namespace

// QtTest calls the private slots one after another on a single object, so the members below live
// across tests. A new test that changes a widget must create its own window instead of using them.
class TestFormPalette : public QObject
{
    Q_OBJECT

    // The checks that only read the form share one window and one bare
    // form; the ones that click make their own window.
    std::unique_ptr<MainWindow> m_shared;
    // Owns the widgets that m_form points to, so it has to stay alive for as long as m_form is
    // read.
    std::unique_ptr<QMainWindow> m_bare;
    // Holds plain pointers that mean nothing until setupUi has run. Read it through bareForm(),
    // which makes sure of that order.
    Ui::MainWindow m_form;

    // Builds the window on the first call and hands out the same one afterwards, which saves a
    // full start-up per table row. The const stops at the ui pointer: a caller could still change
    // the widgets behind it, and later rows would then see that change.
    const MainWindow& sharedWindow()
    {
        if (!m_shared)
            m_shared = std::make_unique<MainWindow>();
        return *m_shared;
    }
    // Runs setupUi alone on a plain QMainWindow, without MainWindow's start-up, so the widgets
    // still hold the values the form gave them. Like sharedWindow(), it is filled once and must
    // then only be read.
    const Ui::MainWindow& bareForm()
    {
        if (!m_bare) {
            m_bare = std::make_unique<QMainWindow>();
            m_form.setupUi(m_bare.get());
        }
        return m_form;
    }

private slots:
    // --- the kind buttons and their page contract ---

    void kindButton_data()
    {
        // One row describes one click: the button, the insertion setting, and the scene mode and
        // three page numbers expected afterwards. The palette and function numbers are indexes
        // into the stacks whose page order stackPages_data fixes, so moving a page there means
        // changing numbers here too.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("twoClicks");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("palettePage"); // -1: the page showing is kept
        QTest::addColumn<int>("functionPage");
        QTest::addColumn<int>("propertyPage");

        // Keeps both expected modes of a kind side by side, so that one line in the table yields
        // two test rows.
        struct K
        {
            const char* button;
            Mode mode;
            // Mode expected when m_insert2Click is on. It repeats mode for the kinds the setting
            // does not touch, for example kDrawText in both places for toolButton_Testo.
            Mode twoClick;
            int palette;
            int functions;
            int property;
        };
        // kZoomWindow stands for "whatever mode the scene had before".
        const K kinds[] = {
            {"toolButton_Linea", kDrawLine, kSetClickMouseSeg_1, 2, 0, kSegmentiPanel},
            {"toolButton_Testo", kDrawText, kDrawText, 0, 2, kTestoPanel},
            {"toolButton_Poligoni", kDrawPolygon, kDrawPolygon, 7, 0, kPoligonoPanel},
            {"toolButton_Cerchi", kDrawCircle, kSetClickMouseCircle_1, 3, 0, kCerchioPanel},
            {"toolButton_Dimension", kDrawDimension, kDrawDimension, 6, 0, kQuotePanel},
            {"toolButton_Archi", kDrawArc, kSetClickMouseArc_1, 5, 0, kArcoPanel},
            {"toolButton_Marker", kDrawPunto, kDrawPunto, 1, 0, kMarkerPanel},
            {"toolButton_Rettangolo", kDrawRect, kSetClickMouseRect_1, 4, 0, kRettangoloPanel},
            {"toolButton_Mesh", kDrawMesh, kDrawMesh, 9, 0, kMeshPanel},
            {"toolButton_Oggetti", kSelectObject, kSelectObject, 1, 3, kOggettoPanel},
            {"toolButton_Muri", kDrawWall, kSetClickMouseMur_1, 2, 0, kMuroPanel},
            {"toolButton_Scale", kDrawStair, kSetClickMouseStair_1, 8, 0, kScalaPanel},
            {"toolButton_Aperture", kDrawOpening, kSetClickMouseOpening_1, 1, 0, kAperturaPanel},
            {"toolButton_3D", kZoomWindow, kZoomWindow, 1, 2, kCameraoPanel},
            {"toolButton_Luci", kDrawLight, kDrawLight, 1, 2, kLucePanel},
            {"toolButton_Immagini", kSelectImage, kSelectImage, -1, 2, kImmaginePanel},
            {"toolButton_dxf", kSelectObject, kSelectObject, 1, 2, kDWGDXFPanel},
            {"toolButton_cloud", kSelectCloud, kSelectCloud, 1, 1, kCloudPanel},
        };
        for (const K& k : kinds) {
            // Each kind gives two rows, so 18 kinds make 36. For toolButton_Linea the first row
            // expects kDrawLine and the second, named "toolButton_Linea two clicks", expects
            // kSetClickMouseSeg_1; both expect palette page 2 and function page 0.
            for (bool two : {false, true}) {
                QTest::addRow("%s%s", k.button, two ? " two clicks" : "")
                    << QString::fromLatin1(k.button) << two << (two ? k.twoClick : k.mode) << k.palette
                    << k.functions << k.property;
            }
        }
    }

    void kindButton()
    {
        QFETCH(QString, button);
        QFETCH(bool, twoClicks);
        QFETCH(Mode, mode);
        QFETCH(int, palettePage);
        QFETCH(int, functionPage);
        QFETCH(int, propertyPage);

        // A new window per row, because the click changes the scene mode, the pages and the
        // checked button.
        MainWindow w;
        w.m_insert2Click = twoClicks;
        // A known earlier mode for the toolButton_3D row, which has to bring it back. For the
        // other kinds it is a value the click must overwrite.
        w.scene()->previousMode = kZoomWindow;
        // Set to a mode that no row expects, so the comparison after the click cannot pass on a
        // value left by start-up.
        w.scene()->sceneMode = kNoMode;
        // A page no kind chooses, to see whether the kind turns the stack.
        w.ui->stackedWidget_Palette_1->setCurrentIndex(PaletteContract::kPaletteAperture);
        // Start-up leaves toolButton_Linea chosen already, so a click on it straight away would
        // not show that it switches from another kind.
        if (button == QLatin1String("toolButton_Linea")) {
            // Checked after set-up: start from another kind so the click is a change.
            w.ui->toolButton_Muri->click();
            // The click on toolButton_Muri turned the stack to page 2, the very page that
            // toolButton_Linea expects. Without turning it away again, the page check below would
            // pass even if the second click did nothing to the stack.
            w.ui->stackedWidget_Palette_1->setCurrentIndex(PaletteContract::kPaletteAperture);
            // Put back for the same reason, since the walls click has stored its own mode here.
            w.scene()->previousMode = kZoomWindow;
        }

        auto* b = child<QToolButton>(w.ui->groupBox_3, button);
        QVERIFY(b);
        {
            // Drawing with objects starts by choosing one from the library,
            // drawing with clouds by choosing the files to import.
            const bool asksObject =
                button == QLatin1String("toolButton_Oggetti") || button == QLatin1String("toolButton_cloud");
            // Has to exist before the click: a modal dialog keeps mouseClick from returning until
            // something answers it. The block ends its life before the state checks start.
            FileDialogAnswer cancel{QString()};
            QTest::mouseClick(b, Qt::LeftButton);
            // Works in both directions. The object and cloud kinds must have asked for a file, and
            // the other sixteen must not have opened a dialog at all. The state checks that follow
            // also show that cancelling the dialog still leaves the kind chosen.
            QCOMPARE(cancel.seen(), asksObject);
        }

        QVERIFY(b->isChecked());
        QCOMPARE(w.scene()->sceneMode, mode);
        // The chosen kind's mode is stored as the one to come back to. In the toolButton_3D row
        // both values are kZoomWindow, so there the click has restored the planted mode and kept
        // it.
        QCOMPARE(w.scene()->previousMode, mode);
        // With -1 in the table the stack must still show the page planted before the click, which
        // is the toolButton_Immagini case. The cast to int gives both branches and currentIndex()
        // the same type, as QCOMPARE needs.
        QCOMPARE(w.ui->stackedWidget_Palette_1->currentIndex(),
                 palettePage < 0 ? int(PaletteContract::kPaletteAperture) : palettePage);
        QCOMPARE(w.ui->stackedWidget_Funzioni->currentIndex(), functionPage);
        // currentPanel is compared in every row, even where the property stack has no page with
        // that number.
        QCOMPARE(w.currentPanel, propertyPage);
        // Asking the stack makes sense only for numbers below its page count; setting an index
        // outside the range leaves a QStackedWidget where it is.
        if (propertyPage < w.ui->stackedWidget->count())
            QCOMPARE(w.ui->stackedWidget->currentIndex(), propertyPage);

        // Exactly one kind stays chosen.
        int checked = 0;
        // b is known to be checked from the test above, so a count of one proves that it is the
        // sole checked button in groupBox_3.
        for (QToolButton* other : w.ui->groupBox_3->findChildren<QToolButton*>())
            checked += other->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
    }

    // The contract and the form name the same eighteen buttons, in the same order.
    void contractMatchesForm()
    {
        // Compares form and contract with the fixed list kKindButtons rather than with each other,
        // so a change made to both alike still fails here. Adding a kind means extending the form,
        // the contract, that list and the kindButton table.
        MainWindow w;
        QStringList formKinds;
        // children() holds the direct children in creation order, which is what makes the order
        // comparable. Raising or lowering a button moves it in this list, so doing that in
        // start-up would fail the test even with the same buttons.
        for (QObject* o : w.ui->groupBox_3->children()) {
            if (qobject_cast<QToolButton*>(o))
                formKinds << o->objectName();
        }
        // Compares names and positions at once: a missing, extra or swapped button shows up at the
        // first index that differs.
        QCOMPARE(formKinds, kKindButtons);

        QStringList contractKinds;
        for (const PaletteContract::Row& row : PaletteContract::rows())
            contractKinds << QString::fromLatin1(row.button);
        QCOMPARE(contractKinds, kKindButtons);

        // The lookup has to be case-sensitive, because toolButton_Testo with a capital T is a
        // kind.
        QVERIFY(!PaletteContract::find(u"toolButton_testo")); // a drawing mode, not a kind
        QVERIFY(!PaletteContract::find(u""));
    }

    // Qt keeps auto-exclusive buttons apart per parent widget. The kinds, the pair for selection
    // and drawing, and the buttons of each drawing-mode box have different parents, so choosing a
    // kind must not uncheck anything in the other groups.
    void kindButtonOnlyChecksItself()
    {
        MainWindow w;
        // In drawing mode each click asks for the files to import: cancelled.
        ModalWatch cancel(
            QFileDialog::staticMetaObject, [](QDialog* dialog) { dialog->reject(); }, true);
        QTest::mouseClick(w.ui->toolButton_cloud, Qt::LeftButton);
        QTest::mouseClick(w.ui->toolButton_cloud, Qt::LeftButton);
        // The second click lands on a button that is already checked and must still ask for files,
        // so the dialog hangs on the click and not on a change of the checked state.
        QCOMPARE(cancel.shown(), 2);
        // Clicking the checked button of an exclusive group does not turn it off.
        QVERIFY(w.ui->toolButton_cloud->isChecked());
        QVERIFY(!w.ui->toolButton_Linea->isChecked());
        // The mode choice of its own group is untouched.
        QVERIFY(w.ui->toolButton_Disegna->isChecked());
        QVERIFY(w.ui->toolButton_Segmento_libero->isChecked());
    }

    // Pictures keep the drawing-mode page of the kind before them.
    void picturesKeepTheModePage()
    {
        MainWindow w;
        // Circles turn the drawing-mode stack to page 3. Pictures have -1 in the kind table, so
        // the 3 must survive the next click, while the function stack goes from page 0 to page 2.
        w.ui->toolButton_Cerchi->click();
        QCOMPARE(w.ui->stackedWidget_Palette_1->currentIndex(), 3);
        w.ui->toolButton_Immagini->click();
        QCOMPARE(w.ui->stackedWidget_Palette_1->currentIndex(), 3);
        QCOMPARE(w.ui->stackedWidget_Funzioni->currentIndex(), 2);
    }

    // The camera returns to the mode of the kind chosen before it.
    void cameraReturnsToThePreviousKindsMode()
    {
        MainWindow w;
        // Traced: the walls click sets sceneMode and previousMode to kDrawWall and the stack to
        // page 2; the camera click then takes the mode back from previousMode and turns the stack
        // to page 1. The expected mode is the one-click one because m_insert2Click is false in a
        // new window.
        w.ui->toolButton_Muri->click();
        w.ui->toolButton_3D->click();
        QCOMPARE(w.scene()->sceneMode, kDrawWall);
        QCOMPARE(w.ui->stackedWidget_Palette_1->currentIndex(), 1);
    }

    // --- selection and drawing mode ---

    void selectionMode_data()
    {
        // These are the pages expected while selecting, and they differ from the kind table for
        // two kinds: objects go from function page 3 to 0 and clouds from 1 to 0. Texts keep page
        // 2 and are the one row here whose drawing-mode page stays in view.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("functionPage");
        QTest::addColumn<bool>("modesShown");
        QTest::newRow("segments") << "toolButton_Linea" << 0 << false;
        QTest::newRow("walls") << "toolButton_Muri" << 0 << false;
        QTest::newRow("objects") << "toolButton_Oggetti" << 0 << false;
        QTest::newRow("clouds") << "toolButton_cloud" << 0 << false;
        QTest::newRow("texts") << "toolButton_Testo" << 2 << true;
    }

    void selectionMode()
    {
        QFETCH(QString, kind);
        QFETCH(int, functionPage);
        QFETCH(bool, modesShown);

        MainWindow w;
        {
            // The object and cloud tools, in drawing mode, ask for a file first.
            FileDialogAnswer cancel{QString()};
            // Chosen while the window is still in drawing mode, its state at start-up. That is why
            // the object and cloud rows meet a dialog at this point.
            child<QToolButton>(w.ui->groupBox_3, kind)->click();
            QCOMPARE(cancel.seen(),
                     kind == QLatin1String("toolButton_Oggetti") || kind == QLatin1String("toolButton_cloud"));
        }
        // Read from the scene instead of the table, because this test asks whether the mode
        // survives the switches and not which mode a kind sets.
        const Mode kindMode = w.scene()->sceneMode;
        w.scene()->sceneMode = kZoomWindow; // an interruption, e.g. a zoom window

        QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
        QVERIFY(w.ui->toolButton_Freccia->isChecked());
        QVERIFY(!w.ui->toolButton_Disegna->isChecked());
        QVERIFY(!w.modoDisegno);
        // The arrow click has to replace the planted kZoomWindow with the mode of the chosen kind.
        QCOMPARE(w.scene()->sceneMode, kindMode);
        // isHidden() tells whether the stack itself was hidden, whatever the state of the widgets
        // around it. Selection shows the function stack, and drawing hides it again further down.
        QVERIFY(!w.ui->stackedWidget_Funzioni->isHidden());
        QCOMPARE(w.ui->stackedWidget_Funzioni->currentIndex(), functionPage);
        // The leading negation turns "hidden" into "shown", so the result matches the modesShown
        // column directly.
        QCOMPARE(!w.ui->stackedWidget_Palette_1->isHidden(), modesShown);

        auto* item = w.scene()->addRect(0, 0, 10, 10);
        // Graphics items are not selectable by default and setSelected() does nothing on them
        // without this flag, so the later check for an empty selection would pass without proving
        // anything.
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        item->setSelected(true);
        // Planted by hand so that kNessuna at the end can only come from the click on
        // toolButton_Disegna.
        w.m_statoSelezione = kMista;

        QTest::mouseClick(w.ui->toolButton_Disegna, Qt::LeftButton);
        QVERIFY(w.ui->toolButton_Disegna->isChecked());
        QVERIFY(w.modoDisegno);
        // Going back to drawing keeps the kind: with walls chosen the scene still has the wall
        // mode, even though the arrow was used in between.
        QCOMPARE(w.scene()->sceneMode, kindMode);
        QVERIFY(w.ui->stackedWidget_Funzioni->isHidden());
        QVERIFY(!w.ui->stackedWidget_Palette_1->isHidden());
        // Entering drawing mode drops the selection in the scene together with the window's own
        // record of it. Checking one alone would miss the two falling out of step.
        QVERIFY(w.scene()->selectedItems().isEmpty());
        QCOMPARE(w.m_statoSelezione, kNessuna);
    }

    // Leaving the text kind hides the text modes only while selecting.
    void textKindShowsItsModes()
    {
        MainWindow w;
        // The first four clicks run while selecting or lead into it: the text modes show, hide
        // when segments are chosen, and show again when text returns.
        w.ui->toolButton_Testo->click();
        w.ui->toolButton_Freccia->click();
        QVERIFY(!w.ui->stackedWidget_Palette_1->isHidden());
        w.ui->toolButton_Linea->click();
        QVERIFY(w.ui->stackedWidget_Palette_1->isHidden());
        w.ui->toolButton_Testo->click();
        QVERIFY(!w.ui->stackedWidget_Palette_1->isHidden());

        // In drawing mode the same step from text to segments keeps the stack shown, because there
        // segments have a drawing-mode page of their own.
        w.ui->toolButton_Disegna->click();
        w.ui->toolButton_Linea->click();
        QVERIFY(!w.ui->stackedWidget_Palette_1->isHidden());
    }

    // --- drawing-mode buttons ---

    void modeButton_data()
    {
        // member names which of three MainWindow fields the button has to set: "segment",
        // "polygon" or "dimension". The expected values are cast to int so that one column can
        // carry the constants of all three.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("value");
        QTest::newRow("segment free") << "toolButton_Segmento_libero"
                                      << "segment" << int(modoSegmentoLibero);
        QTest::newRow("segment 0/90") << "toolButton_segmento_0_90"
                                      << "segment" << int(modoSegOrtog);
        QTest::newRow("segment drafting") << "toolButton_segmento_angolo_fisso"
                                          << "segment" << int(modoSegObliquo);
        QTest::newRow("polygon points") << "toolButton_poligono"
                                        << "polygon" << int(modoPoligono);
        QTest::newRow("polygon freehand") << "toolButton_manolibera"
                                          << "polygon" << int(modoManoLibera);
        QTest::newRow("dim auto") << "toolButton_quoteorizvert"
                                  << "dimension" << int(kOrizzontaleVerticale);
        QTest::newRow("dim horizontal") << "toolButton_quoteorizz"
                                        << "dimension" << int(kOrizzontale);
        QTest::newRow("dim vertical") << "toolButton_quotevert"
                                      << "dimension" << int(kVerticale);
        QTest::newRow("dim drafting") << "toolButton_quoteangolo"
                                      << "dimension" << int(kAngoloTecnigrafo);
        QTest::newRow("dim end points") << "toolButton_quoteestremi"
                                        << "dimension" << int(kPuntiEstremi);
    }

    void modeButton()
    {
        QFETCH(QString, button);
        QFETCH(QString, member);
        QFETCH(int, value);

        MainWindow w;
        // All three fields leave their start values first. Otherwise rows such as "segment free",
        // whose value is already set at start-up, would pass without the click having any effect.
        w.modoOperativo = modoPassivo;
        w.modoOperativoPoligoni = modoPassivo;
        w.modoOperativoQuote = modoPassivo;
        // Looked up below the drawing-mode stack, so the button is found and clicked even when its
        // page is not the one showing.
        auto* b = child<QToolButton>(w.ui->stackedWidget_Palette_1, button);
        QVERIFY(b);
        b->click();
        b->click(); // a second click keeps the choice
        QVERIFY(b->isChecked());
        // Any member text other than "segment" or "polygon" falls through to the dimension field,
        // so a misspelt row would be compared with the wrong field.
        const int got = member == QLatin1String("segment")   ? w.modoOperativo
                        : member == QLatin1String("polygon") ? w.modoOperativoPoligoni
                                                             : w.modoOperativoQuote;
        QCOMPARE(got, value);
        int checked = 0;
        // Starts from the button's own parent, because exclusivity holds inside one box. The other
        // pages have checked buttons of their own that must not be counted.
        for (QToolButton* other : b->parentWidget()->findChildren<QToolButton*>())
            checked += other->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
    }

    // Other tests lean on these start values: cameraReturnsToThePreviousKindsMode needs
    // m_insert2Click off, and selectionMode needs drawing mode on before its first click.
    void modeMembersStart()
    {
        MainWindow w;
        QVERIFY(w.modoDisegno);
        QVERIFY(!w.m_insert2Click);
        // Start-up turns the segment tool on in its free sub-mode.
        QCOMPARE(w.modoOperativo, modoSegmentoLibero);
        QCOMPARE(w.modoOperativoPoligoni, modoPoligono);
        QCOMPARE(w.modoOperativoQuote, kOrizzontaleVerticale);
    }

    // --- the palette's widget tree and texts ---

    void paletteButton_data()
    {
        // The table lists each button below dockWidgetContents with the properties the form gives
        // it. paletteHasNoOtherButtons counts the same buttons, so a new button needs a row here
        // and a higher number there.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<int>("iconSize"); // 0: the toolkit's default, not checked
        QTest::addColumn<bool>("hasIcon");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("cursor");

        const QString tb = QStringLiteral("QToolButton");
        // Row builder for checkable buttons with an icon; the two fixed true values fill hasIcon
        // and checkable. Most arguments left out mean a hand cursor and no text, so a row states
        // just what differs, such as the icon size 38 of toolButton_Poligoni.
        auto mode = [&](const char* name, const char* parent, const char* tip, int icon, bool checked,
                        Cursor cursor = Hand, const char* text = "") {
            QTest::newRow(name) << name << tb << parent << text << tip << icon << true << true << checked
                                << int(cursor);
        };
        // Row builder for buttons that act once: they have an icon of size 32 and are neither
        // checkable nor checked.
        auto func = [&](const char* name, const char* parent, const char* tip, Cursor cursor = Hand,
                        const char* text = "") {
            QTest::newRow(name) << name << tb << parent << text << tip << 32 << true << false << false
                                << int(cursor);
        };

        mode("toolButton_Freccia", "groupBox", "Modo Selezione", 32, false);
        mode("toolButton_Disegna", "groupBox", "Modo Disegno", 32, true);

        mode("toolButton_Linea", "groupBox_3", "Segmenti", 32, true);
        mode("toolButton_Testo", "groupBox_3", "Testi", 32, false);
        mode("toolButton_Poligoni", "groupBox_3", "Poligoni, curve, solai e tetti", 38, false);
        mode("toolButton_Cerchi", "groupBox_3", "Cerchi, ellissi, cilindri, e coni ", 38, false);
        mode("toolButton_Dimension", "groupBox_3", "Quote", 38, false);
        mode("toolButton_Archi", "groupBox_3", "Archi o Settori", 32, false);
        mode("toolButton_Marker", "groupBox_3", "Introduzione marker e punti di attacco", 38, false);
        mode("toolButton_Rettangolo", "groupBox_3", "Rettangoli, parallelepipedi e piramidi", 38, false);
        mode("toolButton_Mesh", "groupBox_3", "Mesh", 32, false, Hand, "Mesh");
        mode("toolButton_Oggetti", "groupBox_3", "Oggetti", 32, false);
        mode("toolButton_Muri", "groupBox_3", "Muri", 38, false, Hand, "Muri");
        mode("toolButton_Scale", "groupBox_3", "Scale", 38, false, Hand, "Scale");
        mode("toolButton_Aperture", "groupBox_3", "porte e finestre", 32, false, Hand, "Apert");
        mode("toolButton_3D", "groupBox_3", "Camera 3D", 32, false);
        mode("toolButton_Luci", "groupBox_3", "Luci", 32, false, Hand, "Luci");
        mode("toolButton_Immagini", "groupBox_3", "Immagini", 32, false);
        mode("toolButton_dxf", "groupBox_3", "Gestione importazioni DWG, DXF e PDF", 32, false, NoCursor,
             "DWG");
        mode("toolButton_cloud", "groupBox_3", "Nuvola di punti", 32, false, NoCursor, "Cloud");

        // The floor buttons are written out in full because they fit neither builder. Their icon
        // size is 0, which skips the size check, and toolButton_pnAtt and toolButton_piani have a
        // text and no icon.
        QTest::newRow("toolButton_piano_up") << "toolButton_piano_up" << tb << "groupBox_2"
                                             << ""
                                             << "Piano superiore" << 0 << true << false << false << int(Hand);
        QTest::newRow("toolButton_piano_down")
            << "toolButton_piano_down" << tb << "groupBox_2"
            << ""
            << "Piano inferiore" << 0 << true << false << false << int(Hand);
        QTest::newRow("toolButton_pnAtt") << "toolButton_pnAtt" << tb << "groupBox_2"
                                          << "1"
                                          << "Piano corrente" << 0 << false << false << false << int(Hand);
        QTest::newRow("toolButton_piani") << "toolButton_piani" << tb << "groupBox_2"
                                          << "Piano 1"
                                          << "" << 0 << false << false << false << int(NoCursor);

        mode("toolButton_testo", "groupBox_Testi", "Introduzione in linea", 32, true);
        mode("toolButton_testoinrettangolo", "groupBox_Testi", "Introduzione in un rettangolo", 32, false);
        mode("toolButton_segmento_0_90", "groupBox_segmenti", "Tracciamento orizzontale o verticale", 32,
             false);
        mode("toolButton_Segmento_libero", "groupBox_segmenti", "Tracciamento libero", 32, true);
        mode("toolButton_segmento_angolo_fisso", "groupBox_segmenti", "Tracciamento come tecnigrafo", 32,
             false);
        mode("toolButton_cerchiraggio", "groupBox_cerchi", "Cerchio con raggio", 32, true);
        mode("toolButton_cerchi3punti", "groupBox_cerchi", "Cerchio per tre punti", 32, false);
        mode("toolButton_ellisseraggio", "groupBox_cerchi", "Ellisse con raggio", 32, false);
        mode("toolButton_ellisserettangolo", "groupBox_cerchi", "Ellisse incluso in rettangolo", 32, false);
        mode("toolButton_rettangolocentro", "groupBox_rettangoli", "Ellisse con raggio", 32, false);
        mode("toolButton_rettangolodiagonale_2", "groupBox_rettangoli", "Ellisse incluso in rettangolo", 32,
             true);
        mode("toolButton_archi3punti", "groupBox_tracciamentoarchi", "Arco per tre punti", 32, false);
        mode("toolButton_archiraggio", "groupBox_tracciamentoarchi", "Arco con raggio", 32, true);
        mode("toolButton_quoteorizvert", "groupBoxquote", "Quote automatiche orizzontali o verticali", 32,
             true);
        mode("toolButton_quoteorizz", "groupBoxquote", "Quote orizzontali", 32, false);
        mode("toolButton_quotevert", "groupBoxquote", "Quote verticali", 32, false);
        mode("toolButton_quoteangolo", "groupBoxquote", "Quote in base al tecnigrafo", 32, false);
        mode("toolButton_quoteestremi", "groupBoxquote", "Quote parallele punti estremi", 32, false);
        // None of the three polygon buttons starts checked, so this box adds no name to the
        // expected list in paletteHasNoOtherButtons.
        mode("toolButton_poligono", "groupBox_poligoni", "Poligono per punti", 32, false);
        mode("toolButton_manolibera", "groupBox_poligoni", "Mano libera", 32, false);
        mode("toolButton_poligono_2", "groupBox_poligoni", "Poligono aperto", 32, false);
        mode("toolButtonScaleRettangolo", "groupBox_scale", "Disegna diagonale", 32, true, NoCursor);
        mode("toolButton_ScaleVariabile", "groupBox_scale", "Larghezza variabile", 32, false, NoCursor);
        mode("toolButtonScaleFissa", "groupBox_scale", "Larghezza fissa", 32, false, NoCursor);
        mode("toolButton_GridMesh", "groupBox_19", "", 32, true, NoCursor, "Grid");
        mode("toolButton_Trimesh", "groupBox_19", "", 32, false, NoCursor, "Trimesh");

        // Row builder for the opening modes, which are checkable but show no icon. The text is the
        // number "1" to "6", and the icon size is still compared although there is nothing to
        // draw.
        auto opening = [&](const char* name, const char* text, const char* tip, bool checked) {
            QTest::newRow(name) << name << tb << "groupBox_32" << text << tip << 32 << false << true
                                << checked << int(NoCursor);
        };
        opening("toolButton_Apertura_Manuale", "1", "Inserimento manuale", true);
        opening("toolButton_Apertura_Dist_Fissa", "2",
                "Inserimento distanza fissa dal primo estremo del muro", false);
        opening("toolButton_Apertura_Larg_Fissa", "3", "Inserimento larghezza fissa", false);
        opening("toolButton_Apertura_Dist_Fissa_Larg_Fissa", "4",
                "Inserimento distanza estremo muro e larghezza fissa", false);
        opening("toolButton_Aperrtura_Centrata_Muro", "5", "Inserimento centrato sul muro", false);
        opening("toolButton_Apertura_Centrata_Larg_Fissa", "6",
                "Inserimento centrato sul muro e larghezza fissa", false);

        func("toolButton_CongiungiTaglia", "groupBox_segmenti_3", "Congiungi e taglia");
        func("toolButton_CongiunziTagliaElimina", "groupBox_segmenti_3",
             "Congiungi e taglia elimina spezzoni");
        func("toolButton_raccorda", "groupBox_segmenti_3", "Raccordo circolare");
        func("toolButton_raccordaRaggio", "groupBox_segmenti_3", "Raccordo circolare con raggio dato");
        func("toolButton_stiramento", "groupBox_segmenti_3", "Stiramento parametrico", NoCursor, "...");
        func("toolButton_allinea_su_segmento", "groupBox_segmenti_3", "Adegua i segmenti su allineamento");
        func("toolButton_spezzoni_ptAgg", "groupBox_segmenti_3", "Suddivisione con punti aggancio");
        func("toolButton_suddividi_porzioni", "groupBox_segmenti_3", "Suddividi in porzioni");
        func("toolButton_secchiello", "groupBox_segmenti_3", "Riempie con poligoni o solai");
        func("toolButton_unisciinpoligono", "groupBox_segmenti_3", "Congiungi linee e spezzate", Hand,
             "unisci");
        func("toolButton_suddividi_porzioni_2", "groupBox_segmenti_3", "Taglia elementi sottostanti", Hand,
             "Ritaglia");
        func("toolButton_muri_su_selezione", "groupBox_segmenti_3", "Genera muri su selezione", Hand, "-");
        func("toolButton_muri_sotttofalda", "groupBox_segmenti_3", "Muri sotto falda", Hand, "Ritaglia");
        func("toolButton_muri_soprafalda", "groupBox_segmenti_3", "Muri sopra falda", Hand, "-");
        func("toolButton_deletecloudpoints", "page_Clouds", "Gestione nuvola di punti", NoCursor);
        func("toolButton_deletecloudpoints_2", "page_Clouds", "Crea immagine da cloud", NoCursor);
        // Written out because the class differs: these two are QPushButton, while the builders put
        // QToolButton in each row.
        QTest::newRow("pushButton_raggruppa_oggetto")
            << "pushButton_raggruppa_oggetto"
            << "QPushButton"
            << "groupBox_segmenti_4"
            << ""
            << "Raggruppa selezione in oggetto" << 32 << true << false << false << int(Hand);
        QTest::newRow("pushButton_separa_oggetto")
            << "pushButton_separa_oggetto"
            << "QPushButton"
            << "groupBox_segmenti_4"
            << ""
            << "Separa oggetti selezionati" << 32 << true << false << false << int(Hand);
        func("toolButton_ritaglia", "groupBox_segmenti_4", "Taglia elementi sottostanti");
        func("toolButton_stiramento_2", "groupBox_segmenti_4", "Stiramento parametrico", NoCursor);
    }

    void paletteButton()
    {
        QFETCH(QString, name);
        QFETCH(QString, cls);
        QFETCH(QString, parent);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(int, iconSize);
        QFETCH(bool, hasIcon);
        QFETCH(bool, checkable);
        QFETCH(bool, checked);
        QFETCH(int, cursor);

        // The form as setupUi leaves it; start-up later gives some buttons
        // menus and default actions.
        auto* b = child<QAbstractButton>(bareForm().dockWidgetContents, name);
        QVERIFY2(b, qPrintable(name));
        // className() gives the exact class, so a button replaced by a subclass fails here even
        // though the lookup above would still find it.
        QCOMPARE(QString::fromLatin1(b->metaObject()->className()), cls);
        QCOMPARE(parentName(b), parent);
        QCOMPARE(b->text(), text);
        QCOMPARE(b->toolTip(), toolTip);
        if (iconSize)
            QCOMPARE(b->iconSize(), QSize(iconSize, iconSize));
        // An icon registered for the On state only must still show when off.
        QCOMPARE(!b->icon().pixmap(32, QIcon::Normal, QIcon::Off).isNull(), hasIcon);
        QCOMPARE(b->isCheckable(), checkable);
        QCOMPARE(b->isChecked(), checked);
        // Checkable buttons must exclude their siblings, and the others must not have the property
        // set. One column serves for both sides.
        QCOMPARE(b->autoExclusive(), checkable);
        if (cursor == Hand) {
            // cursor() on a widget without its own cursor returns the parent's shape. The
            // attribute is what tells a cursor set on the button from an inherited one.
            QVERIFY(b->testAttribute(Qt::WA_SetCursor));
            QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        } else {
            QVERIFY(!b->testAttribute(Qt::WA_SetCursor));
        }
        // Push buttons have no tool button style and skip this part. The icon-only style is
        // expected even for rows with a text, such as "Muri", so that text is stored but not
        // drawn.
        if (auto* t = qobject_cast<QToolButton*>(b)) {
            const Qt::ToolButtonStyle style =
                name == QLatin1String("toolButton_piani") ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly;
            QCOMPARE(t->toolButtonStyle(), style);
        }
    }

    // Every button of the palette is in the table above, and no other is checked.
    void paletteHasNoOtherButtons()
    {
        MainWindow w;
        const auto buttons = w.ui->dockWidgetContents->findChildren<QAbstractButton*>();
        // The terms follow the table above: 2 modes, 18 kinds, 4 floor buttons, 26 drawing modes,
        // 6 opening modes, 14 segment functions, 2 push buttons, and 4 more for clouds and
        // objects. Together that is 76, one per table row.
        QCOMPARE(buttons.size(), 2 + 18 + 4 + 26 + 6 + 14 + 2 + 4);
        QStringList checked;
        for (QAbstractButton* b : buttons) {
            if (b->isChecked())
                checked << b->objectName();
        }
        // Both lists are sorted because findChildren() returns tree order, which is of no interest
        // here.
        checked.sort();
        QStringList expected = {
            "toolButton_Disegna",         "toolButton_Linea",           "toolButton_testo",
            "toolButton_Segmento_libero", "toolButton_cerchiraggio",    "toolButton_rettangolodiagonale_2",
            "toolButton_archiraggio",     "toolButton_quoteorizvert",   "toolButtonScaleRettangolo",
            "toolButton_GridMesh",        "toolButton_Apertura_Manuale"};
        expected.sort();
        // This window has been through start-up while the table describes the bare form, so a
        // match shows that start-up leaves the same eleven buttons checked.
        QCOMPARE(checked, expected);
    }

    void fixedPlaces_data()
    {
        // A place is relative to the widget's parent, so buttons in different boxes can share the
        // same numbers.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Freccia") << "toolButton_Freccia" << QRect(5, 6, 32, 32);
        QTest::newRow("Disegna") << "toolButton_Disegna" << QRect(40, 6, 32, 32);
        // Two columns at x 5 and 40, with rows 35 apart from y 5 down to 250; the last row is at
        // 284. The order here follows the screen and not the creation order in kKindButtons.
        const struct
        {
            const char* name;
            int x, y;
        } grid[] = {
            {"toolButton_Testo", 5, 5},        {"toolButton_Linea", 40, 5},
            {"toolButton_Poligoni", 5, 40},    {"toolButton_Cerchi", 40, 40},
            {"toolButton_Archi", 5, 75},       {"toolButton_Dimension", 40, 75},
            {"toolButton_Rettangolo", 5, 110}, {"toolButton_Marker", 40, 110},
            {"toolButton_Muri", 5, 145},       {"toolButton_Scale", 40, 145},
            {"toolButton_Aperture", 5, 180},   {"toolButton_Mesh", 40, 180},
            {"toolButton_Oggetti", 5, 215},    {"toolButton_3D", 40, 215},
            {"toolButton_Immagini", 5, 250},   {"toolButton_Luci", 40, 250},
            {"toolButton_dxf", 5, 284},        {"toolButton_cloud", 40, 284},
        };
        for (const auto& g : grid)
            QTest::newRow(g.name) << g.name << QRect(g.x, g.y, 32, 32);
        // These three overlap by one pixel: down covers x 5 to 26, the current floor 26 to 49, and
        // up 49 to 70. toolButton_piani below them is 66 wide from x 5 and so ends at the same
        // edge.
        QTest::newRow("piano_up") << "toolButton_piano_up" << QRect(49, 0, 22, 26);
        QTest::newRow("piano_down") << "toolButton_piano_down" << QRect(5, 0, 22, 26);
        QTest::newRow("pnAtt") << "toolButton_pnAtt" << QRect(26, 0, 24, 26);
        QTest::newRow("piani") << "toolButton_piani" << QRect(5, 30, 66, 18);
        QTest::newRow("rettangolocentro") << "toolButton_rettangolocentro" << QRect(40, 2, 32, 32);
        QTest::newRow("rettangolodiagonale") << "toolButton_rettangolodiagonale_2" << QRect(5, 2, 32, 32);
        QTest::newRow("archi3punti") << "toolButton_archi3punti" << QRect(40, 2, 32, 32);
        QTest::newRow("archiraggio") << "toolButton_archiraggio" << QRect(5, 2, 32, 32);
        QTest::newRow("tracciamentoarchi") << "groupBox_tracciamentoarchi" << QRect(0, 0, 81, 51);
        QTest::newRow("tipoarco") << "groupBox_tipoarco" << QRect(0, 40, 81, 21);
        QTest::newRow("deletecloudpoints") << "toolButton_deletecloudpoints" << QRect(5, 10, 32, 32);
        QTest::newRow("deletecloudpoints_2") << "toolButton_deletecloudpoints_2" << QRect(40, 10, 32, 32);
        QTest::newRow("segmenti_4") << "groupBox_segmenti_4" << QRect(0, 0, 81, 81);
        QTest::newRow("raggruppa") << "pushButton_raggruppa_oggetto" << QRect(5, 10, 32, 32);
        QTest::newRow("separa") << "pushButton_separa_oggetto" << QRect(40, 10, 32, 32);
        QTest::newRow("ritaglia") << "toolButton_ritaglia" << QRect(5, 43, 32, 32);
        QTest::newRow("stiramento_2") << "toolButton_stiramento_2" << QRect(40, 43, 32, 32);
    }

    void fixedPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        const MainWindow& w = sharedWindow();
        // Uses the plain QWidget lookup because the table holds group boxes and push buttons as
        // well as tool buttons.
        QWidget* widget = child(w.ui->dockWidgetContents, name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), place);
    }

    void stackPages_data()
    {
        // The position in each list is the page index used elsewhere. For example, page_2 with the
        // segment buttons is at index 2, yet page_4 is at index 3, so the page names cannot be
        // read as indexes.
        QTest::addColumn<QString>("stack");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("boxes"); // the group box of each page, "" for none
        QTest::newRow("modes") << "stackedWidget_Palette_1"
                               << QStringList{"page_1",  "page_3",       "page_2", "page_4",
                                              "page_9",  "page_5",       "page_7", "page_6",
                                              "page_11", "page_12_mesh", "page_13"}
                               << QStringList{"groupBox_Testi",  "groupBox_segmenti_5", "groupBox_segmenti",
                                              "groupBox_cerchi", "groupBox_rettangoli", "groupBox_archi",
                                              "groupBoxquote",   "groupBox_poligoni",   "groupBox_scale",
                                              "groupBox_19",     "groupBox_32"};
        QTest::newRow("functions") << "stackedWidget_Funzioni"
                                   << QStringList{"page_func_2", "page_Clouds", "page_empty", "page_func_1"}
                                   << QStringList{"groupBox_segmenti_3", "", "", "groupBox_segmenti_4"};
    }

    void stackPages()
    {
        QFETCH(QString, stack);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, boxes);
        const MainWindow& w = sharedWindow();
        auto* s = child<QStackedWidget>(w.ui->dockWidgetContents, stack);
        QVERIFY(s);
        // Checked before the loop, so that widget(i) is valid for every i and no extra page goes
        // unnoticed.
        QCOMPARE(s->count(), pages.size());
        for (int i = 0; i < pages.size(); ++i) {
            QWidget* page = s->widget(i);
            QCOMPARE(page->objectName(), pages.at(i));
            // Limited to direct children because boxes can be nested. The arc page has
            // groupBox_archi on top, while its buttons sit in groupBox_tracciamentoarchi further
            // down.
            const auto topBoxes = page->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
            if (boxes.at(i).isEmpty()) {
                QVERIFY(topBoxes.isEmpty());
            } else {
                QCOMPARE(topBoxes.size(), 1);
                QCOMPARE(topBoxes.first()->objectName(), boxes.at(i));
                QVERIFY(topBoxes.first()->title().isEmpty());
            }
        }
        // These are the blank places: page_empty is function page 2, used by kinds such as texts
        // and lights, and groupBox_segmenti_5 fills drawing-mode page 1 for kinds such as markers
        // and objects.
        QVERIFY(w.ui->page_empty->children().isEmpty());
        QVERIFY(w.ui->groupBox_segmenti_5->children().isEmpty());
        QVERIFY(w.ui->groupBox_tipoarco->children().isEmpty());
    }

    // The column of the dock, top to bottom, and the size limits that keep it 79 wide.
    void paletteColumn()
    {
        MainWindow w;
        QLayout* column = w.ui->verticalLayout_84;
        QStringList order;
        // Items without a widget, such as spacers, are left out of the list, so it shows the order
        // of the five boxes and stacks alone.
        for (int i = 0; i < column->count(); ++i) {
            if (QWidget* widget = column->itemAt(i)->widget())
                order << widget->objectName();
        }
        QCOMPARE(order, (QStringList{"groupBox", "groupBox_3", "groupBox_2", "stackedWidget_Palette_1",
                                     "stackedWidget_Funzioni"}));
        // The spacer has to come last: it takes up the spare height, which keeps the boxes
        // together at the top of the dock.
        QVERIFY(column->itemAt(column->count() - 1)->spacerItem());

        QCOMPARE(w.ui->groupBox->minimumSize(), QSize(80, 40));
        QCOMPARE(w.ui->groupBox_3->minimumHeight(), 318);
        QCOMPARE(w.ui->groupBox_2->minimumHeight(), 50);
        QVERIFY(w.ui->groupBox_2->isFlat());
        QVERIFY(!w.ui->groupBox->isFlat());
        QCOMPARE(w.ui->stackedWidget_Palette_1->minimumSize(), QSize(0, 32));
        // 16777215 is the default maximum of a QWidget, so the width is left free here while the
        // height stops at 105. In the function stack below it is the other way round, with the
        // width held at 80.
        QCOMPARE(w.ui->stackedWidget_Palette_1->maximumSize(), QSize(16777215, 105));
        QCOMPARE(w.ui->stackedWidget_Funzioni->maximumSize(), QSize(80, 16777215));
        QCOMPARE(w.ui->page_func_2->minimumHeight(), 245);
        QCOMPARE(w.ui->page_func_2->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(w.ui->groupBox_segmenti_3->minimumHeight(), 200);
        QCOMPARE(w.ui->groupBox_segmenti_3->maximumHeight(), 1000);
        QCOMPARE(w.ui->toolButton_raccorda->minimumSize(), QSize(32, 0));
        QCOMPARE(w.ui->toolButton_raccorda->maximumSize(), QSize(32, 32));
        QCOMPARE(w.ui->toolButton_CongiungiTaglia->minimumSize(), QSize(32, 32));
        QCOMPARE(w.ui->toolButton_ritaglia->maximumSize(), QSize(11111, 11111));
        QCOMPARE(w.ui->toolButton_dxf->minimumSize(), QSize(32, 32));
        QCOMPARE(w.ui->toolButton_dxf->maximumSize(), QSize(32, 32));
        QCOMPARE(w.ui->toolButton_testo->minimumSize(), QSize(32, 32));
        QCOMPARE(w.ui->toolButton_poligono->minimumSize(), QSize(0, 0));
        QCOMPARE(w.ui->toolButton_poligono->maximumSize(), QSize(32, 32));
        // With a delayed popup a short click runs the button's own action and the menu needs a
        // longer press. Another popup mode would change what a plain click does.
        QCOMPARE(w.ui->toolButton_secchiello->popupMode(), QToolButton::DelayedPopup);
        QCOMPARE(w.ui->toolButton_suddividi_porzioni_2->popupMode(), QToolButton::DelayedPopup);
        QVERIFY(w.ui->pushButton_raggruppa_oggetto->isFlat());
        QVERIFY(!w.ui->pushButton_raggruppa_oggetto->autoDefault());
        QVERIFY(!w.ui->pushButton_raggruppa_oggetto->isDefault());
        QCOMPARE(w.ui->toolButton_Rettangolo->locale(), QLocale(QLocale::Italian, QLocale::Italy));
        QCOMPARE(w.ui->toolButton_Luci->statusTip(), QString());
    }

    // The form alone, before the window's start-up: initial pages and titles.
    void stateAfterSetup()
    {
        // Uses a form of its own, untouched by start-up and by any other test.
        QMainWindow window;
        Ui::MainWindow form;
        form.setupUi(&window);
        // Page 0 is the text page and function page 1 the cloud page, although the segment button
        // is checked. setupUi sets these separately, and no kind has been clicked on this form to
        // bring them into line.
        QCOMPARE(form.stackedWidget_Palette_1->currentIndex(), 0);
        QCOMPARE(form.stackedWidget_Funzioni->currentIndex(), 1);
        // This window is never shown, so isVisible() would be false for each of its widgets;
        // isHidden() still tells whether the form itself hid a stack.
        QVERIFY(!form.stackedWidget_Palette_1->isHidden());
        QVERIFY(!form.stackedWidget_Funzioni->isHidden());
        QCOMPARE(form.dockWidget->windowTitle(), QStringLiteral("1"));
        QCOMPARE(form.dockWidget_Window3D->windowTitle(), QStringLiteral("3D"));
        QCOMPARE(form.comboBox_copyVrToPlane->currentIndex(), 0);
        QVERIFY(form.toolButton_Disegna->isChecked());
        QVERIFY(form.toolButton_Linea->isChecked());
    }

    // --- the 3D dock ---

    void dockClasses()
    {
        MainWindow w;
        // A failed cast gives null and QVERIFY leaves the test at once, which makes the call on
        // the cast result in the next check valid.
        QVERIFY(qobject_cast<DockWidget3DWin*>(w.ui->dockWidget_Window3D));
        QCOMPARE(qobject_cast<DockWidget3DWin*>(w.ui->dockWidget_Window3D)->mainWindow(),
                 static_cast<QWidget*>(&w));
        QVERIFY(qobject_cast<QClickSlider*>(w.ui->horizontalSlider_angolocampo));
        QVERIFY(qobject_cast<GraphicsViewVR*>(w.ui->graphicsView));
        QCOMPARE(w.ui->dockWidget_Window3D->minimumSize(), QSize(434, 523));
        QCOMPARE(w.ui->dockWidget_Window3D->allowedAreas(), Qt::AllDockWidgetAreas);
        // Asked of the main window and not of the dock, because the main window's layout keeps the
        // area.
        QCOMPARE(w.dockWidgetArea(w.ui->dockWidget_Window3D), Qt::RightDockWidgetArea);
    }

    void dockTree_data()
    {
        // text is compared for buttons alone; in the other rows it is an empty filler.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        auto row = [](const char* name, const char* cls, const char* parent, const char* text,
                      const char* tip) { QTest::newRow(name) << name << cls << parent << text << tip; };
        row("frame", "QFrame", "dockWidgetVector3d", "", "");
        row("comboBox_vista", "QComboBox", "frame", "", "VIste predefinite");
        row("comboBox_tipoproiezione", "QComboBox", "frame", "", "Tipo di rendering");
        row("pushButton", "QPushButton", "frame", "", "");
        // The class must be QClickSlider, while horizontalSlider_sezione stays a plain QSlider.
        // The exact class name comparison in dockTree tells the two apart.
        row("horizontalSlider_angolocampo", "QClickSlider", "frame", "", "Angolo o ampiezza di campo");
        row("pushButton_2", "QPushButton", "frame", "", "");
        row("horizontalSlider_sezione", "QSlider", "frame", "", "Piano di sezionamento");
        row("dial_angolocamera", "QDial", "frame", "", "Ruota camera attorno a punto osservato");
        row("splitter_3D", "QSplitter", "dockWidgetVector3d", "", "");
        row("widget3DContainer", "QWidget", "splitter_3D", "", "");
        row("widget3D", "QWidget", "widget3DContainer", "", "");
        row("toolbar3D", "QFrame", "widget3DContainer", "", "");
        row("toolButton_copia", "QToolButton", "toolbar3D", "Copia", "Copia immagine sul piano corrente");
        row("toolButton_save", "QToolButton", "toolbar3D", "Salva", "Salva l'immagne");
        row("toolButton_cambimateriali", "QToolButton", "toolbar3D", "CM",
            "Cambia un materiale con un altro in tutto il progetto");
        row("toolButton", "QToolButton", "toolbar3D", "...", "Rigenera il modello 3D");
        row("toolButton_renderingAvanzato", "QToolButton", "toolbar3D", "...",
            "Apre la finestra del rendering avanzato");
        row("toolButton_seleziona3D", "QToolButton", "toolbar3D", "...", "Seleziona elementi 3D");
        row("radioButton_Orbital", "QRadioButton", "toolbar3D", "Orbitale",
            "Tipo di navigazione orbitale attorno al modello");
        row("radioButton_Personal", "QRadioButton", "toolbar3D", "Soggettiva",
            "Tipo di navigazione soggettiva all'interno del progetto");
        row("line_3", "QFrame", "toolbar3D", "", "");
        row("widgetVRContainer", "QWidget", "splitter_3D", "", "");
        row("graphicsView", "GraphicsViewVR", "widgetVRContainer", "", "");
        row("progressBar_vr", "QProgressBar", "widgetVRContainer", "", "");
        row("frame_paletteVR", "QFrame", "widgetVRContainer", "", "");
        row("comboBox_remove_hidden", "QComboBox", "frame_paletteVR", "", "Tipo di rendering vettoriale");
        row("toolButton_RefreshVR", "QToolButton", "frame_paletteVR", "R", "Genera rendering vettoriale");
        row("toolButton_Section", "QToolButton", "frame_paletteVR", "S", "Sezione con linea selezionata");
        row("comboBox_Sez_Prosp", "QComboBox", "frame_paletteVR", "",
            "Scelta tra sezione e sezione e prospetto");
        row("comboBox_copyVrToPlane", "QComboBox", "frame_paletteVR", "",
            "Copia sul piano attuale il disegno vettoriale o ibrido");
        row("toolButton_opzioni", "QToolButton", "frame_paletteVR", "Opzioni", "Opzioni ");
    }

    void dockTree()
    {
        QFETCH(QString, name);
        QFETCH(QString, cls);
        QFETCH(QString, parent);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        const MainWindow& w = sharedWindow();
        // Searches below the contents of the 3D dock, since names such as "frame" or "pushButton"
        // are common enough to turn up elsewhere in the window.
        QWidget* widget = child(w.ui->dockWidgetVector3d, name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), cls);
        QCOMPARE(parentName(widget), parent);
        QCOMPARE(widget->toolTip(), toolTip);
        if (auto* b = qobject_cast<QAbstractButton*>(widget))
            QCOMPARE(b->text(), text);
    }

    void dockOrder()
    {
        MainWindow w;
        QLayout* top = w.ui->dockWidgetVector3d->layout();
        // itemAt() gives null past the end, so the count comes before the two items are used.
        QCOMPARE(top->count(), 2);
        QCOMPARE(top->itemAt(0)->widget(), static_cast<QWidget*>(w.ui->frame));
        QCOMPARE(top->itemAt(1)->widget(), static_cast<QWidget*>(w.ui->splitter_3D));
        QCOMPARE(w.ui->splitter_3D->orientation(), Qt::Vertical);
        QCOMPARE(w.ui->splitter_3D->handleWidth(), 7);
        QCOMPARE(w.ui->splitter_3D->count(), 2);
        QCOMPARE(w.ui->splitter_3D->widget(0), w.ui->widget3DContainer);
        QCOMPARE(w.ui->splitter_3D->widget(1), w.ui->widgetVRContainer);

        QStringList bar;
        // The toolbar's layout has two items: a nested layout with the controls, then the
        // separator line. layout() on an item gives null when it holds a widget instead, which the
        // next check catches.
        QLayout* row = w.ui->toolbar3D->layout()->itemAt(0)->layout();
        QVERIFY(row);
        for (int i = 0; i < row->count(); ++i) {
            QLayoutItem* item = row->itemAt(i);
            // The spacer gets a marker text, so its place in the row is tested along with the
            // names.
            bar << (item->widget() ? item->widget()->objectName() : QStringLiteral("<spacer>"));
        }
        QCOMPARE(bar, (QStringList{"toolButton_copia", "toolButton_save", "toolButton_cambimateriali",
                                   "toolButton", "toolButton_renderingAvanzato", "toolButton_seleziona3D",
                                   "<spacer>", "radioButton_Orbital", "radioButton_Personal"}));
        // Index 6 is the spacer according to the list just compared. Had that comparison failed,
        // the test would have ended before spacerItem() could give null here.
        QCOMPARE(row->itemAt(6)->spacerItem()->sizeHint(), QSize(20, 20));
        QCOMPARE(w.ui->toolbar3D->layout()->itemAt(1)->widget(), static_cast<QWidget*>(w.ui->line_3));

        QStringList vr;
        QLayout* vrRow = w.ui->frame_paletteVR->layout();
        for (int i = 0; i < vrRow->count(); ++i)
            vr << vrRow->itemAt(i)->widget()->objectName();
        QCOMPARE(vr, (QStringList{"comboBox_remove_hidden", "toolButton_RefreshVR", "toolButton_Section",
                                  "comboBox_Sez_Prosp", "comboBox_copyVrToPlane", "toolButton_opzioni"}));

        QLayout* vrPane = w.ui->widgetVRContainer->layout();
        // Top to bottom in the lower pane: the drawing, the progress bar, then the row of
        // controls.
        QCOMPARE(vrPane->itemAt(0)->widget(), static_cast<QWidget*>(w.ui->graphicsView));
        QCOMPARE(vrPane->itemAt(1)->widget(), static_cast<QWidget*>(w.ui->progressBar_vr));
        QCOMPARE(vrPane->itemAt(2)->widget(), static_cast<QWidget*>(w.ui->frame_paletteVR));
    }

    void dockCombos_data()
    {
        // The order of the texts is the index order of each combo box, so exchanging two entries
        // fails the test even though the same texts are present.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("vista") << "comboBox_vista"
                               << QStringList{"Fronte", "Sinistra", "Destra",  "Retro",
                                              "Sopra",  "Sotto",    "Obliquo", "Autocentra"};
        QTest::newRow("tipoproiezione")
            << "comboBox_tipoproiezione" << QStringList{"Prospettiva", "Assonometria"};
        QTest::newRow("remove_hidden")
            << "comboBox_remove_hidden" << QStringList{"Fil di ferro", "Facce nascoste", "Facce unificate"};
        QTest::newRow("Sez_Prosp") << "comboBox_Sez_Prosp" << QStringList{"Sez/Prosp.", "Solo Sez."};
        QTest::newRow("copyVrToPlane") << "comboBox_copyVrToPlane" << QStringList{"Copia", "Linee", "Ibrida"};
    }

    void dockCombos()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        const MainWindow& w = sharedWindow();
        auto* combo = child<QComboBox>(w.ui->dockWidgetVector3d, name);
        QVERIFY(combo);
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
            // With no icon and no user data on any entry, text and index are all that tells the
            // entries apart.
            QVERIFY(combo->itemIcon(i).isNull());
            QVERIFY(!combo->itemData(i).isValid());
        }
        QCOMPARE(texts, items);
        // Holds while nothing has changed a combo box in the shared window, so a test that picks
        // another entry needs its own.
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->font().pointSize(), 10);
    }

    void dockControls()
    {
        MainWindow w;
        QSlider* angle = w.ui->horizontalSlider_angolocampo;
        QCOMPARE(angle->orientation(), Qt::Horizontal);
        QCOMPARE(angle->minimum(), 10);
        QCOMPARE(angle->maximum(), 99);
        QCOMPARE(angle->value(), 50);
        QCOMPARE(angle->tickPosition(), QSlider::TicksAbove);
        QCOMPARE(angle->minimumWidth(), 120);
        QCOMPARE(angle->locale(), QLocale(QLocale::Italian, QLocale::Italy));
        // Values outside 10 to 99 are pulled to the nearer end: 3 becomes 10 and 150 becomes 99.
        angle->setValue(3);
        QCOMPARE(angle->value(), 10);
        angle->setValue(150);
        QCOMPARE(angle->value(), 99);

        QSlider* section = w.ui->horizontalSlider_sezione;
        QCOMPARE(section->minimum(), 0);
        QCOMPARE(section->maximum(), 99);
        QCOMPARE(section->value(), 0);
        QCOMPARE(section->tickPosition(), QSlider::TicksBelow);

        QDial* dial = w.ui->dial_angolocamera;
        QCOMPARE(dial->minimum(), 0);
        QCOMPARE(dial->maximum(), 360);
        QCOMPARE(dial->value(), 0);
        QVERIFY(dial->wrapping());
        QVERIFY(dial->notchesVisible());
        QCOMPARE(dial->notchTarget(), 1.0);
        // The steps build on each other and show the step sizes: 0 plus a single step of 15 gives
        // 15, then a page step of 90 gives 105.
        dial->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(dial->value(), 15);
        dial->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(dial->value(), 105);
        // Tests the wrap at a full turn: 350 plus 15 is 365, and with a range of 0 to 360 that
        // comes round to 5. Without wrapping the dial would stop at 360.
        dial->setValue(350);
        dial->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(dial->value(), 5);

        QVERIFY(w.ui->radioButton_Orbital->isChecked());
        QVERIFY(!w.ui->radioButton_Personal->isChecked());
        // Both radio buttons have toolbar3D as parent, so Qt makes them exclude each other.
        // Clicking one and then the other checks it both ways.
        w.ui->radioButton_Personal->click();
        QVERIFY(!w.ui->radioButton_Orbital->isChecked());
        w.ui->radioButton_Orbital->click();
        QVERIFY(!w.ui->radioButton_Personal->isChecked());
        QCOMPARE(w.ui->radioButton_Orbital->font().pointSize(), 11);

        QVERIFY(w.ui->toolButton_seleziona3D->isCheckable());
        QVERIFY(!w.ui->toolButton_seleziona3D->isChecked());
        // Stays out of automatic exclusion, so it can be switched on and off by itself and does
        // not take part in the choice made by the radio buttons beside it.
        QVERIFY(!w.ui->toolButton_seleziona3D->autoExclusive());
        QCOMPARE(w.ui->toolButton_seleziona3D->size(), QSize(25, 25));
        QCOMPARE(w.ui->toolButton_renderingAvanzato->minimumSize(), QSize(22, 22));
        QCOMPARE(w.ui->toolButton_renderingAvanzato->maximumSize(), QSize(22, 22));
        QCOMPARE(w.ui->toolButton_renderingAvanzato->iconSize(), QSize(15, 15));
        QCOMPARE(w.ui->toolButton_cambimateriali->iconSize(), QSize(35, 25));
        QCOMPARE(w.ui->pushButton->minimumWidth(), 30);
        QCOMPARE(w.ui->pushButton->maximumWidth(), 30);
        QVERIFY(w.ui->pushButton->isFlat());
        // Asks for a pixmap because a QIcon made from a file name is not null even when the file
        // cannot be loaded.
        QVERIFY(!w.ui->pushButton->icon().pixmap(24).isNull());
        QVERIFY(!w.ui->pushButton_2->icon().pixmap(22).isNull());

        QCOMPARE(w.ui->progressBar_vr->value(), 24);
        QVERIFY(!w.ui->progressBar_vr->isTextVisible());
        QCOMPARE(w.ui->comboBox_copyVrToPlane->font().family(), QStringLiteral("Arial"));
        QCOMPARE(w.ui->comboBox_copyVrToPlane->maximumWidth(), 100);
        // With mouse tracking on, the view gets move events while no button is pressed.
        QVERIFY(w.ui->graphicsView->hasMouseTracking());
        QCOMPARE(w.ui->graphicsView->frameShape(), QFrame::NoFrame);

        QCOMPARE(w.ui->frame->maximumHeight(), 50);
        QCOMPARE(w.ui->toolbar3D->minimumHeight(), 32);
        QCOMPARE(w.ui->toolbar3D->maximumHeight(), 40);
        QCOMPARE(w.ui->frame_paletteVR->minimumHeight(), 22);
        QCOMPARE(w.ui->frame_paletteVR->maximumHeight(), 30);
    }

    // The 3D view's start-up will put its own layout on widget3D.
    void emptyHostFor3DView()
    {
        MainWindow w;
        // QWidget::setLayout() does not replace a layout that is already there, so one set by the
        // form would keep the view's own from being installed.
        QVERIFY(!w.ui->widget3D->layout());
        QVERIFY(w.ui->widget3D->children().isEmpty());
        // An ignored size policy disregards the widget's size hint, which leaves the splitter free
        // to make this pane larger or smaller.
        QCOMPARE(w.ui->widget3D->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
        QCOMPARE(w.ui->widget3D->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
        QCOMPARE(w.ui->widget3D->baseSize(), QSize(0, 400));
        // Without a size constraint the layout does not force a minimum size on the container
        // around widget3D.
        QCOMPARE(w.ui->widget3DContainer->layout()->sizeConstraint(), QLayout::SetNoConstraint);
    }

    void dockShowHideFloat()
    {
        MainWindow w;
        QDockWidget* dock = w.ui->dockWidget_Window3D;
        // The second pass repeats the cycle on a dock that has already floated, been hidden and
        // come back, so state left over from the first pass would show.
        for (int pass = 0; pass < 2; ++pass) {
            dock->show();
            // The test never calls show() on the window itself, so MainWindow's start-up has to
            // have done it; otherwise this wait runs out and fails.
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(dock->isVisible());
            QVERIFY(w.ui->widget3DContainer->isVisible());
            QVERIFY(w.ui->graphicsView->isVisible());

            dock->setFloating(true);
            // Floating and docking are completed partly through events, so these are handled
            // before the state is read.
            QCoreApplication::processEvents();
            QVERIFY(dock->isFloating());
            QVERIFY(dock->isVisible());
            // Asks for far less than the minimum of 434 by 523 and expects the dock to refuse. The
            // checks allow more than the minimum, so a larger floating size also passes.
            dock->resize(100, 100);
            QCoreApplication::processEvents();
            QVERIFY(dock->width() >= 434);
            QVERIFY(dock->height() >= 523);

            dock->hide();
            QCoreApplication::processEvents();
            QVERIFY(!dock->isVisible());
            // Shown while still floating and docked afterwards, so coming back into the window is
            // tested on a visible dock.
            dock->show();
            dock->setFloating(false);
            QCoreApplication::processEvents();
            QVERIFY(!dock->isFloating());
            QVERIFY(dock->isVisible());
        }
        for (Qt::DockWidgetArea area : {Qt::LeftDockWidgetArea, Qt::TopDockWidgetArea,
                                        Qt::BottomDockWidgetArea, Qt::RightDockWidgetArea}) {
            // For a dock that already belongs to the window, addDockWidget() moves it to the new
            // area.
            w.addDockWidget(area, dock);
            QCoreApplication::processEvents();
            QCOMPARE(w.dockWidgetArea(dock), area);
            // Moving between areas must not put a layout on widget3D, the same condition
            // emptyHostFor3DView checks right after start-up.
            QVERIFY(w.ui->widget3D->layout() == nullptr);
        }
        dock->hide();
        QCoreApplication::processEvents();
    }

    // The palette cannot be closed and keeps its 79 pixels, docked or floating.
    void paletteDock()
    {
        MainWindow w;
        QDockWidget* dock = w.ui->dockWidget;
        // Waits for the window to be on screen, because the dock gets its final width only when
        // the layout has run.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(dock->width(), 79);
        QVERIFY(!(dock->features() & QDockWidget::DockWidgetClosable));
        dock->setFloating(true);
        QCoreApplication::processEvents();
        // An exact comparison: a floating dock becomes a window of its own, and the main window's
        // layout no longer holds its width.
        QCOMPARE(dock->width(), 79);
        dock->setFloating(false);
        QCoreApplication::processEvents();
        QVERIFY(!w.ui->groupBox_3->isHidden());
    }

    // A picture of the window with both docks, for a person to look at when
    // VELTOCAD_GRAB_DIR names a folder.
    void grab()
    {
        MainWindow w;
        w.ui->dockWidget_Window3D->show();
        // Gives a fixed size, so pictures from different runs can be laid side by side.
        w.resize(1400, 900);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        const QPixmap shot = w.grab();
        QVERIFY(!shot.isNull());
        // The palette column fits the dock: nothing is cut off at its bottom.
        const QRect modes = w.ui->stackedWidget_Palette_1->geometry();
        // Both rectangles are in the coordinates of the same parent. QRect::bottom() is the last
        // row inside the rectangle, so a stack starting right below a box that ends at row 400 has
        // its top at 401 and passes.
        QVERIFY(modes.top() > w.ui->groupBox_2->geometry().bottom());
        // The last row must lie inside the contents: with a height of 700 the largest value that
        // passes is 699.
        QVERIFY(modes.bottom() < w.ui->dockWidgetContents->height());
        // An unset variable gives an empty value, so a normal run makes the checks above and
        // writes no file.
        const QByteArray dir = qgetenv("VELTOCAD_GRAB_DIR");
        if (!dir.isEmpty()) {
            shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("palette_window.png")));
            // Switches to selection, which hides the segment modes and shows the function page, so
            // the second picture has the palette's other face.
            w.ui->toolButton_Freccia->click();
            w.ui->dockWidget->grab().save(
                QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("palette_selection.png")));
        }
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so the output of moc has to be included at
// the end. Without it the meta-object through which QtTest finds the slots would be missing and
// the program would not link.
VELTOCAD_TEST_MAIN(TestFormPalette)
#include "tst_form_palette.moc"
