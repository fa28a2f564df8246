#pragma once

#include "renderobject.h"
#include "worldscene.h"

namespace photorender {

// Its "instance" and "light" arrays (or single objects) and "robustMode".
class World : public RenderObject
{
public:
    World();
    std::shared_ptr<const WorldScene> scena() const { return m_scena; }

protected:
    void onCommit() override;

private:
    std::shared_ptr<const WorldScene> m_scena;
};

} // namespace photorender
