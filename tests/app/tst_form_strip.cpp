/*
 * Checks the property strip of the main window, a fixed-position panel of tab pages, buttons, a
 * slider and a dial, against tables of expected values. Most tests come as pairs: a slot ending in
 * _data fills a table, and its partner fetches one row at a time and compares it with the live
 * widget found by object name. Checks that leave the form alone read one lazily built window,
 * while those that click, type, step or switch pages build their own, so that no change leaks into
 * another row. A few tests run setupUi on a bare QMainWindow instead, to see the form before the
 * start-up code of MainWindow touches it.
 */
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

#include "Dialog/dialogtabellariempimenti.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "styles/colorbutton.h"
#include "styles/colorcombobox.h"
#include "styles/cspessorelinee.h"
#include "styles/fillbutton.h"
#include "styles/keypresstab.h"
#include "styles/materialicombobox.h"
#include "styles/mylineedit.h"
#include "styles/pushtecnigrafo.h"
#include "styles/spessorelineacombo.h"
#include "styles/texturebutton.h"
#include "styles/tipolineacombo.h"
#include "formclass.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// Searches the whole window, at any depth, for a child with this object name that can also be cast
// to T. The result is null when the name is absent or belongs to another class, so callers check
// it before use. The window comes in as const but the pointer goes out mutable, so a caller
// holding the shared window must take care not to change what it finds.
template <typename T = QWidget>
T* widget(const MainWindow& w, const QString& name)
{
    return w.findChild<T*>(name);
}

// Lists direct children only, grandchildren are left out. The order is that of
// QObject::children(), which is the order of creation unless raise() or lower() has moved a widget
// since; creationOrder() relies on this.
QStringList childWidgetNames(const QWidget* parent)
{
    QStringList names;
    for (const QObject* o : parent->children()) {
        // Layouts, button groups and other plain QObjects also sit in children(), so they are
        // filtered out here. An unnamed widget still counts and shows up as an empty string, which
        // makes the comparison in creationOrder() fail.
        if (o->isWidgetType())
            names << o->objectName();
    }
    return names;
}

// The window's whole tab chain, in order.
const QStringList& tabChain()
{
    // Built on the first call and kept for the rest of the run. The pieces are joined by the
    // compiler before the split, so each line but the last must end in a space: without it two
    // names would fuse into one and the count checked in tabOrder() would drop. A space after the
    // last name would add an empty entry instead.
    static const QStringList chain =
        QStringLiteral(
            "comboBoxWeight stretchcomboBox inclinazionecomboBox checkBoxgrassetto checkBoxitalico "
            "checkBoxsottolineato checkBoxbarrato checkBoxsfondo font angoloTesto radioButtonSinistra "
            "radioButtonCentrato radioButtonDestra "
            "fontquote radioButtonNessuno radioButton5 radioButton10 lineEditDimensioneMarket "
            "lineEditDistanzaTesto markercomboBox checkBoxFondo "
            "arrotondaSlider arrotondaCheckBox toolButtonPoligonoChiuso toolButtonPoligonoAperto "
            "lineEditRaggioX lineEditRaggioY comboBox lineEditAltezzaC lineEditQuotaC comboBoxMaterialeC "
            "toolButton_arcoaperto raggioArco angoloIniziale angoloFinale "
            "graphicsViewPrincipale "
            "lineEdit_quotainiziale lineEdit_pedata lineEdit_numeropedate lineEdit_pedatevisibili "
            "lineEdit_dislivello lineEdit_alzata lineEdit_spessoresoletta lineEdit_largezza "
            "lineEdit_pianerottoloiniziale comboBox_ventaglioiniziale lineEdit_pianerottolofine "
            "comboBox_ventagliofinale checkBox_mostrafreccia lineEdit_spessorepedata "
            "lineEdit_aggettopedata checkBox_mostrastruttura comboBox_materialepedate "
            "comboBox_materialealzate comboBox_materialefianchi comboBox_materialeinferiore "
            "tabWidgetCoordinate xassolute yassolute dx dy lunghezza angolo tabWidgetGeometria colori "
            "tipilinea spessori sceltaColore sceltaColoreAree coloriAree fillAree materiali "
            "mostraMateriale toolButton_Agg_Vertici toolButton_Tecnigrafo toolButton_Agg_Asse "
            "toolButton_Agg_centro toolButton_Agg_Intersezioni toolButton_Agg_griglia "
            "toolButton_Agg_Tangente toolButton_Agg_Ortogonale toolButton_ortogonale_trac "
            "toolButton_parallelo_trac "
            "toolButton_Freccia toolButton_Disegna toolButton_testo toolButton_testoinrettangolo "
            "toolButton_Segmento_libero toolButton_segmento_angolo_fisso toolButton_cerchi3punti "
            "toolButton_cerchiraggio toolButton_ellisseraggio toolButton_ellisserettangolo "
            "toolButton_rettangolocentro toolButton_rettangolodiagonale_2 toolButton_archi3punti "
            "toolButton_archiraggio toolButton_quotevert toolButton_quoteorizvert toolButton_quoteangolo "
            "toolButton_quoteorizz toolButton_quoteestremi toolButton_poligono toolButton_manolibera "
            "toolButtonScaleRettangolo toolButton_ScaleVariabile toolButtonScaleFissa toolButton_Linea "
            "toolButton_Testo toolButton_Poligoni toolButton_Cerchi toolButton_Dimension toolButton_Archi "
            "toolButton_Marker toolButton_Rettangolo toolButton_Mesh toolButton_Oggetti toolButton_Muri "
            "toolButton_Scale toolButton_CongiungiTaglia toolButton_CongiunziTagliaElimina "
            "toolButton_raccorda toolButton_raccordaRaggio pushButton_raggruppa_oggetto "
            "pushButton_separa_oggetto toolButton_piano_up toolButton_piano_down toolButton_pnAtt")
            .split(QLatin1Char(' '));
    return chain;
}

// QWIDGETSIZE_MAX is the maximum a QWidget has when none was set, so this size in a table means
// that the form leaves both directions unbounded.
const QSize kNoLimit(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

} // namespace

// Qt Test runs the private slots in the order they are declared and calls the slot with the _data
// suffix ahead of its partner, once, to fill the table. A new table needs exactly the name of its
// test plus that suffix, otherwise it runs as a test of its own and its partner finds no data.
class TestFormInspector : public QObject
{
    Q_OBJECT

    // The checks that only read the form share one window; the ones that
    // press, type or step make their own.
    std::unique_ptr<MainWindow> m_shared;
    // Builds the window at the first call, so a run limited to tests with their own windows never
    // pays for it. Later calls return the same object, and whatever a test alters in it stays
    // altered for the tests after it. The const reference guards the window itself but not its
    // child widgets.
    const MainWindow& sharedWindow()
    {
        if (!m_shared)
            m_shared = std::make_unique<MainWindow>();
        return *m_shared;
    }

private slots:
    void strip();
    void widgets_data();
    void widgets();
    void creationOrder_data();
    void creationOrder();
    void tabs_data();
    void tabs();
    void texts_data();
    void texts();
    void fonts_data();
    void fonts();
    void checkStates_data();
    void checkStates();
    void ranges_data();
    void ranges();
    void stepping_data();
    void stepping();
    void toolButtonSizes_data();
    void toolButtonSizes();
    void toolButtonSettings();
    void icons();
    void comboItems();
    void thicknessSample_data();
    void thicknessSample();
    void areePageHoldsThreeChildren();
    void styleTabSettings();
    void tabOrder();
    void coordinateTab_data();
    void coordinateTab();
    void grab();
};

