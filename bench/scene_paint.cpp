// Render time of the plan view: 100,000 segments over 10 floors, drawn with
// the sheet, working area, axes and grid into an offscreen image, once with
// the whole drawing in view and once zoomed into a corner. Median of runs.
//
//   bench_scene_paint [runs] [--lines] [--count N]
//
// --lines fills the floors with plain line items instead of segments;
// --count changes the number of items (0 times the sheet alone).

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsLineItem>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "app/mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

constexpr int kFloors = 10;
constexpr int kDefaultCount = 100000;

// One render of the view's viewport-sized area at the given scale, in ms.
double renderOnce(GraphicsView* view, QImage& image, const QPointF& centre, qreal scale)
{
    view->setScala(scale);
    view->centerOn(centre);
    image.fill(Qt::white);
    QElapsedTimer clock;
    clock.start();
    // The viewport's own paint event: the path a real repaint takes.
    view->viewport()->render(&image);
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;

    QApplication app(argc, argv);
    int runs = 7;
    bool plainLines = false;
    int segments = kDefaultCount;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--lines"))
            plainLines = true;
        else if (arg == QLatin1String("--count") && i + 1 < argc)
            segments = std::max(0, QString::fromLocal8Bit(argv[++i]).toInt());
        else
            runs = std::max(1, arg.toInt());
    }
    QTextStream out(stdout);

    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    app.processEvents();
    Scene* scene = w.scene();
    GraphicsView* view = w.view();

    QElapsedTimer fill;
    fill.start();
    QRandomGenerator rng(42);
    const QRectF area = w.gPOG.areaLavoro;
    QList<CTipoLucRec*> floors;
    for (int f = 0; f < kFloors; ++f) {
        auto* floor = new CTipoLucRec;
        scene->addItem(floor);
        floors.append(floor);
    }
    for (int i = 0; i < segments; ++i) {
        const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        const QPointF b = a + QPointF(rng.bounded(400.0) - 200, rng.bounded(400.0) - 200);
        CTipoLucRec* floor = floors.at(i % kFloors);
        if (plainLines) {
            auto* line = new QGraphicsLineItem(QLineF(a, b), floor);
            // Width 0: the toolkit's cheapest line, as a floor to compare with.
            line->setPen(QPen(Qt::black, 0));
        } else {
            new CTipoSegRec(QLineF(a, b), floor, &w);
        }
    }
    w.mainHdl = floors;
    out << "filled " << segments << (plainLines ? " line items" : " segments") << " on " << kFloors
        << " floors in " << fill.elapsed() << " ms\n";

    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    // Full view: the whole working area in the viewport.
    const qreal fullScale = std::min(view->viewport()->width() / area.width(),
                                     view->viewport()->height() / area.height());
    // Zoomed: about 4 m across, where the grid's both levels show.
    const qreal zoomScale = view->viewport()->width() / 400.0;

    renderOnce(view, image, area.center(), fullScale);   // warm-up: builds the index
    std::vector<double> full, zoomed;
    for (int i = 0; i < runs; ++i) {
        full.push_back(renderOnce(view, image, area.center(), fullScale));
        zoomed.push_back(renderOnce(view, image, QPointF(-3000, 2000), zoomScale));
    }
    out << "full view   " << image.width() << "x" << image.height() << ": median " << median(full)
        << " ms over " << runs << " runs\n";
    out << "zoomed view " << image.width() << "x" << image.height() << ": median " << median(zoomed)
        << " ms over " << runs << " runs\n";
    w.mainHdl.clear();
    return 0;
}
