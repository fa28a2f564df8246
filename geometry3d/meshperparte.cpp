#include "geometry3d/meshperparte.h"

#include "elements/ctipomeshrec.h"

MeshPerParte::MeshPerParte(Documento* window, QGraphicsItem* parent)
    : m_window(window)
    , m_parent(parent)
{
}

MeshPerParte::~MeshPerParte()
{
    while (!m_voci.empty())
        m_voci.pop_back();
}

CTipoMeshRec* MeshPerParte::mesh(int part, CTipoMateriale* material)
{
    for (Voce& v : m_voci)
        if (v.parte == part && v.materiale == material)
            return v.mesh->get();
    m_voci.push_back({part, material, std::make_unique<MeshTemporanea>(m_window, m_parent)});
    CTipoMeshRec* m = m_voci.back().mesh->get();
    m->setMateriale(material);
    return m;
}
