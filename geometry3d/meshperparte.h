#pragma once

#include <memory>
#include <vector>

#include "geometry3d/meshtemporanea.h"

class CTipoMateriale;
class CTipoMeshRec;
class Documento;
class QGraphicsItem;

// The temporary meshes of one builder call, one per part and material in
// the order of first use, so that a part of mixed materials keeps each of
// them. They go in the reverse order of their making: one taken out from
// the middle of the floor's children leaves a gap that makes the toolkit
// number every child of the floor again at the next one added, and a floor
// of many elements paid that for each wall, slab or stair built.
class MeshPerParte
{
public:
    MeshPerParte(Documento* window, QGraphicsItem* parent);
    ~MeshPerParte();
    MeshPerParte(const MeshPerParte&) = delete;
    MeshPerParte& operator=(const MeshPerParte&) = delete;

    // The mesh of part in material, made with that material when new.
    CTipoMeshRec* mesh(int part, CTipoMateriale* material);

    // f on each mesh of part, in the order of first use.
    template <typename F>
    void perParte(int part, F f) const
    {
        for (const Voce& v : m_voci)
            if (v.parte == part)
                f(v.mesh->get());
    }

private:
    struct Voce
    {
        int parte;
        CTipoMateriale* materiale;
        std::unique_ptr<MeshTemporanea> mesh;
    };
    Documento* m_window;
    QGraphicsItem* m_parent;
    std::vector<Voce> m_voci;
};
