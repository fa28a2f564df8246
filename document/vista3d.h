#pragma once

#include <QList>

class cameraItem;
class CTipiElementi;
class CTipoCloudRec;
class CTipoLucRec;
class CTipoLuceRec;
class CTipoMeshRec;
class CTipoEllisseRec;
class CTipoMurRec;
class CTipoObjRec;
class DXFGraphicsItem;
class CTipoRetRec;
class CTipoScalaRec;
class CTipoSolSpezRec;
class QGraphicsItem;

namespace Ogre {
class Entity;
class MovableObject;
}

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

    // A wall's or a slab's body, built new and held by the element (null
    // for one that gets none), or rebuilt while the 3D window shows.
    virtual Ogre::Entity* addWall(CTipoMurRec* wall) = 0;
    virtual Ogre::Entity* addSlab(CTipoSolSpezRec* slab) = 0;
    virtual Ogre::Entity* updateWall(CTipoMurRec* wall) = 0;
    virtual Ogre::Entity* updateSlab(CTipoSolSpezRec* slab) = 0;
    // A stair's body and the solids of rectangles (box, pyramid) and ellipses
    // (cylinder, cone), the same way; the update builds by the solid kind.
    virtual Ogre::Entity* addStairs(CTipoScalaRec* stair) = 0;
    virtual Ogre::Entity* updateStairse(CTipoScalaRec* stair) = 0;
    virtual Ogre::Entity* addCube(CTipoRetRec* rect) = 0;
    virtual Ogre::Entity* addPiramide(CTipoRetRec* rect) = 0;
    virtual Ogre::Entity* updateRet(CTipoRetRec* rect) = 0;
    virtual Ogre::Entity* addCilinder(CTipoEllisseRec* ellipse) = 0;
    virtual Ogre::Entity* addCono(CTipoEllisseRec* ellipse) = 0;
    virtual Ogre::Entity* updateEllisse(CTipoEllisseRec* ellipse) = 0;
    // An object as one body (a frame with its wall), its rebuild, and the
    // running height of nested objects cleared before one is built; a
    // drawing's elements built again.
    virtual void addOggetto(CTipoObjRec*) {}
    virtual Ogre::Entity* updateObj(CTipoObjRec*) { return nullptr; }
    virtual void resetQuotaObj(double) {}
    // The element's body shows its box while the element is selected.
    virtual void setSelectionEntity3D(Ogre::MovableObject*, bool) {}
    // The element's body is about to be moved, turned or scaled by its
    // node: the batch that draws it where it was built lets it draw itself.
    virtual void staccaDalLotto(const CTipiElementi*) {}
    virtual void updateDXF(DXFGraphicsItem*) {}
    // Every wall of the list removed when deleted, else rebuilt.
    virtual void updateWalls(const QList<QGraphicsItem*>& items) = 0;
    // Every live element of the floor follows its plan position.
    virtual void updateLayer(CTipoLucRec* floor) = 0;

    // Detaches and destroys the entity an element holds, with what only it
    // used; the element lets go of it itself.
    virtual void removeEntity(CTipiElementi* element) = 0;

    // A cloud's section plane made, or moved to the cloud's section height,
    // and destroyed; a cloud whose points moved gets its bounds again.
    virtual void pianoSezioneCloud(CTipoCloudRec*) {}
    virtual void togliPianoSezioneCloud(CTipoCloudRec*) {}
    virtual void cloudSpostata(CTipoCloudRec*) {}
    // A cloud's 3D form built from all its parts, with its bounding volume
    // from their points; the last part's entity, null when nothing shows.
    virtual Ogre::Entity* addPointsCloud(CTipoCloudRec*) { return nullptr; }
    // Every cloud's section planes made again from the current floor's
    // switches, with the section colour as it is now.
    virtual void aggiornaSezione() {}
};
