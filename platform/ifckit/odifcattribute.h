#pragma once

namespace OdIfc {

// The kit's numeric attribute identifiers: each stands for the attribute of
// that name, whatever entity it is set on.
enum OdIfcAttribute {
    kName,
    kDescription,
    kCategory,
    kMaterial,
    kLayerThickness,
    kIsVentilated,
    kPriority,
    kMaterialLayers,
    kLayerSetName,
    kForLayerSet,
    kLayerSetDirection,
    kDirectionSense,
    kOffsetFromReferenceLine,
    kReferenceExtent,
    kGlobalId,
    kOwnerHistory,
};

// The lower-case name the identifier stands for.
const char* attributeName(OdIfcAttribute attribute);

} // namespace OdIfc
