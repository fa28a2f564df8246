/*
 * Works out a block's draw order by sorting its entities on a handle, either the one setSortHandle
 * recorded or their own.
 */
#include "oddbsortentstable.h"

#include <algorithm>

#include "oddbblocktablerecord.h"

ODKIT_DEFINE_MEMBERS(OdDbSortentsTable, OdDbObject, "SORTENTSTABLE", 0)

void OdDbSortentsTable::setSortHandle(OdDbObjectId entity, OdDbHandle sortHandle)
{
    // An entity that does not open is ignored; setting one twice keeps the later handle.
    if (OdDbObject* object = entity.openObject(OdDb::kForRead, true))
        m_sort.insert(object, sortHandle.value());
}

void OdDbSortentsTable::getFullDrawOrder(OdDbObjectIdArray& ids) const
{
    ids.clear();
    auto* block = OdDbBlockTableRecord::cast(m_block.openObject());
    if (!block)
        return;
    std::vector<std::pair<quint64, OdDbObjectId>> order;
    order.reserve(block->entities().size());
    for (const OdDbObjectId& id : block->entities()) {
        OdDbObject* object = id.openObject();
        if (!object)
            continue;
        order.emplace_back(m_sort.value(object, object->getDbHandle().value()), id);
    }
    // Stable, so equal handles keep the block's order: entities 10, 20, 30 with 30 given sort
    // handle 10 come out as 10, 30, 20.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    ids.reserve(order.size());
    for (const auto& o : order)
        ids.push_back(o.second);
}
