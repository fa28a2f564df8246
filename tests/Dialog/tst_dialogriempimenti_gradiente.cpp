// The fills editor's "Gradiente" page by mouse and keyboard: positions
// checked by the coefficient formatter, the dial's rotation kept through
// colour changes, an entry loaded with its type, colours and exact angle,
// and the list's buttons.
#include <QtTest>

#include <QComboBox>
#include <QDial>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtMath>

#include "Dialog/dialogriempimenti.h"
#include "Dialog/dialogsceltacolori.h"
#include "core/myformatter.h"
#include "mainwindow.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "plainlengths.h"
#include "styles/colorbutton.h"
#include "styles/ctipogradientefill.h"
#include "styles/widgetbrush.h"
#include "testenvironment.h"
#include "typedfield.h"

namespace {

// Sends a real press and release, so the button's slot runs as it would for a user. QTest delivers
// the events at once, so whatever dialog the slot opens runs inside this call.
void click(QWidget& d, const char* name)
{
    QTest::mouseClick(child<QPushButton>(d, name), Qt::LeftButton);
}

// Aims at the middle of the tab's rectangle in the bar. The rectangle depends on the layout, so
// the tests show and activate the dialog before they call this.
void clickTab(QWidget& d, int index)
{
    QTabBar* bar = child<QTabWidget>(d, "tabWidget")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Angle in degrees read back from the matrix. A rotation by a stores cos a in m11 and sin a in
// m12, so atan2 recovers a: for 90 degrees m11 is 0 and m12 is 1, which gives 90. Results lie
// between -180 and 180.
double rotation(const QBrush& brush)
{
    const QTransform t = brush.transform();
    return qRadiansToDegrees(qAtan2(t.m12(), t.m11()));
}

// The brush the preview paints.
QBrush preview(QWidget& d)
{
    // A preview without a fill gives an empty brush, whose style is NoBrush and whose gradient()
    // is null. stops() then returns an empty list.
    const CTipoFill* fill = child<WidgetBrush>(d, "widgetgradiente")->brush();
    return fill ? fill->fillBrush() : QBrush();
}

// The stops of the preview's gradient, position and colour.
QGradientStops stops(QWidget& d)
{
    const QGradient* g = preview(d).gradient();
    return g ? g->stops() : QGradientStops();
}

// Picks colour in the next colour dialog and tells the colour it opened on.
QColor pickColour(QWidget* button, const QColor& colour)
{
    // Stays an invalid colour if no dialog appears, so a caller comparing it with the expected
    // colour fails.
    QColor offered;
    // Must be in place before the click below: the click opens the dialog modally and returns only
    // after it has closed. The lambda reads the current colour first, because setCurrentColor()
    // replaces it.
    ModalWatch chooser(DialogSceltaColori::staticMetaObject, [&](QDialog* box) {
        auto* colours = static_cast<DialogSceltaColori*>(box);
        offered = colours->currentColor();
        colours->setCurrentColor(colour);
        box->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    if (chooser.shown() != 1)
        qWarning("no colour dialog");
    return offered;
}

// Builds a library entry with two stops, red at 0.2 and blue at 0.8. The brush is linear whatever
// the type and carries nothing but the rotation, so a radial preview of a type 1 entry shows that
// the page built its own brush from tipoGradiente.
CTipoGradienteFill* gradient(QObject* owner, const QString& name, int type, double angle)
{
    auto* fill = new CTipoGradienteFill(owner);
    fill->setNomeFill(name);
    fill->tipoGradiente = type;
    fill->stop = {0.2, 0.8};
    fill->color = {QColor(Qt::red), QColor(Qt::blue)};
    QLinearGradient g(0, 0, 1, 1);
    QBrush brush(g);
    QTransform t;
    // QTransform::rotate() takes degrees, the same unit rotation() returns, so 30.5 put in here is
    // compared as 30.5 later.
    t.rotate(angle);
    brush.setTransform(t);
    fill->setFillBrush(brush);
    return fill;
}

} // namespace

// One MainWindow serves all the tests, while each test builds its own dialog on it. The tests are
// free to change gradienteFill, because init() gives them a fresh pair of entries and cleanup()
// puts the window's own list back.
class TestDialogRiempimentiGradiente : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_win; }
    void init();
    // Qt calls this after each test function and each data row, also after a failed comparison, so
    // a test may return early and leave its list behind.
    void cleanup() { m_win->gradienteFill = m_library; }

    void positions_data();
    void positions();
    void dialThenColourKeepsTheRotation();
    void radialEntryShowsItsValues();
    void exactAngleStaysUntilTheDialTurns();
    void typeBuildsItsBrush();
    void addModifyDelete();
    void emptyLibraryStillAdds();

private:
    MainWindow* m_win = nullptr;
    QVector<CTipoGradienteFill*> m_library;
};

// The window's own gradients are remembered here, before the first init() replaces the list.
// m_library holds the pointers, not copies of the fills.
void TestDialogRiempimentiGradiente::initTestCase()
{
    m_win = new MainWindow;
    m_library = m_win->gradienteFill;
}

void TestDialogRiempimentiGradiente::init()
{
    // The tests compare field texts such as "30.5" and "0.2" literally, so both formatters are set
    // before any dialog is built.
    usePlainFigures(m_win->FormatAngle());
    usePlainFigures(m_win->FormatCoefficienti());
    // Index 0 is linear and index 1 radial, both unrotated. The dialog opens on index 0, so the
    // tests start from a linear entry with positions 0.2 and 0.8.
    m_win->gradienteFill = {gradient(m_win, QStringLiteral("lineare"), 0, 0),
                            gradient(m_win, QStringLiteral("radiale"), 1, 0)};
}

// Each row types one text into one position field. The entry loaded is the linear one, so a
// refused text must leave 0.2 at the start or 0.8 at the end.
void TestDialogRiempimentiGradiente::positions_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stop");     // what the working copy holds afterwards
    QTest::addColumn<QString>("message"); // empty when accepted
    QTest::addColumn<QString>("informative");
    // The limit itself is accepted: 1.1 is stored as typed, although a gradient stop can only lie
    // between 0 and 1.
    QTest::newRow("end 1.1") << "posizionefinale"
                             << "1.1" << 1.1 << ""
                             << "";
    // 1.2 is past the limit, so the expected value is the old 0.8 and not a value cut down to 1.1.
    QTest::newRow("end 1.2") << "posizionefinale"
                             << "1.2" << 0.8 << "Valore troppo grande"
                             << "Deve essere minore di 1.1";
    QTest::newRow("start -0.1") << "posizioneiniziale"
                                << "-0.1" << 0.2 << "Valore troppo piccolo"
                                << "Deve essere maggiore di 0.0";
    // The field evaluates what is typed: 0.25*2 is stored as 0.5, with no message.
    QTest::newRow("start expression") << "posizioneiniziale"
                                      << "0.25*2" << 0.5 << ""
                                      << "";
}

