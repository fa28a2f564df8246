#pragma once

#include <QHash>
#include <memory>

#include "oddbobject.h"
#include "oddbsymboltablerecord.h"

// A table: records by name, in file order; names compare case-blind.
class OdDbSymbolTable : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbSymbolTable)
public:
    // The record's id, or a null id.
    OdDbObjectId getAt(const OdString& name) const;
    bool has(const OdString& name) const { return !getAt(name).isNull(); }
    const OdDbObjectIdArray& records() const { return m_records; }
    // A name already present keeps its first record.
    void add(OdDbSymbolTableRecord* record);
    // A new record enters the table's database; a name already present
    // raises OdError.
    OdDbObjectId add(std::unique_ptr<OdDbSymbolTableRecord> record);

private:
    OdDbObjectIdArray m_records;
    QHash<QString, OdDbObjectId> m_byName;
};
