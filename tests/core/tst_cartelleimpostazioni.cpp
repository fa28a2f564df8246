// Where the settings files are looked for (each lookup order with the file
// in each of its folders), how they are written (whole or not at all), and
// which addresses the update-link file may hand out.
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "testenvironment.h"

namespace {

// Ends in a slash, so a file name can be appended directly.
const QString kLanguage = QStringLiteral("italian/");

// Names of this run only: the program folder and the shipped libraries are
// shared by every test program running meanwhile.
QString uniqueName(const QString& stem)
{
    return QStringLiteral("%1-%2.vltcfg").arg(stem).arg(QCoreApplication::applicationPid());
}

// Table rows hold these as int, and lookup() casts them back before asking for a path.
enum Place { User, UserLanguage, Program, ProgramLanguage, Resources };

// Some of these folders end in a slash and some do not; pathOf() evens that out.
QString folderOf(Place place)
{
    switch (place) {
    case User: return TestEnvironment::appDataDir();
    case UserLanguage: return TestEnvironment::appDataDir() + QLatin1Char('/') + kLanguage;
    case Program: return QCoreApplication::applicationDirPath();
    case ProgramLanguage: return QCoreApplication::applicationDirPath() + QLatin1Char('/') + kLanguage;
    case Resources:
        // A sibling of the program folder: /opt/app/bin leads to /opt/app/share/veltocad/italian/.
        // cleanPath drops the trailing slash, so it is added again before the language.
        return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/veltocad/"))
               + QLatin1Char('/') + kLanguage;
    }
    return {};
}

QString pathOf(Place place, const QString& name)
{
    // Folds double slashes, so that two spellings of one path compare equal as text.
    return QDir::cleanPath(folderOf(place) + QLatin1Char('/') + name);
}

// Files put in place for one test, taken away again whatever happens.
class PlacedFiles
{
public:
    // Runs on leaving the test's scope, also when a failed QVERIFY returns early. It removes the
    // files, not the folders put() made for them.
    ~PlacedFiles()
    {
        for (const QString& path : qAsConst(m_paths))
            QFile::remove(path);
    }
    bool put(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // Noted as soon as the file exists, so it is removed even if the write after it fails.
        m_paths << path;
        return file.write("x") == 1;
    }

private:
    QStringList m_paths;
};

// A file that cannot be opened reads as empty. The callers compare with content that is not empty,
// so a missing file still fails.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCartelleImpostazioni : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and leaves an empty user folder, so files and subfolders written there
    // cannot influence the next lookup.
    void cleanup()
    {
        QDir(TestEnvironment::appDataDir()).removeRecursively();
        QDir().mkpath(TestEnvironment::appDataDir());
    }

    void lookup_data();
    void lookup();
    void materials_data();
    void materials();
    void materialsLanguageOutsideTheFolders();
    void writeFailureKeepsOldFile_data();
    void writeFailureKeepsOldFile();
    void writeCreatesFolder();
    void onlySecureLinks_data();
    void onlySecureLinks();
    void linkFileOutsideUserFolder();
};

// Each row names the lookup order, the places that hold the file and the place whose path must
// come back. A path is expected even where the file exists nowhere, which fixes the fallback of
// each order.
void TestCartelleImpostazioni::lookup_data()
{
    QTest::addColumn<QChar>("order");
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<int>("chosen");

    using L = QList<int>;
    // A: the user's folder, then the program folder.
    QTest::newRow("A, user folder") << QChar('A') << L{User} << int(User);
    QTest::newRow("A, program folder") << QChar('A') << L{Program} << int(Program);
    QTest::newRow("A, user folder wins") << QChar('A') << L{User, Program} << int(User);
    // The file exists in two places that order A ignores, so the answer is still its fallback,
    // where there is no file.
    QTest::newRow("A, language folder not looked at")
        << QChar('A') << L{UserLanguage, Resources} << int(Program);
    QTest::newRow("A, none: the program folder") << QChar('A') << L{} << int(Program);
    // B: the user's language folder, the user's folder, the shipped ones.
    QTest::newRow("B, user language folder wins")
        << QChar('B') << L{UserLanguage, User, Resources} << int(UserLanguage);
    QTest::newRow("B, user folder") << QChar('B') << L{User, Resources} << int(User);
    // A copy directly in the program folder does not count for order B.
    QTest::newRow("B, resources") << QChar('B') << L{Resources, Program} << int(Resources);
    QTest::newRow("B, none: resources") << QChar('B') << L{} << int(Resources);
    // C: as B, the program folder's language folder last.
    QTest::newRow("C, user language folder wins")
        << QChar('C') << L{UserLanguage, User, ProgramLanguage} << int(UserLanguage);
    QTest::newRow("C, user folder") << QChar('C') << L{User, ProgramLanguage} << int(User);
    // The shipped resources hold the file too, but order C takes the program's language folder.
    QTest::newRow("C, program language folder")
        << QChar('C') << L{ProgramLanguage, Resources} << int(ProgramLanguage);
    QTest::newRow("C, none: program language folder") << QChar('C') << L{} << int(ProgramLanguage);
    // D: the user's folder and nowhere else.
    QTest::newRow("D, user folder") << QChar('D') << L{User, Program} << int(User);
    // Three other places have the file, and the answer is still the path in the user's folder.
    QTest::newRow("D, never elsewhere") << QChar('D') << L{Program, UserLanguage, Resources} << int(User);
}

