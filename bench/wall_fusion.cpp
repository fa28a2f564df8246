// Time of drawing one wall as the floor grows: 2,000 walls drawn one after
// another on a square grid (each cell's top and left side, row by row), each
// the way the scene ends a wall: its add command and its fusion with the
// floor's walls in one undo macro. The corners, T-joints, splits and
// collinear joins of the grid all take place. Reported: the median time per
// wall in each block of 100 walls, and the ratio of the last block to the
// second, which stays near 1 when the time per wall does not grow with the
// floor.
//
// With --children the caller hands fusion the floor's children, as the
// whole-floor scan does, instead of the walls near the new wall's ends.
//
//   bench_wall_fusion [walls] [--cell cm] [--children]

#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "scene/addcommand.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

// A message the fusion shows would wait for the user: it is answered and
// counted.
class AnswerMessages : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                ++count;
                QTimer::singleShot(0, box, &QMessageBox::accept);
            }
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;

    QApplication app(argc, argv);
    int walls = 2000;
    double cell = 300;
    bool children = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--children"))
            children = true;
        else if (arg == QLatin1String("--cell") && i + 1 < argc)
            cell = std::max(50.0, QString::fromLocal8Bit(argv[++i]).toDouble());
        else
            walls = std::max(200, arg.toInt());
    }
    QTextStream out(stdout);
    AnswerMessages answers;
    app.installEventFilter(&answers);

    // Not shown: the repaints between walls would be timed with the floor.
    MainWindow w;
    app.processEvents();
    Scene* scene = w.scene();
    w.gPOG = tipoPOG();
    w.modoDisegno = true;
    scene->setMode(kDrawWall);
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(&w);
    scene->addItem(floor);
    w.mainHdl = {floor};
    w.pnAtt = 0;

    // Cells per row: the grid is about square.
    const int perRow = std::max(2, int(std::ceil(std::sqrt(walls / 2.0))));
    std::vector<QLineF> axes;
    for (int k = 0; axes.size() < size_t(walls); ++k) {
        const QPointF node((k % perRow) * cell, (k / perRow) * cell);
        axes.emplace_back(node, node + QPointF(cell, 0));
        if (axes.size() < size_t(walls))
            axes.emplace_back(node, node + QPointF(0, cell));
    }

    std::vector<double> times, fusion, taking;
    times.reserve(axes.size());
    QElapsedTimer total;
    total.start();
    for (const QLineF& axis : axes) {
        QElapsedTimer clock;
        clock.start();
        auto* wall = new CTipoMurRec(w.defaultWall(), floor);
        wall->setPos(axis.p1());
        wall->setAxe(QPointF(), axis.p2() - axis.p1());
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        wall->setSelectableMovable();
        wall->SetZValueMax();
        w.undoStack->beginMacro(QStringLiteral("Inserimento Muro"));
        w.pushUndoCommand(new AddCommand(wall, scene, floor, true));
        const qint64 t1 = clock.nsecsElapsed();
        QList<QGraphicsItem*> items = children ? floor->childItems() : CTipoMurRec::listaFusione(wall);
        const qint64 t2 = clock.nsecsElapsed();
        CTipoMurRec::fondiMuro(wall, items);
        const qint64 t3 = clock.nsecsElapsed();
        w.undoStack->endMacro();
        const qint64 t4 = clock.nsecsElapsed();
        fusion.push_back((t3 - t2) / 1e3);
        taking.push_back((t2 - t1) / 1e3);
        Q_UNUSED(t4);
        times.push_back(clock.nsecsElapsed() / 1e3);
        // The user draws the next wall after the event loop has run: the
        // scene's index, deferred deletions and repaints are done between.
        app.processEvents();
    }
    const qint64 elapsed = total.elapsed();

    int live = 0;
    for (QGraphicsItem* item : floor->childItems()) {
        auto* e = dynamic_cast<CTipiElementi*>(item);
        live += item->type() == QGraphicsItem::UserType + TYPE_WALL && e && !e->deleted();
    }
    out << "drew " << axes.size() << " walls on a grid of " << cell << " cm cells in " << elapsed << " ms; "
        << live << " walls stand after the joins, " << floor->childItems().size() << " items on the floor, "
        << answers.count << " messages answered\n";
    out << "median per wall, by block of 100 walls: the fusion (fondiMuro) | the caller "
        << (children ? "taking the floor's children" : "finding the walls near the new one")
        << " | the whole drawing step\n";
    std::vector<double> blocks, whole;
    auto blockMedian = [](const std::vector<double>& v, size_t first) {
        return median(std::vector<double>(v.begin() + first, v.begin() + first + 100));
    };
    for (size_t first = 0; first + 100 <= times.size(); first += 100) {
        blocks.push_back(blockMedian(fusion, first));
        whole.push_back(blockMedian(times, first));
        out << "  walls " << first + 1 << "-" << first + 100 << ": " << blocks.back() << " us | "
            << blockMedian(taking, first) << " us | " << whole.back() << " us\n";
    }
    if (blocks.size() >= 2)
        out << "last block / block 101-200: fusion " << blocks.back() / blocks[1] << ", whole step "
            << whole.back() / whole[1] << "\n";

    w.undoStack->clear();
    w.mainHdl.clear();
    // Out of the scene first: elements are not deleted while still in one.
    scene->removeItem(floor);
    delete floor;
    return 0;
}
