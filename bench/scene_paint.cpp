// Render time of the plan view. By default a drawing as users have them
// (see below); with --segments 100,000 segments over 10 floors, drawn with
// the sheet, working area, axes and grid into an offscreen image, once with
// the whole drawing in view and once zoomed into a corner. Median of runs.
// The same drawing is then saved, read back into a fresh window (with what
// the reader makes: markers, grips if any, cosmetic pens) and painted again,
// its first paint after the read reported apart from the later ones.
// The reference is plain antialiased QPainter drawing the same lines into an
// image of the same size, with a bounding-box cull; a second one draws them as the
// view does, antialiased as the option sets it and each floor with its
// opacity (read floors other than the active one are dimmed).
//
//   bench_scene_paint [runs] [--segments] [--lines] [--count N] [--walls]
//
// --lines fills the floors of --segments with plain line items instead;
// --count changes the number of items (0 times the sheet alone).
// --walls draws one floor of 20,000 walls holding 10,000 doors and windows
// instead, with their strata shown and then hidden (the fill instead), and
// reports the cost per wall beside the full and zoomed medians.
// The default draws a drawing as users have them (--count elements, 100,000 by
// default, over 10 floors: one text in ten, walls with a door or a window on
// every other one, polygons with a hole, the rest segments) read back from
// its file: its first paint and its later full repaints, against plain
// antialiased QPainter drawing the same lines, outlines and strings
// floor after floor with the floors' opacities, with the pens the read
// elements have (the document's line widths), and again with one-pixel pens.

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include <QPainter>
#include <QPainterPath>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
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
// with the view's transform, a cosmetic pen and antialiasing as the view
// draws (without it the floor flatters the view).
double plainOnce(const std::vector<QLineF>& lines, QImage& image, const QTransform& t)
{
    image.fill(Qt::white);
    QElapsedTimer clock;
    clock.start();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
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

// What plain QPainter draws for one floor of the mixed drawing, in scene
// coordinates.
struct FloorPlain
{
    std::vector<QLineF> lines;
    std::vector<QPolygonF> walls;
    std::vector<QLineF> openings;
    std::vector<QPolygonF> polygons;
    std::vector<QPolygonF> holes;
    std::vector<std::pair<QTransform, QString>> texts;
};

// The pens plain QPainter draws the mixed drawing with: one cosmetic pixel
// for all (the thin floor), or those the read elements have.
struct PlainPens
{
    QPen lines;
    QPen walls;
    QPen polygons;
};

PlainPens thinPens()
{
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    return {pen, pen, pen};
}

// The pens of the first segment, wall and polygon read back: the document's
// line widths, as the view draws them.
PlainPens readPens(const QList<CTipoLucRec*>& floors)
{
    PlainPens pens = thinPens();
    bool line = false, wall = false, polygon = false;
    for (CTipoLucRec* floor : floors) {
        for (QGraphicsItem* child : floor->childItems()) {
            if (auto* s = dynamic_cast<CTipoSegRec*>(child); s && !line) {
                pens.lines = s->pen();
                line = true;
            } else if (auto* w = dynamic_cast<CTipoMurRec*>(child); w && !wall) {
                pens.walls = w->pen();
                wall = true;
            } else if (auto* g = dynamic_cast<CTipoSolSpezRec*>(child); g && !polygon) {
                pens.polygons = g->pen();
                polygon = true;
            }
        }
    }
    return pens;
}

// The plain antialiased floor: every floor's lines, wall outlines, opening
// lines, polygon outlines with their holes and strings in the texts'
// placement, each floor at its opacity, with a bounding-box cull. Walls and
// polygons with no fill of their own are drawn unfilled, as the view shows
// them.
double plainMixedOnce(const std::vector<FloorPlain>& floors, const QList<CTipoLucRec*>& layers,
                      const QFont& font, const PlainPens& pens, QImage& image, const QTransform& t)
{
    image.fill(Qt::white);
    QElapsedTimer clock;
    clock.start();
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF visible = t.inverted().mapRect(QRectF(image.rect()));
    p.setFont(font);
    const qreal ascent = QFontMetricsF(font).ascent();
    std::vector<QLineF> shown;
    for (size_t f = 0; f < floors.size(); ++f) {
        const FloorPlain& fl = floors[f];
        p.setOpacity(layers.at(int(f))->opacity());
        p.setTransform(t);
        p.setPen(pens.lines);
        p.setBrush(Qt::NoBrush);
        // In one call, as the view draws runs of them: the cheapest way to
        // the same pixels.
        shown.clear();
        for (const QLineF& l : fl.lines) {
            if (QRectF(l.p1(), l.p2()).normalized().adjusted(-1, -1, 1, 1).intersects(visible))
                shown.push_back(l);
        }
        p.drawLines(shown.data(), int(shown.size()));
        p.setPen(pens.walls);
        for (const QPolygonF& w : fl.walls) {
            if (w.boundingRect().intersects(visible))
                p.drawPolygon(w);
        }
        for (const QLineF& l : fl.openings) {
            if (QRectF(l.p1(), l.p2()).normalized().adjusted(-1, -1, 1, 1).intersects(visible))
                p.drawLine(l);
        }
        p.setPen(pens.polygons);
        for (size_t i = 0; i < fl.polygons.size(); ++i) {
            if (!fl.polygons[i].boundingRect().intersects(visible))
                continue;
            QPainterPath path;
            path.addPolygon(fl.polygons[i]);
            path.addPolygon(fl.holes[i]);
            p.drawPath(path);
        }
        p.setPen(Qt::black);
        for (const auto& text : fl.texts) {
            p.setTransform(text.first * t);
            p.drawText(QPointF(0, ascent), text.second);
        }
    }
    p.end();
    return clock.nsecsElapsed() / 1e6;
}

int benchMixed(int count, int runs, const QString& dir, QTextStream& out)
{
    std::vector<FloorPlain> plain(kFloors);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    const QString file = dir + QStringLiteral("/mixed.vltc");
    {
        MainWindow w;
        QList<CTipoLucRec*> floors;
        for (int f = 0; f < kFloors; ++f) {
            auto* floor = new CTipoLucRec;
            w.scene()->addItem(floor);
            floors.append(floor);
        }
        w.mainHdl = floors;
        QRandomGenerator rng(42);
        const QRectF area = w.gPOG.areaLavoro;
        const qreal natural = w.gPOF.scalaNaturale / 100;
        int texts = 0, walls = 0, openings = 0, polygons = 0, segments = 0;
        for (int i = 0; i < count; ++i) {
            const int f = i % kFloors;
            CTipoLucRec* floor = floors.at(f);
            FloorPlain& fl = plain[size_t(f)];
            const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
            const int kind = (i / kFloors) % 20;
            if (kind == 0 || kind == 10) {
                auto* text = new CTipoTxtRec(floor, &w);
                text->setFont(font);
                text->setPlainText(QStringLiteral("Testo %1").arg(i));
                text->setScale(100 / w.pixelCmLogical());
                text->setTransform(QTransform::fromScale(natural, natural));
                text->setPos(a);
                fl.texts.emplace_back(text->sceneTransform(), text->toPlainText());
                ++texts;
            } else if (kind == 5) {
                const QLineF axis = QLineF::fromPolar(150 + rng.bounded(350.0), rng.bounded(360.0));
                auto* wall = new CTipoMurRec(floor, &w);
                wall->setPos(a);
                wall->setAxe(QPointF(0, 0), axis.p2());
                wall->setSpessP(15, 15);
                wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
                wall->setColoreArea(Qt::lightGray);
                if (walls % 2 == 0) {
                    auto* o = new CTipoAperturaRec(axis.length() * 0.3, 80, w.defaultOpening(), &w, wall);
                    o->setDist_abs_extr_1(axis.length() * 0.3);
                    o->setPortaSI(openings % 2 == 0);
                    wall->updateOpening();
                    fl.openings.push_back(
                        QLineF(o->mapToScene(o->line().p1()), o->mapToScene(o->line().p2())));
                    ++openings;
                }
                fl.walls.push_back(wall->mapToScene(wall->getDrawWall()));
                ++walls;
            } else if (kind == 15) {
                QPolygonF outline;
                for (int k = 0; k < 8; ++k)
                    outline << QLineF::fromPolar(150 + rng.bounded(60.0), 45.0 * k).p2();
                const QPolygonF hole(
                    {QPointF(-40, -40), QPointF(40, -40), QPointF(40, 40), QPointF(-40, 40)});
                auto* polygon = new CTipoSolSpezRec(floor, &w);
                polygon->setPolygon(outline);
                polygon->mz = QVector<qreal>(8, 0);
                polygon->createSelectionPolygon();
                polygon->setPos(a);
                polygon->setIsSimple(false);
                polygon->setColoreArea(QColor(120, 170, 220));
                auto* h = new CTipoSolSpezRec(polygon, &w);
                h->setPolygon(hole);
                h->mz = QVector<qreal>(4, 0);
                h->setIsHole(true);
                fl.polygons.push_back(polygon->mapToScene(outline));
                fl.holes.push_back(polygon->mapToScene(hole));
                ++polygons;
            } else {
                const QPointF b = a + QPointF(rng.bounded(400.0) - 200, rng.bounded(400.0) - 200);
                auto* seg = new CTipoSegRec(QLineF(a, b), floor, &w);
                QPen pen(Qt::black, 1);
                pen.setCosmetic(true);
                seg->setPen(pen);
                fl.lines.emplace_back(a, b);
                ++segments;
            }
        }
        out << count << " elements on " << kFloors << " floors: " << segments << " segments, " << texts
            << " texts, " << walls << " walls holding " << openings << " doors and windows, " << polygons
            << " polygons with a hole\n";
        if (!CSerialize::saveGraphics(file, &w)) {
            out << "save failed\n";
            return 1;
        }
        // Taken out of the scene first, the elements leave quietly.
        w.mainHdl.clear();
        for (CTipoLucRec* floor : qAsConst(floors)) {
            w.scene()->removeItem(floor);
            delete floor;
        }
    }
    MainWindow r;
    r.resize(1600, 1000);
    r.show();
    QCoreApplication::processEvents();
    bool ok = false;
    CSerialize::loadGraphics(file, r.scene(), &ok);
    if (!ok) {
        out << "read failed\n";
        return 1;
    }
    GraphicsView* view = r.view();
    const QRectF area = r.gPOG.areaLavoro;
    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const qreal fullScale =
        std::min(view->viewport()->width() / area.width(), view->viewport()->height() / area.height());
    const qreal zoomScale = view->viewport()->width() / 400.0;
    const QTransform fullT = viewTransform(view, area.center(), fullScale);
    const QTransform zoomT = viewTransform(view, QPointF(-3000, 2000), zoomScale);
    const PlainPens thin = thinPens();
    const PlainPens read = readPens(r.mainHdl);
    const double first = renderOnce(view, image, area.center(), fullScale);
    std::vector<double> full, zoomed, plainFull, plainZoomed, thinFull, thinZoomed;
    for (int i = 0; i < runs; ++i) {
        full.push_back(renderOnce(view, image, area.center(), fullScale));
        plainFull.push_back(plainMixedOnce(plain, r.mainHdl, font, read, image, fullT));
        thinFull.push_back(plainMixedOnce(plain, r.mainHdl, font, thin, image, fullT));
        zoomed.push_back(renderOnce(view, image, QPointF(-3000, 2000), zoomScale));
        plainZoomed.push_back(plainMixedOnce(plain, r.mainHdl, font, read, image, zoomT));
        thinZoomed.push_back(plainMixedOnce(plain, r.mainHdl, font, thin, image, zoomT));
    }
    out << "read back, first paint (full view): " << first << " ms\n";
    out << "read back, later paints " << image.width() << "x" << image.height() << ": full median "
        << median(full) << " ms (" << median(full) * 1000 / std::max(count, 1)
        << " us per element), zoomed median " << median(zoomed) << " ms over " << runs << " runs\n";
    out << "reference, plain antialiased QPainter with the read pens (lines " << read.lines.widthF()
        << " px, walls " << read.walls.widthF() << " px, polygons " << read.polygons.widthF() << " px): full "
        << median(plainFull) << " ms, zoomed " << median(plainZoomed) << " ms; ratios "
        << median(full) / median(plainFull) << "x full, " << median(zoomed) / median(plainZoomed)
        << "x zoomed\n";
    out << "reference, the same with one-pixel pens: full " << median(thinFull) << " ms, zoomed "
        << median(thinZoomed) << " ms; ratios " << median(full) / median(thinFull) << "x full, "
        << median(zoomed) / median(thinZoomed) << "x zoomed\n";
    r.mainHdl.clear();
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
    bool mixed = true;
    int segments = kDefaultCount;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--lines"))
            plainLines = true;
        else if (arg == QLatin1String("--segments"))
            mixed = false;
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
    if (mixed && !plainLines)
        return benchMixed(segments, runs, home.path(), out);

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
    out << "reference, plain antialiased QPainter: full " << median(plainFull) << " ms, zoomed "
        << median(plainZoomed) << " ms; ratios " << median(full) / median(plainFull) << "x full, "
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
    out << "read back, reference, plain antialiased QPainter: full " << median(readPlainFull)
        << " ms, zoomed " << median(readPlainZoomed) << " ms; ratios "
        << median(laterFull) / median(readPlainFull) << "x full, "
        << median(laterZoomed) / median(readPlainZoomed) << "x zoomed\n";
    out << "read back, reference with the view's hints and floor opacities: full " << median(readLikeFull)
        << " ms, zoomed " << median(readLikeZoomed) << " ms; ratios "
        << median(laterFull) / median(readLikeFull) << "x full, "
        << median(laterZoomed) / median(readLikeZoomed) << "x zoomed\n";
    return 0;
}
