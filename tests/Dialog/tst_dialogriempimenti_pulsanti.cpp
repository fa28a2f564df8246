// The fills editor as a whole: Save and Restore Defaults through
// "fills2.vltcfg", the ".fills" import, and a save that cannot be written.
#include <QtTest>

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>

#include "Dialog/dialogriempimenti.h"
#include "core/cartelleimpostazioni.h"
#include "filedialoganswer.h"
#include "io/fileriempimenti.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

void press(QDialog* d, QDialogButtonBox::StandardButton which)
{
    auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

// Every list's names in order, one line per kind.
QStringList nomi(MainWindow* w)
{
    QStringList lists;
    const auto add = [&lists](const auto& list) {
        QStringList names;
        for (const auto* fill : list)
            names << fill->nomeFill();
        lists << names.join(QLatin1Char('|'));
    };
    // The position of each kind matters: the import test adds names to index 2, the diagonals, and
    // index 4, the gradients.
    add(w->bitmapFill);
    add(w->bitmapImage);
    add(w->diagonaleFill);
    add(w->tasselloFill);
    add(w->gradienteFill);
    add(w->hatchFill);
    return lists;
}

} // namespace

// The tests share one window, and the lists in it must survive from one to the next. Tests that
// add fills therefore take them off again, and init() clears the two places where a user's file
// can be.
class TestDialogRiempimentiPulsanti : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_win = new MainWindow; }
    void cleanupTestCase() { delete m_win; }
    void init();

    void shippedFillsAreTheBuiltIns();
    void saveAndRestoreGiveTheSameLists();
    void restoreReadsTheUsersFileFirst();
    void damagedDefaultsChangeNothing_data();
    void damagedDefaultsChangeNothing();
    void saveIntoAnUnwritableFolderStaysOpen();
    void importAddsExactlyTheFileFills();
    void damagedImportAddsNothing_data();
    void damagedImportAddsNothing();
    void olderFilesByTheirDate_data();
    void olderFilesByTheirDate();
    void languageFolderMustBePlain_data();
    void languageFolderMustBePlain();

private:
    QString fileFills(int diagonals, int gradients, bool series = true);
    MainWindow* m_win = nullptr;
};

void TestDialogRiempimentiPulsanti::init()
{
    // Set first, because the path removed on the next line is built from it and some tests leave
    // another language behind.
    m_win->LINGUAGGIO_SAVE = QStringLiteral("italian/");
    QFile::remove(CartelleImpostazioni::fileUtenteLingua(m_win->LINGUAGGIO_SAVE, FILLS_SAVE));
    QFile::remove(CartelleImpostazioni::fileUtente(FILLS_SAVE));
}

// Without a file of the user's, Restore Defaults reads the copy made at
// build time from the built-in fills: the same lists.
void TestDialogRiempimentiPulsanti::shippedFillsAreTheBuiltIns()
{
    QVERIFY(
        QFile::exists(CartelleImpostazioni::cartellaRisorse() + QStringLiteral("/italian/") + FILLS_SAVE));
    const QStringList before = nomi(m_win);
    DialogRiempimenti d(m_win);
    // Collects the messages shown while it is alive, so a failed read would be seen here as a text
    // instead of stopping the test in a box.
    MessageRecord record;
    d.leggiParametriDefault();
    QVERIFY(record.messages.isEmpty());
    QCOMPARE(nomi(m_win), before);
    // Two empty windows would also compare equal, so the lists are checked to hold something.
    QVERIFY(!m_win->bitmapFill.isEmpty() && !m_win->hatchFill.isEmpty());
}

void TestDialogRiempimentiPulsanti::saveAndRestoreGiveTheSameLists()
{
    const QStringList before = nomi(m_win);
    ModalWatch watch(DialogRiempimenti::staticMetaObject,
                     [](QDialog* d) { press(d, QDialogButtonBox::Save); });
    m_win->ui->actionRiempimenti->trigger();
    QCOMPARE(watch.shown(), 1);
    QVERIFY(QFile::exists(CartelleImpostazioni::fileUtenteLingua(QStringLiteral("italian/"), FILLS_SAVE)));
    // Lists changed after the save come back as saved.
    m_win->bitmapFill.removeLast();
    // One list loses its last entry and another its first, so the restore has to bring back both
    // the number and the order.
    m_win->hatchFill.removeFirst();
    bool open = false;
    ModalWatch restore(DialogRiempimenti::staticMetaObject, [&open](QDialog* d) {
        press(d, QDialogButtonBox::RestoreDefaults);
        // Read before Cancel is pressed, to show that Restore Defaults leaves the editor open.
        open = d->isVisible();
        press(d, QDialogButtonBox::Cancel);
    });
    m_win->ui->actionRiempimenti->trigger();
    QVERIFY(open);
    // The editor was closed with Cancel, yet the restored lists stay: Restore Defaults acts on the
    // window at once.
    QCOMPARE(nomi(m_win), before);
    // Reading a file with its own series must leave the window's number as it was, or later saves
    // would be written under the wrong one.
    QCOMPARE(m_win->fileVersion(), 123);
}

