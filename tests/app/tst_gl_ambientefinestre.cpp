// The docks "Salva ambiente operativo" kept, at a start under X, where the
// 3D view starts only when its dock is first shown: a dock saved hidden
// starts hidden, and once the user shows it, the 3D view's start leaves it
// shown.
#include <QDockWidget>
#include <QFile>
#include <QtTest>

#include "core/globaliunit.h"
#include "mainwindow.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

class TestAmbienteFinestre : public QObject
{
    Q_OBJECT

private slots:
    void aDockShownAfterTheStartStays();
};

void TestAmbienteFinestre::aDockShownAfterTheStartStays()
{
    RICHIEDE_GL();
    const QStringList files{TestEnvironment::appDataDir() + QLatin1Char('/') + DEFAULT_SAVE,
                            TestEnvironment::appDataDir() + QLatin1Char('/') + CAMERA_SAVE};
    const auto forget = [&files] {
        for (const QString& file : files)
            QFile::remove(file);
    };
    forget();
    const auto atEnd = qScopeGuard(forget);
    {
        MainWindow source;
        QVERIFY(QTest::qWaitForWindowExposed(&source));
        source.ui->dockWidget_Window3D->hide();
        source.on_actionSalva_ambiente_operativo_triggered();
        QVERIFY(QFile::exists(files.first()));
    }
    MainWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(!w.ui->dockWidget_Window3D->isVisible());
    QVERIFY(!w.ogre3D());
    QVERIFY(avviaVista3D(&w));
    QCoreApplication::processEvents();
    QVERIFY(w.ui->dockWidget_Window3D->isVisible());
}

VELTOCAD_TEST_MAIN(TestAmbienteFinestre)
#include "tst_gl_ambientefinestre.moc"
