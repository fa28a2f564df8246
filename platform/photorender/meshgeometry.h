#pragma once

#include "meshdata.h"
#include "renderobject.h"

#include <memory>

namespace photorender {

// A "mesh" geometry of triangles: "vertex.position", optional
// "vertex.normal", "vertex.texcoord" and "vertex.color", "index" (or every
// three vertices a triangle) and "quadSoup" false. A mesh whose lists do
// not agree is refused: it commits to nothing.
class MeshGeometry : public RenderObject
{
public:
    MeshGeometry();
    std::shared_ptr<const MeshData> dati() const { return m_dati; }

protected:
    void onCommit() override;

private:
    std::shared_ptr<const MeshData> m_dati;
};

} // namespace photorender
