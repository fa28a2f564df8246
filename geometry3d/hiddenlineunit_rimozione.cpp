// The removal pass: every face of the model less what the opaque faces in
// front of it hide, opaque pieces first, then the section outlines and the
// drawing copy with the shared edges marked once.
#include "geometry3d/hiddenlineunit.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <numeric>
#include <vector>

#include "core/tracce.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "geometry3d/hiddenlineclean.h"
#include "geometry3d/hiddenlinecompare.h"

namespace {

bool opaque(const gpc_polygon& p)
{
    return std::fabs(p.alpha - 1.0) < 0.01;
}

bool edgeOn(const gpc_polygon& p)
{
    return std::fabs(p.plane.c) <= 1e-7;
}

void freeList(gpc_polygon*& list, qint32& count)
{
    for (qint32 i = 0; list && i < count; ++i)
        gpc_free_polygon(&list[i]);
    delete[] list;
    list = nullptr;
    count = 0;
}

// A face's box as the candidate scan reads it.
struct Reach
{
    double minX, maxX, minY, maxY, maxZ;
};

// Whether an occluder's box cannot reach the face's: the comparison's own
// first test.
bool misses(const Reach& r, const gpc_polygon& seen)
{
    return seen.min_z > r.maxZ || r.minX > seen.max_x || seen.min_x > r.maxX || r.minY > seen.max_y
        || seen.min_y > r.maxY;
}

// The boxes of one sorted list of faces, united over runs of consecutive
// places, so that a face's scan of a long list jumps over every run that
// cannot reach it and meets the others in the list's own order.
class ReachTree
{
public:
    ReachTree(HiddenLineUnit& unit, const qint32* order, qint32 count, const std::vector<Reach>& reach)
        : m_order(order)
        , m_reach(reach)
    {
        const qint32 buckets = (count + kBucket - 1) / kBucket;
        while (m_leaves < buckets)
            m_leaves *= 2;
        const double inf = std::numeric_limits<double>::infinity();
        // An empty run reaches nothing.
        unit.hiddenLineAllocation();
        m_node.assign(std::size_t(2 * m_leaves), Reach{inf, -inf, inf, -inf, -inf});
        for (qint32 p = 0; p < count; ++p) {
            Reach r = reach[std::size_t(order[p])];
            // A side that is not a number passes every test: so does its run.
            if (std::isnan(r.minX) || std::isnan(r.maxX) || std::isnan(r.minY) || std::isnan(r.maxY)
                || std::isnan(r.maxZ))
                r = Reach{-inf, inf, -inf, inf, inf};
            unite(m_node[std::size_t(m_leaves + p / kBucket)], r);
        }
        for (qint32 n = m_leaves - 1; n >= 1; --n) {
            m_node[std::size_t(n)] = m_node[std::size_t(2 * n)];
            unite(m_node[std::size_t(n)], m_node[std::size_t(2 * n + 1)]);
        }
    }

    // The first place in [from, to) whose face may reach seen, or to.
    qint32 next(qint32 from, qint32 to, const gpc_polygon& seen) const
    {
        qint32 p = from;
        while (p < to) {
            if (p % kBucket == 0) {
                const qint32 b = firstRun(1, 0, m_leaves, p / kBucket, seen);
                if (b < 0 || qint64(b) * kBucket >= to)
                    return to;
                p = std::max(p, b * kBucket);
            }
            const qint32 end = std::min(to, (p / kBucket + 1) * kBucket);
            for (; p < end; ++p)
                if (!misses(m_reach[std::size_t(m_order[p])], seen))
                    return p;
        }
        return to;
    }

private:
    static constexpr qint32 kBucket = 16;

    static void unite(Reach& into, const Reach& r)
    {
        into.minX = std::min(into.minX, r.minX);
        into.maxX = std::max(into.maxX, r.maxX);
        into.minY = std::min(into.minY, r.minY);
        into.maxY = std::max(into.maxY, r.maxY);
        into.maxZ = std::max(into.maxZ, r.maxZ);
    }

