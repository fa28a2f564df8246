#include "labelchildren.h"

#include <algorithm>

#include "elements/ctipoquoterec.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"

namespace {

template <class T>
QList<T*> childrenByIndex(const QGraphicsItem* item)
{
    QList<T*> out;
    for (QGraphicsItem* child : item->childItems()) {
        if (child->type() == T::Type)
            out.append(static_cast<T*>(child));
    }
    std::sort(out.begin(), out.end(), [](T* a, T* b) { return a->index() < b->index(); });
    return out;
}

} // namespace

QList<LabelGraphics*> labelsOf(const QGraphicsItem* item)
{
    // A chain's measures stand as items once asked for.
    if (const auto* chain = qgraphicsitem_cast<const CTipoQuoteRec*>(item))
        chain->misure();
    return childrenByIndex<LabelGraphics>(item);
}

QStringList textsOf(const QGraphicsItem* item)
{
    QStringList out;
    for (LabelGraphics* label : labelsOf(item))
        out << label->toPlainText();
    return out;
}

QList<MyMarkerGraphicItem*> markersOf(const QGraphicsItem* item)
{
    return childrenByIndex<MyMarkerGraphicItem>(item);
}
