// The fills editor on the window's library: the tab it opens on, the pages
// filled from the lists, the bitmap and picture pages driven by mouse and
// keyboard, and what removing a fill does to the elements that hold others.
#include <QComboBox>
#include <QDial>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtMath>

#include "Dialog/dialogriempimenti.h"
#include "core/myformatter.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipostrato.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/spessorelineacombo.h"
#include "styles/tipolineacombo.h"
#include "testenvironment.h"
#include "testrect.h"
#include "ui_mainwindow.h"

namespace {

// Finds a widget by type and object name. QVERIFY can only return from a void function, so a
// missing widget ends the whole run instead of handing null to the caller.
template <typename T>
T* child(QWidget* d, const char* name)
{
    T* w = d->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("the fills editor has no %s", name);
    return w;
}

void click(QWidget* d, const char* name)
{
    QTest::mouseClick(child<QPushButton>(d, name), Qt::LeftButton);
}

// Selects all and types over it, then ends the edit with Return. An empty text would leave the old
// one in place, since no key replaces the selection.
void type(QWidget* d, const char* name, const QString& text)
{
    auto* edit = child<QLineEdit>(d, name);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void clickTab(QWidget* d, int index)
{
    QTabBar* bar = child<QTabWidget>(d, "tabWidget")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Reads the angle from the image of the x axis. The scale cancels out in the quotient as long as
// it is positive, and the result lies between -180 and 180, so a turn of 370 reads as 10.
double rotation(const QTransform& t)
{
    return qRadiansToDegrees(qAtan2(t.m12(), t.m11()));
}

// The length of the first matrix row, which a rotation does not change. scaleY does the same with
// the second row. A mirrored axis would still read as positive.
double scaleX(const QTransform& t)
{
    return qSqrt(t.m11() * t.m11() + t.m12() * t.m12());
}

double scaleY(const QTransform& t)
{
    return qSqrt(t.m21() * t.m21() + t.m22() * t.m22());
}

// Counts the fills owned directly by the window, both those in its lists and the working copies an
// open dialog makes. Fills owned by another object are left out.
int fillsUnder(QObject* window)
{
    return window->findChildren<CTipoFill*>(QString(), Qt::FindDirectChildrenOnly).size();
}

} // namespace

// One window serves the whole run, so what a test does to its library reaches the next one. init
// undoes additions to the bitmap and picture lists and clears the current fill; a test that
// touches the hatches, the gradients, the strata or the polygon prototype puts them back itself.
// Most dialogs are built on the stack and driven directly, while those that need the window's own
// handling are opened through the menu action.
class TestDialogRiempimenti : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_win; }
    void init();

    // First: the tab of the first opening is the run's.
    void opensOnTheTabLastUsed();
    void pagesShowTheLists();
    void currentPositionsAreClamped();
    void importShowsTheNaturalSize();
    void widthAndSelectionShowTheMappedSize();
    void zoomInTwiceAndOutTwiceKeepsTheScale();
    void angleFieldMovesTheDial_data();
    void angleFieldMovesTheDial();
    void sizeWithoutPictureIsIgnored();
    void openingTurnsThePictureToTheDial_data();
    void openingTurnsThePictureToTheDial();
    void pictureThatDoesNotLoad();
    void cancelledImportChangesNothing();
    void cancelKeepsTheAddedFill();
    void removingAFillInUseIsRefused_data();
    void removingAFillInUseIsRefused();
    void removingMovesTheOtherHoldersAlong();
    void reinitialisationFreesTheWorkingCopies();

private:
    // A picture of that size in the test's folder.
    QString picture(int width, int height);
    // Imports the picture on the "Immagini" page of d.
    void importPicture(QDialog& d, const QString& path);
    // Compares on the text, through the same format the window gives for lengths.
    QString length(double cm) const { return m_win->FormatLunghezza()->formatReal(cm); }

