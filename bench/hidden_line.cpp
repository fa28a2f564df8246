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
// With --model, the model of a run instead, over 250, 500 and 1,000 walls
// 500 long with a rectangular and an arched window, each beside a slab, in
// a square plan that grows with them,
// written to a document and opened as a user opens it, in a front
// orthographic view, in an oblique view in central projection and in an
// orthographic view steeply from above, where the plan spreads out:
//   model      createModel, per face; floor: the faces built alone;
//   candidates the orders and grids built, then pickScheme for every face:
//              its time per face and the mean and largest candidate count;
//   joining    checkPolygons, then testSamePlane and verifyAdjacent with
//              every neighbour, over 2,500 to 10,000 unit pieces in rows;
//              floor: copying the pieces.
//
// With --run, whole runs as the refresh makes them, over the same walls,
// slabs and windows, with the near plane cutting through the middle of the
// plan, in the front orthographic view and in the oblique central one:
//   run        createModel then startRemoval, per face; floor: createModel
//              alone in the same run;
//   chaining   makePolygonFromListSegment over 10^3 to 10^5 segments, the
//              four sides of squares element after element as the model
//              gives them, then with every other square open; floor:
//              copying the segments.
//
// With --row, whole runs over a long row of rooms (100, 1,000 and 2,000
// walls, and as many more as --walls adds), in the front orthographic and
// the oblique central view, with the growth exponent of each step and from
// the smallest to the largest (a time per wall that stays flat is an
// exponent of 1).
//
// With --rows, whole runs as the refresh of "Facce nascoste" makes them
// over rows of walls behind rows: the 3D benches' model, walls with two
// framed openings each in a square grid, among slabs, stairs, solids and
// objects, seen from the front in parallel projection, whole; then the long
// row of rooms in the oblique central view; both at 1,000, 2,000 and 4,000
// walls, with the exponent of each doubling.
//
//   bench_hidden_line [--runs R] [--model | --run | --row [--walls N] | --rows]

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "io/cserialize.h"
#include "scene/scene.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/gpc.h"
#include "geometry3d/hiddenlineclean.h"
#include "geometry3d/hiddenlinecompare.h"
#include "geometry3d/hiddenlinekernel.h"
#include "geometry3d/hiddenlineunit.h"
#include "support/benchsupport.h"
#include "support/modellomuri.h"
#include "support/murofinestre.h"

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
            const std::function<Figure(int)>& run, const char* counted = "outlines became holes")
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
            out << QStringLiteral("         %1 %2\n").arg(dropped).arg(QLatin1String(counted));
        out.flush();
    }
    const double exponent = std::log(times.back() / times.front()) / std::log(double(sizes.back()) / sizes.front());
    out << QStringLiteral("  growth exponent %1\n").arg(exponent, 0, 'f', 2);
    out.flush();
}

// Walls 500 long in a square of rows 300 apart, each with a rectangular and
// an arched window, and with slabs a slab 20 thick in front of each: a
// larger plan, not a denser one. Answers the plan's extent.
QRectF wallsAndSlabs(MainWindow& w, CTipoLucRec* floor, int walls, bool slabs = true)
{
    const int columns = std::max(1, int(std::ceil(std::sqrt(double(walls)))));
    const int rows = (walls + columns - 1) / columns;
    const QPointF origin(-5000, -5000);
    for (int k = 0; k < walls; ++k) {
        const QPointF at = origin + QPointF((k % columns) * 600.0, (k / columns) * 300.0);
        muroConFinestre(w, floor, at);
        if (!slabs)
            continue;
        auto* slab = new CTipoSolSpezRec(QPolygonF({at + QPointF(0, 30), at + QPointF(500, 30), at + QPointF(500, 150),
                                                    at + QPointF(0, 150)}),
                                         floor);
        slab->setMyDocument(&w);
        slab->setTipo3D(solaio);
        slab->mz = QVector<double>(4, 0);
        slab->quota = 0;
        slab->spessoreSolaio = 20;
        slab->setChiuso(true);
    }
    return QRectF(origin - QPointF(15, 15), QSizeF(columns * 600.0, rows * 300.0));
}

