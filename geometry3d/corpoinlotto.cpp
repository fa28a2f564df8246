/*
 * Stands in the scene for a body that is drawn elsewhere: it queues nothing and reports the bounds
 * of its draft mesh, or the saved ones once chiudiLimiti has let that mesh go.
 */
#include "geometry3d/corpoinlotto.h"

#include <utility>

const Ogre::String CorpoInLotto::kTipo = "CorpoInLotto";

CorpoInLotto::CorpoInLotto(std::string mesh, Ogre::MeshPtr bozza)
    : m_mesh(std::move(mesh))
    , m_bozza(std::move(bozza))
{
    // Drawn by its batch, never by itself.
    setVisibilityFlags(0);
    setCastShadows(false);
}

const Ogre::String& CorpoInLotto::getMovableType() const
{
    return kTipo;
}

const Ogre::AxisAlignedBox& CorpoInLotto::getBoundingBox() const
{
    return m_bozza ? m_bozza->getBounds() : m_limiti;
}

Ogre::Real CorpoInLotto::getBoundingRadius() const
{
    return m_bozza ? m_bozza->getBoundingSphereRadius() : m_raggio;
}

void CorpoInLotto::_updateRenderQueue(Ogre::RenderQueue*) {}

void CorpoInLotto::visitRenderables(Ogre::Renderable::Visitor*, bool) {}

void CorpoInLotto::chiudiLimiti()
{
    if (!m_bozza)
        return;
    // Both are copied before the reset, since the getters switch to them once the draft is gone.
    m_limiti = m_bozza->getBounds();
    m_raggio = m_bozza->getBoundingSphereRadius();
    m_bozza.reset();
}
