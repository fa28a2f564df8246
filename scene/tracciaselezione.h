#pragma once

#include "core/globaliunit.h"
#include "core/registrotipi.h"

// Whether a stroke drawn from a grip of the selection (an end of the one
// selected element dragged) tracks from the element it started on, by the
// selection's state: the states of a line's element track, every other
// state is named as not tracking.
struct TracciaSelezione
{
    static const RegistroTipi<bool>& stati();
    static bool traccia(TipoSelezioneMultipla stato);
};
