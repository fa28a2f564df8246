#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace photorender {

// A number of TBB's threads that share out the parts of a piece of work as
// they come free; one set serves many pieces.
class Fili
{
public:
    explicit Fili(int thread);
    ~Fili();
    Fili(const Fili&) = delete;
    Fili& operator=(const Fili&) = delete;

    // lavoro(da, a) over ranges that make up [0, quanti), all done on return.
    void perParti(size_t quanti, const std::function<void(size_t, size_t)>& lavoro);

private:
    struct Arena;
    std::unique_ptr<Arena> m_arena;
};

} // namespace photorender
