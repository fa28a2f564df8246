// The joining of the visible pieces: the pieces of one plane and one colour
// that share edges become one face per surface, so the vector view draws
// one outline per surface instead of a mosaic of seams.
#include "geometry3d/hiddenlineunit.h"

#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "core/tracce.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "geometry3d/hiddenlineclean.h"

namespace {

// A face this many cells wide or more meets every other one directly.
constexpr qint64 kMaxCells = 4096;
// Cell indices stay well inside a key.
constexpr double kMaxIndex = 1e9;

bool nearBoxes(const gpc_polygon& a, const gpc_polygon& b, double margin)
{
    return !(a.min_x - margin > b.max_x || b.min_x > a.max_x + margin || a.min_y - margin > b.max_y
             || b.min_y > a.max_y + margin);
}

qint64 cellKey(qint64 column, qint64 row)
{
    return column * 2000000011LL + row;
}

int percent(qint32 index, qint32 count)
{
    return count > 0 ? int(index * 100.0 / count) : 0;
}

void freeLists(std::vector<StructLista*>& lists)
{
    for (StructLista*& list : lists)
        libera_lista(&list);
    lists.clear();
}

void boxOf(gpc_polygon* p)
{
    p->max_x = p->max_y = p->max_z = -1e20;
    p->min_x = p->min_y = p->min_z = 1e20;
    for (int c = 0; c < p->contour_count; ++c) {
        for (int v = 0; v < p->contours[c].vertex_count; ++v) {
            const gpc_point& q = p->contours[c].vertices[v];
            p->max_x = std::max(p->max_x, q.x);
            p->max_y = std::max(p->max_y, q.y);
            p->max_z = std::max(p->max_z, q.z);
            p->min_x = std::min(p->min_x, q.x);
            p->min_y = std::min(p->min_y, q.y);
            p->min_z = std::min(p->min_z, q.z);
        }
    }
}

} // namespace

VicinatoFacce::VicinatoFacce(const gpc_polygon* faces, qint32 count, double margin)
    : m_faces(faces), m_count(std::max(count, 0)), m_margin(margin), m_seen(std::size_t(m_count), -1)
{
    // Cells about as large as a face on average: a face goes into the few
    // cells its box covers.
    double extent = 0;
    qint32 finite = 0;
    for (qint32 i = 0; i < m_count; ++i) {
        const gpc_polygon& f = m_faces[i];
        const double w = f.max_x - f.min_x, h = f.max_y - f.min_y;
        if (std::isfinite(w) && std::isfinite(h) && w >= 0 && h >= 0) {
            extent += std::max(w, h);
            ++finite;
        }
    }
    m_cell = finite > 0 ? extent / finite + margin : 1;
    if (!(m_cell > 1e-6) || !std::isfinite(m_cell))
        m_cell = 1;
    m_grid = true;
}

