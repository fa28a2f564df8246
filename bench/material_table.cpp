// Time to fill the material table (initTable) from a library of N textured
// materials, N = 250, 500 and 1,000, then to refill it as Reset does: the
// median of the runs in milliseconds, per row against the smallest library,
// and how many texture swatches each fill scaled.
//
//   bench_material_table [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextStream>

#include <vector>

#include "Dialog/dialogparametrimateriali.h"
#include "app/mainwindow.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "support/benchsupport.h"
#include "support/texturedmaterial.h"

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    QTextStream out(stdout);

    MainWindow w;
    std::vector<CTipoMateriale*> pool;
    for (int i = 0; i < 1000; ++i)
        pool.push_back(texturedMaterial(&w, i));

    out << "materials  ms/fill  us/row  ratio  scalings/fill  ms/refill  scalings/refill\n";
    double reference = 0;
    for (int n : {250, 500, 1000}) {
        w.materiale = {nullptr};
        for (int i = 0; i < n; ++i)
            w.materiale.append(pool[size_t(i)]);
        std::vector<double> fills;
        std::vector<double> refills;
        quint64 scaled = 0;
        quint64 rescaled = 0;
        for (int r = 0; r < runs; ++r) {
            DialogParametriMateriali d(&w);
            const quint64 before = DialogParametriMateriali::campioniScalati();
            QElapsedTimer timer;
            timer.start();
            d.initTable();
            fills.push_back(timer.nsecsElapsed() / 1e6);
            const quint64 middle = DialogParametriMateriali::campioniScalati();
            timer.restart();
            d.initTable();
            refills.push_back(timer.nsecsElapsed() / 1e6);
            scaled = middle - before;
            rescaled = DialogParametriMateriali::campioniScalati() - middle;
        }
        const double ms = median(fills);
        const double perRow = ms * 1000 / n;
        if (reference == 0)
            reference = perRow;
        out << qSetFieldWidth(9) << n << qSetFieldWidth(9) << QString::number(ms, 'f', 1) << qSetFieldWidth(8)
            << QString::number(perRow, 'f', 1) << qSetFieldWidth(7)
            << QString::number(perRow / reference, 'f', 2) << qSetFieldWidth(15) << scaled
            << qSetFieldWidth(11) << QString::number(median(refills), 'f', 1) << qSetFieldWidth(17)
            << rescaled << qSetFieldWidth(0) << "\n";
        out.flush();
    }
    w.materiale = {nullptr};
    return 0;
}
