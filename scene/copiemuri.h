#pragma once

#include <QList>
#include <QVector>

class QGraphicsItem;

class CTipoMurRec;

// A deleted, hidden copy of wall on its parent, out of the 3D, that gives
// the walls that met wall their ends back. It is hidden before it enters
// the scene: a copy shown and hidden in one event and then taken out of
// the scene repaints the whole view.
CTipoMurRec* copiaNascostaMuro(CTipoMurRec* wall);

// Takes out of the scene and frees the hidden copies of walls a drag kept
// at its press: nothing in the history holds them.
void scartaCopieMuri(QList<CTipoMurRec*>& copies);

// A wall just inserted and the copies its fusion put in place of the walls
// it changed (added, as the floor noted them): each live one gets its label
// and grips, and none is tracing any more.
void rifinisciMuriInseriti(CTipoMurRec* wall, const QVector<QGraphicsItem*>& added);
