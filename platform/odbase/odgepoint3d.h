#pragma once

#include <cmath>

// Points and vectors of the drawing and IFC kits, in drawing units.
struct OdGeVector3d
{
    double x = 0, y = 0, z = 0;
    OdGeVector3d() = default;
    OdGeVector3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
    static const OdGeVector3d kZAxis;
    double length() const { return std::sqrt(x * x + y * y + z * z); }
    bool operator==(const OdGeVector3d& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const OdGeVector3d& o) const { return !(*this == o); }
};

struct OdGePoint3d
{
    double x = 0, y = 0, z = 0;
    OdGePoint3d() = default;
    OdGePoint3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
    bool operator==(const OdGePoint3d& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const OdGePoint3d& o) const { return !(*this == o); }
};

struct OdGePoint2d
{
    double x = 0, y = 0;
    OdGePoint2d() = default;
    OdGePoint2d(double ax, double ay) : x(ax), y(ay) {}
    bool operator==(const OdGePoint2d& o) const { return x == o.x && y == o.y; }
};
