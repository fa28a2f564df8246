// Time of joining loose segments into polylines: 50,000 selected segments on
// one floor, in chains of ten whose pieces are drawn in random order and
// direction, with one segment in ten left on its own. Reported: the join
// command as the menu runs it (one undo macro that makes the polylines and
// deletes the segments), the chaining alone on the same ends, and for
// reference the same number of add and delete commands pushed with no
// search at all, which is what any join of these segments must cost.
// A join that grows with the square of the segments shows as a chaining time
// far above the reference; run with a smaller count to see it stay in step.
//
//   bench_join [segments] [--chain N]

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>
#include <random>
#include <vector>

#include "app/mainwindow.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

int main(int argc, char** argv)
{
    const BenchHome home;

    QApplication app(argc, argv);
    int segments = 50000;
    int chainLength = 10;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--chain") && i + 1 < argc)
            chainLength = std::max(1, QString::fromLocal8Bit(argv[++i]).toInt());
        else
            segments = std::max(2, arg.toInt());
    }
    QTextStream out(stdout);

    MainWindow w;
    Scene* scene = w.scene();
    w.undoStack->setUndoLimit(0);
    QRandomGenerator rng(7);

    // Chains laid out on a grid of 10 m cells, each a zig-zag of chainLength
    // pieces 50 cm long; every (chainLength + 1)th segment stands alone.
    std::vector<QLineF> lines;
    for (int cell = 0; int(lines.size()) < segments; ++cell) {
        const QPointF origin((cell % 300) * 1000.0, (cell / 300) * 1000.0);
        QPointF p = origin;
        for (int k = 0; k < chainLength && int(lines.size()) < segments; ++k) {
            const QPointF next = p + QPointF(50, k % 2 ? 30 : -30);
            lines.push_back(rng.bounded(2) ? QLineF(p, next) : QLineF(next, p));
            p = next;
        }
        if (int(lines.size()) < segments)
            lines.push_back(QLineF(origin + QPointF(0, 500), origin + QPointF(80, 500)));
    }
    std::shuffle(lines.begin(), lines.end(), std::mt19937(11));

    auto fillFloor = [&]() {
        auto* floor = new CTipoLucRec;
        floor->setMyDocument(&w);
        scene->addItem(floor);
        w.mainHdl = {floor};
        w.pnAtt = 0;
        QList<CTipoSegRec*> made;
        for (const QLineF& l : lines) {
            auto* seg = new CTipoSegRec(l, floor, &w);
            seg->setSelectableMovable();
            seg->setZ1(rng.bounded(100));
            made << seg;
        }
        return std::make_pair(floor, made);
    };
    auto clearFloor = [&](CTipoLucRec* floor) {
        w.undoStack->clear();
        w.mainHdl.clear();
        scene->removeItem(floor);
        delete floor;
    };

    // The chaining alone.
    QVector<utility::TrattoDaCongiungere> ends;
    for (const QLineF& l : lines) {
        utility::TrattoDaCongiungere t;
        t.p1 = l.p1();
        t.p2 = l.p2();
        ends << t;
    }
    const double tolerance = w.gPOF.scalaNaturale / 1000;
    QElapsedTimer clock;
    clock.start();
    const QVector<utility::Catena> chains = utility::catenaTratti(ends, tolerance, false);
    const qint64 chaining = clock.elapsed();

    // The command as the menu runs it.
    auto [floor, made] = fillFloor();
    // Picked whatever kind the palette is on, as the menu's join does.
    w.selezionaTutto = true;
    for (CTipoSegRec* seg : made)
        seg->setSelected(true);
    w.selezionaTutto = false;
    clock.restart();
    w.on_actionCongiungi_segmenti_contigui_triggered();
    const qint64 command = clock.elapsed();
    int polylines = 0;
    for (QGraphicsItem* child : floor->childItems()) {
        if (qgraphicsitem_cast<CTipoSolSpezRec*>(child))
            ++polylines;
    }
    clearFloor(floor);

    // Reference: the same undo work without any search.
    auto [floor2, made2] = fillFloor();
    clock.restart();
    w.undoStack->beginMacro(QStringLiteral("riferimento"));
    int next = 0;
    for (const utility::Catena& chain : chains) {
        auto* polyline = new CTipoSolSpezRec(floor2, &w);
        polyline->setPolygon(chain.vertici);
        polyline->setChiuso(false);
        w.undoStack->push(new AddCommand(polyline, scene, floor2, false));
        for (int k = 0; k < chain.usati.size() && next < made2.size(); ++k)
            w.undoStack->push(new DeleteCommand(made2.at(next++)));
    }
    w.undoStack->endMacro();
    const qint64 reference = clock.elapsed();
    clearFloor(floor2);

    out << segments << " segments, chains of " << chainLength << ": " << chains.size() << " chains, "
        << polylines << " polylines made\n";
    out << "join command " << command << " ms; chaining alone " << chaining << " ms\n";
    out << "reference: as many add and delete commands with no search " << reference << " ms\n";
    return 0;
}
