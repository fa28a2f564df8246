#pragma once

#include <QString>

class QGraphicsItem;

// What an element was given once made: whether it has grips, how many shown
// labels, and for a text its typing flags and whether it takes the focus.
QString finituraElemento(const QGraphicsItem* item);
