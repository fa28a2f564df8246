#pragma once

#include <memory>

#include <OgreSceneManager.h>

#include "geometry3d/indicescatole.h"

namespace Ogre {
class Root;
} // namespace Ogre

// The 3D view's scene manager: OGRE's own, whose nodes keep the world boxes
// of their entities in an index as they are attached, detached, moved or
// destroyed, so that its ray queries meet the entities nearest first
// without walking the whole model. Only entities are indexed: a ray query
// of this scene gives nothing else. The same nodes mark the scene changed,
// so that a frame is asked only when one would show something new.
class ScenaIndicizzata : public Ogre::SceneManager
{
public:
    static const Ogre::String kTipo;

    // Makes the type known to the root, once per root.
    static void registra(Ogre::Root* root);

    explicit ScenaIndicizzata(const Ogre::String& name);
    ~ScenaIndicizzata() override;

    const Ogre::String& getTypeName() const override;
    // Streams its results nearest first to a listener, which stops it by
    // answering false.
    Ogre::RaySceneQuery* createRayQuery(const Ogre::Ray& ray, Ogre::uint32 mask = 0xFFFFFFFF) override;

    // Boxes of the nodes moved since the last frame brought up to date, as a
    // frame would; only those nodes are visited.
    void aggiornaIndice();
    const IndiceScatole& indice() const { return *m_indice; }

    // Whether a frame would show something the last one did not: a node
    // moved, turned, scaled, put in or out of the graph, an object attached
    // to one or detached, or what segnaCambiato() was told of the rest
    // (materials, lights, batches, boxes).
    bool cambiato() const { return *m_cambiato; }
    void segnaCambiato() { *m_cambiato = true; }
    // A frame has begun: what changed so far is in it.
    void cambiamentiMostrati() { *m_cambiato = false; }

protected:
    Ogre::SceneNode* createSceneNodeImpl() override;
    Ogre::SceneNode* createSceneNodeImpl(const Ogre::String& name) override;

private:
    // Shared with the nodes: the base class destroys them after this
    // class's members have gone.
    std::shared_ptr<IndiceScatole> m_indice;
    std::shared_ptr<bool> m_cambiato;
};
