// Time of one join-and-cut of two walls, one wall fillet of radius 100 and
// one segment fillet as the user meets them, on floors of 1,000, 10,000 and
// 100,000 walls spread over the whole working area, written to a file and
// read back as a user opens it. The two elements of each operation stand
// apart from the floor's walls; they are selected with the plan view zoomed
// in, then the palette's button is clicked with the mouse and the event
// loop runs until no paint is pending: that is the figure, with the undo
// and the redo after it. The same operation is timed in turn on a window
// whose floor holds only those elements (the reference), so each ratio is
// the cost of the full floor alone; the growth exponent is that of the time
// against the floor's walls from the smallest to the largest floor. The
// operation is also timed with the whole working area in view.
//
//   bench_fillet [largest walls] [--repeat n]

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>
#include <memory>
#include <vector>

#include "Dialog/dialoginputvalue.h"
#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/answermessages.h"
#include "support/benchsupport.h"

namespace {

// The radius dialog answered as the user accepts what it proposes.
class AnswerRadius : public QObject
{
public:
    // What the messages the program showed said.
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* d = qobject_cast<DialogInputValue*>(watched))
                QTimer::singleShot(0, d, [d] { QMetaObject::invokeMethod(d, "on_buttonBox_accepted"); });
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                texts.append(box->text());
        }
        return false;
    }
};

// The operations' elements, in a corner of the working area kept clear.
const QPointF kT(-4800, -4800); // crossbar from here, 400 long; its stem stops 50 short
const QPointF kL(-4200, -4800); // two walls from this corner, 400 long
const QPointF kS(-4800, -4200); // two segments short of this corner
// Below and left of this, no wall of the floor begins (each is up to 150 long).
const QPointF kClear(-3500, -3700);

void fixtures(MainWindow& w, CTipoLucRec* floor)
{
    const auto wall = [&](QPointF a, QPointF b) {
        auto* m = new CTipoMurRec(w.defaultWall(), floor);
        m->setMyDocument(&w);
        m->setPos(a);
        m->setAxe(QPointF(0, 0), b - a);
        m->updateSelectionPolygon(CTipoMurRec::kCentrato);
    };
    wall(kT, kT + QPointF(400, 0));
    wall(kT + QPointF(200, 300), kT + QPointF(200, 50));
    wall(kL, kL + QPointF(400, 0));
    wall(kL, kL + QPointF(0, 400));
    new CTipoSegRec(QLineF(kS + QPointF(10, 0), kS + QPointF(300, 0)), floor, &w);
    new CTipoSegRec(QLineF(kS + QPointF(0, 30), kS + QPointF(0, 300)), floor, &w);
}

// A drawing of n walls on a grid over the working area (each 150 long, on
// its own) and the operations' elements, written to path.
bool write(const QString& path, int n)
{
    MainWindow w;
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(&w);
    w.scene()->addItem(floor);
    floor->setIxSfondo(-1);
    w.mainHdl = {floor};
    w.pnAtt = 0;
    const QRectF area = w.gPOG.areaLavoro;
    const int side = std::max(1, int(std::ceil(std::sqrt(double(n)))));
    const double step = area.width() / side;
    int made = 0;
    for (int k = 0; made < n; ++k) {
        const QPointF a(area.left() + (k % side + 0.2) * step, area.top() + (k / side + 0.3) * step);
        // The corner where the operations are stays clear: a wall there
        // would be picked instead of their elements, or fused with them.
        if (a.x() < kClear.x() && a.y() < kClear.y())
            continue;
        auto* m = new CTipoMurRec(w.defaultWall(), floor);
        m->setMyDocument(&w);
        m->setPos(a);
        m->setAxe(QPointF(0, 0), QPointF(std::min(150.0, step * 0.5), 0));
        m->updateSelectionPolygon(CTipoMurRec::kCentrato);
        ++made;
    }
    fixtures(w, floor);
    const bool ok = CSerialize::saveGraphics(path, &w);
    w.mainHdl.clear();
    w.scene()->removeItem(floor);
    delete floor;
    return ok;
}

struct Sheet
{
    MainWindow w;
};

std::unique_ptr<Sheet> open(const QString& path)
{
    auto sheet = std::make_unique<Sheet>();
    MainWindow& w = sheet->w;
    w.resize(1600, 1000);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return nullptr;
    settle();
    if (!w.loadFile(path))
        return nullptr;
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        return nullptr;
    QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("toolButton_Freccia")), Qt::LeftButton);
    untilPainted(w.view()->viewport());
    return sheet;
}

struct Figures
{
    std::vector<double> op, undo, redo, whole;
    // Runs in which the button made no undo step: a figure of nothing.
    int idle = 0;
    // The fewest elements a pick left selected.
    int picked = 2;
};

struct Operation
{
    const char* name;
    const char* button;
    QPointF first, second; // where the two elements are picked
};

