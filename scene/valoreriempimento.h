#pragma once

#include "core/globaliunit.h"

// A fill of the window's table of that kind; kind undefined is no fill.
struct ValoreRiempimento
{
    int indice = 0;
    typefill tipo = undefined;
};
