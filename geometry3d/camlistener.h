#pragma once

#include <OgreCamera.h>

class Ogre3DWin;

// Raises the view's frame flag after every frame its camera renders.
class camListener : public Ogre::Camera::Listener
{
public:
    explicit camListener(Ogre3DWin* view)
        : mView(view)
    {
    }

    void cameraPostRenderScene(Ogre::Camera* cam) override;

private:
    Ogre3DWin* mView = nullptr;
};