    MainWindow* m_win = nullptr;
    // The screen's dots per centimetre. Tests work it into the natural scale so that the expected
    // sizes do not depend on the monitor.
    double m_dpcm = 0;
    // The length of the bitmap list when the run starts, as m_images is for the pictures. It is
    // also the index of the first fill a test adds.
    int m_bitmaps = 0;
    int m_images = 0;
};

void TestDialogRiempimenti::initTestCase()
{
    m_win = new MainWindow;
    m_dpcm = QGuiApplication::primaryScreen()->physicalDotsPerInch() / 2.54;
    m_bitmaps = m_win->bitmapFill.size();
    m_images = m_win->bitmapImage.size();
}

void TestDialogRiempimenti::init()
{
    // Cuts off only the pointers at the end, while the fills themselves remain children of the
    // window. A test must not leave a list shorter than it found it, or resize would pad it with
    // nulls.
    m_win->bitmapFill.resize(m_bitmaps);
    m_win->bitmapImage.resize(m_images);
    // The current fill counts as a use, so one left over from an earlier test would block a
    // removal.
    m_win->setFillAttuale(nullptr);
}

// The name carries the size, so two sizes never share a file, and the same size just writes the
// same picture again.
QString TestDialogRiempimenti::picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path =
        TestEnvironment::current()->root() + QStringLiteral("/foto_%1x%2.png").arg(width).arg(height);
    if (!image.save(path))
        qFatal("cannot write the test picture");
    return path;
}

void TestDialogRiempimenti::importPicture(QDialog& d, const QString& path)
{
    // Must be in place before the click, which does not return until the file dialog has been
    // answered.
    FileDialogAnswer answer(path);
    click(&d, "importaImmagini");
    // A failing check returns from this helper only. The test is marked as failed, but its caller
    // goes on.
    QVERIFY(answer.seen());
    QCOMPARE(answer.title, QStringLiteral("Apri immagine"));
    QVERIFY(answer.parented);
    QVERIFY(answer.failures().isEmpty());
}

void TestDialogRiempimenti::opensOnTheTabLastUsed()
{
    QAction* action = m_win->ui->actionRiempimenti;
    QVERIFY(action->isEnabled());
    QList<int> shownOn;
    // The callback runs while trigger() is still busy with the modal dialog. It notes the tab
    // found on opening, moves to another and closes with OK or Escape.
    const auto open = [&](int next, bool escape) {
        ModalWatch watch(DialogRiempimenti::staticMetaObject, [&](QDialog* d) {
            shownOn << child<QTabWidget>(d, "tabWidget")->currentIndex();
            clickTab(d, next);
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                QTest::mouseClick(child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok),
                                  Qt::LeftButton);
        });
        action->trigger();
        QCOMPARE(watch.shown(), 1);
    };
    open(2, false);
    open(5, true);
    open(1, false);
    // The first opening finds tab 0. The second finds 2, left with OK, and the third finds 5, left
    // with Escape, so cancelling remembers the tab as well.
    QCOMPARE(shownOn, (QList<int>{0, 2, 5}));
}

