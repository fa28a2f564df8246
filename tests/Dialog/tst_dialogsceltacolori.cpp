// The colour dialog: the favourites edited by mouse and keys, what OK hands
// the window, the user's default file and the ".colr" exchange files.
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "Dialog/dialogsceltacolori.h"
#include "core/globaliunit.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "styles/coloripreferiti.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

QString languageFile()
{
    return TestEnvironment::appDataDir() + QStringLiteral("/italian/") + COLOR_SAVE;
}

// qFatal() ends the whole run with the missing name, so callers can use the pointer without a null
// check.
template <typename T>
T* part(QDialog& d, const char* name)
{
    T* widget = d.findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("the colour dialog has no %s", name);
    return widget;
}

void click(QDialog& d, const char* name)
{
    QTest::mouseClick(part<QPushButton>(d, name), Qt::LeftButton);
}

void clickBox(QDialog& d, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(part<QDialogButtonBox>(d, "buttonBox")->button(which), Qt::LeftButton);
}

// The favourites as the combo box holds them.
ColoriPreferiti shown(QDialog& d)
{
    const QComboBox* box = part<QComboBox>(d, "comboColori");
    ColoriPreferiti list;
    for (int i = 0; i < box->count(); ++i) {
        list.nomi << box->itemText(i);
        // The colour is the entry's decoration, beside its text, so entry i fills place i in both
        // lists.
        list.colori << box->itemData(i, Qt::DecorationRole).value<QColor>();
    }
    return list;
}

// Puts the window's two lists into the type that shown() and readFile() return, so that one
// comparison serves them all.
ColoriPreferiti ofWindow(const MainWindow& w)
{
    ColoriPreferiti list;
    list.nomi = w.nomiColoriPreferiti;
    list.colori = w.coloriPreferiti;
    return list;
}

// Gives an empty list when the file cannot be opened or leggi() refuses it; in the second case the
// reset drops anything already read, so half a list is never compared.
ColoriPreferiti readFile(const QString& path)
{
    ColoriPreferiti list;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return list;
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    if (!list.leggi(in))
        list = ColoriPreferiti();
    return list;
}

// The colour chooser answers with colour, and the slider is moved by keys
// to alpha.
void chooseColour(QDialog& d, const QColor& colour, int alpha)
{
    // The watch must exist before the click that opens the chooser, since it is what answers the
    // chooser and closes it.
    ModalWatch chooser(QColorDialog::staticMetaObject, [colour](QDialog* box) {
        static_cast<QColorDialog*>(box)->setCurrentColor(colour);
        box->accept();
    });
    QTest::mouseClick(part<QPushButton>(d, "sceltaColore"), Qt::LeftButton);
    QCOMPARE(chooser.shown(), 1);
    QSlider* slider = part<QSlider>(d, "trasparenzaSlider");
    slider->setFocus();
    // Home goes to the slider's minimum whatever alpha it held before, and each Right adds one
    // step, so 128 presses end at 128.
    QTest::keyClick(slider, Qt::Key_Home);
    for (int i = 0; i < alpha; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
}

void typeName(QDialog& d, const QString& name)
{
    QLineEdit* field = part<QLineEdit>(d, "nomeColore");
    field->setFocus();
    // Without clearing the field first, the typed name would be joined to the one already there.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, name);
}

bool operator==(const ColoriPreferiti& a, const ColoriPreferiti& b)
{
    // Lists of unequal length have to leave here, because the loop below indexes b by the size of
    // a.
    if (a.nomi != b.nomi || a.colori.size() != b.colori.size())
        return false;
    // The alpha counts: compare the whole colour, spec and all.
    for (int i = 0; i < a.colori.size(); ++i) {
        // rgba() has 8 bits for each channel, so finer differences do not count. The spec tells an
        // RGB colour from an HSV one that looks the same.
        if (a.colori.at(i).rgba() != b.colori.at(i).rgba() || a.colori.at(i).spec() != b.colori.at(i).spec())
            return false;
    }
    return true;
}

// Gives the bytes of a sound exchange file, written with the stream version readFile() uses;
// badImportKeepsTheList_data() damages copies of them.
QByteArray bytesOf(const ColoriPreferiti& list)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    list.scrivi(out);
    return bytes;
}

} // namespace

