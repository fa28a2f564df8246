#pragma once

#include "document/vista3d.h"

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

// The 3D view of the drawing, installed in its document (Documento::
// setVista3D) once it starts. Its scene manager and camera are set when the
// view has been set up; until then the calls below change nothing.
class Ogre3DWin : public Vista3D
{
public:
    explicit Ogre3DWin(Documento* window = nullptr)
        : m_window(window)
    {
    }

    bool presente() const override { return true; }

    // Detaches and destroys one element's entity; its node stays, empty.
    void removeEntity(CTipiElementi* element) override;

    void setCameraPos(cameraItem* cam) override;
    void setNearFar(cameraItem* cam) override;
    void setCameraUpdate(cameraItem* cam) override;
    void updateCamera() override;

    void addLight(CTipoLuceRec* light) override;
    void updateLight(CTipoLuceRec* light) override;
    void updateAllLights() override;
    void removeLight(CTipoLuceRec* light) override;

    // Meshes (ogre3dwin_mesh.cpp): built as new 3D meshes bound to the
    // element and held by it; null when the mesh's floor is not shown in 3D.
    void addMesh(CTipoMeshRec* mesh) override;
    Ogre::Entity* addTrimesh(CTipoMeshRec* mesh);
    Ogre::Entity* addGridmesh(CTipoMeshRec* mesh);
    // Rebuilds a mesh while the 3D window shows; nothing changed otherwise.
    void updateMesh(CTipoMeshRec* mesh) override;

    Ogre::SceneManager* sceneManager() const { return m_sceneMgr; }

private:
    void destroyEntity(Ogre::Entity* entity);

    Documento* m_window = nullptr;
    Ogre::SceneManager* m_sceneMgr = nullptr;
    Ogre::Camera* m_camera = nullptr;
    int m_lightCounter = 0;
    int m_meshCounter = 0;
};
