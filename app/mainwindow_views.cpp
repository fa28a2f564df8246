#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QScreen>

#include "scene/graphicsview.h"
#include "scene/scene.h"

void MainWindow::setupWindows(bool finish)
{
    if (!m_needSetupWindows)
        return;
    if (finish)
        m_needSetupWindows = false;

    const QRectF area = gPOG.areaLavoro;
    m_scene->setSceneRect(area);
    qDebug() << "area lavoro" << area;
    m_view->setSceneRect(area.translated(area.width() / 10, area.height() / 10));
    qDebug() << "Setupwindow!!";

    restoreDockWidget(ui->dockWidget);
    restoreDockWidget(ui->dockWidget_Window3D);
    ui->dockWidget->show();
}

void MainWindow::on_actionMassimizza_triggered()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    qDebug() << "Rettangolo geometria" << available << screen->geometry() << screen->virtualGeometry();
    resize(available.width(), available.height() - available.top() - 1);
    move(0, 0);
}
