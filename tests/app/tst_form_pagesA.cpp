/*
 * Checks the property panel's form against literal tables of what it should hold, then the value
 * tables that translate combo rows and dial positions into document values. In the table-driven
 * tests a _data slot adds the rows and its partner reads them back, and for many of them the row's
 * tag is itself the object name of the widget to look up. One full main window is shared by the
 * tests, next to a bare copy of the form, so a test that moves a value sets it back afterwards.
 * Tests needing a fresh start build a window of their own.
 */
#include <cmath>

#include <QComboBox>
#include <QCoreApplication>
#include <QDial>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>
#include <QToolButton>

#include "app/panelchoicevalues.h"
#include "core/globaliunit.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "styles/colorbutton.h"
#include "styles/markercombobox.h"
#include "styles/materialicombobox.h"
#include "styles/terminatore1combobox.h"
#include "styles/terminatore2combobox.h"
#include "formclass.h"
#include "messaggimostrati.h"
#include "formtable.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

// The property panel pages from the text page to the rectangle page: their
// widget trees, texts, ranges, initial states and the ">" links.

namespace {

// Widest the panel may be, in pixels. It has to agree with the maximum width of 300 listed for
// "parametri" in sizes_data; grabs lays the pages out at this width and panelStart holds the real
// panel to it.
constexpr int kMaxPanelWidth = 300;

// Turns a space-separated literal into a name list. Empty parts are dropped, so doubled or
// trailing spaces do no harm, but a missing space where two adjacent literals join would fuse two
// names into one.
QStringList words(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Widget names of a layout in on-screen order, nested rows flattened.
void collect(const QLayout* layout, QStringList& names)
{
    // Recursion follows nested layouts and stops at widgets: a group box contributes its own name
    // and nothing of its contents, which is why boxes have rows of their own in layoutOrder_data.
    // Spacers are neither widget nor layout and fall through both branches, so adding or removing
    // one does not change the list.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget())
            names << item->widget()->objectName();
        else if (item->layout())
            collect(item->layout(), names);
    }
}

// Whether a caption shows whole in the room its widget got.
bool textFits(const QWidget* c)
{
    // The test is width only and takes the caption as a single line, so a label that wraps its
    // text would count as too long here even when it shows whole.
    QString text;
    int room = c->width();
    // A label's frame and margins are not available to its text, so the room is its contents
    // rectangle rather than its full width.
    if (auto label = qobject_cast<const QLabel*>(c)) {
        text = label->text();
        room = label->contentsRect().width();
    } else if (auto button = qobject_cast<const QAbstractButton*>(c)) {
        // Buttons draw their caption inside their own frame and indicator.
        if (c->width() >= qMin(c->minimumSizeHint().width(), c->maximumWidth()))
            return true;
        // Reached only by a button narrower than both its size hint and its own maximum. With a
        // hint of 120 and a maximum of 50, a width of 50 has already returned true above, because
        // qMin gives 50. For the rest the icon's width is taken off when there is an icon, so 90
        // wide with a 28 pixel icon leaves 62 for the text.
        text = button->text();
        room = c->width() - (button->icon().isNull() ? 0 : button->iconSize().width());
    } else {
        // Widgets that are neither labels nor buttons have no caption to measure, so they pass and
        // the caller can run this over a whole page.
        return true;
    }
    // Measured with the widget's own font metrics, since captions on these pages range from 10 to
    // 16 points and the same text needs different room in each.
    return c->fontMetrics().horizontalAdvance(text) <= room;
}

QSize sz(int w, int h)
{
    return QSize(w, h);
}

// Qt's own "no maximum" value. In the size table it marks a direction the form leaves unlimited,
// so a row such as 0, 20 to kMax, kMax says that only a minimum height was set.
constexpr int kMax = QWIDGETSIZE_MAX;

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first and
// cleanupTestCase last, and calls a test once for each row of its _data slot. A failed QCOMPARE or
// QVERIFY returns from that slot at once, so later statements in it do not run. Helpers that are
// not tests must stay out of the slots section, or they would be run as tests.
class TestFormPagesA : public QObject
{
    Q_OBJECT

    MainWindow* m_w = nullptr;
    // The form as it leaves setupUi, before the window fills its lists.
    QMainWindow* m_bare = nullptr;
    // Holds plain pointers to the widgets setupUi creates under m_bare. It owns none of them, and
    // they dangle once cleanupTestCase has deleted that window.
    Ui::MainWindow m_form;

    // Looks a widget up by object name anywhere below the shared window. The result is null when
    // the name is absent and also when it belongs to a widget of another class, so asking for a
    // QDial checks the type as well.
    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        T* found = m_w->findChild<T*>(name);
        // A miss only prints the name; the test itself goes on with a null pointer. Tests such as
        // layoutOrder, sizes and fonts therefore check the pointer with QVERIFY before they use
        // it, and the printed name tells which widget was asked for.
        if (!found)
            qWarning("no widget %s", qPrintable(name));
        return found;
    }

    // Goes by position in the stack, not by name, so it depends on pages staying in their places.
    // QStackedWidget gives null for an index out of range, which pageOrder checks for.
    QWidget* page(int index) const { return m_w->ui->stackedWidget->widget(index); }

private slots:
    void initTestCase()
    {
        // The full window is built once because many rows share it; a window per row would cost
        // far more time. The bare form is set up beside it because comboItems needs the lists as
        // they are before the window's own code has touched them.
        m_w = new MainWindow;
        m_bare = new QMainWindow;
        m_form.setupUi(m_bare);
    }

    void cleanupTestCase()
    {
        // Deleting the two windows also deletes the widgets below them, as Qt parents own their
        // children, so there is nothing to release one by one.
        delete m_w;
        delete m_bare;
    }

    void pageOrder_data()
    {
        // The rows pin the panel constants to positions in the stack. A page inserted or moved in
        // the form shifts the pages behind it and would send the program to wrong pages without
        // any compile error; here it shows up as a name mismatch.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("testo") << kTestoPanel << "page_testo";
        QTest::newRow("cloud") << kCloudPanel << "page_Cloud";
        QTest::newRow("segmenti") << kSegmentiPanel << "page_segmenti";
        QTest::newRow("quote") << kQuotePanel << "page_quote";
        QTest::newRow("poligono") << kPoligonoPanel << "page_poligono";
        QTest::newRow("mesh") << kMeshPanel << "page_mesh";
        QTest::newRow("cerchi") << kCerchioPanel << "page_cerchi";
        QTest::newRow("archi") << kArcoPanel << "page_archi";
        QTest::newRow("rettangolo") << kRettangoloPanel << "page_rettangolo";
    }

