#include "poligoniclipper.h"

#include <algorithm>
#include <cmath>

namespace {

// Clipper throws for a coordinate past its range, and a NaN has none: a
// point that far (an imported entity out of any drawing's measure, dropped
// later) is kept at the edge, where every operation still runs.
constexpr double kLimite = 1e13;

ClipperLib::cInt intero(double v)
{
    const double dentro = std::isnan(v) ? 0 : std::clamp(v, -kLimite, kLimite);
    return ClipperLib::cInt(std::llround(dentro * PoligoniClipper::scala));
}

} // namespace

ClipperLib::Path PoligoniClipper::aPath(const QPolygonF& poligono)
{
    ClipperLib::Path path;
    path.reserve(size_t(poligono.size()));
    for (const QPointF& p : poligono) {
        const ClipperLib::IntPoint q(intero(p.x()), intero(p.y()));
        if (path.empty() || !(path.back() == q))
            path.push_back(q);
    }
    // A closed QPolygonF repeats its first point; Clipper closes by itself.
    if (path.size() > 1 && path.back() == path.front())
        path.pop_back();
    return path;
}

ClipperLib::Paths PoligoniClipper::aPaths(const QList<QPolygonF>& poligoni)
{
    ClipperLib::Paths paths;
    paths.reserve(size_t(poligoni.size()));
    for (const QPolygonF& p : poligoni)
        paths.push_back(aPath(p));
    return paths;
}

QPolygonF PoligoniClipper::daPath(const ClipperLib::Path& path)
{
    QPolygonF poligono;
    poligono.reserve(int(path.size()));
    for (const ClipperLib::IntPoint& q : path)
        poligono << QPointF(double(q.X) / scala, double(q.Y) / scala);
    return poligono;
}

QList<QPolygonF> PoligoniClipper::daPaths(const ClipperLib::Paths& paths)
{
    QList<QPolygonF> poligoni;
    poligoni.reserve(int(paths.size()));
    for (const ClipperLib::Path& p : paths)
        poligoni << daPath(p);
    return poligoni;
}

double PoligoniClipper::area(const ClipperLib::Path& path)
{
    return ClipperLib::Area(path) / (scala * scala);
}
