#pragma once

#include "materialdata.h"

#include <memory>
#include <mutex>

namespace photorender {

class GeometricModel;

// What committed groups keep of a geometric model beside its mesh: the
// material its last commit gave it, which every frame started afterwards
// renders with, and the model itself while it lives, for a pick to name.
class StatoModello
{
public:
    explicit StatoModello(GeometricModel* modello)
        : m_modello(modello)
    {
    }
    StatoModello(const StatoModello&) = delete;
    StatoModello& operator=(const StatoModello&) = delete;

    // Null until the model's first commit; groups take only committed models.
    std::shared_ptr<const MaterialData> materiale() const;
    void impostaMateriale(std::shared_ptr<const MaterialData> materiale);

    // The model with a reference for the caller; null once it has gone.
    GeometricModel* modello() const;
    void dimentica();

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const MaterialData> m_materiale;
    GeometricModel* m_modello;
};

} // namespace photorender
