/*
 * Finds or makes a block's draw-order table and takes new entities into the block. New objects
 * belong to the database, while the block keeps their ids, so the block must be in a database
 * first.
 */
#include "oddbblocktablerecord.h"

#include "oddbdatabase.h"
#include "oddbentity.h"
#include "oddbsortentstable.h"

ODKIT_DEFINE_MEMBERS(OdDbBlockTableRecord, OdDbSymbolTableRecord, "BLOCK_RECORD", 49)

OdDbSortentsTable* OdDbBlockTableRecord::getSortentsTable(bool createIfNotFound)
{
    if (auto* table = OdDbSortentsTable::cast(m_sortents.openObject()))
        return table;
    if (!createIfNotFound || !database())
        return nullptr;
    auto* table = database()->addObject<OdDbSortentsTable>();
    table->setOwnerId(objectId());
    table->setBlockId(objectId());
    m_sortents = table->objectId();
    return table;
}

OdDbObjectId OdDbBlockTableRecord::appendOdDbEntity(std::unique_ptr<OdDbEntity> entity)
{
    if (!entity || !database())
        throw OdError(eNullPtr);
    // Taken before the move, since the unique_ptr is empty once adopt has the entity.
    OdDbEntity* raw = entity.get();
    database()->adopt(std::move(entity), OdDbHandle());
    raw->setOwnerId(objectId());
    // Runs once the entity has both its database and its owner.
    raw->resolveNames();
    m_entities.push_back(raw->objectId());
    return raw->objectId();
}
