// Replacing one material in the whole drawing, as the "Cambia materiale"
// dialog does it, on drawings of N = 10,000 and 100,000 elements (walls,
// polygons and rectangles, a third each, half of them with the material
// replaced): the median of the runs of the whole wait, from opening the
// dialog (the search of the materials in use) to the end of OK, per
// element against the smaller drawing.
//
//   bench_material_replace [runs]

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableWidget>
#include <QTextStream>
#include <QUndoStack>

#include <vector>

#include "Dialog/dialogcambiamateriale.h"
#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "styles/ctipomateriale.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

void fill(MainWindow& w, CTipoLucRec* floor, int n, CTipoMateriale* a, CTipoMateriale* other)
{
    const QSignalBlocker quiet(w.scene());
    for (int i = 0; i < n; ++i) {
        const qreal x = (i % 300) * 120;
        const qreal y = (i / 300) * 120;
        CTipoMateriale* m = i % 2 ? a : other;
        switch (i % 3) {
        case 0: {
            auto* wall = new CTipoMurRec(floor, &w);
            wall->setPos(x, y);
            wall->setAxe(QPointF(0, 0), QPointF(80, 0));
            wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
            for (int f = 0; f < 5; ++f)
                wall->setMuroMat(f, m);
            break;
        }
        case 1: {
            auto* polygon = new CTipoSolSpezRec(QPolygonF(QRectF(x, y, 80, 60)), floor);
            polygon->setMyDocument(&w);
            for (int s = 0; s < 3; ++s)
                polygon->setSolaioMat(s, m);
            break;
        }
        default: {
            auto* rect = new CTipoRetRec(QRectF(x, y, 80, 60), floor);
            rect->setMyDocument(&w);
            rect->setMateriale(m);
            break;
        }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    QTextStream out(stdout);

    MainWindow w;
    app.processEvents();
    w.materiale = {nullptr};
    for (int i = 0; i < 3; ++i) {
        auto* m = new CTipoMateriale(&w);
        m->nomeMateriale = QStringLiteral("M%1").arg(i + 1);
        w.materiale.append(m);
    }
    w.numMateriali = w.materiale.size();
    w.undoStack->setUndoLimit(0);
    for (CTipoLucRec* floor : qAsConst(w.mainHdl))
        floor->setLcVis3D(false);

    out << "The reference is the first count: the time per element should not grow with it.\n";
    out << "elements  ms/replace  us/element  ratio\n";
    double reference = 0;
    for (int n : {10000, 100000}) {
        auto* floor = new CTipoLucRec;
        floor->setMyDocument(&w);
        w.scene()->addItem(floor);
        w.mainHdl.append(floor);
        fill(w, floor, n, w.materiale[1], w.materiale[2]);
        std::vector<double> times;
        for (int r = 0; r < runs; ++r) {
            // Odd runs turn it back, so every run replaces half the slots.
            const int from = r % 2 ? 3 : 1;
            const int to = r % 2 ? 1 : 3;
            QElapsedTimer clock;
            clock.start();
            DialogCambiaMateriale d(&w);
            d.initTable();
            auto* table = d.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
            for (int row = 0; row < table->rowCount(); ++row) {
                auto* box = qobject_cast<QComboBox*>(table->cellWidget(row, 0));
                if (box && box->currentIndex() == from)
                    box->setCurrentIndex(to);
            }
            d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::Ok)
                ->click();
            times.push_back(clock.nsecsElapsed() / 1e6);
        }
        const double ms = median(times);
        const double perElement = ms * 1000 / n;
        if (reference == 0)
            reference = perElement;
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(n, 8)
                   .arg(ms, 10, 'f', 1)
                   .arg(perElement, 10, 'f', 3)
                   .arg(perElement / reference, 5, 'f', 2);
        out.flush();
        // The next count's floor is a new one; this one leaves the 3D set.
        floor->setLcVis3D(false);
    }
    return 0;
}
