#include "vista3dprova.h"

#include <QDir>

#include <QCoreApplication>
#include <QDockWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <OgreCamera.h>

#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "geometry3d/ogre3dwin.h"
#include "planscreen.h"
#include "scene/scene.h"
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

void mostraIn3DSolo(MainWindow* window, const CTipoLucRec* floor)
{
    for (CTipoLucRec* f : qAsConst(window->mainHdl))
        f->setLcVis3D(f == floor);
}

void mostraIn3DTutti(MainWindow* window)
{
    for (CTipoLucRec* f : qAsConst(window->mainHdl))
        f->setLcVis3D(true);
}

void guardaDaSudOvest(MainWindow* window)
{
    cameraItem* cam = window->mycamera;
    cam->setLine(QLineF(cam->mapFromScene(QPointF(-500, 900)), cam->mapFromScene(QPointF(150, 100))));
    cam->setAltezzaCamera(900);
    cam->setAltezzaOsservato(0);
    cam->updateHandle();
}

QImage schermoIn3D(MainWindow* window)
{
    settlePaint();
    QWindow* shown = window->mainOgre3D();
    return shown->screen()->grabWindow(shown->winId()).toImage();
}

int diversiDentro3D(const QImage& shown, const QImage& fresh, QRect* where)
{
    if (shown.size() != fresh.size())
        return qMax(shown.width() * shown.height(), fresh.width() * fresh.height());
    int differ = 0;
    for (int y = 1; y + 1 < fresh.height(); ++y)
        for (int x = 1; x + 1 < fresh.width(); ++x) {
            if (shown.pixel(x, y) == fresh.pixel(x, y))
                continue;
            bool inside = true;
            for (int dy = -1; dy <= 1 && inside; ++dy)
                for (int dx = -1; dx <= 1 && inside; ++dx)
                    inside = fresh.pixel(x + dx, y + dy) == fresh.pixel(x, y);
            if (!inside)
                continue;
            ++differ;
            if (where)
                *where |= QRect(x, y, 1, 1);
        }
    return differ;
}

QString differenzeDentro3D(const QImage& shown, const QImage& fresh, const QString& name, const QString& step)
{
    return pixelMismatch(shown, fresh, name, step, diversiDentro3D);
}

QImage mostratoIn3D(MainWindow* window)
{
    settlePaint();
    window->ogre3D()->renderNow();
    QWindow* shown = window->mainOgre3D();
    return shown->screen()->grabWindow(shown->winId()).toImage();
}

QPoint pixelIn3D(MainWindow* window, const Ogre::Vector3& world)
{
    const Ogre::Camera* camera = window->ogre3D()->camera();
    const Ogre::Vector3 ndc = camera->getProjectionMatrix() * (camera->getViewMatrix() * world);
    const QWindow* shown = window->mainOgre3D();
    return QPoint(qRound((ndc.x + 1) / 2 * shown->width()), qRound((1 - ndc.y) / 2 * shown->height()));
}

QString ricostruzioneNelPiano(MainWindow* window)
{
    Ogre3DWin* view = window->ogre3D();
    if (!view)
        return QStringLiteral("no 3D view");
    const auto ricostruisci = [view] {
        view->clear3DModel();
        view->create3DModel();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    ricostruisci();
    const QList<QGraphicsItem*> before = window->scene()->items();
    QSignalSpy changed(window->scene(), &QGraphicsScene::changed);
    ricostruisci();
    QStringList out;
    if (changed.count() > 0)
        out << QStringLiteral("the plan's scene reported %1 changes").arg(changed.count());
    const QList<QGraphicsItem*> after = window->scene()->items();
    if (QSet<QGraphicsItem*>(after.begin(), after.end()) != QSet<QGraphicsItem*>(before.begin(), before.end()))
        out << QStringLiteral("the plan's items went from %1 to %2").arg(before.size()).arg(after.size());
    return out.join('\n');
}
