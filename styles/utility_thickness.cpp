// Lookups from pen widths and millimetres to the line-thickness table.
#include "core/utility.h"

#include <cmath>

#include <QPen>

#include "styles/cspessorelinee.h"

namespace {

// The first entry within eps, else the nearest (the earliest of equals);
// -1 for a missing table or one of null entries only.
template <class Distance>
int nearestThickness(const QVector<CSpessoreLinee*>* table, qreal eps, Distance distance)
{
    if (!table)
        return -1;
    int best = -1;
    qreal bestDistance = 0;
    for (int i = 0; i < table->size(); ++i) {
        const CSpessoreLinee* entry = table->at(i);
        if (!entry)
            continue;
        const qreal d = distance(*entry);
        if (d <= eps)
            return i;
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

qreal zeroed(qreal v)
{
    return std::fabs(v) <= 1e-12 ? 0 : v;
}

} // namespace

int utility::indexFromPen(const QPen& pen, QVector<CSpessoreLinee*>* table, qreal k, qreal eps)
{
    const qreal width = zeroed(pen.widthF());
    return nearestThickness(
        table, eps, [&](const CSpessoreLinee& e) { return std::fabs(width - e.spessorePixel() * k); });
}

int utility::indexFromMM(qreal mm, QVector<CSpessoreLinee*>* table, qreal eps)
{
    const qreal width = zeroed(mm);
    return nearestThickness(table, eps,
                            [&](const CSpessoreLinee& e) { return std::fabs(width - e.HPGL2Spess()); });
}
