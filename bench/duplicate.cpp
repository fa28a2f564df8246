// Time and undo memory of the offset commands as the user meets them: a
// floor of 100,000 elements (segments, walls in any direction with a door or
// a window on every other one, polygons, texts)
// over the whole working area, written to a file and read back as a user
// opens it, the whole area in view. Of it 100, 1,000 and 10,000 walls with
// their doors, polygons and texts are selected, then "Duplica" with 3
// repeats, "Elabora su altro piano..." onto the second floor and one
// Shift+Right on the plan view, each timed until the plan has painted, then
// undone and redone. The reference is the same selection on a floor of its
// own; the repaint after each command is also given apart, beside a full
// repaint of the view on the large floor.
//
//   bench_duplicate [selected sizes...]   (default 100 1000 10000)

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSize>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>

#include <cmath>
#include <memory>
#include <vector>

#include "Dialog/dialogduplicaelementi.h"
#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/answermessages.h"
#include "support/benchsupport.h"
#include "murogirato.h"

namespace {

// The destination dialog answered with its second floor.
class AnswerFloor : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* d = qobject_cast<DialogDuplicaElementi*>(watched);
        if (event->type() != QEvent::Show || !d)
            return false;
        QTimer::singleShot(0, d, [d] {
            if (auto* list = d->findChild<QListWidget*>(QStringLiteral("listWidget_piani")))
                list->setCurrentRow(1);
            if (auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
                box->button(QDialogButtonBox::Ok)->click();
        });
        return false;
    }
};

// Two floors; on the first, selected + others elements over the working
// area: segments, walls in any direction with a door or a window on every
// other one, polygons and texts in turn, or with no others only the three
// kinds that are selected.
bool writeDrawing(const QString& path, int selected, int others)
{
    MainWindow w;
    QList<CTipoLucRec*> floors;
    for (int f = 0; f < 2; ++f) {
        auto* floor = new CTipoLucRec;
        floor->setMyDocument(&w);
        w.scene()->addItem(floor);
        floor->setIxSfondo(-1);
        floor->setQuotaLuc(300 * f);
        floors << floor;
    }
    w.mainHdl = floors;
    w.pnAtt = 0;
    QRandomGenerator rng(42);
    // A working area of a kilometre a side, saved with the drawing: over
    // the default hundred metres 100,000 elements stand 32 cm apart, each
    // wall meets its neighbours, and the large floor's copies would join
    // walls that the reference's never meet.
    w.gPOG.areaLavoro = QRectF(-50000, -50000, 100000, 100000);
    const QRectF area = w.gPOG.areaLavoro;
    const auto place = [&](int i, int total) {
        // A grid over the whole area: nothing meets anything, nor a copy
        // anything but its own original.
        const int side = int(std::ceil(std::sqrt(double(total))));
        return QPointF(area.left() + area.width() * (i % side) / side,
                       area.top() + area.height() * (i / side) / side);
    };
    const int total = selected + others;
    for (int i = 0; i < total; ++i) {
        const QPointF at = place(i, total);
        // Alone, the floor holds only the kinds that are selected.
        const int kind = others == 0 ? 1 + i % 3 : i % 4;
        switch (kind) {
        case 0: {
            auto* seg = new CTipoSegRec(QLineF(QPointF(), QPointF(rng.bounded(200.0), rng.bounded(200.0))),
                                        floors[0], &w);
            seg->setPos(at);
            break;
        }
        case 1:
            // In any direction, every other one with a door or a window.
            muroGirato(w, at, 75, i);
            break;
        case 2: {
            auto* polygon = new CTipoSolSpezRec(
                QPolygonF({QPointF(0, 0), QPointF(120, 0), QPointF(120, 80), QPointF(0, 80), QPointF(0, 0)}),
                floors[0]);
            polygon->setMyDocument(&w);
            polygon->mz = QVector<qreal>(5, 0);
            polygon->setPos(at);
            break;
        }
        default: {
            auto* text = new CTipoTxtRec(floors[0], &w);
            text->setPlainText(QStringLiteral("Vano %1").arg(i));
            text->setPos(at);
            break;
        }
        }
    }
    const bool saved = CSerialize::saveGraphics(path, &w);
    w.mainHdl.clear();
    for (CTipoLucRec* floor : floors) {
        w.scene()->removeItem(floor);
        delete floor;
    }
    // The floor's labels and grips go at the next event loop: the first
    // dialog a command opens would free a whole floor's worth of them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return saved;
}

