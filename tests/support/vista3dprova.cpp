#include "vista3dprova.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QtTest>

#include "mainwindow.h"
#include "ui_mainwindow.h"

bool piattaformaGL()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool avviaVista3D(MainWindow* window)
{
    window->show();
    window->ui->dockWidget_Window3D->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->ui->dockWidget_Window3D->repaint();
    // The window's queued start, and whatever it queued.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    return window->ogre3D() && window->mainOgre3D() && QTest::qWaitForWindowExposed(window->mainOgre3D());
}
