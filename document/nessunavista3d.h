/*
 * Stands in for the 3D view where a document has none, so that elements can report their changes
 * without checking first. Calls that build or rebuild a body return null and the others do
 * nothing. Operations that the base class already gives an empty body, such as those for clouds,
 * are inherited and not repeated here.
 */
#pragma once

#include "document/vista3d.h"

// The 3D view of a document that has none: every change asked of it is
// dropped.
class NessunaVista3D : public Vista3D
{
public:
    bool presente() const override { return false; }
    void setCameraPos(cameraItem*) override {}
    void setNearFar(cameraItem*) override {}
    void setCameraUpdate(cameraItem*) override {}
    void updateCamera() override {}
    void addLight(CTipoLuceRec*) override {}
    void updateLight(CTipoLuceRec*) override {}
    void updateAllLights() override {}
    void removeLight(CTipoLuceRec*) override {}
    void addMesh(CTipoMeshRec*) override {}
    void updateMesh(CTipoMeshRec*) override {}
    // Null is also what a real view returns for a wall that gets no body, so callers need to
    // accept it in either case.
    Ogre::Entity* addWall(CTipoMurRec*) override { return nullptr; }
    Ogre::Entity* addSlab(CTipoSolSpezRec*) override { return nullptr; }
    Ogre::Entity* updateWall(CTipoMurRec*) override { return nullptr; }
    Ogre::Entity* updateSlab(CTipoSolSpezRec*) override { return nullptr; }
    Ogre::Entity* addStairs(CTipoScalaRec*) override { return nullptr; }
    Ogre::Entity* updateStairse(CTipoScalaRec*) override { return nullptr; }
    Ogre::Entity* addCube(CTipoRetRec*) override { return nullptr; }
    Ogre::Entity* addPiramide(CTipoRetRec*) override { return nullptr; }
    Ogre::Entity* updateRet(CTipoRetRec*) override { return nullptr; }
    Ogre::Entity* addCilinder(CTipoEllisseRec*) override { return nullptr; }
    Ogre::Entity* addCono(CTipoEllisseRec*) override { return nullptr; }
    Ogre::Entity* updateEllisse(CTipoEllisseRec*) override { return nullptr; }
    void updateWalls(const QList<QGraphicsItem*>&) override {}
    void updateLayer(CTipoLucRec*) override {}
    // Touches neither the element nor any entity it holds.
    void removeEntity(CTipiElementi*) override {}
};