// Checks the height limits of the strip and then its behaviour under pressure from the splitter.
// It has its own window because moving the splitter changes the layout.
void TestFormInspector::strip()
{
    MainWindow w;
    QWidget* inspector = w.ui->inspector;
    QCOMPARE(inspector->minimumHeight(), 80);
    QCOMPARE(inspector->maximumHeight(), 100);
    QCOMPARE(inspector->maximumWidth(), QWIDGETSIZE_MAX);
    QVERIFY(inspector->autoFillBackground());
    QVERIFY(!inspector->layout());
    // Index 1 matters for the resize below, where the second number in the list is the one meant
    // for the strip.
    QCOMPARE(w.ui->splitter_2->indexOf(inspector), 1);

    // Giving the strip the whole splitter still leaves it at most 100 high.
    QSplitter* splitter = w.ui->splitter_2;
    // Asks for 10 pixels for the first pane and the full splitter height for the strip. The
    // splitter has to honour the maximum height of its child, so with a splitter of 600, for
    // example, the strip may still take no more than 100.
    splitter->setSizes({10, splitter->height()});
    QVERIFY(inspector->height() <= 100);
}

// One row per widget: object name, class, name of the parent and, for widgets at a fixed place,
// the rectangle within that parent. Moving a widget to another page changes both the parent and
// the meaning of its rectangle.
void TestFormInspector::widgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry"); // null: placed by a layout

    // The object name doubles as the row's tag in the test output. Leaving out the last argument
    // gives a null QRect, which widgets() takes as a sign to skip the position check.
    const auto row = [](const char* name, const char* cls, const char* parent, QRect geometry = QRect()) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(cls)
                            << QString::fromLatin1(parent) << geometry;
    };
    row("tabWidgetCoordinate", "QTabWidget", "inspector", QRect(0, 0, 241, 81));
    row("tabWidgetGeometria", "QTabWidget", "inspector", QRect(250, 0, 331, 61));
    // The tab widget above covers y 0 to 60, while the slider and its label begin at y 60, so they
    // share one row of pixels. Which of them is painted on top there depends on the stacking order
    // that creationOrder() pins down.
    row("horizontalSliderTrasparenza", "QSlider", "inspector", QRect(350, 60, 221, 22));
    row("label_3", "QLabel", "inspector", QRect(250, 60, 100, 20));
    // The boxes meet with a one-pixel overlap: this one covers x 720 to 790 and groupBox_40 begins
    // at 790, whose last column, 870, is in turn the first of groupBox_lockUnlock. A change of one
    // width or position therefore affects its neighbours too.
    row("groupBox_23", "QGroupBox", "inspector", QRect(720, 0, 71, 81));
    row("groupBox_15", "QGroupBox", "inspector", QRect(590, 0, 130, 81));
    row("groupBox_40", "QGroupBox", "inspector", QRect(790, 0, 81, 81));
    row("groupBox_lockUnlock", "QGroupBox", "inspector", QRect(870, 0, 41, 81));

    // QTabWidget keeps its pages in an inner stacked widget with this fixed name, and that is the
    // real parent of a page. Both tab widgets have one, so this row cannot tell which of them
    // holds the page; tabs() settles that by looking up the page by index.
    row("assolute", "QWidget", "qt_tabwidget_stackedwidget");
    row("xassolute", "myLineEdit", "assolute", QRect(42, 2, 71, 18));
    row("yassolute", "myLineEdit", "assolute", QRect(160, 2, 71, 18));
    row("zassolute", "myLineEdit", "assolute", QRect(42, 20, 71, 18));
    row("pushButtonAssolute", "QPushButton", "assolute", QRect(159, 21, 71, 21));
    row("checkBox_modificaX", "QCheckBox", "assolute", QRect(6, 2, 31, 18));
    row("checkBox_modificaZ", "QCheckBox", "assolute", QRect(6, 20, 31, 20));
    row("checkBox_modificaY", "QCheckBox", "assolute", QRect(125, 2, 31, 18));

    row("relative", "QWidget", "qt_tabwidget_stackedwidget");
    row("dx", "QLineEdit", "relative", QRect(42, 2, 71, 18));
    row("dy", "QLineEdit", "relative", QRect(155, 2, 71, 18));
    row("dz", "QLineEdit", "relative", QRect(42, 20, 71, 18));
    row("pushButtonRelative", "QPushButton", "relative", QRect(155, 22, 71, 21));
    row("checkBox_modificadZ", "QCheckBox", "relative", QRect(4, 18, 38, 20));
    row("checkBox_modificadY", "QCheckBox", "relative", QRect(117, 0, 38, 18));
    row("checkBox_modificadX", "QCheckBox", "relative", QRect(4, 0, 38, 18));

    row("polari", "QWidget", "qt_tabwidget_stackedwidget");
    row("label_7", "QLabel", "polari", QRect(119, 2, 33, 16));
    row("label_8", "QLabel", "polari", QRect(2, 2, 47, 16));
    row("lunghezza", "QLineEdit", "polari", QRect(50, 2, 60, 18));
    row("angolo", "QLineEdit", "polari", QRect(153, 2, 71, 18));
    row("pushButtonPolari", "QPushButton", "polari", QRect(152, 22, 71, 21));

    row("linee", "QWidget", "qt_tabwidget_stackedwidget");
    row("colori", "ColorComboBox", "linee", QRect(39, 0, 129, 28));
    row("tipilinea", "TipoLineaCombo", "linee", QRect(170, 0, 79, 28));
    row("spessori", "SpessoreLineaCombo", "linee", QRect(250, 0, 76, 28));
    row("sceltaColore", "ColorButton", "linee", QRect(0, 0, 32, 28));
    row("aree", "QWidget", "qt_tabwidget_stackedwidget");
    row("sceltaColoreAree", "ColorButton", "aree", QRect(0, 0, 32, 28));
    row("coloriAree", "ColorComboBox", "aree", QRect(40, 0, 129, 28));
    row("fillAree", "FillButton", "aree", QRect(190, 0, 131, 28));
    row("Materiale", "QWidget", "qt_tabwidget_stackedwidget");
    row("materiali", "MaterialiComboBox", "Materiale", QRect(10, 0, 111, 28));
    row("mostraMateriale", "TextureButton", "Materiale", QRect(120, 0, 191, 28));

    // From here on the group boxes arrange their contents themselves, so the rows give no
    // rectangle and only class and parent are compared.
    row("dial_Rotazione", "QDial", "groupBox_23");
    row("lineEditAngoloRotazione", "QLineEdit", "groupBox_23");
    row("toolButton_Tecnigrafo", "PushTecnigrafo", "groupBox_15");
    for (const char* name :
         {"toolButton_Agg_Vertici", "toolButton_Agg_Asse", "toolButton_Agg_centro",
          "toolButton_Agg_Intersezioni", "toolButton_Agg_griglia", "toolButton_Agg_Tangente",
          "toolButton_ortogonale_trac", "toolButton_parallelo_trac", "toolButton_Agg_Ortogonale"})
        row(name, "QToolButton", "groupBox_15");
    for (const char* name : {"toolButton_antiorario", "toolButton_orario", "toolButton_specchioverticale",
                             "toolButton_specchioorizzontale"})
        row(name, "QToolButton", "groupBox_40");
    row("toolButton_unlock", "QToolButton", "groupBox_lockUnlock");
    row("toolButton_lock", "QToolButton", "groupBox_lockUnlock");
}

