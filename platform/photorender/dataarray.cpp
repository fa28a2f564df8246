#include "dataarray.h"

#include <cstring>

namespace photorender {

DataArray::DataArray(OSPDataType tipoElementi, const uint64_t n[3], const int64_t passi[3], const void* condivisi,
                     OSPDeleterCallback deleter, const void* userData)
    : RenderObject(OSP_DATA, "data"), m_tipoElementi(tipoElementi), m_deleter(deleter), m_userData(userData),
      m_condivisi(condivisi)
{
    const int64_t dim = static_cast<int64_t>(dimensioneTipo(tipoElementi));
    for (int d = 0; d < 3; ++d)
        m_n[d] = n[d] ? n[d] : 1;
    if (condivisi && !tipoOggetto(tipoElementi)) {
        m_base = static_cast<const unsigned char*>(condivisi);
        m_passi[0] = passi[0] ? passi[0] : dim;
        m_passi[1] = passi[1] ? passi[1] : m_passi[0] * static_cast<int64_t>(m_n[0]);
        m_passi[2] = passi[2] ? passi[2] : m_passi[1] * static_cast<int64_t>(m_n[1]);
        return;
    }
    m_passi[0] = dim;
    m_passi[1] = dim * static_cast<int64_t>(m_n[0]);
    m_passi[2] = m_passi[1] * static_cast<int64_t>(m_n[1]);
    m_propri.assign(static_cast<size_t>(dim) * totale(), 0);
    m_base = m_propri.data();
    if (tipoOggetto(tipoElementi)) {
        m_oggetti.assign(totale(), nullptr);
        if (condivisi) {
            // The handles are read now and held: the caller's list may go.
            const int64_t passo0 = passi[0] ? passi[0] : dim;
            const int64_t passo1 = passi[1] ? passi[1] : passo0 * static_cast<int64_t>(m_n[0]);
            const int64_t passo2 = passi[2] ? passi[2] : passo1 * static_cast<int64_t>(m_n[1]);
            const auto* sorgente = static_cast<const unsigned char*>(condivisi);
            for (uint64_t k = 0, idx = 0; k < m_n[2]; ++k)
                for (uint64_t j = 0; j < m_n[1]; ++j)
                    for (uint64_t i = 0; i < m_n[0]; ++i, ++idx) {
                        RenderObject* o;
                        std::memcpy(&o, sorgente + static_cast<int64_t>(i) * passo0 + static_cast<int64_t>(j) * passo1
                                            + static_cast<int64_t>(k) * passo2,
                                    sizeof(o));
                        m_oggetti[idx] = o;
                        if (o)
                            o->retain();
                    }
        }
    }
}

DataArray::~DataArray()
{
    for (RenderObject* o : m_oggetti)
        if (o)
            o->release();
    if (m_deleter)
        m_deleter(m_userData, m_condivisi);
}

const unsigned char* DataArray::elemento(uint64_t i, uint64_t j, uint64_t k) const
{
    return m_base + static_cast<int64_t>(i) * m_passi[0] + static_cast<int64_t>(j) * m_passi[1]
           + static_cast<int64_t>(k) * m_passi[2];
}

const unsigned char* DataArray::elementoLineare(uint64_t i) const
{
    const uint64_t x = i % m_n[0];
    const uint64_t y = (i / m_n[0]) % m_n[1];
    const uint64_t z = i / (m_n[0] * m_n[1]);
    return elemento(x, y, z);
}

RenderObject* DataArray::oggetto(uint64_t i) const
{
    return i < m_oggetti.size() ? m_oggetti[i] : nullptr;
}

bool DataArray::copiaDa(const DataArray& sorgente, const uint64_t offset[3])
{
    if (sorgente.m_tipoElementi != m_tipoElementi || m_propri.empty())
        return false;
    for (int d = 0; d < 3; ++d)
        if (offset[d] + sorgente.m_n[d] > m_n[d])
            return false;
    const size_t dim = dimensioneTipo(m_tipoElementi);
    for (uint64_t k = 0; k < sorgente.m_n[2]; ++k)
        for (uint64_t j = 0; j < sorgente.m_n[1]; ++j)
            for (uint64_t i = 0; i < sorgente.m_n[0]; ++i) {
                const uint64_t di = i + offset[0], dj = j + offset[1], dk = k + offset[2];
                if (tipoOggetto(m_tipoElementi)) {
                    const uint64_t qui = di + m_n[0] * (dj + m_n[1] * dk);
                    RenderObject* o = sorgente.m_oggetti[i + sorgente.m_n[0] * (j + sorgente.m_n[1] * k)];
                    if (o)
                        o->retain();
                    if (m_oggetti[qui])
                        m_oggetti[qui]->release();
                    m_oggetti[qui] = o;
                } else {
                    std::memcpy(m_propri.data() + (di + m_n[0] * (dj + m_n[1] * dk)) * dim,
                                sorgente.elemento(i, j, k), dim);
                }
            }
    return true;
}

} // namespace photorender
