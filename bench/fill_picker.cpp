// Time to open the fill picker on a library of N fills, for N = 250, 500,
// 1000 and 2000 (half bitmap patterns, half diagonal hatches, added to the
// built-in library): the median of the runs in milliseconds and per swatch,
// for building the table and for painting it once.
//
//   bench_fill_picker [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTreeWidget>

#include <vector>

#include "Dialog/dialogtabellariempimenti.h"
#include "app/mainwindow.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "support/benchsupport.h"

// Fills are made once in two pools, and for each count the window's lists are reset to the
// built-in fills and extended from the pools. Each run then builds a fresh dialog on that library
// and renders its tree to a pixmap, with a separate time for each.
int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTextStream out(stdout);

    MainWindow w;
    const QVector<CTipoFillBitmap*> bitmaps = w.bitmapFill;
    const QVector<CTipoDiagonaleFill*> diagonals = w.diagonaleFill;
    std::vector<CTipoFillBitmap*> bitmapPool;
    std::vector<CTipoDiagonaleFill*> diagonalPool;
    // 1000 of each kind is half the largest count below; a larger count needs larger pools, or the
    // indexing runs past their end.
    for (int i = 0; i < 1000; ++i) {
        auto* bitmap = new CTipoFillBitmap(&w);
        bitmap->setNomeFill(QStringLiteral("Bitmap %1").arg(i));
        bitmap->setFillBrush(bitmaps.at(i % bitmaps.size())->fillBrush());
        bitmapPool.push_back(bitmap);
        auto* diagonal = new CTipoDiagonaleFill(&w);
        diagonal->setNomeFill(QStringLiteral("Tratteggio %1").arg(i));
        diagonal->diag = diagonals.at(i % diagonals.size())->diag;
        diagonalPool.push_back(diagonal);
    }

    out << "fills  ms/open  us/swatch  ms/paint\n";
    for (int n : {250, 500, 1000, 2000}) {
        // Reset first, so that counts do not add up from one pass to the next.
        w.bitmapFill = bitmaps;
        w.diagonaleFill = diagonals;
        for (int i = 0; i < n / 2; ++i) {
            w.bitmapFill.append(bitmapPool[size_t(i)]);
            w.diagonaleFill.append(diagonalPool[size_t(i)]);
        }
        std::vector<double> opens, paints;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer clock;
            clock.start();
            DialogTabellaRIempimenti d(&w, nullptr);
            opens.push_back(clock.nsecsElapsed() / 1e6);
            clock.restart();
            // grab() paints the tree without the dialog being shown. The dialog is destroyed after
            // both times are taken.
            d.findChild<QTreeWidget*>(QStringLiteral("treeWidget"))->grab();
            paints.push_back(clock.nsecsElapsed() / 1e6);
        }
        const double ms = median(opens);
        // The divisor is the number of added fills, without the built-in ones: 10 ms at 250 gives
        // 40 us.
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(n, 5)
                   .arg(ms, 7, 'f', 2)
                   .arg(ms * 1000 / n, 9, 'f', 2)
                   .arg(median(paints), 8, 'f', 2);
        out.flush();
    }
    w.bitmapFill = bitmaps;
    w.diagonaleFill = diagonals;
    return 0;
}
