// Time of each mouse move while an element or its grip is dragged, as the
// user waits for it: a drawing of walls and segments (two walls to five
// segments) spread over the whole working area is written to a file and
// opened in a fresh process, as a user opens it. In the shown plan view a
// line is drawn with the mouse, then taken with the arrow and dragged by
// its middle, press, eight moves and release, and then by its end's grip;
// each move is timed with the repaint it brings until no paint is pending,
// and the drag's undo and redo with theirs. The same steps run in turn in a
// second window that opened an empty drawing: the reference, and the ratio
// to it. Twice: the whole working area in view, and a view 1 m across 100
// px. At 7,000, 22,000 and 70,000 elements,
// with the growth exponent.
//
//   bench_element_drag [lines]

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>
#include <QToolButton>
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

std::unique_ptr<Sheet> open(const QString& path)
{
    return apriFoglio(path);
}

void button(Sheet& sheet, const char* name)
{
    if (auto* b = sheet.w.findChild<QToolButton*>(QString::fromLatin1(name)))
        b->click();
    settle();
}

struct Times
{
    std::vector<double> moves, undos, redos;
    // Moves whose last paint went over the view's kept picture.
    int kept = 0;
};

// A drag from `from` a step at a time, then undone and redone; ms.
void dragged(Sheet& sheet, QPoint from, QPoint step, Times& t)
{
    QWidget* viewport = sheet.w.view()->viewport();
    mouse(viewport, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    untilPainted(viewport);
    mouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    untilPainted(viewport);
    // Past the press's dead time.
    sheet.w.scene()->m_firstClickTime = 0;
    for (int k = 1; k <= 8; ++k) {
        t.moves.push_back(timed(viewport, [&] {
            mouse(viewport, QEvent::MouseMove, from + step * k, Qt::NoButton, Qt::LeftButton);
        }));
        t.kept += sheet.w.view()->dalQuadro();
    }
    mouse(viewport, QEvent::MouseButtonRelease, from + step * 8, Qt::LeftButton, Qt::NoButton);
    untilPainted(viewport);
    t.undos.push_back(timed(viewport, [&] { sheet.w.undoStack->undo(); }));
    t.redos.push_back(timed(viewport, [&] { sheet.w.undoStack->redo(); }));
}

// A line drawn with the line tool from `from` by `span`, left selected; its
// ends on screen.
CTipoSegRec* drawLine(Sheet& sheet, QPoint from, QPoint span)
{
    QWidget* viewport = sheet.w.view()->viewport();
    button(sheet, "toolButton_Disegna");
    button(sheet, "toolButton_Linea");
    mouse(viewport, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    mouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sheet.w.scene()->m_firstClickTime = 0;
    for (int k = 1; k <= 4; ++k)
        mouse(viewport, QEvent::MouseMove, from + span * k / 4, Qt::NoButton, Qt::LeftButton);
    mouse(viewport, QEvent::MouseButtonRelease, from + span, Qt::LeftButton, Qt::NoButton);
    untilPainted(viewport);
    CTipoSegRec* line = nullptr;
    const QList<QGraphicsItem*> children = sheet.w.currentLayer()->childItems();
    for (auto it = children.rbegin(); it != children.rend() && !line; ++it) {
        if ((*it)->type() == CTipoSegRec::Type)
            line = static_cast<CTipoSegRec*>(*it);
    }
    button(sheet, "toolButton_Freccia");
    return line;
}

// Where a segment's point at t shows in the view.
QPoint onScreen(Sheet& sheet, const CTipoSegRec* seg, qreal t)
{
    return sheet.w.view()->mapFromScene(seg->mapToScene(seg->line().pointAt(t)));
}

// The two drags on one sheet: the new line by its middle, and by its end's
// grip, each where the line lies, wherever the snaps put its ends.
void drags(Sheet& sheet, QPoint from, QPoint span, QPoint step, Times* t)
{
    CTipoSegRec* line = drawLine(sheet, from, span);
    if (!line)
        return;
    dragged(sheet, onScreen(sheet, line, 0.5), step, t[0]);
    dragged(sheet, onScreen(sheet, line, 1), step, t[1]);
}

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
        Times onFull[2], onEmpty[2];
        for (int i = 0; i < lines; ++i) {
            const QPoint from(340 + rng.bounded(viewport->width() - 680), 340 + rng.bounded(viewport->height() - 680));
            const QPoint span(rng.bounded(161) - 80, rng.bounded(161) - 80);
            const QPoint step(rng.bounded(41) - 20, rng.bounded(41) - 20);
            drags(*full, from, span, step, onFull);
            drags(*empty, from, span, step, onEmpty);
        }
        for (int c = 0; c < 2; ++c) {
            if (onFull[c].moves.empty() || onEmpty[c].moves.empty()) {
                out << "0 1 0 1 0 1 0 ";
                continue;
            }
            out << median(onFull[c].moves) << " " << median(onEmpty[c].moves) << " " << median(onFull[c].undos)
                << " " << median(onEmpty[c].undos) << " " << median(onFull[c].redos) << " "
                << median(onEmpty[c].redos) << " " << 100.0 * onFull[c].kept / onFull[c].moves.size() << " ";
        }
        out << "\n";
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
    const int lines = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;
    QTextStream out(stdout);
    const QString emptyPath = home.path() + QStringLiteral("/empty.vltc");
    if (!write(emptyPath, 0)) {
        out << "save failed\n";
        return 1;
    }
    const int sizes[] = {7000, 22000, 70000};
    const char* zooms[] = {"whole area in view", "1 m across 100 px"};
    const char* cases[] = {"new line by its middle", "new line by its end's grip"};
    std::vector<double> moves[2][2];
    out << "each move of a drag, with its repaint; " << lines
        << " drags of 8 moves a case, in turn on the read drawing and on an empty one; medians in ms\n";
    for (int size : sizes) {
        const QString path = home.path() + QStringLiteral("/drawing_%1.vltc").arg(size);
        if (!write(path, size)) {
            out << "save failed\n";
            return 1;
        }
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--measure"), path, emptyPath, QString::number(lines)});
        if (!child.waitForFinished(1800000) || child.exitCode() != 0) {
            out << "measure failed\n";
            return 1;
        }
        const QList<QByteArray> rows = child.readAllStandardOutput().trimmed().split('\n');
        out << size << " elements read from a file:\n";
        for (int z = 0; z < 2 && z < rows.size(); ++z) {
            const QList<QByteArray> f = rows.at(z).simplified().split(' ');
            if (f.size() != 14)
                return 1;
            out << "  " << zooms[z] << ":\n";
            for (int c = 0; c < 2; ++c) {
                auto v = [&f, c](int i) { return f.at(c * 7 + i).toDouble(); };
                moves[z][c].push_back(v(0));
                out << "    " << cases[c] << ": move " << v(0) << " ms; reference, empty floor " << v(1)
                    << " ms; ratio " << v(0) / v(1) << "; undo " << v(2) << " ms (empty " << v(3) << ", ratio "
                    << v(2) / v(3) << "); redo " << v(4) << " ms (empty " << v(5) << ", ratio " << v(4) / v(5)
                    << "); moves painted over the kept picture " << v(6) << " %\n";
            }
        }
        out.flush();
    }
    out << "growth exponent of the move, 7,000 to 70,000 elements:\n";
    for (int z = 0; z < 2; ++z) {
        for (int c = 0; c < 2; ++c) {
            const std::vector<double>& m = moves[z][c];
            if (m.size() == 3 && m[0] > 0)
                out << "  " << zooms[z] << ", " << cases[c] << ": " << std::log(m[2] / m[0]) / std::log(10.0) << "\n";
        }
    }
    out.flush();
    home.leaveNow();
}
