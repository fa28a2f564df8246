// Outline-level routines: offset, removal of redundant vertices, outline
// comparison, crossings, room corners and the picture identity the
// material library uses.

#include "core/xgeometriaunit.h"

#include <algorithm>
#include <cmath>

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QImage>

#include "core/poligoniclipper.h"
#include "core/utility.h"

namespace {

constexpr double kEps6 = 1e-6;

QString testoUtility(const char* text)
{
    return QCoreApplication::translate("utility", text);
}

// Point C of the 3D outline lies on the infinite line through P and N.
bool allineato3D(const QPointF& P, double zP, const QPointF& C, double zC, const QPointF& N, double zN)
{
    const double d[3] = {P.x() - N.x(), P.y() - N.y(), zP - zN};
    const double c[3] = {C.x() - N.x(), C.y() - N.y(), zC - zN};
    int axis = -1;
    for (int i = 0; i < 3 && axis < 0; ++i) {
        if (std::fabs(d[i]) > kEps6)
            axis = i;
    }
    // Neighbours that coincide give no line.
    if (axis < 0)
        return false;
    const double s = c[axis] / d[axis];
    for (int i = 0; i < 3; ++i) {
        if (i != axis && std::fabs(c[i] - s * d[i]) >= kEps6)
            return false;
    }
    return true;
}

} // namespace

namespace {

// The offset by crossing the shifted edges: the chosen n vertices, or
// nothing when consecutive vertices coincide.
bool spigoliSpostati(const QPolygonF& p, double dist, bool aperto, QPolygonF& chosen, bool& parallel)
{
    const int n = p.size();
    // An open outline has no closing edge.
    const int edges = aperto ? n - 1 : n;

    bool coincident = false;
    QVector<QLineF> side0(n), side1(n);
    for (int k = 0; k < edges; ++k) {
        const QLineF edge(p.at(k), p.at((k + 1) % n));
        if (std::fabs(edge.dx()) < kEps6 && std::fabs(edge.dy()) < kEps6)
            coincident = true;
        BordiParalleliDbl(edge, 2 * dist, side0[k], side1[k]);
    }
    if (coincident || edges < 1)
        return false;

    parallel = false;
    auto build = [&](const QVector<QLineF>& offset, bool forward) {
        QPolygonF out(n);
        for (int k = 0; k < n; ++k) {
            const int v = (k + 1) % n;
            if (aperto && (v == 0 || v == n - 1))
                continue;
            QPointF x;
            if (offset.at(k).intersects(offset.at(v), &x) == QLineF::NoIntersection) {
                x = p.at(v);
                parallel = true;
            }
            out[v] = x;
        }
        if (aperto) {
            // The ends sit square to their own edges.
            out[0] = forward ? offset.at(0).p1() : offset.at(0).p2();
            out[n - 1] = forward ? offset.at(n - 2).p2() : offset.at(n - 2).p1();
        }
        return out;
    };
    const QPolygonF out0 = build(side0, false);
    const QPolygonF out1 = build(side1, true);

    auto perimeter = [n](const QPolygonF& q) {
        double sum = 0;
        for (int k = 0; k < n; ++k)
            sum += DistanzaPtPtDbl(q.at(k), q.at((k + 1) % n));
        return sum;
    };
    const double per0 = perimeter(out0);
    const double per1 = perimeter(out1);
    const bool takeSide1 = dist > 0 ? per1 > per0 : per1 < per0;
    chosen = takeSide1 ? out1 : out0;
    return true;
}

void avvisaCoincidenti()
{
    utility::alertMessage(
        testoUtility("Alcuni vertici consecutivi sono coincidenti. Impossibile eseguire l'operazione."));
}

void avvisaParalleli()
{
    utility::alertMessage(testoUtility("Alcuni dei bordi sono paralleli!"));
}

double perimetroChiuso(const QPolygonF& p)
{
    double sum = 0;
    for (int k = 0; k < p.size(); ++k)
        sum += QLineF(p.at(k), p.at((k + 1) % p.size())).length();
    return sum;
}

// One outline, not crossing itself: the union of its area is itself.
bool semplice(const ClipperLib::Path& path)
{
    ClipperLib::Paths pieces;
    ClipperLib::SimplifyPolygon(path, pieces, ClipperLib::pftNonZero);
    return pieces.size() == 1
           && std::fabs(std::fabs(ClipperLib::Area(pieces.front())) - std::fabs(ClipperLib::Area(path)))
                  <= 1e-9 * std::fabs(ClipperLib::Area(path)) + 1;
}

// The outline started at its vertex nearest to from.
QPolygonF inizioVicino(const QPolygonF& p, const QPointF& from)
{
    int best = 0;
    for (int i = 1; i < p.size(); ++i) {
        if (DistanzaPtPtDbl(p.at(i), from) < DistanzaPtPtDbl(p.at(best), from))
            best = i;
    }
    return p.mid(best) + p.mid(0, best);
}

// How far a corner may reach along its bisector, in offsets: far enough
// for the sharp corners the edge crossings give.
constexpr double kLimiteSpigolo = 1000;

} // namespace

