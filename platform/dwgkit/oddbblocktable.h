/*
 * A symbol table that finds the model and paper spaces by their fixed names. Their ids are not
 * cached, so each call looks the name up again.
 */
#pragma once

#include "oddbsymboltable.h"

class OdDbBlockTable : public OdDbSymbolTable
{
    ODKIT_DECLARE_MEMBERS(OdDbBlockTable)
public:
    static OdString modelSpaceName() { return OdString("*Model_Space"); }
    static OdString paperSpaceName() { return OdString("*Paper_Space"); }
    OdDbObjectId getModelSpaceId() const { return getAt(modelSpaceName()); }
    OdDbObjectId getPaperSpaceId() const { return getAt(paperSpaceName()); }
};
