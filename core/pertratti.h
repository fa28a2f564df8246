#pragma once

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

// The cores this process may use, asked once: the library reads a system
// file at each asking, and a paint asks once for each selected element.
inline unsigned nucleiDisponibili()
{
    static const unsigned nuclei = std::max(1u, std::thread::hardware_concurrency());
    return nuclei;
}

// Work over the indices [0, n) in stretches, each on a thread of its own:
// as many stretches as the cores, each of at least perThread indices (one
// for fewer). Stretch t of k is [n * t / k, n * (t + 1) / k), so callers
// that gather per stretch join the results in index order.
inline std::uint64_t trattiPer(std::uint64_t n, std::uint64_t perThread)
{
    return std::clamp<std::uint64_t>(n / std::max<std::uint64_t>(perThread, 1), 1, nucleiDisponibili());
}

// Runs work(t, begin, end) once for each of the k stretches of [0, n), the
// first on the calling thread, and returns when all are done.
template <typename Lavoro>
void perTratti(std::uint64_t n, std::uint64_t k, Lavoro&& work)
{
    const auto tratto = [&](std::uint64_t t) {
        work(t, n * t / k, n * (t + 1) / k);
    };
    std::vector<std::thread> aiutanti;
    aiutanti.reserve(k > 0 ? k - 1 : 0);
    for (std::uint64_t t = 1; t < k; ++t)
        aiutanti.emplace_back(tratto, t);
    if (k > 0)
        tratto(0);
    for (std::thread& t : aiutanti)
        t.join();
}
