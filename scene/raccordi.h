#pragma once

#include <QLineF>
#include <QPointF>

class CTipoArcoRec;
class CTipoMurRec;
class CTipoSegRec;
class Documento;

// Fillets between two segments. Points are scene centimetres, angles
// degrees as QLineF::angle measures them.

// The sweep of a fillet arc from start to end: always the shorter way round.
double sweepRaccordo(double inizio, double fine);

// What every fillet needs of two segments: the crossing x of their lines,
// whether it lies on each, the distances of the four ends from it
// (dist[segment][end]), each segment's end nearer to it and the bisector of
// the corner that holds both far ends. Parallel segments, and with
// ammettiIntersezione false segments that cross, are refused with a
// message; with it true the near ends of crossing segments are moved onto x.
bool PreparaRaccordoCircolare(QPointF& ptX, CTipoSegRec* seg[2], double dist[2][2], bool ptXInterno[2],
                              short estremoVicino[2], QLineF& bis, bool ammettiIntersezione);

// The arc starts at the end nearest the crossing and the other segment is
// brought to where the arc is tangent to it. One undo step.
bool SubGeneraRaccordoCircolare(CTipoSegRec* seg[2]);
// Both segments cut back or extended to the tangent points of an arc of the
// given radius. A radius of 0 or less, or one whose tangent points fall
// past the far ends, changes nothing.
bool SubGeneraRaccordoCircolareRaggio(CTipoSegRec* seg[2], double raggio);
// Whether that fillet can be built, telling the user why not; nothing changes.
bool raccordoRaggioAmmesso(CTipoSegRec* seg[2], double raggio);
// An open polyline of maxSegSpezzata vertices between the near ends; the
// segments stay. Fewer than two vertices build nothing and leave no step.
bool SubGeneraRaccordoParabolico(CTipoSegRec* seg[2], int maxSegSpezzata);

// An arc of the given radius between a segment and an arc, tangent to both:
// the segment's end nearer their crossing comes to the fillet and the arc
// is replaced by its part from the fillet to its far end. A line that misses
// the arc's circle is refused with a message. One undo step.
bool SubGeneraRaccordoArcoSeg(CTipoSegRec* seg, CTipoArcoRec* arc, double raggio);

// The same between two walls: the corner becomes a run of wall pieces on
// the arc, copying the first wall and laid centred on it, and the walls are
// rebuilt to end where the run begins and ends, their openings kept. The
// default wall and the tracing mode stay as they are. One undo step.
bool SubGeneraRaccordoCircolare(CTipoMurRec* mur[2]);
// Both walls rebuilt to the tangent points, their end faces hidden.
bool SubGeneraRaccordoCircolareRaggio(CTipoMurRec* mur[2], double raggio);
