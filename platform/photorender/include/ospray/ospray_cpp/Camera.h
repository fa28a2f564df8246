#pragma once

#include <ospray/ospray_cpp/ManagedObject.h>

namespace ospray {
namespace cpp {

// A renderer camera of a named kind; an unknown kind holds a null handle.
class Camera : public ManagedObject<OSPCamera, OSP_CAMERA>
{
public:
    Camera() = default;
    explicit Camera(const std::string& kind) : ManagedObject(ospNewCamera(kind.c_str())) {}
    explicit Camera(OSPCamera existing) : ManagedObject(existing) {}
};

} // namespace cpp
} // namespace ospray