// The walls and slabs written to path by a window of their own, gone after,
// as the document the runs open; answers their plan.
QRectF wallsWritten(const QString& path, int walls)
{
    MainWindow w;
    CTipoLucRec* floor = w.currentLayer();
    const QRectF plan = wallsAndSlabs(w, floor, walls);
    if (!CSerialize::saveGraphics(path, &w))
        qFatal("the walls were not written");
    w.mainHdl.clear();
    w.scene()->removeItem(floor);
    delete floor;
    return plan;
}

struct ModelFigure
{
    double model = 0, faces = 0, floor = 0, candidates = 0, meanCandidates = 0;
    int count = 0, largest = 0;
};

enum class Vista
{
    Fronte,
    Obliqua,
    DallAlto
};

ModelFigure modelRun(MainWindow& w, const QRectF& area, Vista vista)
{
    HiddenLineUnit& hl = HiddenLineUnit::di(&w);
    cameraItem* camera = w.mycamera;
    switch (vista) {
    case Vista::Fronte:
        camera->setLine(QLineF(QPointF(area.center().x(), area.bottom() + 2000), area.center()));
        camera->setAltezzaCamera(150);
        break;
    case Vista::Obliqua:
        camera->setLine(QLineF(area.bottomLeft() + QPointF(-3000, 3000), area.center()));
        camera->setAltezzaCamera(3000);
        break;
    case Vista::DallAlto:
        // Steeply down on the whole plan, which so spreads out in the view.
        camera->setLine(QLineF(QPointF(area.center().x(), area.center().y() + 1000), area.center()));
        camera->setAltezzaCamera(100000);
        break;
    }
    camera->setAltezzaOsservato(vista == Vista::DallAlto ? 0 : 150);
    camera->setDistanzaMinima(100);
    camera->setDistanzaMassima(1e6);
    camera->setAngoloCampo(60);
    camera->setTipoProiezione(vista == Vista::Obliqua ? 0 : 1);

    ModelFigure f;
    QElapsedTimer clock;
    clock.start();
    hl.deinitializeView();
    if (!hl.createModel(&w))
        qFatal("no model");
    f.model = clock.nsecsElapsed() / 1e6;
    f.count = hl.nTotPoly;

    clock.restart();
    hl.buildScheme();
    double sum = 0;
    for (qint32 i = 0; i < hl.nTotPoly; ++i) {
        if (hl.pListPolygonStart[i].degenerate)
            continue;
        const int n = hl.pickScheme(i);
        sum += n;
        f.largest = std::max(f.largest, n);
    }
    f.candidates = clock.nsecsElapsed() / 1e6;
    f.meanCandidates = sum / std::max(1, hl.nTotPoly);
    hl.freeScheme();

    // The faces alone, as the builder gives them with the run's switches.
    w.gPOX.SFancheSol = w.gPOX.SFancheObj = w.gPOX.SFancheInfSupMuri = true;
    clock.restart();
    int faces = 0;
    for (CTipoLucRec* floor : qAsConst(w.mainHdl)) {
        QList<CTipiElementi*> elements;
        for (QGraphicsItem* item : w.get3DElementFromList(floor->childItems()))
            elements << CTipiElementi::di(item);
        if (elements.isEmpty())
            continue;
        CSpliFace builder(1, false);
        faces += builder.splitToFace(elements, true).size();
    }
    f.floor = clock.nsecsElapsed() / 1e6;
    f.faces = faces;
    w.initPOX();
    return f;
}

