// Files dragged onto the sheet from other programs or the file manager.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMimeData>

#include "document/documento.h"

void Scene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (m_mainWin && event->mimeData() && (event->mimeData()->hasImage() || event->mimeData()->hasUrls())) {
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
    if (!m_mainWin || !data || !(data->hasImage() || data->hasUrls())) {
        QGraphicsScene::dropEvent(event);
        return;
    }
    dragOver = false;
    // A picture comes before the files it may have been taken from.
    const bool taken =
        data->hasImage()
            ? m_mainWin->finestra()->inserisciImmagineTrascinata(qvariant_cast<QImage>(data->imageData()),
                                                                 event->scenePos())
            : m_mainWin->finestra()->apriFileTrascinati(data->urls(), event->scenePos());
    if (taken) {
        // The scene's event takes the action without accepting itself.
        event->acceptProposedAction();
        event->accept();
    }
}
