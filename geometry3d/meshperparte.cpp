#include "geometry3d/meshperparte.h"

#include "elements/ctipomeshrec.h"

MeshPerParte::MeshPerParte(Documento* window)
    : m_window(window)
{
}

CTipoMeshRec* MeshPerParte::mesh(int part, CTipoMateriale* material)
{
    for (Voce& v : m_voci)
        if (v.parte == part && v.materiale == material)
            return v.mesh->get();
    m_voci.push_back({part, material, std::make_unique<MeshTemporanea>(m_window)});
    CTipoMeshRec* m = m_voci.back().mesh->get();
    m->setMateriale(material);
    return m;
}
