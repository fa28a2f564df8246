// Time of the clipboard over N mixed elements (10,000 and 100,000 by
// default): walls with an opening each, polygons, segments and texts, in a
// window whose document holds 1,000 materials, the walls and polygons using
// them in turn. The whole selection is copied for the drawing only ("Copia
// disegno"), copied with its picture ("Copia") and pasted into a second
// window of 1,000 materials of its own. Reported per element, beside the
// time per element to make them, so a flat figure and a steady ratio mean a
// cost that grows as the count; the picture's size and time besides.
//
//   bench_clipboard [--count N]...

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTextStream>

#include <vector>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "io/cserialize.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "support/benchsupport.h"

namespace {

constexpr int kPerRow = 200;
constexpr int kMateriali = 1000;

void materiali(MainWindow& w, int hue)
{
    while (w.materiale.size() < kMateriali + 1) {
        auto* m = new CTipoMateriale(w.oggetto());
        const int i = w.materiale.size();
        m->nomeMateriale = QStringLiteral("materiale %1").arg(i);
        m->coloreMatRGB = QColor::fromHsv((i * 7 + hue) % 360, 150 + i % 100, 200);
        w.materiale.append(m);
    }
    w.numMateriali = w.materiale.size();
}

void make(MainWindow& w, int i)
{
    CTipoLucRec* floor = w.currentLayer();
    const QPointF at(40 * (i % kPerRow), 40 * (i / kPerRow));
    CTipoMateriale* material = w.materiale.at(1 + i % kMateriali);
    switch (i % 4) {
    case 0: {
        auto* wall = new CTipoMurRec(floor, &w);
        wall->setPos(at + QPointF(0, 15));
        wall->setAxe(QPointF(0, 0), QPointF(30, 0));
        wall->setSpessP(4, 4);
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        wall->setMuroMat(0, material);
        wall->setSelectableMovable();
        wall->addOpeningNew(5, 15, w.defaultOpening());
        break;
    }
    case 1: {
        auto* polygon = new CTipoSolSpezRec(
            QPolygonF({at, at + QPointF(30, 0), at + QPointF(30, 30), at + QPointF(0, 30)}), floor);
        polygon->setMyDocument(&w);
        polygon->setSolaioMat(0, material);
        polygon->setSelectableMovable();
        break;
    }
    case 2: {
        auto* segment = new CTipoSegRec(QLineF(at, at + QPointF(30, 30)), floor, &w);
        segment->setSelectableMovable();
        break;
    }
    default: {
        auto* text = new CTipoTxtRec(floor, &w);
        text->setPlainText(QStringLiteral("T%1").arg(i));
        text->setPos(at);
        text->setSelectableMovable();
        break;
    }
    }
}

// Microseconds per element of step, with the events it leaves.
template <typename Step>
double perElement(int count, Step step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    QApplication::processEvents();
    return clock.nsecsElapsed() / 1e3 / count;
}

// The menu's select-all of the active floor, one block as the user's.
void selectAll(MainWindow& w)
{
    w.findChild<QAction*>("actionSeleziona_piano_attivo")->trigger();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    std::vector<int> counts;
    for (int i = 1; i + 1 < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[++i]);
        if (arg == QLatin1String("--count"))
            counts.push_back(std::max(4, value.toInt()));
    }
    if (counts.empty())
        counts = {10000, 100000};
    QTextStream out(stdout);

    for (int count : counts) {
        MainWindow a;
        a.mycamera->setVisible(false);
        materiali(a, 0);
        const double made = perElement(count, [&] {
            for (int i = 0; i < count; ++i)
                make(a, i);
        });
        selectAll(a);
        const int selected = a.m_list_currentSelection.size();

        const double drawingOnly =
            perElement(count, [&] { a.findChild<QAction*>("actionCopia_disegno")->trigger(); });
        const int bytes = QGuiApplication::clipboard()->mimeData()->data(CSerialize::mimeAppunti()).size();
        QElapsedTimer imageClock;
        imageClock.start();
        const double withImage = perElement(count, [&] { a.findChild<QAction*>("actionCopia")->trigger(); });
        const double imageMs = imageClock.nsecsElapsed() / 1e6 - drawingOnly * count / 1e3;
        const QImage image = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());

        MainWindow b;
        b.mycamera->setVisible(false);
        materiali(b, 180);
        const int before = b.materiale.size();
        const double pasted = perElement(count, [&] { b.findChild<QAction*>("actionIncolla")->trigger(); });
        const int added = b.materiale.size() - before;

        out << count << " mixed elements (" << selected << " selected, record " << bytes / 1024
            << " KiB), us per element: copy drawing " << drawingOnly << ", copy with image " << withImage
            << ", paste " << pasted << " (" << added << " materials added); made in " << made
            << " us per element; ratios to making: copy " << drawingOnly / made << "x, paste "
            << pasted / made << "x; image " << image.width() << "x" << image.height() << " in " << imageMs
            << " ms\n";
        out.flush();
    }
    return 0;
}
