#pragma once

#include <QList>
#include <QVector>

class QGraphicsItem;

class CTipoMurRec;

// Takes out of the scene and frees the hidden copies of walls a drag kept
// at its press: nothing in the history holds them.
void scartaCopieMuri(QList<CTipoMurRec*>& copies);

// A wall just inserted and the copies its fusion put in place of the walls
// it changed (added, as the floor noted them): each live one gets its label
// and grips, and none is tracing any more.
void rifinisciMuriInseriti(CTipoMurRec* wall, const QVector<QGraphicsItem*>& added);
