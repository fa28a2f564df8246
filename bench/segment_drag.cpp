// Time of each mouse move while a line is being drawn, as the user waits for
// it: a drawing of walls and segments (two walls to five segments) spread
// over the whole working area is written to a file and opened in a fresh
// process, as a user opens it; lines are then drawn on it with the mouse in
// the shown plan view, press, eight moves and release, each move timed with
// the repaint it brings until no paint is pending; then the line's undo and
// redo, each with its repaint; medians, and the move's 90th percentile. The
// same lines are drawn, each in turn, in a second window that opened an
// empty drawing (without a 3D view: the engine
// starts once a process, in the first window): the reference, and the ratio
// to it. Twice: the whole working area in view, and a view 1 m across 100
// px. At 7,000, 22,000 and 70,000 elements, with the growth exponent.
//
//   bench_segment_drag [lines]

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/benchsupport.h"
#include "support/pianomisto.h"

namespace {

using Sheet = FoglioAperto;

bool write(const QString& path, int count)
{
    return scriviPianoMisto(path, count);
}

// The drawing read, with the segment tool on.
std::unique_ptr<Sheet> open(const QString& path)
{
    auto sheet = apriFoglio(path);
    sheet->w.modoDisegno = true;
    sheet->w.scene()->setMode(kDrawLine);
    settle();
    return sheet;
}

struct Times
{
    std::vector<double> moves, undos, redos;
};

// One line drawn from `from` a step at a time, then undone and redone;
// microseconds.
void line(Sheet& sheet, QPoint from, QPoint step, Times& t)
{
    QWidget* viewport = sheet.w.view()->viewport();
    mouse(viewport, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    settle();
    mouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    settle();
    // Each step until no paint is pending: the whole wait.
    for (int k = 1; k <= 8; ++k) {
        t.moves.push_back(1e3 * timed(viewport, [&] {
            mouse(viewport, QEvent::MouseMove, from + step * k, Qt::NoButton, Qt::LeftButton);
        }));
    }
    mouse(viewport, QEvent::MouseButtonRelease, from + step * 8, Qt::LeftButton, Qt::NoButton);
    untilPainted(viewport);
    t.undos.push_back(1e3 * timed(viewport, [&] { sheet.w.undoStack->undo(); }));
    t.redos.push_back(1e3 * timed(viewport, [&] { sheet.w.undoStack->redo(); }));
}

// The child: both drawings opened, the lines drawn in turn on each, at both
// zooms. Prints, per zoom, the medians in ms: move, move on the empty
// floor, undo, undo there, redo, redo there.
int measure(const QString& path, const QString& emptyPath, int lines, const BenchHome& home)
{
    QTextStream out(stdout);
    const std::unique_ptr<Sheet> full = open(path);
    const std::unique_ptr<Sheet> empty = open(emptyPath);
    if (!full->read || !empty->read)
        return 1;
    const QRectF area = full->w.gPOG.areaLavoro;
    QWidget* viewport = full->w.view()->viewport();
    const qreal wholeScale = std::min(viewport->width() / area.width(), viewport->height() / area.height());
    for (qreal scale : {wholeScale, qreal(1.0)}) {
        for (Sheet* sheet : {full.get(), empty.get()}) {
            sheet->w.view()->setScala(scale);
            sheet->w.view()->centerOn(area.center());
            settle();
        }
        QRandomGenerator rng(7);
        Times onFull, onEmpty;
        // Lines start in the middle half of the drawing's part on the view
        // and stay on it, however much room the window's panels leave the
        // view: a point off the view lands far outside the drawing.
        const QRect room = full->w.view()->mapFromScene(area).boundingRect() & viewport->rect();
        const int marginX = room.width() / 4, marginY = room.height() / 4;
        const int stepX = std::min(40, marginX / 8), stepY = std::min(40, marginY / 8);
        for (int i = 0; i < lines; ++i) {
            const QPoint from(room.left() + marginX + rng.bounded(room.width() - 2 * marginX + 1),
                              room.top() + marginY + rng.bounded(room.height() - 2 * marginY + 1));
            const QPoint step(rng.bounded(2 * stepX + 1) - stepX, rng.bounded(2 * stepY + 1) - stepY);
            // A line off the drawing times an empty corner of it.
            const QPointF start = full->w.view()->mapToScene(from), end = full->w.view()->mapToScene(from + step * 8);
            if (!area.contains(start) || !area.contains(end)) {
                out << "a line lands off the working area, at " << start.x() << ", " << start.y() << "\n";
                out.flush();
                return 1;
            }
            line(*full, from, step, onFull);
            line(*empty, from, step, onEmpty);
        }
        out << median(onFull.moves) / 1e3 << " " << median(onEmpty.moves) / 1e3 << " " << median(onFull.undos) / 1e3
            << " " << median(onEmpty.undos) / 1e3 << " " << median(onFull.redos) / 1e3 << " "
            << median(onEmpty.redos) / 1e3 << " " << percentile90(onFull.moves) / 1e3 << " "
            << percentile90(onEmpty.moves) / 1e3 << "\n";
    }
    out.flush();
    home.leaveNow();
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    if (argc == 5 && QByteArray(argv[1]) == "--measure")
        return measure(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]), home);
    const int lines = argc > 1 ? std::max(1, std::atoi(argv[1])) : 12;
    QTextStream out(stdout);
    const QString emptyPath = home.path() + QStringLiteral("/empty.vltc");
    if (!write(emptyPath, 0)) {
        out << "save failed\n";
        return 1;
    }
    const int sizes[] = {7000, 22000, 70000};
    const char* zooms[] = {"whole area in view", "1 m across 100 px"};
    std::vector<std::vector<double>> moves(2);
    out << "each move while a line is drawn, with its repaint; " << lines
        << " lines of 8 moves, drawn in turn on the read drawing and on an empty one; medians in ms\n";
    for (int size : sizes) {
        const QString path = home.path() + QStringLiteral("/segments_%1.vltc").arg(size);
        if (!write(path, size)) {
            out << "save failed\n";
            return 1;
        }
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--measure"), path, emptyPath, QString::number(lines)});
        if (!child.waitForFinished(1800000) || child.exitCode() != 0) {
            out << "measure failed: " << child.readAllStandardOutput() << child.readAllStandardError();
            return 1;
        }
        const QList<QByteArray> rows = child.readAllStandardOutput().trimmed().split('\n');
        out << size << " elements read from a file:\n";
        for (int z = 0; z < 2 && z < rows.size(); ++z) {
            const QList<QByteArray> f = rows.at(z).trimmed().split(' ');
            if (f.size() != 8)
                return 1;
            auto v = [&f](int i) { return f.at(i).toDouble(); };
            moves[size_t(z)].push_back(v(0));
            out << "  " << zooms[z] << ": move " << v(0) << " ms; reference, empty floor " << v(1)
                << " ms; ratio " << v(0) / v(1) << "; p90 of the move " << v(6) << " ms (empty " << v(7)
                << "); undo " << v(2) << " ms (empty " << v(3) << ", ratio "
                << v(2) / v(3) << "); redo " << v(4) << " ms (empty " << v(5) << ", ratio " << v(4) / v(5)
                << ")\n";
        }
        out.flush();
    }
    out << "growth exponent of the move, 7,000 to 70,000 elements:";
    for (int z = 0; z < 2; ++z) {
        const std::vector<double>& m = moves[size_t(z)];
        if (m.size() == 3)
            out << " " << zooms[z] << " " << std::log(m[2] / m[0]) / std::log(10.0) << ";";
    }
    out << "\n";
    out.flush();
    home.leaveNow();
}
