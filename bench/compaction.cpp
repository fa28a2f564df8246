// Time of "Compattai segmenti coassiali" on a floor like an imported
// drawing, as the user waits for it. Each count of segments (10,000, 31,623
// and 100,000 unless told) is laid out over the whole working area: a third
// in overlapping collinear pairs, a third in chains of three with gaps below
// 1 cm, a third on their own; written to a file and opened in a fresh
// process as a user opens it, in a shown window with the whole area in view.
// There the menu's command runs with the dialog's defaults, then its undo and
// its redo, each timed until the event loop has no paint left to do.
// Reported: the medians of each step over the runs, the time per segment,
// the growth exponent from the smallest count to the largest, and beside
// each count one plain antialiased QPainter paint of the same lines over the
// same view; for the smallest count (up to 20,000) also the scan of every pair, with no
// window, that the command made before it took its candidates from a grid.
//
//   bench_compaction [segments...] [--runs R]
//   bench_compaction --one FILE segments   (the fresh process)

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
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

#include "Dialog/dialoginsparamcompattazione.h"
#include "app/mainwindow.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "io/cserialize.h"
#include "scene/compattacommand.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/answermessages.h"
#include "support/benchsupport.h"

namespace {

// Cells on a square grid over the area, one group of pieces per cell, in
// random directions; shuffled, as a drawing's segments come in no order.
std::vector<QLineF> layout(int segments, const QRectF& area)
{
    const int groups = (segments + 2) / 3;
    const int side = std::max(1, int(std::ceil(std::sqrt(double(groups)))));
    const qreal cell = std::min(area.width(), area.height()) / side;
    const qreal piece = cell * 0.25;
    QRandomGenerator rng(7);
    std::vector<QLineF> lines;
    lines.reserve(size_t(segments));
    const auto along = [](QPointF from, qreal length, qreal angle) {
        return from + QPointF(length * std::cos(angle), length * std::sin(angle));
    };
    for (int g = 0; int(lines.size()) < segments; ++g) {
        const QPointF o = area.topLeft() + QPointF((g % side + 0.2) * cell, (g / side + 0.2) * cell);
        const qreal a = rng.bounded(2 * M_PI);
        switch (g % 3) {
        case 0: // two collinear pieces overlapping by a third
            lines.emplace_back(o, along(o, piece, a));
            lines.emplace_back(along(o, piece * 2 / 3, a), along(o, piece * 5 / 3, a));
            lines.emplace_back(along(o, 0, a) + QPointF(0, cell * 0.5), along(o, piece, a) + QPointF(0, cell * 0.5));
            break;
        case 1: // a chain of three with 0.5 cm gaps
            for (int k = 0; k < 3; ++k)
                lines.emplace_back(along(o, k * (piece + 0.5), a), along(o, k * (piece + 0.5) + piece, a));
            break;
        default: // three apart
            for (int k = 0; k < 3; ++k)
                lines.emplace_back(o + QPointF(0, k * cell * 0.25), along(o + QPointF(0, k * cell * 0.25), piece, a));
            break;
        }
    }
    lines.resize(size_t(segments));
    std::shuffle(lines.begin(), lines.end(), std::mt19937(11));
    return lines;
}

// The scan of every pair, phases 2 and 3, with no window: what the command
// did before the grid.
double pairwise(const std::vector<QLineF>& lines)
{
    QElapsedTimer clock;
    clock.start();
    QList<QLineFEx> work;
    for (const QLineF& l : lines)
        work << QLineFEx(l.p1(), l.p2());
    std::vector<char> deleted(work.size(), 0);
    for (int phase = 2; phase <= 3; ++phase) {
        for (int i = 0; i < work.size(); ++i) {
            for (int j = i + 1; j < work.size(); ++j) {
                if (deleted[size_t(i)] || deleted[size_t(j)])
                    continue;
                QLineFEx r;
                const bool merged = phase == 2 ? CompattaCommand::unioneSovrapposti(work.at(i), work.at(j), r)
                                               : utility::unionAdjoiningLines(work.at(i), work.at(j), r, 1, 1);
                if (!merged)
                    continue;
                deleted[size_t(i)] = deleted[size_t(j)] = 1;
                work << r;
                deleted.push_back(0);
            }
        }
    }
    return clock.nsecsElapsed() / 1e6;
}

QAction* action(MainWindow& w, const char* name)
{
    return w.findChild<QAction*>(QString::fromLatin1(name));
}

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

// The compaction dialog accepted with its defaults as soon as it shows.
class AcceptDialog : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<DialogInsParamCompattazione*>(watched))
                QTimer::singleShot(0, dialog, [dialog] { dialog->accept(); });
        }
        return false;
    }
};

int liveSegments(CTipoLucRec* floor)
{
    int n = 0;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* s = qgraphicsitem_cast<CTipoSegRec*>(child);
        n += s && s->isVisible() && !s->deleted();
    }
    return n;
}

