#include "scene/prestito.h"

#include <QGraphicsScene>

void Prestito::prendi(QGraphicsItem* it)
{
    item = it;
    parent = it->parentItem();
    scene = it->scene();
    pos = it->pos();
    z = it->zValue();
    opacity = it->opacity();
    visible = it->isVisible();
    transform = it->transform();
    flags = it->flags();
}

void Prestito::rendi(QGraphicsScene* temporary)
{
    item->setTransform(transform);
    if (item->scene() == temporary)
        temporary->removeItem(item);
    if (parent)
        item->setParentItem(parent);
    else if (scene)
        scene->addItem(item);
    item->setFlags(flags);
    item->setPos(pos);
    item->setZValue(z);
    item->setOpacity(opacity);
    item->setVisible(visible);
}
