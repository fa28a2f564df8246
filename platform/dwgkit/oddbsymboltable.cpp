/*
 * Keeps a table's records twice, as ids in file order and in a hash keyed by case-folded name;
 * both ways of adding end in the one that fills the two together.
 */
#include "oddbsymboltable.h"

#include <QCoreApplication>

#include "oddbdatabase.h"
#include "oddbsymboltablerecord.h"

ODKIT_DEFINE_MEMBERS(OdDbSymbolTable, OdDbObject, "TABLE", 0)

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
    // A duplicate is passed over before the owner is set, so it stays out of both containers and
    // keeps its old owner.
    if (m_byName.contains(key))
        return;
    record->setOwnerId(objectId());
    m_records.push_back(record->objectId());
    m_byName.insert(key, record->objectId());
}

OdDbObjectId OdDbSymbolTable::add(std::unique_ptr<OdDbSymbolTableRecord> record)
{
    if (!record || !database())
        throw OdError(eNullPtr);
    if (record->getName().isEmpty() || has(record->getName()))
        throw OdError(eInvalidInput, QCoreApplication::translate("OdDxf", "Nome di record vuoto o già presente: \"%1\"")
                                         .arg(record->getName().toQString()));
    OdDbSymbolTableRecord* raw = record.get();
    // raw is taken before the move empties record; adoption comes before add, which stores the
    // record's id.
    database()->adopt(std::move(record), OdDbHandle());
    add(raw);
    return raw->objectId();
}