void modelFigures(const BenchHome& home, int runs, QTextStream& out)
{
    const QString path = home.path() + QStringLiteral("/modello.vlt");
    for (Vista vista : {Vista::Fronte, Vista::Obliqua, Vista::DallAlto}) {
        out << (vista == Vista::Fronte    ? "front orthographic view"
                : vista == Vista::Obliqua ? "oblique view in central projection"
                                          : "orthographic view steeply from above")
            << " (median of " << runs << " runs)\n";
        std::vector<double> perFace, perPick;
        std::vector<int> sizes;
        for (int walls : {250, 500, 1000}) {
            const QRectF plan = wallsWritten(path, walls);
            MainWindow w;
            if (!w.loadFile(path))
                qFatal("the walls were not read back");
            std::vector<ModelFigure> figures;
            for (int r = 0; r < runs; ++r)
                figures.push_back(modelRun(w, plan, vista));
            std::vector<double> model, floor, pick;
            for (const ModelFigure& f : figures) {
                model.push_back(f.model);
                floor.push_back(f.floor);
                pick.push_back(f.candidates);
            }
            const ModelFigure& f = figures.back();
            const double t = median(model), fl = median(floor), pk = median(pick);
            perFace.push_back(1000 * t / f.count);
            perPick.push_back(1000 * pk / f.count);
            sizes.push_back(f.count);
            out << QStringLiteral("  %1 walls: createModel %2 ms, %3 faces, %4 us per face; faces alone %5 ms, ratio "
                                  "%6\n")
                       .arg(walls, 5)
                       .arg(t, 8, 'f', 1)
                       .arg(f.count)
                       .arg(1000 * t / f.count, 6, 'f', 2)
                       .arg(fl, 8, 'f', 1)
                       .arg(t / fl, 5, 'f', 2);
            out << QStringLiteral("             candidates %1 ms, %2 us per face; mean %3, largest %4 of %5\n")
                       .arg(pk, 8, 'f', 1)
                       .arg(1000 * pk / f.count, 6, 'f', 2)
                       .arg(f.meanCandidates, 0, 'f', 1)
                       .arg(f.largest)
                       .arg(f.count);
            out.flush();
            HiddenLineUnit::di(&w).deinitializeView();
            HiddenLineUnit::di(&w).deinitializeModel();
        }
        out << QStringLiteral("  growth exponent, createModel %1, candidates %2\n")
                   .arg(1 + std::log(perFace.back() / perFace.front()) / std::log(double(sizes.back()) / sizes.front()),
                        0, 'f', 2)
                   .arg(1 + std::log(perPick.back() / perPick.front()) / std::log(double(sizes.back()) / sizes.front()),
                        0, 'f', 2);
        out.flush();
    }
}

struct RunFigure
{
    double model = 0, whole = 0;
    int count = 0, pieces = 0, outlines = 0;
    long comparisons = 0;
};

// section: the near plane through the middle of the plan, else in front
// of it all.
RunFigure wholeRun(MainWindow& w, const QRectF& area, bool central, bool section = true)
{
    HiddenLineUnit& hl = HiddenLineUnit::di(&w);
    cameraItem* camera = w.mycamera;
    double distance = 0;
    if (central) {
        camera->setLine(QLineF(area.bottomLeft() + QPointF(-3000, 3000), area.center()));
        camera->setAltezzaCamera(3000);
        distance = std::hypot(std::hypot(area.width() / 2 + 3000, area.height() / 2 + 3000), 3000 - 150);
    } else {
        camera->setLine(QLineF(QPointF(area.center().x(), area.bottom() + 2000), area.center()));
        camera->setAltezzaCamera(150);
        distance = area.height() / 2 + 2000;
    }
    camera->setAltezzaOsservato(150);
    // The section through the middle of the plan: in the front view along
    // the axes of the middle row of walls.
    camera->setDistanzaMinima(!section ? 100 : central ? distance : distance - 15);
    camera->setDistanzaMassima(1e6);
    camera->setAngoloCampo(60);
    camera->setTipoProiezione(central ? 0 : 1);

    RunFigure f;
    QElapsedTimer clock;
    hl.deinitializeView();
    clock.start();
    if (!hl.createModel(&w))
        qFatal("no model");
    f.model = clock.nsecsElapsed() / 1e6;
    hl.deinitializeView();
    clock.restart();
    if (!hl.createModel(&w))
        qFatal("no model");
    hl.forceRemoval = true;
    hl.startRemoval(&w);
    f.whole = clock.nsecsElapsed() / 1e6;
    f.count = hl.nTotPoly;
    f.pieces = hl.nPolDraw;
    f.outlines = hl.nTotPolSezSmall;
    f.comparisons = hl.hiddenLineComparisons();
    return f;
}

