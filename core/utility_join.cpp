// Chaining of loose segments and open polylines whose ends meet. The chains
// are worked out here on plain ends and heights; the elements' side (new
// polylines, undo) is in scene/utility_join_elements.cpp.
//
// Every pass of the joiner takes the earliest base that grows a chain and,
// at each end, the latest candidate that meets it. An index of the ends
// answers "who meets this point" without scanning the list, and a base that
// found nothing is not tried again while nothing new can meet it.

#include "core/utility.h"

#include <algorithm>
#include <cmath>

#include <QHash>
#include <QPair>

#include "core/xgeometriaunit.h"

namespace {

// Ends are compared in single precision, which rounds each coordinate by up
// to half a step of the float around it: far from the origin ends more than
// the tolerance apart can meet. The reach covers that rounding for points no
// farther out than `extent`, and the cells are as wide as the reach, so a
// point's partners lie in the cells next to its own.
class EndIndex
{
public:
    EndIndex(double tolerance, double extent)
        : m_reach(tolerance * (1 + 1e-6) + std::ldexp(extent, -22) + 1e-9)
        , m_cell(std::max(m_reach, 1e-6))
    {
    }

    // The largest finite coordinate seen, for the extent.
    static double extentOf(QPointF p, double extent)
    {
        for (double c : {p.x(), p.y()}) {
            if (std::isfinite(c))
                extent = std::max(extent, std::fabs(c));
        }
        return extent;
    }

    void add(QPointF p, int id)
    {
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            m_cells[cellOf(p.x(), p.y())].append(id);
    }

    // Calls f with every id added at a point that may lie within the reach of p.
    template <class F>
    void near(QPointF p, F f) const
    {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return;
        const Key lo = cellOf(p.x() - m_reach, p.y() - m_reach);
        const Key hi = cellOf(p.x() + m_reach, p.y() + m_reach);
        for (qint64 x = lo.first; x <= hi.first; ++x) {
            for (qint64 y = lo.second; y <= hi.second; ++y) {
                const auto it = m_cells.constFind(Key(x, y));
                if (it == m_cells.constEnd())
                    continue;
                for (int id : it.value())
                    f(id);
            }
        }
    }

private:
    using Key = QPair<qint64, qint64>;
    Key cellOf(double x, double y) const
    {
        return Key(qint64(std::floor(x / m_cell)), qint64(std::floor(y / m_cell)));
    }

    double m_reach;
    double m_cell;
    QHash<Key, QVector<int>> m_cells;
};

bool closer(QPointF a, QPointF b, double tolerance)
{
    return DistanzaPtPtDbl(a, b) < tolerance;
}

// Vertices and heights of a chain whose front half was grown backwards.
void assemble(utility::Catena& chain, const QVector<QPointF>& frontReversed, const QVector<double>& frontZ,
              const QVector<QPointF>& back, const QVector<double>& backZ, int skip)
{
    for (int i = frontReversed.size() - 1; i >= 0; --i) {
        chain.vertici << frontReversed.at(i);
        chain.quote << frontZ.at(i);
    }
    for (int i = skip; i < back.size(); ++i) {
        chain.vertici << back.at(i);
        chain.quote << backZ.at(i);
    }
}

} // namespace

