/*
 * Files elements in a hash of square grid cells by the centre of their own box, so a lookup by
 * area visits a few cells instead of every entry. m_entries is the full record and remembers each
 * element's cell; m_cells is an index over it, and the two must change together. insert and remove
 * keep them in step, and rebuild makes the index again with a fresh cell size. filedNear searches
 * the index for near and takeNear, which go through all entries when it declines.
 */
#include "elements/spreadtable.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Past this a cell index is clamped: such boxes share the edge cells.
constexpr qreal kMaxCellIndex = 1 << 30;

qint64 cellIndex(qreal v, qreal cell)
{
    // Rounding down, not towards zero, keeps the cells even across zero: with cell 50, -10 goes to
    // -1 and 10 to 0.
    const qreal i = std::floor(v / cell);
    // Written as a negation so that NaN is caught here too and never reaches the integer
    // conversion.
    if (!(i > -kMaxCellIndex))
        return qint64(-kMaxCellIndex);
    return qint64(std::min(i, kMaxCellIndex));
}

quint64 key(qint64 x, qint64 y)
{
    // The step through quint32 stops a negative y from spreading its sign into the half of x: (1,
    // -1) gives 0x00000001FFFFFFFF.
    return (quint64(quint32(qint32(x))) << 32) | quint64(quint32(qint32(y)));
}

} // namespace

quint64 SpreadTable::cellOf(qreal x, qreal y) const
{
    return key(cellIndex(x, m_cell), cellIndex(y, m_cell));
}

void SpreadTable::file(QGraphicsItem* element, quint64 cell)
{
    m_cells[cell].append(element);
}

void SpreadTable::unfile(QGraphicsItem* element, quint64 cell)
{
    auto found = m_cells.find(cell);
    if (found == m_cells.end())
        return;
    QVector<QGraphicsItem*>& list = found.value();
    const int at = list.indexOf(element);
    if (at >= 0) {
        // The last element fills the gap, so nothing has to shift; the order within a cell carries
        // no meaning.
        list[at] = list.constLast();
        list.removeLast();
    }
    if (list.isEmpty())
        m_cells.erase(found);
}

void SpreadTable::rebuild()
{
    // Cells twice the boxes' mean size keep a few boxes each.
    qreal sum = 0;
    int counted = 0;
    for (const Entry& e : qAsConst(m_entries)) {
        const qreal side = std::max(e.spread.own.width(), e.spread.own.height());
        if (std::isfinite(side) && side > 0) {
            sum += side;
            ++counted;
        }
    }
    // Longer sides of 100 and 300 give cells of 400. With no usable box the size is 1, since
    // cellIndex divides by it.
    m_cell = counted ? 2 * sum / counted : 1;
    m_cells.clear();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        it->cell = cellOf(it->spread.own);
        file(it.key(), it->cell);
    }
    m_builtFor = m_entries.size();
}

void SpreadTable::insert(QGraphicsItem* element, const Spread& spread)
{
    auto found = m_entries.find(element);
    if (found != m_entries.end()) {
        found->spread.tree = spread.tree;
        found->spread.own = spread.own;
        // A guard made again only for another object: a repaint of a
        // selected floor brings each element's own again.
        if (found->spread.grips.data() != spread.grips.data())
            found->spread.grips = spread.grips;
        const quint64 cell = cellOf(spread.own);
        if (cell != found->cell) {
            unfile(element, found->cell);
            found->cell = cell;
            file(element, cell);
        }
        return;
    }
    // Growth alone triggers a rebuild at the 65th entry and next at the 195th, so the cell size
    // follows the boxes without refiling everything on each insert.
    if (m_entries.size() >= 2 * m_builtFor + 64) {
        // Cell 0 is a placeholder; rebuild sets the real one before anything reads it.
        m_entries.insert(element, {spread, 0});
        rebuild();
        return;
    }
    const quint64 cell = cellOf(spread.own);
    m_entries.insert(element, {spread, cell});
    file(element, cell);
}

void SpreadTable::remove(QGraphicsItem* element)
{
    auto found = m_entries.find(element);
    if (found == m_entries.end())
        return;
    unfile(element, found->cell);
    m_entries.erase(found);
}

void SpreadTable::near(const QList<QRectF>& areas, std::vector<QGraphicsItem*>& out) const
{
    if (filedNear(areas, out))
        return;
    out.reserve(size_t(m_entries.size()));
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        out.push_back(it.key());
}

void SpreadTable::takeNear(const QList<QRectF>& areas,
                           const std::function<bool(QGraphicsItem*, const Spread&)>& take)
{
    std::vector<QGraphicsItem*> near;
    if (filedNear(areas, near)) {
        for (QGraphicsItem* element : near) {
            const auto found = m_entries.find(element);
            if (found != m_entries.end() && take(element, found->spread)) {
                unfile(element, found->cell);
                m_entries.erase(found);
            }
        }
        return;
    }
    // Every element, in the table's own order: letting go of a selected
    // floor takes most of them out, which is no lookup each.
    std::vector<std::pair<QGraphicsItem*, quint64>> taken;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (take(it.key(), it->spread)) {
            taken.emplace_back(it.key(), it->cell);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    // Up to here m_cells still lists the taken elements, and each branch brings it back in step.
    // With 100 left, 26 taken cause a rebuild, while 25 are unfiled one by one.
    if (m_entries.isEmpty()) {
        m_cells.clear();
        m_builtFor = 0;
    } else if (taken.size() * 4 > size_t(m_entries.size())) {
        rebuild();
    } else {
        for (const auto& [element, cell] : taken)
            unfile(element, cell);
    }
}

bool SpreadTable::filedNear(const QList<QRectF>& areas, std::vector<QGraphicsItem*>& out) const
{
    out.clear();
    if (m_cells.isEmpty() || m_entries.size() < 64)
        return false;
    // An area holds a box, but for the rounding the repaint allows, only if
    // it holds its centre: the areas are widened by ten times that.
    struct Span
    {
        qint64 x0, y0, x1, y1;
    };
    std::vector<Span> spans;
    spans.reserve(size_t(areas.size()));
    qreal cells = 0;
    for (const QRectF& area : areas) {
        const qreal e = 1e-8
                            * (std::abs(area.left()) + std::abs(area.top()) + std::abs(area.right())
                               + std::abs(area.bottom()))
                        + 1e-8;
        const Span s{cellIndex(area.left() - e, m_cell), cellIndex(area.top() - e, m_cell),
                     cellIndex(area.right() + e, m_cell), cellIndex(area.bottom() + e, m_cell)};
        // Gives up once the cells to look up outnumber the entries. With cell 400, an area from
        // (100, 100) to (1000, 500) spans 3 by 2 cells, so 6 lookups.
        cells += (qreal(s.x1 - s.x0) + 1) * (qreal(s.y1 - s.y0) + 1);
        if (!(cells <= m_entries.size()))
            return false;
        spans.push_back(s);
    }
    // Areas may share a cell; without this an element would be listed twice, and near would hand
    // the repeat to its caller.
    QSet<quint64> visited;
    for (const Span& s : spans) {
        for (qint64 y = s.y0; y <= s.y1; ++y) {
            for (qint64 x = s.x0; x <= s.x1; ++x) {
                const quint64 k = key(x, y);
                const auto found = m_cells.constFind(k);
                if (found == m_cells.constEnd() || visited.contains(k))
                    continue;
                visited.insert(k);
                out.insert(out.end(), found->cbegin(), found->cend());
            }
        }
    }
    return true;
}
