#pragma once

#include <QList>

class CTipoMurRec;

// Takes out of the scene and frees the hidden copies of walls a drag kept
// at its press: nothing in the history holds them.
void scartaCopieMuri(QList<CTipoMurRec*>& copies);
