// Without X the 3D dock shows and stays empty: no OGRE root is made (its GL
// plug-ins cannot load there), the document keeps its quiet 3D view, nobody
// is told anything and the 3D entries change nothing.
#include <QDockWidget>
#include <QtTest>

#include "document/vista3d.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

class TestView3DOffscreen : public QObject
{
    Q_OBJECT

private slots:
    void theDockShowsNoView()
    {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QSKIP("the offscreen platform's case");
        MainWindow w;
        MessageRecord record;
        w.ui->actionVista_tridimensionale->trigger();
        QVERIFY(w.ui->dockWidget_Window3D->isVisible());
        w.ui->dockWidget_Window3D->repaint();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!w.ogre3D());
        QVERIFY(!w.mainOgre3D());
        QVERIFY(!w.vista3D()->presente());
        QVERIFY(!w.ui->widget3D->layout());
        w.on_radioButton_Orbital_clicked();
        w.on_radioButton_Personal_clicked();
        QVERIFY(!w.usaRenderOneFrame());
        QVERIFY(record.texts().isEmpty());
        // Its close button hides it and switches the action off.
        w.ui->dockWidget_Window3D->close();
        QVERIFY(!w.ui->dockWidget_Window3D->isVisible());
        QVERIFY(!w.ui->actionVista_tridimensionale->isChecked());
    }
};

VELTOCAD_TEST_MAIN(TestView3DOffscreen)

#include "tst_view3d_offscreen.moc"
