/*
 * Checks the platform layer against the live system: folders beside the program, processes by name
 * and path, the label in the application's display name, and the light or dark desktop. The
 * process tests use the test program itself or a short-lived sleep child, since their ids and
 * paths are known. The label, the palette and GTK_THEME belong to the whole process, so the tests
 * that change them put them back before ending.
 */
#include "platform/cputranslation.h"
#include "platform/desktopappearance.h"
#include "platform/dockbadge.h"
#include "platform/installpaths.h"
#include "platform/processlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// Qt Test runs the private slots in the order declared. A slot ending in _data fills a table, and
// the slot of the same name without the suffix runs once for each row.
class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void installPaths();
    void childProcessByExactName_data();
    void childProcessByExactName();
    void ownProcessByLongName_data();
    void ownProcessByLongName();
    void unknownName();
    void executableOfAProcess();
    void dockBadge();
    void desktopAppearance_data();
    void desktopAppearance();
    void noTranslation();
};

void TestPlatform::installPaths()
{
    const QString bin = QCoreApplication::applicationDirPath();
    // cleanPath folds the ".." away as text, without asking the disk: a program in /opt/v/bin
    // gives /opt/v/share/veltocad, so the folder need not exist for the comparison.
    const QString data = QDir::cleanPath(bin + "/../share/veltocad");
    QCOMPARE(InstallPaths::programDir(), bin);
    QCOMPARE(InstallPaths::dataDir(), data);
    QVERIFY(QDir::isAbsolutePath(InstallPaths::dataDir()));
    QVERIFY(!InstallPaths::dataDir().contains(".."));
    QCOMPARE(InstallPaths::examplesDir(), data + "/Esempi");
    QCOMPARE(InstallPaths::librariesDir(), data + "/Librerie");
    QCOMPARE(InstallPaths::translationsDir(), data + "/translations");
    QCOMPARE(InstallPaths::linkUpdateFile(), data + "/linkUpdate.json");
    QCOMPARE(InstallPaths::updaterExecutable(), bin + "/Updater");
    QCOMPARE(InstallPaths::fandrelExecutable(), bin + "/Fandrel");
    QCOMPARE(InstallPaths::pluginsDir(), QDir::cleanPath(bin + "/../lib/veltocad/plugins"));
}

void TestPlatform::childProcessByExactName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("exact") << "sleep" << true;
    QTest::newRow("prefix") << "slee" << false;
    QTest::newRow("longer") << "sleeps" << false;
    QTest::newRow("other case") << "Sleep" << false;
}

void TestPlatform::childProcessByExactName()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QProcess child;
    child.start("sleep", {"5"});
    QVERIFY(child.waitForStarted());
    // QProcess reports started after the exec, but give the kernel a moment
    // to show the new name in /proc.
    const qint64 pid = child.processId();
    // The child is looked for with contains, since the machine may run other sleep processes. A
    // wanted name is polled for until it shows, while an unwanted one is checked once.
    if (found)
        QTRY_VERIFY(ProcessList::idsByName(name).contains(pid));
    else
        QVERIFY(!ProcessList::idsByName(name).contains(pid));
    child.kill();
    child.waitForFinished();
}

void TestPlatform::ownProcessByLongName_data()
{
    // The test program's name is longer than the 15 bytes /proc/<pid>/comm
    // keeps, so the cut form alone must not be enough.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // With 15 characters or fewer, left(15) would be the whole name and the "cut to 15" row would
    // wrongly expect no match.
    QVERIFY(self.size() > 15);
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("own name") << self << true;
    QTest::newRow("cut to 15") << self.left(15) << false;
    QTest::newRow("prefix") << self.left(self.size() - 1) << false;
    QTest::newRow("longer") << self + "x" << false;
}

void TestPlatform::ownProcessByLongName()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    const QVector<qint64> ids = ProcessList::idsByName(name);
    QCOMPARE(ids.contains(QCoreApplication::applicationPid()), found);
    // The ids come back in ascending order, whatever the name and even when the list is empty.
    QVERIFY(std::is_sorted(ids.begin(), ids.end()));
}

