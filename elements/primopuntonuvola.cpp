/*
 * Sorts a cloud's points into a plan grid over x and z by counting, then answers a query from the
 * cells around a node. Points are numbered across the parts in storage order, and the lowest
 * number that passes wins. Only pointers to the coordinates are kept, so the parts' arrays must
 * stay in place as long as this object is used.
 */
#include "elements/primopuntonuvola.h"

#include <algorithm>
#include <cmath>

#include "elements/ctipocloudrec.h"
#include "elements/razedpointcloud.h"

PrimoPuntoNuvola::PrimoPuntoNuvola(const CTipoCloudRec* cloud, const QRectF& nodi, double tolleranza)
    : m_tolleranza(tolleranza)
{
    std::uint64_t total = 0;
    if (cloud) {
        for (const RAzEDPointcloud* part : cloud->parti()) {
            if (part->size() == 0)
                continue;
            // primo is the number of the part's first point: parts of 100 and 50 points get 0 and
            // 100, and total ends at 150.
            m_parti.push_back({part->getPointsarray().data(), total});
            total += part->size();
        }
    }
    // Written as a negation so that a NaN tolerance is refused too. An early return leaves
    // m_indici empty, and cerca then finds nothing.
    if (total == 0 || !(tolleranza >= 0) || !std::isfinite(tolleranza))
        return;
    m_x0 = nodi.left() - tolleranza;
    m_z0 = nodi.top() - tolleranza;
    const double spanX = std::max(0.0, nodi.width()) + 2 * tolleranza;
    const double spanZ = std::max(0.0, nodi.height()) + 2 * tolleranza;
    if (!std::isfinite(spanX) || !std::isfinite(spanZ) || !std::isfinite(m_x0) || !std::isfinite(m_z0))
        return;
    // Cells of the tolerance, or coarser when they would outnumber the points.
    const double most = std::max(4096.0, 2.0 * double(total));
    // A zero tolerance still needs a cell size above zero, as the spans are divided by it.
    m_cella = tolleranza > 0 ? tolleranza : 1;
    // With 1000 points, most is 4096. Spans of 100 by 100 and a tolerance of 0.1 would need about
    // a million cells, so the size becomes 1.5625 + 0.0488 = 1.611, giving 63 by 63 = 3969 cells.
    // The second term makes room for the extra cell on each axis.
    if ((spanX / m_cella + 1) * (spanZ / m_cella + 1) > most)
        m_cella = std::max(m_cella, std::sqrt(spanX * spanZ / most) + (spanX + spanZ) / most);
    m_nx = qint64(spanX / m_cella) + 1;
    m_nz = qint64(spanZ / m_cella) + 1;
    const std::size_t cells = std::size_t(m_nx * m_nz);

    // Points beyond the nodes' reach by more than a cell are no one's.
    const auto cella = [&](const float* p, std::size_t& c) {
        const double x = double(p[0]), z = double(p[2]);
        if (!std::isfinite(x) || !std::isfinite(z) || !std::isfinite(p[1]))
            return false;
        // The range is tested on doubles, before the casts to qint64, which a huge value would
        // overflow. Columns -1 and m_nx pass the test and are clamped into the border columns.
        const double fx = std::floor((x - m_x0) / m_cella), fz = std::floor((z - m_z0) / m_cella);
        if (fx < -1 || fz < -1 || fx > double(m_nx) || fz > double(m_nz))
            return false;
        c = std::size_t(std::clamp(qint64(fz), qint64(0), m_nz - 1) * m_nx
                        + std::clamp(qint64(fx), qint64(0), m_nx - 1));
        return true;
    };
    // Counts go one slot to the right, so that the running sum leaves starts: counts 2, 0, 3 are
    // stored as 0, 2, 0, 3 and become 0, 2, 2, 5. The third cell then holds entries 2 to 4.
    m_inizio.assign(cells + 1, 0);
    for (const Parte& part : m_parti) {
        const std::uint64_t n = (&part == &m_parti.back() ? total : (&part + 1)->primo) - part.primo;
        for (std::uint64_t i = 0; i < n; ++i) {
            std::size_t c = 0;
            if (cella(part.punti + 3 * i, c))
                ++m_inizio[c + 1];
        }
    }
    for (std::size_t c = 0; c < cells; ++c)
        m_inizio[c + 1] += m_inizio[c];
    m_indici.resize(std::size_t(m_inizio[cells]));
    // A moving copy of the starts, so that m_inizio itself stays intact for the queries.
    std::vector<std::uint64_t> next(m_inizio.begin(), m_inizio.end() - 1);
    // Filled in storage order: every cell's list rises.
    for (const Parte& part : m_parti) {
        const std::uint64_t n = (&part == &m_parti.back() ? total : (&part + 1)->primo) - part.primo;
        for (std::uint64_t i = 0; i < n; ++i) {
            std::size_t c = 0;
            // The same test as in the counting pass: a point accepted in only one of the two would
            // break the cells' bounds.
            if (cella(part.punti + 3 * i, c))
                m_indici[std::size_t(next[c]++)] = part.primo + i;
        }
    }
}

