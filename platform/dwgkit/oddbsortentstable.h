#pragma once

#include <QHash>

#include "oddbobject.h"
#include "oddbhandle.h"

// A block's draw order: entities given a sort handle are drawn as if they
// had that handle; the rest by their own.
class OdDbSortentsTable : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbSortentsTable)
public:
    OdDbObjectId blockId() const { return m_block; }
    void setBlockId(OdDbObjectId id) { m_block = id; }
    void setSortHandle(OdDbObjectId entity, OdDbHandle sortHandle);
    // The block's entities, back to front; erased ones are left out.
    void getFullDrawOrder(OdDbObjectIdArray& ids) const;

private:
    OdDbObjectId m_block;
    QHash<OdDbObject*, quint64> m_sort;
};
