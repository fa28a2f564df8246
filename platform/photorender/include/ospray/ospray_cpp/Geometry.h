#pragma once

#include <ospray/ospray_cpp/ManagedObject.h>

namespace ospray {
namespace cpp {

// A renderer geometry of a named kind; an unknown kind holds a null handle.
class Geometry : public ManagedObject<OSPGeometry, OSP_GEOMETRY>
{
public:
    Geometry() = default;
    explicit Geometry(const std::string& kind) : ManagedObject(ospNewGeometry(kind.c_str())) {}
    explicit Geometry(OSPGeometry existing) : ManagedObject(existing) {}
};

} // namespace cpp
} // namespace ospray
