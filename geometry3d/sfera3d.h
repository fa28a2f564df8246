#pragma once

#include <string>

// A UV sphere left loaded in OGRE's mesh manager under name: rings + 1 by
// segments + 1 vertices (position, normal, texture coordinate), 16-bit
// indices; radius at least 0.
void createSphere(const std::string& name, float radius, int rings, int segments);
