// Repaint time of filled elements on the plan: 2,000 slabs with hatch
// patterns and 500 polygons with a tile fill, all in view, rendered through
// the viewport's own paint. Reports the first paint (every hatch laid, every
// tile rendered), the median of repaints at that zoom, and the median of
// repaints each after a zoom step, with how many hatches were laid and tiles
// rendered during each series; then the same with half, a quarter and none
// of the elements shown, so the cost per visible element can be compared
// once the sheet's own cost is taken off.
//
//   bench_fill_paint [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextStream>

#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/cachetasselli.h"
#include "styles/cachetratteggi.h"
#include "styles/campiture.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/generatoretratteggio.h"
#include "support/benchsupport.h"

namespace {

constexpr int kSlabs = 2000;
constexpr int kTiled = 500;
constexpr int kColumns = 50;
constexpr qreal kStepX = 130;
constexpr qreal kStepY = 95;
constexpr qreal kScale = 0.25;

CTipoSolSpezRec* polygonAt(MainWindow& w, QGraphicsItem* parent, const QRectF& r)
{
    auto* polygon = new CTipoSolSpezRec(parent, &w);
    polygon->setPolygon(QPolygonF(r));
    polygon->mz = QVector<qreal>(4, 0);
    polygon->createSelectionPolygon();
    return polygon;
}

double renderOnce(GraphicsView* view, QImage& image)
{
    image.fill(Qt::white);
    QElapsedTimer clock;
    clock.start();
    view->viewport()->render(&image);
    return clock.nsecsElapsed() / 1e6;
}

struct Serie
{
    double ms;
    quint64 hatches;
    quint64 tiles;
};

template <typename Step>
Serie serie(GraphicsView* view, QImage& image, int runs, Step step)
{
    const quint64 hatches = GeneratoreTratteggio::calcoli();
    const quint64 tiles = CacheTasselli::rese();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        step(i);
        times.push_back(renderOnce(view, image));
    }
    return {median(times), GeneratoreTratteggio::calcoli() - hatches, CacheTasselli::rese() - tiles};
}

void report(QTextStream& out, const char* what, const Serie& s, int shown)
{
    out << what << ": " << QString::number(s.ms, 'f', 1) << " ms";
    if (shown > 0)
        out << " (" << QString::number(1000 * s.ms / shown, 'f', 2) << " us per filled element)";
    out << ", hatches laid " << s.hatches << ", tiles rendered " << s.tiles << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    Documento::setPixelCmFisso(40);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTextStream out(stdout);

    MainWindow w;
    w.resize(2600, 2000);
    w.show();
    app.processEvents();
    GraphicsView* view = w.view();
    auto* floor = new CTipoLucRec;
    w.scene()->addItem(floor);
    w.mainHdl = {floor};

    void (*const patterns[])(CTipoHatchRecFill*) = {CampituraAnsi31, CampituraAnsi32, CampituraAnsi37,
                                                    CampituraAnsiANGLE};
    const int firstHatch = w.hatchFill.size();
    for (auto define : patterns) {
        auto* fill = new CTipoHatchRecFill(&w);
        define(fill);
        w.hatchFill.append(fill);
    }
    // The tile: an object holding one small square.
    auto* object = new CTipoObjRec(nullptr, &w);
    object->addToGroup(polygonAt(w, nullptr, QRectF(0, 0, 20, 20)));
    object->setBoundingRect(QRectF(0, 0, 20, 20));
    auto* tile = new CTipoTasselloFill(&w, CTipoObjRec::nuovoTassello);
    tile->oggetto = object;
    w.tasselloFill.append(tile);
    const int tileIndex = w.tasselloFill.size() - 1;

    std::vector<QGraphicsItem*> items;
    for (int i = 0; i < kSlabs + kTiled; ++i) {
        const QRectF cell(kStepX * (i % kColumns), kStepY * (i / kColumns), 120, 85);
        CTipoSolSpezRec* polygon = polygonAt(w, floor, cell);
        // One tiled polygon in five.
        if (i % 5 == 4) {
            polygon->setIndexFill(tileIndex, tassello);
        } else {
            polygon->setTipo3D(solaio);
            polygon->setIndexFill(firstHatch + i % 4, autocad);
        }
        items.push_back(polygon);
    }
    const QRectF area(0, 0, kStepX * kColumns, kStepY * ((kSlabs + kTiled) / kColumns));
    view->setScala(kScale);
    view->centerOn(area.center());
    app.processEvents();
    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    out << "viewport " << image.width() << " x " << image.height() << ", scale " << kScale << ", " << kSlabs
        << " hatched slabs and " << kTiled << " tiled polygons in view\n";

    // The last pass, nothing shown, is the cost of the sheet alone.
    for (int shown : {kSlabs + kTiled, (kSlabs + kTiled) / 2, (kSlabs + kTiled) / 4, 0}) {
        for (int i = 0; i < int(items.size()); ++i)
            items[size_t(i)]->setVisible(i < shown);
        CacheTratteggi::svuota();
        CacheTasselli::svuota();
        view->setScala(kScale);
        view->centerOn(area.center());
        out << "-- " << shown << " filled elements shown\n";
        report(out, "first paint", serie(view, image, 1, [](int) {}), shown);
        report(out, "repaint, same zoom", serie(view, image, runs, [](int) {}), shown);
        report(out, "repaint after a zoom step",
               serie(view, image, runs,
                     [&](int i) {
                         view->setScala(kScale * (i % 2 == 0 ? 1.1 : 1.0));
                         view->centerOn(area.center());
                     }),
               shown);
    }
    return 0;
}