void TestDialogRiempimentiGradiente::positions()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(double, stop);
    QFETCH(QString, message);
    QFETCH(QString, informative);
    DialogRiempimenti d(m_win);
    d.show();
    d.activateWindow();
    // The gradient page is the sixth tab, index 5.
    clickTab(d, 5);
    auto* edit = child<QLineEdit>(d, qPrintable(field));
    // Armed before typing, because Return can raise a message box that blocks until it is
    // answered. On accepted rows no box comes, seen() is false and both texts are compared with
    // empty strings.
    ModalAnswer answer(QMessageBox::Cancel);
    typeInto(edit, typed, Qt::Key_Return);
    QCOMPARE(answer.seen(), !message.isEmpty());
    QCOMPARE(answer.text(), message);
    QCOMPARE(answer.informativeText(), informative);
    // Positions and colours are parallel lists: index 0 is the start and index 1 the end.
    const int which = field == QLatin1String("posizioneiniziale") ? 0 : 1;
    // The preview's fill is the page's working copy. Reading it here shows the typed value before
    // anything is written to the library.
    const auto* working =
        static_cast<const CTipoGradienteFill*>(child<WidgetBrush>(d, "widgetgradiente")->brush());
    QCOMPARE(working->stop.at(which), stop);
    // A position past 1 drops its colour from the brush, not from the fill.
    QCOMPARE(stops(d).size(), stop > 1 ? 1 : 2);
    QCOMPARE(working->color.size(), 2);
    if (!message.isEmpty()) {
        // The field is handed back for correction; nothing else is pressed.
        QCOMPARE(d.focusWidget(), static_cast<QWidget*>(edit));
        // The refused text is still in the field and wholly selected, so typing again replaces it.
        QCOMPARE(edit->selectedText(), typed);
        return;
    }
    // Reached by the accepted rows only. The working copy goes into the loaded entry, index 0, and
    // the library must then hold the same position.
    click(d, "modificagradiente");
    QCOMPARE(m_win->gradienteFill.first()->stop.at(which), stop);
}