void TestDialogRiempimenti::pagesShowTheLists()
{
    // A hatch of three families, a pattern with one and two dash pairs and
    // a radial gradient first in its list.
    auto* hatch = new CTipoDiagonaleFill(m_win);
    hatch->setNomeFill(QStringLiteral("tre famiglie"));
    for (int i = 0; i < 3; ++i) {
        auto* family = new CTipoTratteggioDiagonale(m_win);
        family->angolo = 30 * i;
        family->spessore = i + 1;
        // Runs 2, 1, 0 against the rows, and the thickness 1, 2, 3, so a column filled from the
        // row number or from its neighbour would show.
        family->m_listTipoLinea = 2 - i;
        family->colore = QColor(10 * i, 0, 0);
        hatch->diag.append(family);
    }
    auto* pattern = new CTipoHatchRecFill(m_win);
    for (qint16 dashes : {qint16(1), qint16(2)}) {
        CTipoHatchRecFill::tipoDiagScalFill line;
        line.nDash = dashes;
        // All dashes get a value, so a star in the table can only come from nDash and not from a
        // zero.
        for (double& d : line.dash)
            d = 1;
        pattern->arrDash.append(line);
    }
    pattern->numTotLine = 2;
    auto* radial = new CTipoGradienteFill(m_win);
    radial->tipoGradiente = 1;
    m_win->diagonaleFill.append(hatch);
    m_win->hatchFill.append(pattern);
    m_win->gradienteFill.prepend(radial);
    // Points at the entries just appended, as the two pages open on these positions.
    m_win->digonaleFillCorrente = m_win->diagonaleFill.size() - 1;
    m_win->hatchFillCorrente = m_win->hatchFill.size() - 1;

    {
        DialogRiempimenti d(m_win);
        QCOMPARE(child<QComboBox>(&d, "comboBitMap")->count(), m_win->bitmapFill.size());
        QCOMPARE(child<QLineEdit>(&d, "nomebitmap")->text(), m_win->bitmapFill.first()->nomeFill());
        QCOMPARE(child<QComboBox>(&d, "comboDiagonale")->currentIndex(), m_win->digonaleFillCorrente);
        QCOMPARE(child<QLineEdit>(&d, "nomeDiagonale")->text(), QStringLiteral("tre famiglie"));
        auto* table = child<QTableWidget>(&d, "tableWidget");
        QCOMPARE(table->rowCount(), 3);
        for (int i = 0; i < 3; ++i) {
            auto* thickness = qobject_cast<SpessoreLineaCombo*>(table->cellWidget(i, 3));
            auto* lineType = qobject_cast<TipoLineaCombo*>(table->cellWidget(i, 5));
            QVERIFY(thickness && lineType);
            QCOMPARE(thickness->currentIndex(), i + 1);
            QCOMPARE(lineType->currentIndex(), 2 - i);
            QCOMPARE(table->item(i, 4)->background().color(), QColor(10 * i, 0, 0));
        }
        auto* lines = child<QTableWidget>(&d, "tableWidget_scalabile");
        QCOMPARE(lines->rowCount(), 2);
        const QString star = QStringLiteral("*");
        // Each dash pair fills two columns. The row with one pair is starred from column 7, while
        // the row with two still has a figure in 8 and is starred from 9.
        QCOMPARE(lines->item(0, 7)->text(), star);
        QCOMPARE(lines->item(0, 10)->text(), star);
        QVERIFY(lines->item(1, 8)->text() != star);
        QCOMPARE(lines->item(1, 9)->text(), star);
        QCOMPARE(child<QLabel>(&d, "label_numline")->text(), QStringLiteral("2"));
        QVERIFY(child<QRadioButton>(&d, "radioRadiale")->isChecked());
        QVERIFY(child<QWidget>(&d, "tratteggio")->isEnabled());
        QVERIFY(child<QWidget>(&d, "tab")->isEnabled());
        QVERIFY(child<QPushButton>(&d, "pushButton")->isEnabled());
    }
    // init does not restore these three lists. The dialog is already gone here, so nothing still
    // shows the entries taken out.
    m_win->diagonaleFill.removeLast();
    m_win->hatchFill.removeLast();
    m_win->gradienteFill.removeFirst();
    m_win->digonaleFillCorrente = 0;
    m_win->hatchFillCorrente = 0;
}

void TestDialogRiempimenti::currentPositionsAreClamped()
{
    m_win->digonaleFillCorrente = 999;
    m_win->hatchFillCorrente = -4;
    DialogRiempimenti d(m_win);
    QCOMPARE(child<QComboBox>(&d, "comboDiagonale")->currentIndex(), m_win->diagonaleFill.size() - 1);
    QCOMPARE(child<QComboBox>(&d, "comboHatch")->currentIndex(), 0);
    // The corrected positions are written back to the window: 999 becomes the last entry and -4
    // the first.
    QCOMPARE(m_win->digonaleFillCorrente, m_win->diagonaleFill.size() - 1);
    QCOMPARE(m_win->hatchFillCorrente, 0);
    m_win->digonaleFillCorrente = 0;
}

