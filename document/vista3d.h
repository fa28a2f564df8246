#pragma once

class cameraItem;
class CTipiElementi;
class CTipoLuceRec;
class CTipoMeshRec;

// The 3D view as the elements and the scene reach it: what they change in it
// when they change. The 3D view implements it and its document hands it out
// (Documento::vista3D()); a document with no 3D view hands out a quiet one,
// in which nothing happens.
class Vista3D
{
public:
    virtual ~Vista3D();

    // False for the quiet one: there is no 3D view to keep up.
    virtual bool presente() const = 0;

    // The 3D camera follows the plan camera: position and target only,
    // clipping distances only, all of it, or all of the document's camera.
    virtual void setCameraPos(cameraItem* cam) = 0;
    virtual void setNearFar(cameraItem* cam) = 0;
    virtual void setCameraUpdate(cameraItem* cam) = 0;
    virtual void updateCamera() = 0;

    // One 3D light per plan light: made, renewed from its plan light (one or
    // all of the drawing's), and destroyed (the plan light still holds it
    // and lets it go itself).
    virtual void addLight(CTipoLuceRec* light) = 0;
    virtual void updateLight(CTipoLuceRec* light) = 0;
    virtual void updateAllLights() = 0;
    virtual void removeLight(CTipoLuceRec* light) = 0;

    // A mesh's body, built new and held by the mesh, or rebuilt in place
    // while the 3D window shows.
    virtual void addMesh(CTipoMeshRec* mesh) = 0;
    virtual void updateMesh(CTipoMeshRec* mesh) = 0;

    // Detaches and destroys the entity an element holds; its node stays,
    // empty, and the element lets go of it itself.
    virtual void removeEntity(CTipiElementi* element) = 0;
};
