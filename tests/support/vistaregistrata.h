#pragma once

#include <QList>

#include "document/nessunavista3d.h"

// A 3D view that only notes the entities it is told to remove and the
// drawings it is told to build.
class VistaRegistrata : public NessunaVista3D
{
public:
    bool presente() const override { return true; }
    void removeEntity(CTipiElementi* element) override { removed.append(element); }
    void updateDXF(DXFGraphicsItem* drawing) override { drawings.append(drawing); }
    QList<CTipiElementi*> removed;
    QList<DXFGraphicsItem*> drawings;
};