EsitoRiduciEspandi RiduciEspandiPolyMuto(QPolygonF& poly, double dist, bool aperto, int n)
{
    if (n < 0 || n > poly.size())
        n = poly.size();
    if (n == 0)
        return kOffsetFatto;
    QPolygonF chosen;
    bool parallel = false;
    if (!spigoliSpostati(poly.mid(0, n), dist, aperto, chosen, parallel))
        return kOffsetVerticiCoincidenti;
    for (int k = 0; k < n; ++k)
        poly[k] = chosen.at(k);
    return parallel ? kOffsetBordiParalleli : kOffsetFatto;
}

void RiduciEspandiPoly(QPolygonF& poly, double dist, bool aperto, int n)
{
    switch (RiduciEspandiPolyMuto(poly, dist, aperto, n)) {
    case kOffsetVerticiCoincidenti: avvisaCoincidenti(); break;
    case kOffsetBordiParalleli: avvisaParalleli(); break;
    case kOffsetFatto: break;
    }
}

QList<QPolygonF> RiduciEspandiContorno(const QPolygonF& contour, double dist, bool& corrispondenti)
{
    corrispondenti = true;
    QPolygonF chosen;
    bool parallel = false;
    if (contour.size() < 3 || !spigoliSpostati(contour, dist, false, chosen, parallel)) {
        QPolygonF same = contour;
        RiduciEspandiPoly(same, dist, false, -1);
        return {same};
    }
    // A corner between parallel edges keeps its vertex, as told.
    if (parallel) {
        avvisaParalleli();
        return {chosen};
    }

    const ClipperLib::Path path = PoligoniClipper::aPath(contour);
    ClipperLib::ClipperOffset offset(kLimiteSpigolo);
    offset.AddPath(path, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths grown;
    offset.Execute(grown, dist * PoligoniClipper::scala);
    // Slivers below a square micron are rounding, not shape.
    grown.erase(
        std::remove_if(grown.begin(), grown.end(),
                       [](const ClipperLib::Path& p) { return std::fabs(PoligoniClipper::area(p)) < 1e-8; }),
        grown.end());

    // The crossings of the shifted edges are kept, vertex for vertex, while
    // they give that same outline: one simple piece, in the same sense.
    const ClipperLib::Path crossed = PoligoniClipper::aPath(chosen);
    const double sense = PoligoniClipper::area(path);
    const double crossedArea = PoligoniClipper::area(crossed);
    if (grown.size() == 1 && crossed.size() == size_t(chosen.size()) && crossedArea * sense > 0
        && std::fabs(std::fabs(crossedArea) - std::fabs(PoligoniClipper::area(grown.front())))
               <= 1e-4 * perimetroChiuso(chosen) + 1e-6
        && semplice(crossed))
        return {chosen};

    corrispondenti = false;
    QList<QPolygonF> out;
    for (const ClipperLib::Path& p : grown) {
        QPolygonF piece = PoligoniClipper::daPath(p);
        // Clipper runs outer pieces positive and the gaps they enclose the
        // other way: outer pieces are to run as the contour did.
        if (sense < 0)
            std::reverse(piece.begin(), piece.end());
        out << inizioVicino(piece, contour.first());
    }
    return out;
}

void eliminaPuntiSuperflui(QPolygonF& poly, QVector<double>& z, bool aperto)
{
    auto height = [&z](int i) { return i < z.size() ? z.at(i) : 0.0; };
    auto remove = [&](int i) {
        poly.remove(i);
        if (i < z.size())
            z.remove(i);
    };

    const int last = aperto ? poly.size() - 2 : poly.size() - 1;
    for (int i = last; i >= (aperto ? 1 : 0) && i < poly.size(); --i) {
        const int m = poly.size();
        if (m < 3)
            break;
        const int prev = (i + m - 1) % m;
        const int next = (i + 1) % m;
        if (aperto && (i == 0 || i == m - 1))
            continue;
        if (allineato3D(poly.at(prev), height(prev), poly.at(i), height(i), poly.at(next), height(next)))
            remove(i);
    }
    for (int i = poly.size() - 1; i >= 1; --i) {
        if (utility::myFuzziComparePointF(poly.at(i), poly.at(i - 1)))
            remove(i);
    }
    if (!aperto && poly.size() >= 2 && utility::myFuzziComparePointF(poly.last(), poly.first()))
        remove(poly.size() - 1);
}

bool polyEqual(const QPolygonF& a, const QPolygonF& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

int numeroIntersezioni(const QPolygonF& poly, const QLineF& line)
{
    const int n = poly.size();
    if (n < 2)
        return 0;
    int count = 0;
    for (int k = 0; k < n; ++k) {
        QPointF x;
        if (QLineF(poly.at(k), poly.at((k + 1) % n)).intersects(line, &x) == QLineF::BoundedIntersection)
            ++count;
    }
    return count;
}

QVector<QPointF> extractRoomCorners(const QPolygonF& poly, double angMax, double angLim, double d)
{
    QPolygonF p = poly;
    const double d2 = d * d;
    auto square = [](const QPointF& v) { return v.x() * v.x() + v.y() * v.y(); };
    if (p.size() >= 2 && square(p.last() - p.first()) <= d2)
        p.removeLast();
    QVector<QPointF> corners;
    const int n = p.size();
    if (n <= 2)
        return corners;
    for (int i = 0; i < n; ++i) {
        const QPointF v = p.at(i);
        const QPointF a = p.at((i + n - 1) % n) - v;
        const QPointF b = p.at((i + 1) % n) - v;
        if (square(a) <= d2 || square(b) <= d2)
            continue;
        const double la = std::hypot(a.x(), a.y());
        const double lb = std::hypot(b.x(), b.y());
        double angle = 180;
        if (la > d && lb > d) {
            const double c = std::clamp((a.x() * b.x() + a.y() * b.y()) / (la * lb), -1.0, 1.0);
            angle = std::acos(c) * 57.29577951308232;
        }
        if (angle < angLim && angle <= angMax)
            corners.append(v);
    }
    return corners;
}

QByteArray calculateImageHash(const QImage& image)
{
    if (image.isNull())
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Md5);
    const char format = char(image.format());
    const qint32 size[2] = {image.width(), image.height()};
    hash.addData(&format, 1);
    hash.addData(reinterpret_cast<const char*>(size), sizeof(size));
    // Line by line: the padding at the end of each line holds whatever the
    // allocation left there, and equal images must hash alike.
    const int lineBytes = int((qint64(image.width()) * image.depth() + 7) / 8);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(reinterpret_cast<const char*>(image.constScanLine(y)), lineBytes);
    return hash.result();
}

bool areImagesEqual(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    return calculateImageHash(a) == calculateImageHash(b);
}
