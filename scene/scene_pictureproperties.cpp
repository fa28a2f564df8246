// The turn of any element and the opacity of any item, with their refreshes.
#include "scene/scene.h"

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"

// Turns one element about a pivot in its own coordinates, chosen by its kind with the local origin
// as fallback, and sets one item's opacity, where a very low value doubles as a print-only mark.
// Each returns false when the item cannot take the change.
bool Scene::changeRuotaImmagineItem(QGraphicsItem* item, qreal angle)
{
    auto* element = dynamic_cast<CTipiElementi*>(item);
    if (!element)
        return false;
    QPointF point(0, 0);
    if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
        const QPolygonF vertices = polygon->polygon();
        if (!vertices.isEmpty())
            point = vertices.first();
    } else if (auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item)) {
        point = arc->center();
    } else if (item->type() == QGraphicsItem::UserType + TYPE_DXFGRAPHICITEM) {
        point = item->boundingRect().center();
    }
    element->ruota(point, angle, true, false);
    if (auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(item))
        picture->derivaDaTrasformazione();
    item->update();
    if (m_mainWin && m_mainWin->aggiornaSubito3D)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}

bool Scene::changeOpacityItem(QGraphicsItem* item, qreal value)
{
    if (!item)
        return false;
    // The negated test also sends 0.05 itself, and a NaN, to the print-only side: 0.05 is stored
    // as 0.049 with the mark set, while 0.06 is kept as given and clears the mark.
    const bool printOnly = !(value > 0.05);
    item->setOpacity(printOnly ? 0.049 : value);
    if (auto* element = dynamic_cast<CTipiElementi*>(item))
        element->setVisibileSoloInStampa(printOnly);
    return true;
}
