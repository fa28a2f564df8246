// Time of "Seleziona piano attivo" (Ctrl+A) as the user waits for it: a
// drawing of N elements on the active floor (segments, and one in twenty
// each a text, a wall in any direction, every other one with a door or a
// window, a rectangle and a polygon with a hole; one in a hundred a block
// of 10 to 50 segments holding a block) and a tenth as many on a second
// floor, spread over the whole working area, written to a file and opened
// in a fresh process's window (1600 x 1000) with the whole area in view.
// With the arrow tool a click past the area's corner drops the selection,
// then Ctrl+A on the view selects the floor, and Esc drops it again; each
// is timed with the event loop run until no paint is pending. At 10,000,
// 30,000 and 100,000 elements by default, with the growth exponent between
// the smallest and largest; each beside its references: Ctrl+A on an empty
// floor of the same window, and the view's whole repaint with the floor
// selected (every highlight drawn once).
// With the floor selected, the pointer is moved over the middle of the view
// with no button down, 20 moves each until no paint is pending, beside the
// same moves after Esc, with nothing selected.
// Then "Allinea" > "Sinistra" over a selection of M rectangles made in
// memory (10,000 by default), per element, beside the time to make them.
//
// The offscreen platform's screen is 800 x 600: the window stays at its
// least width there, and a wider text in the status bar after Ctrl+A widens
// the whole window and repaints the view a second time. For the figures of
// a real screen run it as
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24" bench_select_floor
//
//   bench_select_floor [--count N]... [--align M]... [--repeat R]
//   bench_select_floor --one N R      (the fresh process; prints its figures)

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>
#include <vector>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/benchsupport.h"
#include "support/shownfile.h"

