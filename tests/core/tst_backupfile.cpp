/*
 * Checks how backup copies of a document are made, numbered and trimmed to a limit. Each test
 * starts from a new temporary folder holding one document, calls utility::createBackupFile and
 * then looks at the disk. The folder to inspect comes from utility::backupFolderOf, and
 * ownCopies() picks out the files whose names have the form of a backup.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "core/utility.h"
#include "testenvironment.h"

namespace {

// Opening for writing truncates, so a second call replaces the content. A failed QVERIFY here
// leaves this helper only; the calling test is marked failed but runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Lists the copies by name, which puts them in order of their fourteen-digit stamp. Within one
// stamp the counter sorts as text, so _10 comes before _2. A missing folder gives an empty list.
QStringList ownCopies(const QString& folder)
{
    const QRegularExpression own(QStringLiteral("^casa_\\d{14}_\\d+\\.vltc$"));
    QStringList out;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        if (own.match(name).hasMatch())
            out << name;
    }
    return out;
}

} // namespace

class TestBackupFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void noLimitNoCopy();
    void missingFileNoCopy();
    void copiesInOneSecondAreCounted();
    void keepsTheLimit();
    void lowerLimitTrimsDown();
    void sameNameElsewhereKeepsItsOwnSet();

private:
    QString m_doc;
    // Only a path: init() does not create this folder, so tests can check that a refused backup
    // leaves nothing behind.
    QString m_backups;
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestBackupFile::init()
{
    // Replacing the pointer deletes the previous test's folder with its content, so no copies
    // carry over.
    m_dir.reset(new QTemporaryDir);
    QDir(m_dir->path()).mkpath(QStringLiteral("docs"));
    m_doc = m_dir->path() + QStringLiteral("/docs/casa.vltc");
    m_backups = m_dir->path() + QStringLiteral("/backups");
    writeFile(m_doc, "first");
}

void TestBackupFile::noLimitNoCopy()
{
    // A limit of 0 switches the copy off, and not even the outer folder may appear.
    QVERIFY(!utility::createBackupFile(m_backups, m_doc, 0));
    QVERIFY(!QFileInfo::exists(m_backups + QStringLiteral("/VeltoCad_Backup")));
}

void TestBackupFile::missingFileNoCopy()
{
    QVERIFY(!utility::createBackupFile(m_backups, m_dir->path() + QStringLiteral("/docs/nuovo.vltc"), 10));
    QVERIFY(!QFileInfo::exists(m_backups + QStringLiteral("/VeltoCad_Backup")));
}

void TestBackupFile::copiesInOneSecondAreCounted()
{
    const QString folder = utility::backupFolderOf(m_backups, m_doc);
    QVERIFY(folder.startsWith(m_backups + QStringLiteral("/VeltoCad_Backup/bak_casa")));
    // Two copies in one second: counters 0 and 1 (retried when the clock
    // turns a second between them).
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Starts each attempt without copies, so the count of 2 and the counters from 0 hold on a
        // retry as well.
        QDir(folder).removeRecursively();
        QVERIFY(utility::createBackupFile(m_backups, m_doc, 10));
        QVERIFY(utility::createBackupFile(m_backups, m_doc, 10));
        const QStringList copies = ownCopies(folder);
        QCOMPARE(copies.size(), 2);
        // Position 5 follows "casa_" and the next 14 characters are the stamp. With different
        // stamps the counters say nothing about each other, so the attempt is repeated.
        if (copies.at(0).mid(5, 14) != copies.at(1).mid(5, 14))
            continue;
        QVERIFY(copies.at(0).endsWith(QStringLiteral("_0.vltc")));
        QVERIFY(copies.at(1).endsWith(QStringLiteral("_1.vltc")));
        QFile copy(folder + QLatin1Char('/') + copies.at(0));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("first"));
        return;
    }
    QFAIL("the clock never stayed within one second");
}

// Eleven saves with a limit of ten leave the ten newest; files the program
// did not make are never counted nor deleted.
void TestBackupFile::keepsTheLimit()
{
    const QString folder = utility::backupFolderOf(m_backups, m_doc);
    QVERIFY(QDir().mkpath(folder));
    // Has the right extension but neither stamp nor counter, so ownCopies() passes over it and the
    // trimming must too.
    writeFile(folder + QStringLiteral("/appunti.vltc"), "mine");
    // Collects names in the order they first appear, since the listing loses the trimmed copy and
    // may not sort counters by age. The first entry is therefore the oldest copy and the last the
    // newest.
    QStringList made;
    for (int i = 0; i < 11; ++i) {
        writeFile(m_doc, QByteArray::number(i));
        QVERIFY(utility::createBackupFile(m_backups, m_doc, 10));
        QStringList now = ownCopies(folder);
        for (const QString& name : now) {
            if (!made.contains(name))
                made << name;
        }
    }
    const QStringList left = ownCopies(folder);
    QCOMPARE(left.size(), 10);
    QVERIFY(!left.contains(made.first()));
    QVERIFY(left.contains(made.last()));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/appunti.vltc")));
}

void TestBackupFile::lowerLimitTrimsDown()
{
    const QString folder = utility::backupFolderOf(m_backups, m_doc);
    for (int i = 0; i < 6; ++i)
        QVERIFY(utility::createBackupFile(m_backups, m_doc, 10));
    QCOMPARE(ownCopies(folder).size(), 6);
    // This call adds a seventh copy and must remove five at once, not just one.
    QVERIFY(utility::createBackupFile(m_backups, m_doc, 2));
    QCOMPARE(ownCopies(folder).size(), 2);
}

void TestBackupFile::sameNameElsewhereKeepsItsOwnSet()
{
    QDir(m_dir->path()).mkpath(QStringLiteral("altro"));
    const QString other = m_dir->path() + QStringLiteral("/altro/casa.vltc");
    writeFile(other, "other");
    // Both documents are called casa.vltc, so the folder has to depend on more than the file name.
    // In a shared folder a limit of 1 would let one document push out the other's copy.
    QVERIFY(utility::backupFolderOf(m_backups, other) != utility::backupFolderOf(m_backups, m_doc));
    QVERIFY(utility::createBackupFile(m_backups, m_doc, 1));
    QVERIFY(utility::createBackupFile(m_backups, other, 1));
    QCOMPARE(ownCopies(utility::backupFolderOf(m_backups, m_doc)).size(), 1);
    QCOMPARE(ownCopies(utility::backupFolderOf(m_backups, other)).size(), 1);
}

VELTOCAD_TEST_MAIN(TestBackupFile)
#include "tst_backupfile.moc"
