#pragma once

#include "materialdata.h"
#include "meshdata.h"
#include "renderobject.h"

#include <memory>

namespace photorender {

// One geometry with its "material": a material, or an array whose first
// item is taken. Without one the surface is a plain obj.
class GeometricModel : public RenderObject
{
public:
    GeometricModel();
    std::shared_ptr<const MeshData> mesh() const { return m_mesh; }
    std::shared_ptr<const MaterialData> materiale() const { return m_materiale; }

protected:
    void onCommit() override;

private:
    std::shared_ptr<const MeshData> m_mesh;
    std::shared_ptr<const MaterialData> m_materiale;
};

} // namespace photorender
