#include "odgicontextforifcdatabase.h"

std::unique_ptr<OdGiContextForIfcDatabase> OdGiContextForIfcDatabase::createObject()
{
    return std::make_unique<OdGiContextForIfcDatabase>();
}
