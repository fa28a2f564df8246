/*
 * Holds a layer's colour, visibility, plotting, linetype and line weight. Frozen and locked are
 * read from the flag bits of the base record, while off and plottable are fields of their own.
 */
#pragma once

#include "odcmcolor.h"
#include "oddblineweight.h"
#include "oddbsymboltablerecord.h"

class OdDbLayerTableRecord : public OdDbSymbolTableRecord
{
    ODKIT_DECLARE_MEMBERS(OdDbLayerTableRecord)
public:
    OdCmColor color() const { return m_color; }
    void setColor(const OdCmColor& c) { m_color = c; }
    // A layer off is written as a negative colour.
    bool isOff() const { return m_off; }
    void setIsOff(bool off) { m_off = off; }
    // Bits of one flag word, so flags of 5 mean both frozen and locked.
    bool isFrozen() const { return flags() & 1; }
    bool isLocked() const { return flags() & 4; }
    bool isPlottable() const { return m_plottable; }
    void setIsPlottable(bool p) { m_plottable = p; }
    OdDbObjectId linetypeObjectId() const { return m_linetype; }
    void setLinetypeObjectId(OdDbObjectId id) { m_linetype = id; }
    OdDb::LineWeight lineWeight() const { return m_weight; }
    void setLineWeight(OdDb::LineWeight w) { m_weight = w; }

private:
    OdCmColor m_color = OdCmColor(OdCmEntityColor::fromIndex(7));
    // Kept apart from the colour, so switching a layer off and on leaves its colour unchanged.
    bool m_off = false;
    bool m_plottable = true;
    OdDbObjectId m_linetype;
    OdDb::LineWeight m_weight = OdDb::kLnWtByLwDefault;
};
