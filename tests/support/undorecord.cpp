#include "undorecord.h"

#include <QDataStream>
#include <QGraphicsItem>

#include "elements/ctipielementi.h"
#include "io/cserialize.h"

namespace {

void placement(QDataStream& out, QGraphicsItem* item)
{
    const auto* element = dynamic_cast<CTipiElementi*>(item);
    out << item->type() << item->pos() << item->scenePos() << item->transform() << item->zValue()
        << item->isVisible() << item->isEnabled() << bool(element && element->deleted());
}

} // namespace

QByteArray elementBytes(CTipiElementi* element)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    element->serialize(out);
    return bytes;
}

QByteArray elementRecord(QGraphicsItem* item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    CSerialize::serializeGraphics(item, out);
    placement(out, item);
    return bytes;
}

QList<QByteArray> elementRecords(const QList<QGraphicsItem*>& items)
{
    QList<QByteArray> records;
    for (QGraphicsItem* item : items)
        records << elementRecord(item);
    return records;
}

QByteArray floorRecord(QGraphicsItem* floor)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    CSerialize::serializeGraphics(floor, out);
    const QList<QGraphicsItem*> children = CSerialize::childVisibleItems(floor);
    for (QGraphicsItem* child : children)
        placement(out, child);
    return bytes;
}

bool deletedAreHidden(QGraphicsItem* floor)
{
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        const auto* element = dynamic_cast<CTipiElementi*>(child);
        if (element && element->deleted() == child->isVisible())
            return false;
    }
    return true;
}
