#pragma once

#include <QPointF>

class CTipoMurRec;
class MainWindow;

// A wall of w's current floor centred on c, 2 r long and 0.2 r thick,
// turned as the index-th of a large drawing's walls: each its own way, and
// an even one with a door or a window.
CTipoMurRec* muroGirato(MainWindow& w, QPointF c, qreal r, int index);
