#pragma once

#include <QPointF>

class CTipoSolSpezRec;
class MainWindow;

// A polygon of w's current floor round c: eight points by turns r and 0.8 r
// from it, with two square holes side by side, as a large drawing's
// polygons with holes.
CTipoSolSpezRec* poligonoForato(MainWindow& w, QPointF c, qreal r);
