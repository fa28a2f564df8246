#pragma once

#include "platform/odbase/odgepoint3d.h"

// An affine transform of drawing points: a 4 x 4 matrix of doubles, the
// last row (0, 0, 0, 1).
class OdGeMatrix3d
{
public:
    OdGeMatrix3d();
    static OdGeMatrix3d translation(const OdGeVector3d& v);
    static OdGeMatrix3d rotation(double radians);
    static OdGeMatrix3d scaling(double sx, double sy, double sz);
    // The entity's coordinate system of a normal (the arbitrary axis rule).
    static OdGeMatrix3d planeToWorld(const OdGeVector3d& normal);

    OdGeMatrix3d operator*(const OdGeMatrix3d& o) const;
    OdGePoint3d map(const OdGePoint3d& p) const;
    OdGeVector3d map(const OdGeVector3d& v) const;
    bool isIdentity() const;
    // The determinant of the plan part (x and y only): negative for a
    // mirror.
    double determinante2d() const;
    double operator()(int row, int column) const { return m[row][column]; }

private:
    double m[4][4];
};
