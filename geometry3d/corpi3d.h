#pragma once

#include "core/registrotipi.h"

// What the 3D layer does with each element kind: the body the 3D view
// builds for it, alone or as a part of its object's mesh, and the faces the
// splitter makes of it. A kind without a row gives nothing there.
class Corpi3D
{
public:
    // The 3D view's body of an element; floor sheets and DXF blocks hand
    // on their children.
    enum class Corpo { Piano, Disegno, Solaio, Muro, Oggetto, Mesh, Scala, Ellisse, Rettangolo, Nuvola };
    // The splitter's faces of an element, and the name its traces give it.
    struct Facce
    {
        enum class Forma { Oggetto, Solaio, Ellisse, Rettangolo, Scala, Mesh, Muro, Infisso };
        Forma forma = Forma::Oggetto;
        const char* nome = "";
    };

    static const RegistroTipi<Corpo>& corpi();
    static const RegistroTipi<Facce>& facce();
};
