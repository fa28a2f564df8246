// Time per item of the hidden-line removal's face steps, each beside the
// floor it cannot beat, at three sizes with the growth exponent (a flat time
// per item is an exponent of 1):
//   compare  compareFace over n pairs of quads: a third hidden behind an
//            occluder, a third in front of it, a third cutting through it;
//            floor: the one clipper difference per pair;
//   clean    cleanPolygon on one ring of n vertices, every vertex doubled and
//            every fourth corner spiked; floor: copying the ring;
//   holes    findPolHole over n outlines, nested threes (outer, hole,
//            island) in a shuffled list; floor: one clipper difference per
//            outline. A restarting scan of every pair, at a third of the
//            sizes, shows what nesting costs without the grid.
//
//   bench_hidden_line [--runs R]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "geometry3d/gpc.h"
#include "geometry3d/hiddenlineclean.h"
#include "geometry3d/hiddenlinecompare.h"
#include "geometry3d/hiddenlinekernel.h"
#include "geometry3d/hiddenlineunit.h"
#include "support/benchsupport.h"

namespace {

void ring(gpc_polygon& p, const std::vector<gpc_point>& points, int hole = 0)
{
    gpc_contour c;
    c.vertex_count = int(points.size());
    c.vertices = const_cast<gpc_point*>(points.data());
    gpc_add_contour(&p, &c, hole);
}

void face(gpc_polygon& p, const std::vector<gpc_point>& points)
{
    zeroPol(&p);
    ring(p, points);
    setPlaneToPol(&p);
    p.view_plane = p.plane;
    makeBoundRectPol(&p);
}

std::vector<gpc_point> square(double x, double y, double side, double z)
{
    return {{x, y, z, 1}, {x + side, y, z, 1}, {x + side, y + side, z, 1}, {x, y + side, z, 1}};
}

void freeAll(std::vector<gpc_polygon>& list)
{
    for (gpc_polygon& p : list)
        gpc_free_polygon(&p);
    list.clear();
}

// Pairs spread over a square of side 1000 cm per hundred pairs.
void pairs(int n, std::vector<gpc_polygon>& faces, std::vector<gpc_polygon>& occluders)
{
    faces.resize(std::size_t(n));
    occluders.resize(std::size_t(n));
    const int side = int(std::ceil(std::sqrt(double(n))));
    for (int i = 0; i < n; ++i) {
        const double x = 100.0 * (i % side), y = 100.0 * (i / side);
        switch (i % 3) {
        case 0: // behind
            face(faces[std::size_t(i)], square(x, y, 50, 0));
            face(occluders[std::size_t(i)], square(x + 25, y + 10, 50, 30));
            break;
        case 1: // in front
            face(faces[std::size_t(i)], square(x, y, 50, 30));
            face(occluders[std::size_t(i)], square(x + 25, y + 10, 50, 0));
            break;
        default: // tilted through a flat one
            face(faces[std::size_t(i)], {{x, y, 0, 1}, {x + 50, y, 50, 1}, {x + 50, y + 50, 50, 1}, {x, y + 50, 0, 1}});
            face(occluders[std::size_t(i)], square(x + 5, y + 5, 40, 25));
            break;
        }
    }
}

struct Figure
{
    double ms = 0;
    double floorMs = 0;
    int dropped = -1; // outlines that became holes
};

Figure compareRun(int n)
{
    std::vector<gpc_polygon> faces, occluders;
    pairs(n, faces, occluders);
    std::vector<gpc_polygon> work(faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i)
        copyPol(&work[i], &faces[i]);
    Figure f;
    QElapsedTimer clock;
    clock.start();
    for (std::size_t i = 0; i < work.size(); ++i)
        compareFace(&work[i], &occluders[i], &work[i]);
    f.ms = clock.nsecsElapsed() / 1e6;
    freeAll(work);
    work.resize(faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i)
        copyPol(&work[i], &faces[i]);
    clock.restart();
    for (std::size_t i = 0; i < work.size(); ++i)
        gpc_polygon_clip(gpc_difference, &work[i], &occluders[i], &work[i]);
    f.floorMs = clock.nsecsElapsed() / 1e6;
    freeAll(work);
    freeAll(faces);
    freeAll(occluders);
    return f;
}

Figure cleanRun(int n)
{
    std::vector<gpc_point> points;
    const int corners = n / 2;
    for (int i = 0; points.size() < std::size_t(n); ++i) {
        const double a = 2 * M_PI * i / corners;
        const gpc_point p{1e5 * std::cos(a), 1e5 * std::sin(a), 0, 1};
        points.push_back(p);
        points.push_back({p.x + 0.001, p.y, 0, 1});
        if (i % 4 == 3) {
            points.push_back({p.x * 1.01, p.y * 1.01, 0, 1});
            points.push_back(p);
        }
    }
    points.resize(std::size_t(n));
    gpc_polygon source;
    ring(source, points);
    Figure f;
    gpc_polygon work;
    copyPol(&work, &source);
    QElapsedTimer clock;
    clock.start();
    cleanPolygon(&work, nullptr);
    f.ms = clock.nsecsElapsed() / 1e6;
    gpc_free_polygon(&work);
    clock.restart();
    copyPol(&work, &source);
    f.floorMs = clock.nsecsElapsed() / 1e6;
    gpc_free_polygon(&work);
    gpc_free_polygon(&source);
    return f;
}

std::vector<gpc_polygon> nested(int n)
{
    std::vector<gpc_polygon> list;
    const int threes = n / 3;
    const int side = int(std::ceil(std::sqrt(double(threes))));
    for (int i = 0; i < threes; ++i) {
        const double x = 100.0 * (i % side), y = 100.0 * (i / side);
        for (double inset : {0.0, 15.0, 30.0}) {
            list.emplace_back();
            face(list.back(), square(x + inset, y + inset, 80 - 2 * inset, 0));
        }
    }
    std::mt19937 rng(137);
    std::shuffle(list.begin(), list.end(), rng);
    return list;
}

// Every pair, starting over after each nesting found, as a plain scan does.
void restartingScan(std::vector<gpc_polygon>& list)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = 0; j < list.size(); ++j) {
            if (i == j || list[j].degenerate)
                continue;
            gpc_polygon rest;
            gpc_polygon_clip(gpc_difference, &list[j], &list[i], &rest);
            const bool inside = rest.contour_count == 0;
            gpc_free_polygon(&rest);
            if (inside) {
                list[j].degenerate = 1;
                gpc_add_contour(&list[i], &list[j].contours[0], 1);
                j = std::size_t(-1);
            }
        }
    }
}

