#pragma once

#include "core/registrotipi.h"

class RectHandle;

// What each step of a grip's drag does first by the kind of the grip's
// element: an arc's grip is chosen as it goes, an opening's flip grip and
// a print sheet's floor stay where they are. The other kinds' grips step
// as they are.
class PassiManiglia
{
public:
    // Readies grip for the step; false when it takes no step.
    using Passo = bool (*)(RectHandle* grip);

    static const RegistroTipi<Passo>& righe();
};