// The medians of runs whole runs over the drawing at path, opened as the
// user opens it, with the last run's figures.
struct Medians
{
    double whole = 0, model = 0;
    RunFigure last;
};

Medians wholeRuns(const QString& path, const QRectF& plan, bool central, int runs, bool section = true)
{
    MainWindow w;
    if (!w.loadFile(path))
        qFatal("the drawing was not read back");
    std::vector<double> model, whole;
    Medians m;
    for (int r = 0; r < runs; ++r) {
        m.last = wholeRun(w, plan, central, section);
        model.push_back(m.last.model);
        whole.push_back(m.last.whole);
    }
    m.whole = median(whole);
    m.model = median(model);
    HiddenLineUnit::di(&w).deinitializeView();
    HiddenLineUnit::di(&w).deinitializeModel();
    return m;
}

void runFigures(const BenchHome& home, int runs, QTextStream& out)
{
    const QString path = home.path() + QStringLiteral("/modello.vlt");
    for (bool central : {false, true}) {
        out << (central ? "whole runs, oblique view in central projection" : "whole runs, front orthographic view")
            << " (median of " << runs << " runs)\n";
        std::vector<double> perFace;
        for (int walls : {250, 500, 1000}) {
            const QRectF plan = wallsWritten(path, walls);
            const Medians run = wholeRuns(path, plan, central, runs);
            const RunFigure& f = run.last;
            const double t = run.whole, m = run.model;
            perFace.push_back(1000 * t / std::max(1, f.count));
            out << QStringLiteral("  %1 walls: createModel and startRemoval %2 ms, %3 faces, %4 us per face; "
                                  "createModel alone %5 ms, ratio %6\n")
                       .arg(walls, 5)
                       .arg(t, 9, 'f', 1)
                       .arg(f.count)
                       .arg(perFace.back(), 7, 'f', 2)
                       .arg(m, 8, 'f', 1)
                       .arg(t / m, 6, 'f', 2);
            out << QStringLiteral("             %1 visible pieces, %2 section outlines\n").arg(f.pieces).arg(f.outlines);
            out.flush();
        }
        out << QStringLiteral("  time per face, 1000 walls over 250: %1 times\n")
                   .arg(perFace.back() / perFace.front(), 0, 'f', 2);
        out.flush();
    }
}

// Rooms 500 by 400 side by side in one long row, four walls each, the front
// one with its two windows: the plan grows along one axis only. Answers the
// plan's extent.
QRectF rowOfRooms(MainWindow& w, CTipoLucRec* floor, int walls)
{
    const int rooms = std::max(1, walls / 4);
    for (int k = 0; k < rooms; ++k) {
        const QPointF at(k * 530.0, 0);
        muroConFinestre(w, floor, at);
        const QLineF others[3] = {QLineF(0, 400, 500, 400), QLineF(0, 0, 0, 400), QLineF(500, 0, 500, 400)};
        for (const QLineF& axis : others) {
            auto* wall = new CTipoMurRec(floor, &w);
            wall->setPos(at);
            wall->setAxe(axis.p1(), axis.p2());
            wall->setSpessP(15, 15);
            wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
            wall->setAltezP(300, 300);
        }
    }
    return QRectF(-15, -15, rooms * 530.0, 430);
}

