// Time of the selection work over N polygons, walls or segments (1,000,
// 5,000 and 10,000 by default) in a fresh window: one rubber band dragged
// on the plan view from above the first element to below the last, in
// three moves, then let go, the way the user selects a block of a drawing;
// then the menu's delete of that selection, its undo and its redo. Each
// wait includes the events it leaves queued. Reported per element, the
// median of the repeats, beside the time per element to make them, so a
// flat figure and a steady ratio mean a cost that grows as the count.
// Last, a click that picks the first element, in milliseconds: a figure
// that stays put as the count grows is a click that costs the same on any
// floor.
//
//   bench_selection [--count N]... [--kind polygons|walls|segments]... [--repeat R]

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>
#include <vector>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

constexpr int kPerRow = 100;

QPointF cornerOf(int i)
{
    return QPointF(30 * (i % kPerRow), 30 * (i / kPerRow));
}

// Around the elements: the band's room past them, and the view's past it.
qreal margin(int count)
{
    const int rows = (count + kPerRow - 1) / kPerRow;
    // Well clear of the first and last elements on screen at every count:
    // grips near the press would take it, and the band takes what it wholly
    // holds. A share of the drawing stays some thirty pixels when the
    // whole of it is fitted in the view.
    return std::max(50.0, 0.03 * 30 * std::max(kPerRow, rows));
}

QRectF band(int count)
{
    const int rows = (count + kPerRow - 1) / kPerRow;
    const qreal m = margin(count);
    return QRectF(-m, -m, 30 * kPerRow + 2 * m, 30 * rows + 2 * m);
}

void make(MainWindow& w, const QString& kind, int i)
{
    CTipoLucRec* floor = w.currentLayer();
    const QPointF at = cornerOf(i);
    if (kind == QLatin1String("polygons")) {
        auto* polygon = new CTipoSolSpezRec(
            QPolygonF({at, at + QPointF(20, 0), at + QPointF(20, 20), at + QPointF(0, 20)}), floor);
        polygon->setMyDocument(&w);
        polygon->setSelectableMovable();
    } else if (kind == QLatin1String("walls")) {
        auto* wall = new CTipoMurRec(floor, &w);
        wall->setAxe(at + QPointF(0, 10), at + QPointF(20, 10));
        wall->setSpessP(4, 4);
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        wall->setSelectableMovable();
    } else {
        auto* segment = new CTipoSegRec(QLineF(at, at + QPointF(20, 20)), floor, &w);
        segment->setSelectableMovable();
    }
}

const char* toolOf(const QString& kind)
{
    if (kind == QLatin1String("polygons"))
        return "toolButton_Poligoni";
    if (kind == QLatin1String("walls"))
        return "toolButton_Muri";
    return "toolButton_Linea";
}

void mouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &ev);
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

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    std::vector<int> counts;
    QStringList kinds;
    int repeat = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[++i]);
        if (arg == QLatin1String("--count"))
            counts.push_back(std::max(1, value.toInt()));
        else if (arg == QLatin1String("--kind"))
            kinds << value;
        else if (arg == QLatin1String("--repeat"))
            repeat = std::max(1, value.toInt());
    }
    if (counts.empty())
        counts = {1000, 5000, 10000};
    if (kinds.isEmpty())
        kinds = QStringList{QStringLiteral("polygons"), QStringLiteral("walls"), QStringLiteral("segments")};
    QTextStream out(stdout);

    for (const QString& kind : qAsConst(kinds)) {
        for (int count : counts) {
            MainWindow w;
            w.resize(1600, 1000);
            w.show();
            app.processEvents();
            w.mycamera->setVisible(false);
            w.gPOG.grigliaAttiva = false;
            const double made = perElement(count, [&] {
                for (int i = 0; i < count; ++i)
                    make(w, kind, i);
            });

            const QRectF r = band(count);
            GraphicsView* view = w.view();
            const qreal m = margin(count);
            view->fitInView(r.adjusted(-m, -m, m, m), Qt::KeepAspectRatio);
            // The arrow: the selection state, where a drag draws the band;
            // the kind's tool: the kind the band picks. The segment tool
            // starts drawing, so the arrow follows it there.
            const bool drawsAtOnce = kind == QLatin1String("segments");
            for (const char* button : {drawsAtOnce ? toolOf(kind) : "toolButton_Freccia",
                                       drawsAtOnce ? "toolButton_Freccia" : toolOf(kind)}) {
                if (auto* b = w.findChild<QAbstractButton*>(QLatin1String(button)))
                    b->click();
            }
            app.processEvents();
            QWidget* viewport = view->viewport();
            const QPoint from = view->mapFromScene(r.topLeft());
            const QPoint to = view->mapFromScene(r.bottomRight());
            auto* cancella = w.findChild<QAction*>(QStringLiteral("actionCancella"));
            QUndoStack* stack = w.getUndoStack();

            std::vector<double> banded, deleted, undone, redone;
            int selected = 0;
            for (int k = 0; k < repeat; ++k) {
                banded.push_back(perElement(count, [&] {
                    mouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
                    w.scene()->m_firstClickTime = 0;
                    for (const QPoint& p : {(from + to) / 2, to - QPoint(2, 2), to})
                        mouse(viewport, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
                    mouse(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
                }));
                selected = w.m_list_currentSelection.size();
                deleted.push_back(perElement(count, [&] { cancella->trigger(); }));
                undone.push_back(perElement(count, [&] { stack->undo(); }));
                redone.push_back(perElement(count, [&] { stack->redo(); }));
                // Back to the drawing for the next round.
                stack->undo();
                w.scene()->clearSelection();
                app.processEvents();
            }
            std::vector<double> clicked;
            const QPoint first = view->mapFromScene(cornerOf(0) + QPointF(10, 10));
            for (int k = 0; k < repeat; ++k) {
                w.scene()->clearSelection();
                app.processEvents();
                QElapsedTimer clock;
                clock.start();
                mouse(viewport, QEvent::MouseButtonPress, first, Qt::LeftButton, Qt::LeftButton);
                mouse(viewport, QEvent::MouseButtonRelease, first, Qt::LeftButton, Qt::NoButton);
                app.processEvents();
                clicked.push_back(clock.nsecsElapsed() / 1e6);
            }
            out << count << " " << kind << " (" << selected << " selected by the band), us per element"
                << " (median of " << repeat << "): band " << median(banded) << ", delete " << median(deleted)
                << ", undo " << median(undone) << ", redo " << median(redone) << "; made in " << made
                << " us per element; ratios to making: band " << median(banded) / made << "x, delete "
                << median(deleted) / made << "x; click on the first element " << median(clicked) << " ms\n";
            out.flush();
        }
    }
    return 0;
}