namespace {

template <typename Step>
double perElement(int count, Step step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    QApplication::processEvents();
    return clock.nsecsElapsed() / 1e3 / count;
}

void prepare(MainWindow& w)
{
    w.resize(1600, 1000);
    w.show();
    QApplication::processEvents();
    w.mycamera->setVisible(false);
    w.gPOG.grigliaAttiva = false;
}

// Element i of a drawing spread over area.
void element(MainWindow& w, CTipoLucRec* floor, QRandomGenerator& rng, const QRectF& area, int i)
{
    const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
    switch (i % 20) {
    case 0: {
        auto* text = new CTipoTxtRec(floor, &w);
        text->setPlainText(QStringLiteral("Testo %1").arg(i));
        text->setPos(a);
        break;
    }
    case 5: {
        auto* wall = new CTipoMurRec(floor, &w);
        wall->setPos(a);
        wall->setAxe(QPointF(0, 0), QLineF::fromPolar(150 + rng.bounded(350.0), rng.bounded(360.0)).p2());
        wall->setSpessP(15, 15);
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        // A door or a window in every other wall, as plans have them.
        if (i % 40 == 5) {
            const bool door = i % 80 == 5;
            auto* opening = new CTipoAperturaRec(30, door ? 90 : 120, w.defaultOpening(), &w, wall);
            opening->setDist_abs_extr_1(30);
            opening->setPortaSI(door);
            wall->updateOpening();
        }
        break;
    }
    case 10: {
        auto* rect = new CTipoRetRec(QRectF(0, 0, 60, 40), floor);
        rect->setMyDocument(&w);
        rect->setPos(a);
        break;
    }
    case 15: {
        QPolygonF outline;
        for (int k = 0; k < 8; ++k)
            outline << QLineF::fromPolar(150 + rng.bounded(60.0), 45.0 * k).p2();
        auto* polygon = new CTipoSolSpezRec(floor, &w);
        polygon->setPolygon(outline);
        polygon->mz = QVector<qreal>(8, 0);
        polygon->createSelectionPolygon();
        polygon->setPos(a);
        polygon->setIsSimple(false);
        auto* hole = new CTipoSolSpezRec(polygon, &w);
        hole->setPolygon(QPolygonF({QPointF(-40, -40), QPointF(40, -40), QPointF(40, 40), QPointF(-40, 40)}));
        hole->mz = QVector<qreal>(4, 0);
        hole->setIsHole(true);
        break;
    }
    case 19:
        // One in a hundred a block of 10 to 50 parts holding a block, as
        // furniture and fittings come; the others plain segments.
        if (i % 100 == 19) {
            auto* outer = new CTipoObjRec(floor, &w);
            auto* inner = new CTipoObjRec(outer, &w);
            const int parts = 10 + int(rng.bounded(41));
            for (int k = 0; k < parts; ++k) {
                const QPointF at = a + QPointF(8 * (k % 6), 12 * (k / 6));
                new CTipoSegRec(QLineF(at, at + QPointF(40, 6)), k % 3 == 0 ? inner : outer, &w);
            }
            break;
        }
        [[fallthrough]];
    default: {
        auto* seg =
            new CTipoSegRec(QLineF(a, a + QPointF(rng.bounded(400.0) - 200, rng.bounded(400.0) - 200)), floor, &w);
        QPen pen(Qt::black, 1);
        pen.setCosmetic(true);
        seg->setPen(pen);
        break;
    }
    }
}

// One size in this fresh process: "name value" lines.
int one(int count, int repeat, const BenchHome& home)
{
    QTextStream out(stdout);
    const QString file = home.path() + QStringLiteral("/floor.vltc");
    {
        MainWindow source;
        CTipoLucRec* active = source.currentLayer();
        auto* other = new CTipoLucRec;
        other->setMyDocument(&source);
        source.scene()->addItem(other);
        source.mainHdl.append(other);
        QRandomGenerator rng(42);
        const QRectF area = source.gPOG.areaLavoro;
        for (int i = 0; i < count; ++i)
            element(source, active, rng, area, i);
        for (int i = 0; i < count / 10; ++i)
            element(source, other, rng, area, i);
        if (!CSerialize::saveGraphics(file, &source)) {
            out << "save failed\n";
            return 1;
        }
    }
    MainWindow w;
    if (!openWholeAreaInView(w, file, out))
        return 1;
    GraphicsView* view = w.view();
    QWidget* viewport = view->viewport();
    const QRectF area = w.gPOG.areaLavoro;
    QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("toolButton_Freccia")), Qt::LeftButton);
    untilPainted(viewport);
    // Past the working area's corner: nothing there.
    const QPoint empty = view->mapFromScene(area.topLeft() - QPointF(area.width(), area.height()) * 0.04);
    const auto deselect = [&] { QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, empty); };
    const auto selectAll = [&] { QTest::keyClick(viewport, Qt::Key_A, Qt::ControlModifier); };
    const auto escape = [&] { QTest::keyClick(viewport, Qt::Key_Escape); };
    // The pointer over the selected floor, no button down: kHover moves
    // across the middle, each until no paint is pending; ms per move.
    constexpr int kHover = 20;
    const auto hover = [&] {
        QElapsedTimer clock;
        clock.start();
        for (int m = 0; m < kHover; ++m) {
            const QPoint at =
                view->mapFromScene(area.center() + QPointF(area.width(), area.height() * 0.7) * 0.01 * m);
            QTest::mouseMove(viewport, at);
            untilPainted(viewport);
        }
        return clock.nsecsElapsed() / 1e6 / kHover;
    };
    std::vector<double> dropped, selected, command, whole, escaped, hovered, unselectedHover;
    int picked = 0;
    for (int k = 0; k < repeat; ++k) {
        dropped.push_back(timed(viewport, deselect));
        QElapsedTimer clock;
        clock.start();
        selectAll();
        command.push_back(clock.nsecsElapsed() / 1e6);
        untilPainted(viewport);
        selected.push_back(clock.nsecsElapsed() / 1e6);
        picked = w.m_list_currentSelection.size();
        if (picked == 0) {
            out << "Ctrl+A selected nothing\n";
            return 1;
        }
        whole.push_back(timed(viewport, [&] { viewport->repaint(); }));
        hovered.push_back(hover());
        escaped.push_back(timed(viewport, escape));
        unselectedHover.push_back(hover());
        if (!w.m_list_currentSelection.isEmpty()) {
            out << "Esc left " << w.m_list_currentSelection.size() << " selected\n";
            return 1;
        }
    }
    // The same command on an empty floor of the same window.
    std::vector<double> bare;
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(&w);
    w.scene()->addItem(floor);
    w.mainHdl.append(floor);
    w.pnAtt = w.mainHdl.size() - 1;
    for (int k = 0; k < repeat; ++k) {
        timed(viewport, deselect);
        bare.push_back(timed(viewport, selectAll));
    }
    out << "selected " << picked << "\n";
    out << "width " << w.width() << "\n";
    out << "height " << w.height() << "\n";
    out << "select " << median(selected) << "\n";
    out << "deselect " << median(dropped) << "\n";
    out << "command " << median(command) << "\n";
    out << "whole " << median(whole) << "\n";
    out << "escape " << median(escaped) << "\n";
    out << "empty " << median(bare) << "\n";
    out << "hover " << median(hovered) << "\n";
    out << "hoverUnselected " << median(unselectedHover) << "\n";
    out.flush();
    home.leaveNow();
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--one")
        return one(QByteArray(argv[2]).toInt(), std::max(1, QByteArray(argv[3]).toInt()), home);
    std::vector<int> counts, aligns;
    int repeat = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const int value = QString::fromLocal8Bit(argv[++i]).toInt();
        if (arg == QLatin1String("--count"))
            counts.push_back(std::max(1, value));
        else if (arg == QLatin1String("--align"))
            aligns.push_back(std::max(1, value));
        else if (arg == QLatin1String("--repeat"))
            repeat = std::max(1, value);
    }
    if (counts.empty())
        counts = {10000, 30000, 100000};
    if (aligns.empty())
        aligns = {10000};
    QTextStream out(stdout);

    std::vector<double> selects, deselects;
    out << "Seleziona piano attivo (Ctrl+A) on a read drawing, whole working area in view, ms (median of "
        << repeat << "):\n";
    for (int count : counts) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--one"), QString::number(count), QString::number(repeat)});
        if (!child.waitForFinished(1800000) || child.exitCode() != 0) {
            out << "the run of " << count << " elements failed: " << child.readAllStandardOutput()
                << child.readAllStandardError() << "\n";
            return 1;
        }
        QMap<QByteArray, double> f;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.trimmed().split(' ');
            if (words.size() == 2)
                f[words.at(0)] = words.at(1).toDouble();
        }
        selects.push_back(f.value("select"));
        deselects.push_back(f.value("deselect"));
        out << "  " << count << " elements (" << int(f.value("selected")) << " selected, window "
            << int(f.value("width")) << " x " << int(f.value("height")) << "): Ctrl+A "
            << f.value("select") << " (" << 1000 * f.value("select") / count << " us per element; the command "
            << f.value("command") << ", the rest its paint), click off "
            << f.value("deselect") << ", Esc " << f.value("escape")
            << "; reference: Ctrl+A on an empty floor " << f.value("empty")
            << ", the view's whole repaint of the selected floor " << f.value("whole") << "; Ctrl+A / repaint "
            << f.value("select") / f.value("whole") << "x\n";
        out << "    a move of the pointer over the selected floor " << f.value("hover")
            << "; the same moves with nothing selected " << f.value("hoverUnselected") << "; ratio "
            << f.value("hover") / f.value("hoverUnselected") << "x\n";
        out.flush();
    }
    if (counts.size() >= 2) {
        const double n = std::log(double(counts.back()) / counts.front());
        out << "  exponent " << counts.front() << " to " << counts.back() << ": Ctrl+A "
            << std::log(selects.back() / selects.front()) / n << ", click off "
            << std::log(deselects.back() / deselects.front()) / n << "\n";
    }

    for (int count : aligns) {
        MainWindow w;
        prepare(w);
        CTipoLucRec* floor = w.currentLayer();
        QList<CTipoRetRec*> rects;
        const double made = perElement(count, [&] {
            for (int i = 0; i < count; ++i) {
                auto* rect = new CTipoRetRec(QRectF(0, 0, 20, 20), floor);
                rect->setMyDocument(&w);
                rect->setPos(30 * (i % 1000) + (i % 7), 30 * (i / 1000));
                rect->setSelectableMovable();
                rects.append(rect);
            }
        });
        w.findChild<QAction*>(QStringLiteral("actionSeleziona_piano_attivo"))->trigger();
        auto* sinistra = w.findChild<QAction*>(QStringLiteral("actionSinistra"));
        QUndoStack* stack = w.getUndoStack();
        std::vector<double> aligned, undone;
        for (int k = 0; k < repeat; ++k) {
            aligned.push_back(perElement(count, [&] { sinistra->trigger(); }));
            undone.push_back(perElement(count, [&] { stack->undo(); }));
        }
        out << count << " rectangles, Allinea Sinistra: " << median(aligned) << " us per element, its undo "
            << median(undone) << " (median of " << repeat << "); made in " << made
            << " us per element; ratio " << median(aligned) / made << "x\n";
        out.flush();
    }
    return 0;
}