std::unique_ptr<MainWindow> openDrawing(const QString& path)
{
    auto w = std::make_unique<MainWindow>();
    w->resize(1600, 1000);
    w->show();
    settle();
    if (!w->loadFile(path))
        return nullptr;
    w->modoDisegno = false;
    w->scene()->setMode(kSelectObject);
    w->view()->fitInView(w->gPOG.areaLavoro, Qt::KeepAspectRatio);
    untilPainted(w->view()->viewport());
    return w;
}

// The first floor's walls, polygons and texts, every k-th of their kinds
// taken in file order until n are selected.
int selectSome(MainWindow& w, int n, int stride)
{
    w.selezionaTutto = true;
    int count = 0;
    int seen = 0;
    for (QGraphicsItem* item : w.mainHdl.first()->childItems()) {
        auto* e = dynamic_cast<CTipiElementi*>(item);
        const bool kind = qgraphicsitem_cast<CTipoMurRec*>(item) || qgraphicsitem_cast<CTipoSolSpezRec*>(item)
                          || qgraphicsitem_cast<CTipoTxtRec*>(item);
        if (!e || !kind)
            continue;
        if (seen++ % stride != 0 || count >= n)
            continue;
        e->setSelectableMovable();
        item->setSelected(true);
        ++count;
    }
    w.selezionaTutto = false;
    w.m_list_currentSelection = w.scene()->listSelectedItem(true, false);
    w.m_statoSelezione = w.verificaSelezione(false, false);
    return count;
}

struct Figures
{
    // paint: of ms, the repaint the view does once the command is done.
    double ms = 0, paint = 0, undo = 0, redo = 0, kib = 0;
};

// Milliseconds from the step to the view painted out, and of them those
// the repaint after the step took.
template <typename Step>
double timedWithPaint(QWidget* viewport, Step step, double& paint)
{
    QElapsedTimer clock;
    clock.start();
    step();
    const double command = clock.nsecsElapsed() / 1e6;
    untilPainted(viewport);
    const double all = clock.nsecsElapsed() / 1e6;
    paint = all - command;
    return all;
}

