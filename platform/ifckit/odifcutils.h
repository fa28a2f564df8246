#pragma once

#include <vector>

#include "oddaiobjectid.h"

class OdIfcFile;

namespace OdIfc {
namespace Utils {

// The 3D "Model" contexts of the file and their sub-contexts named "Body"
// or nothing: what the building is made of, not its axes, footprints or
// boxes. The flag keeps the 2D ("Plan") contexts as well.
std::vector<OdDAIObjectId> getDefaultRepresentationContextsSelection(const OdIfcFile* file, bool withPlan);
// Every representation context of the file.
std::vector<OdDAIObjectId> getAllRepresentationContexts(const OdIfcFile* file);

} // namespace Utils
} // namespace OdIfc
