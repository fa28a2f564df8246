#include "mainwindow.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include "elements/ctipielementi.h"
#include "scene/scene.h"

void MainWindow::emptyGarbage()
{
    m_scene->clearSelection();
    listaSelezionata.clear();
    // From the first emptying on the scene keeps no item index: removing
    // many items then costs no index updates.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);

    setUpdatesEnabled(false);
    const QList<QGraphicsItem*> garbage = m_garbageCollector;
    m_garbageCollector.clear();
    for (QGraphicsItem* item : garbage) {
        if (QGraphicsScene* owner = item->scene())
            owner->removeItem(item);
    }
    for (QGraphicsItem* item : garbage) {
        if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(item))
            element->deleteLater();
    }
    setUpdatesEnabled(true);
}
