// The removal pass: every face of the model less what the opaque faces in
// front of it hide, opaque pieces first, then the section outlines and the
// drawing copy with the shared edges marked once.
#include "geometry3d/hiddenlineunit.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <limits>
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

constexpr double kInf = std::numeric_limits<double>::infinity();
// The box of nothing, which reaches nothing.
constexpr Reach kNowhere{kInf, -kInf, kInf, -kInf, -kInf};

void unite(Reach& into, const Reach& r)
{
    into.minX = std::min(into.minX, r.minX);
    into.maxX = std::max(into.maxX, r.maxX);
    into.minY = std::min(into.minY, r.minY);
    into.maxY = std::max(into.maxY, r.maxY);
    into.maxZ = std::max(into.maxZ, r.maxZ);
}

// Whether an occluder's box cannot reach the face's: the comparison's own
// first test.
bool misses(const Reach& r, const gpc_polygon& seen)
{
    return seen.min_z > r.maxZ || r.minX > seen.max_x || seen.min_x > r.maxX || r.minY > seen.max_y
           || seen.min_y > r.maxY;
}

// The faces that may still hide others, by their boxes: a tree over the
// boxes in the view plane and in depth, each run of it counting the faces
// still in it. A face found hidden, or too small to hide anything, leaves
// it, so that what is covered stops being searched: from the front, rows
// behind rows leave nothing but the front row to meet.
class Occluders
{
public:
    // The faces of the model that are not degenerate, are opaque and are not
    // seen edge-on.
    Occluders(HiddenLineUnit& unit, const gpc_polygon* faces, qint32 count, const std::vector<Reach>& reach)
        : m_reach(reach)
    {
        unit.hiddenLineAllocation();
        m_leafOf.assign(std::size_t(count), -1);
        for (qint32 f = 0; f < count; ++f)
            if (!faces[f].degenerate && opaque(faces[f]) && !edgeOn(faces[f]))
                m_items.push_back(f);
        if (m_items.empty())
            return;
        m_node.reserve(4 * m_items.size() / kLeaf + 2);
        m_node.resize(1);
        build(0, 0, qint32(m_items.size()), -1);
    }

    void remove(qint32 face)
    {
        const qint32 leaf = m_leafOf[std::size_t(face)];
        if (leaf < 0)
            return;
        m_leafOf[std::size_t(face)] = -1;
        for (qint32 n = leaf; n >= 0; n = m_node[std::size_t(n)].parent)
            --m_node[std::size_t(n)].live;
    }

    // The faces still in whose boxes reach seen's, appended in no order.
    void gather(const gpc_polygon& seen, std::vector<qint32>& out) const
    {
        if (m_node.empty())
            return;
        m_stack.clear();
        m_stack.push_back(0);
        while (!m_stack.empty()) {
            const Node& n = m_node[std::size_t(m_stack.back())];
            m_stack.pop_back();
            if (n.live == 0 || misses(n.box, seen))
                continue;
            if (n.left < 0) {
                for (qint32 k = n.first; k < n.first + n.count; ++k) {
                    const qint32 f = m_items[std::size_t(k)];
                    if (m_leafOf[std::size_t(f)] >= 0 && !misses(m_reach[std::size_t(f)], seen))
                        out.push_back(f);
                }
                continue;
            }
            m_stack.push_back(n.left);
            m_stack.push_back(n.left + 1);
        }
    }

private:
    static constexpr qint32 kLeaf = 8;

    struct Node
    {
        Reach box;
        qint32 parent, left, first, count, live;
    };

    // A side that is not a number passes every test: so does its run.
    Reach boxOf(qint32 f) const
    {
        const Reach& r = m_reach[std::size_t(f)];
        if (std::isnan(r.minX) || std::isnan(r.maxX) || std::isnan(r.minY) || std::isnan(r.maxY)
            || std::isnan(r.maxZ))
            return Reach{-kInf, kInf, -kInf, kInf, kInf};
        return r;
    }

