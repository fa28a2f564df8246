#include "geometry3d/hiddenlineclean.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "document/documento.h"
#include "elements/cameraitem.h"
#include "geometry3d/hiddenlineunit.h"

namespace {

// Depths as the tolerances compare them: through the camera of the
// document, as they are with none.
double comparedDepth(double z, const Documento* document)
{
    return depthEye(z, document);
}

bool equalPoints(const gpc_point& p, const gpc_point& q, const Documento* document)
{
    return isPoint3DEqual(p.x, p.y, p.z, q.x, q.y, q.z, gettolUnionX(), gettolUnionY(), gettolUnionZ(), document);
}

bool junction(const gpc_point& a, const gpc_point& b, const gpc_point& q, const Documento* document)
{
    const double p1[3] = {a.x, a.y, a.z};
    const double p2[3] = {b.x, b.y, b.z};
    const double r[3] = {q.x, q.y, q.z};
    return isTJunction(p1, p2, r, document);
}

// The vertices a backward scan keeps, as a ring of successors: removing the
// successor of the vertex in hand leaves the ones still to be visited where
// they were, so one scan costs linear time however much it removes.
class Ring
{
public:
    explicit Ring(const gpc_contour& contour) : m_contour(contour), m_next(std::size_t(contour.vertex_count))
    {
        const int n = contour.vertex_count;
        for (int i = 0; i < n; ++i)
            m_next[std::size_t(i)] = (i + 1) % n;
        m_count = n;
    }
    int count() const { return m_count; }
    int next(int i) const { return m_next[std::size_t(i)]; }
    const gpc_point& at(int i) const { return m_contour.vertices[i]; }
    int first() const { return m_first; }
    void removeNext(int i)
    {
        const int gone = next(i);
        m_next[std::size_t(i)] = next(gone);
        if (gone == m_first)
            m_first = next(gone);
        --m_count;
    }
    void removeLast() { m_count = 0; }
    // Writes the survivors back, from the first one on.
    void store(gpc_contour& contour) const
    {
        int written = 0;
        if (m_count > 0) {
            std::vector<gpc_point> kept;
            kept.reserve(std::size_t(m_count));
            int i = m_first;
            for (int k = 0; k < m_count; ++k, i = next(i))
                kept.push_back(at(i));
            for (const gpc_point& p : kept)
                contour.vertices[written++] = p;
        }
        contour.vertex_count = written;
    }

private:
    const gpc_contour& m_contour;
    std::vector<int> m_next;
    int m_count = 0;
    int m_first = 0;
};

// Step one of the cleaning: the tip between two equal vertices goes. The
// scan counts down from the last vertex; taking the first vertex (the tip
// after the last one) leaves the count where it was.
void removeSpikes(gpc_contour& contour, const Documento* document)
{
    const int steps = contour.vertex_count;
    if (steps == 0)
        return;
    Ring ring(contour);
    int here = steps - 1;
    for (int step = 0; step < steps && ring.count() > 0; ++step) {
        if (ring.count() == 1) {
            ring.removeLast();
            break;
        }
        const int tip = ring.next(here);
        if (equalPoints(ring.at(here), ring.at(ring.next(tip)), document)) {
            const bool wrapped = tip == ring.first();
            ring.removeNext(here);
            if (wrapped)
                continue;
        }
        --here;
    }
    ring.store(contour);
}

void removeDoubles(gpc_contour& contour, const Documento* document)
{
    const int n = contour.vertex_count;
    if (n < 2)
        return;
    // Removing vertex j brings its successor down to j, where j - 1 meets it.
    std::vector<char> kept(std::size_t(n), 1);
    int following = n - 1;
    for (int j = n - 2; j >= 0; --j) {
        if (equalPoints(contour.vertices[j], contour.vertices[following], document))
            kept[std::size_t(j)] = 0;
        else
            following = j;
    }
    int written = 0;
    for (int v = 0; v < n; ++v)
        if (kept[std::size_t(v)])
            contour.vertices[written++] = contour.vertices[v];
    contour.vertex_count = written;
}

void removeCollinear(gpc_contour& contour, const Documento* document)
{
    const int n = contour.vertex_count;
    if (n <= 2)
        return;
    Ring ring(contour);
    for (int j = n - 2; j >= 0 && ring.count() > 2; --j) {
        const int middle = ring.next(j);
        if (junction(ring.at(j), ring.at(ring.next(middle)), ring.at(middle), document))
            ring.removeNext(j);
    }
    ring.store(contour);
    const int b = contour.vertex_count;
    if (b > 2 && junction(contour.vertices[b - 1], contour.vertices[1], contour.vertices[0], document)) {
        for (int v = 0; v + 1 < b; ++v)
            contour.vertices[v] = contour.vertices[v + 1];
        contour.vertex_count = b - 1;
    }
}

struct Box
{
    double minX = 1e20, minY = 1e20, maxX = -1e20, maxY = -1e20;
    bool inside(const Box& other) const
    {
        return minX >= other.minX && maxX <= other.maxX && minY >= other.minY && maxY <= other.maxY;
    }
};

Box boxOf(const gpc_polygon& p)
{
    Box box;
    for (int c = 0; c < p.contour_count; ++c) {
        for (int v = 0; v < p.contours[c].vertex_count; ++v) {
            const gpc_point& q = p.contours[c].vertices[v];
            box.minX = std::min(box.minX, q.x);
            box.maxX = std::max(box.maxX, q.x);
            box.minY = std::min(box.minY, q.y);
            box.maxY = std::max(box.maxY, q.y);
        }
    }
    return box;
}

// inner minus outer leaves nothing; false as well when the clipper failed.
bool covers(gpc_polygon* outer, gpc_polygon* inner, bool& failed)
{
    gpc_polygon rest;
    if (!gpc_polygon_clip(gpc_difference, inner, outer, &rest)) {
        failed = true;
        return false;
    }
    const bool empty = rest.contour_count == 0;
    gpc_free_polygon(&rest);
    return empty;
}

} // namespace

