#pragma once

#include <QList>

#include "core/registrotipi.h"

class QGraphicsItem;

// What an element read from an older binary file takes once its floor is
// in the scene, each kind by its row: a segment its line type, and the
// elements of the floor itself their grips (those grouped from sheets take
// none); an object hands on its children. The other kinds take nothing.
class RifinituraApertura
{
public:
    // Finishes item, met in the walk of floor; children to walk go on walk.
    using Rifinisci = void (*)(QGraphicsItem* item, const QGraphicsItem* floor, QList<QGraphicsItem*>& walk);

    static const RegistroTipi<Rifinisci>& righe();
    // Finishes every element of floor, objects' children too.
    static void rifinisci(QGraphicsItem* floor);
};
