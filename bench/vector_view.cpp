// The wait of the vector view's refresh, as the user meets it, and of the
// joining of faces alone:
//   refresh  the refresh button in each mode ("Wireframe", "Facce nascoste",
//            "Facce unificate") over 100, 1,000 and 4,000 walls 500 long
//            with a rectangular and an arched window, in rows, seen from the
//            front in an orthographic view; step by step (model, removal,
//            joining, drawing) and whole; reference: the model step alone,
//            so the ratio says what the rest costs;
//   joining  joinFace alone over coplanar grids of 10^3, 10^4 and 10^5 unit
//            squares, one colour per block of 10 x 10 squares; reference:
//            copying the pieces; the time per face and the growth exponent
//            (a flat time per face is an exponent of 1).
//
//   bench_vector_view [--runs R] [--walls 100,1000,4000] [--faces 1000,10000,100000]

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "geometry3d/hiddenlinecompare.h"
#include "geometry3d/hiddenlinekernel.h"
#include "geometry3d/hiddenlineunit.h"
#include "support/benchsupport.h"
#include "support/murofinestre.h"

namespace {

// Gives the numbers after the key, split at the commas, or the defaults when the key is missing or
// is the last argument. The order typed is kept, and it matters: the growth exponent compares the
// first size with the last.
QList<int> sizes(const QStringList& args, const QString& key, QList<int> otherwise)
{
    const int at = args.indexOf(key);
    if (at < 0 || at + 1 >= args.size())
        return otherwise;
    QList<int> out;
    for (const QString& part : args[at + 1].split(QLatin1Char(',')))
        out << part.toInt();
    return out;
}

// Rows of walls 600 apart, 20 a row, each row 400 behind the last.
QRectF walls(MainWindow& w, int n)
{
    // The walls go into the window's current layer, and each one's 500 x 30 outline is added to
    // the plan that the camera is then aimed at.
    CTipoLucRec* floor = w.currentLayer();
    floor->setLcVis3D(true);
    QRectF plan;
    for (int i = 0; i < n; ++i) {
        // Wall 45 is column 5 of row 2, so it stands at (3000, -800). Rows go towards negative y,
        // away from the camera.
        const QPointF at(600.0 * (i % 20), -400.0 * (i / 20));
        muroConFinestre(w, floor, at);
        plan |= QRectF(at, QSizeF(500, 30));
    }
    cameraItem* camera = w.mycamera;
    // The eye stands 2000 in front of the plan's near edge and looks at its centre. For 100 walls
    // the plan runs from y -1600 to 30, so the line goes from (5950, 2030) to (5950, -785). The
    // points are mapped because setLine takes them in the camera's own coordinates.
    camera->setLine(QLineF(camera->mapFromScene(QPointF(plan.center().x(), plan.bottom() + 2000)),
                           camera->mapFromScene(plan.center())));
    camera->setAltezzaCamera(150);
    camera->setAltezzaOsservato(150);
    // The range covers the whole plan: the near limit falls within the 2000 of free ground, and
    // the 200 rows of 4,000 walls end about 81,600 from the eye.
    camera->setDistanzaMinima(100);
    camera->setDistanzaMassima(1e7);
    camera->setAngoloCampo(60);
    camera->setTipoProiezione(1);
    return plan;
}

// Times are in milliseconds. The first four come from the stepped pass, while whole and modelAlone
// are timed on their own, so the four need not add up to whole.
struct Steps
{
    double model = 0, removal = 0, joining = 0, drawing = 0, whole = 0, modelAlone = 0;
    int faces = 0, pieces = 0, joined = 0;
};

// The refresh's own steps, as aggiornaVistaVettoriale takes them, then the
// refresh itself, then the model alone.
Steps refresh(MainWindow& w, int mode)
{
    HiddenLineUnit& hl = HiddenLineUnit::di(&w);
    Steps s;
    QElapsedTimer clock;
    {
        HiddenLineRun run(hl);
        // The old view and drawing are cleared before the clock starts, so the model step does not
        // pay for them.
        hl.deinitializeView();
        w.getVectorScene()->clear();
        hl.removeOK = qint16(mode);
        hl.forceCreateModel = true;
        // Mode 0 forces neither step, mode 1 the removal only, mode 2 the removal and the joining.
        // A step left out still has its clock read, and shows as about 0 ms.
        hl.forceRemoval = mode >= 1;
        hl.forceUnion = mode == 2;
        clock.start();
        hl.createModel(&w);
        s.model = clock.nsecsElapsed() / 1e6;
        s.faces = hl.nTotPoly;
        clock.restart();
        if (hl.forceRemoval)
            hl.startRemoval(&w);
        s.removal = clock.nsecsElapsed() / 1e6;
        s.pieces = hl.nPolDraw;
        clock.restart();
        if (hl.forceUnion)
            hl.joinFace(&w);
        s.joining = clock.nsecsElapsed() / 1e6;
        s.joined = hl.nPolDrawSmall;
        clock.restart();
        hl.drawRect(&w);
        // Settling is inside the timed span, so the work it waits for counts as drawing.
        settle();
        s.drawing = clock.nsecsElapsed() / 1e6;
    }
    // The combo is set to the same mode before the clock restarts, so the whole refresh is timed
    // without the change of index.
    w.findChild<QComboBox*>(QStringLiteral("comboBox_remove_hidden"))->setCurrentIndex(mode);
    clock.restart();
    w.aggiornaVistaVettoriale();
    settle();
    s.whole = clock.nsecsElapsed() / 1e6;
    hl.deinitializeView();
    clock.restart();
    hl.createModel(&w);
    s.modelAlone = clock.nsecsElapsed() / 1e6;
    return s;
}

// Each pair of mode and size gets a new window, and its runs share that window and its walls.
void refreshFigures(const QList<int>& counts, int runs, QTextStream& out)
{
    const char* const names[] = {"Wireframe", "Facce nascoste", "Facce unificate"};
    for (int mode = 0; mode < 3; ++mode) {
        out << "refresh, " << names[mode] << ", front orthographic view (median of " << runs << " runs)\n";
        for (int n : counts) {
            MainWindow w;
            walls(w, n);
            std::vector<Steps> all;
            for (int r = 0; r < runs; ++r)
                all.push_back(refresh(w, mode));
            // The median of one field over all the runs, the field chosen by a pointer to member.
            const auto med = [&](double Steps::*field) {
                std::vector<double> v;
                for (const Steps& s : all)
                    v.push_back(s.*field);
                return median(v);
            };
            // The counts are those of the last run; only the times are medians.
            const Steps& last = all.back();
            const double whole = med(&Steps::whole), alone = med(&Steps::modelAlone);
            out << QStringLiteral("  %1 walls, %2 faces, %3 pieces, %4 joined: model %5 ms, removal %6 ms, joining "
                                  "%7 ms, drawing %8 ms; whole refresh %9 ms; model alone %10 ms, ratio %11\n")
                       .arg(n, 5)
                       .arg(last.faces)
                       .arg(last.pieces)
                       .arg(last.joined)
                       .arg(med(&Steps::model), 0, 'f', 1)
                       .arg(med(&Steps::removal), 0, 'f', 1)
                       .arg(med(&Steps::joining), 0, 'f', 1)
                       .arg(med(&Steps::drawing), 0, 'f', 1)
                       .arg(whole, 0, 'f', 1)
                       .arg(alone, 0, 'f', 1)
                       .arg(whole / std::max(alone, 1e-3), 0, 'f', 2);
            out.flush();
            HiddenLineUnit::di(&w).deinitializeView();
            HiddenLineUnit::di(&w).deinitializeModel();
        }
    }
}

// Makes a unit square with its lower corner at (x, y) as a single contour, not a hole. The corners
// are a local array, so the polygon relies on gpc_add_contour copying them. The plane is worked
// out from the contour and then copied to view_plane, so that order must stay. The caller frees
// the polygon.
void square(gpc_polygon& p, double x, double y, float shade)
{
    zeroPol(&p);
    gpc_point corners[4] = {{x, y, 0, 1}, {x + 1, y, 0, 1}, {x + 1, y + 1, 0, 1}, {x, y + 1, 0, 1}};
    gpc_contour c;
    c.vertex_count = 4;
    c.vertices = corners;
    gpc_add_contour(&p, &c, 0);
    setPlaneToPol(&p);
    p.view_plane = p.plane;
    makeBoundRectPol(&p);
    p.red = p.green = p.blue = shade;
}

struct JoinFigure
{
    double ms = 0, floorMs = 0;
    int joined = 0;
};

// Times joinFace on a list put straight into the unit, with no model made, then times a plain copy
// of the same pieces as the reference.
JoinFigure joiningRun(MainWindow& w, int n)
{
    HiddenLineUnit& hl = HiddenLineUnit::di(&w);
    // The grid is the smallest square that holds n: 1,000 faces give a side of 32, with 31 full
    // rows and 8 squares in the last.
    const int side = int(std::ceil(std::sqrt(double(n))));
    std::vector<gpc_polygon> pieces(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The blocks alternate like a chessboard between 0.25 and 0.75: column 12, row 3 is in
        // block (1, 0), an odd sum, so 0.75.
        const int col = i % side, row = i / side;
        // One colour per block of 10 x 10.
        const float shade = float(((col / 10) + (row / 10)) % 2) * 0.5f + 0.25f;
        square(pieces[std::size_t(i)], col, row, shade);
    }
    hl.deinitializeView();
    hl.pListPolDraw = new gpc_polygon[std::size_t(n)];
    hl.nPolDraw = n;
    for (int i = 0; i < n; ++i) {
        // new[] leaves a plain struct's fields unset, so each is zeroed before the copy. The
        // vector of copies below starts zeroed.
        zeroPol(&hl.pListPolDraw[i]);
        copyPol(&hl.pListPolDraw[i], &pieces[std::size_t(i)]);
    }
    // Only the joining is forced, so the list just filled is what joinFace works on.
    hl.removeOK = 1;
    hl.forceCreateModel = false;
    hl.forceRemoval = false;
    hl.forceUnion = true;
    JoinFigure f;
    QElapsedTimer clock;
    clock.start();
    hl.joinFace(&w);
    f.ms = clock.nsecsElapsed() / 1e6;
    // Read before deinitializeView drops the view's results.
    f.joined = hl.nPolDrawSmall;
    hl.deinitializeView();
    clock.restart();
    // The allocation of the vector is part of the reference time.
    std::vector<gpc_polygon> copies(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        copyPol(&copies[i], &pieces[i]);
    f.floorMs = clock.nsecsElapsed() / 1e6;
    for (gpc_polygon& p : copies)
        gpc_free_polygon(&p);
    for (gpc_polygon& p : pieces)
        gpc_free_polygon(&p);
    return f;
}

void joiningFigures(const QList<int>& counts, int runs, QTextStream& out)
{
    MainWindow w;
    out << "joinFace alone, coplanar unit squares, one colour per 10 x 10 block (median of " << runs << " runs)\n";
    std::vector<double> perFace;
    for (int n : counts) {
        std::vector<double> t, fl;
        JoinFigure f;
        for (int r = 0; r < runs; ++r) {
            f = joiningRun(w, n);
            t.push_back(f.ms);
            fl.push_back(f.floorMs);
        }
        const double ms = median(t), floorMs = median(fl);
        // Microseconds per face: 50 ms over 1,000 faces is 50.
        perFace.push_back(1000 * ms / n);
        out << QStringLiteral("  %1 faces: %2 ms, %3 us per face, %4 joined; copying %5 ms, ratio %6\n")
                   .arg(n, 7)
                   .arg(ms, 0, 'f', 1)
                   .arg(1000 * ms / n, 0, 'f', 2)
                   .arg(f.joined)
                   .arg(floorMs, 0, 'f', 2)
                   .arg(ms / std::max(floorMs, 1e-3), 0, 'f', 1);
        out.flush();
    }
    // If the total time grows as n to the power e, the time per face grows as e - 1, hence the 1
    // added back. A time per face that doubles over 100 times the faces gives about 1.15. It takes
    // at least two sizes.
    if (perFace.size() >= 2)
        out << QStringLiteral("  growth exponent %1\n")
                   .arg(1 + std::log(perFace.back() / perFace.front())
                                / std::log(double(counts.back()) / counts.front()),
                        0, 'f', 2);
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int runs = 3;
    const int at = args.indexOf(QStringLiteral("--runs"));
    // At least one run is made, even when the value is not a number, so the medians and the last
    // run's figures have something to read.
    if (at >= 0 && at + 1 < args.size())
        runs = std::max(1, args[at + 1].toInt());
    QTextStream out(stdout);
    defaultParametriVR();
    joiningFigures(sizes(args, QStringLiteral("--faces"), {1000, 10000, 100000}), runs, out);
    refreshFigures(sizes(args, QStringLiteral("--walls"), {100, 1000, 4000}), runs, out);
    home.leaveNow();
}
