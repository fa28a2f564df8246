// Picking in the 3D view: a press while 3D selection is on selects the
// element under the cursor in the plan; the plan's selection shows back as
// the box of the element's node.
#include "geometry3d/ogre3dwin.h"

#include <QGraphicsItem>

#include <cmath>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include "core/globaliunit.h"
#include "core/tracce.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "geometry3d/lotti3d.h"
#include "geometry3d/ogreray.h"

void Ogre3DWin::svuotaSelezionePianta()
{
    Documento* doc = m_window;
    const bool drawing = doc->modoDisegno;
    doc->modoDisegno = false;
    doc->selezionaTutto = true;
    const QList<CTipiElementi*> selection = doc->m_list_currentSelection;
    for (CTipiElementi* element : selection) {
        if (!element)
            continue;
        element->deselectItem();
        // Its grips and labels too.
        if (auto* item = dynamic_cast<QGraphicsItem*>(element))
            for (QGraphicsItem* child : item->childItems())
                child->setSelected(false);
    }
    doc->selezionaTutto = false;
    doc->m_list_currentSelection.clear();
    doc->modoDisegno = drawing;
}

void Ogre3DWin::scatolaDaSelezione(Ogre::MovableObject* body, const QGraphicsItem* item)
{
    Ogre::SceneNode* node = body && item ? body->getParentSceneNode() : nullptr;
    if (node)
        node->showBoundingBox(item->isSelected());
}

void Ogre3DWin::frameSeDovuto()
{
    if (!renderingTerminato)
        return;
    renderingTerminato = false;
    renderNow();
}

Ogre::Ray Ogre3DWin::raggioDa(qreal x, qreal y) const
{
    const Ogre::Viewport* viewport = m_camera->getViewport();
    const qreal r = m_window->finestra()->rapportoPixel3D();
    const qreal w = viewport->getActualWidth();
    const qreal h = viewport->getActualHeight();
    // Event positions are logical pixels, the viewport counts device ones;
    // the ray goes through the middle of the device pixel under the point,
    // where the picture of that pixel is sampled, not its corner.
    const qreal px = std::floor(x * r) + 0.5;
    const qreal py = std::floor(y * r) + 0.5;
    const Ogre::Ray ray = m_camera->getCameraToViewportRay(Ogre::Real(px / w), Ogre::Real(py / h));
    qCDebug(lcTraccia) << "clic!!" << w << h << w / r << h / r << x << y << r;
    return ray;
}

Ogre::MovableObject* Ogre3DWin::pick(qreal x, qreal y)
{
    if (!m_window || !m_sceneMgr || !m_camera || !m_camera->getViewport())
        return nullptr;
    const Ogre::Ray ray = raggioDa(x, y);
    OgreRay picker(m_sceneMgr);
    Ogre::Vector3 hit;
    Ogre::MovableObject* entity = picker.corpoColpito(ray.getOrigin(), ray.getDirection(), hit);
    if (!entity) {
        frameSeDovuto();
        qCDebug(lcTraccia) << "No mouse collision. Are you looking the sky ?";
        return nullptr;
    }
    qCDebug(lcTraccia).nospace() << "Your mouse is over the position " << hit.x << ',' << hit.y << ',' << hit.z
                                 << " (witch is textured)";
    qCDebug(lcTraccia) << entity->getMovableType().c_str() << entity->getName().c_str();
    const Ogre::Any& bound = entity->getUserObjectBindings().getUserAny();
    // The point-of-view marker and the section planes stand for no element.
    if (!bound.has_value())
        return entity;
    CTipiElementi* const* element = Ogre::any_cast<CTipiElementi*>(&bound);
    if (!element || !*element)
        return entity;
    Documento* doc = m_window;
    auto* item = dynamic_cast<QGraphicsItem*>(*element);
    // With the modifier held the pick adds to the selection. Where a
    // selection lives on one floor only, an element of another floor would
    // take the selection there and drop the one made: it stays, and the
    // status bar says why nothing was added.
    CTipoLucRec* floor = (*element)->lucido();
    if (mModifierPressed && !doc->gPOG.selezionasuTuttiPiani && !doc->m_list_currentSelection.isEmpty() && floor
        && doc->mainHdl.indexOf(floor) != doc->pnAtt) {
        doc->finestra()->mostraMessaggioStato(
            tr("Con Ctrl o Maiuscole si aggiungono alla selezione solo elementi del piano attivo"));
        frameSeDovuto();
        return entity;
    }
    // Selected on every floor, the earlier ones stay through the change of
    // floor.
    const QList<CTipiElementi*> kept = mModifierPressed ? doc->m_list_currentSelection : QList<CTipiElementi*>();
    (*element)->setCurrentLayer(item);
    doc->selezionaTutto = true;
    for (CTipiElementi* e : kept) {
        auto* k = dynamic_cast<QGraphicsItem*>(e);
        if (k && k->scene() && !e->deleted() && !k->isSelected())
            e->selectItem();
    }
    (*element)->selectItem();
    doc->selezionaTutto = false;
    doc->m_statoSelezione = doc->finestra()->verificaSelezione(false, false);
    if (item)
        doc->finestra()->cliccaStrumentoElemento(item->type() - QGraphicsItem::UserType);
    frameSeDovuto();
    return entity;
}

void Ogre3DWin::setSelectionEntity3D(Ogre::MovableObject* entity, bool on)
{
    if (!entity) {
        qCDebug(lcTraccia) << "Entity nullo";
        return;
    }
    if (!mInitialised || !mPrimoModello || !m_window || m_window->vista3D() != this)
        return;
    // A batched body's node comes back into the graph, where its box shows.
    if (on)
        m_lotti->rientra(entity);
    Ogre::SceneNode* node = entity->getParentSceneNode();
    if (node && node->getShowBoundingBox() != on) {
        segnaCambiato();
        node->showBoundingBox(on);
    }
}