// A repaint of the whole view, the median of three: what a change costs
// that repaints everything in view.
double fullRepaint(QWidget* viewport)
{
    std::vector<double> times;
    for (int i = 0; i < 3; ++i)
        times.push_back(timed(viewport, [viewport] { viewport->update(); }));
    return median(times);
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::max(10, QString::fromLocal8Bit(argv[i]).toInt()));
    if (sizes.empty())
        sizes = {100, 1000, 10000};
    // The floor's size can be lowered for a quick run.
    const int floorSize = qEnvironmentVariableIsSet("BENCH_FLOOR") ? qEnvironmentVariableIntValue("BENCH_FLOOR")
                                                                  : 100000;
    QTextStream out(stdout);
    AnswerMessages messages;
    app.installEventFilter(&messages);
    AnswerFloor floorDialog;
    app.installEventFilter(&floorDialog);

    const char* names[] = {"Duplica, 3 repeats", "Elabora su altro piano", "Shift+Right"};
    // Each command once on the open drawing, with its undo and redo and the
    // memory its step keeps; the floor is taken back between commands.
    const auto measure = [&](MainWindow& w, int n, int stride) {
        std::vector<Figures> row(3);
        QWidget* viewport = w.view()->viewport();
        w.gPOG.offsetAttivo = true;
        w.gPOF.elaboraParallelo = false;
        w.gPOG.dupOffXCm = 50;
        w.gPOG.dupOffYCm = 20;
        w.gPOF.passoFreccia = 10;
        for (int c = 0; c < 3; ++c) {
            w.pnAtt = 0;
            w.gPOX.nRipetiOffset = c == 0 ? 3 : 1;
            w.scene()->clearSelection();
            if (selectSome(w, n, stride) != n)
                out << "only part of the selection was made\n";
            // The selection shown, as the user sees it before the command.
            untilPainted(viewport);
            QAction* action = c == 0   ? w.findChild<QAction*>(QStringLiteral("actionDuplica"))
                              : c == 1 ? w.findChild<QAction*>(QStringLiteral("actionElabora_su_altro_piano"))
                                       : nullptr;
            Figures& f = row[c];
            const qint64 before = residentKiB();
            f.ms = timedWithPaint(viewport, [&] {
                if (action) {
                    action->trigger();
                } else {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
                    QApplication::sendEvent(viewport, &press);
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::ShiftModifier);
                    QApplication::sendEvent(viewport, &release);
                }
            }, f.paint);
            f.kib = double(residentKiB() - before);
            f.undo = timed(viewport, [&] { w.undoStack->undo(); });
            f.redo = timed(viewport, [&] { w.undoStack->redo(); });
            // Painted out as a user's undo is before the next command: an
            // item hidden and not yet repainted repaints the whole view when
            // the next command lets it go.
            w.undoStack->undo();
            untilPainted(viewport);
            qInfo("%d selected, %s: %.1f ms, repaint %.1f (undo %.1f, redo %.1f)", n, names[c], f.ms, f.paint, f.undo,
                  f.redo);
        }
        return row;
    };

    // One floor of floorSize for every selection: every k-th wall, polygon
    // or text (three in four of its elements) spreads it over the floor.
    const QString full = home.path() + QStringLiteral("/floor.vltc");
    if (!writeDrawing(full, 0, floorSize)) {
        out << "the floor was not saved\n";
        return 1;
    }
    std::vector<std::vector<Figures>> loaded, alone;
    double whole = 0;
    QSize viewSize;
    for (int n : sizes) {
        const QString own = home.path() + QStringLiteral("/alone%1.vltc").arg(n);
        if (!writeDrawing(own, n, 0)) {
            out << "the drawing of " << n << " elements was not saved\n";
            return 1;
        }
        std::unique_ptr<MainWindow> w = openDrawing(own);
        if (!w)
            return 1;
        alone.push_back(measure(*w, n, 1));
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        std::unique_ptr<MainWindow> w = openDrawing(full);
        if (!w)
            return 1;
        whole = fullRepaint(w->view()->viewport());
        viewSize = w->view()->viewport()->size();
        for (int n : sizes)
            loaded.push_back(measure(*w, n, std::max(1, (floorSize * 3 / 4) / n)));
    }
    out << "offset commands on a selection of walls in any direction with their doors and windows, polygons and texts, whole working area in view; "
           "ms (undo, redo), undo memory per selected element\n";
    out << "a full repaint of the view (" << viewSize.width() << " x " << viewSize.height() << " px) on the floor of "
        << floorSize << ": " << whole << " ms\n";
    for (int c = 0; c < 3; ++c) {
        out << names[c] << ":\n";
        for (size_t k = 0; k < sizes.size(); ++k) {
            const Figures& f = loaded[k][c];
            const Figures& r = alone[k][c];
            out << "  " << sizes[k] << " selected on a floor of " << floorSize << ": " << f.ms << " ms (undo "
                << f.undo << ", redo " << f.redo << "), of it the repaint " << f.paint << " ms (ratio to a full repaint "
                << f.paint / whole << "), " << f.ms * 1e3 / sizes[k] << " us/element, undo memory "
                << f.kib * 1024 / sizes[k] << " bytes/element; alone on their floor " << r.ms
                << " ms, ratio " << f.ms / r.ms << "\n";
        }
        if (sizes.size() >= 2) {
            const double e = std::log(loaded.back()[c].ms / loaded.front()[c].ms)
                             / std::log(double(sizes.back()) / sizes.front());
            out << "  growth exponent " << sizes.front() << " -> " << sizes.back() << ": " << e << "\n";
        }
    }
    out << messages.count << " messages answered\n";
    out.flush();
    home.leaveNow();
}
