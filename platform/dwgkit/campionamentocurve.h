#pragma once

#include <vector>

#include "platform/odbase/odgepoint3d.h"

// How finely a curve is traced: the equal steps of its parameter that
// keep the polygon within a tolerance of the curve, told from how much its
// control points bend, every span alike.
class CampionamentoCurve
{
public:
    CampionamentoCurve() = delete;

    // Between 1 and massimo; massimo when the tolerance is not positive.
    static int passi(const std::vector<OdGePoint3d>& control, int degree, double tolleranza, int massimo);
};