void TestDialogRiempimentiPulsanti::restoreReadsTheUsersFileFirst()
{
    // Only the older place holds a file: it is the one read.
    QVERIFY(QDir().mkpath(CartelleImpostazioni::cartellaUtente()));
    const int gradients = m_win->gradienteFill.size();
    // An extra entry that is not among the built-in fills, with an accented name, marks the saved
    // file. Finding it later shows which file was read.
    m_win->gradienteFill.append(new CTipoGradienteFill(m_win));
    m_win->gradienteFill.last()->setNomeFill(QStringLiteral("in più"));
    QString error;
    QVERIFY2(FileRiempimenti::salvaDefault(*m_win, &error), qPrintable(error));
    // salvaDefault() writes into the language folder, so the file is moved to the older place.
    // QFile::rename() does not overwrite, and it works because init() has removed any file there.
    QVERIFY(QFile::rename(CartelleImpostazioni::fileUtenteLingua(QStringLiteral("italian/"), FILLS_SAVE),
                          CartelleImpostazioni::fileUtente(FILLS_SAVE)));
    // The marker is taken out of the window, so only the file can bring it back.
    m_win->gradienteFill.resize(gradients);
    DialogRiempimenti d(m_win);
    d.leggiParametriDefault();
    QCOMPARE(m_win->gradienteFill.size(), gradients + 1);
    QCOMPARE(m_win->gradienteFill.last()->nomeFill(), QStringLiteral("in più"));
    m_win->gradienteFill.resize(gradients);
}

void TestDialogRiempimentiPulsanti::damagedDefaultsChangeNothing_data()
{
    // The column has three meanings: above zero it is the length to keep, -2 cuts ten bytes off
    // the end, and -1 keeps the length and changes the first number.
    QTest::addColumn<int>("keep"); // bytes of a good file kept, -1 a series below 100
    QTest::newRow("cut early, refused by a count") << 900;
    QTest::newRow("cut inside the hatch patterns") << -2;
    QTest::newRow("series 41") << -1;
}

void TestDialogRiempimentiPulsanti::damagedDefaultsChangeNothing()
{
    QFETCH(int, keep);
    QString error;
    QVERIFY2(FileRiempimenti::salvaDefault(*m_win, &error), qPrintable(error));
    const QString path = CartelleImpostazioni::fileUtenteLingua(QStringLiteral("italian/"), FILLS_SAVE);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    if (keep == -1) {
        // ReadWrite does not truncate, so this replaces just the first four bytes, the series 123,
        // and leaves the rest of the file whole.
        QDataStream out(&file);
        out << qint32(41);
    } else {
        QVERIFY(file.resize(keep > 0 ? keep : file.size() - 10));
    }
    // Closed before the dialog reads the file by its path, so the change is on disk.
    file.close();
    const QStringList before = nomi(m_win);
    QStringList texts;
    {
        DialogRiempimenti d(m_win);
        MessageRecord record;
        d.leggiParametriDefault();
        texts = record.texts();
    }
    // With the end cut off, most of the file can still be read. None of it may reach the window:
    // the lists change together or not at all.
    QCOMPARE(nomi(m_win), before);
    QCOMPARE(texts, QStringList(QStringLiteral("File riempimenti di default incompatibili.")));
    QCOMPARE(m_win->fileVersion(), 123);
}

