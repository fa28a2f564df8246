#pragma once

#include <ospray/ospray_cpp/ManagedObject.h>

namespace ospray {
namespace cpp {

// A renderer light of a named kind; an unknown kind holds a null handle.
class Light : public ManagedObject<OSPLight, OSP_LIGHT>
{
public:
    Light() = default;
    explicit Light(const std::string& kind) : ManagedObject(ospNewLight(kind.c_str())) {}
    explicit Light(OSPLight existing) : ManagedObject(existing) {}
};

} // namespace cpp
} // namespace ospray
