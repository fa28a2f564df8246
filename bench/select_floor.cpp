// Time of "Seleziona piano attivo" (Ctrl+A) on a floor of N rectangles and
// segments (10,000 and 100,000 by default) in a fresh window, and of
// "Allinea" > "Sinistra" over a selection of M rectangles (10,000 by
// default): both per element, the median of the repeats, beside the time
// per element to make them, so a flat figure and a steady ratio mean a cost
// that grows as the count. The selection analysis and the panel run once,
// at the end of the command.
//
//   bench_select_floor [--count N]... [--align M]... [--repeat R]

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUndoStack>

#include <vector>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

void make(MainWindow& w, int i)
{
    CTipoLucRec* floor = w.currentLayer();
    const QPointF at(30 * (i % 1000), 30 * (i / 1000));
    if (i % 2) {
        auto* seg = new CTipoSegRec(QLineF(at, at + QPointF(20, 0)), floor, &w);
        seg->setSelectableMovable();
    } else {
        auto* rect = new CTipoRetRec(QRectF(0, 0, 20, 20), floor);
        rect->setMyDocument(&w);
        rect->setPos(at);
        rect->setSelectableMovable();
    }
}

template <typename Step>
double perElement(int count, Step step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    QApplication::processEvents();
    return clock.nsecsElapsed() / 1e3 / count;
}

void prepare(MainWindow& w)
{
    w.resize(1600, 1000);
    w.show();
    QApplication::processEvents();
    w.mycamera->setVisible(false);
    w.gPOG.grigliaAttiva = false;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    std::vector<int> counts, aligns;
    int repeat = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const int value = QString::fromLocal8Bit(argv[++i]).toInt();
        if (arg == QLatin1String("--count"))
            counts.push_back(std::max(1, value));
        else if (arg == QLatin1String("--align"))
            aligns.push_back(std::max(1, value));
        else if (arg == QLatin1String("--repeat"))
            repeat = std::max(1, value);
    }
    if (counts.empty())
        counts = {10000, 100000};
    if (aligns.empty())
        aligns = {10000};
    QTextStream out(stdout);

    for (int count : counts) {
        MainWindow w;
        prepare(w);
        const double made = perElement(count, [&] {
            for (int i = 0; i < count; ++i)
                make(w, i);
        });
        auto* action = w.findChild<QAction*>(QStringLiteral("actionSeleziona_piano_attivo"));
        std::vector<double> times;
        int selected = 0;
        for (int k = 0; k < repeat; ++k) {
            w.scene()->clearSelection();
            app.processEvents();
            times.push_back(perElement(count, [&] { action->trigger(); }));
            selected = w.m_list_currentSelection.size();
        }
        out << count << " elements, Seleziona piano attivo (" << selected << " selected): " << median(times)
            << " us per element (median of " << repeat << "); made in " << made << " us per element; ratio "
            << median(times) / made << "x\n";
        out.flush();
    }

    for (int count : aligns) {
        MainWindow w;
        prepare(w);
        CTipoLucRec* floor = w.currentLayer();
        QList<CTipoRetRec*> rects;
        const double made = perElement(count, [&] {
            for (int i = 0; i < count; ++i) {
                auto* rect = new CTipoRetRec(QRectF(0, 0, 20, 20), floor);
                rect->setMyDocument(&w);
                rect->setPos(30 * (i % 1000) + (i % 7), 30 * (i / 1000));
                rect->setSelectableMovable();
                rects.append(rect);
            }
        });
        w.findChild<QAction*>(QStringLiteral("actionSeleziona_piano_attivo"))->trigger();
        auto* sinistra = w.findChild<QAction*>(QStringLiteral("actionSinistra"));
        QUndoStack* stack = w.getUndoStack();
        std::vector<double> aligned, undone;
        for (int k = 0; k < repeat; ++k) {
            aligned.push_back(perElement(count, [&] { sinistra->trigger(); }));
            undone.push_back(perElement(count, [&] { stack->undo(); }));
        }
        out << count << " rectangles, Allinea Sinistra: " << median(aligned) << " us per element, its undo "
            << median(undone) << " (median of " << repeat << "); made in " << made
            << " us per element; ratio " << median(aligned) / made << "x\n";
        out.flush();
    }
    return 0;
}