void TestDialogRiempimentiPulsanti::saveIntoAnUnwritableFolderStaysOpen()
{
    // A file where the language folder should be: nothing can go there.
    const QString folder = CartelleImpostazioni::cartellaUtente() + QStringLiteral("/bloccata");
    // A folder of this name left from before would let the save succeed, so it is removed before
    // the blocking file is made.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(CartelleImpostazioni::cartellaUtente()));
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // One plain name with a final slash, the form linguaValida() accepts, so the save is stopped
    // by the file in the way and not by the name.
    m_win->LINGUAGGIO_SAVE = QStringLiteral("bloccata/");
    QStringList texts;
    bool stillOpen = false;
    ModalWatch watch(DialogRiempimenti::staticMetaObject, [&](QDialog* d) {
        MessageRecord record;
        press(d, QDialogButtonBox::Save);
        // Visibility and messages are taken before Cancel, which closes the editor and ends the
        // test's dialog.
        stillOpen = d->isVisible();
        texts = record.texts();
        press(d, QDialogButtonBox::Cancel);
    });
    m_win->ui->actionRiempimenti->trigger();
    QVERIFY(stillOpen);
    QCOMPARE(texts.size(), 1);
    // Only the start is compared, because the message goes on with further text.
    QVERIFY2(texts.value(0).startsWith(QStringLiteral("Riempimenti di default non salvati")),
             qPrintable(texts.join('\n')));
    QFile::remove(folder);
}

// Writes an import file by hand in the reader's order: series, bitmaps, images, hatches,
// diagonals, tiles, gradients. This is not the order of nomi(), where hatches come last. With
// series false the file begins directly with the bitmap count.
QString TestDialogRiempimentiPulsanti::fileFills(int diagonals, int gradients, bool series)
{
    const QString path =
        QDir::temp().filePath(QStringLiteral("h72_%1_%2.fills").arg(diagonals).arg(gradients));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QDataStream out(&file);
    out.setVersion(19);
    if (series)
        out << qint32(123);
    out << qint32(0) << qint32(0) << qint32(0); // bitmaps, images, hatch patterns
    out << qint32(diagonals);
    for (int i = 0; i < diagonals; ++i) {
        // Lives on the stack for one round. Its destructor takes it off the window's children
        // again, so making the file leaves nothing behind in the window.
        CTipoDiagonaleFill fill(m_win);
        fill.setNomeFill(QStringLiteral("diagonale %1").arg(i));
        auto* family = new CTipoTratteggioDiagonale(&fill);
        // The spacing differs per fill, 0.3 for the first and 1.3 for the second, so a reader that
        // mixed them up would be noticed.
        family->passo = 0.3 + i;
        fill.diag.append(family);
        fill.serialize(out);
    }
    out << qint32(0); // tiles
    out << qint32(gradients);
    for (int i = 0; i < gradients; ++i) {
        CTipoGradienteFill fill(m_win);
        fill.setNomeFill(QStringLiteral("gradiente %1").arg(i));
        fill.serialize(out);
    }
    return path;
}

void TestDialogRiempimentiPulsanti::importAddsExactlyTheFileFills()
{
    const QString path = fileFills(2, 1);
    QVERIFY(!path.isEmpty());
    QStringList before = nomi(m_win);
    QString title;
    bool seen = false;
    bool parented = true;
    // The import button opens its file dialog from inside the editor, so the answer is set up
    // within this callback, just before the click.
    ModalWatch watch(DialogRiempimenti::staticMetaObject, [&](QDialog* d) {
        FileDialogAnswer answer(path);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
        seen = answer.seen() && answer.failures().isEmpty();
        title = answer.title;
        parented = answer.parented;
        press(d, QDialogButtonBox::Cancel);
    });
    m_win->ui->actionRiempimenti->trigger();
    QVERIFY(seen);
    QCOMPARE(title, QStringLiteral("Apri File"));
    QVERIFY(!parented);
    // The imported names must follow the existing ones, in file order, and the four other kinds
    // must stay as they were.
    before[2] += QStringLiteral("|diagonale 0|diagonale 1");
    before[4] += QStringLiteral("|gradiente 0");
    QCOMPARE(nomi(m_win), before);
    // The last diagonal is number 1, so its spacing is 0.3 + 1 = 1.3. This shows the contents were
    // read, not just the name.
    QCOMPARE(m_win->diagonaleFill.last()->diag.value(0)->passo, 1.3);
    QCOMPARE(m_win->fileVersion(), 123);
    // Cancel does not undo an import, so the two diagonals and the gradient are taken off by hand.
    m_win->diagonaleFill.resize(m_win->diagonaleFill.size() - 2);
    m_win->gradienteFill.removeLast();
    QFile::remove(path);
}

void TestDialogRiempimentiPulsanti::damagedImportAddsNothing_data()
{
    QTest::addColumn<int>("cut"); // bytes taken off the end, -1 a huge count
    QTest::newRow("last record cut short") << 6;
    QTest::newRow("counts past the end") << -1;
}

