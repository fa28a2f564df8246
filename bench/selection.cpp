// Time of a rubber band as the user waits for it, over N polygons (8 corners
// and 2 holes each), walls (in any direction, every other one with an
// opening) or segments (2,500, 5,000 and 10,000 by default):
// the drawing is written to a file and read back into a fresh process's
// shown window, as a user opens it, its elements spread over the whole
// working area and the whole area in view. The band is dragged with the mouse on the plan
// view from outside the area's top left corner to past its bottom right in
// 10 moves, then let go; after each step the event loop runs until no paint
// is left. The band's time is the sum of the steps. Then the menu's delete
// of that selection, its undo and its redo, each with its repaint.
//
// References: the same band over an empty floor read from a file alike (the
// least a band costs), and a plain QPainter painting the read elements'
// outlines into an image the viewport's size as often as the band repaints
// (11 times) and once for the undo. Reported as medians of the repeats, with
// the growth exponent over the sizes. For a window of a real screen's size
// run it as QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24" ...
//
//   bench_selection [--count N]... [--kind polygons|walls|segments]... [--repeat R]
//   bench_selection --one FILE KIND    (the fresh process; prints its figures)

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/benchsupport.h"
#include "murogirato.h"
#include "poligonoforato.h"

namespace {

constexpr int kMoves = 10;

// Whether the widget was painted since the last look.
class PaintWatch : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Until the posted work is delivered and a round of it paints nothing more.
void settleView(PaintWatch& watch)
{
    for (int round = 0; round < 50; ++round) {
        watch.painted = false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (!watch.painted && round > 0)
            return;
    }
}

// The working area as far as the view reaches: it scrolls over the area
// moved by a tenth of its size.
QRectF shownArea(const MainWindow& w)
{
    const QRectF area = w.gPOG.areaLavoro;
    return area & area.translated(area.width() / 10, area.height() / 10);
}

// The cell of element i on a square grid over the area.
QRectF cellOf(const QRectF& area, int count, int i)
{
    const int side = int(std::ceil(std::sqrt(double(count))));
    const qreal w = area.width() / side;
    const qreal h = area.height() / side;
    return QRectF(area.left() + w * (i % side), area.top() + h * (i / side), w, h);
}

void make(MainWindow& w, const QString& kind, const QRectF& cell, int index)
{
    CTipoLucRec* floor = w.currentLayer();
    const QPointF c = cell.center();
    const qreal r = 0.35 * std::min(cell.width(), cell.height());
    if (kind == QLatin1String("polygons")) {
        poligonoForato(w, c, r)->setColoreArea(QColor(120, 170, 220));
    } else if (kind == QLatin1String("walls")) {
        // In any direction, every other one with a door or a window.
        muroGirato(w, c, r, index);
    } else if (kind == QLatin1String("segments")) {
        auto* segment = new CTipoSegRec(QLineF(c - QPointF(r, r), c + QPointF(r, r)), floor, &w);
        segment->setSelectableMovable();
    }
}

const char* toolOf(const QString& kind)
{
    if (kind == QLatin1String("polygons"))
        return "toolButton_Poligoni";
    if (kind == QLatin1String("walls"))
        return "toolButton_Muri";
    return "toolButton_Linea";
}

// The drawing of count elements of the kind (none: "empty") in a file.
bool writeDrawing(const QString& file, const QString& kind, int count)
{
    MainWindow w;
    // The whole working area the view shows but a rim, where the band
    // starts clear of the elements' pick band and their grips.
    const QRectF whole = shownArea(w);
    const QRectF area = whole.adjusted(0.03 * whole.width(), 0.03 * whole.height(), -0.03 * whole.width(),
                                       -0.03 * whole.height());
    for (int i = 0; i < count; ++i)
        make(w, kind, cellOf(area, count, i), i);
    if (!CSerialize::saveGraphics(file, &w))
        return false;
    // Taken out of the scene first, the elements leave quietly.
    const QList<CTipoLucRec*> floors = w.mainHdl;
    w.mainHdl.clear();
    for (CTipoLucRec* floor : floors) {
        w.scene()->removeItem(floor);
        delete floor;
    }
    return true;
}

// The outlines the read elements show, in scene coordinates.
struct Outlines
{
    std::vector<QPolygonF> closed;
    std::vector<QLineF> lines;
};

Outlines outlinesOf(MainWindow& w)
{
    Outlines o;
    for (CTipoLucRec* floor : qAsConst(w.mainHdl)) {
        for (QGraphicsItem* item : floor->childItems()) {
            if (auto* polygon = dynamic_cast<CTipoSolSpezRec*>(item)) {
                o.closed.push_back(polygon->mapToScene(polygon->polygon()));
                for (CTipoSolSpezRec* hole : polygon->holes())
                    o.closed.push_back(hole->mapToScene(hole->polygon()));
            } else if (auto* wall = dynamic_cast<CTipoMurRec*>(item)) {
                o.closed.push_back(wall->mapToScene(wall->getDrawWall()));
            } else if (auto* segment = dynamic_cast<CTipoSegRec*>(item)) {
                o.lines.push_back(QLineF(segment->mapToScene(segment->line().p1()),
                                         segment->mapToScene(segment->line().p2())));
            }
        }
    }
    return o;
}

// Plain QPainter: every outline with a one-pixel cosmetic pen, antialiased
// as the view draws, times paints, in ms.
double plainPaints(const Outlines& o, GraphicsView* view, int times)
{
    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    QElapsedTimer clock;
    clock.start();
    for (int k = 0; k < times; ++k) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(view->renderHints());
        painter.setTransform(view->viewportTransform());
        painter.setPen(pen);
        for (const QPolygonF& p : o.closed)
            painter.drawPolygon(p);
        for (const QLineF& l : o.lines)
            painter.drawLine(l);
    }
    return clock.nsecsElapsed() / 1e6;
}

