// A colour, fill, material and transparency change of the selection from
// the style strip, over N selected segments, walls and polygons (a third
// each) for N = 1,000, 10,000 and 100,000: the median time of each change
// per element, and the memory the undo history holds after 20 such steps
// (five rounds of the four), per element and step.
//
//   bench_style_change [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QSlider>
#include <QTextStream>
#include <QUndoStack>

#include <functional>
#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "support/benchsupport.h"

namespace {

// Adds n elements in rows of 300 and selects each. The kinds take turns by i % 3, so 1,000
// elements are 334 segments, 333 walls and 333 polygons. The scene's signals are held back
// meanwhile, so the caller has to bring the window up to date with the selection.
void fill(MainWindow& w, CTipoLucRec* floor, int n)
{
    // One selection change at the end, as a rubber band makes it, not one
    // panel refill per element.
    const QSignalBlocker quiet(w.scene());
    for (int i = 0; i < n; ++i) {
        const qreal x = (i % 300) * 120;
        const qreal y = (i / 300) * 120;
        QGraphicsItem* item = nullptr;
        switch (i % 3) {
        case 0: item = new CTipoSegRec(QLineF(x, y, x + 80, y), floor, &w); break;
        case 1: {
            auto* wall = new CTipoMurRec(floor, &w);
            wall->setPos(x, y);
            wall->setAxe(QPointF(0, 0), QPointF(80, 0));
            wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
            item = wall;
            break;
        }
        default: {
            auto* polygon = new CTipoSolSpezRec(QPolygonF(QRectF(x, y, 80, 60)), floor);
            polygon->setMyDocument(&w);
            item = polygon;
            break;
        }
        }
        // The flag has to come first: Qt ignores setSelected on an item that is not selectable.
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the application, which takes its platform from the environment.
    const BenchHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    QTextStream out(stdout);

    MainWindow w;
    app.processEvents();
    // The material change activates 2 and 3, so the list is filled up to four entries.
    while (w.materiale.size() < 4)
        w.materiale.append(new CTipoMateriale(&w));
    // Appended last, so favourite, the size less two, points at the first of this pair: with seven
    // colours in the list the change uses 5 and 6. The menu is refilled after the append so that
    // it has both.
    w.coloriPreferiti << QColor(1, 2, 3) << QColor(4, 5, 6);
    w.aggiornaMenuColori();
    w.selezionaTutto = true;
    // Zero means no limit in Qt; with one, old steps would be dropped and the memory of all twenty
    // could not be read. Qt accepts the setting only while the stack is empty.
    w.undoStack->setUndoLimit(0);
    auto* slider = w.findChild<QSlider*>(QStringLiteral("horizontalSliderTrasparenza"));

    int round = 0;
    const int favourite = w.coloriPreferiti.size() - 2;
    // The lambdas hold round by reference and read it at each call, so over the five rounds the
    // picks go 0, 1, 0, 1, 0. The slider goes by its current value instead, because setting the
    // value it already has would signal nothing.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"colour", [&] { w.on_colori_activated(favourite + round % 2); }},
        {"fill", [&] { w.changeFillAreaSelection(1 + round % 2, diagonali); }},
        {"material", [&] { w.on_materiali_activated(2 + round % 2); }},
        {"transparency", [&] { slider->setValue(slider->value() == 40 ? 60 : 40); }},
    };

    out << "The reference is the first count: time and memory per element should not grow with it.\n";
    out << "elements  change        us/element  ratio  history KiB after 20 steps  bytes/element/step  "
           "ratio\n";
    std::vector<double> reference(changes.size(), 0);
    double referenceBytes = 0;
    // One window serves all the counts and the earlier elements stay on the floor, so the 100,000
    // are changed beside 11,000 unselected ones.
    for (int n : {1000, 10000, 100000}) {
        w.undoStack->clear();
        CTipoLucRec* floor = w.currentLayer();
        fill(w, floor, n);
        // Tells the window of the selection made while the signals were blocked, before any clock
        // or memory reading.
        w.verificaSelezione(true, false);
        std::vector<std::vector<double>> times(changes.size());
        // Read once the elements exist and are selected, so that their own memory is left out.
        const qint64 before = residentKiB();
        // Uses the outer round on purpose; a new variable here would leave the lambdas with a
        // fixed value. Five rounds of four changes make the 20 steps.
        for (round = 0; round < 5; ++round) {
            for (size_t c = 0; c < changes.size(); ++c) {
                QElapsedTimer clock;
                clock.start();
                changes[c].second();
                times[c].push_back(clock.nsecsElapsed() / 1e3 / n);
            }
        }
        // Read before the further runs, whose steps would otherwise count among the 20.
        const qint64 held = residentKiB() - before;
        // Adds runs - 1 timings to the five of each change: seven with the default of 3, five when
        // runs is 1.
        for (int r = 0; r < runs - 1; ++r) {
            for (size_t c = 0; c < changes.size(); ++c) {
                QElapsedTimer clock;
                clock.start();
                changes[c].second();
                times[c].push_back(clock.nsecsElapsed() / 1e3 / n);
            }
        }
        // For example, 10,240 KiB held for 10,000 elements is about 52 bytes per element and step.
        const double bytes = held * 1024.0 / n / 20;
        if (referenceBytes == 0)
            referenceBytes = bytes;
        for (size_t c = 0; c < changes.size(); ++c) {
            const double us = median(times[c]);
            if (reference[c] == 0)
                reference[c] = us;
            // The history was measured over the four changes together, so its three columns are
            // filled only in the first row.
            out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7\n")
                       .arg(n, 8)
                       .arg(QString::fromLatin1(changes[c].first), -12)
                       .arg(us, 10, 'f', 2)
                       .arg(us / reference[c], 5, 'f', 2)
                       .arg(c == 0 ? QString::number(held) : QString(), 26)
                       .arg(c == 0 ? QString::number(bytes, 'f', 0) : QString(), 18)
                       .arg(c == 0 ? QString::number(bytes / referenceBytes, 'f', 2) : QString(), 5);
        }
        out.flush();
        // The elements stay, unselected: the next count's are new ones.
        w.scene()->clearSelection();
        w.undoStack->clear();
    }
    return 0;
}