void TestCartelleImpostazioni::lookup()
{
    QFETCH(QChar, order);
    QFETCH(QList<int>, present);
    QFETCH(int, chosen);

    const QString name = uniqueName(QStringLiteral("ordine"));
    // Declared ahead of the checks, so the placed files disappear whichever check ends the test.
    PlacedFiles files;
    for (int place : present)
        QVERIFY(files.put(pathOf(Place(place), name)));

    QString got;
    switch (order.toLatin1()) {
    case 'A': got = CartelleImpostazioni::lookupA(name); break;
    case 'B': got = CartelleImpostazioni::lookupB(kLanguage, name); break;
    case 'C': got = CartelleImpostazioni::lookupC(kLanguage, name); break;
    default: got = CartelleImpostazioni::lookupD(name); break;
    }
    // The result is cleaned like the expected path, so a doubled slash from joining folder and
    // language makes no difference.
    QCOMPARE(QDir::cleanPath(got), pathOf(Place(chosen), name));
}

void TestCartelleImpostazioni::materials_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("chosen");
    // Tells whether the chosen file is the older library, which lookupM reports through its last
    // argument.
    QTest::addColumn<bool>("older");

    // Files as place/name: the current library (new), the older one (old).
    QTest::newRow("current in the user language folder wins")
        << QStringList{"lang/new", "lang/old", "user/old", "res/new"} << "lang/new" << false;
    QTest::newRow("older in the user language folder")
        << QStringList{"lang/old", "user/old", "res/new"} << "lang/old" << true;
    QTest::newRow("older in the user folder") << QStringList{"user/old", "res/new"} << "user/old" << true;
    // The user's folder is searched for the older library alone, so a current one there is passed
    // over for the shipped one.
    QTest::newRow("current in the user folder is not looked at")
        << QStringList{"user/new", "res/new"} << "res/new" << false;
    QTest::newRow("shipped library") << QStringList{"res/new"} << "res/new" << false;
    QTest::newRow("none: the shipped library") << QStringList{} << "res/new" << false;
}

void TestCartelleImpostazioni::materials()
{
    QFETCH(QStringList, present);
    QFETCH(QString, chosen);
    QFETCH(bool, older);

    const QString current = uniqueName(QStringLiteral("materiali3"));
    const QString old = uniqueName(QStringLiteral("materiali2"));
    // Turns a table entry into a path: "lang/old" becomes the materiali2 name in the user's
    // language folder, "res/new" the materiali3 name among the resources.
    auto path = [&](const QString& where) {
        const QStringList parts = where.split(QLatin1Char('/'));
        const QString name = parts.at(1) == QLatin1String("new") ? current : old;
        const Place place = parts.at(0) == QLatin1String("lang")   ? UserLanguage
                            : parts.at(0) == QLatin1String("user") ? User
                                                                   : Resources;
        return pathOf(place, name);
    };
    PlacedFiles files;
    for (const QString& where : present)
        QVERIFY(files.put(path(where)));
    // Starts as the opposite of the expected answer, so the check passes only if lookupM really
    // sets it.
    bool gotOlder = !older;
    QCOMPARE(QDir::cleanPath(CartelleImpostazioni::lookupM(kLanguage, current, old, &gotOlder)),
             path(chosen));
    QCOMPARE(gotOlder, older);
}

void TestCartelleImpostazioni::materialsLanguageOutsideTheFolders()
{
    // A language that climbs out of the folders reads neither the shipped
    // library nor its extras, wherever the files lie.
    const QString language = QStringLiteral("../");
    // Starts true while false is expected, so this call has to write the flag as well.
    bool older = true;
    // No file is placed here. With the language refused, the answer falls back to the second name
    // in the user's folder.
    QCOMPARE(CartelleImpostazioni::lookupM(language, QStringLiteral("m3"), QStringLiteral("m2"), &older),
             CartelleImpostazioni::fileUtente(QStringLiteral("m2")));
    QVERIFY(!older);
    // An empty path is the refusal; the next check shows that an ordinary language still gives a
    // full path.
    QVERIFY(CartelleImpostazioni::fileRisorseLingua(language, QStringLiteral("extra.mats")).isEmpty());
    QCOMPARE(CartelleImpostazioni::fileRisorseLingua(kLanguage, QStringLiteral("extra.mats")),
             CartelleImpostazioni::cartellaRisorse() + QLatin1Char('/') + kLanguage
                 + QStringLiteral("extra.mats"));
}

// Two ways to fail: the folder accepts no new file, or the stream reports an error after part of
// the data is out.
void TestCartelleImpostazioni::writeFailureKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("writer stops half-way") << "writer";
}

