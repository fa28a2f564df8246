#include "statomodello.h"

#include "geometricmodel.h"

namespace photorender {

std::shared_ptr<const MaterialData> StatoModello::materiale() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_materiale;
}

void StatoModello::impostaMateriale(std::shared_ptr<const MaterialData> materiale)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_materiale = std::move(materiale);
}

GeometricModel* StatoModello::modello() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_modello)
        m_modello->retain();
    return m_modello;
}

void StatoModello::dimentica()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_modello = nullptr;
}

} // namespace photorender
