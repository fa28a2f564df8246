#pragma once

#include <memory>
#include <vector>

#include "oddbentity.h"

// An entity of a class the drawing's application defines, shown through
// the proxy graphics it stored.
class OdDbProxyEntity : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbProxyEntity)
public:
    // The parts of the proxy graphics; the kit has no decoder for them, so
    // the answer is eInvalidInput and no part.
    OdResult explode(std::vector<std::unique_ptr<OdDbEntity>>& parts) const;
};
