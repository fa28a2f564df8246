/*
 * Plain data for one line of a hatch pattern: angle, base point, offset and dashes.
 */
#pragma once

#include <vector>

#include "platform/odbase/odgepoint3d.h"

struct OdHatchPatternLine
{
    double m_dLineAngle = 0;
    OdGePoint2d m_basePoint;
    OdGeVector3d m_patternOffset; // x, y
    std::vector<double> m_dashes;
};
