/*
 * Tells the 3D view that its camera has rendered a frame.
 */
#include "geometry3d/camlistener.h"

#include "geometry3d/ogre3dwin.h"

void camListener::cameraPostRenderScene(Ogre::Camera*)
{
    if (mView)
        mView->renderingTerminato = true;
}
