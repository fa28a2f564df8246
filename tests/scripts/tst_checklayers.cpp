// The layering check: the tree keeps to the README's "may include" column,
// and an include that breaks it fails the check with its file and line.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "scriptrun.h"
#include "testenvironment.h"

namespace {

// Runs the checklayers script on the real tree and on small temporary ones, and judges it by exit
// code and output. makeTree() copies the real README into each temporary tree that needs the rule,
// so the rows below follow the "may include" column as it stands. checkOne() carries both the
// quoted and the angled tables. The codes expected are 0 for a tree that keeps the rule, 1 for
// broken includes or a stale exception, and 2 when the README holds no rule.
const QString kSource = QStringLiteral(VELTOCAD_SOURCE_DIR);

ScriptRun checkLayers(const QString& root)
{
    return runScript(QStringLiteral("checklayers"), root);
}

// A tree with the real rule and the main window's form, and nothing else.
bool makeTree(const QTemporaryDir& dir)
{
    // The chain stops at the first step that fails. The form and the window header are planted
    // because some rows include ui_mainwindow.h or a bare mainwindow.h, names that carry no
    // folder.
    return dir.isValid()
           && QFile::copy(kSource + QStringLiteral("/README.md"), dir.filePath(QStringLiteral("README.md")))
           && writeFile(dir.filePath(QStringLiteral("app/mainwindow.ui")), "<ui/>\n")
           && writeFile(dir.filePath(QStringLiteral("app/mainwindow.h")), "#pragma once\n");
}

} // namespace

class TestCheckLayers : public QObject
{
    Q_OBJECT

private slots:
    void treeKeepsTheLayers()
    {
        // Changing the README's column or an include in the program can both make this fail; the
        // message is the script's own list.
        const ScriptRun run = checkLayers(kSource);
        QVERIFY2(run.code == 0, qPrintable(run.output));
    }

    void oneInclude_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("include");
        QTest::addColumn<bool>("allowed");

