#pragma once

#include <vector>

#include "oddbentity.h"
#include "oddbhatchloop.h"
#include "odhatchpatternline.h"

class OdDbHatch : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbHatch)
public:
    enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
    bool isHatch() const { return !m_gradient; }
    bool isGradient() const { return m_gradient; }
    bool isSolidFill() const { return m_solid; }
    bool associative() const { return m_associative; }
    OdString patternName() const { return m_pattern; }
    HatchPatternType patternType() const { return HatchPatternType(m_patternType); }
    double patternAngle() const { return m_angle; }
    double patternScale() const { return m_scale; }
    double elevation() const { return m_elevation; }
    // The pattern's origin as the file gives it, else (0, 0).
    OdGePoint2d originPoint() const { return m_origin; }
    int numPatternDefinitions() const { return int(m_lines.size()); }
    void getPattern(int i, OdHatchPatternLine& line) const;
    int numLoops() const { return int(m_loops.size()); }
    int loopTypeAt(int i) const;
    const OdDbHatchLoop& getLoopAt(int i) const;
    int numSeedPoints() const { return int(m_seeds.size()); }
    // SOLID is a solid fill.
    void setPattern(HatchPatternType type, const OdString& name);
    void setAssociative(bool a) { m_associative = a; }
    void setElevation(double e) { m_elevation = e; }
    // A loop of vertices with their bulges (closed).
    void appendLoop(int loopType, const std::vector<OdGePoint2d>& vertices, const std::vector<double>& bulges);
    // A loop traced from lines, arcs, circles and polylines of the database;
    // raises OdError for another kind.
    void appendLoop(int loopType, const OdDbObjectIdArray& ids);

private:
    bool m_gradient = false, m_solid = false, m_associative = false;
    OdString m_pattern;
    int m_patternType = 1;
    double m_angle = 0, m_scale = 1, m_elevation = 0;
    OdGePoint2d m_origin;
    std::vector<OdHatchPatternLine> m_lines;
    std::vector<OdDbHatchLoop> m_loops;
    std::vector<OdGePoint2d> m_seeds;
};
