/*
 * Fetches the drawing's raster settings object, making it when missing.
 */
#include "oddbrastervariables.h"

#include "oddbdatabase.h"
#include "voceoggettinominati.h"

ODKIT_DEFINE_MEMBERS(OdDbRasterVariables, OdDbObject, "RASTERVARIABLES", 0)

OdDbRasterVariables* OdDbRasterVariables::openRasterVariables(OdDbDatabase* db)
{
    auto* vars = OdDbRasterVariables::cast(voceDelDizionario(db, "ACAD_IMAGE_VARS", true, true).openObject());
    // Also catches an entry of another class under that name, so callers never get null.
    if (!vars)
        throw OdError(eNotThatKindOfClass);
    return vars;
}