const float* PrimoPuntoNuvola::punto(std::uint64_t index) const
{
    // Finds the last part whose primo is not above index, which must be below the total. With
    // parts starting at 0 and 100, index 120 is point 20 of the second, 60 floats in.
    const auto it = std::upper_bound(m_parti.begin(), m_parti.end(), index,
                                     [](std::uint64_t i, const Parte& part) { return i < part.primo; });
    const Parte& part = *(it - 1);
    return part.punti + 3 * (index - part.primo);
}

qint64 PrimoPuntoNuvola::cellaX(double x) const
{
    // Needs a finite x, which cerca ensures. Values off the grid go to the border column, compared
    // before the cast.
    const double f = std::floor((x - m_x0) / m_cella);
    return f < 0 ? 0 : f >= double(m_nx) ? m_nx - 1 : qint64(f);
}

qint64 PrimoPuntoNuvola::cellaZ(double z) const
{
    const double f = std::floor((z - m_z0) / m_cella);
    return f < 0 ? 0 : f >= double(m_nz) ? m_nz - 1 : qint64(f);
}

bool PrimoPuntoNuvola::cerca(QPointF node, Ogre::Vector3& found) const
{
    if (m_indici.empty() || !std::isfinite(node.x()) || !std::isfinite(node.y()))
        return false;
    const double t = m_tolleranza;
    // One cell more on each side: a point on the window's edge may have
    // been rounded into the next cell.
    const qint64 x0 = std::max<qint64>(0, cellaX(node.x() - t) - 1);
    // With cells of the tolerance's size the window spans about three columns, five with the
    // margin, so some 25 cells are looked at.
    const qint64 x1 = std::min<qint64>(m_nx - 1, cellaX(node.x() + t) + 1);
    const qint64 z0 = std::max<qint64>(0, cellaZ(node.y() - t) - 1);
    const qint64 z1 = std::min<qint64>(m_nz - 1, cellaZ(node.y() + t) + 1);
    // The largest value, so that the first point that passes is taken.
    std::uint64_t best = ~std::uint64_t(0);
    const float* winner = nullptr;
    const auto scorri = [&](std::size_t c) {
        for (std::uint64_t k = m_inizio[c], e = m_inizio[c + 1]; k < e; ++k) {
            const std::uint64_t index = m_indici[std::size_t(k)];
            // Numbers rise within a cell, so nothing further on can beat the best.
            if (index >= best)
                return;
            const float* p = punto(index);
            if (std::fabs(node.x() - double(p[0])) <= t && std::fabs(node.y() - double(p[2])) <= t) {
                best = index;
                winner = p;
                return;
            }
        }
    };
    // The node's own cell first: of the tolerance's size it lies inside the
    // window, its first point passes, and the others are read only up to it.
    const std::size_t own = std::size_t(cellaZ(node.y()) * m_nx + cellaX(node.x()));
    scorri(own);
    for (qint64 cz = z0; cz <= z1; ++cz) {
        for (qint64 cx = x0; cx <= x1; ++cx) {
            const std::size_t c = std::size_t(cz * m_nx + cx);
            if (c != own)
                scorri(c);
        }
    }
    // found is written only on success.
    if (!winner)
        return false;
    found = Ogre::Vector3(winner[0], winner[1], winner[2]);
    return true;
}
