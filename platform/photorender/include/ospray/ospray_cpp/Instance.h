#pragma once

#include <ospray/ospray_cpp/Group.h>

namespace ospray {
namespace cpp {

// A group placed in the world.
class Instance : public ManagedObject<OSPInstance, OSP_INSTANCE>
{
public:
    Instance() : ManagedObject(ospNewInstance(nullptr)) {}
    explicit Instance(const Group& group) : ManagedObject(ospNewInstance(group.handle())) {}
    explicit Instance(OSPInstance existing) : ManagedObject(existing) {}
};

} // namespace cpp
} // namespace ospray
