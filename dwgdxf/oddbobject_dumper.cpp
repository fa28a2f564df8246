/*
 * Gives non-entity objects a conversion that uses no argument and creates nothing.
 */
#include "oddbobject_dumper.h"

ODKIT_DEFINE_MEMBERS(OdDbObject_Dumper, OdRxObject, "", 0)

void OdDbObject_Dumper::dump(OdDbObject* object, int indent, CTipiElementi* parent) const
{
    Q_UNUSED(object)
    Q_UNUSED(indent)
    Q_UNUSED(parent)
}