// Ends a size's line: the growth exponent from the size before, if any.
void stepExponent(QTextStream& out, const std::vector<int>& sizes, const std::vector<double>& times)
{
    const std::size_t k = times.size() - 1;
    if (k > 0)
        out << QStringLiteral("; exponent from %1 walls %2")
                   .arg(sizes[k - 1])
                   .arg(std::log(times[k] / times[k - 1]) / std::log(double(sizes[k]) / sizes[k - 1]), 0, 'f', 2);
    out << '\n';
}

void rowFigures(const BenchHome& home, int runs, const std::vector<int>& sizes, QTextStream& out)
{
    const QString path = home.path() + QStringLiteral("/fila.vlt");
    for (bool central : {false, true}) {
        out << (central ? "a row of rooms, oblique view in central projection"
                        : "a row of rooms, front orthographic view")
            << " (median of " << runs << " runs)\n";
        std::vector<double> times;
        for (int walls : sizes) {
            QRectF plan;
            {
                MainWindow writer;
                CTipoLucRec* floor = writer.currentLayer();
                plan = rowOfRooms(writer, floor, walls);
                if (!CSerialize::saveGraphics(path, &writer))
                    qFatal("the rooms were not written");
            }
            const Medians run = wholeRuns(path, plan, central, runs);
            const RunFigure& f = run.last;
            const double t = run.whole, m = run.model;
            times.push_back(t);
            out << QStringLiteral("  %1 walls: createModel and startRemoval %2 ms, %3 faces; createModel alone %4 ms, "
                                  "ratio %5; %6 visible pieces")
                       .arg(walls, 5)
                       .arg(t, 9, 'f', 1)
                       .arg(f.count)
                       .arg(m, 8, 'f', 1)
                       .arg(t / m, 6, 'f', 2)
                       .arg(f.pieces);
            stepExponent(out, sizes, times);
            out.flush();
        }
        out << QStringLiteral("  growth exponent %1\n")
                   .arg(std::log(times.back() / times.front()) / std::log(double(sizes.back()) / sizes.front()), 0,
                        'f', 2);
        out.flush();
    }
}

// Rows of walls behind rows, in front of the camera whole, from the front:
// the walls with their windows alone, then the 3D benches' model, walls
// with two openings and their frames among slabs, stairs, solids and
// objects; then the row of rooms from the oblique view; each size beside
// the one before.
void rowsFigures(const BenchHome& home, int runs, QTextStream& out)
{
    const std::vector<int> sizes{1000, 2000, 4000};
    const QString path = home.path() + QStringLiteral("/file.vlt");
    std::vector<double> times;
    for (int model = 0; model < 2; ++model) {
        out << (model == 0 ? "rows of walls with a rectangular and an arched window behind each other"
                           : "rows of the 3D benches' walls with framed openings behind each other")
            << ", front orthographic view, whole (median of " << runs << " runs)\n";
        times.clear();
        for (int walls : sizes) {
            QRectF plan;
            {
                MainWindow writer;
                if (model == 0) {
                    plan = wallsAndSlabs(writer, writer.currentLayer(), walls, false);
                } else {
                    riempiModello(&writer, walls);
                    const int columns = int(std::ceil(std::sqrt(double(walls))));
                    plan = QRectF(-columns * 250.0 - 15, -columns * 250.0 - 15, columns * 500.0 + 30,
                                  columns * 500.0 + 400);
                }
                if (!CSerialize::saveGraphics(path, &writer))
                    qFatal("the walls were not written");
            }
            const Medians run = wholeRuns(path, plan, false, runs, false);
            const RunFigure& f = run.last;
            times.push_back(run.whole);
            out << QStringLiteral("  %1 walls: createModel and startRemoval %2 ms, %3 faces (%4 a wall); createModel "
                                  "alone %5 ms, ratio %6; %7 visible pieces, %8 comparisons a face")
                       .arg(walls, 5)
                       .arg(run.whole, 9, 'f', 1)
                       .arg(f.count)
                       .arg(double(f.count) / walls, 0, 'f', 0)
                       .arg(run.model, 8, 'f', 1)
                       .arg(run.whole / run.model, 6, 'f', 2)
                       .arg(f.pieces)
                       .arg(double(f.comparisons) / std::max(1, f.count), 0, 'f', 1);
            stepExponent(out, sizes, times);
            out.flush();
        }
    }
    const QString rooms = home.path() + QStringLiteral("/fila.vlt");
    out << "a row of rooms, oblique view in central projection (median of " << runs << " runs)\n";
    times.clear();
    for (int walls : sizes) {
        QRectF plan;
        {
            MainWindow writer;
            plan = rowOfRooms(writer, writer.currentLayer(), walls);
            if (!CSerialize::saveGraphics(rooms, &writer))
                qFatal("the rooms were not written");
        }
        const Medians run = wholeRuns(rooms, plan, true, runs);
        times.push_back(run.whole);
        out << QStringLiteral("  %1 walls: createModel and startRemoval %2 ms, %3 faces; createModel alone %4 ms, "
                              "ratio %5; %6 visible pieces, %7 comparisons a face")
                   .arg(walls, 5)
                   .arg(run.whole, 9, 'f', 1)
                   .arg(run.last.count)
                   .arg(run.model, 8, 'f', 1)
                   .arg(run.whole / run.model, 6, 'f', 2)
                   .arg(run.last.pieces)
                   .arg(double(run.last.comparisons) / std::max(1, run.last.count), 0, 'f', 1);
        stepExponent(out, sizes, times);
        out.flush();
    }
}

