#pragma once

#include <memory>

#include "platform/odbase/odgepoint3d.h"
#include "oddbsymboltablerecord.h"

class OdDbEntity;
class OdDbSortentsTable;

// A block: its entities in file order; the model and paper spaces are
// blocks with a layout.
class OdDbBlockTableRecord : public OdDbSymbolTableRecord
{
    ODKIT_DECLARE_MEMBERS(OdDbBlockTableRecord)
public:
    OdGePoint3d origin() const { return m_origin; }
    void setOrigin(const OdGePoint3d& p) { m_origin = p; }
    bool isLayout() const { return !m_layout.isNull(); }
    OdDbObjectId getLayoutId() const { return m_layout; }
    void setLayoutId(OdDbObjectId id) { m_layout = id; }
    bool isFromExternalReference() const { return (flags() & 4) != 0; }
    bool isAnonymous() const { return (flags() & 1) != 0; }
    const OdDbObjectIdArray& entities() const { return m_entities; }
    void appendOdDbEntity(OdDbObjectId id) { m_entities.push_back(id); }
    // A new entity enters the block's database at the end of the block.
    OdDbObjectId appendOdDbEntity(std::unique_ptr<OdDbEntity> entity);
    // The block's draw-order table; with createIfNotFound a missing one is
    // made (empty: file order).
    OdDbSortentsTable* getSortentsTable(bool createIfNotFound = false);
    void setSortentsTableId(OdDbObjectId id) { m_sortents = id; }

private:
    OdGePoint3d m_origin;
    OdDbObjectId m_layout;
    OdDbObjectIdArray m_entities;
    OdDbObjectId m_sortents;
};