void TestDialogRiempimentiPulsanti::damagedImportAddsNothing()
{
    QFETCH(int, cut);
    const QString path = fileFills(2, 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    if (cut > 0) {
        QVERIFY(file.resize(file.size() - cut));
    } else {
        // Offset 16 is the diagonal count: 4 bytes of series and three counts of 4 bytes come
        // before it. The 2 there becomes two thousand million, far more than the file can hold.
        file.seek(4 + 12);
        QDataStream out(&file);
        out << qint32(2000000000);
    }
    file.close();
    const QStringList before = nomi(m_win);
    // Fills are children of the window, so counting them finds those that were read before the
    // error and then left behind, which the name lists would not show.
    const int children = m_win->findChildren<CTipoFill*>(QString(), Qt::FindDirectChildrenOnly).size();
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first diagonals are intact when the end is cut, yet the import must refuse the file as a
    // whole.
    QVERIFY(!FileRiempimenti::importaFills(*m_win, file, 2024));
    QCOMPARE(nomi(m_win), before);
    QCOMPARE(m_win->findChildren<CTipoFill*>(QString(), Qt::FindDirectChildrenOnly).size(), children);
    QCOMPARE(m_win->fileVersion(), 123);
    file.close();
    QFile::remove(path);
}

void TestDialogRiempimentiPulsanti::olderFilesByTheirDate_data()
{
    QTest::addColumn<bool>("series");
    QTest::addColumn<int>("year");
    // The year decides how the first number is read. Up to 2021 it is the bitmap count. Later it
    // is a series, unless it is too small to be one.
    QTest::addColumn<bool>("accepted");
    QTest::newRow("2021, no series") << false << 2021 << true;
    QTest::newRow("2022, a series") << true << 2022 << true;
    // Without a series but dated 2023: the first number, 0 bitmaps, is a count.
    QTest::newRow("2023, no series") << false << 2023 << true;
    // With a series but dated 2021: 123 bitmaps that are not there.
    QTest::newRow("2021, a series") << true << 2021 << false;
}

void TestDialogRiempimentiPulsanti::olderFilesByTheirDate()
{
    QFETCH(bool, series);
    QFETCH(int, year);
    QFETCH(bool, accepted);
    const QString path = fileFills(1, 0, series);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const int diagonals = m_win->diagonaleFill.size();
    // The year is passed in, not taken from the file, which has just been written and would carry
    // today's date.
    QCOMPARE(FileRiempimenti::importaFills(*m_win, file, year), accepted);
    QCOMPARE(m_win->diagonaleFill.size(), diagonals + (accepted ? 1 : 0));
    // Removes the one diagonal of an accepted file. After a refusal the size is already right and
    // nothing changes.
    m_win->diagonaleFill.resize(diagonals);
    file.close();
    QFile::remove(path);
}

void TestDialogRiempimentiPulsanti::languageFolderMustBePlain_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("valid");
    // Valid means one folder name followed by one slash. The rows below break this in turn: no
    // slash, no name, a step to the parent, two levels, and a path from the root.
    QTest::newRow("italian/") << "italian/" << true;
    QTest::newRow("english/") << "english/" << true;
    QTest::newRow("no slash") << "italian" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent") << "../" << false;
    QTest::newRow("two levels") << "a/b/" << false;
    QTest::newRow("absolute") << "/etc/" << false;
}

void TestDialogRiempimentiPulsanti::languageFolderMustBePlain()
{
    QFETCH(QString, language);
    QFETCH(bool, valid);
    QCOMPARE(CartelleImpostazioni::linguaValida(language), valid);
    // A refused language gives an empty path, so the name never becomes part of a path outside the
    // user's folder.
    QCOMPARE(CartelleImpostazioni::fileUtenteLingua(language, FILLS_SAVE).isEmpty(), !valid);
    m_win->LINGUAGGIO_SAVE = language;
    QString error;
    // The save must refuse the same names itself and explain why: error is filled exactly when the
    // result is false.
    QCOMPARE(FileRiempimenti::salvaDefault(*m_win, &error), valid);
    QCOMPARE(error.isEmpty(), valid);
}

// Provides main() for this test, followed by the moc output that the Q_OBJECT class above needs.
VELTOCAD_TEST_MAIN(TestDialogRiempimentiPulsanti)
#include "tst_dialogriempimenti_pulsanti.moc"
