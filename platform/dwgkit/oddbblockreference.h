#pragma once

#include <memory>
#include <vector>

#include "oddbentity.h"
#include "odgematrix3d.h"

class OdDbBlockReference : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbBlockReference)
public:
    OdDbObjectId blockTableRecord() const { return m_block; }
    OdString blockName() const { return m_blockName; }
    OdGePoint3d position() const { return m_position; }
    OdGePoint3d scaleFactors() const { return m_scale; }
    double rotation() const { return m_rotation; }
    // The attributes that follow the reference, in file order.
    const OdDbObjectIdArray& attributeIterator() const { return m_attributes; }
    // Block coordinates to the drawing's: the normal's plane, the insertion
    // point, the rotation and the scales, less the block's base point; for
    // a part of an exploded reference, times the outer reference's.
    OdGeMatrix3d blockTransform() const;
    // Copies of the block's entities, in no database, placed by
    // blockTransform; a nested reference keeps its own explosion for later.
    // eInvalidInput when the block does not open.
    virtual OdResult explode(std::vector<std::unique_ptr<OdDbEntity>>& parts) const;

protected:
    OdGeMatrix3d m_outer;
    OdDbObjectId m_block;
    OdString m_blockName;
    OdGePoint3d m_position, m_scale = OdGePoint3d(1, 1, 1);
    double m_rotation = 0;
    OdDbObjectIdArray m_attributes;
};
