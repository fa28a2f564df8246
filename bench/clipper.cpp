// Time of the polygon clipper beside Clipper's (the even-odd rule, on the
// same input scaled to its integers), at three sizes of three shapes:
//   stair  a stair-step outline of n vertices, whose long monotone runs fill
//          the tables in y order, minus 1,000 small squares spread over it;
//   grid   the union of a checkerboard's two colours, n unit squares that
//          share their edges;
//   wave   the intersection of two wavy rings of n vertices each.
// Reported per size: the medians of the runs, the ratio to Clipper's and
// both areas (they must agree); per shape, the growth exponent from the
// smallest size to the largest (1 is linear, n log n shows a little more).
//
//   bench_clipper [--runs R]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <random>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "geometry3d/gpc.h"
#include "support/benchsupport.h"

namespace {

using Ring = std::vector<std::pair<double, double>>;

struct Case
{
    gpc_operation op;
    std::vector<Ring> subject;
    std::vector<Ring> clip;
};

void fill(gpc_polygon& p, const std::vector<Ring>& rings)
{
    for (const Ring& r : rings) {
        gpc_contour c;
        c.vertex_count = int(r.size());
        c.vertices = new gpc_point[r.size()];
        for (std::size_t i = 0; i < r.size(); ++i) {
            c.vertices[i].x = r[i].first;
            c.vertices[i].y = r[i].second;
        }
        gpc_add_contour(&p, &c, 0);
        delete[] c.vertices;
    }
}

Ring square(double x, double y, double side)
{
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

// Steps of one unit up and one unit left from (n/2, 0) to (0, n/2), closed
// along the axes; the squares are scattered under the stair.
Case stair(int n)
{
    Case c{gpc_difference, {}, {}};
    const int steps = n / 2 - 1;
    Ring r{{0, 0}, {double(steps), 0}};
    for (int i = steps; i > 0; --i) {
        r.emplace_back(i, steps - i + 1);
        r.emplace_back(i - 1, steps - i + 1);
    }
    c.subject.push_back(r);
    std::mt19937 rng(20);
    std::uniform_real_distribution<double> unit(0, 1);
    const double side = steps / 400.0;
    while (c.clip.size() < 1000) {
        const double x = unit(rng) * steps, y = unit(rng) * steps;
        if (x + y + 2 * side < steps * 0.95)
            c.clip.push_back(square(x, y, side));
    }
    return c;
}

Case grid(int n)
{
    Case c{gpc_union, {}, {}};
    const int side = int(std::lround(std::sqrt(double(n))));
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j)
            ((i + j) % 2 ? c.clip : c.subject).push_back(square(i, j, 1));
    }
    return c;
}

Ring wave(int n, double cx, double radius, double turns)
{
    Ring r;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const double rr = radius * (1 + 0.05 * std::sin(turns * a));
        r.emplace_back(cx + rr * std::cos(a), rr * std::sin(a));
    }
    return r;
}

Case waves(int n)
{
    return Case{gpc_intersection, {wave(n, 0, 1000, 37)}, {wave(n, 500, 1000, 41)}};
}

constexpr double kScale = 1e6;

ClipperLib::Paths paths(const std::vector<Ring>& rings)
{
    ClipperLib::Paths out;
    for (const Ring& r : rings) {
        ClipperLib::Path path;
        for (const auto& p : r)
            path.emplace_back(ClipperLib::cInt(std::llround(p.first * kScale)),
                              ClipperLib::cInt(std::llround(p.second * kScale)));
        out.push_back(path);
    }
    return out;
}

double flaggedArea(const gpc_polygon& p)
{
    double sum = 0;
    for (int c = 0; c < p.contour_count; ++c) {
        double a = 0;
        const gpc_contour& k = p.contours[c];
        for (int i = 0; i < k.vertex_count; ++i) {
            const gpc_point& u = k.vertices[i];
            const gpc_point& v = k.vertices[(i + 1) % k.vertex_count];
            a += u.x * v.y - u.y * v.x;
        }
        sum += std::fabs(a / 2) * (p.holes[c] ? -1 : 1);
    }
    return sum;
}

struct Figures
{
    double ours = 0;
    double theirs = 0;
    double ourArea = 0;
    double theirArea = 0;
};

Figures measure(const Case& c, int runs)
{
    static const ClipperLib::ClipType types[] = {ClipperLib::ctDifference, ClipperLib::ctIntersection,
                                                 ClipperLib::ctXor, ClipperLib::ctUnion};
    gpc_polygon subject, clip;
    fill(subject, c.subject);
    fill(clip, c.clip);
    const ClipperLib::Paths s = paths(c.subject), k = paths(c.clip);
    std::vector<double> ours, theirs;
    Figures f;
    for (int run = 0; run < runs; ++run) {
        gpc_polygon result;
        QElapsedTimer clock;
        clock.start();
        gpc_polygon_clip(c.op, &subject, &clip, &result);
        ours.push_back(clock.nsecsElapsed() / 1e6);
        f.ourArea = flaggedArea(result);
        gpc_free_polygon(&result);

        clock.restart();
        ClipperLib::Clipper clipper;
        clipper.AddPaths(s, ClipperLib::ptSubject, true);
        clipper.AddPaths(k, ClipperLib::ptClip, true);
        ClipperLib::Paths solution;
        clipper.Execute(types[c.op], solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
        theirs.push_back(clock.nsecsElapsed() / 1e6);
        double area = 0;
        for (const ClipperLib::Path& p : solution)
            area += ClipperLib::Area(p);
        f.theirArea = area / (kScale * kScale);
    }
    gpc_free_polygon(&subject);
    gpc_free_polygon(&clip);
    f.ours = median(ours);
    f.theirs = median(theirs);
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int runs = 7;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
    }
    QTextStream out(stdout);
    struct Shape
    {
        const char* name;
        Case (*make)(int);
        std::vector<int> sizes;
    };
    const Shape shapes[] = {{"stair minus 1000 squares", stair, {1000, 10000, 100000}},
                            {"grid union", grid, {100, 1024, 10000}},
                            {"wave intersection", waves, {1000, 10000, 100000}}};
    for (const Shape& shape : shapes) {
        out << shape.name << " (median of " << runs << " runs)\n";
        std::vector<double> times;
        for (int n : shape.sizes) {
            const Figures f = measure(shape.make(n), runs);
            times.push_back(f.ours);
            out << QStringLiteral("  n %1: ours %2 ms, Clipper %3 ms, ratio %4; areas %5 and %6\n")
                       .arg(n, 6)
                       .arg(f.ours, 9, 'f', 3)
                       .arg(f.theirs, 9, 'f', 3)
                       .arg(f.ours / f.theirs, 5, 'f', 2)
                       .arg(f.ourArea, 0, 'f', 4)
                       .arg(f.theirArea, 0, 'f', 4);
        }
        const double exponent = std::log(times.back() / times.front())
                                / std::log(double(shape.sizes.back()) / shape.sizes.front());
        out << QStringLiteral("  growth exponent %1\n").arg(exponent, 0, 'f', 2);
        out.flush();
    }
    return 0;
}