void TestDialogRiempimentiGradiente::dialThenColourKeepsTheRotation()
{
    DialogRiempimenti d(m_win);
    d.show();
    d.activateWindow();
    clickTab(d, 5);
    auto* dial = child<QDial>(d, "dialangologradiente");
    dial->setFocus();
    // Nine page steps take the dial from 0 to 90, so one step is 10 degrees. The keys make the
    // dial emit its change signals as a user's turn would.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(dial, Qt::Key_PageUp);
    QCOMPARE(dial->value(), 90);
    QCOMPARE(child<QLineEdit>(d, "angologradiente")->text(), QStringLiteral("90.0"));
    // The brush must follow the dial at once, without "Modifica" being pressed.
    QCOMPARE(rotation(preview(d)), 90.0);
    // The chooser must open on the end colour of the loaded entry, blue, before green is picked.
    QCOMPARE(pickColour(child<ColorButton>(d, "colorefinale"), QColor(0, 200, 0)), QColor(Qt::blue));
    QCOMPARE(child<ColorButton>(d, "colorefinale")->color(), QColor(0, 200, 0));
    // A new colour means a new gradient in the brush. The transform has to be carried over,
    // otherwise the angle here would fall back to 0.
    QCOMPARE(rotation(preview(d)), 90.0);
    QCOMPARE(stops(d).last().second, QColor(0, 200, 0));
    // A cancelled colour dialog changes nothing.
    {
        // reject() closes the chooser without a choice. shown() is checked as well, since a click
        // that opened nothing would also leave the colour red.
        ModalWatch chooser(DialogSceltaColori::staticMetaObject, [](QDialog* box) { box->reject(); });
        QTest::mouseClick(child<ColorButton>(d, "coloreiniziale"), Qt::LeftButton);
        QCOMPARE(chooser.shown(), 1);
    }
    QCOMPARE(stops(d).first().second, QColor(Qt::red));
}

void TestDialogRiempimentiGradiente::radialEntryShowsItsValues()
{
    DialogRiempimenti d(m_win);
    d.show();
    d.activateWindow();
    clickTab(d, 5);
    QVERIFY(child<QRadioButton>(d, "radioLineare")->isChecked());
    auto* combo = child<QComboBox>(d, "comboGradienti");
    combo->setFocus();
    // One step down from index 0, made from the focused combo box, so the entry is loaded through
    // the box's own signals.
    comboStep(combo, true);
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(child<QRadioButton>(d, "radioRadiale")->isChecked());
    QVERIFY(!child<QRadioButton>(d, "radioLineare")->isChecked());
    QCOMPARE(child<QLineEdit>(d, "nomegradiente")->text(), QStringLiteral("radiale"));
    QCOMPARE(child<ColorButton>(d, "coloreiniziale")->color(), QColor(Qt::red));
    QCOMPARE(child<ColorButton>(d, "colorefinale")->color(), QColor(Qt::blue));
    QCOMPARE(child<QLineEdit>(d, "posizioneiniziale")->text(), QStringLiteral("0.2"));
    QCOMPARE(child<QLineEdit>(d, "posizionefinale")->text(), QStringLiteral("0.8"));
    // The entry was given a linear brush by gradient(), so this pattern comes from its type, 1,
    // and not from the brush stored with it.
    QCOMPARE(preview(d).style(), Qt::RadialGradientPattern);
    // The colour button must offer the colour of the entry just loaded, which here is blue again.
    QCOMPARE(pickColour(child<ColorButton>(d, "colorefinale"), QColor(Qt::yellow)), QColor(Qt::blue));
}