// The tests share one window, and init() gives it back two favourites and removes the saved file.
// A dialog starts from the window's colour and lists and edits its own copy in the combo box, so
// the tests compare three places: the combo box, the file and the window.
class TestDialogSceltaColori : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_win = new MainWindow; }
    void cleanupTestCase() { delete m_win; }
    void init()
    {
        QDir(TestEnvironment::appDataDir() + QStringLiteral("/italian")).removeRecursively();
        // failedSaveIsReported() puts a plain file at this path, and QDir does not remove that. If
        // it stopped early, the file would still block the folder for the next test; when nothing
        // is there, remove() just returns false.
        QFile::remove(TestEnvironment::appDataDir() + QStringLiteral("/italian"));
        m_win->coloriPreferiti = {Qt::black, Qt::red};
        m_win->nomiColoriPreferiti = {QStringLiteral("Nero"), QStringLiteral("Rosso")};
        m_win->coloreAttuale = Qt::black;
        // The combo boxes of the window are filled from the lists, so they are refreshed after the
        // lists are set.
        m_win->aggiornaMenuColori();
        m_win->aggiornaMenuColoriAree();
    }

    void exportRestoreImportThenOk();
    void saveWritesTheLanguageFileReadAtNextStart();
    void restoreDefaultsThenOkAppliesTheBuiltIns();
    void badImportKeepsTheList_data();
    void badImportKeepsTheList();
    void failedSaveIsReported();
    void windowActionTakesTheChosenColour();

private:
    MainWindow* m_win = nullptr;
};

void TestDialogSceltaColori::exportRestoreImportThenOk()
{
    const QString exported = TestEnvironment::current()->root() + QStringLiteral("/mattone.colr");
    // An export left by an earlier run could otherwise pass for the new one.
    QFile::remove(exported);
    DialogSceltaColori d(m_win->coloreAttuale, m_win);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));

    chooseColour(d, QColor(180, 60, 40), 128);
    typeName(d, QStringLiteral("Mattone"));
    click(d, "aggiungi");
    // This copy is the reference for the rest of the test: the exported file, the list after the
    // import and the window after OK must all equal it.
    const ColoriPreferiti added = shown(d);
    QCOMPARE(added.nomi.size(), 3);
    QCOMPARE(added.nomi.last(), QStringLiteral("Mattone"));
    QCOMPARE(added.colori.last(), QColor(180, 60, 40, 128));

    {
        // The answer must be waiting before the click opens the file dialog. The block ends its
        // life before the import sets up another for the same path.
        FileDialogAnswer answer(exported);
        click(d, "pushButton_export");
        QVERIFY(answer.seen());
        QCOMPARE(answer.title, QStringLiteral("Esporta formato colori"));
    }
    QVERIFY(readFile(exported) == added);

    // Thirteen entries replace the three, so the import has a different list to overwrite. It must
    // replace and not append, which would leave sixteen.
    clickBox(d, QDialogButtonBox::RestoreDefaults);
    QVERIFY(d.isVisible());
    QCOMPARE(shown(d).nomi.size(), 13);
    QCOMPARE(shown(d).nomi.at(2), QStringLiteral("verde"));

    {
        FileDialogAnswer answer(exported);
        click(d, "pushButton_import");
        QVERIFY(answer.seen());
        QCOMPARE(answer.title, QStringLiteral("Apri tabella colori"));
    }
    QVERIFY(shown(d) == added);

    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(ofWindow(*m_win) == added);
    QCOMPARE(m_win->ui->colori->count(), 3);
    QCOMPARE(m_win->ui->coloriAree->count(), 3);
    // Index 2 is "Mattone", after "Nero" and "Rosso"; its alpha must reach the window's combo box
    // too.
    QCOMPARE(m_win->ui->colori->itemData(2, Qt::DecorationRole).value<QColor>().alpha(), 128);
    // OK made the colour of the swatch current.
    QCOMPARE(m_win->coloreAttuale, QColor(180, 60, 40, 128));
}

void TestDialogSceltaColori::saveWritesTheLanguageFileReadAtNextStart()
{
    DialogSceltaColori d(m_win->coloreAttuale, m_win);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    chooseColour(d, QColor(0, 90, 200), 40);
    typeName(d, QStringLiteral("Mare"));
    click(d, "aggiungi");
    const ColoriPreferiti saved = shown(d);
    // Save accepts: the dialog closes like OK.
    clickBox(d, QDialogButtonBox::Save);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The file is checked before the second window is built, so a failure tells a bad write from a
    // bad read.
    QVERIFY(readFile(languageFile()) == saved);

    // A new window has nothing of m_win's lists in memory, so the added colour can reach it
    // through the saved file alone.
    MainWindow next;
    QVERIFY(ofWindow(next) == saved);
    QCOMPARE(next.ui->colori->count(), saved.nomi.size());
}

void TestDialogSceltaColori::restoreDefaultsThenOkAppliesTheBuiltIns()
{
    DialogSceltaColori d(m_win->coloreAttuale, m_win);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    clickBox(d, QDialogButtonBox::RestoreDefaults);
    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(m_win->coloriPreferiti.size(), 13);
    QCOMPARE(m_win->nomiColoriPreferiti.at(2), QStringLiteral("verde"));
    QCOMPARE(m_win->coloriPreferiti.at(8), QColor(255, 170, 0));
    // Transparent has alpha 0; if the alpha were lost, this entry would come out as opaque black.
    QCOMPARE(m_win->coloriPreferiti.at(12), QColor(Qt::transparent));
    QCOMPARE(m_win->ui->colori->count(), 13);
}