double depthEye(double z, const Documento* document)
{
    const cameraItem* camera = document ? document->mycamera : nullptr;
    if (!camera)
        return z;
    const double n = camera->distanzaMinima();
    const double f = camera->distanzaMassima();
    if (f == n)
        return z;
    const double a = 2 * f * n / (f - n);
    const double b = (f + n) / (f - n);
    return a / (-z - b);
}

bool isPoint3DEqual(double x1, double y1, double z1, double x2, double y2, double z2, double tolX, double tolY,
                    double tolZ, const Documento* document)
{
    return std::fabs(x1 - x2) < tolX && std::fabs(y1 - y2) < tolY
           && std::fabs(comparedDepth(z1, document) - comparedDepth(z2, document)) < tolZ;
}

bool cleanDoublePoint(gpc_polygon* p, const Documento* document)
{
    if (!p->contours || p->contour_count == 0)
        return false;
    bool usable = false;
    try {
        for (int c = 0; c < p->contour_count; ++c) {
            removeDoubles(p->contours[c], document);
            usable = usable || p->contours[c].vertex_count >= 3;
        }
    } catch (const std::bad_alloc&) {
        p->degenerate = 1;
        return false;
    }
    return usable;
}

void cleanPolygon(gpc_polygon* p, const Documento* document)
{
    try {
        for (int c = 0; c < p->contour_count; ++c)
            removeSpikes(p->contours[c], document);
        if (!cleanDoublePoint(p, document))
            return;
        for (int c = 0; c < p->contour_count; ++c)
            removeCollinear(p->contours[c], document);
    } catch (const std::bad_alloc&) {
        p->degenerate = 1;
    }
}

bool isTJunction(const double* p1, const double* p2, const double* q, const Documento* document)
{
    const double dx = p2[0] - p1[0], dy = p2[1] - p1[1];
    const double l2 = dx * dx + dy * dy;
    if (l2 == 0)
        return false;
    const double qx = q[0] - p1[0], qy = q[1] - p1[1];
    const double t = qx * dx + qy * dy;
    const double distance2 = qx * qx + qy * qy - t * t / l2;
    const double tol = gettolUnionX();
    if (!(tol * tol > distance2))
        return false;
    const double l = std::sqrt(l2);
    const double s = t / l;
    const double zs = p1[2] + (p2[2] - p1[2]) * s / l;
    return tol < s && s < l - tol
           && std::fabs(comparedDepth(zs, document) - comparedDepth(q[2], document)) < gettolUnionZ();
}

bool addTjunction(double x, double y, double z, gpc_polygon* p, const Documento* document)
{
    const gpc_point point{x, y, z, 1};
    for (int c = 0; c < p->contour_count; ++c) {
        if (p->holes && p->holes[c])
            continue;
        const gpc_contour& contour = p->contours[c];
        const int k = contour.vertex_count;
        if (k < 2)
            continue;
        // The closing edge is tested first and split last, at the front,
        // so the later insertions do not move the edges still to test.
        const bool closing = junction(contour.vertices[k - 1], contour.vertices[0], point, document);
        for (int m = k - 2; m >= 0; --m) {
            if (junction(p->contours[c].vertices[m], p->contours[c].vertices[m + 1], point, document)
                && !gpc_add_vertex(p, c, m + 1, x, y, z)) {
                p->degenerate = 1;
                return false;
            }
        }
        if (closing && !gpc_add_vertex(p, c, 0, x, y, z)) {
            p->degenerate = 1;
            return false;
        }
    }
    return true;
}

bool overlapPoligons3D(double x1, double y1, double z1, double x2, double y2, double z2, const gpc_polygon* p,
                       int* contour, int* vertex, const Documento* document)
{
    const double tx = gettolUnionX(), ty = gettolUnionY(), tz = gettolUnionZ();
    bool found = false;
    for (int i = 0; i < p->contour_count; ++i) {
        const gpc_contour& c = p->contours[i];
        const int t = c.vertex_count;
        for (int u = t; u >= 1; --u) {
            const gpc_point& a = c.vertices[u - 1];
            const gpc_point& b = c.vertices[u % t];
            const bool forward = isPoint3DEqual(x1, y1, z1, a.x, a.y, a.z, tx, ty, tz, document)
                                 && isPoint3DEqual(x2, y2, z2, b.x, b.y, b.z, tx, ty, tz, document);
            const bool backward = !forward && isPoint3DEqual(x2, y2, z2, a.x, a.y, a.z, tx, ty, tz, document)
                                  && isPoint3DEqual(x1, y1, z1, b.x, b.y, b.z, tx, ty, tz, document);
            if (forward || backward) {
                *contour = i;
                *vertex = u - 1;
                found = true;
            }
        }
    }
    return found;
}

