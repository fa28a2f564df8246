// Time of one short cut along a drawn line ("Taglia tutto", the line drawn
// with the mouse) on a large floor, as the user waits for it. Each count of
// elements (10,000, 31,623 and 100,000 unless told), half segments and half
// polygons, one to a cell of a square grid over the whole working area, is
// written to a file and opened in a fresh process as a user opens it, in a
// shown window with the whole area in view. There the view zooms onto the
// middle of the area, the menu's command is chosen with nothing selected
// and a line is dragged across three cells, then the cut is undone and
// redone; each step timed until the event loop has no paint left to do.
// Reported: the medians over the runs (the release that cuts, the whole
// drag, undo and redo), the growth exponent from the smallest count to the
// largest, and beside each count the floor: the same line dragged with the
// plain segment tool, where nothing is cut.
//
//   bench_cut [elements...] [--runs R]
//   bench_cut --one FILE elements   (the fresh process)

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/answermessages.h"
#include "support/benchsupport.h"

namespace {

int sideFor(int elements)
{
    return std::max(2, int(std::ceil(std::sqrt(double(elements)))));
}

QAction* action(MainWindow& w, const char* name)
{
    return w.findChild<QAction*>(QString::fromLatin1(name));
}

int liveElements(CTipoLucRec* floor)
{
    int n = 0;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* e = dynamic_cast<CTipiElementi*>(child);
        n += e && child->isVisible() && !e->deleted()
             && (qgraphicsitem_cast<CTipoSegRec*>(child) || qgraphicsitem_cast<CTipoSolSpezRec*>(child));
    }
    return n;
}

// A drag in the view from a to b, in scene points, the event loop run out
// after each event; answers the milliseconds from the release to the view
// painted out, the wait the cut itself makes.
double drag(QWidget* viewport, GraphicsView* view, QPointF a, QPointF b)
{
    const QPoint pa = view->mapFromScene(a);
    const QPoint pb = view->mapFromScene(b);
    mouse(viewport, QEvent::MouseMove, pa, Qt::NoButton, Qt::NoButton);
    untilPainted(viewport);
    mouse(viewport, QEvent::MouseButtonPress, pa, Qt::LeftButton, Qt::LeftButton);
    untilPainted(viewport);
    for (int k = 1; k <= 4; ++k) {
        mouse(viewport, QEvent::MouseMove, pa + (pb - pa) * k / 4, Qt::NoButton, Qt::LeftButton);
        untilPainted(viewport);
    }
    return timed(viewport, [&] { mouse(viewport, QEvent::MouseButtonRelease, pb, Qt::LeftButton, Qt::NoButton); });
}

// Prints "cut drag undo redo before after floor".
int oneRun(const QString& path, int elements, const BenchHome& home)
{
    QTextStream out(stdout);
    AnswerMessages answers;
    qApp->installEventFilter(&answers);
    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    QWidget* viewport = w.view()->viewport();
    untilPainted(viewport);
    if (!w.openDocument(path))
        return 1;
    const QRectF area = w.gPOG.areaLavoro;
    GraphicsView* view = w.view();
    view->setScala(std::min(viewport->width() / area.width(), viewport->height() / area.height()));
    view->centerOn(area.center());
    untilPainted(viewport);
    CTipoLucRec* floor = w.currentLayer();
    if (!floor)
        return 1;
    const int before = liveElements(floor);
    // Across the middle row of cells, over two of them.
    const int side = sideFor(elements);
    const qreal cell = std::min(area.width(), area.height()) / side;
    const QPointF mid = area.topLeft() + QPointF(side / 2 * cell, side / 2 * cell);
    // From outside the first polygon to outside the last, so that all three
    // elements on the way are crossed through; zoomed in, as a user cuts,
    // with a cell 200 pixels wide, so that the ends fall clear of any snap.
    const QPointF a = mid + QPointF(-0.95 * cell, 0.5 * cell);
    const QPointF b = mid + QPointF(1.95 * cell, 0.5 * cell);
    view->setScala(200 / cell);
    view->centerOn((a + b) / 2);
    untilPainted(viewport);

    // The floor: the same drag with the segment tool, then taken back.
    w.modoOperativo = modoSegmentoLibero;
    w.scene()->setMode(kDrawLine);
    double plainRelease = 0;
    const double plain = timed(viewport, [&] { plainRelease = drag(viewport, view, a, b); });
    w.undoStack->undo();
    untilPainted(viewport);

    const double chosen = timed(viewport, [&] { action(w, "actionTaglia_tutto")->trigger(); });
    double release = 0;
    const double cut = timed(viewport, [&] { release = drag(viewport, view, a, b); });
    const int after = liveElements(floor);
    const double undone = timed(viewport, [&] { action(w, "actionAnnulla")->trigger(); });
    const double redone = timed(viewport, [&] { action(w, "actionRipristina")->trigger(); });
    out << "cut " << cut << " " << chosen << " " << undone << " " << redone << " " << before << " " << after << " "
        << plain << " " << release << " " << plainRelease << "\n";
    out.flush();
    home.leaveNow();
}