void TestFormInspector::widgets()
{
    QFETCH(QString, name);
    QFETCH(QString, cls);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);

    const MainWindow& w = sharedWindow();
    // The search starts at the strip and not at the window, so a widget of the right name
    // elsewhere in the window does not satisfy the row.
    QWidget* target = w.ui->inspector->findChild<QWidget*>(name);
    QVERIFY2(target, qPrintable(name));
    QCOMPARE(formClassOf(target), cls);
    QVERIFY(target->parentWidget());
    QCOMPARE(target->parentWidget()->objectName(), parentName);
    if (!geometry.isNull())
        QCOMPARE(target->geometry(), geometry);
}

void TestFormInspector::creationOrder_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("children");

    // Turns a space-separated literal into the expected list. Names must be parted by exactly one
    // space, since two in a row would produce an empty name between them.
    const auto split = [](const char* s) { return QString::fromLatin1(s).split(QLatin1Char(' ')); };
    // Creation order is also the stacking order of the fixed-position children.
    QTest::newRow("inspector")
        << "inspector"
        << split("tabWidgetCoordinate tabWidgetGeometria horizontalSliderTrasparenza label_3 "
                 "groupBox_23 groupBox_15 groupBox_40 groupBox_lockUnlock");
    QTest::newRow("assolute") << "assolute"
                              << split("xassolute yassolute zassolute pushButtonAssolute checkBox_modificaX "
                                       "checkBox_modificaZ checkBox_modificaY");
    QTest::newRow("relative")
        << "relative"
        << split("dx dy dz pushButtonRelative checkBox_modificadZ checkBox_modificadY checkBox_modificadX");
    QTest::newRow("polari") << "polari" << split("label_7 label_8 lunghezza angolo pushButtonPolari");
    QTest::newRow("linee") << "linee" << split("colori tipilinea spessori sceltaColore");
    QTest::newRow("aree") << "aree" << split("sceltaColoreAree coloriAree fillAree");
    QTest::newRow("Materiale") << "Materiale" << split("materiali mostraMateriale");
    QTest::newRow("groupBox_23") << "groupBox_23" << split("dial_Rotazione lineEditAngoloRotazione");
    QTest::newRow("groupBox_15")
        << "groupBox_15"
        << split("toolButton_Tecnigrafo toolButton_Agg_Vertici toolButton_Agg_Asse toolButton_Agg_centro "
                 "toolButton_Agg_Intersezioni toolButton_Agg_griglia toolButton_Agg_Tangente "
                 "toolButton_ortogonale_trac toolButton_parallelo_trac toolButton_Agg_Ortogonale");
    QTest::newRow("groupBox_40")
        << "groupBox_40"
        << split("toolButton_antiorario toolButton_orario toolButton_specchioverticale "
                 "toolButton_specchioorizzontale");
    QTest::newRow("groupBox_lockUnlock")
        << "groupBox_lockUnlock" << split("toolButton_unlock toolButton_lock");
}

// Compares complete lists, so an extra child fails the row just as a missing or swapped one does.
// When a widget is added to one of these containers, its name has to go into the table at the
// place where it is created.
void TestFormInspector::creationOrder()
{
    QFETCH(QString, container);
    QFETCH(QStringList, children);

    const MainWindow& w = sharedWindow();
    QWidget* parent = widget(w, container);
    QVERIFY(parent);
    QCOMPARE(childWidgetNames(parent), children);
}

void TestFormInspector::tabs_data()
{
    QTest::addColumn<QString>("tabWidget");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("Assolute") << "tabWidgetCoordinate" << 0 << "assolute"
                              << "Assolute"
                              << "Coordinate assolute";
    QTest::newRow("Relative") << "tabWidgetCoordinate" << 1 << "relative"
                              << "Relative"
                              << "Coordinate relative";
    QTest::newRow("Polari") << "tabWidgetCoordinate" << 2 << "polari"
                            << "Polari"
                            << "Distanza e angolo";
    // The pages of this tab widget have no tool tip. A null QString compares equal to an empty
    // one, so it does not matter which of the two Qt returns.
    QTest::newRow("Linee") << "tabWidgetGeometria" << 0 << "linee"
                           << "Linee" << QString();
    QTest::newRow("Aree") << "tabWidgetGeometria" << 1 << "aree"
                          << "Aree" << QString();
    QTest::newRow("Materiale") << "tabWidgetGeometria" << 2 << "Materiale"
                               << "Materiale" << QString();
}

void TestFormInspector::tabs()
{
    QFETCH(QString, tabWidget);
    QFETCH(int, index);
    QFETCH(QString, page);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    const MainWindow& w = sharedWindow();
    auto* tabs = widget<QTabWidget>(w, tabWidget);
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 3);
    // Both tab widgets must still show their first page. This holds for the shared window only as
    // long as tests that switch pages, such as areePageHoldsThreeChildren() and coordinateTab(),
    // keep to windows of their own.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->widget(index)->objectName(), page);
    QCOMPARE(tabs->tabText(index), text);
    QCOMPARE(tabs->tabToolTip(index), toolTip);
    // A layout on the page would move its children and override the fixed rectangles listed in
    // widgets_data().
    QVERIFY(!tabs->widget(index)->layout());
}

