/*
 * Defines the class members of OdDbProxyObject under the name ACAD_PROXY_OBJECT.
 */
#include "oddbproxyobject.h"

ODKIT_DEFINE_MEMBERS(OdDbProxyObject, OdDbObject, "ACAD_PROXY_OBJECT", 499)