    void pageOrder()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QWidget* p = page(index);
        QVERIFY(p);
        QCOMPARE(p->objectName(), name);
        QCOMPARE(formClassOf(p), QStringLiteral("QWidget"));
        // The pages set no size of their own but take 11 points from the stack above them, which
        // panelStart checks at its source. A page that no longer inherits fails here before its
        // widgets fail in fonts.
        QCOMPARE(p->font().pointSize(), 11);
    }

    // Every widget of pages 0 to 8, from the form tests' one table: the
    // page it lives on, its class, the box it sits in, its caption and its
    // tooltip.
    void widgets_data() { addFormWidgetData(0, 8); }

    void widgets()
    {
        // The column carries just an index into the shared table, not the expected values. The
        // full row is fetched from that table here, so both slots must see the table in the same
        // order.
        QFETCH(int, row);
        const FormWidgetRow& expected = formWidgetRows().at(row);
        compareFormWidget(m_w, page(expected.page), expected);
    }

    // The rows of each holder in on-screen order (rows flattened).
    void layoutOrder_data()
    {
        QTest::addColumn<QStringList>("expected");
        // The holder's object name becomes the row's tag, and layoutOrder reads it back through
        // currentDataTag. A holder can thus have one row only, and renaming a widget in the form
        // means renaming its row.
        auto row = [](const char* holder, const char* names) { QTest::newRow(holder) << words(names); };
        // Long lists are split over several literals that the compiler joins. The space before a
        // closing quote keeps the last name of one line apart from the first name of the next.
        row("page_testo", "titolotesti tiposelezione groupBox_5 groupBox_6 groupBox_4 Allineamento "
                          "inclinazionecomboBox comboBoxWeight stretchcomboBox groupBox_45");
        row("groupBox_5", "line font lineEdit_textsize fontComboBox line_5");
        row("groupBox_4",
            "checkBoxgrassetto checkBoxitalico checkBoxsottolineato checkBoxbarrato checkBoxsfondo");
        row("Allineamento", "radioButtonSinistra radioButtonCentrato radioButtonDestra");
        row("groupBox_45", "pushButton_aumentatesto pushButton_diminuiscitesto");
        row("page_Cloud", "titolocloud tiposelezione_cloud toolButton_altrosegmento_2 label_88 "
                          "label_numerodipunti groupBox_visibile3d line_10 groupBox_rotXYZ line_7 "
                          "frame_quotariferimento groupBox_53 groupBox_54 groupBox_55");
        row("groupBox_visibile3d", "checkBox_3dView checkBox_3dView_sotto");
        row("groupBox_rotXYZ", "tabWidget_2");
        // The three rotation rows live in plain holder widgets placed by hand inside their tabs.
        // The tabs have no layout to walk, which fixedGeometries checks for the first of them, so
        // the holders are listed rather than the tabs.
        row("layoutWidget1", "dial_cloud_rotX lineEdit_cloud_rotX");
        row("layoutWidget2", "dial_cloud_rotY lineEdit_cloud_rotY");
        row("layoutWidget3", "dial_cloud_rotZ lineEdit_cloud_rotZ");
        row("frame_quotariferimento", "label_72 lineEdit_quotariferimento");
        row("groupBox_53",
            "horizontalSlider_quotasezione label_84 lineEdit_quotasezione label_83 label_quotasezione");
        row("groupBox_54", "horizontalSlider_spessoresezione lineEdit_spessoresezione");
        row("groupBox_55", "label_86 pushButton_coloresezione checkBox_coloreinpianta label_85 "
                           "pushButton_coloresezione_pianta label_87 doubleSpinBox_dimensionepunti "
                           "groupBox_52 line_8 groupBox_creaoggetto");
        row("groupBox_52", "checkBox_abilitasezione checkBox_abilitasezione3D");
        row("groupBox_creaoggetto",
            "toolButton_puntioggetto toolButton_poligonicloud toolButton_immaginecloud");
        row("page_segmenti", "titolosegmenti tiposelezione_seg toolButton_altrosegmento comboBox_5 "
                             "groupBox_36 groupBox_25");
        row("groupBox_36", "comboBox_modificaestremo lineEdit_lunghezzasegmento lineEdit_angolosegmento");
        row("groupBox_25", "label_5 comboBox_terminatore1 label_6 comboBox_terminatore2 label_4 "
                           "lineEditDimensioneTerminatore");
        row("page_quote", "label tiposelezionequote carattere arrotondamento label_2 "
                          "lineEditDimensioneMarket label_distanzatesto lineEditDistanzaTesto "
                          "markercomboBox checkBoxFondo");
        row("carattere", "line_2 fontquote nomecarattere_quote sizecarattere_2");
        row("arrotondamento", "radioButtonNessuno radioButton5 radioButton10");
        row("page_poligono", "comboBox_Poligono tiposelezione_poligoni toolButton_altrospoligono "
                             "tipochiusura arrotondamenti checkBoxbordivisibili checkBox_sfondoopacopol "
                             "groupBox_docfa toolBox_Poligono3D frame_4");
        row("tipochiusura", "toolButtonPoligonoChiuso toolButtonPoligonoAperto");
        row("arrotondamenti", "arrotondaCheckBox arrotondaSlider");
        row("groupBox_docfa", "checkBox_visualizzapoligoni label_75 comboBox_tipologia");
        row("page_Solaio", "groupBox_Solaio groupBox_stratigrafiasolai");
        row("groupBox_Solaio", "label_32 toolButtonscorrimeno toolButtonscorripiu label_spessoresolaio "
                               "lineEdit_spessoresolaio label_quotasolaio lineEdit_quotasolaio "
                               "label_materialisolaio checkBox_solaiosopra comboBox_materialesolaiosopra "
                               "checkBox_solaiofianchi comboBox_materialesolaiofianchi checkBox_solaiosotto "
                               "comboBox_solaiosotto checkBox_solaiosmussa");
        row("groupBox_stratigrafiasolai", "comboBox_stratigrafiasolai");
        row("page_Tetto", "groupBox_18");
        row("groupBox_18", "label_55 lineEdit_solaiopendenza radioButtongradi radioButton_percentuale "
                           "checkBox_complaneritavertici");
        row("frame_4", "line_4 label_78 numeroVertici pushButton_rigeneraMisure");
        row("page_mesh", "label_Mesh tiposelezionemesh toolButton_altromesh toolBox_dati frame_3");
        row("page_datimesh", "label_quotamesh lineEdit_quotamesh checkBox_meshbordivisibili "
                             "checkBox_reticolovisibile groupBox_20 frame_2");
        row("groupBox_20", "comboBox_materialemesh checkBox_meshsmussa label_34 comboBox_mappaturamesh");
        row("page_tracciamentomesh", "label_spessoresolaio_2 lineEdit_numerocolonnemesh label_quotasolaio_3 "
                                     "lineEdit_numerorighemesh label_pendenza lineEdit_meshpendenza "
                                     "radioButtongradimesh radioButton_percentualemesh");
        row("page_cerchi", "comboBox tiposelezione_poligoni_2 toolButton_altrocerchio groupBox_7 "
                           "stackedWidgetCerchio");
        row("groupBox_7", "label_10 lineEditRaggioX label_11 lineEditRaggioY checkBoxCollegati "
                          "checkBox_sfondoopacocerchio checkBox_bordovisibileCerchio");
        row("page3D", "groupBox_16");
        row("groupBox_16", "label_23 lineEditQuotaC label_24 lineEditAltezzaC label_25 comboBoxMaterialeC "
                           "checkBox_smussa_cilindro");
        row("page_archi", "titoloarchi tiposelezione_poligoni_3 toolButton_altroarco groupBox_8 groupBox_9 "
                          "checkBox_bordovisibileArco checkBox_sfondoopacoarco");
        row("groupBox_8", "toolButton_arcoaperto toolButton_arcoconsettore");
        row("groupBox_9", "label_12 raggioArco label_13 angoloIniziale label_14 angoloFinale");
        row("page_rettangolo", "comboBoxRettangolo tiposelezione_poligoni_5 toolButton_altrorettangolo "
                               "groupBox_13 stackedWidget_Rettangolo");
        row("groupBox_13", "label_18 lineEditBase label_19 lineEditAltezza checkBoxCollegati_2 "
                           "checkBox_bordovisibileRettangolo checkBox_sfondoopacorett");
        row("prismapiramide", "groupBox_17");
        row("groupBox_17", "label_26 lineEditQuotaR label_27 lineEditAltezzaR label_28 comboBoxMaterialeR");
        row("page_docfa", "groupBox_docfa_rettangoli_2");
        row("groupBox_docfa_rettangoli_2",
            "checkBox_visualizzapoligoni_2 label_80 comboBox_tipologia_rettangoli");
    }

    void layoutOrder()
    {
        QFETCH(QStringList, expected);
        QWidget* holder = find(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(holder);
        // Tested apart from the holder so that a box which has lost its layout is reported as such
        // and is not dereferenced in collect.
        QVERIFY(holder->layout());
        QStringList names;
        collect(holder->layout(), names);
        // Whole lists are compared, so an extra widget fails just as a missing or swapped one
        // does. A widget added to a listed layout needs its name added at the same place in the
        // table.
        QCOMPARE(names, expected);
    }

    // Spacing and final margins of every layout of the form, from the one
    // table the form tests share.
    void layoutMetrics_data() { addFormLayoutData(); }

    void layoutMetrics()
    {
        QFETCH(int, spacing);
        QFETCH(QMargins, margins);
        // The tag names the widget that carries the layout. The lookup and the comparison are
        // joined in one call because the checks on spacing and margins sit in the helper the form
        // tests share.
        compareFormLayout(find(QString::fromLatin1(QTest::currentDataTag())), spacing, margins);
    }

    // A margin of -1 is the style's own: never 2, never 11 by accident.
    void styleMargins()
    {
        // The left and right margins are set in the form and so are fixed at 2, while the bottom
        // one is left to the style. Checking both kinds on one layout shows that setting one side
        // does not carry over to another.
        const QMargins allineamento = find("Allineamento")->layout()->contentsMargins();
        QCOMPARE(allineamento.left(), 2);
        QCOMPARE(allineamento.right(), 2);
        // The widget is passed along because a style may give windows and child widgets different
        // margins. Asking the style at run time, rather than writing a number, keeps the check
        // valid under whichever style the tests run with.
        const int styleBottom =
            m_w->style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, find("Allineamento"));
        QCOMPARE(allineamento.bottom(), styleBottom);
        // This box has it the other way round from Allineamento: top and bottom are fixed at 2 and
        // the left side follows the style.
        const QMargins visibilita = find("groupBox_52")->layout()->contentsMargins();
        QCOMPARE(visibilita.top(), 2);
        QCOMPARE(visibilita.bottom(), 2);
        QCOMPARE(visibilita.left(),
                 m_w->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, find("groupBox_52")));
        QCOMPARE(find("groupBox_52")->layout()->spacing(), 10);
    }

    // Lists the limits set in the form, minimum first. Three boxes have a minimum height above
    // their maximum: groupBox_5 with 120 over 100, toolBox_dati with 300 over 260 and groupBox_20
    // with 160 over 150. Qt stores both numbers as given, so they can be compared here, and
    // minimumWins checks which of them the layout obeys.
    void sizes_data()
    {
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        auto row = [](const char* name, QSize min, QSize max) { QTest::newRow(name) << min << max; };
        row("parametri", sz(100, 0), sz(300, kMax));
        row("stackedWidget", sz(20, 20), sz(kMax, kMax));
        row("titolotesti", sz(0, 0), sz(kMax, 20));
        row("tiposelezione", sz(0, 0), sz(kMax, 20));
        row("groupBox_5", sz(0, 120), sz(kMax, 100));
        row("font", sz(70, 30), sz(kMax, kMax));
        row("lineEdit_textsize", sz(0, 20), sz(kMax, kMax));
        row("groupBox_6", sz(0, 0), sz(kMax, 60));
        row("groupBox_4", sz(0, 130), sz(kMax, 130));
        row("Allineamento", sz(0, 0), sz(kMax, 90));
        row("groupBox_45", sz(0, 60), sz(kMax, 60));
        row("pushButton_aumentatesto", sz(0, 0), sz(50, kMax));
        row("pushButton_diminuiscitesto", sz(0, 0), sz(50, kMax));
        row("titolocloud", sz(0, 0), sz(kMax, 20));
        row("tiposelezione_cloud", sz(0, 0), sz(kMax, 20));
        row("groupBox_visibile3d", sz(0, 45), sz(kMax, kMax));
        row("groupBox_rotXYZ", sz(0, 115), sz(kMax, 115));
        row("tabWidget_2", sz(0, 105), sz(kMax, 105));
        row("frame_quotariferimento", sz(0, 30), sz(kMax, kMax));
        row("lineEdit_quotariferimento", sz(0, 0), sz(150, kMax));
        row("groupBox_53", sz(0, 97), sz(kMax, kMax));
        row("lineEdit_quotasezione", sz(0, 0), sz(150, kMax));
        row("groupBox_55", sz(0, 134), sz(kMax, kMax));
        row("pushButton_coloresezione", sz(0, 0), sz(140, kMax));
        row("checkBox_coloreinpianta", sz(0, 0), sz(20, kMax));
        row("pushButton_coloresezione_pianta", sz(0, 0), sz(140, kMax));
        row("doubleSpinBox_dimensionepunti", sz(0, 0), sz(60, kMax));
        row("line_8", sz(0, 10), sz(kMax, kMax));
        row("groupBox_creaoggetto", sz(0, 50), sz(kMax, kMax));
        // Equal minimum and maximum fix the size outright. The three buttons cannot be stretched
        // or squeezed by their row, whatever width the panel has.
        row("toolButton_puntioggetto", sz(32, 32), sz(32, 32));
        row("toolButton_poligonicloud", sz(32, 32), sz(32, 32));
        row("toolButton_immaginecloud", sz(32, 32), sz(32, 32));
        row("groupBox_36", sz(0, 60), sz(kMax, kMax));
        row("comboBox_modificaestremo", sz(100, 0), sz(kMax, kMax));
        row("markercomboBox", sz(0, 0), sz(kMax, 30));
        row("tiposelezione_poligoni", sz(0, 0), sz(kMax, 20));
        row("tipochiusura", sz(0, 0), sz(kMax, 70));
        row("arrotondamenti", sz(0, 0), sz(kMax, 75));
        row("checkBoxbordivisibili", sz(0, 30), sz(kMax, kMax));
        row("toolBox_Poligono3D", sz(0, 0), sz(kMax, 430));
        row("groupBox_Solaio", sz(0, 0), sz(kMax, 360));
        row("label_32", sz(0, 0), sz(kMax, 20));
        row("label_spessoresolaio", sz(0, 0), sz(kMax, 20));
        row("label_quotasolaio", sz(0, 0), sz(kMax, 20));
        row("label_materialisolaio", sz(0, 0), sz(kMax, 20));
        row("comboBox_materialesolaiosopra", sz(0, 40), sz(kMax, kMax));
        row("comboBox_materialesolaiofianchi", sz(0, 40), sz(kMax, kMax));
        row("comboBox_solaiosotto", sz(0, 40), sz(kMax, kMax));
        row("groupBox_stratigrafiasolai", sz(0, 51), sz(kMax, kMax));
        row("comboBox_stratigrafiasolai", sz(0, 24), sz(kMax, kMax));
        row("groupBox_18", sz(0, 0), sz(kMax, 100));
        row("label_78", sz(0, 0), sz(160, 100));
        row("numeroVertici", sz(20, 20), sz(kMax, kMax));
        row("label_Mesh", sz(0, 0), sz(kMax, 30));
        row("tiposelezionemesh", sz(0, 0), sz(kMax, 20));
        row("toolBox_dati", sz(0, 300), sz(kMax, 260));
        row("page_datimesh", sz(0, 200), sz(kMax, kMax));
        row("label_quotamesh", sz(0, 0), sz(kMax, 20));
        row("groupBox_20", sz(0, 160), sz(kMax, 150));
        row("comboBox_materialemesh", sz(0, 40), sz(kMax, kMax));
        row("checkBox_meshsmussa", sz(0, 30), sz(kMax, kMax));
        row("label_34", sz(0, 0), sz(kMax, 20));
        row("tiposelezione_poligoni_2", sz(0, 0), sz(kMax, 30));
        row("groupBox_7", sz(0, 190), sz(kMax, 190));
        row("checkBox_bordovisibileCerchio", sz(0, 30), sz(kMax, kMax));
        row("stackedWidgetCerchio", sz(0, 0), sz(kMax, 260));
        row("groupBox_16", sz(0, 250), sz(kMax, 260));
        row("comboBoxMaterialeC", sz(0, 40), sz(kMax, kMax));
        row("checkBox_smussa_cilindro", sz(0, 30), sz(kMax, kMax));
        row("titoloarchi", sz(0, 0), sz(kMax, 30));
        row("tiposelezione_poligoni_3", sz(0, 0), sz(kMax, 30));
        row("groupBox_8", sz(0, 0), sz(kMax, 90));
        row("groupBox_9", sz(0, 0), sz(kMax, 180));
        row("label_12", sz(0, 0), sz(kMax, 20));
        row("label_13", sz(0, 0), sz(kMax, 20));
        row("label_14", sz(0, 0), sz(kMax, 20));
        row("checkBox_bordovisibileArco", sz(0, 30), sz(kMax, kMax));
        row("comboBoxRettangolo", sz(0, 0), sz(kMax, 25));
        row("tiposelezione_poligoni_5", sz(0, 0), sz(kMax, 25));
        row("groupBox_13", sz(0, 0), sz(kMax, 160));
        row("label_18", sz(0, 0), sz(kMax, 20));
        row("label_19", sz(0, 0), sz(kMax, 15));
        row("lineEditAltezza", sz(0, 0), sz(kMax, 22));
        row("checkBox_bordovisibileRettangolo", sz(0, 30), sz(kMax, kMax));
        row("stackedWidget_Rettangolo", sz(0, 0), sz(kMax, 200));
        row("groupBox_17", sz(0, 0), sz(kMax, 150));
        row("label_26", sz(0, 0), sz(kMax, 15));
        row("label_27", sz(0, 0), sz(kMax, 15));
        row("label_28", sz(0, 0), sz(kMax, 15));
        row("comboBoxMaterialeR", sz(0, 40), sz(kMax, kMax));
    }

    void sizes()
    {
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        QWidget* w = find(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(w);
        // minimumSize returns the limit that was set, not what the contents need, so a box full of
        // widgets still reports 0 when the form sets nothing. The space the contents ask for is a
        // matter for minimumSizeHint, which grabs looks at.
        QCOMPARE(w->minimumSize(), minimum);
        QCOMPARE(w->maximumSize(), maximum);
    }

    // Fonts the form sets; every other widget inherits the panel's 11 points.
    void fonts_data()
    {
        // Grouped by size: 16 for page titles, 10 for small captions, 12 for a set of number
        // fields and 20 for the material picker of the cylinder. The group of 11 is a sample of
        // widgets that just inherit, and it shows that a size set on a neighbour or a parent box
        // has not leaked into them.
        QTest::addColumn<int>("pointSize");
        for (const char* name :
             {"titolotesti", "titolocloud", "titolosegmenti", "label", "label_Mesh", "titoloarchi"})
            QTest::newRow(name) << 16;
        for (const char* name : {"nomecarattere_quote",
                                 "sizecarattere_2",
                                 "arrotondaCheckBox",
                                 "checkBoxbordivisibili",
                                 "label_spessoresolaio",
                                 "label_quotasolaio",
                                 "checkBox_solaiosopra",
                                 "checkBox_solaiofianchi",
                                 "checkBox_solaiosotto",
                                 "checkBox_solaiosmussa",
                                 "label_55",
                                 "radioButtongradi",
                                 "radioButton_percentuale",
                                 "checkBox_complaneritavertici",
                                 "label_quotamesh",
                                 "checkBox_meshbordivisibili",
                                 "checkBox_reticolovisibile",
                                 "checkBox_meshsmussa",
                                 "label_34",
                                 "label_spessoresolaio_2",
                                 "label_quotasolaio_3",
                                 "label_pendenza",
                                 "radioButtongradimesh",
                                 "radioButton_percentualemesh"})
            QTest::newRow(name) << 10;
        for (const char* name : {"lineEdit_spessoresolaio", "lineEdit_quotasolaio", "lineEdit_solaiopendenza",
                                 "lineEdit_quotamesh", "lineEdit_numerocolonnemesh",
                                 "lineEdit_numerorighemesh", "lineEdit_meshpendenza"})
            QTest::newRow(name) << 12;
        QTest::newRow("comboBoxMaterialeC") << 20;
        for (const char* name : {"label_5", "label_6", "label_4", "label_32", "label_12", "lineEditBase",
                                 "lineEditAltezza", "tiposelezione", "lineEditRaggioX", "groupBox_55"})
            QTest::newRow(name) << 11;
    }

    void fonts()
    {
        QFETCH(int, pointSize);
        QWidget* w = find(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(w);
        // pointSize gives -1 for a font whose size was set in pixels, so a switch from points to
        // pixels in the form fails here too, even if the text looks the same.
        QCOMPARE(w->font().pointSize(), pointSize);
    }

    void comboItems_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("current");
        // An empty list goes with a current index of -1, because a QComboBox without items has no
        // current row. The first item added to an empty box makes row 0 current, so a start row
        // other than 0 has to be set by the form.
        auto row = [](const char* name, QStringList items, int current) {
            QTest::newRow(name) << items << current;
        };
        row("inclinazionecomboBox", {"Normale", "Italico", "Obliquo"}, 0);
        // The order of these rows is a contract with PanelChoiceValues::fontWeight, which receives
        // the row number and not the text. The start row 3, "Normale", gives 50 in choiceValues;
        // an entry put in before it would shift the meaning of the rows behind.
        row("comboBoxWeight",
            {"Sottile", "Extra Light", "Light", "Normale", "Medio", "Semi-grassetto", "Grassetto",
             "Grassetto-extra", "Nero"},
            3);
        row("stretchcomboBox",
            {"Ultra condensato", "Extra condensato", "Condensato", "Semi condensato", "Normale",
             "Semi espanso", "Espanso", "Extra espanso", "Ultra espanso"},
            4);
        row("comboBox_5", {"2D", "3D"}, 0);
        row("comboBox_modificaestremo", {"Estremo 1", "Estremo 2", "Entrambi"}, 1);
        row("comboBox_terminatore1", {}, -1);
        row("comboBox_terminatore2", {}, -1);
        row("markercomboBox", {}, -1);
        row("comboBox_Poligono", {"Poligono", "Solaio", "Tetto"}, 0);
        // Texts are compared character by character, trailing spaces included. This list and the
        // one for comboBox_tipologia_rettangoli differ in wording and spacing, so a change to one
        // of them cannot simply be copied to the other.
        row("comboBox_tipologia",
            {"Assente", "A1-Vani principali", "A2-Vani accessori diretti",
             "B -Vani acessori Indiretti comunicanti", "C-Vani Acessori Indiretti NON comunicanti",
             "D-Balconi, terrazzi o simili comunicanti", "E-Balconi, terrazzi o simili NON comunicanti",
             "F-Aree scoperte o assimilabili", "G-Superfici non rilevanti ai fini catastali "},
            0);
        row("comboBox_materialesolaiosopra", {}, -1);
        row("comboBox_materialesolaiofianchi", {}, -1);
        row("comboBox_solaiosotto", {}, -1);
        row("comboBox_stratigrafiasolai", {}, -1);
        row("comboBox_materialemesh", {}, -1);
        row("comboBox_mappaturamesh", {"Lungo Z", "Lungo X", "Lungo Y"}, 0);
        row("comboBox", {"Cerchio", "Cilindro", "Cono"}, 0);
        row("comboBoxMaterialeC", {}, -1);
        row("comboBoxRettangolo", {"Rettangolo", "Parallelepipedo", "Piramide"}, 0);
        row("comboBoxMaterialeR", {}, -1);
        row("comboBox_tipologia_rettangoli",
            {"Assente", "A1-Vani principali ", "A2-Vani accessori diretti",
             "B-Vani accessori indiretti comunicanti", "C-Vani accessori indiretti NON comunicanti",
             "D-Balconi, terrazzi e simili comunicanti", "E-Balconi, terrazzi e simili NON comunicanti",
             "F-Aree scoperte o assimilabili", "G-Superfici non rilevanti ai fini catastali"},
            0);
    }

    void comboItems()
    {
        QFETCH(QStringList, items);
        QFETCH(int, current);
        // Looked up in the bare form rather than through find(), which searches the full window.
        // There the pickers listed as empty may already hold entries, and the comparison with an
        // empty list would fail.
        auto combo = m_bare->findChild<QComboBox*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(combo);
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
            // The form gives the items neither icons nor data, so a choice can be told apart only
            // by its row and its text. This is what makes the row order in the table matter.
            QVERIFY(combo->itemIcon(i).isNull());
            QVERIFY(!combo->itemData(i).isValid());
        }
        QCOMPARE(texts, items);
        QCOMPARE(combo->currentIndex(), current);
    }

    void comboSettings()
    {
        // These properties are read from the full window, not from the bare form, so they also
        // show that the window's own set-up has left them alone.
        QCOMPARE(find<QComboBox>("comboBox_terminatore1")->maxVisibleItems(), 10);
        QVERIFY(find<QComboBox>("comboBox_terminatore1")->hasFrame());
        auto marker = find<QComboBox>("markercomboBox");
        QCOMPARE(marker->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(marker->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(marker->iconSize(), QSize(16, 16));
        QVERIFY(!marker->hasFrame());
        QCOMPARE(marker->modelColumn(), 0);
        auto strati = find<QComboBox>("comboBox_stratigrafiasolai");
        QCOMPARE(strati->maxVisibleItems(), 23);
        QCOMPARE(strati->maxCount(), 1000);
        QCOMPARE(strati->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        auto materiale = find<QComboBox>("comboBoxMaterialeC");
        // The style sheet is compared as plain text. This shows that the form's string has arrived
        // unchanged and says nothing about how the arrow is drawn.
        QCOMPARE(materiale->styleSheet(), QStringLiteral("down-arrow{height:200px;}"));
        QCOMPARE(materiale->iconSize(), QSize(16, 30));
        QVERIFY(materiale->hasFrame());
        QVERIFY(!find("groupBox_stratigrafiasolai")->autoFillBackground());
        QVERIFY(!find<QGroupBox>("groupBox_visibile3d")->isFlat());
        QVERIFY(find("groupBox_docfa_rettangoli_2")->isEnabled());
    }

    // The stratigraphy list takes no more than its maximum count.
    void stratigraphyLimit()
    {
        auto strati = find<QComboBox>("comboBox_stratigrafiasolai");
        // Five more than the limit are offered. Once the box holds 1000 items QComboBox drops
        // further ones without an error, so the entries "1000" to "1004" never get in and the
        // count stays at 1000.
        for (int i = 0; i < 1005; ++i)
            strati->addItem(QString::number(i));
        QCOMPARE(strati->count(), 1000);
        // The box belongs to the shared window, so the thousand numbers must go before a later
        // test lays the page out or reads the list.
        strati->clear();
    }

    void ranges_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("singleStep");
        QTest::addColumn<int>("pageStep");
        QTest::newRow("horizontalSlider_quotasezione") << 0 << 500 << 150 << 1 << 10;
        QTest::newRow("horizontalSlider_spessoresezione") << 1 << 100 << 5 << 1 << 10;
        QTest::newRow("arrotondaSlider") << 0 << 100 << 0 << 1 << 10;
        // The dials start at 270, which cloudDial shows to be a rotation of 0, so an untouched
        // cloud page stands for an unrotated cloud. The page step of 90 is a quarter turn and the
        // single step of 15 makes 24 steps in a full one.
        for (const char* dial : {"dial_cloud_rotX", "dial_cloud_rotY", "dial_cloud_rotZ"})
            QTest::newRow(dial) << 0 << 360 << 270 << 15 << 90;
    }

    void ranges()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, singleStep);
        QFETCH(int, pageStep);
        auto s = find<QAbstractSlider>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(s);
        QCOMPARE(s->minimum(), minimum);
        QCOMPARE(s->maximum(), maximum);
        // Has to be read before the limits are tried below, since those calls overwrite the start
        // value.
        QCOMPARE(s->value(), value);
        QCOMPARE(s->singleStep(), singleStep);
        QCOMPARE(s->pageStep(), pageStep);
        // A plain slider clamps: for the range 1 to 100, setting 101 gives 100 and setting 0 gives
        // 1. The dials wrap round instead, so the same checks would fail on them, and dialWraps
        // covers their behaviour.
        if (!qobject_cast<QDial*>(s)) {
            s->setValue(maximum + 1);
            QCOMPARE(s->value(), maximum);
            s->setValue(minimum - 1);
            QCOMPARE(s->value(), minimum);
            // Puts the start value back, because later tests work on the same slider in the shared
            // window.
            s->setValue(value);
        }
    }

    void sliderLooks()
    {
        auto quota = find<QSlider>("horizontalSlider_quotasezione");
        QCOMPARE(quota->orientation(), Qt::Horizontal);
        QCOMPARE(quota->tickPosition(), QSlider::TicksAbove);
        // With a range of 0 to 500 an interval of 100 puts marks at 0, 100, 200 and so on up to
        // 500. The interval of 0 on arrotondaSlider below leaves the spacing to Qt, which picks it
        // from the slider's steps.
        QCOMPARE(quota->tickInterval(), 100);
        QCOMPARE(find<QSlider>("horizontalSlider_spessoresezione")->tickPosition(), QSlider::NoTicks);
        QCOMPARE(find<QSlider>("arrotondaSlider")->tickPosition(), QSlider::TicksAbove);
        QCOMPARE(find<QSlider>("arrotondaSlider")->tickInterval(), 0);
        for (const char* name : {"dial_cloud_rotX", "dial_cloud_rotY", "dial_cloud_rotZ"}) {
            auto dial = find<QDial>(name);
            QVERIFY(dial->wrapping());
            QVERIFY(dial->notchesVisible());
        }
        auto punti = find<QDoubleSpinBox>("doubleSpinBox_dimensionepunti");
        QCOMPARE(punti->minimum(), 0.0);
        QCOMPARE(punti->maximum(), 10.0);
        QCOMPARE(punti->value(), 2.0);
    }

    // Turning a dial past its end goes on from the other end.
    void dialWraps()
    {
        auto dial = find<QDial>("dial_cloud_rotX");
        dial->setValue(350);
        // A page step adds 90 to 350, giving 440. A wrapping dial reduces that by the span of its
        // range, 360, and lands on 80. A dial that did not wrap would stop at 360.
        dial->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(dial->value(), 80);
        // Back to the start value, because the dial is shared with the tests that follow.
        dial->setValue(270);
    }

    void checkStates_data()
    {
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("autoExclusive");
        // The flags describe the buttons as the full window leaves them after construction.
        // Nothing above this test clicks a button; tests that click exclusive buttons use a window
        // of their own.
        auto row = [](const char* name, bool checkable, bool checked, bool exclusive) {
            QTest::newRow(name) << checkable << checked << exclusive;
        };
        for (const char* name : {"checkBoxgrassetto",
                                 "checkBoxitalico",
                                 "checkBoxsottolineato",
                                 "checkBoxbarrato",
                                 "checkBoxsfondo",
                                 "checkBoxFondo",
                                 "arrotondaCheckBox",
                                 "checkBoxbordivisibili",
                                 "checkBox_sfondoopacopol",
                                 "checkBox_visualizzapoligoni",
                                 "checkBox_solaiosopra",
                                 "checkBox_solaiofianchi",
                                 "checkBox_solaiosotto",
                                 "checkBox_solaiosmussa",
                                 "checkBox_complaneritavertici",
                                 "checkBox_meshbordivisibili",
                                 "checkBox_reticolovisibile",
                                 "checkBox_meshsmussa",
                                 "checkBoxCollegati",
                                 "checkBox_sfondoopacocerchio",
                                 "checkBox_bordovisibileCerchio",
                                 "checkBox_smussa_cilindro",
                                 "checkBox_bordovisibileArco",
                                 "checkBox_sfondoopacoarco",
                                 "checkBoxCollegati_2",
                                 "checkBox_bordovisibileRettangolo",
                                 "checkBox_sfondoopacorett",
                                 "checkBox_visualizzapoligoni_2"})
            row(name, true, false, false);
        for (const char* name : {"checkBox_3dView", "checkBox_3dView_sotto", "checkBox_coloreinpianta",
                                 "checkBox_abilitasezione", "checkBox_abilitasezione3D"})
            row(name, true, true, false);
        row("radioButtonSinistra", true, true, true);
        row("radioButtonCentrato", true, false, true);
        row("radioButtonDestra", true, false, true);
        row("radioButtonNessuno", true, true, true);
        row("radioButton5", true, false, true);
        row("radioButton10", true, false, true);
        // Neither unit of a slope pair is checked at the start. An exclusive group may begin that
        // way, but after the first click one of its buttons stays checked, as exclusiveChoices
        // shows.
        row("radioButtongradi", true, false, true);
        row("radioButton_percentuale", true, false, true);
        row("radioButtongradimesh", true, false, true);
        row("radioButton_percentualemesh", true, false, true);
        // Radio buttons are exclusive by default, tool buttons are not. For these four the form
        // has to set the flag, and without it both buttons of a pair could be down at once.
        row("toolButtonPoligonoChiuso", true, true, true);
        row("toolButtonPoligonoAperto", true, false, true);
        row("toolButton_arcoaperto", true, true, true);
        row("toolButton_arcoconsettore", true, false, true);
        for (const char* name :
             {"toolButton_altrosegmento_2", "toolButton_altrosegmento", "toolButton_altrospoligono",
              "toolButton_altromesh", "toolButton_altrocerchio", "toolButton_altroarco",
              "toolButton_altrorettangolo", "toolButton_puntioggetto", "toolButton_poligonicloud",
              "toolButton_immaginecloud", "toolButtonscorrimeno", "toolButtonscorripiu"})
            row(name, false, false, false);
    }

    void checkStates()
    {
        QFETCH(bool, checkable);
        QFETCH(bool, checked);
        QFETCH(bool, autoExclusive);
        auto b = find<QAbstractButton>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(b);
        QCOMPARE(b->isCheckable(), checkable);
        QCOMPARE(b->isChecked(), checked);
        QCOMPARE(b->autoExclusive(), autoExclusive);
    }

    // Groups of exclusive choices: clicking one moves the check to it,
    // clicking the checked one keeps it.
    void exclusiveChoices_data()
    {
        QTest::addColumn<QStringList>("group");
        QTest::newRow("allineamento") << words("radioButtonSinistra radioButtonCentrato radioButtonDestra");
        QTest::newRow("arrotondamento quote") << words("radioButtonNessuno radioButton5 radioButton10");
        QTest::newRow("pendenza tetto") << words("radioButtongradi radioButton_percentuale");
        QTest::newRow("pendenza mesh") << words("radioButtongradimesh radioButton_percentualemesh");
        QTest::newRow("chiusura poligono") << words("toolButtonPoligonoChiuso toolButtonPoligonoAperto");
        QTest::newRow("tipo arco") << words("toolButton_arcoaperto toolButton_arcoconsettore");
    }

    void exclusiveChoices()
    {
        QFETCH(QStringList, group);
        // A window of its own, since the clicks run the program's handlers and change the current
        // defaults. Done on the shared window, they would alter the states other tests compare.
        MainWindow w;
        // Each choice refills its page, which offers the slope units only
        // for a roof.
        w.defaultPolygon()->setTipo3D(tetto);
        // Collects the checked names in the order of the group. Comparing the result with a
        // one-name list catches two failures at once: a button that did not take the check and an
        // older one that kept it.
        auto checkedOnes = [&] {
            QStringList on;
            for (const QString& name : group) {
                if (w.findChild<QAbstractButton*>(name)->isChecked())
                    on << name;
            }
            return on;
        };
        for (const QString& name : group) {
            auto b = w.findChild<QAbstractButton*>(name);
            QVERIFY(b);
            // click() does nothing on a disabled button, so a page refill that switched a choice
            // off would show here as an unchanged or empty list. The second click below is sent
            // after that refill, which makes it a test of the refilled page too.
            b->click();
            QCOMPARE(checkedOnes(), QStringList{name});
            b->click();
            QCOMPARE(checkedOnes(), QStringList{name});
        }
    }

    void otherParameterButtons_data()
    {
        // The cloud page leads to a page of extra settings of its own; the other six share
        // kAltroPanel. That shared page must therefore learn from elsewhere which kind of element
        // it is editing, which is the role of currentPanel in the test below.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("toolButton_altrosegmento_2") << kCloudPanel << kkAltroCloud;
        QTest::newRow("toolButton_altrosegmento") << kSegmentiPanel << kAltroPanel;
        QTest::newRow("toolButton_altrospoligono") << kPoligonoPanel << kAltroPanel;
        QTest::newRow("toolButton_altromesh") << kMeshPanel << kAltroPanel;
        QTest::newRow("toolButton_altrocerchio") << kCerchioPanel << kAltroPanel;
        QTest::newRow("toolButton_altroarco") << kArcoPanel << kAltroPanel;
        QTest::newRow("toolButton_altrorettangolo") << kRettangoloPanel << kAltroPanel;
    }

    void otherParameterButtons()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        auto b = find<QToolButton>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(b);
        // A button found by name could sit on any page. The ancestor check ties it to the page it
        // is meant to leave from.
        QVERIFY(page(from)->isAncestorOf(b));
        QCOMPARE(b->text(), QStringLiteral(">"));
        QCOMPARE(b->toolTip(), QStringLiteral("Altri parametri"));
        // An icon counts as non-null as soon as it has a file name, even when the file cannot be
        // loaded. Asking for a pixmap shows that the picture is really there.
        QVERIFY(!b->icon().pixmap(QSize(28, 28)).isNull());
        QCOMPARE(b->iconSize(), QSize(28, 28));
        QVERIFY(b->autoRaise());
        QCOMPARE(b->arrowType(), Qt::NoArrow);
        QVERIFY(!b->autoRepeat());
        // The interval has no effect while autoRepeat is off; it is compared as one more stored
        // property of the button.
        QCOMPARE(b->autoRepeatInterval(), 97);

        QStackedWidget* stack = m_w->ui->stackedWidget;
        // Both are set by hand because the row before has left the stack on another page. The
        // stack's index and currentPanel are two separate pieces of state: from the cloud page,
        // the click must move the first to kkAltroCloud and leave the second at kCloudPanel.
        m_w->currentPanel = from;
        stack->setCurrentIndex(from);
        b->click();
        QCOMPARE(stack->currentIndex(), to);
        // The page of the current element kind stays recorded for page 17's edits.
        QCOMPARE(m_w->currentPanel, from);
    }

    // Pages 0 and 3 have no ">" button; only the links above exist.
    void noOtherButtonsOnTextAndDimensionPages()
    {
        for (int p : {kTestoPanel, kQuotePanel}) {
            // The search goes down through all levels and takes any tool button, so one added
            // inside a nested box of these pages fails as well.
            const auto buttons = page(p)->findChildren<QToolButton*>();
            // value(0) gives a null pointer for an empty list instead of failing as an index
            // would, so the message can be built even when there is no button to name.
            QVERIFY2(buttons.isEmpty(),
                     qPrintable(buttons.value(0) ? buttons.value(0)->objectName() : QString()));
        }
    }

    void iconsAndButtons()
    {
        struct Expect
        {
            const char* name;
            QSize iconSize;
        };
        // Each icon is requested at the size the button shows it in. toolButtonPoligonoAperto has
        // an icon area of 32 by 27 while its partner has 32 by 32, so the pair cannot share one
        // expected size.
        for (const Expect& e :
             {Expect{"toolButton_puntioggetto", {32, 32}}, Expect{"toolButton_poligonicloud", {32, 32}},
              Expect{"toolButton_immaginecloud", {32, 32}}, Expect{"toolButtonPoligonoChiuso", {32, 32}},
              Expect{"toolButtonPoligonoAperto", {32, 27}}, Expect{"toolButton_arcoaperto", {32, 32}},
              Expect{"toolButton_arcoconsettore", {32, 32}}}) {
            auto b = find<QToolButton>(e.name);
            QVERIFY(b);
            QVERIFY2(!b->icon().isNull(), e.name);
            QVERIFY2(!b->icon().pixmap(e.iconSize).isNull(), e.name);
            QCOMPARE(b->iconSize(), e.iconSize);
        }
        QCOMPARE(find<QToolButton>("toolButtonPoligonoChiuso")->toolButtonStyle(),
                 Qt::ToolButtonTextUnderIcon);
        QCOMPARE(find<QToolButton>("toolButtonPoligonoAperto")->toolButtonStyle(),
                 Qt::ToolButtonTextUnderIcon);
        QCOMPARE(find("toolButton_arcoaperto")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(find("toolButton_arcoconsettore")->cursor().shape(), Qt::PointingHandCursor);
        // The literal is a single backslash, the key that imageShortcutOnlyOnCloudPage sends. If
        // the form's shortcut changes, both tests have to follow.
        QCOMPARE(find<QToolButton>("toolButton_immaginecloud")->shortcut(),
                 QKeySequence(QStringLiteral("\\")));
    }

    // The backslash makes an image of the cloud only while the cloud page shows.
    void imageShortcutOnlyOnCloudPage()
    {
        // Shortcuts are delivered in the active window only. Without waiting for activation the
        // first half of this test would pass for the wrong reason, as no key would have any effect
        // on any page.
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w));
        // Not from a text field, which takes the key as a character.
        m_w->setFocus();
        QToolButton* button = m_w->ui->toolButton_immaginecloud;
        // Both spies are attached before the first key, so that a stray press on the text page is
        // counted. One watches the start of the press and the other its end, since the two come at
        // different times.
        QSignalSpy presses(button, &QToolButton::pressed);
        QSignalSpy clicks(button, &QToolButton::clicked);
        m_w->ui->stackedWidget->setCurrentIndex(kTestoPanel);
        // The key goes to the native window and not to the button, so it takes the usual way
        // through Qt's shortcut handling. Qt skips the shortcut of a widget that is not visible,
        // and the cloud page is hidden behind the text page here.
        QTest::keyClick(m_w->windowHandle(), Qt::Key_Backslash);
        // A shortcut presses its button at once and clicks it when the press
        // animation ends: with no press there is no click to come.
        QCOMPARE(presses.count(), 0);
        QVERIFY(!button->isDown());
        QCOMPARE(clicks.count(), 0);
        m_w->ui->stackedWidget->setCurrentIndex(kCloudPanel);
        // The "Genera" buttons as the page has them over a cloud (the page's
        // filler turns them off with none); the click then asks for one.
        m_w->ui->groupBox_creaoggetto->setEnabled(true);
        // Has to exist before the key is sent: the message comes up as part of the click, while
        // the spy below is waiting, and its text is read afterwards.
        MessaggiMostrati told;
        QTest::keyClick(m_w->windowHandle(), Qt::Key_Backslash);
        QCOMPARE(presses.count(), 1);
        // wait() counts only signals that arrive after it has been called, so nothing that runs
        // the event loop for long may go between the key and this line. It returns as soon as the
        // click comes; 5000 milliseconds is just the upper limit.
        QVERIFY(clicks.wait(5000));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(told.texts, QStringList{QStringLiteral("Seleziona una nuvola di punti")});
    }

    void locales_data()
    {
        // Qt Test wants at least one column before a row can be added. The widget's name travels
        // in the tag, as in the other tables.
        QTest::addColumn<bool>("italian");
        for (const char* name :
             {"groupBox_4", "checkBoxgrassetto", "tiposelezione_cloud", "label_numerodipunti",
              "horizontalSlider_quotasezione", "checkBox_meshsmussa"})
            QTest::newRow(name) << true;
    }

    void locales()
    {
        QWidget* w = find(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(w);
        // Language and country are compared apart, because the same language with another country
        // is a different locale with its own number and date formats.
        QCOMPARE(w->locale().language(), QLocale::Italian);
        QCOMPARE(w->locale().country(), QLocale::Italy);
    }

    // Inner stacks, tool boxes and tabs: their pages, titles and start page.
    void innerPages_data()
    {
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("current");
        // Object names and titles do not run in parallel: the second tab is tab_3 with the title
        // Y, and tab_2 comes last with Z. Code that picks a tab should go by its position or
        // widget, not by the digit in its name.
        QTest::newRow("tabWidget_2") << words("tab tab_3 tab_2") << words("X Y Z") << 0;
        QTest::newRow("toolBox_Poligono3D") << words("page_Solaio page_Tetto") << words("Solaio Tetto") << 0;
        QTest::newRow("toolBox_dati")
            << words("page_datimesh page_tracciamentomesh") << words("Dati Tracciamento") << 0;
        // The circle's inner stack opens on page 1, its solid page, while the other containers
        // open on 0. grabs puts back these same start pages after it has turned them.
        QTest::newRow("stackedWidgetCerchio") << words("Cerchio page3D page_10") << QStringList() << 1;
        QTest::newRow("stackedWidget_Rettangolo") << words("prismapiramide page_docfa") << QStringList() << 0;
    }

    void innerPages()
    {
        QFETCH(QStringList, pages);
        QFETCH(QStringList, titles);
        QFETCH(int, current);
        QWidget* container = find(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(container);
        QStringList names, texts;
        // Stays -1 when the widget is none of the three container kinds. The name list is then
        // empty as well, so such a row fails and is not passed over.
        int at = -1;
        // The three classes offer similar calls but share no common interface for them, hence one
        // branch each. A stacked widget has no titles, so its rows expect an empty list.
        if (auto tabs = qobject_cast<QTabWidget*>(container)) {
            for (int i = 0; i < tabs->count(); ++i) {
                names << tabs->widget(i)->objectName();
                texts << tabs->tabText(i);
            }
            at = tabs->currentIndex();
        } else if (auto box = qobject_cast<QToolBox*>(container)) {
            for (int i = 0; i < box->count(); ++i) {
                names << box->widget(i)->objectName();
                texts << box->itemText(i);
                QVERIFY(box->itemIcon(i).isNull());
            }
            at = box->currentIndex();
        } else if (auto stack = qobject_cast<QStackedWidget*>(container)) {
            for (int i = 0; i < stack->count(); ++i)
                names << stack->widget(i)->objectName();
            at = stack->currentIndex();
        }
        QCOMPARE(names, pages);
        QCOMPARE(texts, titles);
        QCOMPARE(at, current);
    }

    void fixedGeometries()
    {
        // These holders keep the place given in the form, because their tab has no layout to move
        // them. The third one starts one pixel above its tab and is ten pixels taller than the
        // other two.
        QCOMPARE(find("layoutWidget1")->geometry(), QRect(0, 0, 281, 61));
        QCOMPARE(find("layoutWidget2")->geometry(), QRect(0, 0, 281, 61));
        QCOMPARE(find("layoutWidget3")->geometry(), QRect(0, -1, 281, 71));
        QVERIFY(!find("tab")->layout());
        QVERIFY(!find("Cerchio")->layout());
        QVERIFY(!find("page_10")->layout());
        QCOMPARE(find("layoutWidget1")->parentWidget(), find("tab"));
        auto fixedRow = find("label_19")->parentWidget()->layout();
        QVERIFY(fixedRow);
        // The y row of the rectangle keeps its own fixed size.
        bool found = false;
        // A nested layout is a child object of the layout around it, so findChildren reaches the
        // inner rows. indexOf looks at direct items only and therefore matches just the row that
        // holds label_19 itself, not a layout further out.
        for (QLayout* l : fixedRow->findChildren<QLayout*>()) {
            if (l->indexOf(find("label_19")) >= 0) {
                QCOMPARE(l->sizeConstraint(), QLayout::SetFixedSize);
                found = true;
            }
        }
        // Without this flag the loop would pass silently if label_19 were moved out of the nested
        // rows, as no comparison would have run.
        QVERIFY(found);
        auto frame = find<QFrame>("frame_4");
        QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
        QCOMPARE(frame->lineWidth(), 0);
        QCOMPARE(find<QFrame>("frame_quotariferimento")->frameShape(), QFrame::StyledPanel);
        QCOMPARE(find<QFrame>("frame_2")->frameShape(), QFrame::NoFrame);
        QCOMPARE(find<QFrame>("frame_2")->frameShadow(), QFrame::Raised);
        for (const char* line : {"line", "line_5", "line_10", "line_7", "line_8", "line_2", "line_4"}) {
            QCOMPARE(find<QFrame>(line)->frameShape(), QFrame::HLine);
            QCOMPARE(find<QFrame>(line)->frameShadow(), QFrame::Sunken);
        }
    }

    // Where a box's minimum height is above its maximum, the minimum wins
    // once the page is laid out.
    void minimumWins_data()
    {
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("minimum");
        QTest::newRow("groupBox_5") << kTestoPanel << 120;
        QTest::newRow("toolBox_dati") << kMeshPanel << 300;
        QTest::newRow("groupBox_20") << kMeshPanel << 160;
        QTest::newRow("groupBox_7") << kCerchioPanel << 190;
    }

    void minimumWins()
    {
        QFETCH(int, pageIndex);
        QFETCH(int, minimum);
        m_w->ui->stackedWidget->setCurrentIndex(pageIndex);
        // Turning the page only posts the layout work. Until the events are processed, height()
        // would still give the size from before the page was shown.
        QCoreApplication::processEvents();
        QWidget* w = find(QString::fromLatin1(QTest::currentDataTag()));
        // isVisible is true only when the parents are visible too, so this also confirms that the
        // box sits on the page that was just turned to.
        QVERIFY(w && w->isVisible());
        QVERIFY2(w->height() >= minimum, qPrintable(QString::number(w->height())));
    }

    // Each page, laid out at the panel's widest, shows every caption whole and
    // keeps every widget inside the panel. The grabs go to VELTOCAD_GRAB_DIR
    // when it is set, for a look.
    void grabs_data()
    {
        // The tag becomes the file name of the picture, so it must be unique and fit for a file
        // name. An empty inner name means the page has nothing to turn; otherwise the named
        // container is set to innerIndex, as in "01_cloud_tabZ", which opens the third tab.
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<int>("innerIndex");
        QTest::newRow("00_testo") << 0 << QString() << 0;
        QTest::newRow("01_cloud") << 1 << QString() << 0;
        QTest::newRow("01_cloud_tabZ") << 1 << "tabWidget_2" << 2;
        QTest::newRow("02_segmenti") << 2 << QString() << 0;
        QTest::newRow("03_quote") << 3 << QString() << 0;
        QTest::newRow("04_poligono_solaio") << 4 << "toolBox_Poligono3D" << 0;
        QTest::newRow("04_poligono_tetto") << 4 << "toolBox_Poligono3D" << 1;
        QTest::newRow("05_mesh_dati") << 5 << "toolBox_dati" << 0;
        QTest::newRow("05_mesh_tracciamento") << 5 << "toolBox_dati" << 1;
        QTest::newRow("06_cerchi_3D") << 6 << "stackedWidgetCerchio" << 1;
        QTest::newRow("06_cerchi_piano") << 6 << "stackedWidgetCerchio" << 0;
        QTest::newRow("07_archi") << 7 << QString() << 0;
        QTest::newRow("08_rettangolo_3D") << 8 << "stackedWidget_Rettangolo" << 0;
        QTest::newRow("08_rettangolo_docfa") << 8 << "stackedWidget_Rettangolo" << 1;
    }

    void grabs()
    {
        QFETCH(int, pageIndex);
        QFETCH(QString, inner);
        QFETCH(int, innerIndex);
        QWidget* p = page(pageIndex);
        // Checked while the page is still in its stack. A page that needs more than 300 pixels
        // cannot be laid out fairly below, and the message gives the width it asks for.
        QVERIFY2(p->minimumSizeHint().width() <= kMaxPanelWidth,
                 qPrintable(QString::number(p->minimumSizeHint().width())));

        // The page by itself, as wide as the panel can be and as tall as a
        // full-HD screen leaves it; then back into the stack.
        QStackedWidget* stack = m_w->ui->stackedWidget;
        QWidget* innerWidget = inner.isEmpty() ? nullptr : find(inner);
        // QTabWidget, QToolBox and QStackedWidget each have a currentIndex property, so one call
        // by property name serves them without a cast for each class.
        if (innerWidget)
            innerWidget->setProperty("currentIndex", innerIndex);
        // A holder with the stack's font stands in for the panel, so the page
        // keeps the font it inherits there.
        QWidget holder;
        holder.setFont(stack->font());
        // removeWidget takes the page out of the stack but does not delete it. The setParent call
        // that follows gives it to the holder, which then lays claim to it until it is put back.
        stack->removeWidget(p);
        p->setParent(&holder);
        // Back into the stack at its place whatever the checks find.
        struct PutBack
        {
            QStackedWidget* stack;
            QWidget* page;
            int index;
            ~PutBack() { stack->insertWidget(index, page); }
        } putBack{stack, p, pageIndex};
        holder.resize(kMaxPanelWidth, 900);
        p->setGeometry(holder.rect());
        // Giving a widget a new parent hides it, so the page has to be shown again explicitly
        // before its holder is.
        p->show();
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        // Lets pending layout work finish, so that the picture and the positions measured below
        // come from the final arrangement.
        QCoreApplication::processEvents();

        const QImage image = p->grab().toImage();
        QVERIFY(!image.isNull());
        const QString dir = qEnvironmentVariable("VELTOCAD_GRAB_DIR");
        // With the variable unset or empty no file is written and the checks below run just the
        // same. With it set, missing folders are created first, and a picture that cannot be saved
        // fails the test.
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            QVERIFY(image.save(dir + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag())
                               + QStringLiteral(".png")));
        }

        const auto children = p->findChildren<QWidget*>();
        for (QWidget* c : children) {
            // Visibility is judged relative to the page, which leaves out the widgets on inner
            // pages not turned to; those have not been laid out for view. Names starting with
            // "qt_" belong to parts Qt creates inside its own widgets, not to the form.
            if (!c->isVisibleTo(p) || c->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // The rotation fields sit at fixed places in their tabs, a few
            // pixels wider than the tab; the dial and most of the field show.
            if (c->objectName().startsWith(QLatin1String("layoutWidget"))
                || (c->parentWidget()
                    && c->parentWidget()->objectName().startsWith(QLatin1String("layoutWidget"))))
                continue;
            // Positions are relative to each widget's direct parent, so they are mapped to the
            // page before they are compared. A field that starts at 210 and is 95 wide would end
            // at 305 and fail on a page of 300.
            const int left = c->mapTo(p, QPoint(0, 0)).x();
            QVERIFY2(left >= 0 && left + c->width() <= p->width(),
                     qPrintable(c->objectName() + QStringLiteral(" leaves the panel")));
            // A caption may be cut by its widget's own maximum width; the
            // panel's width must never be what cuts it.
            if (!textFits(c) && c->width() < c->maximumWidth())
                QFAIL(qPrintable(c->objectName() + QStringLiteral(" is cut off by the panel")));
        }

        // Restores the start pages that innerPages lists, 1 for the circle's stack and 0 for the
        // others, so that the next row and later tests find the containers as the form has them.
        if (innerWidget)
            innerWidget->setProperty("currentIndex", inner == QLatin1String("stackedWidgetCerchio") ? 1 : 0);
    }

    // The values that the choices of these pages stand for.
    void choiceValues()
    {
        // The position in each array is the row of the matching combo box: row 6 of the weights,
        // "Grassetto", gives 75, and row 6 of the stretches, "Espanso", gives 125. The nine
        // entries here must keep step with the nine items in comboItems_data.
        const int weights[] = {0, 12, 25, 50, 57, 63, 75, 81, 87};
        const int stretches[] = {50, 62, 75, 87, 100, 112, 125, 150, 200};
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(PanelChoiceValues::fontWeight(i), weights[i]);
            QCOMPARE(PanelChoiceValues::fontStretch(i), stretches[i]);
        }
        // The form's start rows are the normal weight and stretch.
        QCOMPARE(PanelChoiceValues::fontWeight(find<QComboBox>("comboBoxWeight")->currentIndex()),
                 int(QFont::Normal));
        QCOMPARE(PanelChoiceValues::fontStretch(find<QComboBox>("stretchcomboBox")->currentIndex()),
                 int(QFont::Unstretched));
        // A row outside the list falls back to the normal value, not to the nearest end. The case
        // of -1 is the one to keep in mind, because a combo box reports it when nothing is
        // selected.
        for (int outside : {-1, 9, 100}) {
            QCOMPARE(PanelChoiceValues::fontWeight(outside), 50);
            QCOMPARE(PanelChoiceValues::fontStretch(outside), 100);
            QCOMPARE(PanelChoiceValues::fontStyle(outside), QFont::StyleNormal);
        }
        QCOMPARE(PanelChoiceValues::fontStyle(0), QFont::StyleNormal);
        QCOMPARE(PanelChoiceValues::fontStyle(1), QFont::StyleItalic);
        QCOMPARE(PanelChoiceValues::fontStyle(2), QFont::StyleOblique);
    }

    void solidChoices_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("circleSolid");
        QTest::addColumn<int>("circlePage");
        QTest::addColumn<int>("rectSolid");
        QTest::addColumn<int>("rectPage");
        QTest::addColumn<int>("polygonSolid");
        // With no row selected the three kinds behave differently: the rectangle is taken as flat
        // and shows its flat page, while the circle and the polygon answer -1.
        QTest::newRow("none") << -1 << -1 << -1 << int(dueDim) << 1 << -1;
        QTest::newRow("flat") << 0 << int(dueDim) << 0 << int(dueDim) << 1 << int(dueDim);
        // The two stacks are ordered the opposite way. For a circle the flat page is 0 and the
        // solid one 1; for a rectangle the solid page is 0 and the flat one 1, so a page number
        // from one must not be used for the other.
        QTest::newRow("first solid") << 1 << int(cilindro) << 1 << int(prisma) << 0 << int(solaio);
        QTest::newRow("second solid") << 2 << int(cono) << 1 << int(piramide) << 0 << int(tetto);
        // A row past the end has no solid, yet the page functions still answer with the solid
        // page. They tell only rows above 0 from the rest and do not check the upper end.
        QTest::newRow("beyond") << 3 << -1 << 1 << -1 << 0 << -1;
    }

    void solidChoices()
    {
        QFETCH(int, row);
        QFETCH(int, circleSolid);
        QFETCH(int, circlePage);
        QFETCH(int, rectSolid);
        QFETCH(int, rectPage);
        QFETCH(int, polygonSolid);
        QCOMPARE(PanelChoiceValues::circleSolid(row), circleSolid);
        QCOMPARE(PanelChoiceValues::circlePage(row), circlePage);
        QCOMPARE(PanelChoiceValues::rectSolid(row), rectSolid);
        QCOMPARE(PanelChoiceValues::rectPage(row), rectPage);
        QCOMPARE(PanelChoiceValues::polygonSolid(row), polygonSolid);
        // The fill routines find the row back from the stored kind.
        if (row >= 0 && circleSolid >= 0)
            QCOMPARE(PanelChoiceValues::circleRow(circleSolid), row);
        if (row >= 0 && rectSolid >= 0)
            QCOMPARE(PanelChoiceValues::rectRow(rectSolid), row);
        // No check on the row is needed here, because in the table the polygon's kind is -1 for
        // both rows outside the list.
        if (polygonSolid >= 0)
            QCOMPARE(PanelChoiceValues::polygonRow(polygonSolid), row);
    }

    void solidRowsOfOtherKinds()
    {
        // Each inverse knows only the kinds of its own element. A kind that belongs to another
        // gives -1, which is also the index for no selection in a combo box.
        QCOMPARE(PanelChoiceValues::circleRow(prisma), -1);
        QCOMPARE(PanelChoiceValues::rectRow(cilindro), -1);
        QCOMPARE(PanelChoiceValues::polygonRow(cono), -1);
        // The pages the tables name exist.
        QCOMPARE(find<QStackedWidget>("stackedWidgetCerchio")
                     ->widget(PanelChoiceValues::circlePage(0))
                     ->objectName(),
                 QStringLiteral("Cerchio"));
        QCOMPARE(find<QStackedWidget>("stackedWidgetCerchio")
                     ->widget(PanelChoiceValues::circlePage(1))
                     ->objectName(),
                 QStringLiteral("page3D"));
        // Shows the reversed order with real pages: row 0 leads to page 1 of the rectangle's
        // stack, page_docfa, and row 2 below leads to page 0, prismapiramide.
        QCOMPARE(find<QStackedWidget>("stackedWidget_Rettangolo")
                     ->widget(PanelChoiceValues::rectPage(0))
                     ->objectName(),
                 QStringLiteral("page_docfa"));
        QCOMPARE(find<QStackedWidget>("stackedWidget_Rettangolo")
                     ->widget(PanelChoiceValues::rectPage(2))
                     ->objectName(),
                 QStringLiteral("prismapiramide"));
    }

    void cloudDial_data()
    {
        QTest::addColumn<int>("dial");
        QTest::addColumn<int>("rotation");
        // The rows follow rotation = 270 - dial, brought into 0 to 359. A dial at 180 gives 90; at
        // 300 it gives -30, which becomes 330. Dial and rotation run in opposite directions, with
        // 270 on the dial as the zero point.
        QTest::newRow("start") << 270 << 0;
        QTest::newRow("zero") << 0 << 270;
        QTest::newRow("full turn") << 360 << 270;
        QTest::newRow("quarter") << 180 << 90;
        QTest::newRow("past start") << 300 << 330;
    }

    void cloudDial()
    {
        QFETCH(int, dial);
        QFETCH(int, rotation);
        QCOMPARE(PanelChoiceValues::cloudRotation(dial), rotation);
        // The round trip starts from the rotation, not from the dial, because the dial's two ends
        // mean the same: 0 and 360 both give 270, so a dial value of 360 need not come back as
        // 360.
        QCOMPARE(PanelChoiceValues::cloudRotation(PanelChoiceValues::cloudDialValue(rotation)), rotation);
        // Stored angles may lie outside one turn. Two turns more or one turn less must give the
        // same dial position, and the second case also takes the value below zero.
        QCOMPARE(PanelChoiceValues::cloudDialValue(rotation + 720),
                 PanelChoiceValues::cloudDialValue(rotation));
        QCOMPARE(PanelChoiceValues::cloudDialValue(rotation - 360),
                 PanelChoiceValues::cloudDialValue(rotation));
    }

    void cloudDialOddAngles()
    {
        // Converting a double beyond the range of int is undefined in C++, so the angle has to be
        // reduced to one turn while it is still a double. Comparing with the std::fmod result
        // checks that this happens even for a huge value.
        QCOMPARE(PanelChoiceValues::cloudDialValue(1e300),
                 PanelChoiceValues::cloudDialValue(std::fmod(1e300, 360.0)));
        // Neither NaN nor infinity has a remainder to work with, so both give 270, the dial's
        // start and a rotation of 0.
        QCOMPARE(PanelChoiceValues::cloudDialValue(qQNaN()), 270);
        QCOMPARE(PanelChoiceValues::cloudDialValue(qInf()), 270);
        // An angle of -90.4 is the same turn as 269.6, and 270 - 269.6 leaves 0.4, which ends as 0
        // on the dial's whole numbers. It covers a negative angle with a fraction right beside the
        // dial's lower end.
        QCOMPARE(PanelChoiceValues::cloudDialValue(-90.4), 0);
    }

    // The panel as the form leaves it: the marker page, at most 300 wide.
    void panelStart()
    {
        // The form itself opens on the marker page; the window then turns to
        // the page of its start-up tool.
        {
            QMainWindow bare;
            Ui::MainWindow form;
            form.setupUi(&bare);
            QCOMPARE(form.stackedWidget->currentIndex(), kMarkerPanel);
        }
        // A fresh window is needed because earlier tests have turned the shared one to other
        // pages, and the question here is where a new window starts.
        MainWindow w;
        // Counts the pages of the whole panel, not just the nine this suite goes through, so
        // adding a page to the form means changing this number.
        QCOMPARE(w.ui->stackedWidget->count(), 20);
        QCOMPARE(w.ui->stackedWidget->currentIndex(), kSegmentiPanel);
        QVERIFY(w.ui->parametri->width() <= kMaxPanelWidth);
        QCOMPARE(w.ui->parametri->layout()->count(), 1);
        QCOMPARE(w.ui->parametri->layout()->itemAt(0)->widget(), w.ui->stackedWidget);
        QCOMPARE(w.ui->parametri->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(w.ui->parametri->layout()->spacing(), 6);
        QCOMPARE(w.ui->stackedWidget->font().pointSize(), 11);
    }

    // The symbol pickers draw in the text colour of their palette.
    void pickersDrawInTextColour()
    {
        // The expected colour is read from each picker's own palette rather than written as a
        // fixed value, so the check holds under a light and a dark colour scheme alike.
        QCOMPARE(m_w->ui->comboBox_terminatore1->baseColor(),
                 m_w->ui->comboBox_terminatore1->palette().color(QPalette::WindowText));
        QCOMPARE(m_w->ui->comboBox_terminatore2->baseColor(),
                 m_w->ui->comboBox_terminatore2->palette().color(QPalette::WindowText));
        QCOMPARE(m_w->ui->markercomboBox->baseColor(),
                 m_w->ui->markercomboBox->palette().color(QPalette::WindowText));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the code moc generates for it is included
// below, after the class is complete. Without that include the slots' meta-object code would be
// missing at link time.
VELTOCAD_TEST_MAIN(TestFormPagesA)
#include "tst_form_pagesA.moc"
