/*
 * Keeps generated hatch segments in a cost-bounded store and hands them back by reference, so a
 * repaint with the same pattern, outlines and cap skips the generator. segmenti() turns the fill
 * into bytes, drops the entries laid with its previous bytes, then looks the result up or
 * generates it. Function-local statics hold the shared state: the store, each fill's last contents
 * and the keys it laid. The last two are indexed by the fill's address.
 */
#include "styles/cachetratteggi.h"

#include <algorithm>

#include <QHash>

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

// What each fill held when its segments were last laid, and the keys of
// the entries laid with it: a fill that changes drops them at once.
QHash<const CTipoHatchRecFill*, QByteArray>& contenuti()
{
    static QHash<const CTipoHatchRecFill*, QByteArray> held;
    return held;
}

QHash<const CTipoHatchRecFill*, QVector<QByteArray>>& chiaviDi()
{
    static QHash<const CTipoHatchRecFill*, QVector<QByteArray>> keys;
    return keys;
}

} // namespace

QByteArray CacheTratteggi::contenuto(const CTipoHatchRecFill& fill)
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
    return key;
}

// Each ring's point count precedes its points, so two triangles (3, points, 3, points) never share
// a key with one six-point ring. The cap is part of the key because it can change what the
// generator returns.
QByteArray CacheTratteggi::chiave(const QByteArray& contents, const QVector<QPolygonF>& outlines,
                                  double massimo)
{
    QByteArray key = contents;
    append(key, massimo);
    for (const QPolygonF& ring : outlines) {
        append(key, double(ring.size()));
        for (const QPointF& p : ring) {
            append(key, p.x());
            append(key, p.y());
        }
    }
    return key;
}

// The reference holds only until the store evicts the entry or, for an oversized result, until the
// next oversized one. Use it before asking for other segments.
const CacheTratteggi::Segmenti& CacheTratteggi::segmenti(const CTipoHatchRecFill& fill,
                                                         const QVector<QPolygonF>& outlines, double massimo)
{
    const QByteArray contents = contenuto(fill);
    const auto held = contenuti().constFind(&fill);
    if (held != contenuti().constEnd() && held.value() != contents) {
        for (const QByteArray& old : chiaviDi().take(&fill))
            store().remove(old);
    }
    contenuti().insert(&fill, contents);
    const QByteArray key = chiave(contents, outlines, massimo);
    if (Segmenti* found = store().object(key))
        return *found;
    auto* made = new Segmenti;
    GeneratoreTratteggio::Motivo motivo = GeneratoreTratteggio::motivoDi(fill);
    motivo.massimoSegmenti = massimo;
    for (const QLineF& s : GeneratoreTratteggio::segmenti(motivo, outlines, &made->troncati)) {
        // A dash of length zero is a dot.
        if (qFuzzyCompare(s.x1(), s.x2()) && qFuzzyCompare(s.y1(), s.y2()))
            made->punti.append(s.p1());
        else
            made->linee.append(s);
    }
    // An empty result still costs 1, so empty entries count against the limit too.
    const int cost = std::max(1, int(made->linee.size() + made->punti.size()));
    // Too many for the store: kept aside for this paint only.
    static Segmenti aside;
    // QCache deletes an object at once when its cost exceeds the limit, so an oversized result
    // must not reach insert().
    if (cost > kMaxSegmenti) {
        aside = std::move(*made);
        delete made;
        return aside;
    }
    store().insert(key, made, cost);
    QVector<QByteArray>& keys = chiaviDi()[&fill];
    // With 10 entries in the store, the clean-up below starts at the 37th key, since 2 * 10 + 16 =
    // 36.
    keys.append(key);
    // Keys of entries the store let go of are forgotten now and then.
    if (keys.size() > 2 * store().count() + 16)
        keys.erase(std::remove_if(keys.begin(), keys.end(),
                                  [](const QByteArray& k) { return !store().contains(k); }),
                   keys.end());
    return *store().object(key);
}

void CacheTratteggi::svuota()
{
    store().clear();
    contenuti().clear();
    chiaviDi().clear();
}

int CacheTratteggi::voci()
{
    return store().count();
}