void TestDialogRiempimenti::importShowsTheNaturalSize()
{
    // At 40 dots per cm and natural scale 50: the screen's own dots scale.
    m_win->gPOF.scalaNaturale = 50 * m_dpcm / 40;
    DialogRiempimenti d(m_win);
    d.show();
    clickTab(&d, 1);
    const QString path = picture(200, 100);
    importPicture(d, path);
    // 200 pixels / 40 dots per cm * 50 is 250, and 100 pixels give 125 in the same way. The
    // screen's density cancels out.
    QCOMPARE(child<QLineEdit>(&d, "largezzaimmagine")->text(), length(250));
    QCOMPARE(child<QLineEdit>(&d, "altezzaimmagine")->text(), length(125));
    QCOMPARE(child<QLineEdit>(&d, "nomeImmagini")->text(), QStringLiteral("foto_200x100.png"));

    // "Aggiungi" takes the short name and the imported texture.
    click(&d, "piubitImmagini");
    QCOMPARE(m_win->bitmapImage.size(), m_images + 1);
    const CTipoFillImage* added = m_win->bitmapImage.last();
    QCOMPARE(added->nomeFill(), QStringLiteral("foto_200x100.png"));
    QCOMPARE(added->fillBrush().style(), Qt::TexturePattern);
    QCOMPARE(added->fillBrush().textureImage().size(), QSize(200, 100));
    // The natural size stands for a scale of 1, so without an edit the texture carries no
    // transformation.
    QVERIFY(added->fillBrush().transform().isIdentity());
    QCOMPARE(child<QComboBox>(&d, "comboImmagini")->currentIndex(), m_images);
    QVERIFY(m_win->urls.contains(QUrl::fromLocalFile(QFileInfo(path).absolutePath())));
}

void TestDialogRiempimenti::widthAndSelectionShowTheMappedSize()
{
    m_win->gPOF.scalaNaturale = 50 * m_dpcm / 40;
    DialogRiempimenti d(m_win);
    d.show();
    clickTab(&d, 1);
    importPicture(d, picture(200, 100));
    // Added twice from the same import: the last entry is going to be changed, and the one before
    // it shows whether the two share anything.
    click(&d, "piubitImmagini");
    click(&d, "piubitImmagini");
    // The import showed 250, so 500 doubles the x scale. The height is not carried along and its
    // scale stays 1.
    type(&d, "largezzaimmagine", QStringLiteral("500"));
    click(&d, "modificaImmagini");
    const QTransform t = m_win->bitmapImage.last()->fillBrush().transform();
    QCOMPARE(scaleX(t), 2.0);
    QCOMPARE(scaleY(t), 1.0);
    // The entry before it kept the natural scale.
    QVERIFY(m_win->bitmapImage.at(m_images)->fillBrush().transform().isIdentity());

    auto* combo = child<QComboBox>(&d, "comboImmagini");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentIndex(), m_images);
    // A selected entry shows its pixels times its scale, not the natural size the import wrote:
    // 200 * 1 here and 200 * 2 for the last entry.
    QCOMPARE(child<QLineEdit>(&d, "largezzaimmagine")->text(), length(200));
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(child<QLineEdit>(&d, "largezzaimmagine")->text(), length(400));
    QCOMPARE(child<QLineEdit>(&d, "altezzaimmagine")->text(), length(100));
}

void TestDialogRiempimenti::zoomInTwiceAndOutTwiceKeepsTheScale()
{
    DialogRiempimenti d(m_win);
    d.show();
    clickTab(&d, 1);
    importPicture(d, picture(200, 100));
    click(&d, "zoompiuImmagini");
    // One step multiplies the scale by the square root of 2, so the field goes to 200 * 1.41421 =
    // 282.84.
    QCOMPARE(child<QLineEdit>(&d, "largezzaimmagine")->text(), length(200 * M_SQRT2));
    click(&d, "zoompiuImmagini");
    click(&d, "zoommenoImmagini");
    click(&d, "zoommenoImmagini");
    click(&d, "piubitImmagini");
    const QTransform t = m_win->bitmapImage.last()->fillBrush().transform();
    // Multiplying and dividing by an irrational factor leaves rounding errors, so the scale is
    // compared within a tolerance.
    QVERIFY(qAbs(scaleX(t) - 1) < 1e-12);
    QVERIFY(qAbs(scaleY(t) - 1) < 1e-12);
    QVERIFY(qAbs(rotation(t)) < 1e-9);
}