// One run of the operation: picked zoomed on it, the button, undo, redo,
// undo again; then with the whole area in view, the button and undo.
void run(MainWindow& w, const Operation& op, Figures& f)
{
    GraphicsView* view = w.view();
    QWidget* viewport = view->viewport();
    auto* button = w.findChild<QAbstractButton*>(QLatin1String(op.button));
    // The pick is not what is timed: the two elements under the points
    // are selected as the clicks would, with the view zoomed in.
    const auto pick = [&] {
        view->setScala(1.0);
        w.scene()->clearSelection();
        // Selected by program, as the program's own tools select.
        w.selezionaTutto = true;
        for (QPointF p : {op.first, op.second}) {
            for (QGraphicsItem* item : w.scene()->items(p)) {
                auto* e = dynamic_cast<CTipiElementi*>(item);
                if (e && !e->deleted()
                    && (qgraphicsitem_cast<CTipoMurRec*>(item) || qgraphicsitem_cast<CTipoSegRec*>(item))) {
                    item->setSelected(true);
                    break;
                }
            }
        }
        w.selezionaTutto = false;
        untilPainted(viewport);
        f.picked = std::min(f.picked, int(w.scene()->selectedItems().size()));
    };
    pick();
    const int steps = w.undoStack->index();
    f.op.push_back(timed(viewport, [&] { QTest::mouseClick(button, Qt::LeftButton); }));
    f.idle += w.undoStack->index() == steps;
    f.undo.push_back(timed(viewport, [&] { w.undoStack->undo(); }));
    f.redo.push_back(timed(viewport, [&] { w.undoStack->redo(); }));
    timed(viewport, [&] { w.undoStack->undo(); });
    pick();
    const QRectF area = w.gPOG.areaLavoro;
    view->setScala(std::min(viewport->width() / area.width(), viewport->height() / area.height()));
    untilPainted(viewport);
    f.whole.push_back(timed(viewport, [&] { QTest::mouseClick(button, Qt::LeftButton); }));
    timed(viewport, [&] { w.undoStack->undo(); });
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    int largest = 100000;
    int repeat = 5;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--repeat") && i + 1 < argc)
            repeat = std::max(1, QString::fromLocal8Bit(argv[++i]).toInt());
        else
            largest = std::max(100, arg.toInt());
    }
    QTextStream out(stdout);
    AnswerMessages answers;
    app.installEventFilter(&answers);
    AnswerRadius radius;
    app.installEventFilter(&radius);

    const Operation ops[] = {
        {"join and cut of two walls", "toolButton_CongiungiTaglia", kT + QPointF(100, 0),
         kT + QPointF(200, 250)},
        {"wall fillet of radius 100", "toolButton_raccordaRaggio", kL + QPointF(300, 0),
         kL + QPointF(0, 300)},
        {"segment fillet", "toolButton_raccorda", kS + QPointF(200, 0), kS + QPointF(0, 200)},
    };
    const int sizes[] = {largest / 100, largest / 10, largest};
    const QString bare = home.path() + QStringLiteral("/bare.vltc");
    if (!write(bare, 0)) {
        out << "the reference drawing was not written\n";
        return 1;
    }
    double first[3] = {0, 0, 0};
    double last[3] = {0, 0, 0};
    for (int s = 0; s < 3; ++s) {
        const int n = sizes[s];
        const QString path = home.path() + QStringLiteral("/walls%1.vltc").arg(n);
        if (!write(path, n)) {
            out << "the drawing of " << n << " walls was not written\n";
            return 1;
        }
        const std::unique_ptr<Sheet> full = open(path);
        const std::unique_ptr<Sheet> empty = open(bare);
        if (!full || !empty) {
            out << "a drawing was not read back\n";
            return 1;
        }
        full->w.gPOF.raggioRaccordoCircCm = 100;
        empty->w.gPOF.raggioRaccordoCircCm = 100;
        out << "floor of " << n << " walls (" << full->w.currentLayer()->childItems().size() << " items):\n";
        for (int o = 0; o < 3; ++o) {
            Figures f, ref;
            for (int k = 0; k < repeat; ++k) {
                run(full->w, ops[o], f);
                run(empty->w, ops[o], ref);
            }
            if (f.idle || ref.idle) {
                out << "  " << ops[o].name << " made no undo step (picked " << f.picked << ", " << ref.picked
                    << " on the reference, " << answers.count
                    << " messages: " << radius.texts.join(QStringLiteral("; ")) << ")\n";
                return 1;
            }
            const double t = median(f.op), r = median(ref.op);
            out << "  " << ops[o].name << ": " << t
                << " ms; reference, on a floor of its elements alone: " << r << " ms; ratio " << t / r
                << "\n";
            out << "    undo " << median(f.undo) << " ms (reference " << median(ref.undo) << ", ratio "
                << median(f.undo) / median(ref.undo) << "); redo " << median(f.redo) << " ms (reference "
                << median(ref.redo) << ", ratio " << median(f.redo) / median(ref.redo) << ")\n";
            out << "    whole working area in view: " << median(f.whole) << " ms (reference "
                << median(ref.whole) << ", ratio " << median(f.whole) / median(ref.whole) << ")\n";
            if (s == 0)
                first[o] = t;
            if (s == 2)
                last[o] = t;
        }
        out.flush();
    }
    for (int o = 0; o < 3; ++o) {
        out << ops[o].name << ": growth exponent from " << sizes[0] << " to " << sizes[2]
            << " walls: " << std::log(last[o] / first[o]) / std::log(double(sizes[2]) / sizes[0]) << "\n";
    }
    out << answers.count << " messages answered"
        << (radius.texts.isEmpty() ? QString()
                                   : QStringLiteral(": ") + radius.texts.join(QStringLiteral("; ")))
        << "\n";
    out.flush();
    home.leaveNow();
}
