#pragma once

#include <vector>

#include "oddbhandle.h"

class OdDbDatabase;
class OdDbObject;

namespace OdDb {
enum OpenMode { kNotOpen = -1, kForRead = 0, kForWrite = 1, kForNotify = 2 };
}

// The reference to a database object; stays valid as long as its
// database, also after the object is erased.
class OdDbObjectId
{
public:
    OdDbObjectId() = default;
    explicit OdDbObjectId(OdDbObject* object) : m_object(object) {}
    static const OdDbObjectId kNull;

    bool isNull() const { return m_object == nullptr; }
    bool isValid() const;
    bool isErased() const;
    OdDbHandle getHandle() const;
    OdDbDatabase* database() const;
    // The object, or null when the id is null or the object erased.
    OdDbObject* openObject(OdDb::OpenMode mode = OdDb::kForRead, bool openErased = false) const;
    // The object, or the kit's error.
    OdDbObject* safeOpenObject(OdDb::OpenMode mode = OdDb::kForRead, bool openErased = false) const;

    bool operator==(const OdDbObjectId& o) const { return m_object == o.m_object; }
    bool operator!=(const OdDbObjectId& o) const { return m_object != o.m_object; }
    bool operator<(const OdDbObjectId& o) const { return m_object < o.m_object; }

private:
    OdDbObject* m_object = nullptr;
};

using OdDbObjectIdArray = std::vector<OdDbObjectId>;
