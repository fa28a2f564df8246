#pragma once

#include "oddbobjectid.h"
#include "platform/odbase/oderror.h"
#include "odrxclass.h"
#include "odstring.h"

// An object of the drawing database: handle, owner, extension dictionary.
class OdDbObject : public OdRxObject
{
    ODKIT_DECLARE_MEMBERS(OdDbObject)
public:
    OdDbObject() = default;
    OdDbObject& operator=(const OdDbObject&) = delete;

    OdDbObjectId objectId() const { return OdDbObjectId(const_cast<OdDbObject*>(this)); }
    OdDbHandle getDbHandle() const { return m_handle; }
    OdDbObjectId ownerId() const { return m_owner; }
    OdDbObjectId extensionDictionary() const { return m_extensionDictionary; }
    OdDbDatabase* database() const { return m_database; }
    bool isErased() const { return m_erased; }
    // The object stays readable until its database goes.
    void upgradeOpen() {}

    // Filled in by the reader.
    void setDbHandle(OdDbHandle handle) { m_handle = handle; }
    void setOwnerId(OdDbObjectId owner) { m_owner = owner; }
    void setExtensionDictionary(OdDbObjectId id) { m_extensionDictionary = id; }
    void setDatabase(OdDbDatabase* db) { m_database = db; }
    void erase(bool erasing = true) { m_erased = erasing; }

protected:
    // A copy outside the database (an exploded part): no handle, owner or
    // extension dictionary, but it still answers its drawing.
    OdDbObject(const OdDbObject& o)
        : OdRxObject(o)
        , m_database(o.m_database)
        , m_erased(o.m_erased)
    {
    }

private:
    OdDbHandle m_handle;
    OdDbObjectId m_owner;
    OdDbObjectId m_extensionDictionary;
    OdDbDatabase* m_database = nullptr;
    bool m_erased = false;
};
