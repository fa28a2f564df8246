// Time of drawing one wall as the floor grows, as the user waits for it:
// 2,000 walls drawn with the mouse on the shown plan view, one after another
// on a square grid (each cell's top and left side, row by row). Each step is
// the press on the wall's start, the drag, the release on its end and the
// repaint that follows: the snapping, the wall's insertion, its fusion with
// the floor's walls (corners, T-joints, splits and collinear joins all take
// place) and the paint. Reported: the median time per wall in each block of
// 100 walls; the reference is the first block, drawn on an almost empty
// floor, and the ratio of the last block to it stays near 1 when the time
// per wall does not grow with the floor.
//
// The grid's own walls grow as it does (its columns and rows join into
// walls as long as the grid, with a T-joint at every cell), so a second
// figure keeps the drawing alike and only the floor grows: one small block
// of 100 walls beside the grid before it is drawn, the same block on the
// other side after it; their ratio is the cost of the floor alone.
//
//   bench_wall_fusion [walls] [--cell px]

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

// A message the fusion shows would wait for the user: it is answered and
// counted.
class AnswerMessages : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                ++count;
                QTimer::singleShot(0, box, &QMessageBox::accept);
            }
        }
        return false;
    }
};

void mouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &ev);
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;

    QApplication app(argc, argv);
    int walls = 2000;
    int cell = 20;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--cell") && i + 1 < argc)
            cell = std::max(8, QString::fromLocal8Bit(argv[++i]).toInt());
        else
            walls = std::max(200, arg.toInt());
    }
    QTextStream out(stdout);
    AnswerMessages answers;
    app.installEventFilter(&answers);

    MainWindow w;
    // Wide enough for the small blocks left and right of the grid.
    w.resize(2600, 1000);
    w.show();
    settle();
    Scene* scene = w.scene();
    GraphicsView* view = w.view();
    w.gPOG = tipoPOG();
    w.modoDisegno = true;
    scene->setMode(kDrawWall);
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(&w);
    scene->addItem(floor);
    w.mainHdl = {floor};
    w.pnAtt = 0;
    // 16 cm a pixel: the whole grid on screen, and every pixel an exact
    // scene point, so the walls' ends meet where the grid's nodes are.
    view->setScala(1.0 / 16);
    settle();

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
    QWidget* viewport = view->viewport();
    // Microseconds for each stroke, press to repaint.
    const auto draw = [&](const std::vector<Stroke>& strokes) {
        std::vector<double> times;
        times.reserve(strokes.size());
        for (const Stroke& s : strokes) {
            QElapsedTimer clock;
            clock.start();
            mouse(viewport, QEvent::MouseButtonPress, s.from, Qt::LeftButton, Qt::LeftButton);
            // A hand's drag comes after the press's dead time.
            scene->m_firstClickTime = 0;
            mouse(viewport, QEvent::MouseMove, (s.from + s.to) / 2, Qt::NoButton, Qt::LeftButton);
            mouse(viewport, QEvent::MouseMove, s.to, Qt::NoButton, Qt::LeftButton);
            mouse(viewport, QEvent::MouseButtonRelease, s.to, Qt::LeftButton, Qt::NoButton);
            settle();
            times.push_back(clock.nsecsElapsed() / 1e3);
        }
        return times;
    };

    // Cells per row: the grid is about square.
    const int perRow = std::max(2, int(std::ceil(std::sqrt(walls / 2.0))));
    const QPoint centre = view->mapFromScene(QPointF(0, 0));
    const QPoint origin = centre - QPoint(perRow * cell / 2, perRow * cell / 2);
    const std::vector<Stroke> strokes = cells(origin, perRow, walls, cell);

    // The small blocks, 5 cells a row, sit in the view's margins left and
    // right of the grid, clear of it and of each other.
    const int blockRow = 5;
    const int margin = (viewport->width() - perRow * cell) / 2;
    const bool room = margin >= (blockRow + 2) * cell;
    // Half a cell down: on no line of the grid, so nothing of it joins them.
    const QPoint blockTop(0, origin.y() + cell / 2);
    const QPoint leftBlock = blockTop + QPoint((margin - blockRow * cell) / 2, 0);
    const QPoint rightBlock = leftBlock + QPoint(margin + perRow * cell, 0);
    std::vector<double> before;
    if (room)
        before = draw(cells(leftBlock, blockRow, 100, cell));

    QElapsedTimer total;
    total.start();
    const std::vector<double> times = draw(strokes);
    const qint64 elapsed = total.elapsed();
    std::vector<double> after;
    if (room)
        after = draw(cells(rightBlock, blockRow, 100, cell));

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
    if (!before.empty()) {
        const double empty = median(before);
        const double full = median(after);
        out << "the same block of 100 walls beside the grid, median per wall: " << full / 1e3
            << " ms with the " << walls
            << " walls on the floor; reference, on the empty floor: " << empty / 1e3
            << " ms; full / empty: " << full / empty << "\n";
    } else {
        out << "no room beside the grid for the block drawn on the empty and the full floor\n";
    }

    w.undoStack->clear();
    w.mainHdl.clear();
    // Out of the scene first: elements are not deleted while still in one.
    scene->removeItem(floor);
    delete floor;
    return 0;
}