bool testEdges(gpc_polygon* a, gpc_polygon* b, bool both, const Documento* document)
{
    if (b->min_x > a->max_x + 1 || a->min_x > b->max_x + 1 || b->min_y > a->max_y + 1 || a->min_y > b->max_y + 1
        || a->contour_count == 0)
        return false;
    bool found = false;
    for (int c = 0; c < a->contour_count; ++c) {
        gpc_contour& contour = a->contours[c];
        const int k = contour.vertex_count;
        for (int n = k - 1; n >= 0; --n) {
            const gpc_point& p = contour.vertices[n];
            const gpc_point& q = contour.vertices[(n + 1) % k];
            int bc = 0, bv = 0;
            if (overlapPoligons3D(p.x, p.y, p.z, q.x, q.y, q.z, b, &bc, &bv, document)) {
                contour.vertices[n].edge_flag = 0;
                if (both)
                    b->contours[bc].vertices[bv].edge_flag = 0;
                found = true;
            }
        }
    }
    return found;
}

namespace {

// findPolHole's work; std::bad_alloc ends it.
bool nest(gpc_polygon* list, int count)
{
    if (count < 2)
        return true;
    // Only a box that holds another's can hold the outline: a grid of
    // about one cell per outline finds those without testing every pair.
    std::vector<Box> boxes(static_cast<std::size_t>(count));
    Box all;
    std::vector<int> live;
    for (int i = 0; i < count; ++i) {
        if (list[i].degenerate || list[i].contour_count == 0)
            continue;
        boxes[std::size_t(i)] = boxOf(list[i]);
        const Box& b = boxes[std::size_t(i)];
        all.minX = std::min(all.minX, b.minX);
        all.minY = std::min(all.minY, b.minY);
        all.maxX = std::max(all.maxX, b.maxX);
        all.maxY = std::max(all.maxY, b.maxY);
        live.push_back(i);
    }
    if (live.size() < 2)
        return true;
    const int side = std::max(1, int(std::sqrt(double(live.size()))));
    const double w = std::max(all.maxX - all.minX, 1e-9) / side;
    const double h = std::max(all.maxY - all.minY, 1e-9) / side;
    const auto column = [&](double x) { return std::clamp(int((x - all.minX) / w), 0, side - 1); };
    const auto row = [&](double y) { return std::clamp(int((y - all.minY) / h), 0, side - 1); };
    std::vector<std::vector<int>> cells(std::size_t(side) * std::size_t(side));
    for (int i : live) {
        const Box& b = boxes[std::size_t(i)];
        for (int r = row(b.minY); r <= row(b.maxY); ++r)
            for (int c = column(b.minX); c <= column(b.maxX); ++c)
                cells[std::size_t(r) * std::size_t(side) + std::size_t(c)].push_back(i);
    }

    // Every outline's containers, and how deep it lies.
    bool failed = false;
    std::vector<std::vector<int>> containers(static_cast<std::size_t>(count));
    for (int j : live) {
        const Box& inner = boxes[std::size_t(j)];
        for (int i : cells[std::size_t(row(inner.minY)) * std::size_t(side) + std::size_t(column(inner.minX))]) {
            if (i == j || !inner.inside(boxes[std::size_t(i)]))
                continue;
            if (!covers(&list[i], &list[j], failed))
                continue;
            // Two equal outlines: the earlier one holds the later.
            if (boxes[std::size_t(i)].inside(inner) && i > j && covers(&list[j], &list[i], failed))
                continue;
            containers[std::size_t(j)].push_back(i);
        }
    }
    if (failed)
        return false;
    std::vector<std::pair<int, int>> holes;
    for (int j : live) {
        const std::vector<int>& around = containers[std::size_t(j)];
        if (around.size() % 2 == 0)
            continue;
        // The smallest container is the deepest of them.
        int smallest = around.front();
        for (int i : around)
            if (containers[std::size_t(i)].size() > containers[std::size_t(smallest)].size())
                smallest = i;
        holes.emplace_back(smallest, j);
    }
    for (const auto& [outer, hole] : holes) {
        gpc_polygon& h = list[hole];
        h.degenerate = 1;
        if (h.contours[0].vertex_count > 2 && !gpc_add_contour(&list[outer], &h.contours[0], 1))
            return false;
    }
    return true;
}

} // namespace

bool findPolHole(gpc_polygon* list, int count)
{
    try {
        return nest(list, count);
    } catch (const std::bad_alloc&) {
        return false;
    }
}
