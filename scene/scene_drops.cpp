// Files dragged onto the sheet from other programs or the file manager.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>

#include "document/documento.h"

void Scene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    // A picture payload without files has nowhere to go yet.
    if (m_mainWin && event->mimeData() && event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        event->accept();
        dragOver = true;
        update();
        return;
    }
    QGraphicsScene::dragEnterEvent(event);
}

void Scene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->acceptProposedAction();
    event->accept();
}

void Scene::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->accept();
}

void Scene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!m_mainWin || !data || !data->hasUrls()) {
        QGraphicsScene::dropEvent(event);
        return;
    }
    dragOver = false;
    if (m_mainWin->finestra()->apriFileTrascinati(data->urls(), event->scenePos())) {
        // The scene's event takes the action without accepting itself.
        event->acceptProposedAction();
        event->accept();
    }
}