// The dial holds whole degrees from 0 to 360, so it can only follow the field roughly: 370 stops
// at 360, -15 at 0, and 30.6 is cut to 30. The texture takes the typed value regardless, and text
// that is no number counts as 0.
void TestDialogRiempimenti::angleFieldMovesTheDial_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("dial");
    QTest::addColumn<double>("turned"); // the texture's rotation, -180 ... 180
    QTest::newRow("370") << "370" << 360 << 10.0;
    QTest::newRow("-15") << "-15" << 0 << -15.0;
    QTest::newRow("30.6") << "30.6" << 30 << 30.6;
    QTest::newRow("not a number") << "abc" << 0 << 0.0;
}

void TestDialogRiempimenti::angleFieldMovesTheDial()
{
    QFETCH(QString, typed);
    QFETCH(int, dial);
    QFETCH(double, turned);
    DialogRiempimenti d(m_win);
    d.show();
    clickTab(&d, 1);
    importPicture(d, picture(200, 100));
    // Zoomed first, so that the check at the end can tell a turn that keeps the scale from one
    // that starts again from an unscaled texture.
    click(&d, "zoompiuImmagini");
    type(&d, "angoloimmagine", typed);
    QCOMPARE(child<QDial>(&d, "dialAngoloImmagine")->value(), dial);
    // The dial moved without writing its own rounded or clamped value back into the field.
    QCOMPARE(child<QLineEdit>(&d, "angoloimmagine")->text(), typed);
    click(&d, "piubitImmagini");
    const QTransform t = m_win->bitmapImage.last()->fillBrush().transform();
    QVERIFY2(qAbs(rotation(t) - turned) < 1e-9, qPrintable(QString::number(rotation(t))));
    // The zoom stays.
    QVERIFY(qAbs(scaleX(t) - M_SQRT2) < 1e-12);
    QVERIFY(qAbs(scaleY(t) - M_SQRT2) < 1e-12);
}

// Opening differs from typing. A stored 30.6 becomes the dial's 30 in the field and in the copy as
// well, while -30, which the dial cannot show, is kept in both and the dial stays at 0.
void TestDialogRiempimenti::openingTurnsThePictureToTheDial_data()
{
    QTest::addColumn<double>("turned");
    QTest::addColumn<int>("dial");
    QTest::addColumn<double>("shown"); // in the angle field, and the copy's rotation
    QTest::newRow("30.6") << 30.6 << 30 << 30.0;
    QTest::newRow("-30") << -30.0 << 0 << -30.0;
}

void TestDialogRiempimenti::openingTurnsThePictureToTheDial()
{
    QFETCH(double, turned);
    QFETCH(int, dial);
    QFETCH(double, shown);
    auto* first = new CTipoFillImage(m_win);
    QBrush brush;
    brush.setTextureImage(QImage(20, 10, QImage::Format_RGB32));
    QTransform t;
    // Called in this order, the scale acts on the picture before the turn. The factors 2 and 3
    // therefore lie along its own axes, and scaleX and scaleY read them back exactly as set.
    t.rotate(turned);
    t.scale(2, 3);
    brush.setTransform(t);
    first->setFillBrush(brush);
    // Put first because the page opens on the first entry.
    m_win->bitmapImage.prepend(first);
    {
        DialogRiempimenti d(m_win);
        d.show();
        clickTab(&d, 1);
        QCOMPARE(child<QDial>(&d, "dialAngoloImmagine")->value(), dial);
        QCOMPARE(child<QLineEdit>(&d, "angoloimmagine")->text(), m_win->FormatAngle()->formatReal(shown));
        // The mapped width is 20 pixels * 2 = 40.
        QCOMPARE(child<QLineEdit>(&d, "largezzaimmagine")->text(),
                 m_win->FormatLunghezza()->formatReal(40, 1, m_win->FormatLunghezza()->numeroDecimali() + 2));
        click(&d, "piubitImmagini");
    }
    const QTransform copy = m_win->bitmapImage.last()->fillBrush().transform();
    QVERIFY2(qAbs(rotation(copy) - shown) < 1e-9, qPrintable(QString::number(rotation(copy))));
    QVERIFY(qAbs(scaleX(copy) - 2) < 1e-12);
    QVERIFY(qAbs(scaleY(copy) - 3) < 1e-12);
    // Has to be removed by hand: init cuts the list from the end, so it would keep this entry and
    // drop one of the window's own.
    m_win->bitmapImage.removeFirst();
}

