/*
 * Turns attribute identifiers into names through a switch without a default, which lets compilers
 * warn when a new enumerator has no case.
 */
#include "odifcattribute.h"

const char* OdIfc::attributeName(OdIfcAttribute attribute)
{
    switch (attribute) {
    case kName: return "name";
    case kDescription: return "description";
    case kCategory: return "category";
    case kMaterial: return "material";
    case kLayerThickness: return "layerthickness";
    case kIsVentilated: return "isventilated";
    case kPriority: return "priority";
    case kMaterialLayers: return "materiallayers";
    case kLayerSetName: return "layersetname";
    case kForLayerSet: return "forlayerset";
    case kLayerSetDirection: return "layersetdirection";
    case kDirectionSense: return "directionsense";
    case kOffsetFromReferenceLine: return "offsetfromreferenceline";
    case kReferenceExtent: return "referenceextent";
    case kGlobalId: return "globalid";
    case kOwnerHistory: return "ownerhistory";
    }
    // Reached only by a value outside the enumerators; the caller gets an empty string, not null.
    return "";
}
