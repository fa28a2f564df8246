#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

// What one layer does with each element kind, keyed by the kind's bare type
// code (TYPE_…): a row, or the kind named as having nothing in the layer.
// Filled once where the layer declares it. The kind registry test walks the
// kind table and fails for a kind with neither, so that a new kind is never
// quietly missing from a layer. The same table serves registries keyed by
// another small code, a state of the selection or a page of the panel,
// whose test walks those codes instead.
template <class Riga>
class RegistroTipi
{
public:
    RegistroTipi(std::initializer_list<std::pair<int, Riga>> righe, std::initializer_list<int> assenti)
        : RegistroTipi(righe, std::vector<int>(assenti))
    {
    }
    // The kinds with nothing named by a list another layer keeps.
    RegistroTipi(std::initializer_list<std::pair<int, Riga>> righe, const std::vector<int>& assenti)
    {
        for (const auto& r : righe) {
            Voce& v = posto(r.first);
            v.stato = Stato::ConRiga;
            v.riga = r.second;
        }
        for (int code : assenti)
            posto(code).stato = Stato::Assente;
    }

    // The kind's row; null when the layer has nothing for it.
    const Riga* riga(int code) const
    {
        const Voce* v = voce(code);
        return v && v->stato == Stato::ConRiga ? &v->riga : nullptr;
    }
    // Whether the layer says what it does with the kind: a row or nothing.
    bool copre(int code) const
    {
        const Voce* v = voce(code);
        return v && v->stato != Stato::Ignoto;
    }

private:
    enum class Stato { Ignoto, ConRiga, Assente };
    struct Voce
    {
        Stato stato = Stato::Ignoto;
        Riga riga{};
    };

    Voce& posto(int code)
    {
        const std::size_t i = code < 0 ? 0 : std::size_t(code);
        if (i >= m_voci.size())
            m_voci.resize(i + 1);
        return m_voci[i];
    }
    const Voce* voce(int code) const
    {
        return code >= 0 && std::size_t(code) < m_voci.size() ? &m_voci[std::size_t(code)] : nullptr;
    }

    std::vector<Voce> m_voci;
};
