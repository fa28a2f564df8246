// Time of one recompute of the text sizes for a new natural scale
// (DialogScalaDisegno::recalulateDimensionFont) over N texts and dimension
// labels, for N = 1250 ... 10000: the median of the runs in milliseconds and
// per text, and that per-text time against the smallest drawing's.
//
//   bench_scale_texts [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUndoStack>

#include <vector>

#include "Dialog/dialogscaladisegno.h"
#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctipotxtrec.h"
#include "elements/testoquota.h"
#include "elements/labelgraphics.h"
#include "support/benchsupport.h"

namespace {

// Half texts, half labels of two-segment dimensions (two labels each).
int fill(MainWindow& w, int items)
{
    CTipoLucRec* floor = w.currentLayer();
    int made = 0;
    for (int i = 0; made < items / 2; ++i, ++made) {
        auto* text = new CTipoTxtRec(floor, &w);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(12);
        text->setFont(font);
        text->setHtml(QStringLiteral("<b>Testo</b> numero <i>%1</i>").arg(i));
        text->setPos((i % 100) * 50, (i / 100) * 30);
    }
    for (int i = 0; made < items; ++i) {
        const qreal y = 10000 + i * 40;
        auto* dimension = new CTipoQuoteRec(QPolygonF({{0, y}, {120, y}, {250, y}}), floor);
        dimension->setMyDocument(&w);
        dimension->addLabels();
        made += dimension->testi().size();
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

    out << "items  ms/recompute  us/item  ratio to 1250\n";
    double reference = 0;
    for (int n : {1250, 2500, 5000, 10000}) {
        MainWindow w;
        w.undoStack->setUndoLimit(0);
        const int items = fill(w, n);
        DialogScalaDisegno dialog(&w);
        std::vector<double> times;
        for (int r = 0; r < runs; ++r) {
            // Back and forth between two natural scales: every run changes all.
            w.gPOF.scalaNaturale = r % 2 ? 100 : 200;
            QElapsedTimer timer;
            timer.start();
            dialog.recalulateDimensionFont();
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        const double ms = median(times);
        const double perItem = ms * 1000 / items;
        if (reference == 0)
            reference = perItem;
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(items, 5)
                   .arg(ms, 12, 'f', 1)
                   .arg(perItem, 7, 'f', 2)
                   .arg(perItem / reference, 5, 'f', 2);
        out.flush();
    }
    return 0;
}
