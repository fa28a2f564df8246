#pragma once

#include <ospray/ospray_cpp/ManagedObject.h>

namespace ospray {
namespace cpp {

// An image operation of a named kind; an unknown kind holds a null handle.
class ImageOperation : public ManagedObject<OSPImageOperation, OSP_IMAGE_OPERATION>
{
public:
    ImageOperation() = default;
    explicit ImageOperation(const std::string& kind) : ManagedObject(ospNewImageOperation(kind.c_str())) {}
    explicit ImageOperation(OSPImageOperation existing) : ManagedObject(existing) {}
};

} // namespace cpp
} // namespace ospray