    // Node index over items [first, last): a leaf, or the two halves along
    // the side where their boxes' middles spread most, side by side.
    void build(qint32 index, qint32 first, qint32 last, qint32 parent)
    {
        Reach box = kNowhere;
        double low[3] = {kInf, kInf, kInf}, high[3] = {-kInf, -kInf, -kInf};
        for (qint32 k = first; k < last; ++k) {
            const Reach r = boxOf(m_items[std::size_t(k)]);
            unite(box, r);
            for (int a = 0; a < 3; ++a) {
                low[a] = std::min(low[a], key(r, a));
                high[a] = std::max(high[a], key(r, a));
            }
        }
        m_node[std::size_t(index)] = Node{box, parent, -1, first, last - first, last - first};
        int axis = 0;
        for (int a = 1; a < 3; ++a)
            if (high[a] - low[a] > high[axis] - low[axis])
                axis = a;
        if (last - first <= kLeaf) {
            for (qint32 k = first; k < last; ++k)
                m_leafOf[std::size_t(m_items[std::size_t(k)])] = index;
            return;
        }
        const qint32 middle = first + (last - first) / 2;
        // Boxes alike on every side are halved as they come.
        if (high[axis] > low[axis])
            std::nth_element(m_items.begin() + first, m_items.begin() + middle, m_items.begin() + last,
                             [&](qint32 a, qint32 b) {
                                 const double ka = key(boxOf(a), axis), kb = key(boxOf(b), axis);
                                 return ka < kb || (ka == kb && a < b);
                             });
        const qint32 left = qint32(m_node.size());
        m_node.resize(m_node.size() + 2);
        m_node[std::size_t(index)].left = left;
        build(left, first, middle, index);
        build(left + 1, middle, last, index);
    }

    static double key(const Reach& r, int axis)
    {
        const double k = axis == 0 ? r.minX / 2 + r.maxX / 2 : axis == 1 ? r.minY / 2 + r.maxY / 2 : r.maxZ;
        return std::isnan(k) ? 0.0 : k;
    }

    const std::vector<Reach>& m_reach;
    std::vector<qint32> m_items;
    // The leaf a face is in while it is in; -1 once it left, or never was.
    std::vector<qint32> m_leafOf;
    std::vector<Node> m_node;
    mutable std::vector<qint32> m_stack;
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
    // Each face's visible piece at the face's place, until they go into the
    // list in visiting order.
    gpc_polygon* pieces = nullptr;
    qint32 nPieces = 0;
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
        freeList(pieces, nPieces);
        if (workingLive)
            gpc_free_polygon(&working);
        if (candidateLive)
            gpc_free_polygon(&candidate);
        unit.freeScheme();
    }
    PassWork(const PassWork&) = delete;
    PassWork& operator=(const PassWork&) = delete;
};

