// Render time of the plan view: 100,000 segments over 10 floors, drawn with
// the sheet, working area, axes and grid into an offscreen image, once with
// the whole drawing in view and once zoomed into a corner. Median of runs.
// The same drawing is then saved, read back into a fresh window (with what
// the reader makes: markers, grips if any, cosmetic pens) and painted again,
// its first paint after the read reported apart from the later ones.
// The reference is plain QPainter drawing the same lines into an image of
// the same size, with a bounding-box cull; a second one draws them as the
// view does, antialiased as the option sets it and each floor with its
// opacity (read floors other than the active one are dimmed).
//
//   bench_scene_paint [runs] [--lines] [--count N] [--walls]
//
// --lines fills the floors with plain line items instead of segments;
// --count changes the number of items (0 times the sheet alone).
// --walls draws one floor of 20,000 walls holding 10,000 doors and windows
// instead, with their strata shown and then hidden (the fill instead), and
// reports the cost per wall beside the full and zoomed medians.

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsLineItem>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include <QPainter>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "io/cserialize.h"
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

// Plain QPainter: every line whose box meets the visible area, one call each,
// with the view's transform and a cosmetic pen.
double plainOnce(const std::vector<QLineF>& lines, QImage& image, const QTransform& t)
{
    image.fill(Qt::white);
    QElapsedTimer clock;
    clock.start();
    QPainter p(&image);
    p.setTransform(t);
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    p.setPen(pen);
    const QRectF visible = t.inverted().mapRect(QRectF(image.rect()));
    for (const QLineF& l : lines) {
        if (QRectF(l.p1(), l.p2()).normalized().adjusted(-1, -1, 1, 1).intersects(visible))
            p.drawLine(l);
    }
    p.end();
    return clock.nsecsElapsed() / 1e6;
}

// Plain QPainter drawing the same pixels as the view: its render hints
// (antialiasing, as the program's option sets it) and each floor's opacity
// (the dimming of floors other than the active one), floor after floor.
// Lines of floor f are those at f, f + floors, f + 2 floors...
double plainAsViewOnce(const std::vector<QLineF>& lines, const QList<CTipoLucRec*>& floors,
                       QPainter::RenderHints hints, QImage& image, const QTransform& t)
{
    image.fill(Qt::white);
    QElapsedTimer clock;
    clock.start();
    QPainter p(&image);
    p.setRenderHints(hints);
    p.setTransform(t);
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    p.setPen(pen);
    const QRectF visible = t.inverted().mapRect(QRectF(image.rect()));
    const size_t step = size_t(std::max(1, int(floors.size())));
    for (size_t f = 0; f < step; ++f) {
        p.setOpacity(floors.at(int(f))->opacity());
        for (size_t i = f; i < lines.size(); i += step) {
            const QLineF& l = lines[i];
            if (QRectF(l.p1(), l.p2()).normalized().adjusted(-1, -1, 1, 1).intersects(visible))
                p.drawLine(l);
        }
    }
    p.end();
    return clock.nsecsElapsed() / 1e6;
}

// The view's viewport transform for a scale and a centre.
QTransform viewTransform(GraphicsView* view, const QPointF& centre, qreal scale)
{
    view->setScala(scale);
    view->centerOn(centre);
    return view->viewportTransform();
}

constexpr int kWalls = 20000;
constexpr int kOpenings = 10000;

// One floor of walls of random length and direction over the working area,
// every other one with a door or a window of one of the cut kinds.
void fillWalls(MainWindow& w, CTipoLucRec* floor, CTipoStratigrafia* strata, int fillIndex)
{
    QRandomGenerator rng(7);
    const QRectF area = w.gPOG.areaLavoro;
    int openings = 0;
    for (int i = 0; i < kWalls; ++i) {
        const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        const double length = 150 + rng.bounded(350.0);
        const QLineF axis = QLineF::fromPolar(length, rng.bounded(360.0)).translated(a);
        auto* wall = new CTipoMurRec(floor, &w);
        wall->setPos(a);
        wall->setAxe(QPointF(0, 0), axis.p2() - a);
        wall->setSpessP(15, 15);
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        wall->setPenSpessore(2);
        wall->setStratigrafia(strata);
        wall->setColoreArea(Qt::lightGray);
        wall->setIndexFill(fillIndex, bitmap);
        if (i % 2 == 0 && openings < kOpenings) {
            auto* o = new CTipoAperturaRec(length * 0.3, 80, w.defaultOpening(), &w, wall);
            o->setDist_abs_extr_1(length * 0.3);
            o->setTipoPF(1 + (i / 2) % 5);
            o->setPortaSI((i / 2) % 2 == 0);
            wall->updateOpening();
            ++openings;
        }
    }
}