const std::vector<qint32>& VicinatoFacce::vicine(qint32 face)
{
    const auto span = [this](const gpc_polygon& f, double grow, qint64& c0, qint64& c1, qint64& r0, qint64& r1) {
        const double x0 = (f.min_x - grow) / m_cell, x1 = (f.max_x + grow) / m_cell;
        const double y0 = (f.min_y - grow) / m_cell, y1 = (f.max_y + grow) / m_cell;
        for (double v : {x0, x1, y0, y1})
            if (!std::isfinite(v) || std::fabs(v) > kMaxIndex)
                return false;
        if (x1 < x0 || y1 < y0)
            return false;
        c0 = qint64(std::floor(x0));
        c1 = qint64(std::floor(x1));
        r0 = qint64(std::floor(y0));
        r1 = qint64(std::floor(y1));
        return (c1 - c0 + 1) * (r1 - r0 + 1) < kMaxCells;
    };
    // The grid is filled at the first question: the faces' boxes are final by then.
    if (m_grid && m_cells.empty() && m_count > 0) {
        m_cells.reserve(std::size_t(m_count) * 2);
        for (qint32 i = 0; i < m_count; ++i) {
            qint64 c0, c1, r0, r1;
            if (!span(m_faces[i], 0, c0, c1, r0, r1)) {
                m_cells[std::numeric_limits<qint64>::min()].push_back(i);
                continue;
            }
            for (qint64 c = c0; c <= c1; ++c)
                for (qint64 r = r0; r <= r1; ++r)
                    m_cells[cellKey(c, r)].push_back(i);
        }
    }
    m_found.clear();
    if (face < 0 || face >= m_count)
        return m_found;
    const gpc_polygon& me = m_faces[face];
    const auto take = [&](qint32 k) {
        if (k == face || m_seen[std::size_t(k)] == face)
            return;
        m_seen[std::size_t(k)] = face;
        if (nearBoxes(me, m_faces[k], m_margin))
            m_found.push_back(k);
    };
    qint64 c0, c1, r0, r1;
    if (!span(me, m_margin, c0, c1, r0, r1)) {
        // Too wide for the grid, or no box at all: every face is asked.
        for (qint32 k = 0; k < m_count; ++k)
            take(k);
    } else {
        for (qint64 c = c0; c <= c1; ++c)
            for (qint64 r = r0; r <= r1; ++r) {
                const auto found = m_cells.find(cellKey(c, r));
                if (found != m_cells.end())
                    for (qint32 k : found->second)
                        take(k);
            }
        const auto wide = m_cells.find(std::numeric_limits<qint64>::min());
        if (wide != m_cells.end())
            for (qint32 k : wide->second)
                take(k);
    }
    std::sort(m_found.begin(), m_found.end());
    return m_found;
}

void HiddenLineUnit::resetUF()
{
    for (qint32 i = 0; pListPolDrawSmall && i < nPolDrawSmall; ++i)
        gpc_free_polygon(&pListPolDrawSmall[i]);
    delete[] pListPolDrawSmall;
    pListPolDrawSmall = nullptr;
    nPolDrawSmall = 0;
}

void HiddenLineUnit::setwire()
{
    removeOK = 0;
    forceCreateModel = true;
    forceUnion = true;
    forceRemoval = true;
}

void HiddenLineUnit::ScriviPrompt2(Documento* window, int value)
{
    QProgressBar* bar = window ? window->finestra()->getProgressBarVR() : nullptr;
    if (!bar || bar->value() == value)
        return;
    bar->setValue(value);
    hiddenLineProcessEvents();
}

namespace {

// Each face that is not degenerate with each near one in its plane, in
// index order, the progress told face by face.
template <typename F>
void perVicineComplanari(HiddenLineUnit& unit, Documento* window, VicinatoFacce& near, qint32 n, F each)
{
    for (qint32 a = 0; a < n; ++a) {
        unit.ScriviPrompt2(window, percent(a, n));
        if (unit.pListPolDraw[a].degenerate)
            continue;
        for (qint32 i : near.vicine(a)) {
            if (unit.pListPolDraw[i].degenerate
                || !testSamePlane(&unit.pListPolDraw[a], &unit.pListPolDraw[i]))
                continue;
            each(a, i);
        }
    }
}

} // namespace

