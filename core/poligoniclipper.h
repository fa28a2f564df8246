#pragma once

#include <QList>
#include <QPolygonF>

#include <polyclipping/clipper.hpp>

// Clipper works on integer coordinates: drawing units (cm) are scaled so
// that a thousandth of a millimetre survives the round trip.
class PoligoniClipper
{
public:
    static constexpr double scala = 1e5;

    static ClipperLib::Path aPath(const QPolygonF& poligono);
    static ClipperLib::Paths aPaths(const QList<QPolygonF>& poligoni);
    static QPolygonF daPath(const ClipperLib::Path& path);
    static QList<QPolygonF> daPaths(const ClipperLib::Paths& paths);

    // Signed area in drawing units (positive counter-clockwise, y up).
    static double area(const ClipperLib::Path& path);
};
