#pragma once

#include "core/registrotipi.h"

// What an element of each kind gives the 3D model the hidden-line drawing
// is made of: the elements the 3D view would build from a list of plan
// items.
class CorpiLineeNascoste
{
public:
    enum class Corpo {
        Oggetto,     // what it holds, while it shows in 3D
        Contenitore, // what it holds: floors and blocks
        Solido,      // itself, unless it is a flat shape
        Sempre,      // itself
        Muro,        // itself and the frames of its openings
    };

    static const RegistroTipi<Corpo>& righe();
};
