// Time of one rubber band over N polygons (1,000, 5,000 and 10,000 by
// default): the band dragged on the plan view of a fresh window from above
// the first polygon to below the last, in three moves, then let go, the
// way the user selects a block of a drawing. Reported per polygon, so a
// flat figure means a cost that grows as the count; for reference the time
// per polygon to make them and to select them all in one call of the
// toolkit's own scene.
//
//   bench_rubberband [--count N]...

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainterPath>
#include <QTextStream>

#include <vector>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

constexpr int kPerRow = 100;

QPolygonF squareAt(int i)
{
    const QPointF at(30 * (i % kPerRow), 30 * (i / kPerRow));
    return QPolygonF({at, at + QPointF(20, 0), at + QPointF(20, 20), at + QPointF(0, 20)});
}

QRectF band(int count)
{
    const int rows = (count + kPerRow - 1) / kPerRow;
    return QRectF(-10, -10, 30 * kPerRow + 10, 30 * rows + 10);
}

void mouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &ev);
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--count") && i + 1 < argc)
            counts.push_back(std::max(1, QString::fromLocal8Bit(argv[++i]).toInt()));
    }
    if (counts.empty())
        counts = {1000, 5000, 10000};
    QTextStream out(stdout);

    for (int count : counts) {
        MainWindow w;
        w.resize(1600, 1000);
        w.show();
        app.processEvents();
        w.mycamera->setVisible(false);
        w.gPOG.grigliaAttiva = false;
        CTipoLucRec* floor = w.currentLayer();

        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < count; ++i) {
            auto* polygon = new CTipoSolSpezRec(squareAt(i), floor);
            polygon->setMyDocument(&w);
            polygon->setSelectableMovable();
        }
        const double made = clock.nsecsElapsed() / 1e3;
        app.processEvents();

        // The same squares as the toolkit's own items, selected in one call.
        QGraphicsScene plain;
        for (int i = 0; i < count; ++i)
            plain.addPolygon(squareAt(i))->setFlag(QGraphicsItem::ItemIsSelectable);
        QPainterPath area;
        area.addRect(band(count));
        clock.restart();
        plain.setSelectionArea(area, Qt::ContainsItemShape);
        const double plainSelected = clock.nsecsElapsed() / 1e3;

        const QRectF r = band(count);
        GraphicsView* view = w.view();
        view->fitInView(r.adjusted(-100, -100, 100, 100), Qt::KeepAspectRatio);
        // The arrow: the selection state, where a drag draws the band; the
        // polygon tool: the kind the band picks.
        for (const char* button : {"toolButton_Freccia", "toolButton_Poligoni"}) {
            if (auto* b = w.findChild<QAbstractButton*>(QLatin1String(button)))
                b->click();
        }
        app.processEvents();
        QWidget* viewport = view->viewport();
        const QPoint from = view->mapFromScene(r.topLeft());
        const QPoint to = view->mapFromScene(r.bottomRight());
        clock.restart();
        mouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        w.scene()->m_firstClickTime = 0;
        for (const QPoint& p : {(from + to) / 2, to - QPoint(2, 2), to})
            mouse(viewport, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        mouse(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        const double banded = clock.nsecsElapsed() / 1e3;
        const int selected = w.m_list_currentSelection.size();

        out << count << " polygons, " << selected << " selected by the band: " << banded / count
            << " us per polygon (made in " << made / count << " us per polygon, ratio "
            << (made > 0 ? banded / made : 0.0) << "x; the toolkit's own scene selects its squares in "
            << plainSelected / count << " us per square)\n";
        out.flush();
        w.scene()->clearSelection();
    }
    return 0;
}
