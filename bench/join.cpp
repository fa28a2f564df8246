// Time of joining loose segments into polylines, as the user waits for it.
// Each count of segments (12,500, 25,000 and 50,000 unless told) is laid out
// in chains of ten over the whole working area, the pieces of each chain in
// random order and direction and one segment in ten left on its own, written
// to a file and opened in a fresh process as a user opens it, in a shown
// window with the whole area in view. There "Seleziona piano attivo" picks
// every segment, then the menu's join runs, then its undo and its redo, each
// timed until the event loop has no paint left to do. Reported: the medians
// of each step over the runs, the growth exponent from the smallest count to
// the largest, and beside each count two references: the same number of add
// and delete commands pushed with no search and no window (what any join of
// these segments must cost), and one plain antialiased QPainter paint of the
// same lines over the same view (what one look at the drawing costs).
//
//   bench_join [segments...] [--chain N] [--runs R]
//   bench_join --one FILE segments   (the fresh process; prints its figures)

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "app/mainwindow.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "io/cserialize.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/answermessages.h"
#include "support/benchsupport.h"

namespace {

// Chains laid out on a square grid of cells over the area, each a zig-zag
// of chainLength pieces across its cell; after each chain one segment on its
// own below it. Shuffled, as a drawing's segments come in no order.
std::vector<QLineF> layout(int segments, int chainLength, const QRectF& area)
{
    const int cells = (segments + chainLength) / (chainLength + 1);
    const int side = std::max(1, int(std::ceil(std::sqrt(double(cells)))));
    const qreal cell = std::min(area.width(), area.height()) / side;
    const qreal piece = cell * 0.8 / chainLength;
    QRandomGenerator rng(7);
    std::vector<QLineF> lines;
    lines.reserve(size_t(segments));
    for (int c = 0; int(lines.size()) < segments; ++c) {
        const QPointF origin = area.topLeft() + QPointF((c % side + 0.1) * cell, (c / side + 0.3) * cell);
        QPointF p = origin;
        for (int k = 0; k < chainLength && int(lines.size()) < segments; ++k) {
            const QPointF next = p + QPointF(piece, k % 2 ? piece * 0.6 : -piece * 0.6);
            lines.push_back(rng.bounded(2) ? QLineF(p, next) : QLineF(next, p));
            p = next;
        }
        if (int(lines.size()) < segments)
            lines.push_back(
                QLineF(origin + QPointF(0, cell * 0.5), origin + QPointF(piece * 1.6, cell * 0.5)));
    }
    std::shuffle(lines.begin(), lines.end(), std::mt19937(11));
    return lines;
}

QAction* action(MainWindow& w, const char* name)
{
    return w.findChild<QAction*>(QString::fromLatin1(name));
}

// Plain antialiased QPainter: every line with a cosmetic pen through t.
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
    p.drawLines(lines.data(), int(lines.size()));
    p.end();
    return clock.nsecsElapsed() / 1e6;
}

// The fresh process: open the file, view the whole area, select the floor,
// then join, undo and redo through the menu's actions, each until the view
// is painted. Prints "join command undo redo polylines selected plain".
int oneRun(const QString& path, int segments, const BenchHome& home)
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
    std::vector<QLineF> lines;
    for (QGraphicsItem* child : floor->childItems()) {
        if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child))
            lines.emplace_back(seg->getP1Scene(), seg->getP2Scene());
    }
    if (int(lines.size()) != segments)
        return 1;

    action(w, "actionSeleziona_piano_attivo")->trigger();
    untilPainted(viewport);
    QAction* join = action(w, "actionCongiungi_segmenti_contigui");
    QAction* undo = action(w, "actionAnnulla");
    QAction* redo = action(w, "actionRipristina");
    const auto timed = [viewport](QAction* a) {
        QElapsedTimer clock;
        clock.start();
        a->trigger();
        untilPainted(viewport);
        return clock.nsecsElapsed() / 1e6;
    };
    const double joined = timed(join);
    int polylines = 0;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(child);
        polylines += p && !p->deleted();
    }
    const int selected = w.scene()->selectedItems().size();
    const double undone = timed(undo);
    const double redone = timed(redo);

    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    const QTransform t = view->viewportTransform();
    std::vector<double> plain;
    for (int i = 0; i < 3; ++i)
        plain.push_back(plainOnce(lines, image, t));
    out << "join " << joined << " " << undone << " " << redone << " " << polylines << " " << selected << " "
        << median(plain) << " " << answers.count << "\n";
    out.flush();
    home.leaveNow();
}

struct Size
{
    int segments = 0;
    int chains = 0;
    int polylines = 0;
    int selected = 0;
    int messages = 0;
    double chaining = 0;
    double reference = 0;
    std::vector<double> command, undo, redo, plain;
};

