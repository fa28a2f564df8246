#pragma once

#include <QVector>
#include <QVector3D>

#include <cmath>
#include <initializer_list>

#include "geometry3d/gpc.h"
#include "geometry3d/hiddenlinekernel.h"

// Faces of the hidden-line removal for the tests: contours of 3D points,
// with the plane and the box the removal's steps expect, released with
// the record.
namespace hiddentest {

struct Face
{
    gpc_polygon p;
    Face() { zeroPol(&p); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() { gpc_free_polygon(&p); }
    gpc_polygon* operator->() { return &p; }
    gpc_polygon* get() { return &p; }
};

inline void addContour(gpc_polygon& p, const QVector<QVector3D>& points, int hole = 0)
{
    QVector<gpc_point> vertices;
    for (const QVector3D& v : points)
        vertices.append(gpc_point{v.x(), v.y(), v.z(), 1});
    gpc_contour c;
    c.vertex_count = vertices.size();
    c.vertices = vertices.data();
    gpc_add_contour(&p, &c, hole);
}

inline void addContour(gpc_polygon& p, std::initializer_list<QVector3D> points, int hole = 0)
{
    addContour(p, QVector<QVector3D>(points), hole);
}

// A planar face: its plane from the vertices, the same plane as the one
// after the view transform, and its box.
inline void makeFace(gpc_polygon& p, const QVector<QVector3D>& points)
{
    addContour(p, points);
    setPlaneToPol(&p);
    p.view_plane = p.plane;
    makeBoundRectPol(&p);
}

inline void makeFace(gpc_polygon& p, std::initializer_list<QVector3D> points)
{
    makeFace(p, QVector<QVector3D>(points));
}

// The axis-aligned square [x0, x1] x [y0, y1] at depth z, anticlockwise.
inline void square(gpc_polygon& p, double x0, double y0, double x1, double y1, double z)
{
    makeFace(p, {QVector3D(float(x0), float(y0), float(z)), QVector3D(float(x1), float(y0), float(z)),
                 QVector3D(float(x1), float(y1), float(z)), QVector3D(float(x0), float(y1), float(z))});
}

inline QVector<QVector3D> points(const gpc_polygon& p, int contour = 0)
{
    QVector<QVector3D> out;
    if (contour < p.contour_count)
        for (int v = 0; v < p.contours[contour].vertex_count; ++v) {
            const gpc_point& q = p.contours[contour].vertices[v];
            out.append(QVector3D(float(q.x), float(q.y), float(q.z)));
        }
    return out;
}

inline bool allFinite(const gpc_polygon& p)
{
    for (int c = 0; c < p.contour_count; ++c)
        for (int v = 0; v < p.contours[c].vertex_count; ++v) {
            const gpc_point& q = p.contours[c].vertices[v];
            if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z))
                return false;
        }
    return true;
}

} // namespace hiddentest
