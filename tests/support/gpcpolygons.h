#pragma once

#include <QPolygonF>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>

#include <polyclipping/clipper.hpp>

#include "geometry3d/gpc.h"

// Clipper polygons for the tests: built from point lists, measured, and
// compared with Clipper (the even-odd rule) as an oracle of their own.
namespace gpctest {

inline QPolygonF points(std::initializer_list<QPointF> list)
{
    return QPolygonF(QVector<QPointF>(list));
}

inline void addRing(gpc_polygon& p, const QPolygonF& points, int hole = 0, double z = 0, qint16 edgeFlag = 1)
{
    gpc_contour c;
    c.vertex_count = points.size();
    c.vertices = new gpc_point[std::size_t(points.size())];
    for (int i = 0; i < points.size(); ++i) {
        c.vertices[i].x = points[i].x();
        c.vertices[i].y = points[i].y();
        c.vertices[i].z = z;
        c.vertices[i].edge_flag = edgeFlag;
    }
    gpc_add_contour(&p, &c, hole);
    delete[] c.vertices;
}

inline QPolygonF rect(double x0, double y0, double x1, double y1)
{
    return QPolygonF({QPointF(x0, y0), QPointF(x1, y0), QPointF(x1, y1), QPointF(x0, y1)});
}

inline QPolygonF reversed(QPolygonF p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

inline double ringArea(const gpc_contour& c)
{
    double sum = 0;
    for (int i = 0; i < c.vertex_count; ++i) {
        const gpc_point& a = c.vertices[i];
        const gpc_point& b = c.vertices[(i + 1) % c.vertex_count];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum / 2;
}

// The area the result covers when its hole flags are right: outer contours
// add, holes take away, whatever their orientation.
inline double flaggedArea(const gpc_polygon& p)
{
    double sum = 0;
    for (int c = 0; c < p.contour_count; ++c)
        sum += std::fabs(ringArea(p.contours[c])) * (p.holes[c] ? -1 : 1);
    return sum;
}

// Whole numbers up to a thousand, scaled so that Clipper's rounding of its
// crossings stays far below the tolerance of the comparison.
constexpr double kClipperScale = 1e12;

inline ClipperLib::Paths clipperPaths(const gpc_polygon& p)
{
    ClipperLib::Paths paths;
    for (int c = 0; c < p.contour_count; ++c) {
        ClipperLib::Path path;
        for (int v = 0; v < p.contours[c].vertex_count; ++v)
            path.push_back(ClipperLib::IntPoint(ClipperLib::cInt(std::llround(p.contours[c].vertices[v].x * kClipperScale)),
                                                ClipperLib::cInt(std::llround(p.contours[c].vertices[v].y * kClipperScale))));
        paths.push_back(path);
    }
    return paths;
}

inline double clipperArea(gpc_operation op, const gpc_polygon& subject, const gpc_polygon& clip)
{
    static const ClipperLib::ClipType types[] = {ClipperLib::ctDifference, ClipperLib::ctIntersection,
                                                 ClipperLib::ctXor, ClipperLib::ctUnion};
    ClipperLib::Clipper clipper;
    clipper.AddPaths(clipperPaths(subject), ClipperLib::ptSubject, true);
    clipper.AddPaths(clipperPaths(clip), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(types[op], solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    double sum = 0;
    for (const ClipperLib::Path& path : solution)
        sum += ClipperLib::Area(path);
    return sum / (kClipperScale * kClipperScale);
}

// A star-shaped ring of whole-number vertices around (cx, cy), in either
// orientation; rounding may make it cross itself, which the even-odd rule
// of both clippers reads alike.
inline QPolygonF star(std::mt19937& rng, double cx, double cy, double radius, int vertices, bool clockwise)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    QVector<double> angles;
    for (int i = 0; i < vertices; ++i)
        angles << unit(rng) * 2 * M_PI;
    std::sort(angles.begin(), angles.end());
    QPolygonF ring;
    for (double a : angles) {
        const double r = radius * (0.4 + 0.6 * unit(rng));
        ring << QPointF(std::round(cx + r * std::cos(a)), std::round(cy + r * std::sin(a)));
    }
    return clockwise ? reversed(ring) : ring;
}

// A polygon of one to three star outlines, each with a hole or none, or a
// ring of vertices in no order at all.
inline void randomPolygon(std::mt19937& rng, gpc_polygon& p)
{
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> shapes(1, 3);
    std::uniform_int_distribution<int> corners(3, 12);
    std::uniform_real_distribution<double> where(150, 850);
    if (std::uniform_int_distribution<int>(0, 5)(rng) == 0) {
        std::uniform_int_distribution<int> any(0, 1000);
        QPolygonF soup;
        for (int i = corners(rng); i > 0; --i)
            soup << QPointF(any(rng), any(rng));
        addRing(p, soup);
        return;
    }
    for (int s = shapes(rng); s > 0; --s) {
        const double cx = std::round(where(rng)), cy = std::round(where(rng));
        const double r = 60 + 90 * std::uniform_real_distribution<double>(0, 1)(rng);
        addRing(p, star(rng, cx, cy, r, corners(rng), coin(rng)));
        if (coin(rng))
            addRing(p, star(rng, cx, cy, r * 0.3, corners(rng), coin(rng)), 1);
    }
}

} // namespace gpctest
