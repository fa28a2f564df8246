#pragma once

#include <ospray/ospray_cpp/ManagedObject.h>

namespace ospray {
namespace cpp {

// The instances and lights of one rendering.
class World : public ManagedObject<OSPWorld, OSP_WORLD>
{
public:
    World() : ManagedObject(ospNewWorld()) {}
    explicit World(OSPWorld existing) : ManagedObject(existing) {}
};

} // namespace cpp
} // namespace ospray
