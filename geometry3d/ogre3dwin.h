#pragma once

namespace Ogre { class Entity; }

// The 3D view of the drawing (held in m_ogreApp, null until it starts).
class Ogre3DWin
{
public:
    // Detaches and destroys one element's entity; its node stays, empty.
    void removeEntity(Ogre::Entity* entity);
};