void TestPlatform::executableOfAProcess()
{
    QCOMPARE(ProcessList::executablePath(QCoreApplication::applicationPid()),
             QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    QProcess child;
    child.start("sleep", {"5"});
    QVERIFY(child.waitForStarted());
    // The expected side is made canonical because sleep may be a link to another program, and the
    // path read from the process has its links resolved.
    QTRY_COMPARE(ProcessList::executablePath(child.processId()),
                 QFileInfo(QStandardPaths::findExecutable("sleep")).canonicalFilePath());
    child.kill();
    child.waitForFinished();
    // Gone: nothing to read.
    QCOMPARE(ProcessList::executablePath(child.processId()), QString());
    // QProcess::processId() gives 0 when no process is running, so 0 must lead to an empty path.
    QCOMPARE(ProcessList::executablePath(0), QString());
}

void TestPlatform::unknownName()
{
    // The first name has 30 characters and the second 14, so a miss is checked on both sides of
    // the 15-byte limit. An empty name and a full path match nothing either.
    QVERIFY(ProcessList::idsByName("nessun-processo-ha-questo-nome").isEmpty());
    QVERIFY(ProcessList::idsByName("nessunprocesso").isEmpty());
    QVERIFY(ProcessList::idsByName(QString()).isEmpty());
    QVERIFY(ProcessList::idsByName("/bin/sleep").isEmpty());
}

void TestPlatform::dockBadge()
{
    DockBadge::setLabel("Villa Rossi");
    QCOMPARE(DockBadge::label(), QString("Villa Rossi"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QString("VeltoCad (Villa Rossi)"));
    // An empty label takes the parentheses away with it, giving "VeltoCad" and not "VeltoCad ()".
    DockBadge::setLabel(QString());
    QCOMPARE(DockBadge::label(), QString());
    QCOMPARE(QGuiApplication::applicationDisplayName(), QString("VeltoCad"));
}

void TestPlatform::desktopAppearance_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QString>("gtkTheme");
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark palette") << QColor(0x30, 0x30, 0x30) << QString() << true;
    QTest::newRow("light palette") << QColor(0xEF, 0xEF, 0xEF) << QString() << false;
    // The limit lies between these two greys: 127 still counts as dark and 128 is already light.
    QTest::newRow("just below half") << QColor(127, 127, 127) << QString() << true;
    QTest::newRow("half") << QColor(128, 128, 128) << QString() << false;
    // The window stays light in the theme rows, so a dark result can come only from GTK_THEME.
    // What counts is the ":dark" variant after the theme's name; a theme merely called "dark" does
    // not.
    QTest::newRow("gtk dark theme") << QColor(0xEF, 0xEF, 0xEF) << "Adwaita:dark" << true;
    QTest::newRow("gtk light theme") << QColor(0xEF, 0xEF, 0xEF) << "Adwaita" << false;
    QTest::newRow("gtk theme named dark") << QColor(0xEF, 0xEF, 0xEF) << "dark" << false;
}

void TestPlatform::desktopAppearance()
{
    QFETCH(QColor, window);
    QFETCH(QString, gtkTheme);
    QFETCH(bool, dark);
    const QByteArray savedTheme = qgetenv("GTK_THEME");
    // qgetenv returns an empty array both for an unset variable and for an empty one, so this flag
    // is needed to restore the right state.
    const bool hadTheme = qEnvironmentVariableIsSet("GTK_THEME");
    const QPalette savedPalette = QGuiApplication::palette();
    // The rows about the palette alone remove the variable, or the theme of whoever runs the tests
    // could decide the result.
    if (gtkTheme.isEmpty())
        qunsetenv("GTK_THEME");
    else
        qputenv("GTK_THEME", gtkTheme.toUtf8());
    QPalette palette = savedPalette;
    palette.setColor(QPalette::Window, window);
    QGuiApplication::setPalette(palette);

    // The answer is kept and compared only after the restoring, because a failing QCOMPARE leaves
    // the function at once and would hand the changed palette and theme to later tests.
    const bool result = DesktopAppearance::isDark();

    QGuiApplication::setPalette(savedPalette);
    if (hadTheme)
        qputenv("GTK_THEME", savedTheme);
    else
        qunsetenv("GTK_THEME");
    QCOMPARE(result, dark);
}

void TestPlatform::noTranslation()
{
    QVERIFY(!CpuTranslation::isTranslated());
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
