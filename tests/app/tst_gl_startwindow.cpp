// The program's window as it starts on X, inside the program's own
// application object.
#include <QFile>
#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

#include "mainwindow.h"
#include "myapplication.h"
#include "sessionprocess.h"
#include "ui_mainwindow.h"

class TestStartWindow : public QObject
{
    Q_OBJECT

private slots:
    void shownWithoutTheGlDriver()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("the GL tests need the xcb platform under CI");
            QSKIP("needs an X server");
        }
        MainWindow* window = MyApplication::instance()->m_MainWindow;
        QVERIFY(window);
        // A start with the 3D dock hidden: the 3D view waits for the dock.
        window->ui->dockWidget_Window3D->hide();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->windowHandle());
        QCOMPARE(window->windowHandle()->surfaceType(), QSurface::RasterSurface);
        // Creating a window that could hold GL content loads the system's
        // driver, which is most of the toolkit's start on X.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY2(!maps.readAll().contains("_dri.so"), "a GL driver was loaded");
        QVERIFY(!window->ogre3D());
    }
};

int main(int argc, char** argv)
{
    Q_UNUSED(argc)
    return runInSessionApplication<TestStartWindow>(argv[0]);
}

#include "tst_gl_startwindow.moc"
