// Time of drawing one wall as the floor grows, as the user waits for it:
// 2,000 walls drawn with the mouse on the shown plan view, one after another
// on a square grid (each cell's top and left side, row by row), traced by
// their axes. Each step is the press on the wall's start, the drag, the
// release on its end and the repaint that follows: the snapping, the wall's
// insertion, its fusion with the floor's walls and the paint. Each new wall
// starts where the last one of its row ends and joins it; the column walls
// meet the rows in T-joints and corners, which split the walls they end on.
// Reported: the median time per wall in each block of 100 walls; the
// reference is the first block, drawn on an almost empty floor, and the
// ratio of the last block to it stays near 1 when the time per wall does not
// grow with the floor.
//
// The grid's own joins grow more varied as it does, so a second figure keeps
// the drawing alike and only the floor differs: once the grid is drawn, one
// small block of 100 walls beside it, each wall drawn in turn there and in a
// second window alike whose floor is empty; their ratio is the cost of the
// full floor alone. Drawn in turn, both feel the machine's pace alike,
// however it drifts. A third figure draws the same block beside a floor of
// segments (100,000 unless told) spread over the whole working area, written
// to a file and read back as a user opens it, against an empty floor again. Beside each floor, 20 more walls are
// then dragged as a hand drags them, each move of the drag timed with the
// repaint it brings, on that floor and on an empty one in turn.
//
//   bench_wall_fusion [walls] [--cell px] [--loaded segments]

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/answermessages.h"
#include "support/benchsupport.h"

namespace {

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;

