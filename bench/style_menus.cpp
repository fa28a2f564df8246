// Time of one refill of the window's eighteen material lists
// (aggiornaMenuMateriali) with M textured materials, for M = 125, 250 and
// 500: the median of the runs in milliseconds, per material, and how many
// texture swatches each refill scaled.
//
//   bench_style_menus [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextStream>

#include <vector>

#include "app/mainwindow.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "support/benchsupport.h"
#include "support/texturedmaterial.h"

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTextStream out(stdout);

    MainWindow w;
    w.show();
    app.processEvents();
    const QVector<CTipoMateriale*> startUp = w.materiale;
    std::vector<CTipoMateriale*> pool;
    for (int i = 0; i < 500; ++i)
        pool.push_back(texturedMaterial(&w, i));

    out << "materials  ms/refill  us/material  scalings/refill\n";
    for (int m : {125, 250, 500}) {
        w.materiale = {nullptr};
        for (int i = 0; i < m; ++i)
            w.materiale.append(pool[size_t(i)]);
        std::vector<double> times;
        quint64 scaled = 0;
        for (int r = 0; r < runs; ++r) {
            const quint64 before = MainWindow::campioniScalati();
            QElapsedTimer clock;
            clock.start();
            w.aggiornaMenuMateriali();
            times.push_back(clock.nsecsElapsed() / 1e6);
            scaled = MainWindow::campioniScalati() - before;
        }
        const double ms = median(times);
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(m, 9)
                   .arg(ms, 9, 'f', 2)
                   .arg(ms * 1000 / m, 11, 'f', 1)
                   .arg(scaled, 15);
        out.flush();
    }
    w.materiale = startUp;
    w.aggiornaMenuMateriali();
    return 0;
}