// Each row names a widget, one of its Qt properties and the text expected there. Going through
// property names lets one test cover tool tips, captions, titles and accessibility texts.
void TestFormInspector::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("expected");

    // The tag joins name and property, as in "assolute.toolTip", because the same widget appears
    // in several rows and its name alone would not tell them apart.
    const auto row = [](const char* name, const char* property, const QString& expected) {
        QTest::addRow("%s.%s", name, property)
            << QString::fromLatin1(name) << QByteArray(property) << expected;
    };
    // The two shorthands below capture row by reference, which is fine because they are called
    // only inside this function.
    const auto tip = [&](const char* name, const QString& expected) { row(name, "toolTip", expected); };
    const auto text = [&](const char* name, const QString& expected) { row(name, "text", expected); };

    tip("tabWidgetCoordinate", QStringLiteral("Inserimento e modifiche misure"));
    tip("assolute", QStringLiteral("Coordinate assolute"));
    row("assolute", "accessibleName", QStringLiteral("Assolute"));
    row("assolute", "accessibleDescription", QStringLiteral("Coordinate assolute"));
    tip("xassolute", QStringLiteral("Coordinata X"));
    tip("yassolute", QStringLiteral("Coordinata Y"));
    tip("zassolute", QStringLiteral("Coordinata Z"));
    text("pushButtonAssolute", QStringLiteral("Conferma"));
    tip("pushButtonAssolute", QStringLiteral("Conferma modifica coordinate"));
    text("checkBox_modificaX", QStringLiteral("X"));
    tip("checkBox_modificaX", QStringLiteral("Abilita modifica X"));
    text("checkBox_modificaZ", QStringLiteral("Z"));
    tip("checkBox_modificaZ", QStringLiteral("Abilita modifica Z"));
    text("checkBox_modificaY", QStringLiteral("Y"));
    tip("checkBox_modificaY", QStringLiteral("Abilita modifica Y"));
    tip("dx", QStringLiteral("Differenza X"));
    tip("dy", QStringLiteral("Differenza Y"));
    tip("dz", QStringLiteral("Differenza Z"));
    text("pushButtonRelative", QStringLiteral("Conferma"));
    tip("pushButtonRelative", QStringLiteral("Conferema misure inserite"));
    text("checkBox_modificadZ", QStringLiteral("dZ"));
    tip("checkBox_modificadZ", QStringLiteral("Modifica differenza Z"));
    text("checkBox_modificadY", QStringLiteral("dY"));
    tip("checkBox_modificadY", QStringLiteral("Modifica differenza Y"));
    text("checkBox_modificadX", QStringLiteral("dX"));
    tip("checkBox_modificadX", QStringLiteral("Modifica differenza X"));
    text("label_7", QStringLiteral("Ang."));
    text("label_8", QStringLiteral("Lungh."));
    tip("lunghezza", QStringLiteral("Lunghezza"));
    tip("angolo", QStringLiteral("Angolo"));
    text("pushButtonPolari", QStringLiteral("Conferma"));
    tip("pushButtonPolari", QStringLiteral("Conferma lunghezza e angolo"));

    tip("tabWidgetGeometria", QStringLiteral("Attributi elementi"));
    tip("colori", QStringLiteral("Colori preferiti"));
    tip("tipilinea", QStringLiteral("Tipo di linea"));
    tip("spessori", QStringLiteral("Spessore delle linee"));
    text("sceltaColore", QStringLiteral("T"));
    tip("sceltaColore", QStringLiteral("Colore delle linee"));
    text("sceltaColoreAree", QStringLiteral("T"));
    tip("sceltaColoreAree", QStringLiteral("Colore delle aree"));
    tip("coloriAree", QStringLiteral("Colori preferiti"));
    text("fillAree", QStringLiteral("Riempimenti"));
    tip("fillAree", QStringLiteral("Scelta del riempimento"));
    tip("materiali", QStringLiteral("Menù dei materiali"));
    text("mostraMateriale", QStringLiteral("Nessuna texture"));
    tip("mostraMateriale", QStringLiteral("Tabella dei materiali"));

    tip("horizontalSliderTrasparenza", QStringLiteral("Trasparenza degli elementi"));
    text("label_3", QStringLiteral("Trasparenza"));
    // The title is expected to be empty, which keeps the box frame without a caption. It is read
    // through the "title" property because a QGroupBox has no "text" property.
    row("groupBox_23", "title", QString());
    row("groupBox_15", "title", QString());
    row("groupBox_40", "title", QString());
    row("groupBox_lockUnlock", "title", QString());
    tip("dial_Rotazione", QStringLiteral("Rotazione elementi selezionati"));
    tip("lineEditAngoloRotazione", QStringLiteral("Rotazione elementi selezionati"));
    text("toolButton_Tecnigrafo", QString());
    tip("toolButton_Tecnigrafo", QStringLiteral("Angolo di tracciamento"));
    text("toolButton_Agg_Vertici", QStringLiteral("V"));
    tip("toolButton_Agg_Vertici", QStringLiteral("Aggancio sui vertici"));
    text("toolButton_Agg_Asse", QStringLiteral("A"));
    tip("toolButton_Agg_Asse", QStringLiteral("Aggancio su assi e bordi"));
    text("toolButton_Agg_centro", QStringLiteral("C"));
    tip("toolButton_Agg_centro", QStringLiteral("Aggancio su centro"));
    text("toolButton_Agg_Intersezioni", QStringLiteral("I"));
    tip("toolButton_Agg_Intersezioni", QStringLiteral("Aggancio su intersezioni"));
    text("toolButton_Agg_griglia", QStringLiteral("G"));
    tip("toolButton_Agg_griglia", QStringLiteral("Aggancio su griglia"));
    text("toolButton_Agg_Tangente", QStringLiteral("T"));
    tip("toolButton_Agg_Tangente", QStringLiteral("Aggancio tangente"));
    text("toolButton_ortogonale_trac", QStringLiteral("Orto"));
    tip("toolButton_ortogonale_trac", QStringLiteral("Trova ortigonalità su partenza"));
    text("toolButton_parallelo_trac", QStringLiteral("Paral"));
    tip("toolButton_parallelo_trac", QStringLiteral("Trova parallelismo"));
    text("toolButton_Agg_Ortogonale", QStringLiteral("O"));
    tip("toolButton_Agg_Ortogonale", QStringLiteral("Aggancio ortogonale a linee e bordi"));
    text("toolButton_antiorario", QStringLiteral("<-"));
    tip("toolButton_antiorario", QStringLiteral("Ruota 90 antiorario"));
    text("toolButton_orario", QStringLiteral("->"));
    tip("toolButton_orario", QStringLiteral("Ruota 90 orario"));
    text("toolButton_specchioverticale", QStringLiteral("<|>"));
    tip("toolButton_specchioverticale", QStringLiteral("Inverti orizzontale"));
    text("toolButton_specchioorizzontale", QStringLiteral("---"));
    tip("toolButton_specchioorizzontale", QStringLiteral("Inverti verticale"));
    text("toolButton_unlock", QStringLiteral("..."));
    tip("toolButton_unlock", QStringLiteral("Sblocca gli elementi selezionati"));
    text("toolButton_lock", QStringLiteral("..."));
    tip("toolButton_lock", QStringLiteral("Blocca gli elementi selezionati"));

    // Fields start empty: the main window writes the numbers.
    for (const char* field : {"xassolute", "yassolute", "zassolute", "dx", "dy", "dz", "lunghezza", "angolo",
                              "lineEditAngoloRotazione"})
        text(field, QString());
}

void TestFormInspector::texts()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QString, expected);

    const MainWindow& w = sharedWindow();
    QWidget* target = widget(w, name);
    QVERIFY2(target, qPrintable(name));
    const QVariant value = target->property(property.constData());
    // Asking for a property that does not exist gives an invalid QVariant, whose string form is
    // empty. Without this check a misspelt property name would pass in all rows that expect an
    // empty text.
    QVERIFY(value.isValid());
    QCOMPARE(value.toString(), expected);
}

// Pins the point size the user sees for two groups of widgets. The tags are the object names, so a
// name may be listed once in either group but should not be in both.
void TestFormInspector::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pointSize");

    const int small = 10;
    const int caption = 11;
    for (const char* name :
         {"tabWidgetCoordinate", "tabWidgetGeometria", "pushButtonAssolute", "checkBox_modificaX",
          "checkBox_modificaZ", "checkBox_modificaY", "pushButtonRelative", "checkBox_modificadZ",
          "checkBox_modificadY", "checkBox_modificadX", "label_7", "label_8", "pushButtonPolari",
          "lineEditAngoloRotazione", "toolButton_Agg_Vertici", "label_3",
          // the fields show the small font of their tab widget
          "xassolute", "dx", "lunghezza", "angolo", "colori", "materiali"})
        QTest::newRow(name) << QString::fromLatin1(name) << small;
    for (const char* name : {"toolButton_ortogonale_trac", "toolButton_parallelo_trac"})
        QTest::newRow(name) << QString::fromLatin1(name) << caption;
}

