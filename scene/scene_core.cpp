#include "scene/scene.h"

#include <QTimer>

#include "mainwindow.h"

Scene::Scene(MainWindow* window)
    : QGraphicsScene(window)
    , m_win(window)
    , m_timer(new QTimer(this))
{
    // Auto-scroll while dragging near the view's edge.
    m_timer->setInterval(50);
}

Scene::~Scene() = default;

void Scene::setMode(Mode mode)
{
    sceneMode = mode;
}