void TestCartelleImpostazioni::writeFailureKeepsOldFile()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/impostazioni");
    QVERIFY(QDir().mkpath(folder));
    // The old settings file, whose content "vecchio" must survive the failed write.
    const QString path = folder + QLatin1Char('/') + UNIT_SAVE;
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("vecchio");
    }
    bool failHalfWay = how == QLatin1String("writer");
    if (!failHalfWay) {
        // Without write permission on the folder, no file can be created or replaced in it.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Whoever ignores folder permissions (root) cannot test this way.
        QFile probe(folder + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            // Permissions are restored before QSKIP leaves the function, otherwise the temporary
            // folder could not be emptied.
            QFile::setPermissions(folder,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("this user writes into read-only folders");
        }
    }
    QString error;
    const bool written = CartelleImpostazioni::scrivi(
        path,
        [&](QDataStream& out) {
            // Eight bytes go out before the status is set, so scrivi has to look at the stream's
            // status and not just at whether the file took the data.
            out << qint32(100) << qint32(3);
            if (failHalfWay)
                out.setStatus(QDataStream::WriteFailed);
        },
        &error);
    // Comes before the checks, because a failing one returns at once and would leave the folder
    // read-only.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!written);
    QVERIFY(error.startsWith(QStringLiteral("Impossibile scrivere il file ")));
    QCOMPARE(contentOf(path), QByteArray("vecchio"));
    // Hidden files are listed too, so a temporary file left beside the old one would show up.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{UNIT_SAVE});
}

void TestCartelleImpostazioni::writeCreatesFolder()
{
    // Neither of the two folder levels exists yet, so scrivi has to create both.
    const QString path = TestEnvironment::appDataDir() + QStringLiteral("/nuova/cartella/") + UNIT_SAVE;
    QVERIFY(CartelleImpostazioni::scrivi(path, [](QDataStream& out) { out << qint32(7) << 1.5; }));
    QByteArray expected;
    {
        QDataStream out(&expected, QIODevice::WriteOnly);
        // The writer passed to scrivi sets no version, so the bytes match only if scrivi sets this
        // one itself. They are 4 for the integer and 8 for the double.
        out.setVersion(_DataStream_);
        out << qint32(7) << 1.5;
    }
    QCOMPARE(contentOf(path), expected);

    // Below a plain file no folder can be made: the answer says so.
    QString error;
    // Here path is the file just written, so a folder "sotto" beneath it is impossible.
    const QString blocked = path + QStringLiteral("/sotto/") + UNIT_SAVE;
    QVERIFY(!CartelleImpostazioni::scrivi(
        blocked, [](QDataStream& out) { out << qint32(1); }, &error));
    QVERIFY2(error.startsWith(QStringLiteral("Impossibile creare la cartella ")), qPrintable(error));
    // The failed attempt must not have touched the file that stood in the way.
    QCOMPARE(contentOf(path), expected);
}

// An address passes if it is text under the requested key, uses https and names a host. Any other
// row expects an empty string.
void TestCartelleImpostazioni::onlySecureLinks_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");

    QTest::newRow("https") << QByteArray(R"({"link_help": "https://example.org/guida"})")
                           << "https://example.org/guida";
    QTest::newRow("http") << QByteArray(R"({"link_help": "http://example.org/guida"})") << QString();
    QTest::newRow("file") << QByteArray(R"({"link_help": "file:///etc/passwd"})") << QString();
    // With three slashes the host part is empty and "guida" is merely the path.
    QTest::newRow("no host") << QByteArray(R"({"link_help": "https:///guida"})") << QString();
    QTest::newRow("not text") << QByteArray(R"({"link_help": 12})") << QString();
    // The address itself would pass, but it stands under another key than the one asked for.
    QTest::newRow("other key only") << QByteArray(R"({"link": "https://example.org/"})") << QString();
    // The text breaks off inside the string, so it does not parse as JSON.
    QTest::newRow("damaged") << QByteArray(R"({"link_help": "https://exa)") << QString();
}

void TestCartelleImpostazioni::onlySecureLinks()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/') + EXTERNAL_PATH;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(json);
    }
    // A refused address comes back as an empty QUrl, whose text equals the empty QString in the
    // table.
    QCOMPARE(CartelleImpostazioni::indirizzoSicuro(path, QStringLiteral("link_help")).toString(), expected);
}

void TestCartelleImpostazioni::linkFileOutsideUserFolder()
{
    // In the installation's own tree, beside the shipped libraries.
    const QString path = getConfigPath();
    QCOMPARE(QFileInfo(path).fileName(), EXTERNAL_PATH);
    // Both sides are cleaned, since the expected path is written with ".." and the returned one
    // may be as well.
    QCOMPARE(QDir::cleanPath(QFileInfo(path).absolutePath()),
             QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/veltocad")));
    // A file below the user's data folder would begin with that path.
    QVERIFY(!path.startsWith(TestEnvironment::appDataDir()));
}

VELTOCAD_TEST_MAIN(TestCartelleImpostazioni)
#include "tst_cartelleimpostazioni.moc"
