#pragma once

#include <ospray/ospray_cpp/ManagedObject.h>

namespace ospray {
namespace cpp {

// A renderer texture of a named kind; an unknown kind holds a null handle.
class Texture : public ManagedObject<OSPTexture, OSP_TEXTURE>
{
public:
    Texture() = default;
    explicit Texture(const std::string& kind) : ManagedObject(ospNewTexture(kind.c_str())) {}
    explicit Texture(OSPTexture existing) : ManagedObject(existing) {}
};

} // namespace cpp
} // namespace ospray
