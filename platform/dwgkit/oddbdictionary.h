#pragma once

#include <utility>
#include <vector>

#include "oddbobject.h"

// Named entries in insertion order; names compare case-blind.
class OdDbDictionary : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbDictionary)
public:
    OdDbObjectId getAt(const OdString& name) const;
    bool has(const OdString& name) const { return !getAt(name).isNull(); }
    int numEntries() const { return int(m_entries.size()); }
    const std::vector<std::pair<OdString, OdDbObjectId>>& entries() const { return m_entries; }
    // An existing name is given the new id.
    void setAt(const OdString& name, OdDbObjectId id);

private:
    std::vector<std::pair<OdString, OdDbObjectId>> m_entries;
};