    qint32 firstRun(qint32 node, qint32 low, qint32 high, qint32 from, const gpc_polygon& seen) const
    {
        if (high <= from || misses(m_node[std::size_t(node)], seen))
            return -1;
        if (high - low == 1)
            return low;
        const qint32 middle = low + (high - low) / 2;
        const qint32 left = firstRun(2 * node, low, middle, from, seen);
        return left >= 0 ? left : firstRun(2 * node + 1, middle, high, from, seen);
    }

    const qint32* m_order;
    const std::vector<Reach>& m_reach;
    qint32 m_leaves = 1;
    std::vector<Reach> m_node;
};

gpc_polygon* newList(HiddenLineUnit& unit, qint32 count)
{
    unit.hiddenLineAllocation();
    auto* list = new gpc_polygon[std::size_t(std::max(count, 1))];
    for (qint32 i = 0; i < std::max(count, 1); ++i)
        zeroPol(&list[i]);
    return list;
}

} // namespace

// What one pass owns until it hands it over; whatever is left when the
// pass gives up goes with it.
struct HiddenLineUnit::PassWork
{
    HiddenLineUnit& unit;
    gpc_polygon* translucent = nullptr;
    qint32 nTranslucent = 0;
    gpc_polygon working;
    bool workingLive = false;
    gpc_polygon candidate;
    bool candidateLive = false;
    explicit PassWork(HiddenLineUnit& owner)
        : unit(owner)
    {
        zeroPol(&working);
        zeroPol(&candidate);
    }
    ~PassWork()
    {
        freeList(translucent, nTranslucent);
        if (workingLive)
            gpc_free_polygon(&working);
        if (candidateLive)
            gpc_free_polygon(&candidate);
        unit.freeScheme();
    }
    PassWork(const PassWork&) = delete;
    PassWork& operator=(const PassWork&) = delete;
};

