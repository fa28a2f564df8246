// Paint-bucket clicks on grids of 400 x 300 cm rooms, each side its own
// segment, with 100, 400, 1,600 and 6,400 segments inside the search
// rectangle: milliseconds per click (median of the runs), and how the time
// grows each time the pieces double.
//
//   bench_paint_bucket [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUndoStack>

#include <cmath>
#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "scene/secchiello.h"
#include "support/benchsupport.h"

namespace {

constexpr qreal kWidth = 400;
constexpr qreal kHeight = 300;

// A grid of columns x rows rooms from the origin; answers its segments.
int drawGrid(MainWindow& w, CTipoLucRec* floor, int columns, int rows)
{
    int made = 0;
    const auto add = [&](QPointF a, QPointF b) {
        auto* seg = new CTipoSegRec(QLineF(a, b), floor, &w);
        seg->setSelectableMovable();
        ++made;
    };
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c < columns; ++c)
            add(QPointF(c * kWidth, r * kHeight), QPointF((c + 1) * kWidth, r * kHeight));
    }
    for (int c = 0; c <= columns; ++c) {
        for (int r = 0; r < rows; ++r)
            add(QPointF(c * kWidth, r * kHeight), QPointF(c * kWidth, (r + 1) * kHeight));
    }
    return made;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTextStream out(stdout);

    MainWindow w;
    w.undoStack->setUndoLimit(0);
    double previous = 0;
    int previousPieces = 0;
    for (int wanted : {100, 400, 1600, 6400}) {
        // About two segments a room.
        const int side = int(std::ceil(std::sqrt(wanted / 2.0)));
        int columns = side;
        int rows = side;
        while ((rows + 1) * columns + (columns + 1) * rows > wanted && rows > 1) {
            if (columns >= rows)
                --columns;
            else
                --rows;
        }
        CTipoLucRec* floor = w.currentLayer();
        const int pieces = drawGrid(w, floor, columns, rows);
        const QPointF click((columns / 2 + 0.5) * kWidth, (rows / 2 + 0.37) * kHeight);
        // The search rectangle holds the whole grid and nothing more.
        const qreal rx = std::max(click.x(), columns * kWidth - click.x()) + 1;
        const qreal ry = std::max(click.y(), rows * kHeight - click.y()) + 1;

        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer clock;
            clock.start();
            Secchiello bucket(&w);
            bucket.setRaggiXY(rx, ry);
            const bool made = bucket.SubRiempiConSpezzata(click);
            times.push_back(clock.nsecsElapsed() / 1e6);
            if (!made) {
                out << "no polygon for " << pieces << " pieces\n";
                return 1;
            }
            w.undoStack->undo();
            w.undoStack->clear();
        }
        const double ms = median(times);
        out << QStringLiteral("%1 pieces (%2 x %3 rooms): %4 ms per click")
                   .arg(pieces)
                   .arg(columns)
                   .arg(rows)
                   .arg(ms, 0, 'f', 2);
        if (previous > 0) {
            const double doublings = std::log2(double(pieces) / previousPieces);
            out << QStringLiteral(", x%1 per doubling")
                       .arg(std::pow(ms / previous, 1 / doublings), 0, 'f', 2);
        }
        out << '\n';
        out.flush();
        previous = ms;
        previousPieces = pieces;
        const QList<QGraphicsItem*> children = floor->childItems();
        w.scene()->clearSelection();
        qDeleteAll(children);
    }
    return 0;
}
