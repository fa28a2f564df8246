#include "geometry3d/meshperparte.h"

Triangoli3D& MeshPerParte::mesh(int part, CTipoMateriale* material)
{
    for (Voce& v : m_voci)
        if (v.parte == part && v.mesh->materiale() == material)
            return *v.mesh;
    m_voci.push_back({part, std::make_unique<Triangoli3D>(material)});
    return *m_voci.back().mesh;
}
