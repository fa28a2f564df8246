#include "oddbdictionary.h"

ODKIT_DEFINE_MEMBERS(OdDbDictionary, OdDbObject, "DICTIONARY", 42)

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
