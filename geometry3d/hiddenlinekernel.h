#pragma once

#include <QtGlobal>

#include "geometry3d/gpc.h"

// Planes, vectors and 4 x 4 matrices shared by every step of the hidden-line
// removal. Planes keep a unit normal wherever they are computed here; the
// matrices are row after row, applied to column vectors (x, y, z, 1).

// Whether the first contour spans a plane: sets `plane` (Newell) and clears
// `degenerate`, or marks the face degenerate.
void setPlaneToPol(gpc_polygon* polygon);
// Newell's plane of the first contour, through its centroid.
void setPlaneToPol1(gpc_polygon* polygon);
// False when the points are too close or in line; otherwise the plane
// through p1 with the unit normal (p1 - p2) x (p3 - p2).
bool makePlaneFromThreePoints(const double p1[3], const double p2[3], const double p3[3], plane* result);
double evalPlane(const plane& pl, double x, double y, double z);
// Within the planarity tolerance of the plane.
bool isPointInPlane(double x, double y, double z, const plane& pl);
// The missing coordinate of a point on the plane. A coefficient below 1e-7
// would throw the point to infinity: then the answer is 0 and the face
// that asked, when given, is marked degenerate.
double xValuePlane(const plane& pl, double y, double z, qint16* degenerate = nullptr);
double yValuePlane(const plane& pl, double x, double z, qint16* degenerate = nullptr);
double zValuePlane(const plane& pl, double x, double y, qint16* degenerate = nullptr);
// The box of every vertex of every contour.
void makeBoundRectPol(gpc_polygon* polygon);

void crossProduct(const double u[3], const double v[3], double result[3]);
// The length of v; result is v made unit, or left alone when v is null.
double vectorNormalize(const double v[3], double result[3]);
void setIdentity(double m[4][4]);
// c = a b; c may not be a or b.
void dMultMatMat_4x4(const double a[4][4], const double b[4][4], double c[4][4]);
// result = m v, without the division by w.
void dMultMatVec_4x4(const double m[4][4], const double v[4], double result[4]);
plane findPlaneEquation(const float normal[3], const float point[3]);