// Every face of the model against its candidate occluders, the faces
// taken from the nearest: a face found hidden stops being a candidate for
// the faces behind it. The pieces are listed as the faces are visited, from
// the last.
void HiddenLineUnit::removeHidden(Documento* document, PassWork& work)
{
    QProgressBar* bar = document->finestra()->getProgressBarVR();
    pListPolDraw = newList(*this, nTotPoly);
    nPolDraw = 0;
    work.pieces = newList(*this, nTotPoly);
    work.nPieces = nTotPoly;
    buildScheme();
    const double minArea = getMinValue();
    // Whether a face's copy keeps anything after the filter, and whether it
    // keeps all of it: the model's contours do not change during the pass,
    // so it is found once per face rather than once for every face it is
    // offered to, and a face the filter leaves as it is hides as itself.
    hiddenLineAllocation();
    std::vector<signed char> keepsArea(static_cast<std::size_t>(nTotPoly), -1);
    const auto probe = [&](qint32 index) {
        signed char& known = keepsArea[std::size_t(index)];
        if (known < 0) {
            gpc_polygon copy;
            zeroPol(&copy);
            gpc_polygon& f = pListPolygonStart[index];
            const bool copied = copyPol(&copy, &f);
            const int kept = copied ? filterPolygon1(&copy, minArea) : 0;
            known = kept == 0 ? 0 : kept == f.contour_count ? 2 : 1;
            gpc_free_polygon(&copy);
            if (!copied)
                throw std::bad_alloc();
        }
        return known;
    };
    const auto tooSmall = [&](qint32 index) { return probe(index) == 0; };
    // The boxes side by side, so that the candidates are found without
    // touching the faces' records.
    hiddenLineAllocation();
    std::vector<Reach> reach(static_cast<std::size_t>(nTotPoly));
    for (qint32 f = 0; f < nTotPoly; ++f) {
        const gpc_polygon& p = pListPolygonStart[f];
        reach[std::size_t(f)] = Reach{p.min_x, p.max_x, p.min_y, p.max_y, p.max_z};
    }
    Occluders occluders(*this, pListPolygonStart, nTotPoly, reach);
    // 0 no piece, 1 an opaque one, 2 a translucent one.
    hiddenLineAllocation();
    std::vector<signed char> kind(static_cast<std::size_t>(nTotPoly), 0);
    std::vector<qint32> near;
    m_comparisons = 0;
    int shown = bar ? bar->value() : -1;
    for (qint32 k = 0; k < nTotPoly; ++k) {
        // From the nearest, as the depth order has them.
        const qint32 i = ordZ[k];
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
        const gpc_polygon& seen = work.working;
        // The candidates that reach the face, nearest to it in depth first:
        // the faces just in front hide most of it, and a face hidden whole
        // stops the scan.
        near.clear();
        if (m > 0) {
            if (m_plainScan) {
                for (qint32 c = 0; c < nTotPoly; ++c)
                    if (!misses(reach[std::size_t(c)], seen))
                        near.push_back(c);
            } else {
                occluders.gather(seen, near);
            }
            // A face hides nothing of itself; too small, it is found so
            // for good as when it is offered to another, and no piece of it
            // can be drawn.
            near.erase(std::remove(near.begin(), near.end(), i), near.end());
            if (opaque(*face) && tooSmall(i)) {
                face->degenerate = 1;
                occluders.remove(i);
                near.clear();
            }
        }
        std::sort(near.begin(), near.end(), [&](qint32 a, qint32 b) {
            const double za = reach[std::size_t(a)].maxZ, zb = reach[std::size_t(b)].maxZ;
            return za < zb || (!(zb < za) && a < b);
        });
        for (const qint32 c : near) {
            // The comparison's own first test: a copy of an occluder that
            // cannot reach the face would change nothing.
            if (misses(reach[std::size_t(c)], seen))
                continue;
            gpc_polygon* occluder = &pListPolygonStart[c];
            if (occluder->degenerate || !opaque(*occluder) || edgeOn(*occluder))
                continue;
            if (tooSmall(c)) {
                // Too small to hide anything or to be drawn.
                occluder->degenerate = 1;
                occluders.remove(c);
                continue;
            }
            // The comparison reads the occluder and changes nothing of it.
            gpc_polygon* hider = occluder;
            if (probe(c) != 2) {
                hiddenLineAllocation();
                work.candidateLive = true;
                if (!copyPol(&work.candidate, occluder))
                    throw std::bad_alloc();
                filterPolygon1(&work.candidate, minArea);
                hider = &work.candidate;
            }
            bool failed = false;
            bool hidden = false;
            ++m_comparisons;
            if (compareFace(&work.working, hider, &work.working, &failed) && !failed) {
                work.working.degenerate = 0;
                cleanPolygon(&work.working, depthDocument(document));
                if (filterPolygon1(&work.working, minArea) == 0) {
                    face->degenerate = 1;
                    occluders.remove(i);
                    hidden = true;
                }
            }
            if (work.candidateLive) {
                gpc_free_polygon(&work.candidate);
                work.candidateLive = false;
            }
            if (failed)
                throw std::bad_alloc();
            if (hidden)
                break;
        }
        if (filterPolygon1(&work.working, minArea) == 0) {
            gpc_free_polygon(&work.working);
        } else {
            work.pieces[i] = work.working;
            kind[std::size_t(i)] = opaque(work.working) ? 1 : 2;
        }
        zeroPol(&work.working);
        work.workingLive = false;
    }
    // Opaque pieces first, then the translucent ones, each as the faces are
    // visited from the last.
    for (signed char wanted : {1, 2})
        for (qint32 i = nTotPoly - 1; i >= 0; --i)
            if (kind[std::size_t(i)] == wanted) {
                pListPolDraw[nPolDraw++] = work.pieces[i];
                zeroPol(&work.pieces[i]);
            }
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

void HiddenLineUnit::hiddenLinePlainScan(bool on)
{
    m_plainScan = on;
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