// Squares of side 10 in rows, their sides one after the other per element;
// with open, every other square lacks a side and leaves an open line.
Figure chainingRun(int n, bool open)
{
    HiddenLineUnit hl;
    hl.perspectiveOn = false;
    std::vector<tipoSeg> segments;
    segments.reserve(std::size_t(n));
    const int side = int(std::ceil(std::sqrt(n / 3.0)));
    for (int k = 0; int(segments.size()) < n; ++k) {
        const double x = 20.0 * (k % side), y = 20.0 * (k / side);
        const double corners[5][2] = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}, {x, y}};
        for (int e = 0; e < 4 && int(segments.size()) < n; ++e) {
            if (open && k % 2 == 1 && e == 2)
                continue;
            tipoSeg s;
            s.x1 = corners[e][0];
            s.y1 = corners[e][1];
            s.x2 = corners[e + 1][0];
            s.y2 = corners[e + 1][1];
            s.tag = k;
            segments.push_back(s);
        }
    }
    hl.resetSez();
    delete[] hl.advancedLines;
    hl.pListPolSez = new gpc_polygon[std::size_t(n)];
    for (int i = 0; i < n; ++i)
        zeroPol(&hl.pListPolSez[i]);
    hl.nTotPolSez = 0;
    hl.advancedLines = new tipoSeg[std::size_t(n)];
    hl.lastObjAdvancedLines = 0;
    Figure f;
    QElapsedTimer clock;
    clock.start();
    hl.makePolygonFromListSegment(segments.data(), n);
    f.ms = clock.nsecsElapsed() / 1e6;
    f.dropped = hl.nTotPolSez;
    hl.resetSez();
    delete[] hl.advancedLines;
    hl.advancedLines = nullptr;
    hl.lastObjAdvancedLines = 0;
    clock.restart();
    std::vector<tipoSeg> copy(segments);
    f.floorMs = std::max(clock.nsecsElapsed() / 1e6, 1e-3);
    return f;
}

