// The dimension page's changes: one undo step each over the selected
// dimension chains, or over the default dimension when none is selected.
#include "scene/scene.h"

#include <QDebug>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"
#include "scene/tabellaproprieta.h"
#include "core/tracce.h"

// --- one dimension ---

bool Scene::changeFontQuoteItem(QGraphicsItem* item, QFont font)
{
    auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item);
    if (!dimension)
        return false;
    dimension->setFont(font);
    const QList<QGraphicsItem*> children = dimension->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* label = qgraphicsitem_cast<LabelGraphics*>(child)) {
            qCDebug(lcTraccia) << "font prima" << label->font();
            label->setFont(font);
            qCDebug(lcTraccia) << "font dopo" << label->font();
        }
    }
    dimension->updateLabelsPosition();
    return true;
}

bool Scene::changeSizeMarkerQuoteItem(QGraphicsItem* item, qreal size)
{
    auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item);
    if (!dimension)
        return false;
    dimension->setTrattini(size);
    const QList<QGraphicsItem*> children = dimension->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* marker = qgraphicsitem_cast<MyMarkerGraphicItem*>(child)) {
            marker->setMyDocument(m_mainWin);
            marker->setRect(QRectF(-size / 2, -size / 2, size, size));
        }
    }
    return true;
}

bool Scene::changeDistanzaTestoQuoteItem(QGraphicsItem* item, qreal distance)
{
    auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item);
    if (!dimension)
        return false;
    dimension->setDistanzaTesto(distance);
    dimension->updateLabelsPosition();
    return true;
}

bool Scene::changeTipoMarkerQuoteItem(QGraphicsItem* item, MarkerType marker)
{
    auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item);
    if (!dimension)
        return false;
    dimension->setMarker(marker);
    const QList<QGraphicsItem*> children = dimension->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* m = qgraphicsitem_cast<MyMarkerGraphicItem*>(child)) {
            m->setMarkerType(marker);
            m->update();
        }
    }
    return true;
}

bool Scene::changeFondoTestoQuoteItem(QGraphicsItem* item, bool opaque)
{
    if (!qgraphicsitem_cast<CTipoQuoteRec*>(item) && !qgraphicsitem_cast<CTipoAperturaRec*>(item))
        return false;
    auto* element = dynamic_cast<CTipiElementi*>(item);
    element->setSfondoOpaco(opaque);
    item->update();
    // The labels paint the background: they are repainted with it.
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<LabelGraphics*>(child))
            child->update();
    }
    return true;
}