void TestDialogSceltaColori::badImportKeepsTheList_data()
{
    QTest::addColumn<QByteArray>("content");
    ColoriPreferiti three;
    three.nomi = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    three.colori = {Qt::red, Qt::green, Qt::blue};
    const QByteArray whole = bytesOf(three);
    QByteArray more = whole;
    // The count is four bytes, high byte first, so byte 3 is the lowest: 3 becomes 4 while three
    // colours follow.
    more[3] = 4; // one colour more than the data hold
    QByteArray huge = whole;
    // The count becomes 0x3f000003, which is 1056964611, far more than the file can hold.
    huge[0] = 0x3f; // a count of a billion
    QByteArray badSpec = whole;
    // Skips the count (4 bytes), the length of the name "a" (4) and its single UTF-16 character
    // (2), which leads to byte 10.
    badSpec[4 + 4 + 2] = 9; // the first colour's spec, past the last one
    // Two bytes are half of the count, so not even that can be read.
    QTest::newRow("short") << whole.left(2);
    QTest::newRow("cut inside the last colour") << whole.left(whole.size() - 4);
    QTest::newRow("count exceeds the data") << more;
    QTest::newRow("huge count") << huge;
    // As a signed 32-bit number this is -1, with no data after it.
    QTest::newRow("negative count") << QByteArray::fromHex("ffffffff");
    QTest::newRow("damaged colour") << badSpec;
}

void TestDialogSceltaColori::badImportKeepsTheList()
{
    QFETCH(QByteArray, content);
    const QString path = TestEnvironment::current()->root() + QStringLiteral("/rotto.colr");
    {
        // The block closes the file, so its bytes are written out before the dialog imports it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), qint64(content.size()));
    }
    DialogSceltaColori d(m_win->coloreAttuale, m_win);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const ColoriPreferiti before = shown(d);
    {
        // One click leads to two dialogs, the file chooser and then the warning, so both answers
        // are set up before it.
        ModalAnswer message(QMessageBox::Ok);
        FileDialogAnswer answer(path);
        click(d, "pushButton_import");
        QVERIFY(answer.seen());
        QVERIFY(message.seen());
        QVERIFY(message.text().startsWith(QStringLiteral("Il file dei colori è danneggiato")));
    }
    QVERIFY(shown(d) == before);
    // Nothing was changed: OK leaves the window's list alone.
    m_win->coloriPreferiti = {Qt::cyan};
    m_win->nomiColoriPreferiti = {QStringLiteral("Ciano")};
    // The window's list was changed after the dialog was built. If OK handed over an unedited
    // list, "Nero" and "Rosso" would come back here.
    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(m_win->nomiColoriPreferiti, QVector<QString>{QStringLiteral("Ciano")});
    QFile::remove(path);
}

void TestDialogSceltaColori::failedSaveIsReported()
{
    // A plain file where the language folder should be: nothing can go in.
    const QString folder = TestEnvironment::appDataDir() + QStringLiteral("/italian");
    {
        // Opening for writing is enough to create the empty file, and the end of the block closes
        // it.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    DialogSceltaColori d(m_win->coloreAttuale, m_win);
    ModalAnswer message(QMessageBox::Ok);
    // Called directly and not through the Save button, so that the returned value can be checked
    // as well as the message.
    QVERIFY(!d.salvaParametriDefault());
    QVERIFY(message.seen());
    QVERIFY(message.text().startsWith(QStringLiteral("Impossibile salvare i colori preferiti")));
    QVERIFY(QFileInfo(folder).isFile());
    QVERIFY(QFile::remove(folder));
}

void TestDialogSceltaColori::windowActionTakesTheChosenColour()
{
    m_win->coloreAttuale = QColor(10, 20, 30);
    // The handler touches the slider alone, so 10, 20, 30 in the result must come from the colour
    // the window passed in, and 60 from the key presses.
    ModalWatch dialog(DialogSceltaColori::staticMetaObject, [](QDialog* box) {
        QSlider* slider = part<QSlider>(*box, "trasparenzaSlider");
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Home);
        for (int i = 0; i < 60; ++i)
            QTest::keyClick(slider, Qt::Key_Right);
        clickBox(*box, QDialogButtonBox::Ok);
    });
    m_win->ui->actionScelta_Colori->trigger();
    QCOMPARE(dialog.shown(), 1);
    QCOMPARE(m_win->coloreAttuale, QColor(10, 20, 30, 60));
    QCOMPARE(m_win->ui->sceltaColore->color(), QColor(10, 20, 30, 60));
    // Only the alpha moved: the favourites stay as they were.
    QCOMPARE(m_win->nomiColoriPreferiti, QVector<QString>({QStringLiteral("Nero"), QStringLiteral("Rosso")}));
}

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it is included
// here, after the class.
VELTOCAD_TEST_MAIN(TestDialogSceltaColori)
#include "tst_dialogsceltacolori.moc"