struct Times
{
    double band = 0, move = 0, erase = 0, undo = 0, redo = 0, plainBand = 0, plainOnce = 0;
    int selected = 0;
};

// One round over the drawing in the file: band, delete, undo, redo.
Times timeDrawing(const QString& file, const QString& kind)
{
    Times t;
    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    QCoreApplication::processEvents();
    w.mycamera->setVisible(false);
    w.gPOG.grigliaAttiva = false;
    bool ok = false;
    CSerialize::loadGraphics(file, w.scene(), &ok);
    if (!ok)
        return t;
    GraphicsView* view = w.view();
    QWidget* viewport = view->viewport();
    PaintWatch watch;
    viewport->installEventFilter(&watch);
    // The kind's tool among the drawing tools, then the arrow: a drag draws
    // the band, and the band picks that kind.
    for (const char* button : {"toolButton_Disegna", toolOf(kind), "toolButton_Freccia"}) {
        if (auto* b = w.findChild<QAbstractButton*>(QLatin1String(button)))
            b->click();
    }
    settleView(watch);
    // The whole area in view, once the tools' panels have taken their room.
    if (auto* whole = w.findChild<QAction*>(QStringLiteral("actionZoom_area_disegno")))
        whole->trigger();
    settleView(watch);

    // From the area's top left corner to its bottom right, in view pixels:
    // the elements keep clear of its rim.
    const QRectF area = shownArea(w);
    const QRect inside = viewport->rect().adjusted(1, 1, -1, -1);
    const auto clamped = [&inside](QPoint p) {
        return QPoint(qBound(inside.left(), p.x(), inside.right()), qBound(inside.top(), p.y(), inside.bottom()));
    };
    const QPoint from = clamped(view->mapFromScene(area.topLeft()));
    const QPoint to = clamped(view->mapFromScene(area.bottomRight()));
    std::vector<double> moves;
    QElapsedTimer clock;
    clock.start();
    mouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    w.scene()->m_firstClickTime = 0;
    settleView(watch);
    for (int k = 1; k <= kMoves; ++k) {
        QElapsedTimer step;
        step.start();
        mouse(viewport, QEvent::MouseMove, from + (to - from) * k / kMoves, Qt::NoButton, Qt::LeftButton);
        settleView(watch);
        moves.push_back(step.nsecsElapsed() / 1e6);
    }
    mouse(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    settleView(watch);
    t.band = clock.nsecsElapsed() / 1e6;
    t.move = median(moves);
    t.selected = w.m_list_currentSelection.size();

    const Outlines outlines = outlinesOf(w);
    t.plainBand = plainPaints(outlines, view, kMoves + 1);
    t.plainOnce = plainPaints(outlines, view, 1);

    auto* cancella = w.findChild<QAction*>(QStringLiteral("actionCancella"));
    QUndoStack* stack = w.getUndoStack();
    const auto timed = [&](auto step) {
        QElapsedTimer c;
        c.start();
        step();
        settleView(watch);
        return c.nsecsElapsed() / 1e6;
    };
    if (t.selected) {
        t.erase = timed([&] { cancella->trigger(); });
        t.undo = timed([&] { stack->undo(); });
        t.redo = timed([&] { stack->redo(); });
    }
    viewport->removeEventFilter(&watch);
    return t;
}

// The round in a fresh process (this program with --one), as a user opens
// the drawing after starting the program.
Times timeInFreshProcess(const QString& file, const QString& kind)
{
    Times t;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), file, kind});
    if (!child.waitForFinished(1800000) || child.exitCode() != 0)
        return t;
    QMap<QByteArray, double> f;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() == 2)
            f[words.at(0)] = words.at(1).toDouble();
    }
    t.band = f.value("band");
    t.move = f.value("move");
    t.erase = f.value("erase");
    t.undo = f.value("undo");
    t.redo = f.value("redo");
    t.plainBand = f.value("plainBand");
    t.plainOnce = f.value("plainOnce");
    t.selected = int(f.value("selected"));
    return t;
}

