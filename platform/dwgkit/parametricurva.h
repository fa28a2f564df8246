#pragma once

#include <cmath>

#include "platform/odbase/odgepoint3d.h"

// What the curves' points by parameter share.
namespace parametriCurva {
constexpr double kGiro = 2 * M_PI;

// The sweep from a to b, in (0, 2 pi]: equal angles make a full turn.
double ampiezza(double a, double b);

OdGePoint3d tra(const OdGePoint3d& a, const OdGePoint3d& b, double t);

// The point at t (0..1) on the edge from a to b bent by a bulge: the
// tangent of a quarter of the arc's angle, positive counter-clockwise.
OdGePoint3d sullArco(const OdGePoint3d& a, const OdGePoint3d& b, double bulge, double t);

// Vertex i and the fraction towards the next of param over n edges.
void spezza(double param, int edges, int& i, double& t);
} // namespace parametriCurva
