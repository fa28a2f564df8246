#pragma once

#include <vector>

namespace photorender {

// The "denoiser" image operation's filter: an edge-avoiding a-trous wavelet
// filter (five passes of a 5 x 5 B3-spline kernel whose taps spread 1, 2, 4,
// 8 and 16 pixels apart), each tap weighed by how alike the two pixels are
// in shading normal, albedo and coverage, and in brightness against the
// noise estimated around the pixel, an estimate each pass carries on as the
// filter averages it. A pixel moves only by its differences from its
// neighbours, so an image of one colour stays as it is, bit for bit.
//
// Each pass takes several pixels of a row at once, its rows shared among
// the threads; the planes it works on are kept from one image to the next
// of the same size.
class Denoiser
{
public:
    // Filters the colour of rgba (four floats a pixel, the alpha left as it
    // is) of a width x height image on threads threads; albedo and normal,
    // three floats a pixel, guide it, or null when there are none.
    void applica(float* rgba, const float* albedo, const float* normale, int larghezza, int altezza,
                 int thread);

private:
    std::vector<float> m_piani;
    int m_larghezza = 0;
    int m_altezza = 0;
};

} // namespace photorender
