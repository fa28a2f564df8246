// Time of a thickness, length or angle typed into the wall page, per changed
// wall, as the floor grows: each edit replaces the k selected walls by
// copies and fuses them again with the floor, and the window shows it (the
// repaint is in the time; the selection's own repaint is not). Floors of
// 2,000 and 20,000 walls (apart, in rows), each the document of its own
// window, edited in turn, with 1, 10 and 100 selected; each edit is undone
// before the next. Reported: the median time per changed wall of a few
// edits; the reference is the 2,000-wall floor with the same selection, and
// the ratio stays near 1 while fusion finds its candidates through the
// floor's index instead of walking its walls.
//
//   bench_wall_panel [repeats]

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

struct Edit
{
    const char* name;
    const char* field;
    const char* text;
};

const Edit kEdits[] = {
    {"thickness", "lineEdit_spessoreMuro", "30"},
    {"length", "lineEdit_lunghezzamuro", "280"},
    {"angle", "lineEdit_angolomuro", "5"},
};

// n walls 300 cm long, 100 cm apart in rows of 50, none within snap reach of
// another.
QList<CTipoMurRec*> buildFloor(MainWindow& w, CTipoLucRec* floor, int n)
{
    QList<CTipoMurRec*> walls;
    for (int i = 0; i < n; ++i) {
        auto* wall = new CTipoMurRec(floor, &w);
        wall->setPos(QPointF((i % 50) * 400.0, (i / 50) * 100.0));
        wall->setAxe(QPointF(0, 0), QPointF(300, 0));
        wall->setSpessP(10, 10);
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        wall->setSelectableMovable();
        walls.append(wall);
    }
    return walls;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTextStream out(stdout);

    const int sizes[] = {2000, 20000};
    const int selections[] = {1, 10, 100};
    // One window per floor, as two users with two documents would have
    // them. The edits alternate between the two, so that a machine that
    // slows down or speeds up meanwhile moves both figures alike and leaves
    // the ratio as it is. A floor taken out of a scene and put back would
    // make the toolkit file its items again, which no user's edit meets.
    std::unique_ptr<MainWindow> windows[2];
    CTipoLucRec* floors[2] = {};
    QList<CTipoMurRec*> walls[2];
    for (int f = 0; f < 2; ++f) {
        windows[f] = std::make_unique<MainWindow>();
        MainWindow& w = *windows[f];
        w.resize(1600, 1000);
        w.show();
        settle();
        w.selezionaTutto = true;
        if (auto* combo = w.findChild<QWidget*>(QStringLiteral("comboBox_estremodamodificare")))
            combo->setProperty("currentIndex", 1);
        auto* floor = floors[f] = new CTipoLucRec;
        floor->setMyDocument(&w);
        w.scene()->addItem(floor);
        walls[f] = buildFloor(w, floor, sizes[f]);
        w.mainHdl = {floor};
        w.pnAtt = 0;
        settle();
    }
    for (const Edit& edit : kEdits) {
        QLineEdit* fields[2];
        for (int f = 0; f < 2; ++f)
            fields[f] = windows[f]->findChild<QLineEdit*>(QString::fromLatin1(edit.field));
        for (int k : selections) {
            std::vector<double> perWall[2];
            for (int r = 0; r < repeats; ++r) {
                for (int f = 0; f < 2; ++f) {
                    MainWindow& w = *windows[f];
                    QLineEdit* field = fields[f];
                    w.scene()->clearSelection();
                    // Spread over the floor: the middle rows as much as the first.
                    for (int i = 0; i < k; ++i)
                        walls[f].at((i * (sizes[f] / k) + r) % sizes[f])->setSelected(true);
                    w.verificaSelezione(false, false);
                    settle();
                    field->setText(QString::fromLatin1(edit.text));
                    field->setModified(true);
                    QElapsedTimer clock;
                    clock.start();
                    QMetaObject::invokeMethod(field, "editingFinished");
                    settle();
                    perWall[f].push_back(clock.nsecsElapsed() / 1e3 / k);
                    w.undoStack->undo();
                    settle();
                }
            }
            for (auto& w : windows)
                w->undoStack->clear();
            const double reference = median(perWall[0]);
            const double m = median(perWall[1]);
            out << "  " << edit.name << ", " << k << " selected: " << m << " us per wall on " << sizes[1]
                << " walls (reference on " << sizes[0] << " walls: " << reference << " us; ratio "
                << m / reference << ")\n";
            out.flush();
        }
    }
    for (int f = 0; f < 2; ++f) {
        MainWindow& w = *windows[f];
        w.scene()->clearSelection();
        w.verificaSelezione(false, false);
        w.mainHdl.clear();
        w.scene()->removeItem(floors[f]);
        delete floors[f];
    }
    return 0;
}
