/*
 * Holds the name and flags that symbol table records share.
 */
#pragma once

#include "oddbobject.h"

class OdDbSymbolTableRecord : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbSymbolTableRecord)
public:
    OdString getName() const { return m_name; }
    // Does not touch a table's index, which keeps the name the record had when it was added.
    void setName(const OdString& name) { m_name = name; }
    // DXF flags (70): 16 from an external reference, ...
    int flags() const { return m_flags; }
    void setFlags(int f) { m_flags = f; }

private:
    OdString m_name;
    int m_flags = 0;
};
