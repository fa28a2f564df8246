#include "scenemouse.h"

#include <QApplication>
#include <QDockWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTest>
#include <QUndoStack>
#include <QWindow>

#include "elements/cameraitem.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "planscreen.h"
#include "scene/scene.h"

namespace {

bool send(QGraphicsScene* scene, QEvent::Type type, QPointF p, Qt::MouseButtons buttons,
          Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    QGraphicsSceneMouseEvent ev(type);
    ev.setScenePos(p);
    ev.setLastScenePos(p);
    ev.setButtonDownScenePos(button, p);
    ev.setButton(button);
    ev.setButtons(buttons);
    ev.setModifiers(mods);
    if (QGraphicsView* view = scene->views().value(0)) {
        ev.setWidget(view->viewport());
        ev.setScreenPos(view->viewport()->mapToGlobal(view->mapFromScene(p)));
    }
    ev.setAccepted(false);
    QApplication::sendEvent(scene, &ev);
    return ev.isAccepted();
}

} // namespace

bool sendSceneMouse(QGraphicsScene* scene, QEvent::Type type, QPointF p, Qt::MouseButtons buttons,
                    Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    // A hand's move comes well after its press: the press's dead time is over.
    if (type == QEvent::GraphicsSceneMouseMove) {
        if (auto* drawing = qobject_cast<Scene*>(scene))
            drawing->m_firstClickTime = 0;
    }
    return send(scene, type, p, buttons, button, mods);
}

void pressAt(QGraphicsScene* scene, QPointF p, Qt::KeyboardModifiers mods)
{
    sendSceneMouse(scene, QEvent::GraphicsSceneMousePress, p, Qt::LeftButton, Qt::LeftButton, mods);
}

void dragTo(QGraphicsScene* scene, QPointF p, Qt::KeyboardModifiers mods)
{
    sendSceneMouse(scene, QEvent::GraphicsSceneMouseMove, p, Qt::LeftButton, Qt::LeftButton, mods);
}

void releaseAt(QGraphicsScene* scene, QPointF p)
{
    sendSceneMouse(scene, QEvent::GraphicsSceneMouseRelease, p, Qt::NoButton);
}

void hoverAt(QGraphicsScene* scene, QPointF p)
{
    sendSceneMouse(scene, QEvent::GraphicsSceneMouseMove, p, Qt::NoButton);
}

void viewPressAt(MainWindow* window, QPointF scenePos, Qt::KeyboardModifiers mods)
{
    QTest::mousePress(window->view()->viewport(), Qt::LeftButton, mods,
                      window->view()->mapFromScene(scenePos));
}

void viewDragTo(MainWindow* window, QPointF scenePos)
{
    // As a hand's move: after the press's dead time.
    window->scene()->m_firstClickTime = 0;
    const QPoint at = window->view()->mapFromScene(scenePos);
    QMouseEvent ev(QEvent::MouseMove, at, window->view()->viewport()->mapToGlobal(at), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->view()->viewport(), &ev);
}

void viewReleaseAt(MainWindow* window, QPointF scenePos)
{
    QTest::mouseRelease(window->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                        window->view()->mapFromScene(scenePos));
}

void viewMoveTo(MainWindow* window, QPointF scenePos)
{
    window->scene()->m_firstClickTime = 0;
    QTest::mouseMove(window->view()->viewport(), window->view()->mapFromScene(scenePos));
}

void viewClickAt(MainWindow* window, QPointF scenePos)
{
    viewMoveTo(window, scenePos);
    viewPressAt(window, scenePos);
    viewReleaseAt(window, scenePos);
}

void viewDoubleClickAt(MainWindow* window, QPointF scenePos)
{
    viewClickAt(window, scenePos);
    QWidget* viewport = window->view()->viewport();
    const QPoint at = window->view()->mapFromScene(scenePos);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(viewport, &dbl);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

void viewDragPath(MainWindow* window, const QList<QPointF>& path)
{
    viewPressAt(window, path.first());
    for (int i = 1; i < path.size(); ++i)
        viewDragTo(window, path.at(i));
    viewReleaseAt(window, path.last());
}

bool sendSceneMoveRightAfterPress(QGraphicsScene* scene, QPointF p, Qt::MouseButtons buttons,
                                  Qt::KeyboardModifiers mods)
{
    return send(scene, QEvent::GraphicsSceneMouseMove, p, buttons, Qt::NoButton, mods);
}

void quietDrawingWindow(Documento& window)
{
    tipoPOG& o = window.gPOG;
    o.aggancioVertici = o.aggancioAsse = o.aggancioBaricentro = o.aggancioIntersezioni = false;
    o.aggancioTangente = o.aggancioOrtogonale = o.tracciamentoOrtogonale = o.tracciamentoParallelo = false;
    o.grigliaAttiva = false;
    window.modoDisegno = true;
    window.undoStack->clear();
    window.finestra()->setModificato(false);
}

bool showAreaInView(MainWindow& window, const QRectF& area)
{
    QGraphicsView* view = window.view();
    const QRect shown = view->viewport()->rect();
    view->centerOn(area.center());
    for (int halvings = 0; halvings < 40; ++halvings) {
        if (shown.contains(view->mapFromScene(area.topLeft())) && shown.contains(view->mapFromScene(area.bottomRight())))
            return true;
        view->scale(0.5, 0.5);
        view->centerOn(area.center());
    }
    return false;
}

void bringForward(QWidget* view)
{
    for (QWidget* w = view; w; w = w->parentWidget()) {
        QWidget* parent = w->parentWidget();
        if (auto* stack = qobject_cast<QStackedWidget*>(parent))
            stack->setCurrentWidget(w);
        if (auto* dock = qobject_cast<QDockWidget*>(w))
            dock->show();
        w->show();
    }
}

bool showQuietWindow(MainWindow& window)
{
    window.resize(1400, 900);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    // The 3D view starts after the dock's first paint, in a native window of
    // its own: the test begins once that window is on the screen too.
    settlePaint();
    if (window.ogre3D()) {
        QWindow* view3D = window.mainOgre3D();
        if (view3D && view3D->isVisible() && !QTest::qWaitForWindowExposed(view3D))
            return false;
        settlePaint();
    }
    quietDrawingWindow(window);
    window.view()->resetTransform();
    window.view()->centerOn(QPointF(400, 360));
    window.mycamera->setVisible(false);
    return true;
}

bool openQuietly(MainWindow& window, const QString& file)
{
    if (!window.loadFile(file))
        return false;
    // The document's own window layout shrinks the view: the drawing shows
    // whole at the window's first size.
    window.resize(1400, 900);
    settlePaint();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    quietDrawingWindow(window);
    window.view()->resetTransform();
    window.view()->centerOn(QPointF(400, 360));
    window.mycamera->setVisible(false);
    return true;
}

bool showQuietSheet(MainWindow& window)
{
    window.resize(1280, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    quietDrawingWindow(window);
    window.gPOG.selUltimoElem = false;
    window.view()->centerOn(0, 0);
    return true;
}