// Every face of the model against its candidate occluders.
void HiddenLineUnit::removeHidden(Documento* document, PassWork& work)
{
    QProgressBar* bar = document->finestra()->getProgressBarVR();
    pListPolDraw = newList(*this, nTotPoly);
    nPolDraw = 0;
    work.translucent = newList(*this, nTotPoly);
    buildScheme();
    const double minArea = getMinValue();
    // Whether a face's copy keeps anything after the filter: the model's
    // contours do not change during the pass, so it is found once per face
    // rather than once for every face it is offered to.
    hiddenLineAllocation();
    std::vector<signed char> keepsArea(static_cast<std::size_t>(nTotPoly), -1);
    const auto tooSmall = [&](qint32 index) {
        signed char& known = keepsArea[std::size_t(index)];
        if (known < 0) {
            gpc_polygon probe;
            zeroPol(&probe);
            const bool copied = copyPol(&probe, &pListPolygonStart[index]);
            known = copied && filterPolygon1(&probe, minArea) > 0 ? 1 : 0;
            gpc_free_polygon(&probe);
            if (!copied)
                throw std::bad_alloc();
        }
        return known == 0;
    };
    // The boxes side by side, so that the many candidates a face is not
    // near are passed over without touching their records.
    hiddenLineAllocation();
    std::vector<Reach> reach(static_cast<std::size_t>(nTotPoly));
    for (qint32 f = 0; f < nTotPoly; ++f) {
        const gpc_polygon& p = pListPolygonStart[f];
        reach[std::size_t(f)] = Reach{p.min_x, p.max_x, p.min_y, p.max_y, p.max_z};
    }
    // The sorted lists' trees, made when a face first picks the list.
    std::unique_ptr<ReachTree> trees[5];
    const qint32* const orders[5] = {ordZ, ordXLeft, ordYTop, ordXRight, ordYBottom};
    std::vector<qint32> near;
    m_comparisons = 0;
    int shown = bar ? bar->value() : -1;
    for (qint32 k = 0; k < nTotPoly; ++k) {
        const qint32 i = nTotPoly - 1 - k;
        gpc_polygon* face = &pListPolygonStart[i];
        if (face->degenerate || edgeOn(*face))
            continue;
        const int percent = int(k * 100.0 / nTotPoly);
        if (percent != shown) {
            shown = percent;
            if (bar)
                bar->setValue(percent);
            // The run flag keeps another run and every reset out meanwhile.
            hiddenLineProcessEvents();
        }
        const int m = pickScheme(i);
        hiddenLineAllocation();
        work.workingLive = true;
        if (!copyPol(&work.working, face))
            throw std::bad_alloc();
        const qint32* candidates = m > 0 ? candidateIndices(i) : nullptr;
        const gpc_polygon& seen = work.working;
        // A sorted list runs over much of the model: its tree passes over
        // what cannot reach the face. A grid's cell is short and read whole.
        const ReachTree* tree = nullptr;
        if (candidates && pickSchema >= 0 && pickSchema <= 4 && m > m_longList) {
            std::unique_ptr<ReachTree>& made = trees[pickSchema];
            if (!made) {
                hiddenLineAllocation();
                made = std::make_unique<ReachTree>(*this, orders[pickSchema], nTotPoly, reach);
            }
            tree = made.get();
        }
        // The candidates that reach the face, nearest to it in depth first:
        // the faces just in front hide most of it, and a face hidden whole
        // stops the scan, where from the eye's side a long row of rooms
        // seen along its length clipped each face by every room before it.
        near.clear();
        for (int j = 0; candidates && j < m; ++j) {
            if (tree) {
                j = tree->next(j, m, seen);
                if (j >= m)
                    break;
            }
            const qint32 c = candidates[j];
            if (!misses(reach[std::size_t(c)], seen))
                near.push_back(c);
        }
        std::stable_sort(near.begin(), near.end(), [&](qint32 a, qint32 b) {
            return reach[std::size_t(a)].maxZ < reach[std::size_t(b)].maxZ;
        });
        for (const qint32 c : near) {
            // The comparison's own first test, on the same boxes, as the
            // face shrinks: a copy of an occluder that cannot reach the face
            // would change nothing.
            if (misses(reach[std::size_t(c)], seen))
                continue;
            gpc_polygon* occluder = &pListPolygonStart[c];
            if (occluder->degenerate || !opaque(*occluder) || edgeOn(*occluder))
                continue;
            if (tooSmall(c)) {
                // Too small to hide anything or to be drawn.
                occluder->degenerate = 1;
                continue;
            }
            hiddenLineAllocation();
            work.candidateLive = true;
            if (!copyPol(&work.candidate, occluder))
                throw std::bad_alloc();
            filterPolygon1(&work.candidate, minArea);
            bool failed = false;
            bool hidden = false;
            ++m_comparisons;
            if (compareFace(&work.working, &work.candidate, &work.working, &failed) && !failed) {
                work.working.degenerate = 0;
                cleanPolygon(&work.working, depthDocument(document));
                if (filterPolygon1(&work.working, minArea) == 0) {
                    face->degenerate = 1;
                    hidden = true;
                }
            }
            gpc_free_polygon(&work.candidate);
            work.candidateLive = false;
            if (failed)
                throw std::bad_alloc();
            if (hidden)
                break;
        }
        if (filterPolygon1(&work.working, minArea) == 0) {
            gpc_free_polygon(&work.working);
        } else if (opaque(work.working)) {
            pListPolDraw[nPolDraw++] = work.working;
        } else {
            work.translucent[work.nTranslucent++] = work.working;
        }
        zeroPol(&work.working);
        work.workingLive = false;
    }
    for (qint32 t = 0; t < work.nTranslucent; ++t)
        pListPolDraw[nPolDraw++] = work.translucent[t];
    // The pieces moved: the temporary list holds nothing of its own now.
    delete[] work.translucent;
    work.translucent = nullptr;
    work.nTranslucent = 0;
    for (qint32 i = 0; i < nPolDraw; ++i)
        for (int c = 0; c < pListPolDraw[i].contour_count; ++c)
            for (int v = 0; v < pListPolDraw[i].contours[c].vertex_count; ++v)
                pListPolDraw[i].contours[c].vertices[v].edge_flag = 1;
    freeScheme();
}