// Prints "compaction command undo redo left plain".
int oneRun(const QString& path, int segments, const BenchHome& home)
{
    QTextStream out(stdout);
    AnswerMessages answers;
    AcceptDialog accept;
    qApp->installEventFilter(&answers);
    qApp->installEventFilter(&accept);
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
    const auto timed = [viewport](QAction* a) {
        QElapsedTimer clock;
        clock.start();
        a->trigger();
        untilPainted(viewport);
        return clock.nsecsElapsed() / 1e6;
    };
    const double done = timed(action(w, "actionCompattai_coassiali_segment"));
    const int left = liveSegments(floor);
    const double undone = timed(action(w, "actionAnnulla"));
    const double redone = timed(action(w, "actionRipristina"));
    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    const QTransform t = view->viewportTransform();
    std::vector<double> plain;
    for (int i = 0; i < 3; ++i)
        plain.push_back(plainOnce(lines, image, t));
    out << "compaction " << done << " " << undone << " " << redone << " " << left << " " << median(plain) << "\n";
    out.flush();
    home.leaveNow();
}

struct Size
{
    int segments = 0;
    int left = 0;
    double pairs = 0;
    std::vector<double> command, undo, redo, plain;
};

bool prepare(Size& size, const QString& path, bool withPairs, QTextStream& out)
{
    MainWindow w;
    w.undoStack->setUndoLimit(0);
    const std::vector<QLineF> lines = layout(size.segments, w.gPOG.areaLavoro);
    CTipoLucRec* floor = w.currentLayer();
    if (!floor) {
        out << "no floor to draw on\n";
        return false;
    }
    for (const QLineF& l : lines) {
        auto* seg = new CTipoSegRec(l, floor, &w);
        QPen pen(Qt::black, 1);
        pen.setCosmetic(true);
        seg->setPen(pen);
        seg->setSelectableMovable();
    }
    if (!CSerialize::saveGraphics(path, &w)) {
        out << "save failed\n";
        return false;
    }
    if (withPairs)
        size.pairs = pairwise(lines);
    return true;
}

bool runFresh(Size& size, const QString& path, QTextStream& out)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--one"), path, QString::number(size.segments)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        out << "the fresh process failed\n";
        return false;
    }
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 6 || words.at(0) != "compaction") {
        out << "the fresh process failed: " << words.join(' ') << "\n";
        return false;
    }
    size.command.push_back(words.at(1).toDouble());
    size.undo.push_back(words.at(2).toDouble());
    size.redo.push_back(words.at(3).toDouble());
    size.left = words.at(4).toInt();
    size.plain.push_back(words.at(5).toDouble());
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
            counts.push_back(std::max(30, arg.toInt()));
    }
    if (counts.empty())
        counts = {10000, 31623, 100000};
    std::sort(counts.begin(), counts.end());
    QTextStream out(stdout);
    std::vector<Size> sizes;
    for (int count : counts) {
        Size size;
        size.segments = count;
        // The scan of every pair takes minutes past a few tens of thousands.
        const bool pairs = sizes.empty() && count <= 20000;
        if (!prepare(size, home.path() + QStringLiteral("/compaction-%1.vltc").arg(count), pairs, out))
            return 1;
        sizes.push_back(size);
    }
    for (int run = 0; run < runs; ++run) {
        for (Size& size : sizes) {
            if (!runFresh(size, home.path() + QStringLiteral("/compaction-%1.vltc").arg(size.segments), out))
                return 1;
        }
    }
    out << "segments like an imported drawing over the whole working area, read from a file in a fresh "
        << "process, the whole area in view; medians of " << runs << " runs, each step until no paint is "
        << "pending\n";
    for (const Size& s : sizes) {
        const double plain = median(s.plain);
        out << s.segments << " segments, " << s.left << " left\n";
        out << "  compaction " << median(s.command) << " ms (" << 1000 * median(s.command) / s.segments
            << " us a segment), undo " << median(s.undo) << " ms, redo " << median(s.redo) << " ms\n";
        out << "  reference, one plain antialiased QPainter paint of the lines over the view: " << plain
            << " ms; ratios compaction " << median(s.command) / plain << "x, undo " << median(s.undo) / plain
            << "x, redo " << median(s.redo) / plain << "x\n";
        if (s.pairs > 0)
            out << "  the scan of every pair, no window: " << s.pairs << " ms; ratio compaction "
                << median(s.command) / s.pairs << "x\n";
    }
    if (sizes.size() >= 2) {
        const Size& a = sizes.front();
        const Size& b = sizes.back();
        const double n = std::log(double(b.segments) / a.segments);
        const auto exponent = [n](double ta, double tb) { return std::log(tb / ta) / n; };
        out << "growth exponent from " << a.segments << " to " << b.segments << " segments: compaction "
            << exponent(median(a.command), median(b.command)) << ", undo "
            << exponent(median(a.undo), median(b.undo)) << ", redo " << exponent(median(a.redo), median(b.redo))
            << "; reference " << exponent(median(a.plain), median(b.plain)) << "\n";
    }
    return 0;
}
