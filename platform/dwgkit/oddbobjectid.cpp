/*
 * Answers questions about the object an id points to. A null id gives false, an empty handle or a
 * null pointer, except in safeOpenObject, which throws.
 */
#include "oddbobjectid.h"

#include "oddbobject.h"

const OdDbObjectId OdDbObjectId::kNull;

bool OdDbObjectId::isValid() const
{
    return m_object && !m_object->isErased();
}

bool OdDbObjectId::isErased() const
{
    return m_object && m_object->isErased();
}

OdDbHandle OdDbObjectId::getHandle() const
{
    return m_object ? m_object->getDbHandle() : OdDbHandle();
}

OdDbDatabase* OdDbObjectId::database() const
{
    return m_object ? m_object->database() : nullptr;
}

OdDbObject* OdDbObjectId::openObject(OdDb::OpenMode, bool openErased) const
{
    // The open mode plays no part; an erased object is returned only on request.
    if (!m_object || (m_object->isErased() && !openErased))
        return nullptr;
    return m_object;
}

OdDbObject* OdDbObjectId::safeOpenObject(OdDb::OpenMode, bool openErased) const
{
    if (!m_object)
        throw OdError(eNullObjectId);
    // Null was ruled out above, so callers can tell the two errors apart.
    if (m_object->isErased() && !openErased)
        throw OdError(eWasErased);
    return m_object;
}
