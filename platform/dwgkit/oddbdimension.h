#pragma once

#include "oddbentity.h"

class OdDbDimension : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbDimension)
public:
    OdDbObjectId dimBlockId() const { return m_block; }
    OdString dimBlockName() const { return m_blockName; }
    OdGePoint3d textPosition() const { return m_text; }
    OdString dimensionText() const { return m_textString; }
    OdString dimensionStyleName() const { return m_style; }
    double measurement() const { return m_measurement; }
    // DXF dimension type (70), flags included.
    int dimensionType() const { return m_type; }

protected:
    OdDbObjectId m_block;
    OdString m_blockName, m_textString, m_style;
    OdGePoint3d m_defPoint, m_text, m_p13, m_p14, m_p15, m_p16;
    double m_measurement = 0, m_rotation = 0;
    int m_type = 0;
};
