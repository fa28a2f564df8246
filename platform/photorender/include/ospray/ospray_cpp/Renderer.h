#pragma once

#include <ospray/ospray_cpp/ManagedObject.h>

namespace ospray {
namespace cpp {

// A renderer renderer of a named kind; an unknown kind holds a null handle.
class Renderer : public ManagedObject<OSPRenderer, OSP_RENDERER>
{
public:
    Renderer() = default;
    explicit Renderer(const std::string& kind) : ManagedObject(ospNewRenderer(kind.c_str())) {}
    explicit Renderer(OSPRenderer existing) : ManagedObject(existing) {}
};

} // namespace cpp
} // namespace ospray
