#include "elements/grigliavertici.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells past this many sides from the origin share the outermost ones: far
// points are still found, only among more neighbours.
constexpr double kCellaMassima = 4e18;

} // namespace

GrigliaVertici::GrigliaVertici(double lato)
    : m_lato(lato > 0 && std::isfinite(lato) ? lato : 1)
{
}

bool GrigliaVertici::finito(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

qint64 GrigliaVertici::chiave(double v) const
{
    const double cell = std::floor(v / m_lato);
    return qint64(std::max(-kCellaMassima, std::min(kCellaMassima, cell)));
}

void GrigliaVertici::aggiungi(int indice, const QPointF& p)
{
    if (!finito(p))
        return;
    const auto key = qMakePair(chiave(p.x()), chiave(p.y()));
    auto cell = m_celle.find(key);
    const int entry = int(m_indici.size());
    m_indici.push_back(indice);
    if (cell == m_celle.end()) {
        m_successivi.push_back(-1);
        m_celle.insert(key, entry);
    } else {
        m_successivi.push_back(cell.value());
        cell.value() = entry;
    }
}