// Unit squares in rows of 100, as the removal leaves a wall's pieces.
Figure joiningRun(int n)
{
    HiddenLineUnit hl;
    hl.perspectiveOn = false;
    hl.deinitializeView();
    std::vector<gpc_polygon> pieces(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        face(pieces[std::size_t(i)], square(i % 100, i / 100, 1, 0));
    hl.nPolDraw = n;
    hl.pListPolDraw = new gpc_polygon[std::size_t(n)];
    for (int i = 0; i < n; ++i)
        copyPol(&hl.pListPolDraw[i], &pieces[std::size_t(i)]);
    hl.removeOK = 1;
    Figure f;
    QElapsedTimer clock;
    clock.start();
    hl.checkPolygons(nullptr);
    int adjacent = 0;
    for (int i = 0; i < n; ++i)
        for (int j : {i + 1, i + 100})
            if (j < n && testSamePlane(&hl.pListPolDraw[i], &hl.pListPolDraw[j])
                && hl.verifyAdjacent(&hl.pListPolDraw[i], &hl.pListPolDraw[j], true, nullptr))
                ++adjacent;
    f.ms = clock.nsecsElapsed() / 1e6;
    f.dropped = adjacent;
    hl.deinitializeView();
    hl.removeOK = 0;
    clock.restart();
    std::vector<gpc_polygon> copies(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        copyPol(&copies[i], &pieces[i]);
    f.floorMs = clock.nsecsElapsed() / 1e6;
    freeAll(copies);
    freeAll(pieces);
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QApplication app(argc, argv);
    int runs = 5;
    const QStringList args = app.arguments();
    if (args.contains(QLatin1String("--run"))) {
        for (int i = 1; i + 1 < args.size(); ++i)
            if (args[i] == QLatin1String("--runs"))
                runs = std::max(1, args[i + 1].toInt());
        QTextStream out(stdout);
        runFigures(home, runs, out);
        defaultParametriVR();
        report(out, "makePolygonFromListSegment, segments", {1000, 10000, 100000}, std::min(runs, 3),
               [](int n) { return chainingRun(n, false); }, "closed outlines");
        report(out, "makePolygonFromListSegment, segments, every other square open", {1000, 10000, 100000},
               std::min(runs, 3), [](int n) { return chainingRun(n, true); }, "closed outlines");
        home.leaveNow();
    }
    if (args.contains(QLatin1String("--row"))) {
        std::vector<int> sizes{100, 1000, 2000};
        for (int i = 1; i + 1 < args.size(); ++i) {
            if (args[i] == QLatin1String("--runs"))
                runs = std::max(1, args[i + 1].toInt());
            if (args[i] == QLatin1String("--walls"))
                sizes.push_back(args[i + 1].toInt());
        }
        QTextStream out(stdout);
        rowFigures(home, std::min(runs, 3), sizes, out);
        home.leaveNow();
    }
    if (args.contains(QLatin1String("--rows"))) {
        for (int i = 1; i + 1 < args.size(); ++i)
            if (args[i] == QLatin1String("--runs"))
                runs = std::max(1, args[i + 1].toInt());
        QTextStream out(stdout);
        rowsFigures(home, std::min(runs, 3), out);
        home.leaveNow();
    }
    if (args.contains(QLatin1String("--model"))) {
        for (int i = 1; i + 1 < args.size(); ++i)
            if (args[i] == QLatin1String("--runs"))
                runs = std::max(1, args[i + 1].toInt());
        QTextStream out(stdout);
        modelFigures(home, runs, out);
        defaultParametriVR();
        report(out, "checkPolygons and the neighbour tests, unit pieces", {2500, 5000, 10000}, runs, joiningRun,
               "pairs found adjacent");
        home.leaveNow();
    }
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
    }
    defaultParametriVR();
    QTextStream out(stdout);
    report(out, "compareFace, quad pairs", {10000, 31623, 100000}, runs, compareRun);
    report(out, "cleanPolygon, vertices of one ring", {10000, 31623, 100000}, runs, cleanRun);
    report(out, "findPolHole, outlines", {999, 3162, 9999}, runs, [](int n) { return holesRun(n, false); });
    report(out, "restarting scan of every pair, outlines", {99, 300, 999}, std::min(runs, 3),
           [](int n) { return holesRun(n, true); });
    return 0;
}
