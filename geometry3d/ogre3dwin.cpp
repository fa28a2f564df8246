#include "geometry3d/ogre3dwin.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

void Ogre3DWin::removeEntity(Ogre::Entity* entity)
{
    if (!entity || entity->getName().empty())
        return;
    Ogre::SceneNode* node = entity->getParentSceneNode();
    if (!node)
        return;
    node->detachAllObjects();
    if (Ogre::SceneManager* manager = entity->_getManager())
        manager->destroyEntity(entity);
}
