#pragma once

#include "materialdata.h"
#include "meshdata.h"
#include "renderobject.h"
#include "statomodello.h"

#include <memory>

namespace photorender {

// One geometry with its "material": a material, or an array whose first
// item is taken. Without one the surface is a plain obj. Its material
// reaches the groups already committed with it at its own commit; its mesh
// only at theirs.
class GeometricModel : public RenderObject
{
public:
    GeometricModel();
    ~GeometricModel() override;
    std::shared_ptr<const MeshData> mesh() const { return m_mesh; }
    std::shared_ptr<const MaterialData> materiale() const { return m_stato->materiale(); }
    const std::shared_ptr<StatoModello>& stato() const { return m_stato; }

protected:
    void onCommit() override;

private:
    std::shared_ptr<const MeshData> m_mesh;
    std::shared_ptr<StatoModello> m_stato;
};

} // namespace photorender
