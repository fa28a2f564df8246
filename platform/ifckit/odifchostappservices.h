#pragma once

#include "odifcfile.h"

// The host-application services of the IFC kit: it makes the files.
class OdIfcHostAppServices
{
public:
    virtual ~OdIfcHostAppServices() = default;

    // A new, empty file of the schema (1 IFC2X3, 2 IFC4, 3 IFC4X3_ADD2), or
    // one that takes the schema of the file it reads (0); never null.
    OdIfcFilePtr createDatabase(int schemaId = 0) const;
};