void HiddenLineUnit::buildSections(const Documento* document)
{
    resetSez();
    hiddenLineAllocation();
    pListPolSez = new gpc_polygon[std::size_t(nTotSegSez)];
    for (qint32 i = 0; i < nTotSegSez; ++i)
        zeroPol(&pListPolSez[i]);
    nTotPolSez = 0;
    delete[] advancedLines;
    advancedLines = nullptr;
    lastObjAdvancedLines = 0;
    hiddenLineAllocation();
    advancedLines = new tipoSeg[std::size_t(nTotSegSez)];
    // The chaining takes its segments apart: it works on a copy, so that
    // the model's segments stay whole for the next pass and the drawing.
    hiddenLineAllocation();
    std::vector<tipoSeg> segments(listSegm, listSegm + nTotSegSez);
    makePolygonFromListSegment(segments.data(), nTotSegSez);
    if (!findPolHole(pListPolSez, nTotPolSez))
        throw std::bad_alloc();
    unionPolSez(document);
}

// Edges shared by two pieces stay drawn on the later one only. Only pieces
// whose boxes come within testEdges' reach of each other are compared,
// swept along x.
void HiddenLineUnit::markSharedEdges(const Documento* document)
{
    std::vector<qint32> order;
    order.reserve(std::size_t(nPolDrawInit));
    bool finite = true;
    for (qint32 i = 0; i < nPolDrawInit; ++i) {
        const gpc_polygon& p = pListInit[i];
        if (p.degenerate)
            continue;
        finite = finite && std::isfinite(p.min_x) && std::isfinite(p.max_x);
        order.push_back(i);
    }
    if (!finite) {
        for (std::size_t a = 0; a < order.size(); ++a)
            for (std::size_t b = a + 1; b < order.size(); ++b)
                testEdges(&pListInit[order[a]], &pListInit[order[b]], false, depthDocument(document));
        return;
    }
    std::stable_sort(order.begin(), order.end(),
                     [this](qint32 a, qint32 b) { return pListInit[a].min_x < pListInit[b].min_x; });
    for (std::size_t a = 0; a < order.size(); ++a) {
        const double reach = pListInit[order[a]].max_x + 1;
        for (std::size_t b = a + 1; b < order.size() && pListInit[order[b]].min_x <= reach; ++b) {
            const qint32 low = std::min(order[a], order[b]);
            const qint32 high = std::max(order[a], order[b]);
            testEdges(&pListInit[low], &pListInit[high], false, depthDocument(document));
        }
    }
}

void HiddenLineUnit::hiddenLineTreeAbove(int candidates)
{
    m_longList = candidates < 0 ? kLongList : candidates;
}

bool HiddenLineUnit::duplicateList()
{
    for (qint32 i = 0; pListInit && i < nPolDrawInit; ++i)
        gpc_free_polygon(&pListInit[i]);
    delete[] pListInit;
    pListInit = nullptr;
    nPolDrawInit = 0;
    if (nPolDraw == 0)
        return true;
    pListInit = new (std::nothrow) gpc_polygon[std::size_t(nPolDraw)];
    if (!pListInit)
        return false;
    nPolDrawInit = nPolDraw;
    for (qint32 i = 0; i < nPolDraw; ++i)
        if (!copyPol(&pListInit[i], &pListPolDraw[i]))
            return false;
    return true;
}

bool HiddenLineUnit::startRemoval(Documento* document)
{
    if (hiddenLineRunning()) {
        qCDebug(lcTraccia) << "hidden lines: a removal is not started while a run lasts";
        return false;
    }
    if (QProgressBar* bar = document->finestra()->getProgressBarVR())
        bar->setMaximum(100);
    if (nTotPoly == 0)
        return true;
    if (!forceRemoval) {
        removeOK = 1;
        return false;
    }
    if (forceCreateModel && !createModel(document))
        return false;
    forceRemoval = false;

    HiddenLineRun run(*this);
    try {
        freeList(pListPolDraw, nPolDraw);
        {
            PassWork work(*this);
            removeHidden(document, work);
        }
        if (nTotSegSez > 0)
            buildSections(document);
        if (!duplicateList())
            throw std::bad_alloc();
        markSharedEdges(document);
    } catch (const std::bad_alloc&) {
        // Nothing half made is shown: the view's lists go, the model stays.
        freeList(pListPolDraw, nPolDraw);
        freeList(pListInit, nPolDrawInit);
        resetSez();
        delete[] advancedLines;
        advancedLines = nullptr;
        lastObjAdvancedLines = 0;
        freeScheme();
        forceRemoval = true;
        hiddenLineOutOfMemory();
        return false;
    }
    removeOK = 1;
    return false;
}