int benchWalls(int runs, QTextStream& out)
{
    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    QCoreApplication::processEvents();
    Scene* scene = w.scene();
    GraphicsView* view = w.view();
    auto* floor = new CTipoLucRec;
    scene->addItem(floor);
    w.mainHdl = {floor};

    auto* fill = new CTipoFillBitmap(&w);
    w.bitmapFill.append(fill);
    auto* strata = new CTipoStratigrafia(&w, &w);
    const double thickness[3] = {2, 20, 8};
    const QColor colours[3] = {QColor(200, 80, 80), QColor(220, 220, 150), QColor(80, 80, 200)};
    for (int i = 0; i < 3; ++i) {
        auto* s = new CtipoStrato(&w, strata);
        s->spessoreStrato = thickness[i];
        s->coloreStrato = colours[i];
        strata->listaStrati.append(s);
    }
    QElapsedTimer fillClock;
    fillClock.start();
    fillWalls(w, floor, strata, w.bitmapFill.size() - 1);
    out << "filled " << kWalls << " walls with " << kOpenings << " doors and windows on one floor in "
        << fillClock.elapsed() << " ms\n";

    const QRectF area = w.gPOG.areaLavoro;
    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const qreal fullScale =
        std::min(view->viewport()->width() / area.width(), view->viewport()->height() / area.height());
    const qreal zoomScale = view->viewport()->width() / 400.0;
    renderOnce(view, image, area.center(), fullScale);
    for (const bool shown : {true, false}) {
        w.m_vediStratigrafia = shown;
        // Shown at every scale, so the full view paints them too.
        w.m_scalaVediStratigrafia = shown ? 1e12 : 200;
        std::vector<double> full, zoomed;
        for (int i = 0; i < runs; ++i) {
            full.push_back(renderOnce(view, image, area.center(), fullScale));
            zoomed.push_back(renderOnce(view, image, QPointF(-3000, 2000), zoomScale));
        }
        out << (shown ? "strata shown: " : "strata hidden (fill): ") << "full median " << median(full)
            << " ms (" << median(full) * 1000 / kWalls << " us per wall), zoomed median " << median(zoomed)
            << " ms over " << runs << " runs\n";
    }
    w.mainHdl.clear();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;

    QApplication app(argc, argv);
    int runs = 7;
    bool plainLines = false;
    bool walls = false;
    int segments = kDefaultCount;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--lines"))
            plainLines = true;
        else if (arg == QLatin1String("--walls"))
            walls = true;
        else if (arg == QLatin1String("--count") && i + 1 < argc)
            segments = std::max(0, QString::fromLocal8Bit(argv[++i]).toInt());
        else
            runs = std::max(1, arg.toInt());
    }
    QTextStream out(stdout);
    if (walls)
        return benchWalls(runs, out);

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
    std::vector<QLineF> lines;
    lines.reserve(segments);
    for (int f = 0; f < kFloors; ++f) {
        auto* floor = new CTipoLucRec;
        scene->addItem(floor);
        floors.append(floor);
    }
    for (int i = 0; i < segments; ++i) {
        const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        const QPointF b = a + QPointF(rng.bounded(400.0) - 200, rng.bounded(400.0) - 200);
        CTipoLucRec* floor = floors.at(i % kFloors);
        lines.emplace_back(a, b);
        if (plainLines) {
            auto* line = new QGraphicsLineItem(QLineF(a, b), floor);
            // Width 0: the toolkit's cheapest line, as a floor to compare with.
            line->setPen(QPen(Qt::black, 0));
        } else {
            auto* seg = new CTipoSegRec(QLineF(a, b), floor, &w);
            // The pen a segment drawn or read has: cosmetic, one pixel.
            QPen pen(Qt::black, 1);
            pen.setCosmetic(true);
            seg->setPen(pen);
        }
    }
    w.mainHdl = floors;
    out << "filled " << segments << (plainLines ? " line items" : " segments") << " on " << kFloors
        << " floors in " << fill.elapsed() << " ms\n";

    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    // Full view: the whole working area in the viewport.
    const qreal fullScale =
        std::min(view->viewport()->width() / area.width(), view->viewport()->height() / area.height());
    // Zoomed: about 4 m across, where the grid's both levels show.
    const qreal zoomScale = view->viewport()->width() / 400.0;

    // The references at the same two transforms, each run beside the
    // view's own, so that the load of a busy machine falls on both alike.
    const QTransform fullT = viewTransform(view, area.center(), fullScale);
    const QTransform zoomT = viewTransform(view, QPointF(-3000, 2000), zoomScale);
    renderOnce(view, image, area.center(), fullScale); // warm-up: builds the index
    std::vector<double> full, zoomed, plainFull, plainZoomed, likeFull, likeZoomed;
    for (int i = 0; i < runs; ++i) {
        full.push_back(renderOnce(view, image, area.center(), fullScale));
        plainFull.push_back(plainOnce(lines, image, fullT));
        likeFull.push_back(plainAsViewOnce(lines, floors, view->renderHints(), image, fullT));
        zoomed.push_back(renderOnce(view, image, QPointF(-3000, 2000), zoomScale));
        plainZoomed.push_back(plainOnce(lines, image, zoomT));
        likeZoomed.push_back(plainAsViewOnce(lines, floors, view->renderHints(), image, zoomT));
    }
    out << "full view   " << image.width() << "x" << image.height() << ": median " << median(full) << " ms ("
        << (segments ? median(full) * 1000 / segments : 0) << " us per item) over " << runs << " runs\n";
    out << "zoomed view " << image.width() << "x" << image.height() << ": median " << median(zoomed)
        << " ms over " << runs << " runs\n";
    out << "reference, plain QPainter: full " << median(plainFull) << " ms, zoomed " << median(plainZoomed)
        << " ms; ratios " << median(full) / median(plainFull) << "x full, "
        << median(zoomed) / median(plainZoomed) << "x zoomed\n";
    out << "reference, plain QPainter with the view's hints and floor opacities: full " << median(likeFull)
        << " ms, zoomed " << median(likeZoomed) << " ms; ratios " << median(full) / median(likeFull)
        << "x full, " << median(zoomed) / median(likeZoomed) << "x zoomed\n";
    if (plainLines) {
        w.mainHdl.clear();
        return 0;
    }

    // The same drawing through a file: what a user opens.
    const QString file = home.path() + QStringLiteral("/paint.vltc");
    if (!CSerialize::saveGraphics(file, &w)) {
        out << "save failed\n";
        return 1;
    }
    w.mainHdl.clear();
    MainWindow r;
    r.resize(1600, 1000);
    r.show();
    app.processEvents();
    bool ok = false;
    QElapsedTimer readClock;
    readClock.start();
    CSerialize::loadGraphics(file, r.scene(), &ok);
    const qint64 readMs = readClock.elapsed();
    if (!ok) {
        out << "read failed\n";
        return 1;
    }
    int items = 0;
    for (CTipoLucRec* floor : qAsConst(r.mainHdl))
        items += floor->childItems().size();
    GraphicsView* readView = r.view();
    QImage readImage(readView->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const qreal readFull = std::min(readView->viewport()->width() / area.width(),
                                    readView->viewport()->height() / area.height());
    const qreal readZoom = readView->viewport()->width() / 400.0;
    // The references again with the read floors' opacities, in this
    // window's view, each run beside the view's own.
    const QTransform readFullT = viewTransform(readView, area.center(), readFull);
    const QTransform readZoomT = viewTransform(readView, QPointF(-3000, 2000), readZoom);
    const double first = renderOnce(readView, readImage, area.center(), readFull);
    std::vector<double> laterFull, laterZoomed, readPlainFull, readPlainZoomed, readLikeFull, readLikeZoomed;
    for (int i = 0; i < runs; ++i) {
        laterFull.push_back(renderOnce(readView, readImage, area.center(), readFull));
        readPlainFull.push_back(plainOnce(lines, readImage, readFullT));
        readLikeFull.push_back(
            plainAsViewOnce(lines, r.mainHdl, readView->renderHints(), readImage, readFullT));
        laterZoomed.push_back(renderOnce(readView, readImage, QPointF(-3000, 2000), readZoom));
        readPlainZoomed.push_back(plainOnce(lines, readImage, readZoomT));
        readLikeZoomed.push_back(
            plainAsViewOnce(lines, r.mainHdl, readView->renderHints(), readImage, readZoomT));
    }
    out << "read back: " << items << " child items on " << r.mainHdl.size() << " floors in " << readMs
        << " ms\n";
    out << "read back, first paint (full view): " << first << " ms\n";
    out << "read back, later paints: full median " << median(laterFull) << " ms, zoomed median "
        << median(laterZoomed) << " ms over " << runs << " runs\n";
    out << "read back, reference, plain QPainter: full " << median(readPlainFull) << " ms, zoomed "
        << median(readPlainZoomed) << " ms; ratios " << median(laterFull) / median(readPlainFull)
        << "x full, " << median(laterZoomed) / median(readPlainZoomed) << "x zoomed\n";
    out << "read back, reference with the view's hints and floor opacities: full " << median(readLikeFull)
        << " ms, zoomed " << median(readLikeZoomed) << " ms; ratios "
        << median(laterFull) / median(readLikeFull) << "x full, "
        << median(laterZoomed) / median(readLikeZoomed) << "x zoomed\n";
    return 0;
}
