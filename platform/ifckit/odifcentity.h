#pragma once

#include "oddaiapplicationinstance.h"

namespace OdIfc {

// An instance of an IFC entity: what every instance the IFC kit makes is.
class OdIfcEntity : public OdDAI::ApplicationInstance
{
public:
    OdIfcEntity(const IfcSchema* schema, const IfcSchema::Entity* entity, const QByteArray& typeName)
        : ApplicationInstance(schema, entity, typeName)
    {
    }
};

using OdIfcEntityPtr = OdSmartPtr<OdIfcEntity>;

} // namespace OdIfc
