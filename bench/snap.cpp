// Time of one snapped mouse move as the user waits for it: the move sent to
// the shown plan view in line drawing mode, with every snap on and the mouse
// axes shown, and the repaint it leads to, over a floor of walls and
// segments (two walls to five segments) at 1k, 10k and 100k elements, the
// cursor at random places, at several zooms. Median of the moves. Printed
// as well: the scene's snapping alone (aggiustaPunto, as the move calls it)
// and, for reference, the index query and the nearest end among what it
// answers over plain top-level line items at the same places. The figures
// must stay flat as the floor grows.
//
//   bench_snap [moves] [--walls N --segments N]
//
// With --walls or --segments only that one floor is measured.

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "app/mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

struct Zoom
{
    const char* name;
    qreal scale;
};

// The plain reference: the index query over the reach, the shape test the
// toolkit does for it, and the nearest end point within the reach.
QPointF plainSnap(QGraphicsScene& scene, QGraphicsView& view, QPointF cursor)
{
    const qreal eps = utility::pixelToSceneTolerance(&view, 5);
    const QRectF reach(cursor.x() - eps, cursor.y() - eps, 2 * eps, 2 * eps);
    const QList<QGraphicsItem*> found =
        scene.items(reach, Qt::IntersectsItemShape, Qt::DescendingOrder, view.transform());
    QPointF best = cursor;
    qreal bestDist = eps;
    for (QGraphicsItem* item : found) {
        auto* line = static_cast<QGraphicsLineItem*>(item);
        for (QPointF end : {line->line().p1(), line->line().p2()}) {
            const qreal d = std::hypot(end.x() - cursor.x(), end.y() - cursor.y());
            if (d < bestDist) {
                bestDist = d;
                best = end;
            }
        }
    }
    return best;
}

void mouseMove(QWidget* viewport, QPoint at)
{
    QMouseEvent ev(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(viewport, &ev);
}

struct Figures
{
    double move = 0;
};

std::vector<Figures> measure(QTextStream& out, int walls, int segments, int moves)
{
    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    settle();
    Scene* scene = w.scene();
    GraphicsView* view = w.view();
    // Every kind of snap on, as the program starts.
    w.gPOG = tipoPOG();
    w.modoDisegno = true;
    scene->setMode(kDrawLine);

    QGraphicsScene plain;
    QGraphicsView plainView(&plain);
    plainView.resize(view->size());
    auto addPlain = [&](const QLineF& l) { plain.addLine(l, QPen(Qt::black, 0)); };

    QElapsedTimer fill;
    fill.start();
    QRandomGenerator rng(42);
    const QRectF area = w.gPOG.areaLavoro;
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(&w);
    scene->addItem(floor);
    auto randomLine = [&](qreal reach) {
        const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        return QLineF(a, a + QPointF(rng.bounded(2 * reach) - reach, rng.bounded(2 * reach) - reach));
    };
    for (int i = 0; i < walls; ++i) {
        const QLineF l = randomLine(300);
        auto* wall = new CTipoMurRec(floor, &w);
        // Placed as a read or drawn wall is: reporting its moves after.
        wall->setPosNoSignal(l.p1());
        wall->setAxe(QPointF(), l.p2() - l.p1());
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        addPlain(l);
    }
    for (int i = 0; i < segments; ++i) {
        const QLineF l = randomLine(200);
        auto* seg = new CTipoSegRec(QLineF(QPointF(), l.p2() - l.p1()), floor, &w);
        seg->setPos(l.p1());
        addPlain(l);
    }
    w.mainHdl = {floor};
    w.pnAtt = 0;
    out << walls << " walls and " << segments << " segments on one floor, filled in " << fill.elapsed()
        << " ms; median of " << moves << " moves\n";

    const qreal fullScale =
        std::min(view->viewport()->width() / area.width(), view->viewport()->height() / area.height());
    const Zoom zooms[] = {{"whole area", fullScale}, {"1 m across 100 px", 1.0}, {"room, 4 px per cm", 4.0}};

    std::vector<QPoint> pixels;
    QWidget* viewport = view->viewport();
    for (int i = 0; i < moves; ++i)
        pixels.emplace_back(rng.bounded(viewport->width()), rng.bounded(viewport->height()));

    std::vector<Figures> figures;
    for (const Zoom& zoom : zooms) {
        view->setScala(zoom.scale);
        view->centerOn(area.center());
        plainView.setTransform(view->transform());
        settle();
        // Warm-up: the first queries and the first paint build the caches.
        TipoSelezione kind = kNulla;
        const QPointF first = view->mapToScene(pixels[0]);
        scene->aggiustaPunto(first, first, kind, nullptr);
        plainSnap(plain, plainView, first);
        mouseMove(viewport, pixels[0]);
        settle();

        std::vector<double> whole, snapped, reference;
        int hits = 0;
        QPointF origin = first;
        for (const QPoint& at : pixels) {
            const QPointF cursor = view->mapToScene(at);
            QElapsedTimer clock;
            clock.start();
            mouseMove(viewport, at);
            settle();
            whole.push_back(clock.nsecsElapsed() / 1e3);
            clock.restart();
            scene->aggiustaPunto(origin, cursor, kind, nullptr);
            snapped.push_back(clock.nsecsElapsed() / 1e3);
            hits += kind != kNulla;
            clock.restart();
            plainSnap(plain, plainView, cursor);
            reference.push_back(clock.nsecsElapsed() / 1e3);
            origin = cursor;
        }
        figures.push_back({median(whole)});
        out << "  " << zoom.name << " (scale " << zoom.scale << ", reach "
            << utility::pixelToSceneTolerance(view, 5) << " cm): whole move " << median(whole) / 1e3
            << " ms; snapping alone " << median(snapped) << " us (" << hits
            << " snapped); reference, plain line items " << median(reference) << " us\n";
    }
    w.mainHdl.clear();
    // Out of the scene first: elements are not deleted while still in one.
    scene->removeItem(floor);
    delete floor;
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;

    QApplication app(argc, argv);
    int moves = 200;
    int walls = -1;
    int segments = -1;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--walls") && i + 1 < argc)
            walls = std::max(0, QString::fromLocal8Bit(argv[++i]).toInt());
        else if (arg == QLatin1String("--segments") && i + 1 < argc)
            segments = std::max(0, QString::fromLocal8Bit(argv[++i]).toInt());
        else
            moves = std::max(1, arg.toInt());
    }
    QTextStream out(stdout);
    if (walls >= 0 || segments >= 0) {
        measure(out, std::max(walls, 0), std::max(segments, 0), moves);
        return 0;
    }
    std::vector<std::vector<Figures>> sizes;
    for (int total : {1000, 10000, 100000})
        sizes.push_back(measure(out, total * 2 / 7, total - total * 2 / 7, moves));
    out << "whole move at 100k / at 1k, by zoom:";
    for (size_t z = 0; z < sizes.front().size(); ++z)
        out << " " << sizes.back()[z].move / sizes.front()[z].move;
    out << "\n";
    return 0;
}
