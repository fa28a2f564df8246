// The copy of the vector view into the floor ("Copia"), its undo and its
// redo, over 250, 1,000 and 4,000 walls 500 long with a rectangular and an
// arched window, in rows, seen from the front in orthographic projection
// with the near plane along the middle row, in the three states of the view:
// the model only (0), the hidden faces removed (1), their pieces with seams
// (2). Each line gives the elements made, the time per element, and the
// reference: as many plain segments made and added in one macro, per
// element. A flat time per element keeps the ratio to 4,000 over 250 near 1.
// Beside it the resident memory the first copy added, per element, and the
// process's peak: a copy that holds each element's own weight only grows
// linearly, by the same ratio.
//
//   bench_vector_copy [--runs R] [--states 0,1,2] [--walls 250,1000,4000]

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUndoStack>

#include <cmath>
#include <vector>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "geometry3d/copiainpiano.h"
#include "geometry3d/hiddenlineunit.h"
#include "scene/addcommand.h"
#include "scene/scene.h"
#include "support/benchsupport.h"
#include "support/murofinestre.h"

namespace {

QRectF walls(MainWindow& w, CTipoLucRec* floor, int count)
{
    const int columns = std::max(1, int(std::ceil(std::sqrt(double(count)))));
    const int rows = (count + columns - 1) / columns;
    const QPointF origin(-5000, -5000);
    for (int k = 0; k < count; ++k)
        muroConFinestre(w, floor, origin + QPointF((k % columns) * 600.0, (k / columns) * 300.0));
    return QRectF(origin - QPointF(15, 15), QSizeF(columns * 600.0, rows * 300.0));
}

void frontView(MainWindow& w, const QRectF& area)
{
    cameraItem* camera = w.mycamera;
    camera->setLine(QLineF(QPointF(area.center().x(), area.bottom() + 2000), area.center()));
    camera->setAltezzaCamera(150);
    camera->setAltezzaOsservato(150);
    // Along the axes of the middle row of walls.
    camera->setDistanzaMinima(area.height() / 2 + 2000 - 15);
    camera->setDistanzaMassima(1e6);
    camera->setAngoloCampo(60);
    camera->setTipoProiezione(1);
}

int made(CTipoLucRec* floor, int before)
{
    return floor->childItems().size() - before;
}

struct Figure
{
    double copy = 0, undo = 0, redo = 0, reference = 0;
    int elements = 0;
    // Resident memory the copy added, KiB.
    qint64 grown = 0;
};

// As many segments as the copy made, added in one macro.
double reference(MainWindow& w, CTipoLucRec* floor, int count)
{
    QElapsedTimer clock;
    clock.start();
    std::vector<QGraphicsItem*> items;
    for (int i = 0; i < count; ++i) {
        auto* seg = new CTipoSegRec(floor, &w);
        seg->setP1P2SceneNoUndo(QPointF(i, 0), QPointF(i, 100));
        seg->aggiornaPos();
        seg->addHandles();
        seg->addLabels();
        seg->setSelectableMovable();
        items.push_back(seg);
    }
    w.undoStack->beginMacro(QStringLiteral("riferimento"));
    for (QGraphicsItem* item : items)
        w.undoStack->push(new AddCommand(item, w.scene(), floor, false));
    w.undoStack->endMacro();
    const double ms = clock.nsecsElapsed() / 1e6;
    w.undoStack->undo();
    w.undoStack->clear();
    settle();
    return ms;
}

Figure copyRun(MainWindow& w, CTipoLucRec* floor)
{
    Figure f;
    const int before = floor->childItems().size();
    const qint64 resident = residentKiB();
    QElapsedTimer clock;
    clock.start();
    copyInPlane(&w, true);
    f.copy = clock.nsecsElapsed() / 1e6;
    f.grown = residentKiB() - resident;
    f.elements = made(floor, before);
    clock.restart();
    w.undoStack->undo();
    f.undo = clock.nsecsElapsed() / 1e6;
    clock.restart();
    w.undoStack->redo();
    f.redo = clock.nsecsElapsed() / 1e6;
    w.undoStack->undo();
    w.undoStack->clear();
    settle();
    f.reference = reference(w, floor, f.elements);
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QApplication app(argc, argv);
    int runs = 3;
    const QStringList args = app.arguments();
    std::vector<int> states{0, 1, 2}, sizes{250, 1000, 4000};
    const auto list = [](const QString& text) {
        std::vector<int> out;
        for (const QString& part : text.split(QLatin1Char(',')))
            out.push_back(part.toInt());
        return out;
    };
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--states"))
            states = list(args[i + 1]);
        else if (args[i] == QLatin1String("--walls"))
            sizes = list(args[i + 1]);
    }
    QTextStream out(stdout);
    for (int state : states) {
        out << "state " << state << " (median of " << runs << " runs)\n";
        std::vector<double> perElement, memory;
        for (int count : sizes) {
            MainWindow w;
            CTipoLucRec* floor = w.currentLayer();
            frontView(w, walls(w, floor, count));
            HiddenLineUnit& hl = HiddenLineUnit::di(&w);
            hl.initGlobalVR();
            parametriVR().isRealUnion = false;
            hl.viewJoined = false;
            if (!hl.createModel(&w))
                qFatal("no model");
            if (state > 0) {
                hl.forceRemoval = true;
                hl.startRemoval(&w);
            }
            hl.removeOK = qint16(state);
            // What the view holds before any copy.
            const qint64 view = residentKiB();
            std::vector<double> copy, undo, redo, ref;
            Figure f;
            qint64 grown = 0;
            for (int r = 0; r < runs; ++r) {
                f = copyRun(w, floor);
                // Later runs reuse what the first freed.
                if (r == 0)
                    grown = f.grown;
                copy.push_back(f.copy);
                undo.push_back(f.undo);
                redo.push_back(f.redo);
                ref.push_back(f.reference);
            }
            const int n = std::max(1, f.elements);
            const double per = 1000 * median(copy) / n, perRef = 1000 * median(ref) / n;
            perElement.push_back(per);
            memory.push_back(double(grown) / n);
            out << QStringLiteral("  %1 walls: %2 elements, copy %3 ms, %4 us per element; undo %5 ms, redo %6 ms; "
                                  "reference %7 us per element, ratio %8\n")
                       .arg(count, 5)
                       .arg(f.elements, 7)
                       .arg(median(copy), 9, 'f', 1)
                       .arg(per, 7, 'f', 2)
                       .arg(median(undo), 8, 'f', 1)
                       .arg(median(redo), 8, 'f', 1)
                       .arg(perRef, 7, 'f', 2)
                       .arg(per / perRef, 5, 'f', 2);
            out << QStringLiteral("             memory: the first copy added %1 MiB resident, %2 KiB per element; "
                                  "the process's peak %3 MiB, its resident with the view made %4 MiB\n")
                       .arg(grown / 1024.0, 0, 'f', 0)
                       .arg(double(grown) / n, 0, 'f', 2)
                       .arg(peakKiB() / 1024.0, 0, 'f', 0)
                       .arg(view / 1024.0, 0, 'f', 0);
            out.flush();
            hl.deinitializeView();
            hl.deinitializeModel();
        }
        out << QStringLiteral("  time per element, %1 walls over %2: %3 times\n")
                   .arg(sizes.back())
                   .arg(sizes.front())
                   .arg(perElement.back() / perElement.front(), 0, 'f', 2);
        out << QStringLiteral("  memory per element, %1 walls over %2: %3 times\n")
                   .arg(sizes.back())
                   .arg(sizes.front())
                   .arg(memory.back() / std::max(memory.front(), 1e-3), 0, 'f', 2);
        out.flush();
    }
    home.leaveNow();
}
