// The materials table's files: ".mats" export and import, Save and Restore
// Defaults with the chain of default files, and damaged files refused.
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "Dialog/dialogparametrimateriali.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "elements/ctiporetrec.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalanswer.h"
#include "styles/cmatthinglasslosp.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "styles/filemateriali.h"
#include "testenvironment.h"
#include "testrect.h"
#include "ui_dialogparametrimateriali.h"

namespace {

// Clicks go to the viewport because that is the widget that paints the cells and takes their mouse
// events. visualRect() gives viewport coordinates, so the table must be filled and shown first,
// with the cell in view. A modifier such as Shift turns the click into a range selection.
void clickCell(QTableWidget* table, int row, int column, Qt::KeyboardModifiers keys = {})
{
    const QPoint centre = table->visualRect(table->model()->index(row, column)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, keys, centre);
}

// A null entry becomes "-", so a library whose slot 0 is empty reads as "-", "Legno", "Vetro" and
// its order can be compared in one go.
QStringList names(const QVector<CTipoMateriale*>& list)
{
    QStringList out;
    for (const CTipoMateriale* m : list)
        out << (m ? m->nomeMateriale : QStringLiteral("-"));
    return out;
}

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folder first, since QFile does not create folders. WriteOnly truncates, so a
// second call on a path leaves nothing of the earlier bytes. The local QFile closes on return, so
// the data is written out before the caller opens the dialog or window that reads it.
bool put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString userFile(const QString& name)
{
    return TestEnvironment::appDataDir() + QLatin1Char('/') + name;
}

} // namespace

// One window serves the whole run, so what a test leaves in its library is still there for the
// next one. The dialog tests therefore keep one order: fill the library, build the dialog, call
// initTable() and show(), and only then click.
class TestDialogParametriMaterialiFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_win = new MainWindow; }
    void cleanupTestCase() { delete m_win; }
    void init();

    void thinGlassTravelsThroughMats();
    void blockExportsInReverse();
    void exportNeedsASelection();
    void exportReportsAFileItCannotWrite();
    void saveThenRestoreRelinks();
    void olderDefaultsTakeTheShippedExtras();
    void damagedMatsAddsNothing_data();
    void damagedMatsAddsNothing();
    void damagedDefaultsChangeNothing_data();
    void damagedDefaultsChangeNothing();
    void startUpRefusesDamagedDefaults();

private:
    QList<CTipoMateriale*> library(const QStringList& list);
    QByteArray matsOf(const QStringList& list);
    MainWindow* m_win = nullptr;
};

// Qt Test calls this before each test function and each data row. Without it, a defaults file
// saved or damaged by one test would be found by the next Restore Defaults. remove() merely
// returns false for a file that is not there.
void TestDialogParametriMaterialiFile::init()
{
    for (const QString& name :
         {QStringLiteral("italian/materials3.vltcfg"), QStringLiteral("italian/materials2.vltcfg"),
          QStringLiteral("materials2.vltcfg")})
        QFile::remove(userFile(name));
}

// Replaces the shared window's library while keeping whatever is in slot 0. Named materials thus
// start at index 1: for {"Legno", "Vetro"}, made[1] is materiale[2] and table row 1. The previous
// entries are dropped from the list, not deleted here.
QList<CTipoMateriale*> TestDialogParametriMaterialiFile::library(const QStringList& list)
{
    CTipoMateriale* zero = m_win->materiale.value(0, nullptr);
    m_win->materiale = {zero};
    QList<CTipoMateriale*> made;
    for (const QString& name : list) {
        auto* m = new CTipoMateriale(m_win);
        m->nomeMateriale = name;
        m->coloreMatRGB = QColor(100, 50, 25);
        m->coloreTrasparenzaRGB = Qt::white;
        m_win->materiale.append(m);
        made << m;
    }
    // The count includes slot 0, so two names give 3.
    m_win->numMateriali = m_win->materiale.size();
    // The current pointer and index must agree: made[0] sits at index 1. The list needs at least
    // one name for this to hold.
    m_win->materialeAttuale = made.value(0);
    m_win->indexMaterialeAttuale = 1;
    return made;
}

