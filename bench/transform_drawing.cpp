// Time and memory of the whole-drawing transforms as the user meets them: a
// drawing of segments spread over the whole working area on 10 floors,
// written to a file and read back as a user opens it, the whole area in
// view. Each transform is chosen from "Intero Disegno" with its dialog
// answered, timed until the plan has painted; then undone and redone. The
// reference is the same step on a drawing of 10 empty floors. Then walls
// selected on a floor of 100,000 elements are turned by the palette's quick
// button, against the same walls on a floor of their own.
//
//   bench_transform_drawing [sizes...]   (default 1000 10000 100000)

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "Dialog/dialogdeforma.h"
#include "Dialog/dialoginverti.h"
#include "Dialog/dialogruota.h"
#include "Dialog/dialogtrasla.h"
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

// Answers the next transform dialog as a user does: fields typed, boxes
// ticked, then its confirm.
class AnswerDialogs : public QObject
{
public:
    QStringList fields; // "name=text"
    QStringList clicks;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* d = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || !d
            || !(qobject_cast<DialogTrasla*>(d) || qobject_cast<DialogRuota*>(d) || qobject_cast<DialogInverti*>(d)
                 || qobject_cast<DialogDeforma*>(d)))
            return false;
        QTimer::singleShot(0, d, [this, d] {
            // Ticked, whatever the last run left.
            for (const QString& c : qAsConst(clicks))
                if (auto* b = d->findChild<QAbstractButton*>(c))
                    b->setChecked(true);
            for (const QString& f : qAsConst(fields)) {
                const int eq = f.indexOf('=');
                if (auto* e = d->findChild<QLineEdit*>(f.left(eq)))
                    e->setText(f.mid(eq + 1));
            }
            QAbstractButton* confirm = nullptr;
            for (const char* name : {"pushButton_ruota", "pushButton_Inverti", "pushButton"})
                if (!confirm)
                    confirm = d->findChild<QPushButton*>(QLatin1String(name));
            if (!confirm)
                if (auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
                    confirm = box->button(QDialogButtonBox::Ok);
            if (confirm)
                confirm->click();
            else
                d->reject();
        });
        return false;
    }
};

struct Step
{
    const char* name;
    QAction* (*action)(MainWindow&);
    QStringList fields;
    QStringList clicks;
};

// A drawing of n segments (up to 2 m) over the working area on 10 floors,
// and w walls of 1 m on the first floor, saved to path.
bool writeDrawing(const QString& path, int n, int walls)
{
    MainWindow w;
    QList<CTipoLucRec*> floors;
    for (int f = 0; f < 10; ++f) {
        auto* floor = new CTipoLucRec;
        floor->setMyDocument(&w);
        w.scene()->addItem(floor);
        floor->setIxSfondo(-1);
        floors << floor;
    }
    w.mainHdl = floors;
    w.pnAtt = 0;
    QRandomGenerator rng(42);
    const QRectF area = w.gPOG.areaLavoro;
    for (int i = 0; i < n; ++i) {
        const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        const QPointF b(rng.bounded(400.0) - 200, rng.bounded(400.0) - 200);
        auto* seg = new CTipoSegRec(QLineF(QPointF(), b), floors[i % 10], &w);
        seg->setPos(a);
    }
    for (int i = 0; i < walls; ++i) {
        // Apart from each other: no joins to make.
        const QPointF a(area.left() + 300 * (i % 300), area.top() + 300 * (i / 300));
        auto* wall = new CTipoMurRec(floors[0], &w);
        wall->setPos(a);
        wall->setAxe(QPointF(0, 0), QPointF(100, 0));
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    }
    const bool saved = CSerialize::saveGraphics(path, &w);
    w.mainHdl.clear();
    for (CTipoLucRec* floor : floors) {
        w.scene()->removeItem(floor);
        delete floor;
    }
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
    // The whole working area in view.
    w->view()->fitInView(w->gPOG.areaLavoro, Qt::KeepAspectRatio);
    untilPainted(w->view()->viewport());
    return w;
}

