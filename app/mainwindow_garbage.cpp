#include "mainwindow.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QSet>

#include "elements/ctipielementi.h"
#include "scene/scene.h"

void MainWindow::emptyGarbage()
{
    if (m_scene) {
        m_scene->clearSelection();
    }
    listaSelezionata.clear();
    m_guardieGruppo.clear();
    if (m_scene)
        m_scene->staccaScarti();
    if (m_garbageCollector.isEmpty())
        return;

    // No index while the batch goes: each removal would update it. The
    // scene gets its index back afterwards, or every snap and selection
    // query would become a scan of all items.
    const QGraphicsScene::ItemIndexMethod index =
        m_scene ? m_scene->itemIndexMethod() : QGraphicsScene::BspTreeIndex;
    if (m_scene)
        m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);

    setUpdatesEnabled(false);
    const QSet<QGraphicsItem*> collected = m_garbageCollector;
    m_garbageCollector.clear();
    for (QGraphicsItem* item : collected) {
        if (QGraphicsScene* owner = item->scene())
            owner->removeItem(item);
    }
    // An item inside another collected item goes with it, never twice.
    for (QGraphicsItem* item : collected) {
        bool inner = false;
        for (QGraphicsItem* up = item->parentItem(); up && !inner; up = up->parentItem())
            inner = collected.contains(up);
        if (inner)
            continue;
        if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(item))
            element->deleteLater();
        else if (QGraphicsObject* object = item->toGraphicsObject())
            object->deleteLater();
        else
            delete item;
    }
    if (m_scene)
        m_scene->setItemIndexMethod(index);
    setUpdatesEnabled(true);
}
