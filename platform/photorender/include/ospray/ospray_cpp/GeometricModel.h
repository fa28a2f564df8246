#pragma once

#include <ospray/ospray_cpp/Geometry.h>

namespace ospray {
namespace cpp {

// One geometry with its material.
class GeometricModel : public ManagedObject<OSPGeometricModel, OSP_GEOMETRIC_MODEL>
{
public:
    GeometricModel() : ManagedObject(ospNewGeometricModel(nullptr)) {}
    explicit GeometricModel(const Geometry& geometry)
        : ManagedObject(ospNewGeometricModel(geometry.handle()))
    {
    }
    explicit GeometricModel(OSPGeometricModel existing) : ManagedObject(existing) {}
};

} // namespace cpp
} // namespace ospray
