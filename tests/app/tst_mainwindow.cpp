#include <QDockWidget>
#include <QFile>
#include <QTemporaryDir>
#include <QPrinter>
#include <QScreen>
#include <QTextStream>
#include <QUndoStack>

#include "core/cartelleimpostazioni.h"
#include "platform/installpaths.h"
#include "mainwindow.h"
#include "modalanswer.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// A window whose Save answers as told.
class SavingWindow : public MainWindow
{
public:
    bool saveResult = false;
    int saves = 0;
    bool salvaDocumento() override
    {
        ++saves;
        if (saveResult)
            setWindowModified(false);
        return saveResult;
    }
};

QString lastPathFile()
{
    return TestEnvironment::appDataDir() + QStringLiteral("/lastpath25.vltcfg");
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QFile::remove(lastPathFile()); }

    void construction()
    {
        MainWindow w;
        QCOMPARE(w.getCurrentVersion(), 3993);
        QCOMPARE(w.getCurrentStringVersion(), QStringLiteral("-  26.2.0  -"));
        QVERIFY(w.isVisible());
        QVERIFY(w.getUndoStack());
        QCOMPARE(w.getUndoStack()->undoLimit(), 50);

        // Scale from the first screen, fixed for the run.
        const qreal dpi = QGuiApplication::primaryScreen()->physicalDotsPerInch();
        QCOMPARE(w.getPixelCm(), dpi / 2.54);
        QCOMPARE(w.scalavidNaturale, w.getPixelCm() / 100.0);
        QCOMPARE(w.m_naturalTransform.m11(), w.getPixelCm() / 100.0);
        QCOMPARE(w.view()->transform(), w.m_naturalTransform);

        QVERIFY(w.scene());
        QCOMPARE(w.scene()->mainWin(), &w);
        QCOMPARE(w.view()->scene(), w.scene());
        QCOMPARE(w.view()->m_win, &w);
        QCOMPARE(w.scene()->sceneRect(), QRectF(-5000, -5000, 10000, 10000));
        QCOMPARE(w.view()->sceneRect(), QRectF(-4000, -4000, 10000, 10000));
        QCOMPARE(w.ui->graphicsView->scene(), w.getVectorScene());

        // The palette cannot be closed; the 3D dock shows on a first run.
        QVERIFY(!(w.ui->dockWidget->features() & QDockWidget::DockWidgetClosable));
        QVERIFY(w.ui->dockWidget->isVisible());
        QVERIFY(w.ui->dockWidget_Window3D->isVisible());

        QVERIFY(w.printer);
        QCOMPARE(w.luceAmbiente.intensita, 0.4);
        QCOMPARE(w.luceAmbiente.colore, qRgba(255, 255, 255, 255));
        QCOMPARE(w.m_statoSelezione, kNessuna);
        QCOMPARE(w.lunghezzaManoLibera, 50.0);
        QCOMPARE(w.listDefaultPath().size(), 0);
        QCOMPARE(w.defaultPath(pathObjSave), QString());
    }

    void optionDefaults()
    {
        MainWindow w;
        // The built-in defaults replace the declared ones where they differ.
        QCOMPARE(w.gPOG.assiMsVisibili, false);
        QCOMPARE(w.gPOG.proiettaOmbre3D, false);
        QCOMPARE(w.gPOG.areaLavoro, QRectF(-5000, -5000, 10000, 10000));
        QCOMPARE(w.gPOG.nMaxBackup, short(10));
        QVERIFY(!w.gPOG.pathFolderBackup.isEmpty());
        QCOMPARE(w.gPOF.scalaNaturale, 100.0);
        QCOMPARE(w.gPOF.hlFinVis, true);
        QCOMPARE(w.gPOF.hlPorVis, true);
        QCOMPARE(w.gPOF.aggancioA, kAggTuttiPiani);
        QCOMPARE(w.gPOX.nRipetiOffset, short(1));
        QCOMPARE(w.gPOX.SFancheSol, true);
        QCOMPARE(w.gPOE.maxSegSpezzata, 40);
        QCOMPARE(w.gPOE.hMaxMurBassi, 230.0);
        QCOMPARE(w.gPOE.antialiasing, true);
    }

    void rememberedFolders()
    {
        {
            QFile f(lastPathFile());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Text));
            f.write("/a\n/b è\n/c\n");
        }
        MainWindow w;
        QCOMPARE(w.listDefaultPath(), (QVector<QString>{"/a", "/b è", "/c"}));
        // A slot past the end of a short file reads empty.
        QCOMPARE(w.defaultPath(pathDxfDwgSave), QString());

        w.setDefaultPath(pathObjSave, QStringLiteral("/oggetti"));
        QCOMPARE(w.listDefaultPath().size(), 9);
        w.quitMyApp();
        const QVector<QString> saved = loadListdefaultPath(lastPathFile());
        QCOMPARE(saved.size(), 9);
        QCOMPARE(saved.at(1), QStringLiteral("/b è"));
        QCOMPARE(saved.at(pathObjSave), QStringLiteral("/oggetti"));
    }

    // The list keeps the file's length until the first store, which makes
    // it nine slots exactly, leaving the others as they were.
    void rememberedFolderLengths_data()
    {
        QTest::addColumn<int>("lines"); // -1: no file
        QTest::addColumn<bool>("store");
        for (int lines : {-1, 3, 11}) {
            const QString name = lines < 0 ? QStringLiteral("no file") : QStringLiteral("%1 lines").arg(lines);
            QTest::newRow(qPrintable(name + QStringLiteral(", no store"))) << lines << false;
            QTest::newRow(qPrintable(name + QStringLiteral(", one store"))) << lines << true;
        }
    }
    void rememberedFolderLengths()
    {
        QFETCH(int, lines);
        QFETCH(bool, store);
        QVector<QString> file;
        for (int i = 0; i < lines; ++i)
            file << QStringLiteral("/cartella%1").arg(i);
        if (lines >= 0)
            QVERIFY(saveListdefaultPath(lastPathFile(), file));
        MainWindow w;
        QCOMPARE(w.listDefaultPath(), file);
        for (int slot = 0; slot < totDefaultPath; ++slot)
            QCOMPARE(w.listdefaultPath(defaultPathListIndex(slot)), file.value(slot));
        QVector<QString> expected = file;
        if (store) {
            w.setListdefaultPath(pathImageOpen, QStringLiteral("/immagini"));
            expected.resize(totDefaultPath);
            expected[pathImageOpen] = QStringLiteral("/immagini");
            QCOMPARE(w.listDefaultPath(), expected);
            QCOMPARE(w.listdefaultPath(pathImageOpen), QStringLiteral("/immagini"));
        }
        w.quitMyApp();
        QCOMPARE(loadListdefaultPath(lastPathFile()), expected);
    }

    void listFileErrors()
    {
        QCOMPARE(loadListdefaultPath(QStringLiteral("/nonexistent/x.vltcfg")).size(), 0);
        // Below a plain file no folder can be made, whoever runs the test.
        QVERIFY(
            !saveListdefaultPath(QCoreApplication::applicationFilePath() + QStringLiteral("/dir/x.vltcfg"),
                                 {QStringLiteral("a")}));
    }

    void closeUnmodified()
    {
        MainWindow w;
        ModalAnswer answer(QMessageBox::Cancel);
        QVERIFY(w.close());
        QVERIFY(!answer.seen());
        QVERIFY(!w.isVisible());
    }

    void closeModified_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveResult");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("saves");

        QTest::newRow("cancel keeps the window") << int(QMessageBox::Cancel) << true << false << 0;
        QTest::newRow("discard closes") << int(QMessageBox::Discard) << true << true << 0;
        QTest::newRow("save that succeeds closes") << int(QMessageBox::Save) << true << true << 1;
        QTest::newRow("save that fails keeps the window") << int(QMessageBox::Save) << false << false << 1;
    }

    void closeModified()
    {
        QFETCH(int, answer);
        QFETCH(bool, saveResult);
        QFETCH(bool, closes);
        QFETCH(int, saves);

        SavingWindow w;
        w.saveResult = saveResult;
        w.setWindowModified(true);
        ModalAnswer box(static_cast<QMessageBox::StandardButton>(answer));
        QCOMPARE(w.close(), closes);
        QVERIFY(box.seen());
        QCOMPARE(box.text(), QStringLiteral("Il documento \"Senza Nome\" è stato modificato."));
        QCOMPARE(box.informativeText(), QStringLiteral("Vuoi salvarlo?"));
        QCOMPARE(box.buttons(), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(box.defaultButton(), QMessageBox::Save);
        QCOMPARE(w.isVisible(), !closes);
        QCOMPARE(w.saves, saves);
        if (!closes)
            QVERIFY(w.isWindowModified());
    }

    void closePromptNamesTheDocument()
    {
        MainWindow w;
        w.m_documentFileName = QStringLiteral("/tmp/casa.vltc");
        w.setWindowModified(true);
        ModalAnswer box(QMessageBox::Discard);
        QVERIFY(w.close());
        QCOMPARE(box.text(), QStringLiteral("Il documento /tmp/casa.vltc è stato modificato."));
    }

    void updaterThatCannotStart()
    {
        // No Updater beside the program: the flag is cleared and the
        // failure is shown, not swallowed.
        MainWindow w;
        w.setNeedLaunchUpdater(true);
        QTemporaryDir empty;
        InstallPaths::setProgramDirForTests(empty.path());
        ModalAnswer box(QMessageBox::Ok);
        const bool closed = w.close();
        InstallPaths::setProgramDirForTests(QString());
        QVERIFY(closed);
        QVERIFY(box.seen());
        QVERIFY(box.text().startsWith(QStringLiteral("Unable to launch: ")));
        QCOMPARE(box.icon(), QMessageBox::Critical);
        QVERIFY(!w.getNeedLaunchUpdater());
    }
};

VELTOCAD_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
