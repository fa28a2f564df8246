#pragma once

// What the renderer offers beside its object interface.

#include <ospray/ospray.h>

#include <cstdint>

namespace photorender {

// Renderer objects not yet released, arrays included.
long liveObjects();

// One path-traced sample of every pixel of a width x height image into rgba
// (four floats a pixel, the image's first row first). The same sample index
// and frame give the same image, bit for bit. False, with rgba untouched,
// when an object is missing or not committed.
bool renderSample(OSPRenderer renderer, OSPCamera camera, OSPWorld world, int width, int height, uint32_t sample,
                  uint32_t frame, float* rgba);

} // namespace photorender
