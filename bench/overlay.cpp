// Time of the overlay generation ("Genera sovrapposto") as the floors grow:
// two floors of N segments and N/10 walls with a window each, 90 % of both
// the same on the two floors and the rest moved, lengthened or recoloured
// (walls: moved, lengthened or with the window moved). Reported for each N:
// the generation time and the time per segment; the reference is N = 1,000,
// and the ratio of the time per segment to it stays near 1 while the work
// grows about linearly with N.
//
//   bench_overlay [largest N]

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Dialog/dialogsovrapposto.h"
#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

CTipoLucRec* nuovoPiano(MainWindow& w)
{
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(&w);
    w.scene()->addItem(floor);
    w.mainHdl.append(floor);
    return floor;
}

void muro(MainWindow& w, CTipoLucRec* floor, QLineF axis, double finestra)
{
    auto* wall = new CTipoMurRec(floor, &w);
    wall->setPos(axis.p1());
    wall->setAxe(QPointF(0, 0), axis.p2() - axis.p1());
    wall->setSpessP(15, 15);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->addOpeningNew(finestra, 90, w.defaultOpening());
}

// One state: segment i in cell i of a square grid, 300 cm apart; wall j
// below them, in rows. With modificato every tenth one is changed.
void riempi(MainWindow& w, CTipoLucRec* floor, int n, bool modificato)
{
    const int lato = std::max(1, int(std::sqrt(double(n))));
    for (int i = 0; i < n; ++i) {
        // Each segment on a line of its own, as a plan's lines mostly are.
        QPointF a((i % lato) * 300.0, (i / lato) * 300.0 + (i % lato) * 1.0);
        double lunghezza = 100 + (i % 7) * 10;
        QColor colore = Qt::black;
        if (modificato && i % 10 == 0) {
            switch ((i / 10) % 3) {
            case 0: a += QPointF(0, 30); break;
            case 1: lunghezza += 50; break;
            default: colore = Qt::blue; break;
            }
        }
        auto* s = new CTipoSegRec(QLineF(a, a + QPointF(lunghezza, 0)), floor, &w);
        s->setColorItem(colore);
    }
    const int muri = n / 10;
    const int latoMuri = std::max(1, int(std::sqrt(double(muri))));
    for (int j = 0; j < muri; ++j) {
        QPointF a((j % latoMuri) * 700.0, -1000.0 - (j / latoMuri) * 300.0 - (j % latoMuri) * 1.0);
        double lunghezza = 400;
        double finestra = 100;
        if (modificato && j % 10 == 0) {
            switch ((j / 10) % 3) {
            case 0: a += QPointF(0, 50); break;
            case 1: lunghezza += 100; break;
            default: finestra += 60; break;
            }
        }
        muro(w, floor, QLineF(a, a + QPointF(lunghezza, 0)), finestra);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    int massimo = 20000;
    if (argc > 1)
        massimo = std::max(1000, QString::fromLocal8Bit(argv[1]).toInt());
    QTextStream out(stdout);

    MainWindow w;
    std::vector<int> misure;
    for (int n : {1000, 2000, 5000, 10000, 20000, 50000}) {
        if (n <= massimo)
            misure.push_back(n);
    }
    double riferimento = 0;
    out << "N segments, N/10 walls with a window; 10 % changed\n";
    for (int n : misure) {
        w.undoStack->clear();
        for (CTipoLucRec* floor : qAsConst(w.mainHdl)) {
            w.scene()->removeItem(floor);
            delete floor;
        }
        w.mainHdl.clear();
        CTipoLucRec* originale = nuovoPiano(w);
        CTipoLucRec* modificato = nuovoPiano(w);
        CTipoLucRec* sovrapposto = nuovoPiano(w);
        w.pnAtt = 0;
        riempi(w, originale, n, false);
        riempi(w, modificato, n, true);

        DialogSovrapposto dialog(&w);
        dialog.pianoOriginale = originale;
        dialog.pianoModificato = modificato;
        dialog.pianoSovrapposto = sovrapposto;
        QElapsedTimer timer;
        timer.start();
        dialog.SubGeneraSovraposto();
        const double ms = timer.nsecsElapsed() / 1e6;
        const double perSegmento = ms * 1000.0 / n;
        if (riferimento == 0)
            riferimento = perSegmento;
        out << "N " << n << ": " << ms << " ms, " << perSegmento << " us per segment, "
            << sovrapposto->childItems().size()
            << " elements on the overlay; per segment / reference (N 1000): " << perSegmento / riferimento
            << "\n";
        out.flush();
    }
    out << "reference, N 1000: " << riferimento << " us per segment\n";
    w.undoStack->clear();
    for (CTipoLucRec* floor : qAsConst(w.mainHdl)) {
        w.scene()->removeItem(floor);
        delete floor;
    }
    w.mainHdl.clear();
    return 0;
}