        // In each row the folder of the file and the header it includes decide the outcome; the
        // file name a.cpp has no meaning.
        QTest::newRow("core above itself") << "core/a.cpp"
                                           << "app/mainwindow.h" << false;
        QTest::newRow("core to elements") << "core/a.cpp"
                                          << "elements/ctipielementi.h" << false;
        QTest::newRow("platform to core") << "platform/a.h"
                                          << "core/utility.h" << false;
        QTest::newRow("styles to the reader") << "styles/a.cpp"
                                              << "io/cserialize.h" << false;
        QTest::newRow("styles to the window") << "styles/a.cpp"
                                              << "app/mainwindow.h" << false;
        // The document is open to styles, while the reader, the window and the elements in the
        // rows around are not.
        QTest::newRow("styles to the document") << "styles/a.cpp"
                                                << "document/documento.h" << true;
        QTest::newRow("tile fill to its library object") << "styles/a.cpp"
                                                         << "elements/ctipoobjrec.h" << false;
        QTest::newRow("element to the window") << "elements/a.cpp"
                                               << "app/mainwindow.h" << false;
        QTest::newRow("document to the elements") << "document/a.cpp"
                                                  << "elements/ctipielementi.h" << false;
        QTest::newRow("dialog to the window") << "Dialog/a.cpp"
                                              << "app/mainwindow.h" << false;
        QTest::newRow("element to the scene") << "elements/a.cpp"
                                              << "scene/scene.h" << false;
        QTest::newRow("element to a scene command") << "elements/a.cpp"
                                                    << "scene/addcommand.h" << false;
        // An element may reach its scene through this header in the document folder, while
        // scene/scene.h itself is refused to it above.
        QTest::newRow("element to its scene's face") << "elements/a.cpp"
                                                     << "document/scenadocumento.h" << true;
        // The same header that elements may not include is allowed here, so the verdict hangs on
        // the pair of folders and not on the header alone.
        QTest::newRow("3D view to the scene") << "geometry3d/a.cpp"
                                              << "scene/scene.h" << true;
        QTest::newRow("element to the plan view") << "elements/a.cpp"
                                                  << "scene/graphicsview.h" << false;
        QTest::newRow("element to the application") << "elements/a.cpp"
                                                    << "app/myapplication.h" << false;
        // The generated form header has no folder in its name, yet it must count as part of the
        // window's layer.
        QTest::newRow("element to the form") << "elements/a.cpp"
                                             << "ui_mainwindow.h" << false;
        QTest::newRow("scene to the form") << "scene/a.cpp"
                                           << "ui_mainwindow.h" << false;
        // Leaving out the folder must not get an include past the rule.
        QTest::newRow("scene to a bare window header") << "scene/a.cpp"
                                                       << "mainwindow.h" << false;
        QTest::newRow("scene to the reader") << "scene/a.cpp"
                                             << "io/cserialize.h" << false;
        QTest::newRow("reader to a dialog") << "io/a.cpp"
                                            << "Dialog/dialogaperturadocumento.h" << false;
        // The reader may use the layouts though it may not use the dialogs of the row above.
        QTest::newRow("reader to the layouts") << "io/a.cpp"
                                               << "print/tipolayout.h" << true;
        QTest::newRow("window to its form") << "app/a.cpp"
                                            << "ui_mainwindow.h" << true;
        // The same bare name that is refused to the scene is fine from inside app.
        QTest::newRow("window beside itself") << "app/a.cpp"
                                              << "mainwindow.h" << true;
        QTest::newRow("test to the form") << "tests/app/tst_a.cpp"
                                          << "ui_mainwindow.h" << true;
    }

    // One file holding one include, quoted or angled, checked alone.
    static void checkOne(const QString& file, const QString& include, bool allowed, bool angled)
    {
        // This function takes arguments, so Qt Test does not run it as a test of its own. A failed
        // check returns only from here, which is why both callers make it their last statement.
        QTemporaryDir dir;
        QVERIFY(makeTree(dir));
        const QByteArray name = include.toUtf8();
        const QByteArray text =
            "// one include\n\n#include " + (angled ? "<" + name + ">" : "\"" + name + "\"") + "\n";
        // The header named is mostly absent from the tree, as with elements/ctipielementi.h: the
        // verdict must come from the path written in the include, without opening the file.
        QVERIFY(writeFile(dir.filePath(file), text));

        const ScriptRun run = checkLayers(dir.path());
        const QString where = file + QStringLiteral(":3:");
        if (allowed) {
            QVERIFY2(run.code == 0, qPrintable(run.output));
        } else {
            QVERIFY2(run.code == 1, qPrintable(run.output));
            // Code 1 alone could come from a fault elsewhere in the tree; the place ties it to the
            // planted include.
            QVERIFY2(run.output.contains(where), qPrintable(run.output));
        }
    }

    void oneInclude()
    {
        QFETCH(QString, file);
        QFETCH(QString, include);
        QFETCH(bool, allowed);

        checkOne(file, include, allowed, false);
    }

    // <...> includes of the project's folders keep the same rule; Qt, Ogre
    // and the system pass whatever folder includes them.
    void angledInclude_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("include");
        QTest::addColumn<bool>("allowed");

        // The refused rows repeat kinds of include that the quoted table refuses as well, so angle
        // brackets are no way round the rule.
        QTest::newRow("core to the window") << "core/a.cpp"
                                            << "app/mainwindow.h" << false;
        QTest::newRow("styles to the scene") << "styles/a.cpp"
                                             << "scene/scene.h" << false;
        QTest::newRow("styles to an element") << "styles/a.cpp"
                                              << "elements/ctipoobjrec.h" << false;
        QTest::newRow("scene to the reader") << "scene/a.h"
                                             << "io/cserialize.h" << false;
        QTest::newRow("element to the form") << "elements/a.cpp"
                                             << "ui_mainwindow.h" << false;
        QTest::newRow("document to a dialog") << "document/a.cpp"
                                              << "Dialog/dialogprompt.h" << false;
        QTest::newRow("styles to the document") << "styles/a.cpp"
                                                << "document/documento.h" << true;
        QTest::newRow("element to the scene") << "elements/a.cpp"
                                              << "scene/scene.h" << false;
        QTest::newRow("window to its form") << "app/a.cpp"
                                            << "ui_mainwindow.h" << true;
        // This name has a folder part like the project's own headers, so a slash alone must not
        // make an include the project's.
        QTest::newRow("core to Qt") << "core/a.cpp"
                                    << "QtWidgets/QWidget" << true;
        // A bare name that is neither the form nor the window header belongs to no layer and
        // passes.
        QTest::newRow("core to a Qt module") << "core/a.cpp"
                                             << "QtTest" << true;
        QTest::newRow("platform to the system") << "platform/a.cpp"
                                                << "sys/stat.h" << true;
        QTest::newRow("element to Ogre") << "elements/a.cpp"
                                         << "OGRE/Ogre.h" << true;
    }

    void angledInclude()
    {
        QFETCH(QString, file);
        QFETCH(QString, include);
        QFETCH(bool, allowed);

        checkOne(file, include, allowed, true);
    }

    void everyFaultIsListed()
    {
        QTemporaryDir dir;
        QVERIFY(makeTree(dir));
        QVERIFY(
            writeFile(dir.filePath(QStringLiteral("core/a.cpp")),
                      "#include \"core/a.h\"\n#include \"scene/scene.h\"\n#include \"app/mainwindow.h\"\n"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("core/a.h")), "#pragma once\n"));
        const ScriptRun run = checkLayers(dir.path());
        QCOMPARE(run.code, 1);
        QVERIFY2(run.output.contains(QStringLiteral("core/a.cpp:2:")), qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("core/a.cpp:3:")), qPrintable(run.output));
        QVERIFY2(!run.output.contains(QStringLiteral("core/a.cpp:1:")), qPrintable(run.output));
    }

    // A waiting include that has gone must leave the list, or it would
    // excuse the next one.
    void goneExceptionFails()
    {
        QTemporaryDir dir;
        QVERIFY(makeTree(dir));
        // A line starting with # is a remark. An entry gives the including file, then the header,
        // and may end with a remark of its own.
        QVERIFY(
            writeFile(dir.filePath(QStringLiteral("scripts/checklayers.pending")),
                      "# waiting\nio/cserialize.cpp Dialog/dialogaperturadocumento.h # the progress box\n"));
        // The source exists but no longer has the include that its entry excuses.
        QVERIFY(
            writeFile(dir.filePath(QStringLiteral("io/cserialize.cpp")), "#include \"app/mainwindow.h\"\n"));
        const ScriptRun run = checkLayers(dir.path());
        QCOMPARE(run.code, 1);
        // The exit code could also come from the include that is there. No source in this tree
        // names the dialog's header, so only the stale entry can bring it into the output.
        QVERIFY2(run.output.contains(QStringLiteral("Dialog/dialogaperturadocumento.h")),
                 qPrintable(run.output));
    }

    // A waiting include is excused while it is there.
    void pendingIncludeIsExcused()
    {
        QTemporaryDir dir;
        QVERIFY(makeTree(dir));
        // The same entry as in goneExceptionFails(), this time with the include present in the
        // source. Without an entry the pair is refused, as the row "reader to a dialog" shows.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("scripts/checklayers.pending")),
                          "io/cserialize.cpp Dialog/dialogaperturadocumento.h # the progress box\n"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("io/cserialize.cpp")),
                          "#include \"Dialog/dialogaperturadocumento.h\"\n"));
        const ScriptRun run = checkLayers(dir.path());
        QVERIFY2(run.code == 0, qPrintable(run.output));
    }

    void treeWithoutTheRuleIsRefused()
    {
        QTemporaryDir dir;
        // makeTree() is not used here, since it would bring in the real README with its rule.
        QVERIFY(dir.isValid());
        QVERIFY(writeFile(dir.filePath(QStringLiteral("README.md")), "# VeltoCad\n"));
        // Code 2 keeps a missing rule apart from a broken one; with no rule to apply, a result of
        // 0 would make every tree look in order.
        QCOMPARE(checkLayers(dir.path()).code, 2);
    }
};

VELTOCAD_TEST_MAIN(TestCheckLayers)
#include "tst_checklayers.moc"