void TestFormInspector::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pointSize);

    const MainWindow& w = sharedWindow();
    QWidget* target = widget(w, name);
    QVERIFY2(target, qPrintable(name));
    // font() returns the font after inheritance, so a widget without a font of its own reports the
    // size passed down by its parent. Changing the font of a tab widget can therefore break the
    // rows of its fields as well. A font set in pixels would report -1 here.
    QCOMPARE(target->font().pointSize(), pointSize);
}

// Sorts the buttons into three start states: checkable and on, checkable and off, and plain push
// buttons. The fourth combination, checked but not checkable, has no row.
void TestFormInspector::checkStates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");

    for (const char* name : {"checkBox_modificaX", "checkBox_modificaY", "checkBox_modificaZ",
                             "checkBox_modificadX", "checkBox_modificadY", "checkBox_modificadZ"})
        QTest::newRow(name) << QString::fromLatin1(name) << true << true;
    for (const char* name :
         {"toolButton_Agg_Vertici", "toolButton_Agg_Asse", "toolButton_Agg_centro",
          "toolButton_Agg_Intersezioni", "toolButton_Agg_griglia", "toolButton_Agg_Tangente",
          "toolButton_Agg_Ortogonale", "toolButton_ortogonale_trac", "toolButton_parallelo_trac",
          "toolButton_unlock", "toolButton_lock"})
        QTest::newRow(name) << QString::fromLatin1(name) << true << false;
    for (const char* name : {"toolButton_Tecnigrafo", "toolButton_antiorario", "toolButton_orario",
                             "toolButton_specchioverticale", "toolButton_specchioorizzontale",
                             "pushButtonAssolute", "sceltaColore", "fillAree", "mostraMateriale"})
        QTest::newRow(name) << QString::fromLatin1(name) << false << false;
}

void TestFormInspector::checkStates()
{
    QFETCH(QString, name);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);

    const MainWindow& w = sharedWindow();
    // QAbstractButton is the common base of the check boxes, tool buttons and push buttons in the
    // table, so one lookup serves them all.
    auto* button = widget<QAbstractButton>(w, name);
    QVERIFY2(button, qPrintable(name));
    QCOMPARE(button->isCheckable(), checkable);
    QCOMPARE(button->isChecked(), checked);
    // With autoExclusive on, checking one button would uncheck its siblings under the same parent.
    // The three check boxes on a coordinate page all start checked, and the snap buttons have to
    // be combinable, so it must stay off.
    QVERIFY(!button->autoExclusive());
}

void TestFormInspector::ranges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("singleStep");
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<int>("value");

    // The columns after the name are minimum, maximum, single step, page step and start value. The
    // slider thus starts at its upper end, 100, and the dial starts at 270 within 0 to 360.
    QTest::newRow("horizontalSliderTrasparenza")
        << "horizontalSliderTrasparenza" << 0 << 100 << 10 << 50 << 100;
    QTest::newRow("dial_Rotazione") << "dial_Rotazione" << 0 << 360 << 15 << 90 << 270;
}

void TestFormInspector::ranges()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, singleStep);
    QFETCH(int, pageStep);
    QFETCH(int, value);

    const MainWindow& w = sharedWindow();
    auto* slider = widget<QAbstractSlider>(w, name);
    QVERIFY(slider);
    QCOMPARE(slider->minimum(), minimum);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(slider->singleStep(), singleStep);
    QCOMPARE(slider->pageStep(), pageStep);
    QCOMPARE(slider->value(), value);
    // sliderPosition() follows the handle and value() the committed number. They differ during a
    // drag with tracking off, so equality here means that the form leaves nothing pending.
    QCOMPARE(slider->sliderPosition(), value);

    // The table mixes two classes, and these casts decide which extra settings apply to the row:
    // the one that does not fit yields null and its block is skipped.
    if (auto* transparency = qobject_cast<QSlider*>(slider)) {
        QCOMPARE(transparency->orientation(), Qt::Horizontal);
        QCOMPARE(transparency->tickPosition(), QSlider::NoTicks);
    }
    if (auto* dial = qobject_cast<QDial*>(slider)) {
        // Wrapping is what the two "wraps" rows of stepping_data() depend on. Without it the dial
        // would stop at 0 and 360 as the slider stops at its ends.
        QVERIFY(dial->wrapping());
        QVERIFY(dial->notchesVisible());
        // The notch target is a floating-point distance in pixels, and QCOMPARE allows for
        // rounding when it compares doubles.
        QCOMPARE(dial->notchTarget(), 3.15);
    }
}

void TestFormInspector::stepping_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("expected");

    // The actions travel through the table as plain ints, matching the column type, and stepping()
    // casts them back to the enum.
    const int add = QAbstractSlider::SliderSingleStepAdd;
    const int sub = QAbstractSlider::SliderSingleStepSub;
    const int pageAdd = QAbstractSlider::SliderPageStepAdd;
    const int pageSub = QAbstractSlider::SliderPageStepSub;
    QTest::newRow("transparency arrow down") << "horizontalSliderTrasparenza" << 100 << sub << 90;
    QTest::newRow("transparency page down") << "horizontalSliderTrasparenza" << 100 << pageSub << 50;
    // A slider clamps: 100 plus a page of 50 would be 150 and stays at 100. Two rows further down,
    // 20 minus 50 would be -30 and ends at 0.
    QTest::newRow("transparency stops at 100") << "horizontalSliderTrasparenza" << 100 << pageAdd << 100;
    QTest::newRow("transparency reaches 0") << "horizontalSliderTrasparenza" << 10 << sub << 0;
    QTest::newRow("transparency stops at 0") << "horizontalSliderTrasparenza" << 20 << pageSub << 0;
    // 270 plus 90 lands exactly on the maximum and stays 360, it is not turned into 0. Only a
    // result outside the range wraps: 300 plus 90 is 390, less 360 gives 30, and 0 minus 15 is
    // -15, plus 360 gives 345.
    QTest::newRow("dial page step") << "dial_Rotazione" << 270 << pageAdd << 360;
    QTest::newRow("dial wraps past 360") << "dial_Rotazione" << 300 << pageAdd << 30;
    QTest::newRow("dial single step") << "dial_Rotazione" << 270 << add << 285;
    QTest::newRow("dial wraps below 0") << "dial_Rotazione" << 0 << sub << 345;
}

void TestFormInspector::stepping()
{
    QFETCH(QString, name);
    QFETCH(int, start);
    QFETCH(int, action);
    QFETCH(int, expected);

    MainWindow w;
    auto* slider = widget<QAbstractSlider>(w, name);
    QVERIFY(slider);
    slider->setValue(start);
    // triggerAction() takes the same path as the arrow and page keys, with the step sizes and
    // limits set in the form, and it has updated the value by the time it returns. The window
    // belongs to this row alone, so the start value set above cannot disturb others.
    slider->triggerAction(QAbstractSlider::SliderAction(action));
    QCOMPARE(slider->value(), expected);
}

