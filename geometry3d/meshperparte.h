#pragma once

#include <memory>
#include <vector>

#include "geometry3d/meshtemporanea.h"

class CTipoMateriale;
class CTipoMeshRec;
class Documento;

// The temporary meshes of one builder call, one per part and material in
// the order of first use, so that a part of mixed materials keeps each of
// them. They stay out of the scene (see MeshTemporanea).
class MeshPerParte
{
public:
    explicit MeshPerParte(Documento* window);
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
    std::vector<Voce> m_voci;
};
