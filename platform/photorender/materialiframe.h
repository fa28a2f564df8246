#pragma once

#include "materialdata.h"

#include <memory>
#include <vector>

namespace photorender {

class WorldScene;

// The materials one frame renders with, taken from the models' states as
// it starts: a model committed with a new material meanwhile changes the
// next frame, never half of this one.
class MaterialiFrame
{
public:
    explicit MaterialiFrame(const WorldScene& mondo);

    // The material of geometry geom of instance istanza.
    const MaterialData& di(unsigned istanza, unsigned geom) const
    {
        return *m_materiali[m_inizio[istanza] + geom];
    }

private:
    std::vector<size_t> m_inizio;
    std::vector<std::shared_ptr<const MaterialData>> m_materiali;
};

} // namespace photorender