// Holds the size limits of the tool buttons. Equal minimum and maximum fix a size, (0, 0) is the
// minimum Qt reports when none was set, and QWIDGETSIZE_MAX leaves a direction open.
void TestFormInspector::toolButtonSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QSize>("iconSize"); // invalid: not set by the form

    const QSize snap(22, 22);
    const QSize tall(22, QWIDGETSIZE_MAX);
    const QSize button(32, 32);
    QTest::newRow("toolButton_Tecnigrafo") << "toolButton_Tecnigrafo" << QSize(0, 0) << kNoLimit << button;
    QTest::newRow("toolButton_Agg_Vertici") << "toolButton_Agg_Vertici" << snap << snap << button;
    QTest::newRow("toolButton_Agg_Asse") << "toolButton_Agg_Asse" << snap << snap << QSize();
    QTest::newRow("toolButton_Agg_centro") << "toolButton_Agg_centro" << snap << snap << QSize();
    // Here only the width is fixed, at 22. The height starts at 22 and may grow with the layout,
    // unlike the three buttons before whose size is fixed or wholly free.
    QTest::newRow("toolButton_Agg_Intersezioni") << "toolButton_Agg_Intersezioni" << snap << tall << QSize();
    QTest::newRow("toolButton_Agg_griglia") << "toolButton_Agg_griglia" << snap << tall << QSize();
    QTest::newRow("toolButton_Agg_Tangente") << "toolButton_Agg_Tangente" << snap << kNoLimit << QSize();
    QTest::newRow("toolButton_Agg_Ortogonale")
        << "toolButton_Agg_Ortogonale" << QSize(0, 0) << tall << QSize();
    QTest::newRow("toolButton_ortogonale_trac")
        << "toolButton_ortogonale_trac" << QSize(50, 22) << kNoLimit << QSize();
    QTest::newRow("toolButton_parallelo_trac")
        << "toolButton_parallelo_trac" << QSize(0, 22) << kNoLimit << QSize();
    for (const char* name : {"toolButton_antiorario", "toolButton_orario", "toolButton_specchioverticale",
                             "toolButton_specchioorizzontale"})
        QTest::newRow(name) << QString::fromLatin1(name) << button << button << button;
    QTest::newRow("toolButton_unlock") << "toolButton_unlock" << button << button << QSize(30, 30);
    QTest::newRow("toolButton_lock") << "toolButton_lock" << button << button << QSize(30, 30);
}

void TestFormInspector::toolButtonSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QFETCH(QSize, iconSize);

    const MainWindow& w = sharedWindow();
    auto* button = widget<QToolButton>(w, name);
    QVERIFY(button);
    QCOMPARE(button->minimumSize(), minimum);
    QCOMPARE(button->maximumSize(), maximum);
    // A default QSize is -1 by -1 and so invalid. For those rows the icon size comes from the
    // style, which varies between platforms, and there is nothing stable to compare with.
    if (iconSize.isValid())
        QCOMPARE(button->iconSize(), iconSize);
    QVERIFY(button->width() <= maximum.width());
    QVERIFY(button->height() <= maximum.height());
}

