#pragma once

#include <QList>

#include "document/nessunavista3d.h"

// A 3D view that only notes the entities it is told to remove.
class VistaRegistrata : public NessunaVista3D
{
public:
    bool presente() const override { return true; }
    void removeEntity(CTipiElementi* element) override { removed.append(element); }
    QList<CTipiElementi*> removed;
};