void TestDialogRiempimenti::sizeWithoutPictureIsIgnored()
{
    DialogRiempimenti d(m_win);
    d.show();
    clickTab(&d, 1);
    QCOMPARE(child<QComboBox>(&d, "comboImmagini")->count(), m_images);
    type(&d, "largezzaimmagine", QStringLiteral("500"));
    type(&d, "altezzaimmagine", QStringLiteral("300"));
    click(&d, "piubitImmagini");
    // With no picture imported there is no pixel size to set the typed lengths against, so they
    // must not end up as a scale.
    const QTransform t = m_win->bitmapImage.last()->fillBrush().transform();
    QVERIFY(t.isIdentity());
}

void TestDialogRiempimenti::pictureThatDoesNotLoad()
{
    const QString path = TestEnvironment::current()->root() + QStringLiteral("/rotta.png");
    QFile broken(path);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The file exists and has a picture's extension, so it is the decoding that fails and not the
    // opening.
    broken.write("not a picture");
    broken.close();
    DialogRiempimenti d(m_win);
    d.show();
    clickTab(&d, 0);
    const QString name = child<QLineEdit>(&d, "nomebitmap")->text();
    {
        MessageRecord record;
        FileDialogAnswer answer(path);
        click(&d, "importabitmap");
        QVERIFY(answer.seen());
        QCOMPARE(record.texts(),
                 QStringList(QStringLiteral("Cannot load %1.").arg(QDir::toNativeSeparators(path))));
    }
    QCOMPARE(child<QLineEdit>(&d, "nomebitmap")->text(), name);
    click(&d, "piubitmap");
    // The failed import left the page's brush alone, so the added fill takes that of the first
    // entry, which the page was showing.
    QCOMPARE(m_win->bitmapFill.last()->fillBrush(), m_win->bitmapFill.first()->fillBrush());
}

void TestDialogRiempimenti::cancelledImportChangesNothing()
{
    DialogRiempimenti d(m_win);
    d.show();
    clickTab(&d, 1);
    importPicture(d, picture(20, 10));
    const QString width = child<QLineEdit>(&d, "largezzaimmagine")->text();
    const int folders = m_win->urls.size();
    {
        MessageRecord record;
        // The braces are needed: with parentheses around QString() the line would declare a
        // function. An empty path is what a file dialog returns when it is cancelled.
        FileDialogAnswer answer{QString()};
        click(&d, "importaImmagini");
        QVERIFY(answer.seen());
        QVERIFY(record.texts().isEmpty());
    }
    QCOMPARE(child<QLineEdit>(&d, "nomeImmagini")->text(), QStringLiteral("foto_20x10.png"));
    QCOMPARE(child<QLineEdit>(&d, "largezzaimmagine")->text(), width);
    QCOMPARE(m_win->urls.size(), folders);
    click(&d, "piubitImmagini");
    // The picture of the first import is still the one that "Aggiungi" takes.
    QCOMPARE(m_win->bitmapImage.last()->fillBrush().textureImage().size(), QSize(20, 10));
}

