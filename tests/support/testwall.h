#pragma once

#include <QLineF>

#include "elements/ctipomurrec.h"

class CTipoLucRec;
class Documento;

// A wall of the floor along the scene axis (placed at its start), its
// outline worked out with the axis as the centre line; the thickness stays
// the default one.
CTipoMurRec* addTestWall(CTipoLucRec* floor, Documento* window, QLineF axis);
// The same with half the thickness on each side of the axis and the axis
// where mode puts it.
CTipoMurRec* addTestWall(CTipoLucRec* floor, Documento* window, QLineF axis, double half,
                         short mode = CTipoMurRec::kCentrato);