void TestFormInspector::toolButtonSettings()
{
    MainWindow w;
    // Two sources are compared below: a temporary PushTecnigrafo shows what the class sets in its
    // constructor, and this one shows what is left after the form has been applied. If the class
    // default ever changed to the instant pop-up, the first check would report it.
    PushTecnigrafo* tecnigrafo = w.ui->toolButton_Tecnigrafo;
    // The form replaces the menu-button mode of the class with an instant pop-up.
    QCOMPARE(PushTecnigrafo().popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(tecnigrafo->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(tecnigrafo->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(tecnigrafo->arrowType(), Qt::NoArrow);
    QVERIFY(!tecnigrafo->autoRaise());
    QCOMPARE(tecnigrafo->cursor().shape(), Qt::PointingHandCursor);

    QToolButton* vertici = w.ui->toolButton_Agg_Vertici;
    QCOMPARE(vertici->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(vertici->autoFillBackground());
    QVERIFY(!vertici->autoRaise());
    QCOMPARE(vertici->font().weight(), 50);
    QVERIFY(vertici->font().kerning());
    QCOMPARE(w.ui->toolButton_Agg_Intersezioni->toolButtonStyle(), Qt::ToolButtonFollowStyle);

    for (QToolButton* snap :
         {w.ui->toolButton_Agg_Vertici, w.ui->toolButton_Agg_Asse, w.ui->toolButton_Agg_centro,
          w.ui->toolButton_Agg_Intersezioni, w.ui->toolButton_Agg_griglia, w.ui->toolButton_Agg_Tangente,
          w.ui->toolButton_Agg_Ortogonale})
        QCOMPARE(snap->cursor().shape(), Qt::PointingHandCursor);

    // The casts bring four different classes to one pointer type, which the braced list needs to
    // deduce its element type. isFlat() belongs to QPushButton and not to QAbstractButton, so the
    // loop body casts back down; this is valid because each element went in as a QPushButton.
    for (QAbstractButton* flat :
         {static_cast<QPushButton*>(w.ui->sceltaColore), static_cast<QPushButton*>(w.ui->sceltaColoreAree),
          static_cast<QPushButton*>(w.ui->fillAree), static_cast<QPushButton*>(w.ui->mostraMateriale)})
        QVERIFY2(static_cast<QPushButton*>(flat)->isFlat(), qPrintable(flat->objectName()));

    // The snap letters are the form's own, outside the translation step.
    w.ui->toolButton_Agg_Vertici->setText(QString());
    // The letter was cleared just before. Were it part of the translated texts, this call would
    // bring the "V" back, so an empty text afterwards shows that setupUi sets it once. The
    // clearing is also why this test needs a window of its own.
    w.ui->retranslateUi(&w);
    QCOMPARE(w.ui->toolButton_Agg_Vertici->text(), QStringLiteral(""));
    QCOMPARE(w.ui->toolButton_ortogonale_trac->text(), QStringLiteral("Orto"));
}

void TestFormInspector::icons()
{
    MainWindow w;
    for (QToolButton* button : {w.ui->toolButton_antiorario, w.ui->toolButton_orario,
                                w.ui->toolButton_specchioverticale, w.ui->toolButton_specchioorizzontale}) {
        // An icon made from a path that cannot be loaded may still count as not null. Asking it
        // for an actual 32 by 32 pixmap is what shows that the picture can be loaded.
        QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
        QVERIFY2(!button->icon().pixmap(32, 32).isNull(), qPrintable(button->objectName()));
    }

    // Whether the desktop theme has this icon depends on the machine, so the test accepts two
    // outcomes: the theme's icon, known by its name, or the pictures that come with the program.
    const bool themed = QIcon::hasThemeIcon(QStringLiteral("system-lock-screen"));
    for (QToolButton* button : {w.ui->toolButton_unlock, w.ui->toolButton_lock}) {
        const QIcon icon = button->icon();
        QVERIFY(!icon.isNull());
        if (themed) {
            QCOMPARE(icon.name(), QStringLiteral("system-lock-screen"));
            continue;
        }
        // Our padlock pictures: a different one when checked.
        const QImage off = icon.pixmap(30, 30, QIcon::Normal, QIcon::Off).toImage();
        // A QIcon can hold separate pictures for Off and On, and a checkable button draws the On
        // one while it is checked. If only one had been given, Qt would use it for both states and
        // the images would be equal.
        const QImage on = icon.pixmap(30, 30, QIcon::Normal, QIcon::On).toImage();
        QVERIFY(!off.isNull());
        QVERIFY(!on.isNull());
        QVERIFY(off != on);
    }
    // With a theme both buttons carry the same icon name, so comparing their pictures makes sense
    // only without one. No state is passed, so these are the pictures of the unchecked buttons,
    // which must differ for the user to tell them apart.
    if (!themed) {
        const QImage unlocked = w.ui->toolButton_unlock->icon().pixmap(30, 30).toImage();
        const QImage locked = w.ui->toolButton_lock->icon().pixmap(30, 30).toImage();
        QVERIFY(unlocked != locked);
    }
}

void TestFormInspector::comboItems()
{
    // The form as setupUi leaves it, before start-up fills the boxes.
    QMainWindow bare;
    // setupUi makes the widgets children of the bare window. The form object only holds plain
    // pointers to them, and these stay valid as long as the window lives.
    Ui::MainWindow form;
    form.setupUi(&bare);
    Ui::MainWindow* ui = &form;
    // Before the first paint, which blanks the face texts.
    SpessoreLineaCombo* spessori = ui->spessori;
    QCOMPARE(spessori->count(), 10);
    // The ten rows carry their own index as text, "0" to "9", with no data and no icon. This has
    // to be read before grab() is called further down, because painting the box clears the texts.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(spessori->itemText(i), QString::number(i));
        QVERIFY(!spessori->itemData(i).isValid());
        QVERIFY(spessori->itemIcon(i).isNull());
    }
    QVERIFY(spessori->autoFillBackground());
    QVERIFY(ui->tipilinea->autoFillBackground());
    QCOMPARE(spessori->owner(), ui->linee);

    // These boxes are filled by the program and not by the form. QVERIFY2 is used so that a
    // failure names the box, which a bare count in the loop would not.
    for (QComboBox* combo : {static_cast<QComboBox*>(ui->colori), static_cast<QComboBox*>(ui->tipilinea),
                             static_cast<QComboBox*>(ui->coloriAree), static_cast<QComboBox*>(ui->materiali)})
        QVERIFY2(combo->count() == 0, qPrintable(combo->objectName()));

    // The thickness box pictures the row; its texts do not survive a paint.
    ui->tabWidgetGeometria->setCurrentIndex(0);
    spessori->setCurrentIndex(3);
    // grab() renders the widget into a pixmap and so runs its paint code without a visible window.
    // Afterwards the number of rows must be the same and only the text is gone.
    spessori->grab();
    QCOMPARE(spessori->count(), 10);
    QCOMPARE(spessori->currentText(), QString());
}

void TestFormInspector::thicknessSample_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("expectedRows");

    // The value -1 is a marker: thicknessSample() then attaches no record to the item. It is
    // expected to look the same as a record of zero pixels, one row of ink in both cases.
    QTest::newRow("no record: hairline") << -1 << 1;
    QTest::newRow("zero: hairline") << 0 << 1;
    QTest::newRow("five pixels") << 5 << 5;
}

void TestFormInspector::thicknessSample()
{
    QFETCH(int, pixels);
    QFETCH(int, expectedRows);

    QMainWindow bare;
    Ui::MainWindow form;
    form.setupUi(&bare);
    SpessoreLineaCombo* spessori = form.spessori;
    // The item below stores the address of this local object and not a copy, so the object has to
    // stay alive until grab() has painted the box.
    CSpessoreLinee thickness;
    thickness.setSpesorePixel(pixels);
    if (pixels >= 0)
        spessori->setItemData(2, QVariant::fromValue(&thickness), Qt::UserRole);
    // This must be the row that received the record. On another row the face would be drawn
    // without one and the five-pixel case would count a single row.
    spessori->setCurrentIndex(2);

    // The stroke crosses the middle of the face in the text colour.
    const QImage face = spessori->grab().toImage();
    const QRgb ink = spessori->baseColor().rgb();
    int rows = 0;
    // Walks down the middle column and counts pixels of exactly the ink colour. Three rows at the
    // top and bottom are left out to keep the frame from being counted: at the form's height of
    // 28, y runs from 3 to 24. A stroke with blended edges would come out thinner than expected,
    // because blended pixels do not match.
    for (int y = 3; y < face.height() - 3; ++y) {
        if (face.pixel(face.width() / 2, y) == ink)
            ++rows;
    }
    QCOMPARE(rows, expectedRows);
}

// Guards a condition on the page and then the click that depends on it. children() counts all
// QObjects and not just widgets, so giving the page a layout or a helper object breaks the count
// as surely as a fourth button would.
void TestFormInspector::areePageHoldsThreeChildren()
{
    MainWindow w;
    // With exactly three children the fill button leaves the press to the window.
    QCOMPARE(w.ui->aree->children().size(), 3);
    QCOMPARE(w.ui->fillAree->owner(), w.ui->aree);

    // The spy has to exist before the click, since it records only signals sent after its
    // creation.
    QSignalSpy clicked(w.ui->fillAree, &QPushButton::clicked);
    w.ui->tabWidgetGeometria->setCurrentIndex(1);
    // The window's click slot opens the picker once, and only that.
    ModalWatch picker(DialogTabellaRIempimenti::staticMetaObject, [](QDialog* d) { d->reject(); });
    // A modal dialog runs its own event loop, so this call could not return while the picker is
    // open. That is why the watch is set up first: its callback rejects the dialog and lets the
    // click finish.
    QTest::mouseClick(w.ui->fillAree, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(picker.shown(), 1);
    QVERIFY(!QApplication::activeModalWidget());
    // The button must not be left looking pressed once the picker has closed, even though the
    // dialog appeared in the middle of the click handling.
    QVERIFY(!w.ui->fillAree->isPressedDown());
}

void TestFormInspector::styleTabSettings()
{
    MainWindow w;
    QTabWidget* tabs = w.ui->tabWidgetGeometria;
    QVERIFY(!tabs->autoFillBackground());
    QCOMPARE(tabs->tabPosition(), QTabWidget::North);
    QCOMPARE(tabs->tabShape(), QTabWidget::Rounded);
    QCOMPARE(tabs->elideMode(), Qt::ElideNone);
    QVERIFY(!tabs->documentMode());
    QVERIFY(!tabs->tabBarAutoHide());

    // Fields carry no validator, mask or alignment: the window parses them.
    for (QLineEdit* field :
         {static_cast<QLineEdit*>(w.ui->xassolute), static_cast<QLineEdit*>(w.ui->yassolute),
          static_cast<QLineEdit*>(w.ui->zassolute), w.ui->dx, w.ui->dy, w.ui->dz, w.ui->lunghezza,
          w.ui->angolo}) {
        // Without a validator or mask the fields accept any text, including letters and an empty
        // string, so the code that reads them has to cope with input that is not a number.
        QVERIFY(!field->validator());
        QVERIFY(field->inputMask().isEmpty());
        QCOMPARE(field->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Checks that the Tab key visits widgets in the order of tabChain(). Names that the window does
// not have are skipped, and the rest must follow each other in the listed order.
void TestFormInspector::tabOrder()
{
    MainWindow w;
    QStringList present;
    QSet<QWidget*> members;
    for (const QString& name : tabChain()) {
        // The names and pointers are collected side by side: the list keeps the expected order,
        // and the set answers quickly whether a widget met on the walk belongs to it.
        if (QWidget* member = widget(w, name)) {
            present << name;
            members.insert(member);
        }
    }
    QCOMPARE(tabChain().size(), 128);
    // Because absent names are skipped above, a window lacking the strip would still pass the
    // walk. These samples from the strip must be present, which also ensures that the list is not
    // empty when its first entry is taken below.
    for (const char* name : {"tabWidgetCoordinate", "xassolute", "angolo", "tabWidgetGeometria",
                             "mostraMateriale", "toolButton_Tecnigrafo", "toolButton_parallelo_trac"})
        QVERIFY2(present.contains(QString::fromLatin1(name)), name);

    // Walking the focus chain from the first member meets the members in
    // the chain's order (the widgets in between are their own children).
    QWidget* first = widget(w, present.first());
    QStringList walked;
    QWidget* current = first;
    // The focus chain is a ring, so the walk ends at the starting widget at the latest, or earlier
    // once as many members were met as expected. Widgets outside the list are passed over. If the
    // ring ran A, C, B where A, B, C was expected, the collected names would differ at the second
    // place.
    do {
        if (members.contains(current))
            walked << current->objectName();
        current = current->nextInFocusChain();
    } while (current != first && walked.size() < present.size());
    QCOMPARE(walked, present);
}

// Each row names a page, the field that has the focus and the field that Tab must lead to. Within
// a page the moves form a closed ring, so Tab never leaves the coordinate fields.
void TestFormInspector::coordinateTab_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("modifiers");

    const int none = Qt::NoModifier;
    QTest::newRow("X to Y") << 0 << "xassolute"
                            << "yassolute" << none;
    QTest::newRow("Y to Z") << 0 << "yassolute"
                            << "zassolute" << none;
    QTest::newRow("Z back to X") << 0 << "zassolute"
                                 << "xassolute" << none;
    QTest::newRow("dX to dY") << 1 << "dx"
                              << "dy" << none;
    QTest::newRow("dY to dZ") << 1 << "dy"
                              << "dz" << none;
    QTest::newRow("dZ back to dX") << 1 << "dz"
                                   << "dx" << none;
    QTest::newRow("length to angle") << 2 << "lunghezza"
                                     << "angolo" << none;
    QTest::newRow("angle back to length") << 2 << "angolo"
                                          << "lunghezza" << none;
    // Ctrl+Tab is normally the shortcut by which a QTabWidget switches pages. In these fields it
    // has to act like a plain Tab and stay on the page.
    QTest::newRow("modifier ignored") << 1 << "dz"
                                      << "dx" << int(Qt::ControlModifier);
}

void TestFormInspector::coordinateTab()
{
    QFETCH(int, page);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, modifiers);

    MainWindow w;
    // The window's own wiring of the coordinate fields.
    w.ui->xassolute->setNextWidget(w.ui->yassolute);
    // The three absolute fields are linked into a ring, X to Y to Z and back to X. The other
    // fields get no such link here, so for them the move has to come from the event filter.
    w.ui->yassolute->setNextWidget(w.ui->zassolute);
    w.ui->zassolute->setNextWidget(w.ui->xassolute);
    // installEventFilter() does not take ownership, so the filter is made a child of the window
    // and goes away with it. The filter installed last is asked first, which puts this one ahead
    // of any that the window had already installed.
    auto* filter = new KeyPressTab(&w);
    for (QWidget* field : {static_cast<QWidget*>(w.ui->xassolute), static_cast<QWidget*>(w.ui->yassolute),
                           static_cast<QWidget*>(w.ui->zassolute), static_cast<QWidget*>(w.ui->dx),
                           static_cast<QWidget*>(w.ui->dy), static_cast<QWidget*>(w.ui->dz),
                           static_cast<QWidget*>(w.ui->lunghezza), static_cast<QWidget*>(w.ui->angolo)})
        field->installEventFilter(filter);

    // The page has to be in front before the focus is set, since a field on a hidden page cannot
    // receive it.
    w.ui->tabWidgetCoordinate->setCurrentIndex(page);
    w.activateWindow();
    // QApplication::focusWidget() reports a widget only while its window is active. Activation is
    // handled by the window system and takes time, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* source = widget<QLineEdit>(w, from);
    auto* target = widget<QLineEdit>(w, to);
    target->setText(QStringLiteral("12.5"));
    // Clears any selection left from setting the text, so that the selection found after the key
    // press can only come from the move.
    target->deselect();
    source->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), source);

    QTest::keyClick(source, Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::focusWidget(), target);
    // The whole content must be selected on arrival, so that typing replaces the old number. The
    // check after it makes sure that the Tab was not entered as a character into the field left
    // behind.
    QCOMPARE(target->selectedText(), QStringLiteral("12.5"));
    QCOMPARE(source->text(), QString());
}

// Renders the strip to make sure that it paints, and on request saves pictures of its pages for
// inspection by eye.
void TestFormInspector::grab()
{
    MainWindow w;
    w.resize(1300, 700);
    QWidget* inspector = w.ui->inspector;
    // The last group box ends at 870 + 41 = 911, so a width of 920 takes in the whole content, and
    // the window was made 1300 wide to leave room for it.
    const QPixmap shot = inspector->grab(QRect(0, 0, 920, inspector->height()));
    QVERIFY(!shot.isNull());
    // The drafting button shows its picture only.
    QCOMPARE(w.ui->toolButton_Tecnigrafo->text(), QString());

    // Without this environment variable no files are written and the test ends here. The directory
    // must already exist, because save() does not create it and a failed save fails the test.
    const QByteArray dir = qgetenv("VELTOCAD_GRAB_DIR");
    if (!dir.isEmpty()) {
        QVERIFY(shot.save(QFile::decodeName(dir) + QStringLiteral("/inspector.png")));
        // Page 0 is already in inspector.png. The loop switches both tab widgets together, so
        // inspector_1.png and inspector_2.png show the second and third pages of each.
        for (int page = 1; page < 3; ++page) {
            w.ui->tabWidgetCoordinate->setCurrentIndex(page);
            w.ui->tabWidgetGeometria->setCurrentIndex(page);
            QVERIFY(inspector->grab(QRect(0, 0, 920, inspector->height()))
                        .save(QFile::decodeName(dir) + QStringLiteral("/inspector_%1.png").arg(page)));
        }
    }
}

// The class with Q_OBJECT is defined in a source file and not in a header, so the code that moc
// generates for it has to be included after the definition, as the last line does.
VELTOCAD_TEST_MAIN(TestFormInspector)
#include "tst_form_strip.moc"
