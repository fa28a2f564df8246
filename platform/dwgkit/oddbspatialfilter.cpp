/*
 * Finds a block reference's spatial filter by going from its extension dictionary to ACAD_FILTER
 * and then SPATIAL, where any missing step ends in null.
 */
#include "oddbspatialfilter.h"

#include "oddbentities.h"

ODKIT_DEFINE_MEMBERS(OdDbSpatialFilter, OdDbObject, "SPATIAL_FILTER", 0)

OdDbObject* OdDbIndexFilterManager::getFilter(const OdDbBlockReference* reference, const OdRxClass* filterClass)
{
    if (!reference)
        return nullptr;
    auto* extension = OdDbDictionary::cast(reference->extensionDictionary().openObject());
    auto* filters = extension ? OdDbDictionary::cast(extension->getAt(OdString("ACAD_FILTER")).openObject()) : nullptr;
    OdDbObject* filter = filters ? filters->getAt(OdString("SPATIAL")).openObject() : nullptr;
    // Only the SPATIAL entry is looked at, so asking for an unrelated class gives null even when a
    // filter is there.
    return filter && filter->isKindOf(filterClass) ? filter : nullptr;
}
