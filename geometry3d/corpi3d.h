#pragma once

#include <OgrePrerequisites.h>

#include "core/registrotipi.h"

class CSpliFace;
class CTipiElementi;
class Ogre3DWin;
class QGraphicsItem;

// What the 3D layer does with each element kind: the body the 3D view
// builds for it, alone or as a part of its object's mesh, and the faces the
// splitter makes of it. A kind without a row gives nothing there.
class Corpi3D
{
public:
    // The 3D view's body of an element; floor sheets and DXF blocks hand
    // on their children.
    struct Corpo
    {
        // Builds the body of item, whose floor shows in 3D.
        using Crea = void (*)(Ogre3DWin& view, QGraphicsItem* item);
        // Adds item as a part of its object's mesh, below node; true when
        // the body is the object's now, so one of its own goes. Null for a
        // kind that is no part of an object's mesh.
        using Parte = bool (*)(Ogre3DWin& view, QGraphicsItem* item, Ogre::MeshPtr& mesh,
                               Ogre::SceneNode* node);
        Crea crea = nullptr;
        Parte parte = nullptr;
    };
    // The splitter's faces of an element, and the name its traces give it.
    struct Facce
    {
        // Adds to splitter the faces of element, which is alive; flag as
        // the splitter's splitToFace takes it.
        using Fai = void (*)(CSpliFace& splitter, CTipiElementi* element, bool flag);
        Fai fai = nullptr;
        const char* nome = "";
    };

    static const RegistroTipi<Corpo>& corpi();
    static const RegistroTipi<Facce>& facce();
};
