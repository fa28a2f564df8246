/*
 * Runs work in a TBB arena of its own, whose size limits the threads taking part.
 */
#include "fili.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>

namespace photorender {

struct Fili::Arena
{
    tbb::task_arena arena;
};

Fili::Fili(int thread)
    : m_arena(new Arena{tbb::task_arena(std::max(1, thread))})
{
}

// Defined here because unique_ptr needs the complete Arena to delete it.
Fili::~Fili() = default;

void Fili::perParti(size_t quanti, const std::function<void(size_t, size_t)>& lavoro)
{
    m_arena->arena.execute([&] {
        tbb::parallel_for(tbb::blocked_range<size_t>(0, quanti),
                          [&](const tbb::blocked_range<size_t>& r) { lavoro(r.begin(), r.end()); });
    });
}

} // namespace photorender