Figure holesRun(int n, bool scan)
{
    std::vector<gpc_polygon> list = nested(n);
    Figure f;
    QElapsedTimer clock;
    clock.start();
    if (scan)
        restartingScan(list);
    else
        findPolHole(list.data(), int(list.size()));
    f.ms = clock.nsecsElapsed() / 1e6;
    f.dropped = int(std::count_if(list.begin(), list.end(), [](const gpc_polygon& p) { return p.degenerate != 0; }));
    freeAll(list);
    list = nested(n);
    clock.restart();
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        gpc_polygon rest;
        gpc_polygon_clip(gpc_difference, &list[i], &list[i + 1], &rest);
        gpc_free_polygon(&rest);
    }
    f.floorMs = clock.nsecsElapsed() / 1e6;
    freeAll(list);
    return f;
}

void report(QTextStream& out, const char* name, const std::vector<int>& sizes, int runs,
            const std::function<Figure(int)>& run)
{
    out << name << " (median of " << runs << " runs)\n";
    std::vector<double> times;
    for (int n : sizes) {
        std::vector<double> ms, floors;
        int dropped = -1;
        for (int r = 0; r < runs; ++r) {
            const Figure f = run(n);
            ms.push_back(f.ms);
            floors.push_back(f.floorMs);
            dropped = f.dropped;
        }
        const double t = median(ms), floor = median(floors);
        times.push_back(t);
        out << QStringLiteral("  n %1: %2 ms, %3 us per item; floor %4 ms, ratio %5\n")
                   .arg(n, 6)
                   .arg(t, 9, 'f', 3)
                   .arg(1000 * t / n, 7, 'f', 3)
                   .arg(floor, 9, 'f', 3)
                   .arg(t / floor, 6, 'f', 2);
        if (dropped >= 0)
            out << QStringLiteral("         %1 outlines became holes\n").arg(dropped);
        out.flush();
    }
    const double exponent = std::log(times.back() / times.front()) / std::log(double(sizes.back()) / sizes.front());
    out << QStringLiteral("  growth exponent %1\n").arg(exponent, 0, 'f', 2);
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QCoreApplication app(argc, argv);
    int runs = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
    }
    initGlobalVR();
    perspectiveOn = false;
    QTextStream out(stdout);
    report(out, "compareFace, quad pairs", {10000, 31623, 100000}, runs, compareRun);
    report(out, "cleanPolygon, vertices of one ring", {10000, 31623, 100000}, runs, cleanRun);
    report(out, "findPolHole, outlines", {999, 3162, 9999}, runs, [](int n) { return holesRun(n, false); });
    report(out, "restarting scan of every pair, outlines", {99, 300, 999}, std::min(runs, 3),
           [](int n) { return holesRun(n, true); });
    return 0;
}
