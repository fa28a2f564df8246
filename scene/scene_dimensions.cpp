// The opaque text background of one dimension or opening label.
#include "scene/scene.h"

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"

// --- one dimension ---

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
