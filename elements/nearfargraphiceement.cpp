#include "elements/nearfargraphiceement.h"
#include "document/finestradocumento.h"

#include <QGraphicsSceneMouseEvent>
#include <QToolButton>

#include <OgreMovableObject.h>
#include <OgreSceneNode.h>

#include "document/documento.h"
#include "core/xgeometriaunit.h"
#include "elements/cameraitem.h"
#include "document/vista3d.h"

NearFarGraphicEement::NearFarGraphicEement(QGraphicsItem* parent, Documento* window)
    : CTipoSegRec(parent, window)
{
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

NearFarGraphicEement::NearFarGraphicEement(const QLineF& line, QGraphicsItem* parent, Documento* window)
    : CTipoSegRec(line, parent, window)
{
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

NearFarGraphicEement::NearFarGraphicEement(CTipoSegRec* other, QGraphicsItem* parent)
    : CTipoSegRec(other, parent)
{
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

void NearFarGraphicEement::updatePositionChanged()
{
    Documento* win = myDocument();
    Ogre::MovableObject* model = get3DOgreModel();
    if (!vista3D()->presente() || !win || !vista3DAttiva() || !model || !model->getParentSceneNode())
        return;
    const QPointF origin = scenePos();
    model->getParentSceneNode()->setPosition(Ogre::Real(origin.x()), Ogre::Real(getAbsoluteQuote()),
                                             Ogre::Real(origin.y()));
    win->finestra()->usaRenderOneFrame();
}

QVariant NearFarGraphicEement::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionHasChanged && isSelected()) {
        if (parentItem() && qgraphicsitem_cast<cameraItem*>(parentItem())) {
            auto* cam = static_cast<cameraItem*>(parentItem());
            const QLineF across(cam->mapFromItem(this, line().p1()), cam->mapFromItem(this, line().p2()));
            const double x = DistanzaPtRettaDbl(cam->line().p1(), across);
            if (m_index == 1) {
                if (x > cam->m_distanzaMinima)
                    cam->m_distanzaMassima = x;
            } else if (x > 0 && x < cam->m_distanzaMassima) {
                cam->m_distanzaMinima = x;
            }
            vista3D()->setNearFar(cam);
        }
        updatePositionChanged();
        if (Documento* win = myDocument())
            win->finestra()->usaRenderOneFrame();
    }
    return QGraphicsLineItem::itemChange(change, value);
}

void NearFarGraphicEement::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    Documento::apriPannello(myDocument(), kCameraoPanel, {});
}
