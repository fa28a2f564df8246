#pragma once

#include <memory>
#include <vector>

#include "geometry3d/triangoli3d.h"

class CTipoMateriale;

// The triangle buffers of one builder call, one per part and material in
// the order of first use, so that a part of mixed materials keeps each of
// them.
class MeshPerParte
{
public:
    MeshPerParte() = default;
    MeshPerParte(const MeshPerParte&) = delete;
    MeshPerParte& operator=(const MeshPerParte&) = delete;

    // The buffer of part in material, made with that material when new.
    Triangoli3D& mesh(int part, CTipoMateriale* material);

    // f on each buffer of part, in the order of first use.
    template <typename F>
    void perParte(int part, F f) const
    {
        for (const Voce& v : m_voci)
            if (v.parte == part)
                f(*v.mesh);
    }

private:
    struct Voce
    {
        int parte;
        std::unique_ptr<Triangoli3D> mesh;
    };
    std::vector<Voce> m_voci;
};