// Writes the drawing of this size to path and times the references on it.
bool prepare(Size& size, int chainLength, const QString& path, QTextStream& out)
{
    MainWindow w;
    w.undoStack->setUndoLimit(0);
    Scene* scene = w.scene();
    const std::vector<QLineF> lines = layout(size.segments, chainLength, w.gPOG.areaLavoro);
    QRandomGenerator rng(7);
    // The window's own first floor, as a new drawing has it.
    CTipoLucRec* floor = w.currentLayer();
    if (!floor) {
        out << "no floor to draw on\n";
        return false;
    }
    QList<CTipoSegRec*> made;
    for (const QLineF& l : lines) {
        auto* seg = new CTipoSegRec(l, floor, &w);
        QPen pen(Qt::black, 1);
        pen.setCosmetic(true);
        seg->setPen(pen);
        seg->setSelectableMovable();
        seg->setZ1(rng.bounded(100));
        made << seg;
    }
    if (!CSerialize::saveGraphics(path, &w)) {
        out << "save failed\n";
        return false;
    }

    // The chaining alone.
    QVector<utility::TrattoDaCongiungere> ends;
    for (const QLineF& l : lines) {
        utility::TrattoDaCongiungere t;
        t.p1 = l.p1();
        t.p2 = l.p2();
        ends << t;
    }
    const double tolerance = w.gPOF.scalaNaturale / 1000;
    QElapsedTimer clock;
    clock.start();
    const QVector<utility::Catena> chains = utility::catenaTratti(ends, tolerance, false);
    size.chaining = clock.nsecsElapsed() / 1e6;
    size.chains = chains.size();

    // The same undo work without any search, in a window never shown.
    clock.restart();
    w.undoStack->beginMacro(QStringLiteral("riferimento"));
    int next = 0;
    for (const utility::Catena& chain : chains) {
        auto* polyline = new CTipoSolSpezRec(floor, &w);
        polyline->setPolygon(chain.vertici);
        polyline->setChiuso(false);
        w.undoStack->push(new AddCommand(polyline, scene, floor, false));
        for (int k = 0; k < chain.usati.size() && next < made.size(); ++k)
            w.undoStack->push(new DeleteCommand(made.at(next++)));
    }
    w.undoStack->endMacro();
    size.reference = clock.nsecsElapsed() / 1e6;
    w.undoStack->clear();
    return true;
}

bool runFresh(Size& size, const QString& path, QTextStream& out)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--one"), path, QString::number(size.segments)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        out << "the fresh process failed\n" << child.readAllStandardError();
        return false;
    }
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 8 || words.at(0) != "join") {
        out << "the fresh process failed: " << words.join(' ') << "\n";
        return false;
    }
    size.command.push_back(words.at(1).toDouble());
    size.undo.push_back(words.at(2).toDouble());
    size.redo.push_back(words.at(3).toDouble());
    size.polylines = words.at(4).toInt();
    size.selected = words.at(5).toInt();
    size.plain.push_back(words.at(6).toDouble());
    size.messages = words.at(7).toInt();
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
    int chainLength = 10;
    int runs = 3;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--chain") && i + 1 < argc)
            chainLength = std::max(1, QString::fromLocal8Bit(argv[++i]).toInt());
        else if (arg == QLatin1String("--runs") && i + 1 < argc)
            runs = std::max(1, QString::fromLocal8Bit(argv[++i]).toInt());
        else
            counts.push_back(std::max(20, arg.toInt()));
    }
    if (counts.empty())
        counts = {12500, 25000, 50000};
    std::sort(counts.begin(), counts.end());
    QTextStream out(stdout);

    std::vector<Size> sizes;
    for (int count : counts) {
        Size size;
        size.segments = count;
        const QString path = home.path() + QStringLiteral("/join-%1.vltc").arg(count);
        if (!prepare(size, chainLength, path, out))
            return 1;
        sizes.push_back(size);
    }
    // The sizes in turn, run after run, so that the machine's drift weighs
    // on all of them alike.
    for (int run = 0; run < runs; ++run) {
        for (Size& size : sizes) {
            if (!runFresh(size, home.path() + QStringLiteral("/join-%1.vltc").arg(size.segments), out))
                return 1;
        }
    }

    out << "segments in chains of " << chainLength << " over the whole working area, read from a file in a "
        << "fresh process, the whole area in view; medians of " << runs << " runs, each step until no "
        << "paint is pending\n";
    for (const Size& s : sizes) {
        out << s.segments << " segments: " << s.chains << " chains, " << s.polylines << " polylines made, "
            << s.selected << " selected after the join, " << s.messages << " messages answered\n";
        out << "  join " << median(s.command) << " ms, undo " << median(s.undo) << " ms, redo "
            << median(s.redo) << " ms\n";
        out << "  reference, as many add and delete commands with no search and no window: " << s.reference
            << " ms (chaining alone " << s.chaining << " ms); ratios join " << median(s.command) / s.reference
            << "x, undo " << median(s.undo) / s.reference << "x, redo " << median(s.redo) / s.reference
            << "x\n";
        out << "  reference, one plain antialiased QPainter paint of the lines over the view: "
            << median(s.plain) << " ms; ratios join " << median(s.command) / median(s.plain) << "x, undo "
            << median(s.undo) / median(s.plain) << "x, redo " << median(s.redo) / median(s.plain) << "x\n";
    }
    if (sizes.size() >= 2) {
        const Size& a = sizes.front();
        const Size& b = sizes.back();
        const double n = std::log(double(b.segments) / a.segments);
        const auto exponent = [n](double ta, double tb) { return std::log(tb / ta) / n; };
        out << "growth exponent from " << a.segments << " to " << b.segments << " segments: join "
            << exponent(median(a.command), median(b.command)) << ", undo "
            << exponent(median(a.undo), median(b.undo)) << ", redo "
            << exponent(median(a.redo), median(b.redo)) << "; references "
            << exponent(a.reference, b.reference) << " and " << exponent(median(a.plain), median(b.plain))
            << "\n";
    }
    return 0;
}
