#pragma once

#include <QtGlobal>

#include "document/statovista.h"

// What the read of a whole document hands back to the window once every
// part of it is in the window's data; the window shows it on its widgets
// in one step. Older series lack the views or their scrolling.
struct DocumentoLetto
{
    qint32 serie = 0;
    // Older files carry no stratigraphies: the window's own are read.
    bool conStratigrafie = false;
    bool conVista = false;
    bool conScorrimento = false;
    StatoVista vista;
};
