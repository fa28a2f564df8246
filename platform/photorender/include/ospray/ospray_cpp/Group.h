#pragma once

#include <ospray/ospray_cpp/ManagedObject.h>

namespace ospray {
namespace cpp {

// Geometric models built into one acceleration structure on commit.
class Group : public ManagedObject<OSPGroup, OSP_GROUP>
{
public:
    Group() : ManagedObject(ospNewGroup()) {}
    explicit Group(OSPGroup existing) : ManagedObject(existing) {}
};

} // namespace cpp
} // namespace ospray
