#include "styles/cachetratteggi.h"

#include <algorithm>

#include "styles/ctipohatchrecfill.h"
#include "styles/generatoretratteggio.h"

namespace {

QCache<QByteArray, CacheTratteggi::Segmenti>& store()
{
    static QCache<QByteArray, CacheTratteggi::Segmenti> cache(CacheTratteggi::kMaxSegmenti);
    return cache;
}

void append(QByteArray& key, double value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

QByteArray CacheTratteggi::chiave(const CTipoHatchRecFill& fill, const QVector<QPolygonF>& outlines)
{
    QByteArray key;
    const int lines = std::max(0, std::min(fill.numTotLine, int(fill.arrDash.size())));
    key.reserve(int(sizeof(double)) * (5 + 10 * lines));
    for (double v : {fill.angle, fill.scale, fill.originPointX, fill.originPointY, double(lines)})
        append(key, v);
    for (int i = 0; i < lines; ++i) {
        const CTipoHatchRecFill::tipoDiagScalFill& l = fill.arrDash.at(i);
        for (double v : {l.angle, l.baseX, l.baseY, l.offsetX, l.offsetY, double(l.nDash)})
            append(key, v);
        for (double v : l.dash)
            append(key, v);
    }
    for (const QPolygonF& ring : outlines) {
        append(key, double(ring.size()));
        for (const QPointF& p : ring) {
            append(key, p.x());
            append(key, p.y());
        }
    }
    return key;
}

const CacheTratteggi::Segmenti& CacheTratteggi::segmenti(const CTipoHatchRecFill& fill,
                                                         const QVector<QPolygonF>& outlines)
{
    const QByteArray key = chiave(fill, outlines);
    if (Segmenti* found = store().object(key))
        return *found;
    auto* made = new Segmenti;
    for (const QLineF& s : GeneratoreTratteggio::segmenti(GeneratoreTratteggio::motivoDi(fill), outlines)) {
        // A dash of length zero is a dot.
        if (qFuzzyCompare(s.x1(), s.x2()) && qFuzzyCompare(s.y1(), s.y2()))
            made->punti.append(s.p1());
        else
            made->linee.append(s);
    }
    const int cost = std::max(1, int(made->linee.size() + made->punti.size()));
    // Too many for the store: kept aside for this paint only.
    static Segmenti aside;
    if (cost > kMaxSegmenti) {
        aside = std::move(*made);
        delete made;
        return aside;
    }
    store().insert(key, made, cost);
    return *store().object(key);
}

void CacheTratteggi::svuota()
{
    store().clear();
}
