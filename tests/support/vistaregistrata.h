#pragma once

#include <QList>

#include "document/vista3d.h"

// A 3D view that only notes the entities it is told to remove.
class VistaRegistrata : public Vista3D
{
public:
    bool presente() const override { return true; }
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
    void removeEntity(CTipiElementi* element) override { removed.append(element); }
    QList<CTipiElementi*> removed;
};