void TestDialogRiempimentiGradiente::exactAngleStaysUntilTheDialTurns()
{
    // Prepended so that it becomes index 0, the entry the dialog loads when it opens.
    m_win->gradienteFill.prepend(gradient(m_win, QStringLiteral("ruotato"), 0, 30.5));
    DialogRiempimenti d(m_win);
    d.show();
    d.activateWindow();
    clickTab(d, 5);
    auto* dial = child<QDial>(d, "dialangologradiente");
    QCOMPARE(child<QLineEdit>(d, "angologradiente")->text(), QStringLiteral("30.5"));
    // A QDial holds whole numbers, so 30.5 shows as 30. The exact angle therefore cannot be read
    // back from the dial: the field and the brush have to keep it themselves.
    QCOMPARE(dial->value(), 30);
    QCOMPARE(rotation(preview(d)), 30.5);
    // Rebuilt for a new position and a new type, still at 30.5.
    typeInto(child<QLineEdit>(d, "posizioneiniziale"), QStringLiteral("0.1"), Qt::Key_Return);
    // A type change builds a brush of another class. An angle taken from the dial at that moment
    // would give 30 instead of 30.5.
    QTest::mouseClick(child<QRadioButton>(d, "radioRadiale"), Qt::LeftButton);
    QCOMPARE(rotation(preview(d)), 30.5);
    click(d, "modificagradiente");
    // The fraction must reach the library too, not only the preview.
    QCOMPARE(rotation(m_win->gradienteFill.first()->fillBrush()), 30.5);
    dial->setFocus();
    // The key steps the dial's own value, 30 + 1 = 31. From then on the dial decides the angle and
    // the half degree is gone: 31.0, not 31.5.
    QTest::keyClick(dial, Qt::Key_Up);
    QCOMPARE(dial->value(), 31);
    QCOMPARE(rotation(preview(d)), 31.0);
    QCOMPARE(child<QLineEdit>(d, "angologradiente")->text(), QStringLiteral("31.0"));
}

// The two types use different coordinates. The linear brush is stretched over the painted object,
// while the radial one is laid out in the preview's own pixels, so its centre and radius depend on
// the pane's size.
void TestDialogRiempimentiGradiente::typeBuildsItsBrush()
{
    DialogRiempimenti d(m_win);
    d.show();
    d.activateWindow();
    clickTab(d, 5);
    QCOMPARE(preview(d).style(), Qt::LinearGradientPattern);
    QCOMPARE(preview(d).gradient()->coordinateMode(), QGradient::ObjectBoundingMode);
    QTest::mouseClick(child<QRadioButton>(d, "radioRadiale"), Qt::LeftButton);
    // Kept in a local variable because gradient() points into the brush's data, and the checks
    // below go on using that pointer.
    const QBrush radial = preview(d);
    QCOMPARE(radial.style(), Qt::RadialGradientPattern);
    // The cast is valid because the style has just been checked: a brush with the radial pattern
    // holds a QRadialGradient.
    const auto* g = static_cast<const QRadialGradient*>(radial.gradient());
    const QWidget* pane = child<QWidget>(d, "widgetgradiente");
    // Halves are taken in floating point. A pane of 201 by 100 has its centre at (100.5, 50) and a
    // radius of 100.5.
    QCOMPARE(g->center(), QPointF(pane->width() / 2.0, pane->height() / 2.0));
    QCOMPARE(g->radius(), pane->width() / 2.0);
    QCOMPARE(g->coordinateMode(), QGradient::LogicalMode);
    QCOMPARE(g->stops().size(), 2);
    QTest::mouseClick(child<QRadioButton>(d, "radioLineare"), Qt::LeftButton);
    QCOMPARE(preview(d).style(), Qt::LinearGradientPattern);
    // After going to radial and back, the stored type must be 0 again.
    click(d, "modificagradiente");
    QCOMPARE(m_win->gradienteFill.first()->tipoGradiente, 0);
}