void HiddenLineUnit::joinPieces(Documento* window)
{
    const qint32 n = nPolDraw;
    std::vector<StructLista*> lists(std::size_t(std::max(n, 0)), nullptr);
    try {
        // Shared edges hidden on both sides, and the neighbours noted.
        VicinatoFacce near(pListPolDraw, n, 1);
        perVicineComplanari(*this, window, near, n, [&](qint32 a, qint32 i) {
            if (verifyAdjacent(&pListPolDraw[a], &pListPolDraw[i], false, window)
                && parametriVR().isRealUnion)
                InserisciTestaLista(&lists[std::size_t(a)], i);
        });
        if (parametriVR().isRealUnion) {
            // Each shared edge gets a point a little into the neighbour, so
            // the union closes without a sliver.
            perVicineComplanari(*this, window, near, n, [&](qint32 a, qint32 i) {
                verifyAdjacent(&pListPolDraw[a], &pListPolDraw[i], true, window);
                verifyAdjacent(&pListPolDraw[i], &pListPolDraw[a], true, window);
            });
            std::vector<short> visited(std::size_t(std::max(n, 0)), 0);
            for (qint32 i = 0; i < n; ++i) {
                ScriviPrompt2(window, percent(i, n));
                if (visited[std::size_t(i)])
                    continue;
                short first = 1;
                vProf(i, lists.data(), visited.data(), &first);
                if (pListPolDraw[i].degenerate)
                    pListPolDrawSmall[nPolDrawSmall].degenerate = 1;
                ++nPolDrawSmall;
            }
            freeLists(lists);
            // The union made new outlines: every edge is one, at the depth
            // of the group's plane.
            for (qint32 k = 0; k < nPolDrawSmall; ++k) {
                ScriviPrompt2(window, percent(k, nPolDrawSmall));
                gpc_polygon& p = pListPolDrawSmall[k];
                if (p.degenerate)
                    continue;
                const plane& pl = p.plane;
                for (int c = 0; c < p.contour_count; ++c) {
                    for (int v = 0; v < p.contours[c].vertex_count; ++v) {
                        gpc_point& q = p.contours[c].vertices[v];
                        q.edge_flag = 1;
                        // A face seen edge-on keeps the depths it had.
                        if (pl.c != 0)
                            q.z = -(pl.b * q.y + pl.a * q.x + pl.d) / pl.c;
                    }
                }
            }
        }
    } catch (...) {
        freeLists(lists);
        throw;
    }
    freeLists(lists);
}

void HiddenLineUnit::cleanJoined(Documento* window)
{
    for (qint32 k = 0; k < nPolDrawSmall; ++k) {
        ScriviPrompt2(window, percent(k, nPolDrawSmall));
        gpc_polygon* p = &pListPolDrawSmall[k];
        if (p->degenerate)
            continue;
        cleanPolygon2D(p);
        if (!p->degenerate)
            filterPolygon1(p, getMinValue());
        boxOf(p);
    }
}

void HiddenLineUnit::markSeams(Documento* window)
{
    gpc_polygon* list = parametriVR().isRealUnion ? pListPolDrawSmall : pListPolDraw;
    const qint32 n = parametriVR().isRealUnion ? nPolDrawSmall : nPolDraw;
    VicinatoFacce near(list, n, 1);
    for (qint32 j = 0; j < n; ++j) {
        ScriviPrompt2(window, percent(j, n));
        if (list[j].degenerate)
            continue;
        for (qint32 k : near.vicine(j)) {
            if (k < j || list[k].degenerate)
                continue;
            testEdges(&list[j], &list[k], testSamePlane(&list[j], &list[k]), depthDocument(window));
        }
    }
}

void HiddenLineUnit::joinFace(Documento* window)
{
    HiddenLineRun run(*this);
    if (!run.active()) {
        qCDebug(lcTraccia) << "hidden lines: no joining while a run lasts";
        return;
    }
    if (!forceUnion) {
        removeOK = 2;
        return;
    }
    if (forceCreateModel)
        createModel(window);
    if (QProgressBar* bar = window->finestra()->getProgressBarVR()) {
        bar->setMaximum(100);
        bar->setValue(0);
    }
    hiddenLineProcessEvents();
    if (forceRemoval) {
        // No faces, or a removal given up: there is nothing to join.
        if (startRemoval(window) || forceRemoval)
            return;
    }
    forceUnion = false;
    failAdj = 0;
    resetUF();
    const qint32 room = std::max(nPolDraw, 1);
    try {
        hiddenLineAllocation();
        pListPolDrawSmall = new gpc_polygon[std::size_t(room)]();
        nPolDrawSmall = 0;
        checkPolygons(window);
        joinPieces(window);
        removeOK = 2;
        cleanJoined(window);
        markSeams(window);
    } catch (const std::bad_alloc&) {
        // The slot being filled is not counted yet.
        if (pListPolDrawSmall && nPolDrawSmall < room)
            gpc_free_polygon(&pListPolDrawSmall[nPolDrawSmall]);
        resetUF();
        // The removal's own copy is whole: the view shows it.
        removeOK = 1;
        forceUnion = true;
        hiddenLineOutOfMemory();
        return;
    }
    viewJoined = parametriVR().isRealUnion;
    qCDebug(lcTraccia) << "Elaborazione Conclusa";
}