double exponent(double t1, double t2, int n1, int n2)
{
    return t1 > 0 && t2 > 0 && n1 != n2 ? std::log(t2 / t1) / std::log(double(n2) / n1) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--one") {
        const Times t = timeDrawing(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        QTextStream one(stdout);
        one << "band " << t.band << "\nmove " << t.move << "\nerase " << t.erase << "\nundo " << t.undo
            << "\nredo " << t.redo << "\nplainBand " << t.plainBand << "\nplainOnce " << t.plainOnce
            << "\nselected " << t.selected << "\n";
        one.flush();
        home.leaveNow();
    }
    std::vector<int> counts;
    QStringList kinds;
    int repeat = 3;
    for (int i = 1; i + 1 < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[++i]);
        if (arg == QLatin1String("--count"))
            counts.push_back(std::max(1, value.toInt()));
        else if (arg == QLatin1String("--kind"))
            kinds << value;
        else if (arg == QLatin1String("--repeat"))
            repeat = std::max(1, value.toInt());
    }
    if (counts.empty())
        counts = {2500, 5000, 10000};
    if (kinds.isEmpty())
        kinds = QStringList{QStringLiteral("polygons"), QStringLiteral("walls"), QStringLiteral("segments")};
    QTextStream out(stdout);

    const QString emptyFile = home.path() + QStringLiteral("/empty.vltc");
    if (!writeDrawing(emptyFile, QStringLiteral("empty"), 0)) {
        out << "save failed\n";
        return 1;
    }
    for (const QString& kind : qAsConst(kinds)) {
        std::vector<double> bands;
        for (int count : counts) {
            const QString file = home.path() + QStringLiteral("/%1-%2.vltc").arg(kind).arg(count);
            if (!writeDrawing(file, kind, count)) {
                out << "save failed\n";
                return 1;
            }
            std::vector<double> band, move, erase, undo, redo, empty, emptyMove, plainBand, plainOnce;
            int selected = 0;
            // Each round beside the empty floor's, so a busy machine weighs
            // on both alike.
            for (int k = 0; k < repeat; ++k) {
                const Times t = timeInFreshProcess(file, kind);
                const Times e = timeInFreshProcess(emptyFile, kind);
                band.push_back(t.band);
                move.push_back(t.move);
                erase.push_back(t.erase);
                undo.push_back(t.undo);
                redo.push_back(t.redo);
                plainBand.push_back(t.plainBand);
                plainOnce.push_back(t.plainOnce);
                empty.push_back(e.band);
                emptyMove.push_back(e.move);
                selected = t.selected;
            }
            bands.push_back(median(band));
            out << count << " " << kind << " read from a file (" << selected << " selected by the band), ms, median of "
                << repeat << ": band of " << kMoves << " moves " << median(band) << " (a move " << median(move)
                << "), on an empty floor " << median(empty) << " (a move " << median(emptyMove) << "), ratio "
                << median(band) / std::max(median(empty), 1e-3) << "x; plain QPainter painting them "
                << kMoves + 1 << " times " << median(plainBand) << ", ratio "
                << median(band) / std::max(median(plainBand), 1e-3) << "x; delete " << median(erase) << ", undo "
                << median(undo) << " (plain QPainter once " << median(plainOnce) << ", ratio "
                << median(undo) / std::max(median(plainOnce), 1e-3) << "x), redo " << median(redo) << "\n";
            out.flush();
        }
        if (counts.size() > 1)
            out << kind << ": band time grows as N^"
                << exponent(bands.front(), bands.back(), counts.front(), counts.back()) << "\n";
        out.flush();
    }
    home.leaveNow();
}
