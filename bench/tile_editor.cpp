// Time to make a tile of the fills editor from a selection of N segments,
// for N = 500 and 5,000: the press of "Importa Selezione" (copies of the
// segments grouped, the picture rendered) and the preview painted, the
// median of the runs per segment, with the ratio to the first count's,
// which stays near 1 when the import is flat. The segments always cover the
// same square, so the picture has one size throughout.
//
//   bench_tile_editor [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>

#include <cmath>
#include <vector>

#include "Dialog/dialogriempimenti.h"
#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "styles/ctipotassellofill.h"
#include "styles/widgetbrush.h"
#include "support/benchsupport.h"

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTextStream out(stdout);
    MainWindow w;
    CTipoLucRec* floor = w.currentLayer();
    if (!floor)
        return 1;
    // Elements take a selection made in code.
    w.selezionaTutto = true;

    out << "segments  us/segment  ratio  picture\n";
    double first = 0;
    for (int n : {500, 5000}) {
        QList<CTipoSegRec*> segments;
        for (int i = 0; i < n; ++i) {
            // Spokes and chords of one 200 cm square.
            const double a = 2 * M_PI * i / n;
            const QPointF from(100 + 90 * std::cos(a), 100 + 90 * std::sin(a));
            const QPointF to(100 + 60 * std::cos(3 * a), 100 - 60 * std::sin(5 * a));
            auto* seg = new CTipoSegRec(QLineF(from, to), floor, &w);
            seg->setSelectableMovable();
            segments.append(seg);
        }
        DialogRiempimenti dialog(&w);
        dialog.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(4);
        dialog.show();
        auto* button = dialog.findChild<QPushButton*>(QStringLiteral("importaSelezione"));
        auto* preview = dialog.findChild<WidgetBrush*>(QStringLiteral("widgettassello"));
        std::vector<double> times;
        QSize picture;
        for (int r = 0; r < runs; ++r) {
            w.scene()->clearSelection();
            for (CTipoSegRec* seg : qAsConst(segments))
                seg->setSelected(true);
            QElapsedTimer clock;
            clock.start();
            button->click();
            preview->repaint();
            times.push_back(clock.nsecsElapsed() / 1e3 / n);
            auto* tile = dynamic_cast<CTipoTasselloFill*>(preview->brush());
            const auto* object = tile ? dynamic_cast<CTipoObjRec*>(tile->oggetto) : nullptr;
            if (!object || object->partiTassello() < n) {
                out << "no tile made of " << n << " segments\n";
                return 1;
            }
            picture = tile->image.size();
        }
        const double us = median(times);
        if (first == 0)
            first = us;
        out << QStringLiteral("%1  %2  %3  %4x%5\n")
                   .arg(n, 8)
                   .arg(us, 10, 'f', 2)
                   .arg(us / first, 5, 'f', 2)
                   .arg(picture.width())
                   .arg(picture.height());
        out.flush();
        w.scene()->clearSelection();
        for (CTipoSegRec* seg : qAsConst(segments)) {
            w.scene()->removeItem(seg);
            delete seg;
        }
    }
    return 0;
}
