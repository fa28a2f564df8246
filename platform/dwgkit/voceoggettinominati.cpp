/*
 * Finds an entry of the named-objects dictionary or, on request, adds a new object to the
 * database, makes the dictionary its owner and enters it under the name.
 */
#include "voceoggettinominati.h"

#include "oddbdatabase.h"
#include "oddbdictionary.h"
#include "oddbrastervariables.h"

OdDbObjectId voceDelDizionario(OdDbDatabase* db, const char* name, bool make, bool variables)
{
    auto* nod = db ? OdDbDictionary::cast(db->getNamedObjectsDictionaryId().openObject()) : nullptr;
    // A null db ends here too.
    if (!nod)
        throw OdError(eNullPtr);
    // Without make, a missing entry returns the null id.
    const OdDbObjectId id = nod->getAt(OdString(name));
    if (!id.isNull() || !make)
        return id;
    OdDbObject* object = variables ? static_cast<OdDbObject*>(db->addObject<OdDbRasterVariables>())
                                   : static_cast<OdDbObject*>(db->addObject<OdDbDictionary>());
    object->setOwnerId(nod->objectId());
    nod->setAt(OdString(name), object->objectId());
    return object->objectId();
}