int liveElements(MainWindow& w)
{
    int n = 0;
    for (CTipoLucRec* floor : qAsConst(w.mainHdl))
        n += floor->listItem().size();
    return n;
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
        sizes = {1000, 10000, 100000};
    QTextStream out(stdout);
    AnswerMessages messages;
    app.installEventFilter(&messages);
    AnswerDialogs dialogs;
    app.installEventFilter(&dialogs);

    const std::vector<Step> steps = {
        {"translate", [](MainWindow& w) { return w.findChild<QAction*>(QStringLiteral("actionTrasla_disegno")); },
         {"lineEdit_trasla_x=10", "lineEdit_trasla_y=10"}, {}},
        {"rotate", [](MainWindow& w) { return w.findChild<QAction*>(QStringLiteral("actionRuota_disegno")); }, {"lineEdit_angolo=30"},
         {"radioButton_origin"}},
        {"mirror", [](MainWindow& w) { return w.findChild<QAction*>(QStringLiteral("actionInverti_disegno")); }, {}, {"checkBox_inverti_Y"}},
        {"scale", [](MainWindow& w) { return w.findChild<QAction*>(QStringLiteral("actionDeforma_disegno")); },
         {"lineEdit_asse_X=2", "lineEdit_asse_Y=2", "lineEdit_asse_Z=1"}, {}},
    };
    struct Figures
    {
        double ms = 0, undo = 0, redo = 0, kib = 0;
    };
    // Each step on the drawing at path: the median of the runs (three, one on
    // the largest drawings), each
    // followed by its undo and redo; the memory the step keeps for undo.
    const auto measure = [&](const QString& path, const Step& step, int runs) {
        std::unique_ptr<MainWindow> w = openDrawing(path);
        Figures f;
        if (!w)
            return f;
        QWidget* viewport = w->view()->viewport();
        dialogs.fields = step.fields;
        dialogs.clicks = step.clicks;
        std::vector<double> t, u, r;
        const qint64 before = residentKiB();
        for (int run = 0; run < runs; ++run) {
            t.push_back(timed(viewport, [&] { step.action(*w)->trigger(); }));
            if (run == 0)
                f.kib = double(residentKiB() - before);
            u.push_back(timed(viewport, [&] { w->undoStack->undo(); }));
            r.push_back(timed(viewport, [&] { w->undoStack->redo(); }));
        }
        f.ms = median(t);
        f.undo = median(u);
        f.redo = median(r);
        return f;
    };

    const QString empty = home.path() + QStringLiteral("/empty.vltc");
    if (!writeDrawing(empty, 0, 0)) {
        out << "the empty drawing was not saved\n";
        return 1;
    }
    std::vector<std::vector<Figures>> bySize;
    std::vector<Figures> reference;
    for (const Step& step : steps)
        reference.push_back(measure(empty, step, 3));
    for (int n : sizes) {
        const QString path = home.path() + QStringLiteral("/drawing%1.vltc").arg(n);
        if (!writeDrawing(path, n, 0)) {
            out << "the drawing of " << n << " segments was not saved\n";
            return 1;
        }
        {
            std::unique_ptr<MainWindow> w = openDrawing(path);
            if (!w || liveElements(*w) != n) {
                out << "the drawing of " << n << " segments did not read back whole\n";
                return 1;
            }
        }
        std::vector<Figures> row;
        for (const Step& step : steps)
            row.push_back(measure(path, step, n > 10000 ? 1 : 3));
        bySize.push_back(row);
    }
    out << "whole-drawing transforms from the menu, 10 floors, whole working area in view; median of 3 (1 above "
           "10,000 elements), ms "
           "(undo, redo), undo memory per element\n";
    for (size_t s = 0; s < steps.size(); ++s) {
        out << steps[s].name << ": reference, 10 empty floors: " << reference[s].ms << " ms\n";
        for (size_t k = 0; k < sizes.size(); ++k) {
            const Figures& f = bySize[k][s];
            out << "  " << sizes[k] << " elements: " << f.ms << " ms (undo " << f.undo << ", redo " << f.redo
                << "), " << f.ms * 1e3 / sizes[k] << " us/element, ratio to reference " << f.ms / reference[s].ms
                << ", undo memory " << f.kib * 1024 / sizes[k] << " bytes/element\n";
        }
        if (sizes.size() >= 2) {
            const double e = std::log(bySize.back()[s].ms / bySize.front()[s].ms)
                             / std::log(double(sizes.back()) / sizes.front());
            out << "  growth exponent " << sizes.front() << " -> " << sizes.back() << ": " << e << "\n";
        }
    }

    out.flush();

    // Walls turned by the quick button: selected among 100,000 segments, and
    // alone on their floor.
    out << "walls selected and turned by the palette's quarter-turn button, one run (undo, redo)\n";
    for (int walls : {1000, 10000}) {
        double onLoaded = 0;
        double alone = 0;
        for (int loaded : {100000, 0}) {
            const QString path = home.path() + QStringLiteral("/walls%1_%2.vltc").arg(walls).arg(loaded);
            if (!writeDrawing(path, loaded, walls)) {
                out << "the walls' drawing was not saved\n";
                return 1;
            }
            std::unique_ptr<MainWindow> w = openDrawing(path);
            if (!w)
                return 1;
            QWidget* viewport = w->view()->viewport();
            w->selezionaTutto = true;
            for (QGraphicsItem* item : w->mainHdl.first()->childItems())
                if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item))
                    wall->setSelected(true);
            w->selezionaTutto = false;
            w->m_list_currentSelection = w->scene()->listSelectedItem(true, false);
            w->m_statoSelezione = w->verificaSelezione(false, false);
            std::vector<double> t, u, r;
            for (int run = 0; run < 1; ++run) {
                t.push_back(timed(viewport, [&] { w->findChild<QToolButton*>(QStringLiteral("toolButton_antiorario"))->click(); }));
                u.push_back(timed(viewport, [&] { w->undoStack->undo(); }));
                r.push_back(timed(viewport, [&] { w->undoStack->redo(); }));
            }
            (loaded ? onLoaded : alone) = median(t);
            out << "  " << walls << " walls on a floor of " << loaded + walls << " elements: " << median(t)
                << " ms (undo " << median(u) << ", redo " << median(r) << "), " << median(t) * 1e3 / walls
                << " us/wall\n";
        }
        out << "    ratio to the walls alone: " << onLoaded / alone << "\n";
        out.flush();
    }
    out << messages.count << " messages answered\n";
    // Leaving at once skips the stream's own flush.
    out.flush();
    home.leaveNow();
}
