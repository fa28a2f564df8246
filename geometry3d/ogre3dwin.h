#pragma once

class cameraItem;
class CTipoLuceRec;
class CTipoMeshRec;
class Documento;

namespace Ogre {
class Camera;
class Entity;
class Light;
class SceneManager;
} // namespace Ogre

// The 3D view of the drawing (held in m_ogreApp, null until it starts).
// Its scene manager and camera are set when the view has been set up; until
// then the calls below change nothing.
class Ogre3DWin
{
public:
    explicit Ogre3DWin(Documento* window = nullptr)
        : m_window(window)
    {
    }

    // Detaches and destroys one element's entity; its node stays, empty.
    void removeEntity(Ogre::Entity* entity);

    // The 3D camera follows the plan camera: position and target only,
    // clipping distances only, or all of it.
    void setCameraPos(cameraItem* cam);
    void setNearFar(cameraItem* cam);
    void setCameraUpdate(cameraItem* cam);
    void updateCamera();

    // One 3D light per plan light.
    void addLight(CTipoLuceRec* light);
    void updateLight(Ogre::Light* light3D, CTipoLuceRec* light);
    void updateAllLights();

    // Meshes (ogre3dwin_mesh.cpp): built as new 3D meshes bound to the
    // element and held by it; null when the mesh's floor is not shown in 3D.
    Ogre::Entity* addTrimesh(CTipoMeshRec* mesh);
    Ogre::Entity* addGridmesh(CTipoMeshRec* mesh);
    // Rebuilds a mesh while the 3D window shows; null and nothing changed
    // otherwise.
    Ogre::Entity* updateMesh(CTipoMeshRec* mesh);

    Ogre::SceneManager* sceneManager() const { return m_sceneMgr; }

private:
    Documento* m_window = nullptr;
    Ogre::SceneManager* m_sceneMgr = nullptr;
    Ogre::Camera* m_camera = nullptr;
    int m_lightCounter = 0;
    int m_meshCounter = 0;
};

// The 3D view, null until it has started.
extern Ogre3DWin* m_ogreApp;
