#include "odifchostappservices.h"

OdIfcFilePtr OdIfcHostAppServices::createDatabase(int schemaId) const
{
    return OdIfcFilePtr(new OdIfcFile(schemaId));
}
