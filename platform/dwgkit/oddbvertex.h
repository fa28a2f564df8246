/*
 * Holds a vertex's point and flags, protected so that derived classes reach them directly.
 */
#pragma once

#include "oddbentity.h"

class OdDbVertex : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbVertex)
public:
    OdGePoint3d position() const { return m_position; }
    // DXF vertex flags (70).
    int vertexFlags() const { return m_flags; }
    void setPosition(const OdGePoint3d& p) { m_position = p; }
    // Replaces the whole set of bits; to add one, combine it with vertexFlags() first.
    void setVertexFlags(int flags) { m_flags = flags; }

protected:
    OdGePoint3d m_position;
    int m_flags = 0;
};