// The materials exist only to be serialised and are deleted before returning; the bytes hold the
// count followed by the records.
QByteArray TestDialogParametriMaterialiFile::matsOf(const QStringList& list)
{
    QVector<CTipoMateriale*> materials;
    for (const QString& name : list) {
        auto* m = new CTipoMateriale(m_win);
        m->nomeMateriale = name;
        materials << m;
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    FileMateriali::scriviMats(out, materials);
    qDeleteAll(materials);
    return bytes;
}

void TestDialogParametriMaterialiFile::thinGlassTravelsThroughMats()
{
    const auto made = library({"Legno", "Vetro"});
    CTipoMateriale* glass = made[1];
    // The material type and the object behind matOSP are set as a pair, and both are checked again
    // after the import.
    glass->matOsp = THINGLASS;
    auto* thin = new CMatThinGlasslOsp(THINGLASS, glass);
    thin->eta = 1.2f;
    thin->thickness = 3;
    glass->matOSP = thin;
    auto* texture = new CtipoTexture(102, glass);
    // The sides differ (128 by 64 pixels, shown as 100 by 50), so width and height swapped on the
    // way through the file would be noticed.
    QImage image(128, 64, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    texture->hBitDiffuse = new QImage(image);
    texture->larghezza = 100;
    texture->altezza = 50;
    glass->textureDiffuse = texture;
    glass->textureAttiva = true;

    const QString folder = TestEnvironment::current()->root() + QStringLiteral("/scambio");
    QVERIFY(QDir().mkpath(folder));
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    QTableWidget* table = d.ui->tableWidgetMateriali;
    clickCell(table, 1, 0);
    {
        // The answer must exist before the click, because the click itself opens the file dialog.
        // The name is given without an extension; the file is read back as "legni.mats", so the
        // export has to add it. The braces end this answer before the import sets up its own.
        FileDialogAnswer answer(folder + QStringLiteral("/legni"));
        QTest::mouseClick(d.ui->pushButton_esporta, Qt::LeftButton);
        QVERIFY(answer.seen());
        QCOMPARE(answer.title, QStringLiteral("Esporta formato materiali"));
        QVERIFY(answer.failures().isEmpty());
    }
    const QByteArray file = contents(folder + QStringLiteral("/legni.mats"));
    // No stream version is needed here, as a qint32 is four bytes in every one.
    QDataStream in(file);
    qint32 count = 0;
    in >> count;
    // Only the clicked row is exported, and an empty slot 0 is not counted.
    QCOMPARE(count, 1);

    {
        FileDialogAnswer answer(folder + QStringLiteral("/legni.mats"));
        QTest::mouseClick(d.ui->pushButton_importa, Qt::LeftButton);
        QVERIFY(answer.seen());
        QCOMPARE(answer.filters, QStringList{QStringLiteral("Importa materiali (*.mats)")});
    }
    QCOMPARE(table->rowCount(), 3);
    // A repeated name is numbered; the library waits for OK.
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Vetro2"));
    // Three is slot 0 plus the two originals: the imported row so far lives in the dialog alone,
    // and OK raises the library to four.
    QCOMPARE(m_win->materiale.size(), 3);
    QTest::mouseClick(d.ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(m_win->materiale.size(), 4);
    CTipoMateriale* back = m_win->materiale[3];
    // The import must build a new material, not hand back the exported object, or the comparisons
    // below would prove nothing.
    QVERIFY(back != glass);
    QCOMPARE(back->matOsp, THINGLASS);
    auto* backThin = qobject_cast<CMatThinGlasslOsp*>(back->matOSP);
    QVERIFY(backThin);
    QCOMPARE(backThin->eta, 1.2f);
    QCOMPARE(backThin->thickness, 3.0f);
    QVERIFY(back->textureDiffuse && back->textureAttiva);
    QCOMPARE(back->textureDiffuse->larghezza, 100.0);
    QCOMPARE(back->textureDiffuse->altezza, 50.0);
    QCOMPARE(back->textureDiffuse->hBitDiffuse->height(), 64);
    QCOMPARE(back->coloreMatRGB, glass->coloreMatRGB);
}

void TestDialogParametriMaterialiFile::blockExportsInReverse()
{
    library({"A", "B", "C", "D", "E"});
    const QString path = TestEnvironment::current()->root() + QStringLiteral("/blocco.mats");
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    QTableWidget* table = d.ui->tableWidgetMateriali;
    clickCell(table, 1, 0);
    // Shift extends the selection from row 1 to row 3, which covers B, C and D.
    clickCell(table, 3, 0, Qt::ShiftModifier);
    {
        FileDialogAnswer answer(path);
        QTest::mouseClick(d.ui->pushButton_esporta, Qt::LeftButton);
        QVERIFY(answer.seen());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVector<CTipoMateriale*> read;
    // The materials read are freed by this test at the end.
    QVERIFY(FileMateriali::leggiMats(file, nullptr, read));
    QCOMPARE(names(read), (QStringList{"D", "C", "B"}));
    // Nothing may follow the last record; leftover bytes would mean that writer and reader
    // disagree about a record's length.
    QVERIFY(file.atEnd());
    qDeleteAll(read);
}

void TestDialogParametriMaterialiFile::exportNeedsASelection()
{
    library({"A", "B"});
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    MessageRecord record;
    // No row has been clicked and no file dialog answer is prepared, so the message has to come in
    // place of the dialog.
    QTest::mouseClick(d.ui->pushButton_esporta, Qt::LeftButton);
    QCOMPARE(record.texts(), QStringList{QStringLiteral("Non ci sono materiali selezionati!")});
}

void TestDialogParametriMaterialiFile::exportReportsAFileItCannotWrite()
{
    library({"A", "B"});
    const QString folder = TestEnvironment::current()->root() + QStringLiteral("/occupato");
    // The name the export makes is a folder already.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/pietre.mats")));
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    clickCell(d.ui->tableWidgetMateriali, 0, 0);
    MessageRecord record;
    FileDialogAnswer answer(folder + QStringLiteral("/pietre"));
    QTest::mouseClick(d.ui->pushButton_esporta, Qt::LeftButton);
    QVERIFY(answer.seen());
    // The count is checked first because the next check indexes messages[0].
    QCOMPARE(record.messages.size(), 1);
    QVERIFY2(record.messages[0].text.startsWith(QStringLiteral("Impossibile esportare i materiali")),
             qPrintable(record.messages[0].text));
}

void TestDialogParametriMaterialiFile::saveThenRestoreRelinks()
{
    const auto made = library({"Legno", "Vetro", "Pietra"});
    CTipoRetRec* kept = addTestRectangle(m_win->currentLayer(), m_win, QRectF(0, 0, 10, 10));
    // The element and the window's current material both point to "Vetro" at index 2, so the
    // restore has two kinds of reference to move.
    kept->setMateriale(made[1]);
    m_win->materialeAttuale = made[1];
    m_win->indexMaterialeAttuale = 2;
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    {
        MessageRecord record;
        QTest::mouseClick(d.ui->buttonBox->button(QDialogButtonBox::Save), Qt::LeftButton);
        QCOMPARE(record.texts(), QStringList{QStringLiteral("Materiali default archiviati con successo!")});
    }
    // Save writes the defaults but must leave the dialog open, as Restore Defaults is clicked in
    // it next.
    QVERIFY(d.isVisible());
    QDataStream in(contents(userFile(QStringLiteral("italian/materials3.vltcfg"))));
    qint32 count = 0;
    in >> count;
    // Unlike a ".mats" file, the defaults file counts slot 0: three materials give 4.
    QCOMPARE(count, 4);

    // A material the defaults do not hold, used by an element.
    auto* extra = new CTipoMateriale(m_win);
    extra->nomeMateriale = QStringLiteral("Solo qui");
    m_win->materiale.append(extra);
    CTipoRetRec* lost = addTestRectangle(m_win->currentLayer(), m_win, QRectF(20, 0, 10, 10));
    lost->setMateriale(extra);
    // The table was filled before "Solo qui" joined the library, so it is rebuilt to take it in.
    d.initTable();
    {
        MessageRecord record;
        QTest::mouseClick(d.ui->buttonBox->button(QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
        QVERIFY(record.texts().isEmpty());
    }
    QCOMPARE(names(m_win->materiale), (QStringList{"-", "Legno", "Vetro", "Pietra"}));
    // Starts at 1 to pass over the null slot. The entries must be new objects, which is why every
    // pointer held elsewhere needs relinking.
    for (int i = 1; i < 4; ++i)
        QVERIFY(!made.contains(m_win->materiale[i]));
    QCOMPARE(d.ui->tableWidgetMateriali->rowCount(), 3);
    // "Vetro" is in the defaults, so its element moves to the new object at index 2. "Solo qui" is
    // not, so its element ends with no material instead of a pointer to one no longer in the
    // library.
    QCOMPARE(kept->materiale(), m_win->materiale[2]);
    QVERIFY(!lost->materiale());
    QCOMPARE(m_win->materialeAttuale, m_win->materiale[2]);
    QCOMPARE(m_win->indexMaterialeAttuale, 2);
    QCOMPARE(m_win->numMateriali, 4);
    // The window outlives this test, so the rectangles put on its layer are removed here.
    delete kept;
    delete lost;
}

void TestDialogParametriMaterialiFile::olderDefaultsTakeTheShippedExtras()
{
    library({"A"});
    QByteArray older;
    {
        QDataStream out(&older, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // scriviDefault() is given a list laid out like the library, with an empty slot 0; mid(1)
        // later skips it when deleting.
        QVector<CTipoMateriale*> list{nullptr};
        for (const char* name : {"Vecchio 1", "Vecchio 2"}) {
            auto* m = new CTipoMateriale(m_win);
            m->nomeMateriale = QString::fromLatin1(name);
            list << m;
        }
        FileMateriali::scriviDefault(out, list);
        qDeleteAll(list.mid(1));
    }
    // init() has removed the two files under "italian/", so the restore falls through to this
    // older one.
    QVERIFY(put(userFile(QStringLiteral("materials2.vltcfg")), older));
    QFile shipped(CartelleImpostazioni::fileRisorseLingua(QStringLiteral("italian/"), ADVANCED_MATERIALS));
    QVERIFY2(shipped.open(QIODevice::ReadOnly), qPrintable(shipped.fileName()));
    QVector<CTipoMateriale*> extras;
    QVERIFY(FileMateriali::leggiMats(shipped, nullptr, extras));
    // With no extras, the comparison below would pass without showing that anything was added.
    QVERIFY(!extras.isEmpty());

    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    QTest::mouseClick(d.ui->buttonBox->button(QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
    // The older file's materials come first, then the extras in file order; "A" must be gone. The
    // expected names are read from the shipped file, so the test follows its contents.
    QCOMPARE(names(m_win->materiale), (QStringList{"-", "Vecchio 1", "Vecchio 2"} + names(extras)));
    QCOMPARE(d.ui->tableWidgetMateriali->rowCount(), 2 + extras.size());
    qDeleteAll(extras);
}

void TestDialogParametriMaterialiFile::damagedMatsAddsNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray whole = matsOf({"X", "Y"});
    QByteArray huge = whole;
    // QDataStream writes big-endian, so byte 0 is the top of the count: 00 00 00 02 becomes 10 00
    // 00 02, or 268435458 records. Writing to the copy detaches it and leaves "whole" as it was.
    huge[0] = char(0x10);
    // Losing three bytes leaves the first record complete, so the reader must also discard what it
    // had already read well.
    QTest::newRow("cut in the last record") << whole.left(whole.size() - 3);
    QTest::newRow("count past the end") << huge;
    // As a qint32 these four bytes are -1.
    QTest::newRow("negative count") << QByteArray("\xff\xff\xff\xff", 4);
}

void TestDialogParametriMaterialiFile::damagedMatsAddsNothing()
{
    QFETCH(QByteArray, bytes);
    library({"A", "B"});
    const QString path = TestEnvironment::current()->root() + QStringLiteral("/rotto.mats");
    QVERIFY(put(path, bytes));
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    {
        MessageRecord record;
        FileDialogAnswer answer(path);
        QTest::mouseClick(d.ui->pushButton_importa, Qt::LeftButton);
        QVERIFY(answer.seen());
        QCOMPARE(record.texts(),
                 QStringList{QStringLiteral("Il file %1 è danneggiato: nessun materiale importato.")
                                 .arg(QDir::toNativeSeparators(path))});
    }
    QCOMPARE(d.ui->tableWidgetMateriali->rowCount(), 2);
    // OK copies the dialog's rows into the library, so a material kept by the failed import would
    // show up in the next check.
    QTest::mouseClick(d.ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(names(m_win->materiale), (QStringList{"-", "A", "B"}));
}

void TestDialogParametriMaterialiFile::damagedDefaultsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray whole;
    {
        QDataStream out(&whole, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        QVector<CTipoMateriale*> list{nullptr, new CTipoMateriale(m_win), new CTipoMateriale(m_win)};
        FileMateriali::scriviDefault(out, list);
        qDeleteAll(list.mid(1));
    }
    QByteArray huge = whole;
    // The count 3 becomes 0x7f000003, or 2130706435: far past the data yet still positive, so a
    // test for negative counts alone would not catch it.
    huge[0] = char(0x7f);
    QTest::newRow("cut in the last record") << whole.left(whole.size() - 9);
    QTest::newRow("count past the end") << huge;
}

void TestDialogParametriMaterialiFile::damagedDefaultsChangeNothing()
{
    QFETCH(QByteArray, bytes);
    const auto made = library({"A", "B"});
    const QString path = userFile(QStringLiteral("italian/materials3.vltcfg"));
    QVERIFY(put(path, bytes));
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    MessageRecord record;
    QTest::mouseClick(d.ui->buttonBox->button(QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
    // Exactly one message, naming the damaged file.
    QCOMPARE(record.texts(),
             QStringList{QStringLiteral("Il file dei materiali %1 è danneggiato: nessun materiale letto.")
                             .arg(QDir::toNativeSeparators(path))});
    // Compares pointers, not names: the library must still hold the same objects, not equal ones
    // read again.
    QCOMPARE(m_win->materiale.mid(1), (QVector<CTipoMateriale*>{made[0], made[1]}));
    QCOMPARE(d.ui->tableWidgetMateriali->rowCount(), 2);
}

void TestDialogParametriMaterialiFile::startUpRefusesDamagedDefaults()
{
    // Start-up reads the same chain: half a library never reaches a window.
    QByteArray whole;
    {
        QDataStream out(&whole, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        QVector<CTipoMateriale*> list{nullptr};
        for (const char* name : {"Primo", "Secondo"}) {
            auto* m = new CTipoMateriale(m_win);
            m->nomeMateriale = QString::fromLatin1(name);
            list << m;
        }
        FileMateriali::scriviDefault(out, list);
        qDeleteAll(list.mid(1));
    }
    const QString path = userFile(QStringLiteral("italian/materials3.vltcfg"));
    // The cut falls in "Secondo", so "Primo" is still readable and a partial load would be
    // visible.
    QVERIFY(put(path, whole.left(whole.size() - 4)));
    // Must be ready before the window is built, because the message appears while the constructor
    // runs.
    ModalAnswer told(QMessageBox::Ok);
    MainWindow w;
    QVERIFY(told.seen());
    QCOMPARE(told.text(), QStringLiteral("Il file dei materiali %1 è danneggiato: nessun materiale letto.")
                              .arg(QDir::toNativeSeparators(path)));
    // After the refusal the window starts with a single base material, which is also the current
    // one; "Primo" is not kept.
    QCOMPARE(names(w.materiale), (QStringList{"-", "Materiale base"}));
    QCOMPARE(w.materialeAttuale, w.materiale.at(1));
    // The same path now gets the uncut bytes before a second window starts, which shows that the
    // cut alone caused the refusal.
    QVERIFY(put(path, whole));
    MainWindow read;
    QCOMPARE(names(read.materiale), (QStringList{"-", "Primo", "Secondo"}));
}

VELTOCAD_TEST_MAIN(TestDialogParametriMaterialiFile)
#include "tst_dialogparametrimateriali_file.moc"