struct Size
{
    int elements = 0;
    int after = 0;
    std::vector<double> cut, chosen, undo, redo, plain, release, plainRelease;
};

bool prepare(const Size& size, const QString& path, QTextStream& out)
{
    MainWindow w;
    w.undoStack->setUndoLimit(0);
    CTipoLucRec* floor = w.currentLayer();
    if (!floor) {
        out << "no floor to draw on\n";
        return false;
    }
    const QRectF area = w.gPOG.areaLavoro;
    const int side = sideFor(size.elements);
    const qreal cell = std::min(area.width(), area.height()) / side;
    for (int i = 0; i < size.elements; ++i) {
        const QPointF c = area.topLeft() + QPointF(cell * (i % side + 0.5), cell * (i / side + 0.5));
        const qreal r = 0.35 * cell;
        if (i % 2) {
            auto* polygon = new CTipoSolSpezRec(floor, &w);
            polygon->setPolygon(QPolygonF({c + QPointF(-r, -r), c + QPointF(r, -r), c + QPointF(r, r),
                                           c + QPointF(-r, r)}));
            polygon->mz = QVector<qreal>(4, 0);
            polygon->createSelectionPolygon();
            polygon->setSelectableMovable();
        } else {
            auto* segment = new CTipoSegRec(QLineF(c - QPointF(0, r), c + QPointF(0, r)), floor, &w);
            segment->setSelectableMovable();
        }
    }
    if (!CSerialize::saveGraphics(path, &w)) {
        out << "save failed\n";
        return false;
    }
    return true;
}

bool runFresh(Size& size, const QString& path, QTextStream& out)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--one"), path, QString::number(size.elements)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        out << "the fresh process failed\n";
        return false;
    }
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 10 || words.at(0) != "cut") {
        out << "the fresh process failed: " << words.join(' ') << "\n";
        return false;
    }
    size.cut.push_back(words.at(1).toDouble());
    size.chosen.push_back(words.at(2).toDouble());
    size.undo.push_back(words.at(3).toDouble());
    size.redo.push_back(words.at(4).toDouble());
    size.after = words.at(6).toInt() - words.at(5).toInt();
    size.plain.push_back(words.at(7).toDouble());
    size.release.push_back(words.at(8).toDouble());
    size.plainRelease.push_back(words.at(9).toDouble());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--one")
        return oneRun(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), home);
    std::vector<int> counts;
    int runs = 3;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--runs") && i + 1 < argc)
            runs = std::max(1, QString::fromLocal8Bit(argv[++i]).toInt());
        else
            counts.push_back(std::max(16, arg.toInt()));
    }
    if (counts.empty())
        counts = {10000, 31623, 100000};
    std::sort(counts.begin(), counts.end());
    QTextStream out(stdout);
    std::vector<Size> sizes;
    for (int count : counts) {
        Size size;
        size.elements = count;
        if (!prepare(size, home.path() + QStringLiteral("/cut-%1.vltc").arg(count), out))
            return 1;
        sizes.push_back(size);
    }
    for (int run = 0; run < runs; ++run) {
        for (Size& size : sizes) {
            if (!runFresh(size, home.path() + QStringLiteral("/cut-%1.vltc").arg(size.elements), out))
                return 1;
        }
    }
    out << "half segments, half polygons over the whole working area, read from a file in a fresh process, "
        << "the whole area in view, then zoomed to cells 200 pixels wide; one line dragged across three cells; medians of " << runs
        << " runs, each step until no paint is pending\n";
    for (const Size& s : sizes) {
        const double plain = median(s.plain);
        out << s.elements << " elements, " << s.after << " more after the cut\n";
        const double plainRelease = median(s.plainRelease);
        out << "  the release that cuts " << median(s.release) << " ms; the whole drag " << median(s.cut)
            << " ms, choosing the command " << median(s.chosen) << " ms, undo " << median(s.undo) << " ms, redo "
            << median(s.redo) << " ms\n";
        out << "  reference, the same drag with the segment tool: release " << plainRelease << " ms, whole drag "
            << plain << " ms; ratios release " << median(s.release) / plainRelease << "x, drag "
            << median(s.cut) / plain << "x, undo " << median(s.undo) / plainRelease << "x, redo "
            << median(s.redo) / plainRelease << "x (to the plain release)\n";
    }
    if (sizes.size() >= 2) {
        const Size& a = sizes.front();
        const Size& b = sizes.back();
        const double n = std::log(double(b.elements) / a.elements);
        const auto exponent = [n](double ta, double tb) { return std::log(tb / ta) / n; };
        out << "growth exponent from " << a.elements << " to " << b.elements << " elements: the release that cuts "
            << exponent(median(a.release), median(b.release)) << ", drag " << exponent(median(a.cut), median(b.cut))
            << ", undo " << exponent(median(a.undo), median(b.undo)) << ", redo "
            << exponent(median(a.redo), median(b.redo)) << "; reference release "
            << exponent(median(a.plainRelease), median(b.plainRelease)) << ", drag "
            << exponent(median(a.plain), median(b.plain)) << "\n";
    }
    return 0;
}
