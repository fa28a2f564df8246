#pragma once

#include <cstdint>

namespace photorender {

// Random numbers from a counter: the n-th number of a pixel's sample of a
// frame is a hash of the four, so no thread, tile or order can change it.
class RandomCounter
{
public:
    RandomCounter(uint32_t pixel, uint32_t campione, uint32_t frame)
        : m_chiave(mescola((uint64_t(pixel) << 32) ^ mescola((uint64_t(campione) << 32) | frame)))
    {
    }

    // Uniform in [0, 1).
    float next()
    {
        const uint64_t h = mescola(m_chiave + 0x9e3779b97f4a7c15ull * ++m_contatore);
        return static_cast<float>(h >> 40) * (1.0f / 16777216.0f);
    }

private:
    static uint64_t mescola(uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    uint64_t m_chiave;
    uint64_t m_contatore = 0;
};

} // namespace photorender
