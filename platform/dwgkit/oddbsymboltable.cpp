#include "oddbsymboltable.h"

#include <QCoreApplication>
#include <algorithm>

#include "oddbdatabase.h"
#include "oddbentity.h"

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
ODKIT_DEFINE_MEMBERS(OdDbRasterVariables, OdDbObject, "RASTERVARIABLES", 0)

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

OdDbObjectId OdDbSymbolTable::add(std::unique_ptr<OdDbSymbolTableRecord> record)
{
    if (!record || !database())
        throw OdError(eNullPtr);
    if (record->getName().isEmpty() || has(record->getName()))
        throw OdError(eInvalidInput, QCoreApplication::translate("OdDxf", "Nome di record vuoto o già presente: \"%1\"")
                                         .arg(record->getName().toQString()));
    OdDbSymbolTableRecord* raw = record.get();
    database()->adopt(std::move(record), OdDbHandle());
    add(raw);
    return raw->objectId();
}

void OdDbLinetypeTableRecord::setNumDashes(int count)
{
    if (count < 0)
        throw OdError(eInvalidIndex);
    m_dashes.resize(size_t(count), 0.0);
}

void OdDbLinetypeTableRecord::setDashLengthAt(int i, double length)
{
    if (i < 0 || i >= numDashes())
        throw OdError(eInvalidIndex);
    m_dashes[size_t(i)] = length;
}

void OdDbTextStyleTableRecord::font(OdString& typeface, bool& bold, bool& italic, int& charset,
                                    int& pitchAndFamily) const
{
    typeface = m_typeface;
    bold = m_bold;
    italic = m_italic;
    charset = m_charset;
    pitchAndFamily = m_pitchAndFamily;
}

void OdDbTextStyleTableRecord::setFont(const OdString& typeface, bool bold, bool italic, int charset,
                                       int pitchAndFamily)
{
    m_typeface = typeface;
    m_bold = bold;
    m_italic = italic;
    m_charset = charset;
    m_pitchAndFamily = pitchAndFamily;
}

OdDbObjectId OdDbBlockTableRecord::appendOdDbEntity(std::unique_ptr<OdDbEntity> entity)
{
    if (!entity || !database())
        throw OdError(eNullPtr);
    OdDbEntity* raw = entity.get();
    database()->adopt(std::move(entity), OdDbHandle());
    raw->setOwnerId(objectId());
    raw->resolveNames();
    m_entities.push_back(raw->objectId());
    return raw->objectId();
}

namespace {
OdDbObjectId voceDelDizionario(OdDbDatabase* db, const char* name, bool make, bool variables)
{
    auto* nod = db ? OdDbDictionary::cast(db->getNamedObjectsDictionaryId().openObject()) : nullptr;
    if (!nod)
        throw OdError(eNullPtr);
    const OdDbObjectId id = nod->getAt(OdString(name));
    if (!id.isNull() || !make)
        return id;
    OdDbObject* object = variables ? static_cast<OdDbObject*>(db->addObject<OdDbRasterVariables>())
                                   : static_cast<OdDbObject*>(db->addObject<OdDbDictionary>());
    object->setOwnerId(nod->objectId());
    nod->setAt(OdString(name), object->objectId());
    return object->objectId();
}
} // namespace

OdDbObjectId OdDbRasterImageDef::createImageDictionary(OdDbDatabase* db)
{
    return voceDelDizionario(db, "ACAD_IMAGE_DICT", true, false);
}

OdDbObjectId OdDbRasterImageDef::imageDictionary(OdDbDatabase* db)
{
    return voceDelDizionario(db, "ACAD_IMAGE_DICT", false, false);
}

OdDbRasterVariables* OdDbRasterVariables::openRasterVariables(OdDbDatabase* db)
{
    auto* vars = OdDbRasterVariables::cast(voceDelDizionario(db, "ACAD_IMAGE_VARS", true, true).openObject());
    if (!vars)
        throw OdError(eNotThatKindOfClass);
    return vars;
}

void OdDbRasterImageDef::setImage(const QImage& image)
{
    m_image = image;
    m_size = OdGePoint2d(image.width(), image.height());
}