    QApplication app(argc, argv);
    int walls = 2000;
    int cell = 20;
    int loaded = 100000;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--cell") && i + 1 < argc)
            cell = std::max(8, QString::fromLocal8Bit(argv[++i]).toInt());
        else if (arg == QLatin1String("--loaded") && i + 1 < argc)
            loaded = std::max(0, QString::fromLocal8Bit(argv[++i]).toInt());
        else
            walls = std::max(200, arg.toInt());
    }
    QTextStream out(stdout);
    AnswerMessages answers;
    app.installEventFilter(&answers);

    // A window drawing walls on one floor of its own.
    struct Sheet
    {
        MainWindow w;
        Scene* scene = nullptr;
        GraphicsView* view = nullptr;
        CTipoLucRec* floor = nullptr;
    };
    // A window on an empty floor of its own, or on the drawing read from
    // path as a user opens it.
    const auto open = [](const QString& path = QString()) {
        auto sheet = std::make_unique<Sheet>();
        MainWindow& w = sheet->w;
        // Wide enough for the small block beside the grid.
        w.resize(2600, 1000);
        w.show();
        settle();
        sheet->scene = w.scene();
        sheet->view = w.view();
        w.gPOG = tipoPOG();
        // By the axis: each wall starts on the end of the last one's axis
        // and runs on along it. Traced by a face, the next press on that end
        // would start the wall half a thickness off its neighbour's line.
        if (auto* tracing = w.findChild<QComboBox*>(QStringLiteral("comboBox_tipoTracciamentoMuro")))
            tracing->setCurrentIndex(1);
        // As the window opens a document the user picks.
        const bool ok = !path.isEmpty() && w.loadFile(path);
        w.modoDisegno = true;
        sheet->scene->setMode(kDrawWall);
        if (ok && w.currentLayer()) {
            sheet->floor = w.currentLayer();
        } else {
            sheet->floor = new CTipoLucRec;
            sheet->floor->setMyDocument(&w);
            sheet->scene->addItem(sheet->floor);
            w.mainHdl = {sheet->floor};
            w.pnAtt = 0;
        }
        // 16 cm a pixel: the whole grid on screen, and every pixel an exact
        // scene point, so the walls' ends meet where the grid's nodes are.
        sheet->view->setScala(1.0 / 16);
        settle();
        return sheet;
    };
    const auto close = [](Sheet& sheet) {
        sheet.w.undoStack->clear();
        sheet.w.mainHdl.clear();
        // Out of the scene first: elements are not deleted while still in one.
        sheet.scene->removeItem(sheet.floor);
        delete sheet.floor;
    };
    const std::unique_ptr<Sheet> full = open();
    GraphicsView* view = full->view;
    CTipoLucRec* floor = full->floor;

    struct Stroke
    {
        QPoint from, to;
    };
    // Each cell's top and left side, row by row from the top left node.
    const auto cells = [](QPoint origin, int perRow, int count, int cell) {
        std::vector<Stroke> strokes;
        for (int k = 0; strokes.size() < size_t(count); ++k) {
            const QPoint node = origin + QPoint((k % perRow) * cell, (k / perRow) * cell);
            strokes.push_back({node, node + QPoint(cell, 0)});
            if (strokes.size() < size_t(count))
                strokes.push_back({node, node + QPoint(0, cell)});
        }
        return strokes;
    };
    // Microseconds for one stroke, press to repaint.
    const auto stroke = [](Sheet& sheet, const Stroke& s) {
        QWidget* viewport = sheet.view->viewport();
        QElapsedTimer clock;
        clock.start();
        mouse(viewport, QEvent::MouseButtonPress, s.from, Qt::LeftButton, Qt::LeftButton);
        // A hand's drag comes after the press's dead time.
        sheet.scene->m_firstClickTime = 0;
        mouse(viewport, QEvent::MouseMove, (s.from + s.to) / 2, Qt::NoButton, Qt::LeftButton);
        mouse(viewport, QEvent::MouseMove, s.to, Qt::NoButton, Qt::LeftButton);
        mouse(viewport, QEvent::MouseButtonRelease, s.to, Qt::LeftButton, Qt::NoButton);
        settle();
        return clock.nsecsElapsed() / 1e3;
    };

    // Cells per row: the grid is about square.
    const int perRow = std::max(2, int(std::ceil(std::sqrt(walls / 2.0))));
    const QPoint centre = view->mapFromScene(QPointF(0, 0));
    const QPoint origin = centre - QPoint(perRow * cell / 2, perRow * cell / 2);
    const std::vector<Stroke> strokes = cells(origin, perRow, walls, cell);

    // The small block, 5 cells a row, sits in the view's margin right of the
    // grid, clear of it.
    const int blockRow = 5;
    const int margin = (view->viewport()->width() - perRow * cell) / 2;
    const bool room = margin >= (blockRow + 2) * cell && view->viewport()->height() > origin.y() + 20 * cell;
    // Half a cell down: on no line of the grid, so nothing of it joins it.
    const QPoint block(origin.x() + perRow * cell + (margin - blockRow * cell) / 2, origin.y() + cell / 2);

    QElapsedTimer total;
    total.start();
    std::vector<double> times;
    times.reserve(strokes.size());
    for (const Stroke& s : strokes)
        times.push_back(stroke(*full, s));
    const qint64 elapsed = total.elapsed();
    // Microseconds for each move of a wall's drag with its repaint, as the
    // hand makes it: the press painted first, then eight moves a cell long.
    const auto drag = [](Sheet& sheet, const Stroke& s, std::vector<double>& moves) {
        QWidget* viewport = sheet.view->viewport();
        mouse(viewport, QEvent::MouseButtonPress, s.from, Qt::LeftButton, Qt::LeftButton);
        sheet.scene->m_firstClickTime = 0;
        settle();
        for (int k = 1; k <= 8; ++k) {
            QElapsedTimer clock;
            clock.start();
            mouse(viewport, QEvent::MouseMove, s.from + (s.to - s.from) * k / 8, Qt::NoButton,
                  Qt::LeftButton);
            settle();
            moves.push_back(clock.nsecsElapsed() / 1e3);
        }
        mouse(viewport, QEvent::MouseButtonRelease, s.to, Qt::LeftButton, Qt::NoButton);
        settle();
    };
    // Walls apart from each other under the block, for the drags.
    std::vector<Stroke> apart;
    for (int k = 0; k < 20; ++k) {
        const QPoint at = block + QPoint((k % 5) * 2 * cell, (11 + (k / 5) * 2) * cell);
        apart.push_back({at, at + QPoint(cell, 0)});
    }
    struct InTurn
    {
        double wall = 0, wallEmpty = 0, move = 0, moveEmpty = 0;
    };
    // The block drawn wall by wall in turn on sheet and on a fresh empty
    // floor, then the drags: the medians on each.
    const auto inTurn = [&](Sheet& sheet) {
        const std::unique_ptr<Sheet> empty = open();
        std::vector<double> on, onEmpty;
        for (const Stroke& s : cells(block, blockRow, 100, cell)) {
            on.push_back(stroke(sheet, s));
            onEmpty.push_back(stroke(*empty, s));
        }
        std::vector<double> moves, movesEmpty;
        for (const Stroke& s : apart) {
            drag(sheet, s, moves);
            drag(*empty, s, movesEmpty);
        }
        close(*empty);
        return InTurn{median(on), median(onEmpty), median(moves), median(movesEmpty)};
    };
    InTurn onFull, onLoaded;
    if (room)
        onFull = inTurn(*full);
    if (room && loaded > 0) {
        // Segments up to 2 m long spread over the whole working area, written
        // to a file and read back as a user opens a drawing.
        const QString path = home.path() + QStringLiteral("/segments.vltc");
        bool saved = false;
        {
            MainWindow w;
            auto* segments = new CTipoLucRec;
            segments->setMyDocument(&w);
            w.scene()->addItem(segments);
            // A floor of its own, as the window makes them: no floor shown as its
            // background.
            segments->setIxSfondo(-1);
            w.mainHdl = {segments};
            w.pnAtt = 0;
            QRandomGenerator rng(42);
            const QRectF area = w.gPOG.areaLavoro;
            for (int i = 0; i < loaded; ++i) {
                const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
                const QPointF b(rng.bounded(400.0) - 200, rng.bounded(400.0) - 200);
                auto* seg = new CTipoSegRec(QLineF(QPointF(), b), segments, &w);
                seg->setPos(a);
            }
            saved = CSerialize::saveGraphics(path, &w);
            // Out of the scene first: elements are not deleted while still in one.
            w.mainHdl.clear();
            w.scene()->removeItem(segments);
            delete segments;
        }
        const std::unique_ptr<Sheet> sheet = open(path);
        if (!saved || sheet->floor->numeroFigli() < loaded) {
            out << "the read segments were not saved and read back\n";
            return 1;
        }
        settle();
        onLoaded = inTurn(*sheet);
        close(*sheet);
    }

    int live = 0;
    for (QGraphicsItem* item : floor->childItems()) {
        auto* e = dynamic_cast<CTipiElementi*>(item);
        live += item->type() == QGraphicsItem::UserType + TYPE_WALL && e && !e->deleted();
    }
    out << "drew " << strokes.size() << " walls with the mouse on a grid of " << cell << " px (" << cell * 16
        << " cm) cells in " << elapsed << " ms; " << live << " walls stand after the joins, "
        << floor->childItems().size() << " items on the floor, " << answers.count << " messages answered\n";
    out << "median of the whole drawing step (press to release, fusion and repaint), by block of 100 walls\n";
    std::vector<double> blocks;
    for (size_t first = 0; first + 100 <= times.size(); first += 100) {
        blocks.push_back(median(std::vector<double>(times.begin() + first, times.begin() + first + 100)));
        out << "  walls " << first + 1 << "-" << first + 100 << ": " << blocks.back() / 1e3 << " ms\n";
    }
    if (blocks.size() >= 2)
        out << "reference, the first block on an almost empty floor: " << blocks.front() / 1e3
            << " ms; last block / first: " << blocks.back() / blocks.front() << "\n";
    if (room) {
        const auto report = [&out](const char* what, const InTurn& t) {
            out << "  " << what
                << ", each wall drawn in turn on that floor and on an empty one, median per wall: "
                << t.wall / 1e3 << " ms; reference, on the empty floor: " << t.wallEmpty / 1e3
                << " ms; ratio: " << t.wall / t.wallEmpty << "\n";
            out << "  " << what << ", each move of a drag with its repaint, median: " << t.move / 1e3
                << " ms; reference, on the empty floor: " << t.moveEmpty / 1e3
                << " ms; ratio: " << t.move / t.moveEmpty << "\n";
        };
        out << "a block of 100 walls, and 20 walls dragged a move at a time, drawn beside the floor's "
               "elements and in a second window whose floor is empty:\n";
        report(qPrintable(QStringLiteral("beside the %1 walls of the grid").arg(walls)), onFull);
        if (loaded > 0)
            report(qPrintable(QStringLiteral("beside %1 read segments").arg(loaded)), onLoaded);
    } else {
        out << "no room beside the grid for the block drawn on the full and on an empty floor\n";
    }

    close(*full);
    return 0;
}
