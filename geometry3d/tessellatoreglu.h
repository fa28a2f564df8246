#pragma once

#include <QPolygonF>
#include <QVector>

#include <array>
#include <deque>

// The triangles of a region bounded by contours in space, through the GLU
// tessellator: odd winding (each contour after the first cuts a hole or
// fills one back), the plane found from the points, so that vertical faces
// work too, doubles throughout. Points where contours cross get the height
// interpolated from the points that make them.
class TessellatoreGlu
{
public:
    struct Vertice
    {
        double x = 0, y = 0, z = 0;
    };
    using Triangolo = std::array<Vertice, 3>;

    // Adds one contour; heights has one entry per point (a missing one is
    // 0). A contour of fewer than 3 points is left out.
    void aggiungiContorno(const QPolygonF& contorno, const QVector<double>& quote);
    int contorni() const { return m_contorni.size(); }
    // False when no contour was added, a point is not a finite number, or
    // the tessellator refused the region; triangles is then empty.
    bool triangola(QVector<Triangolo>& triangoli);

private:
    QVector<QVector<Vertice>> m_contorni;
};
