#pragma once

#include <vector>

#include "platform/odbase/odgepoint3d.h"

// A hatch boundary edge: a line, circular arc, elliptic arc or spline.
struct OdDbHatchEdge
{
    enum Type { kLine = 1, kCirArc = 2, kEllArc = 3, kSpline = 4 };
    Type type = kLine;
    OdGePoint2d start, end;        // line
    OdGePoint2d center, majorAxis; // arcs (major axis end point relative to the center)
    double radius = 0, ratio = 1, startAngle = 0, endAngle = 0;
    bool counterClockwise = true;
    int degree = 3;
    bool rational = false, periodic = false;
    std::vector<double> knots, weights;
    std::vector<OdGePoint2d> controlPoints, fitPoints;
    bool hasStartPoint() const { return true; }
    bool hasEndPoint() const { return true; }
};
