#pragma once

#include "oddbobject.h"

// An object of a class the drawing's application defines; the walk never
// hands it to a converter, which is registered on it all the same.
class OdDbProxyObject : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbProxyObject)
};