void TestDialogRiempimenti::cancelKeepsTheAddedFill()
{
    ModalWatch watch(DialogRiempimenti::staticMetaObject, [](QDialog* d) {
        clickTab(d, 0);
        type(d, "nomebitmap", QStringLiteral("nuovo"));
        // The button appends to the window's list at once. Cancel closes the dialog but does not
        // take the entry back.
        click(d, "piubitmap");
        QTest::mouseClick(child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    m_win->ui->actionRiempimenti->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(m_win->bitmapFill.size(), m_bitmaps + 1);
    QCOMPARE(m_win->bitmapFill.last()->nomeFill(), QStringLiteral("nuovo"));
    QCOMPARE(m_win->bitmapFill.last()->fillBrush(), m_win->bitmapFill.first()->fillBrush());
    // The window owns the new fill, so it outlives the dialog that made it. The cast gives
    // QCOMPARE two operands of the same type.
    QCOMPARE(m_win->bitmapFill.last()->parent(), static_cast<QObject*>(m_win));
}

void TestDialogRiempimenti::removingAFillInUseIsRefused_data()
{
    QTest::addColumn<QString>("holder");
    // The number of holders, which the refusal must give in brackets. Two elements with the same
    // fill count as 2.
    QTest::addColumn<int>("uses");
    QTest::newRow("an element") << "element" << 1;
    QTest::newRow("two elements") << "elements" << 2;
    QTest::newRow("a stratum") << "stratum" << 1;
    QTest::newRow("the polygon prototype") << "prototype" << 1;
    QTest::newRow("the current fill") << "current" << 1;
}

void TestDialogRiempimenti::removingAFillInUseIsRefused()
{
    QFETCH(QString, holder);
    QFETCH(int, uses);
    // A fill nobody holds yet, appended for the test.
    auto* fill = new CTipoFillBitmap(m_win);
    fill->setNomeFill(QStringLiteral("usato"));
    m_win->bitmapFill.append(fill);
    const int index = m_win->bitmapFill.size() - 1;
    // The starting point: with no holder yet, the count in the message can only come from the one
    // set up below.
    QCOMPARE(m_win->usiFill(fill), 0);

    QList<CTipoRetRec*> rects;
    CtipoStrato* stratum = nullptr;
    // The prototype belongs to the window and serves later tests, so its fill is noted here by
    // position and kind, to be set again at the end. Kind 0 stands for no fill.
    CTipoFill* prototypeFill = m_win->defaultPolygon()->fill();
    const int prototypeIndex = m_win->defaultPolygon()->indexFill();
    const int prototypeKind = prototypeFill ? prototypeFill->tipo() : 0;
    // Matches both "element" and "elements"; the number of rectangles comes from uses.
    if (holder.startsWith(QLatin1String("element"))) {
        for (int i = 0; i < uses; ++i) {
            rects << addTestRectangle(m_win->currentLayer(), m_win, QRectF(0, 0, 10, 10));
            rects.last()->setIndexFill(index, bitmap);
        }
    } else if (holder == QLatin1String("stratum")) {
        stratum = new CtipoStrato(m_win, m_win);
        stratum->setIndexFill(index, bitmap);
        m_win->strato.append(stratum);
    } else if (holder == QLatin1String("prototype")) {
        m_win->defaultPolygon()->setIndexFill(index, bitmap);
    } else {
        m_win->setFillAttuale(fill);
    }

    {
        DialogRiempimenti d(m_win);
        d.show();
        clickTab(&d, 0);
        auto* combo = child<QComboBox>(&d, "comboBitMap");
        combo->setCurrentIndex(index);
        MessageRecord record;
        click(&d, "menobitmap");
        QCOMPARE(record.messages.size(), 1);
        QVERIFY2(record.messages.first().text.contains(QStringLiteral("(%1)").arg(uses)),
                 qPrintable(record.messages.first().text));
        // The index is that of the last entry, so index + 1 is the full count and nothing has
        // gone.
        QCOMPARE(combo->count(), index + 1);
    }
    // value() gives null beyond the end, so a list that had shrunk would fail the comparison
    // instead of stopping on an assertion.
    QCOMPARE(m_win->bitmapFill.value(index), fill);

    // The holders go before init shortens the list, as they refer to a position that will no
    // longer exist.
    for (CTipoRetRec* r : qAsConst(rects))
        delete r;
    if (stratum) {
        // Taken out of the list first, so the window is not left with a pointer to a deleted
        // stratum.
        m_win->strato.removeAll(stratum);
        delete stratum;
    }
    if (holder == QLatin1String("prototype"))
        m_win->defaultPolygon()->setIndexFill(prototypeIndex, typefill(prototypeKind));
}

void TestDialogRiempimenti::removingMovesTheOtherHoldersAlong()
{
    // Three fills of the test; the middle one goes, the last is held.
    QVector<CTipoFillBitmap*> fills;
    for (const char* name : {"primo", "secondo", "terzo"}) {
        fills << new CTipoFillBitmap(m_win);
        fills.last()->setNomeFill(QString::fromLatin1(name));
        m_win->bitmapFill.append(fills.last());
    }
    // The position of "terzo". "secondo", the one to be removed, sits just before it.
    const int last = m_win->bitmapFill.size() - 1;
    CTipoRetRec* rect = addTestRectangle(m_win->currentLayer(), m_win, QRectF(0, 0, 10, 10));
    rect->setIndexFill(last, bitmap);
    auto* stratum = new CtipoStrato(m_win, m_win);
    stratum->setIndexFill(last, bitmap);
    m_win->strato.append(stratum);
    {
        DialogRiempimenti d(m_win);
        d.show();
        clickTab(&d, 0);
        auto* combo = child<QComboBox>(&d, "comboBitMap");
        combo->setCurrentIndex(last - 1);
        click(&d, "menobitmap");
        // The list held last + 1 entries and has lost one.
        QCOMPARE(combo->count(), last);
        // The entry that took its place is shown.
        QCOMPARE(combo->currentIndex(), last - 1);
        QCOMPARE(child<QLineEdit>(&d, "nomebitmap")->text(), QStringLiteral("terzo"));
        QTest::mouseClick(child<QDialogButtonBox>(&d, "buttonBox")->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }
    QCOMPARE(m_win->bitmapFill.size(), last);
    QVERIFY(!m_win->bitmapFill.contains(fills.at(1)));
    // Not deleted: still the window's.
    QCOMPARE(fills.at(1)->parent(), static_cast<QObject*>(m_win));
    // The holders keep the same fill object while its index drops by one. Leaving the index alone
    // would point them past the end of the shortened list.
    QCOMPARE(rect->fill(), fills.at(2));
    QCOMPARE(rect->indexFill(), last - 1);
    QCOMPARE(stratum->fillStrato, fills.at(2));
    QCOMPARE(stratum->indiceFill, last - 1);
    delete rect;
    m_win->strato.removeAll(stratum);
    delete stratum;
}

void TestDialogRiempimenti::reinitialisationFreesTheWorkingCopies()
{
    // Includes the library's own fills, which stay the same throughout, so only the differences
    // matter.
    const int before = fillsUnder(m_win);
    {
        DialogRiempimenti d(m_win);
        const int open = fillsUnder(m_win);
        // The open dialog keeps six working copies, with the window as their parent.
        QCOMPARE(open, before + 6);
        // If initDialog did not free the copies of the round before, three more rounds would leave
        // 18 fills too many.
        for (int i = 0; i < 3; ++i)
            d.initDialog();
        QCOMPARE(fillsUnder(m_win), open);
        QCOMPARE(child<QComboBox>(&d, "comboBitMap")->count(), m_win->bitmapFill.size());
    }
    // The window outlives the dialog and would hold on to the copies, so the dialog has to delete
    // them itself when it goes.
    QCOMPARE(fillsUnder(m_win), before);
}

VELTOCAD_TEST_MAIN(TestDialogRiempimenti)
#include "tst_dialogriempimenti.moc"
