#pragma once

#include <ospray/ospray_cpp/ManagedObject.h>

namespace ospray {
namespace cpp {

// A renderer material of a named kind; an unknown kind holds a null handle.
class Material : public ManagedObject<OSPMaterial, OSP_MATERIAL>
{
public:
    Material() = default;
    explicit Material(const std::string& kind) : ManagedObject(ospNewMaterial(kind.c_str())) {}
    explicit Material(OSPMaterial existing) : ManagedObject(existing) {}
};

} // namespace cpp
} // namespace ospray
