#pragma once

#include "platform/dwgkit/oddbobject.h"

class CTipiElementi;

// The converter of a non-entity object; none makes anything today.
class OdDbObject_Dumper : public OdRxObject
{
    ODKIT_DECLARE_MEMBERS(OdDbObject_Dumper)
public:
    virtual void dump(OdDbObject* object, int indent, CTipiElementi* parent) const;
};