void TestDialogRiempimentiGradiente::addModifyDelete()
{
    DialogRiempimenti d(m_win);
    d.show();
    d.activateWindow();
    clickTab(d, 5);
    auto* combo = child<QComboBox>(d, "comboGradienti");
    auto* name = child<QLineEdit>(d, "nomegradiente");
    // The page still holds the loaded entry "lineare". Its type and name are changed here and the
    // rest is left alone, which is why the added entry has the stops 0.2 and 0.8.
    QTest::mouseClick(child<QRadioButton>(d, "radioRadiale"), Qt::LeftButton);
    typeInto(name, QStringLiteral("aggiunto"));
    click(d, "aggiungigradiente");
    QCOMPARE(m_win->gradienteFill.size(), 3);
    // The same pointer is used again after "Modifica", so the checks there also show that the
    // entry is changed in place and not replaced by a new object.
    const CTipoGradienteFill* added = m_win->gradienteFill.last();
    QCOMPARE(added->nomeFill(), QStringLiteral("aggiunto"));
    QCOMPARE(added->tipoGradiente, 1);
    QCOMPARE(added->stop, (QVector<double>{0.2, 0.8}));
    // The window is the parent, not the dialog, so the entry does not go away when the dialog is
    // destroyed.
    QCOMPARE(added->parent(), static_cast<QObject*>(m_win));
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentIndex(), 2);
    // The list shows each fill as a brush in the decoration role. The swatch is checked apart from
    // the entry because it has to be updated separately.
    QCOMPARE(combo->itemData(2, Qt::DecorationRole).value<QBrush>().style(), Qt::RadialGradientPattern);

    // "Modifica": new values and swatch, the old text.
    typeInto(name, QStringLiteral("cambiato"));
    QTest::mouseClick(child<QRadioButton>(d, "radioLineare"), Qt::LeftButton);
    click(d, "modificagradiente");
    QCOMPARE(added->nomeFill(), QStringLiteral("cambiato"));
    QCOMPARE(added->tipoGradiente, 0);
    QCOMPARE(combo->itemText(2), QStringLiteral("aggiunto"));
    QCOMPARE(combo->itemData(2, Qt::DecorationRole).value<QBrush>().style(), Qt::LinearGradientPattern);

    // "Elimina": the neighbour loaded; with the list empty nothing more.
    click(d, "eliminagradiente");
    QCOMPARE(m_win->gradienteFill.size(), 2);
    // Index 2 was the last entry, so the selection falls back to index 1, and the page must load
    // that entry's name and type.
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(name->text(), QStringLiteral("radiale"));
    QVERIFY(child<QRadioButton>(d, "radioRadiale")->isChecked());
    // Two more deletions take the list from 2 entries to 0.
    click(d, "eliminagradiente");
    click(d, "eliminagradiente");
    QVERIFY(m_win->gradienteFill.isEmpty());
    QCOMPARE(combo->count(), 0);
    // With nothing selected both buttons must leave the library empty: no entry is removed and
    // none is created.
    click(d, "eliminagradiente");
    click(d, "modificagradiente");
    QVERIFY(m_win->gradienteFill.isEmpty());
}

void TestDialogRiempimentiGradiente::emptyLibraryStillAdds()
{
    // Emptied before the dialog is built, so the page has no entry to load and starts from its own
    // default colours.
    m_win->gradienteFill.clear();
    DialogRiempimenti d(m_win);
    d.show();
    d.activateWindow();
    clickTab(d, 5);
    QCOMPARE(child<ColorButton>(d, "coloreiniziale")->color(), QColor(Qt::lightGray));
    QCOMPARE(child<ColorButton>(d, "colorefinale")->color(), QColor(Qt::darkGray));
    typeInto(child<QLineEdit>(d, "nomegradiente"), QStringLiteral("primo"));
    click(d, "aggiungigradiente");
    QCOMPARE(m_win->gradienteFill.size(), 1);
    const CTipoGradienteFill* added = m_win->gradienteFill.first();
    QCOMPARE(added->nomeFill(), QStringLiteral("primo"));
    // The defaults must be in the new entry too, not only on the buttons.
    QCOMPARE(added->color, (QVector<QColor>{QColor(Qt::lightGray), QColor(Qt::darkGray)}));
    QCOMPARE(added->fillBrush().style(), Qt::LinearGradientPattern);
    QCOMPARE(child<QComboBox>(d, "comboGradienti")->currentIndex(), 0);
}

// Stands in for main(). The moc include after it is needed because the Q_OBJECT class is defined
// in this source file and not in a header.
VELTOCAD_TEST_MAIN(TestDialogRiempimentiGradiente)
#include "tst_dialogriempimenti_gradiente.moc"
