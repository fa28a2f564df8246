/*
 * Gives the base dimension's points their ordinate meaning and stores nothing itself.
 */
#pragma once

#include "oddbdimension.h"

class OdDbOrdinateDimension : public OdDbDimension
{
    ODKIT_DECLARE_MEMBERS(OdDbOrdinateDimension)
public:
    OdGePoint3d origin() const { return m_defPoint; }
    OdGePoint3d definingPoint() const { return m_p13; }
    OdGePoint3d leaderEndPoint() const { return m_p14; }
    /* Bit 64 of the type marks an X ordinate. */
    bool isUsingXAxis() const { return m_type & 64; }
};
