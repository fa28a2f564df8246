#pragma once

#include "geometry3d/gpc.h"

// The comparison of two faces of the hidden-line removal, which subtracts
// from one what the other hides of it, and the split of a face by a plane.
// The clipper works on x and y only: kept results get their depths back
// from the face's plane.

// Row after row; points are row vectors multiplied on the left, p' = p M.
struct Matrix4x4
{
    double value[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

struct Vector3D
{
    double x = 0, y = 0, z = 0;
};

// The boxes leave room for a to be hidden by b.
bool isPossibleIntersection(const gpc_polygon* a, const gpc_polygon* b);
// The planes after the view transform agree within 0.1 in every coefficient.
bool isSamePlane(const gpc_polygon* a, const gpc_polygon* b);
// Where a's vertices lie against b's plane: 0 all on the positive side, 1
// all on the negative one, 2 on both; inPlane when every vertex lies in it.
int ou_est_la_face(const gpc_polygon* a, const gpc_polygon* b, bool* inPlane);
// The same against a given plane, with the looser tolerance of the clipping.
int ou_est_la_facePlane(const gpc_polygon* a, const plane& pl, bool* inPlane);
// Every vertex gets the depth of the face's plane; a face seen edge-on has
// none and is marked degenerate (false).
bool recalculateZ(gpc_polygon* polygon);

// Writes into result (which may be face itself) the face minus what the
// occluder hides of it, and answers true; false when nothing was
// subtracted. A failed allocation sets failed, when given, and leaves the
// result degenerate.
bool compareFace(gpc_polygon* face, gpc_polygon* occluder, gpc_polygon* result, bool* failed = nullptr);
// The parts of polygon on the negative and the positive side of the plane,
// into two zeroed records; polygon is left rotated for the caller to free.
// False, with both parts degenerate and empty, when the polygon has no
// plane to carry the cut or the rotation cannot be undone.
bool decoupe(gpc_polygon* polygon, const plane* cutPlane, gpc_polygon* negativePart, gpc_polygon* positivePart);
// One four-vertex contour in the polygon's plane over its box grown by the
// margin; false, with the polygon marked degenerate, when the plane has no
// coefficient to solve for.
bool makePlaneExtraPolygon(gpc_polygon* polygon, gpc_polygon* quad, double margin);
// The rotation that turns the unit vector from into the unit vector to.
void Matrix4x4_SetRotateVectorToVector(Matrix4x4* m, const Vector3D* from, const Vector3D* to);
// False, with m unchanged, for a singular matrix.
bool e3matrix4x4_invert(Matrix4x4* m);
// destination, overwritten without being freed, becomes a deep copy of the
// contours of source with 3 vertices or more; without any, both are marked
// degenerate. False when an allocation failed (destination stays empty).
bool copyPol(gpc_polygon* destination, gpc_polygon* source);
