#pragma once

#include "renderobject.h"

#include <cstring>
#include <vector>

namespace photorender {

// A renderer array of up to three dimensions. A shared one reads the
// caller's memory with its strides; an own one is packed. Arrays of objects
// keep a reference to each object they hold.
class DataArray : public RenderObject
{
public:
    DataArray(OSPDataType tipoElementi, const uint64_t n[3], const int64_t passi[3], const void* condivisi,
              OSPDeleterCallback deleter, const void* userData);
    ~DataArray() override;

    OSPDataType tipoElementi() const { return m_tipoElementi; }
    uint64_t numero(int dimensione) const { return m_n[dimensione]; }
    uint64_t totale() const { return m_n[0] * m_n[1] * m_n[2]; }
    const unsigned char* elemento(uint64_t i, uint64_t j = 0, uint64_t k = 0) const;
    // Item i in the order of the first dimension, then the second, then the third.
    const unsigned char* elementoLineare(uint64_t i) const;
    RenderObject* oggetto(uint64_t i) const;

    // Writes source into this array at the offsets; false when it does not fit.
    bool copiaDa(const DataArray& sorgente, const uint64_t offset[3]);

    // The items packed into a vector of T; empty when the type is not tipo.
    template <typename T>
    std::vector<T> comeVettore(OSPDataType tipo) const
    {
        std::vector<T> v;
        if (tipo != m_tipoElementi || sizeof(T) != dimensioneTipo(tipo))
            return v;
        v.resize(totale());
        for (uint64_t i = 0; i < totale(); ++i)
            std::memcpy(&v[i], elementoLineare(i), sizeof(T));
        return v;
    }

protected:
    void onCommit() override {}

private:
    OSPDataType m_tipoElementi;
    uint64_t m_n[3];
    int64_t m_passi[3];
    const unsigned char* m_base = nullptr;
    std::vector<unsigned char> m_propri;
    std::vector<RenderObject*> m_oggetti;
    OSPDeleterCallback m_deleter = nullptr;
    const void* m_userData = nullptr;
    const void* m_condivisi = nullptr;
};

} // namespace photorender
