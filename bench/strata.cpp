// Taking a stratigraphy off the drawing, as its deletion in the stratigraphy
// dialog does: the count that decides the question, then the clearing, over
// N elements (half walls, half slabs, all built on it) for N = 2,000 and
// 20,000. The median time per element of the whole wait, and of the count
// alone; the time per element should not grow with N.
//
//   bench_strata [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <memory>
#include <vector>

#include "Dialog/dialogstratigrafie.h"
#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "support/benchsupport.h"

namespace {

// Lays n elements on a grid 200 to a row at a spacing of 120, alternating walls and slabs, so an
// even n gives half of each. Element 401, for instance, falls in column 1 of row 2, at (120, 240),
// and being odd is a slab. They all share the one buildUp pointer.
void fill(MainWindow& w, CTipoLucRec* floor, int n, CTipoStratigrafia* buildUp)
{
    for (int i = 0; i < n; ++i) {
        const qreal x = (i % 200) * 120;
        const qreal y = (i / 200) * 120;
        if (i % 2 == 0) {
            // The wall is moved to its cell and its axis is given in its own coordinates; the slab
            // below has its cell's position in the polygon itself instead.
            auto* wall = new CTipoMurRec(floor, &w);
            wall->setPos(x, y);
            wall->setAxe(QPointF(0, 0), QPointF(80, 0));
            wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
            wall->setStratigrafia(buildUp);
        } else {
            auto* polygon = new CTipoSolSpezRec(QPolygonF(QRectF(x, y, 80, 60)), floor);
            polygon->setMyDocument(&w);
            polygon->setStratigrafia(buildUp);
        }
    }
}

// Gives the build-up back to the floor's elements, since each run ends by clearing it. It looks
// only at the floor's direct children, which is where fill puts them, and passes over an item of
// another type because the cast then gives null.
void rimetti(CTipoLucRec* floor, CTipoStratigrafia* buildUp)
{
    for (QGraphicsItem* item : floor->childItems()) {
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item))
            wall->setStratigrafia(buildUp);
        else if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item))
            polygon->setStratigrafia(buildUp);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the application, which reads the platform and the home folders from the
    // environment set here.
    const BenchHome home;
    QApplication app(argc, argv);
    // Text that is not a number converts to 0 and is raised to 1, so median never gets an empty
    // list.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTextStream out(stdout);

    out << "The reference is the first count: the time per element should not grow with it.\n";
    out << "elements  cleared  us/element  ratio  count us/element  ratio\n";
    double reference = 0;
    double referenceCount = 0;
    for (int n : {2000, 20000}) {
        // A new window for each count, so the 20,000 are not measured on top of the 2,000. The
        // dialog is declared later and is therefore destroyed before its window.
        auto w = std::make_unique<MainWindow>();
        app.processEvents();
        auto* buildUp = new CTipoStratigrafia(w.get());
        buildUp->nomeStratigrafia = QStringLiteral("Muro a cassetta");
        auto* stratum = new CtipoStrato(w.get());
        stratum->spessoreStrato = 30;
        buildUp->listaStrati.append(stratum);
        w->stratigrafia.append(buildUp);
        CTipoLucRec* floor = w->currentLayer();
        fill(*w, floor, n, buildUp);
        DialogStratigrafie dialog(w.get());
        dialog.initTable();
        std::vector<double> times;
        std::vector<double> counts;
        int cleared = 0;
        for (int r = 0; r < runs; ++r) {
            // Outside both clocks: the rebuilding is not part of the wait.
            rimetti(floor, buildUp);
            QElapsedTimer counting;
            counting.start();
            // With true it only counts the users of the build-up, so the elements are still built
            // on it for the timing that follows.
            dialog.rimuoviStratigrafia(buildUp, true);
            counts.push_back(counting.nsecsElapsed() / 1e3 / n);
            QElapsedTimer clock;
            clock.start();
            // The whole wait takes a count of its own and then the clearing, so its figure
            // includes the counting once more.
            if (dialog.rimuoviStratigrafia(buildUp, true) > 0)
                cleared = dialog.rimuoviStratigrafia(buildUp, false);
            // Nanoseconds to microseconds per element: 40 ms over 20,000 elements gives 2.
            times.push_back(clock.nsecsElapsed() / 1e3 / n);
        }
        const double us = median(times);
        const double countUs = median(counts);
        // Zero means not set yet, so the first count becomes its own reference and shows a ratio
        // of 1.00.
        if (reference == 0)
            reference = us;
        if (referenceCount == 0)
            referenceCount = countUs;
        out << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                   .arg(n, 8)
                   .arg(cleared, 7)
                   .arg(us, 10, 'f', 3)
                   .arg(us / reference, 5, 'f', 2)
                   .arg(countUs, 16, 'f', 3)
                   .arg(countUs / referenceCount, 5, 'f', 2);
        out.flush();
    }
    return 0;
}
