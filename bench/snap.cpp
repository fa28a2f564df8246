// Time of one snapped mouse move: a floor of 20,000 walls and 50,000
// segments, the cursor at random places, the scene's snapping as the move
// calls it, at several zooms. Median of the calls. For reference the same
// index query, and the nearest end among what it answers, over plain line
// items at the same places: once as top-level items, once as the children
// of one parent item, the way elements are children of their floor (the
// toolkit's query then visits every child of a parent it meets).
//
//   bench_snap [moves] [--walls N] [--segments N]

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsView>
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

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;

    QApplication app(argc, argv);
    int moves = 400;
    int walls = 20000;
    int segments = 50000;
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

    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    app.processEvents();
    Scene* scene = w.scene();
    GraphicsView* view = w.view();
    // Every kind of snap on, as the program starts.
    w.gPOG = tipoPOG();
    w.modoDisegno = true;
    scene->setMode(kDrawLine);

    QGraphicsScene plain;
    QGraphicsView plainView(&plain);
    plainView.resize(view->size());
    // The same lines as children of one parent, as elements are of their floor.
    QGraphicsScene nested;
    QGraphicsView nestedView(&nested);
    nestedView.resize(view->size());
    auto* parent = new QGraphicsRectItem(w.gPOG.areaLavoro);
    parent->setFlag(QGraphicsItem::ItemHasNoContents);
    nested.addItem(parent);
    auto addPlain = [&](const QLineF& l) {
        plain.addLine(l, QPen(Qt::black, 0));
        auto* child = new QGraphicsLineItem(l, parent);
        child->setPen(QPen(Qt::black, 0));
    };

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
        wall->setPos(l.p1());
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
    out << "filled " << walls << " walls and " << segments << " segments on one floor in " << fill.elapsed()
        << " ms\n";

    const qreal fullScale =
        std::min(view->viewport()->width() / area.width(), view->viewport()->height() / area.height());
    const Zoom zooms[] = {{"whole area", fullScale}, {"1 m across 100 px", 1.0}, {"room, 4 px per cm", 4.0}};

    std::vector<QPointF> cursors;
    for (int i = 0; i < moves; ++i)
        cursors.emplace_back(area.left() + rng.bounded(area.width()),
                             area.top() + rng.bounded(area.height()));

    out << "median time of one call over " << moves << " cursor places\n";
    for (const Zoom& zoom : zooms) {
        view->setScala(zoom.scale);
        plainView.setTransform(view->transform());
        // Warm-up: the first queries build the indexes.
        TipoSelezione kind = kNulla;
        scene->aggiustaPunto(cursors[0], cursors[0], kind, nullptr);
        plainSnap(plain, plainView, cursors[0]);

        nestedView.setTransform(view->transform());
        plainSnap(nested, nestedView, cursors[0]);
        std::vector<double> snapped, reference, nestedReference;
        int hits = 0;
        QPointF origin = cursors[0];
        for (const QPointF& cursor : cursors) {
            QElapsedTimer clock;
            clock.start();
            scene->aggiustaPunto(origin, cursor, kind, nullptr);
            snapped.push_back(clock.nsecsElapsed() / 1e3);
            hits += kind != kNulla;
            clock.restart();
            plainSnap(plain, plainView, cursor);
            reference.push_back(clock.nsecsElapsed() / 1e3);
            clock.restart();
            plainSnap(nested, nestedView, cursor);
            nestedReference.push_back(clock.nsecsElapsed() / 1e3);
            origin = cursor;
        }
        out << zoom.name << " (scale " << zoom.scale << ", reach " << utility::pixelToSceneTolerance(view, 5)
            << " cm): snapping " << median(snapped) << " us (" << hits
            << " snapped); plain line items: top-level " << median(reference) << " us, under one parent "
            << median(nestedReference) << " us\n";
    }
    w.mainHdl.clear();
    // Out of the scene first: elements are not deleted while still in one.
    scene->removeItem(floor);
    delete floor;
    return 0;
}