QVector<utility::Catena> utility::catenaTratti(const QVector<TrattoDaCongiungere>& tratti, double tolerance,
                                               bool onlyHomogeneous, int maxCatene)
{
    QVector<Catena> out;
    const int n = tratti.size();
    if (n < 2 || !(tolerance > 0))
        return out;
    QVector<QLineF> lines(n);
    QVector<double> z1(n), z2(n);
    double extent = 0;
    for (const TrattoDaCongiungere& t : tratti)
        extent = EndIndex::extentOf(t.p2, EndIndex::extentOf(t.p1, extent));
    EndIndex index(tolerance, extent);
    for (int i = 0; i < n; ++i) {
        QLineF l(tratti.at(i).p1, tratti.at(i).p2);
        const bool swapped = OrdinaSegmentoCm(l);
        lines[i] = l;
        z1[i] = swapped ? tratti.at(i).z2 : tratti.at(i).z1;
        z2[i] = swapped ? tratti.at(i).z1 : tratti.at(i).z2;
        index.add(l.p1(), i);
        index.add(l.p2(), i);
    }
    QVector<bool> alive(n, true);
    int aliveCount = n;
    int first = 0;
    // Bases before the cursor found nothing; the list only shrinks, so they
    // would find nothing again.
    int cursor = 0;

    // The latest live candidate after the base that meets v.
    auto candidate = [&](int base, QPointF v) {
        int best = -1;
        index.near(v, [&](int id) {
            if (id <= base || id <= best || !alive.at(id))
                return;
            if (onlyHomogeneous && tratti.at(id).gruppo != tratti.at(base).gruppo)
                return;
            const QLineF& l = lines.at(id);
            if (!PtInternoSegDbl(v, l))
                return;
            if (closer(v, l.p1(), tolerance) || closer(v, l.p2(), tolerance))
                best = id;
        });
        return best;
    };

    while (aliveCount >= 2 && (maxCatene < 0 || out.size() < maxCatene)) {
        while (!alive.at(first))
            ++first;
        bool grown = false;
        for (int base = std::max(cursor, first); base < n; ++base) {
            if (!alive.at(base))
                continue;
            Catena chain;
            chain.stile = first;
            QVector<QPointF> ends[2] = {{lines.at(base).p1(), lines.at(base).p2()},
                                        {lines.at(base).p1(), lines.at(base).p2()}};
            QVector<double> heights[2] = {{z1.at(base), z2.at(base)}, {z1.at(base), z2.at(base)}};
            // The front half is kept backwards: its growth is appended.
            std::reverse(ends[0].begin(), ends[0].end());
            std::reverse(heights[0].begin(), heights[0].end());
            for (int side = 0; side < 2; ++side) {
                QPointF v = side == 0 ? lines.at(base).p1() : lines.at(base).p2();
                for (int found = candidate(base, v); found >= 0; found = candidate(base, v)) {
                    const QLineF& l = lines.at(found);
                    const bool atFirst = closer(v, l.p1(), tolerance);
                    v = atFirst ? l.p2() : l.p1();
                    ends[side] << v;
                    // The joined end keeps its height.
                    heights[side] << (atFirst ? z2.at(found) : z1.at(found));
                    alive[found] = false;
                    chain.usati << found;
                }
            }
            if (chain.usati.isEmpty()) {
                cursor = base + 1;
                continue;
            }
            assemble(chain, ends[0], heights[0], ends[1], heights[1], 2);
            chain.usati << base;
            alive[base] = false;
            aliveCount -= chain.usati.size();
            out << chain;
            cursor = base + 1;
            grown = true;
            break;
        }
        if (!grown)
            break;
    }
    return out;
}

