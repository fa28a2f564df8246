#include "core/catenepunti.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int kFoglia = 8;

double distanza(QPointF a, QPointF b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return std::sqrt(dx * dx + dy * dy);
}

// A k-d tree over the sorted points whose points can be taken out; each
// node counts the points it still holds, so emptied parts are skipped.
class Albero
{
public:
    explicit Albero(const QVector<QPointF>& points)
        : m_points(points)
        , m_order(size_t(points.size()))
        , m_leaf(size_t(points.size()), -1)
        , m_alive(size_t(points.size()), true)
    {
        for (int i = 0; i < points.size(); ++i)
            m_order[size_t(i)] = i;
        if (!points.isEmpty())
            build(0, points.size(), -1);
    }

    void togli(int i)
    {
        if (!m_alive[size_t(i)])
            return;
        m_alive[size_t(i)] = false;
        for (int n = m_leaf[size_t(i)]; n >= 0; n = m_nodes[size_t(n)].parent)
            --m_nodes[size_t(n)].count;
    }

    int restanti() const { return m_nodes.empty() ? 0 : m_nodes.front().count; }

    // Drops the points closer than minDistance to q and answers the
    // nearest of the others (lowest index among equal distances), -1 when
    // none is left.
    int vicino(QPointF q, double minDistance, double& best)
    {
        best = std::numeric_limits<double>::max();
        int found = -1;
        if (!m_nodes.empty())
            cerca(0, q, minDistance, best, found);
        return found;
    }

private:
    struct Nodo
    {
        double x0, y0, x1, y1;
        int lo, hi;
        int left = -1, right = -1, parent = -1;
        int count = 0;
    };

    int build(int lo, int hi, int parent)
    {
        Nodo n{};
        n.lo = lo;
        n.hi = hi;
        n.parent = parent;
        n.count = hi - lo;
        n.x0 = n.y0 = std::numeric_limits<double>::max();
        n.x1 = n.y1 = std::numeric_limits<double>::lowest();
        for (int k = lo; k < hi; ++k) {
            const QPointF p = m_points.at(m_order[size_t(k)]);
            n.x0 = std::min(n.x0, p.x());
            n.y0 = std::min(n.y0, p.y());
            n.x1 = std::max(n.x1, p.x());
            n.y1 = std::max(n.y1, p.y());
        }
        const int id = int(m_nodes.size());
        m_nodes.push_back(n);
        if (hi - lo <= kFoglia) {
            for (int k = lo; k < hi; ++k)
                m_leaf[size_t(m_order[size_t(k)])] = id;
            return id;
        }
        // Split the wider side at its median.
        const bool alongX = (n.x1 - n.x0) >= (n.y1 - n.y0);
        const int mid = lo + (hi - lo) / 2;
        std::nth_element(m_order.begin() + lo, m_order.begin() + mid, m_order.begin() + hi,
                         [this, alongX](int a, int b) {
                             const QPointF pa = m_points.at(a);
                             const QPointF pb = m_points.at(b);
                             return alongX ? pa.x() < pb.x() : pa.y() < pb.y();
                         });
        const int left = build(lo, mid, id);
        const int right = build(mid, hi, id);
        m_nodes[size_t(id)].left = left;
        m_nodes[size_t(id)].right = right;
        return id;
    }

    static double distanzaScatola(const Nodo& n, QPointF q)
    {
        const double dx = std::max({0.0, n.x0 - q.x(), q.x() - n.x1});
        const double dy = std::max({0.0, n.y0 - q.y(), q.y() - n.y1});
        return std::sqrt(dx * dx + dy * dy);
    }

    void cerca(int id, QPointF q, double minDistance, double& best, int& found)
    {
        const Nodo& n = m_nodes[size_t(id)];
        if (n.count == 0)
            return;
        const double d = distanzaScatola(n, q);
        // Parts that can hold neither a point to drop nor a point as near
        // as the best (an equal one may still have a lower index).
        if (d >= minDistance && d > best)
            return;
        if (n.left < 0) {
            for (int k = n.lo; k < n.hi; ++k) {
                const int i = m_order[size_t(k)];
                if (!m_alive[size_t(i)])
                    continue;
                const double di = distanza(q, m_points.at(i));
                if (di < minDistance)
                    togli(i);
                else if (di < best || (di == best && i < found)) {
                    best = di;
                    found = i;
                }
            }
            return;
        }
        const double dl = distanzaScatola(m_nodes[size_t(n.left)], q);
        const double dr = distanzaScatola(m_nodes[size_t(n.right)], q);
        const int left = n.left;
        const int right = n.right;
        if (dl <= dr) {
            cerca(left, q, minDistance, best, found);
            cerca(right, q, minDistance, best, found);
        } else {
            cerca(right, q, minDistance, best, found);
            cerca(left, q, minDistance, best, found);
        }
    }

    const QVector<QPointF>& m_points;
    std::vector<int> m_order;
    std::vector<int> m_leaf;
    std::vector<bool> m_alive;
    std::vector<Nodo> m_nodes;
};

} // namespace

QVector<QPolygonF> CatenePunti::traccia(QVector<QPointF> points, double minDistance, double maxGap)
{
    QVector<QPolygonF> chains;
    if (points.isEmpty())
        return chains;
    std::stable_sort(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    Albero tree(points);
    QPointF current = points.first();
    QPolygonF chain(QVector<QPointF>{current});
    tree.togli(0);
    const auto chiudi = [&chains](const QPolygonF& c) {
        if (c.size() > 1)
            chains.append(c);
    };
    while (tree.restanti() > 0) {
        double best = 0;
        const int i = tree.vicino(current, minDistance, best);
        // With every point left dropped the step goes nowhere: (0, 0).
        current = i >= 0 ? points.at(i) : QPointF(0, 0);
        if (i >= 0 && best < maxGap) {
            chain.append(current);
        } else {
            chiudi(chain);
            chain = QPolygonF(QVector<QPointF>{current});
        }
        if (i >= 0)
            tree.togli(i);
    }
    chiudi(chain);
    return chains;
}
