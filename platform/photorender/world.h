#pragma once

#include "renderobject.h"
#include "worldscene.h"

#include <vector>

namespace photorender {

// Its "instance" and "light" arrays (or single objects) and "robustMode".
class Camera;
class Instance;

class World : public RenderObject
{
public:
    World();
    ~World() override;
    std::shared_ptr<const WorldScene> scena() const { return m_scena; }

    // The first surface along camera's ray through (s, t) of the image, as
    // a frame samples it; with its instance and model retained.
    void scegli(const Camera& camera, float s, float t, OSPPickResult& risultato) const;

protected:
    void onCommit() override;

private:
    void lasciaIstanze();

    std::shared_ptr<const WorldScene> m_scena;
    // The committed scene's instances by their id, retained.
    std::vector<Instance*> m_istanze;
};

} // namespace photorender