QVector<utility::Catena> utility::catenaSpezzate(const QVector<SpezzataDaCongiungere>& spezzate,
                                                 double tolerance, bool onlyHomogeneous, int maxCatene)
{
    QVector<Catena> out;
    if (spezzate.size() < 2 || !(tolerance > 0))
        return out;
    // The work list: the given polylines, then each one made here.
    QVector<SpezzataDaCongiungere> list = spezzate;
    QVector<bool> open;
    QVector<bool> alive;
    // Polylines made here end where given ones did: the extent holds.
    double extent = 0;
    for (const SpezzataDaCongiungere& s : spezzate) {
        if (!s.vertici.isEmpty())
            extent = EndIndex::extentOf(s.vertici.last(), EndIndex::extentOf(s.vertici.first(), extent));
    }
    EndIndex index(tolerance, extent);
    auto enter = [&](int id) {
        SpezzataDaCongiungere& s = list[id];
        if (s.quote.size() < s.vertici.size())
            s.quote.resize(s.vertici.size());
        const bool isOpen = !s.vertici.isEmpty() && !s.chiusa && s.vertici.first() != s.vertici.last();
        open << isOpen;
        alive << true;
        if (isOpen) {
            index.add(s.vertici.first(), id);
            index.add(s.vertici.last(), id);
        }
    };
    for (int i = 0; i < list.size(); ++i)
        enter(i);
    int aliveCount = list.size();
    int first = 0;
    // As for segments: a polyline made here ends where polylines after the
    // failed bases ended, so it meets none of them either. With homogeneous
    // joining the style to match follows the first polyline, which changes,
    // so every base is tried anew.
    int cursor = 0;

    auto candidate = [&](int base, QPointF v, bool& atFirst) {
        int best = -1;
        index.near(v, [&](int id) {
            if (id <= base || id <= best || !alive.at(id) || !open.at(id))
                return;
            if (onlyHomogeneous && list.at(id).gruppo != list.at(first).gruppo)
                return;
            const QPolygonF& s = list.at(id).vertici;
            if (closer(v, s.first(), tolerance) || closer(v, s.last(), tolerance))
                best = id;
        });
        if (best >= 0)
            atFirst = closer(v, list.at(best).vertici.first(), tolerance);
        return best;
    };

    while (aliveCount >= 2 && (maxCatene < 0 || out.size() < maxCatene)) {
        while (!alive.at(first))
            ++first;
        if (onlyHomogeneous)
            cursor = 0;
        bool grown = false;
        for (int base = std::max(cursor, first); base < list.size(); ++base) {
            if (!alive.at(base) || !open.at(base))
                continue;
            Catena chain;
            chain.stile = first;
            const QPolygonF v = list.at(base).vertici;
            const QVector<double> h = list.at(base).quote;
            QVector<QPointF> frontReversed{v.first()};
            QVector<double> frontZ{h.first()};
            QVector<QPointF> back(v.begin(), v.end());
            QVector<double> backZ = h.mid(0, v.size());
            for (int side = 0; side < 2; ++side) {
                QPointF current = side == 0 ? v.first() : v.last();
                bool atFirst = false;
                for (int found = candidate(base, current, atFirst); found >= 0;
                     found = candidate(base, current, atFirst)) {
                    const QPolygonF& s = list.at(found).vertici;
                    const QVector<double>& sz = list.at(found).quote;
                    const int m = s.size();
                    QVector<QPointF>& pts = side == 0 ? frontReversed : back;
                    QVector<double>& zs = side == 0 ? frontZ : backZ;
                    // The matched vertex of the candidate is dropped: the
                    // chain's own vertex stays.
                    if (atFirst) {
                        for (int k = 1; k < m; ++k) {
                            pts << s.at(k);
                            zs << sz.at(k);
                        }
                        current = s.at(m - 1);
                    } else {
                        for (int k = m - 2; k >= 0; --k) {
                            pts << s.at(k);
                            zs << sz.at(k);
                        }
                        current = s.at(0);
                    }
                    alive[found] = false;
                    chain.usati << found;
                }
            }
            if (chain.usati.isEmpty()) {
                cursor = base + 1;
                continue;
            }
            assemble(chain, frontReversed, frontZ, back, backZ, 1);
            chain.usati << base;
            alive[base] = false;
            aliveCount -= chain.usati.size();
            out << chain;
            cursor = base + 1;

            // The new polyline joins the list with the first one's style.
            SpezzataDaCongiungere made;
            made.vertici = chain.vertici;
            made.quote = chain.quote;
            made.gruppo = list.at(first).gruppo;
            const int id = list.size();
            list << made;
            enter(id);
            ++aliveCount;
            grown = true;
            break;
        }
        if (!grown)
            break;
    }
    return out;
}
