#pragma once

#include "geometry3d/gpc.h"

class Documento;

// Cleaning of the pieces the two-dimensional clipping leaves: points compared
// within the union tolerances (depths through the camera in perspective),
// spikes, doubled and collinear vertices, T-junctions, shared edges and the
// nesting of section outlines. The document lends its plan camera's near
// and far distances; without one, as in parallel projection, depths are
// compared as they are.

// The view-space depth of a depth projected in perspective.
double depthEye(double z, const Documento* document);
bool isPoint3DEqual(double x1, double y1, double z1, double x2, double y2, double z2, double tolX, double tolY,
                    double tolZ, const Documento* document);
// Merges consecutive equal vertices (the last and the first are not
// compared); true when some contour keeps 3 vertices or more.
bool cleanDoublePoint(gpc_polygon* polygon, const Documento* document);
// Spike tips, doubled vertices, then vertices in the middle of an edge; a
// face the cleaning has no memory for is marked degenerate.
void cleanPolygon(gpc_polygon* polygon, const Documento* document);
// q strictly inside the segment p1-p2, farther than the x tolerance from
// both ends; each argument is x, y, z.
bool isTJunction(const double* p1, const double* p2, const double* q, const Documento* document);
// Inserts the point into every edge of an outline of the polygon that it
// splits; false when a vertex list could not grow (the polygon is then
// emptied and marked degenerate).
bool addTjunction(double x, double y, double z, gpc_polygon* polygon, const Documento* document);
// Whether some edge of the polygon joins the two points, either way round;
// reports the last such edge found, by contour and first vertex.
bool overlapPoligons3D(double x1, double y1, double z1, double x2, double y2, double z2, const gpc_polygon* polygon,
                       int* contour, int* vertex, const Documento* document);
// Marks a's edges that b has too as not drawn, and b's as well when both.
bool testEdges(gpc_polygon* a, gpc_polygon* b, bool both, const Documento* document);
// An outline inside an odd number of others becomes a hole of the smallest
// of them and is dropped from the list; one inside an even number stays.
// False when an allocation failed; the list is then partly nested.
bool findPolHole(gpc_polygon* list, int count);
