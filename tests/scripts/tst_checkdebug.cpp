// The check that the program prints nothing of its own: the tree has no bare
// qDebug() outside tests and benchmarks, and one planted in the program's
// sources fails the check with its file and line.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "scriptrun.h"
#include "testenvironment.h"

namespace {

// Runs the checkdebug script on a source tree and judges it by exit code and output. The real tree
// must come out with code 0. The other tests plant small files in a temporary directory, where a
// bare qDebug() must give code 1 and a "file:line:" entry, and where look-alikes and exempt
// folders must pass.
const QString kSource = QStringLiteral(VELTOCAD_SOURCE_DIR);

ScriptRun checkDebug(const QString& root)
{
    return runScript(QStringLiteral("checkdebug"), root);
}

} // namespace

class TestCheckDebug : public QObject
{
    Q_OBJECT

private slots:
    void treeIsQuiet()
    {
        const ScriptRun run = checkDebug(kSource);
        // The script's output becomes the failure message, so the offending places can be read in
        // the test log.
        QVERIFY2(run.code == 0, qPrintable(run.output));
    }

    void oneLine_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("allowed");

        QTest::newRow("element") << "elements/a.cpp" << QByteArray("    qDebug() << \"Dtor con scene!\";")
                                 << false;
        // The call stands in the middle of a line and in a header, so neither the start of the
        // line nor the .cpp ending may be required.
        QTest::newRow("window header")
            << "app/a.h" << QByteArray("inline void f() { qDebug() << 1; }") << false;
        QTest::newRow("spaced") << "core/a.cpp" << QByteArray("    qDebug () << x;") << false;
        QTest::newRow("printf form") << "io/a.cpp" << QByteArray("    qDebug(\"%d\", n);") << false;
        QTest::newRow("after a brace") << "scene/a.cpp" << QByteArray("{qDebug() << x; }") << false;
        // The scripts folder is not exempt as such: a C++ source in it is checked, while the .py
        // file in the last row is not.
        QTest::newRow("generator") << "scripts/esempi/a.cpp" << QByteArray("qDebug() << x;") << false;
        QTest::newRow("the commentary")
            << "elements/a.cpp" << QByteArray("    qCDebug(lcTraccia) << x;") << true;
        QTest::newRow("a warning") << "elements/a.cpp" << QByteArray("    qWarning() << x;") << true;
        // The name contains qDebug, so a plain text search would wrongly report it.
        QTest::newRow("another name") << "elements/a.cpp" << QByteArray("    myqDebug() << x;") << true;
        QTest::newRow("test") << "tests/app/tst_a.cpp" << QByteArray("qDebug() << x;") << true;
        QTest::newRow("benchmark") << "bench/a.cpp" << QByteArray("qDebug() << x;") << true;
        QTest::newRow("build folder") << "build/a_autogen/a.cpp" << QByteArray("qDebug() << x;") << true;
        QTest::newRow("not a source") << "scripts/a.py" << QByteArray("qDebug() << x;") << true;
    }

    // One file holding the line on its third, alone in a tree.
    void oneLine()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, line);
        QFETCH(bool, allowed);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeFile(dir.filePath(file), "// one line\n\n" + line + "\n"));
        const ScriptRun run = checkDebug(dir.path());
        if (allowed) {
            QVERIFY2(run.code == 0, qPrintable(run.output));
        } else {
            // Exactly 1 is asked for, so a script that stops with another code is not taken for
            // one that found the call.
            QVERIFY2(run.code == 1, qPrintable(run.output));
            QVERIFY2(run.output.contains(file + QStringLiteral(":3:")), qPrintable(run.output));
        }
    }

    void everyCallIsListed()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Two calls in one file and one in another show that the search goes on after the first
        // find, within a file and across files.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("app/a.cpp")),
                          "qDebug() << 1;\nqCDebug(lcTraccia) << 2;\nqDebug() << 3;\n"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("core/b.cpp")), "qDebug() << 4;\n"));
        const ScriptRun run = checkDebug(dir.path());
        QCOMPARE(run.code, 1);
        for (const char* where : {"app/a.cpp:1:", "app/a.cpp:3:", "core/b.cpp:1:"})
            QVERIFY2(run.output.contains(QLatin1String(where)), qPrintable(run.output));
        // The category call sits between two bare ones and must not be listed with them.
        QVERIFY2(!run.output.contains(QStringLiteral("app/a.cpp:2:")), qPrintable(run.output));
    }
};

VELTOCAD_TEST_MAIN(TestCheckDebug)
#include "tst_checkdebug.moc"
