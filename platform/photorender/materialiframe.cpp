#include "materialiframe.h"

#include "worldscene.h"

namespace photorender {

MaterialiFrame::MaterialiFrame(const WorldScene& mondo)
{
    m_inizio.reserve(mondo.numeroGruppi());
    for (unsigned id = 0; id < mondo.numeroGruppi(); ++id) {
        m_inizio.push_back(m_materiali.size());
        const GroupScene* gruppo = mondo.gruppoSe(id);
        if (!gruppo)
            continue;
        for (unsigned g = 0; g < gruppo->numeroPezzi(); ++g)
            m_materiali.push_back(gruppo->pezzo(g).modello->materiale());
    }
}

} // namespace photorender
