#include "oddbsymboltable.h"

#include <algorithm>

#include "oddbdatabase.h"

ODKIT_DEFINE_MEMBERS(OdDbSymbolTableRecord, OdDbObject, "", 0)
ODKIT_DEFINE_MEMBERS(OdDbSymbolTable, OdDbObject, "TABLE", 0)
ODKIT_DEFINE_MEMBERS(OdDbLayerTableRecord, OdDbSymbolTableRecord, "LAYER", 51)
ODKIT_DEFINE_MEMBERS(OdDbLinetypeTableRecord, OdDbSymbolTableRecord, "LTYPE", 57)
ODKIT_DEFINE_MEMBERS(OdDbTextStyleTableRecord, OdDbSymbolTableRecord, "STYLE", 53)
ODKIT_DEFINE_MEMBERS(OdDbBlockTableRecord, OdDbSymbolTableRecord, "BLOCK_RECORD", 49)
ODKIT_DEFINE_MEMBERS(OdDbBlockTable, OdDbSymbolTable, "", 48)
ODKIT_DEFINE_MEMBERS(OdDbDictionary, OdDbObject, "DICTIONARY", 42)
ODKIT_DEFINE_MEMBERS(OdDbLayout, OdDbObject, "LAYOUT", 0)
ODKIT_DEFINE_MEMBERS(OdDbSortentsTable, OdDbObject, "SORTENTSTABLE", 0)
ODKIT_DEFINE_MEMBERS(OdDbRasterImageDef, OdDbObject, "IMAGEDEF", 0)

namespace {
QString chiave(const OdString& name)
{
    return name.toQString().toCaseFolded();
}
} // namespace

OdDbObjectId OdDbSymbolTable::getAt(const OdString& name) const
{
    return m_byName.value(chiave(name));
}

void OdDbSymbolTable::add(OdDbSymbolTableRecord* record)
{
    const QString key = chiave(record->getName());
    if (m_byName.contains(key))
        return;
    record->setOwnerId(objectId());
    m_records.push_back(record->objectId());
    m_byName.insert(key, record->objectId());
}

double OdDbLinetypeTableRecord::dashLengthAt(int i) const
{
    if (i < 0 || i >= numDashes())
        throw OdError(eInvalidIndex);
    return m_dashes[size_t(i)];
}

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

OdDbObjectId OdDbDictionary::getAt(const OdString& name) const
{
    for (const auto& entry : m_entries) {
        if (entry.first.iCompare(name) == 0)
            return entry.second;
    }
    return OdDbObjectId();
}

void OdDbDictionary::setAt(const OdString& name, OdDbObjectId id)
{
    for (auto& entry : m_entries) {
        if (entry.first.iCompare(name) == 0) {
            entry.second = id;
            return;
        }
    }
    m_entries.emplace_back(name, id);
}

void OdDbSortentsTable::setSortHandle(OdDbObjectId entity, OdDbHandle sortHandle)
{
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
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    ids.reserve(order.size());
    for (const auto& o : order)
        ids.push_back(o.second);
}
