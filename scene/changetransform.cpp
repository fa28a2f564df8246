/*
 * Moves elements by a transform and a height shift, and back again. redo and undo share applica:
 * one passes the values as set, the other their inverses.
 */
#include "scene/changetransform.h"

#include <QGraphicsItem>

#include "elements/ctipielementi.h"

ChangeTransform::ChangeTransform(CTipiElementi* element, QString text)
{
    m_elements.append(element);
    setText(text);
}

void ChangeTransform::applica(const QTransform& transform, qreal shift)
{
    // The transform is put on top of the item's own just long enough for aggiornaPos to take it
    // into the element, then the item's own comes back. Without that last step the move would
    // count twice.
    for (CTipiElementi* element : qAsConst(m_elements)) {
        auto* item = dynamic_cast<QGraphicsItem*>(element);
        if (!item)
            continue;
        const QTransform kept = item->transform();
        item->setTransform(transform, true);
        element->aggiornaPos();
        item->setTransform(kept);
        element->setMinZ(element->minZ() + shift);
    }
}

void ChangeTransform::undo()
{
    // The transform must be invertible, because Qt's inverted() returns the identity for a
    // singular one. With a shift of 30, redo takes a lowest height of 100 to 130 and undo takes it
    // back to 100.
    applica(m_transform.inverted(), -m_shift);
}

void ChangeTransform::redo()
{
    applica(m_transform, m_shift);
}
