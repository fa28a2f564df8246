// Time of the window frames as the user waits for them: a drawing of N walls
// spread over the whole working area, each with a window holding a
// parametric frame, written to a file and opened in a fresh process's window
// (1600 x 1000) with the whole area in view, every window selected. Timed
// with the event loop run until no paint is pending: the frame command from
// its menu action with its dialog answered OK (a new frame for every
// window), its undo and redo, and a new width typed in the opening page's
// field (every frame rebuilt for it) with its undo. At 100, 300 and 1,000
// windows by default, with the growth exponent; each beside the view's whole
// repaint of the same drawing.
//
// Then "Applica Oggetto" from its menu action: a library object of 1,000
// segments, written to a file, fitted into each of N turned rectangles of
// a read drawing (the file dialog answered with it), with its undo and
// redo, per copy and beside the whole repaint.
//
//   bench_frames [--count N]... [--repeat R]
//   bench_frames --one N R      (the fresh process)
//   bench_frames --oggetto N R  (the fresh process of "Applica Oggetto")

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTextStream>
#include <QUndoStack>

#include <cmath>
#include <vector>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/creainfisso.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "core/globaliunit.h"
#include "filedialoganswer.h"
#include "io/cserialize.h"
#include "modalwatch.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/benchsupport.h"
#include "support/shownfile.h"

namespace {

// Adds one wall holding one window to the drawing. The opening belongs to the wall and the frame
// to the opening, so they are made in that order; one() calls this count times with the same
// generator, and each call draws three random numbers: x, y and the wall's angle.
void finestra(MainWindow& w, CTipoLucRec* floor, QRandomGenerator& rng, const QRectF& area)
{
    // The bounds stop 400 short of the right and bottom edges, so a wall of 300 started here
    // cannot cross either of them, whatever its angle.
    const QPointF a(area.left() + rng.bounded(area.width() - 400), area.top() + rng.bounded(area.height() - 400));
    auto* wall = new CTipoMurRec(floor, &w);
    wall->setPos(a);
    // fromPolar gives a line from the origin, so its p2 is the far end of an axis 300 long at a
    // random angle, relative to the position just set.
    wall->setAxe(QPointF(0, 0), QLineF::fromPolar(300, rng.bounded(360.0)).p2());
    wall->setSpessP(15, 15);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    CTipoAperturaRec* opening = wall->addOpeningNew(90, 120, w.defaultOpening());
    opening->setPortaSI(false);
    wall->updateOpening();
    auto* frame = new CTipoInfissoRec(opening, &w);
    frame->SetTipo(CTipoInfissoRec::kParametrico);
    // The frame is handed to the opening before creaInfisso, which receives the opening alone and
    // has no other way to reach this frame or its parametric type.
    opening->setInfisso(frame);
    creaInfisso(opening, true);
}

// Selects every visible opening in the scene, dropping whatever was selected before. one() calls
// it before its first timing and again inside its loop, so each step that depends on the selection
// starts from all the windows.
void selezionaFinestre(MainWindow& w)
{
    w.scene()->clearSelection();
    for (QGraphicsItem* item : w.scene()->items()) {
        if (item->type() == CTipoAperturaRec::Type && item->isVisible()) {
            // Qt ignores setSelected(true) on an item without the selectable flag, so the flag
            // comes first.
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            item->setSelected(true);
        }
    }
    // Called once after the last item rather than per item; one() reads the size of
    // m_list_currentSelection right after this function to see that all the windows were taken.
    w.verificaSelezione(false, false);
}

// The work of the fresh process: writes the drawing, opens it in a second window and times the
// steps there. Results go to standard output as a key and a number per line, which main() parses;
// a failure prints a sentence instead and returns 1, and main() passes the text on.
int one(int count, int repeat, const BenchHome& home)
{
    QTextStream out(stdout);
    const QString file = home.path() + QStringLiteral("/frames.vltc");
    {
        // The block destroys the window that built the drawing before the timed one is made, so
        // its items do not live on beside the measured ones.
        MainWindow source;
        CTipoLucRec* active = source.currentLayer();
        // The seed is fixed, so a given count draws the same walls in every process and the
        // figures of two runs can be compared.
        QRandomGenerator rng(42);
        const QRectF area = source.gPOG.areaLavoro;
        for (int i = 0; i < count; ++i)
            finestra(source, active, rng, area);
        if (!CSerialize::saveGraphics(file, &source)) {
            out << "save failed\n";
            return 1;
        }
    }
    MainWindow w;
    if (!openWholeAreaInView(w, file, out))
        return 1;
    QWidget* viewport = w.view()->viewport();
    // Left on for the rest of the process, since the windows are selected again in every round of
    // the loop.
    w.selezionaTutto = true;
    selezionaFinestre(w);
    // With fewer windows selected, the times would be for less work than the count they are
    // printed under, so the run stops here.
    if (w.m_list_currentSelection.size() != count) {
        out << "selected " << w.m_list_currentSelection.size() << " of " << count << " windows\n";
        return 1;
    }
    // Paints still pending from the selection are drained now; otherwise the first timed step
    // would be charged for them.
    untilPainted(viewport);
    auto* command = w.findChild<QAction*>(QStringLiteral("actionInfissi_finestre"));
    auto* width = w.findChild<QLineEdit*>(QStringLiteral("lineEdit_larghezza_apertura"));
    // A missing or disabled command is no failure: the frame timings are skipped, their keys are
    // not printed, and the width is still measured.
    const bool hasCommand = command && command->isEnabled();

    std::vector<double> frames, undone, redone, widened, narrowed, whole;
    // Presses OK in a dialog that has a button box, and leaves one without it alone. It is
    // declared outside the loop so that it stands ready for the command of every round.
    ModalWatch ok(
        QDialog::staticMetaObject,
        [](QDialog* d) {
            if (auto* box = d->findChild<QDialogButtonBox*>())
                box->button(QDialogButtonBox::Ok)->click();
        },
        true);
    // The frames are left redone before the width is typed, so the rebuild works on the frames the
    // command has just made. The width is undone at the end, so the next round does not start from
    // the typed value.
    for (int k = 0; k < repeat; ++k) {
        if (hasCommand) {
            frames.push_back(timed(viewport, [&] { command->trigger(); }));
            undone.push_back(timed(viewport, [&] { w.undoStack->undo(); }));
            redone.push_back(timed(viewport, [&] { w.undoStack->redo(); }));
        }
        // Selected afresh, so the typed width goes to every window whatever the command, its undo
        // and its redo left selected.
        selezionaFinestre(w);
        widened.push_back(timed(viewport, [&] {
            // In the document's unit, as the user types it.
            width->setText(w.FormatLunghezza()->formatReal(k % 2 ? 120 : 130));
            // setText clears the modified flag that real typing would set, so it is set again
            // before the end of editing is signalled.
            width->setModified(true);
            // The field's own end of editing, as Return or leaving it gives.
            QMetaObject::invokeMethod(width, "editingFinished");
        }));
        // The same alternation as in the timed step: 130 in rounds 0, 2, 4 and 120 in rounds 1, 3,
        // 5. The windows are drawn 90 wide, so both are a real change. This value is compared with
        // larghezza() directly, not through the document's unit.
        const double typed = k % 2 ? 120 : 130;
        int rebuilt = 0;
        for (QGraphicsItem* item : w.scene()->items()) {
            if (item->type() == CTipoAperturaRec::Type && item->isVisible()) {
                auto* opening = static_cast<CTipoAperturaRec*>(item);
                // A window counts when its width is within 1e-6 of the typed one and it has a
                // frame with a nonzero idOggetto. The comparison yields 0 or 1, which is added to
                // the sum.
                rebuilt += qAbs(opening->larghezza() - typed) < 1e-6 && opening->infisso()
                           && opening->infisso()->idOggetto();
            }
        }
        // Checked outside the timed step, so the walk over the scene costs the figure nothing.
        if (rebuilt != count) {
            out << "the new width reached " << rebuilt << " of " << count << " windows (selection "
                << w.m_list_currentSelection.size() << ", field " << width->text() << ")\n";
            return 1;
        }
        narrowed.push_back(timed(viewport, [&] { w.undoStack->undo(); }));
        // Selected again so that the reference repaint draws the windows in the selected state, as
        // the timed steps did.
        selezionaFinestre(w);
        // repaint() paints at once instead of queueing, which makes this the cost of drawing the
        // view with no command in it.
        whole.push_back(timed(viewport, [&] { viewport->repaint(); }));
    }
    if (hasCommand) {
        out << "frames " << median(frames) << "\n";
        out << "undo " << median(undone) << "\n";
        out << "redo " << median(redone) << "\n";
    }
    // The keys are single words because main() keeps only lines that split into exactly two words;
    // a key with a space would be dropped there.
    out << "width " << median(widened) << "\n";
    out << "widthundo " << median(narrowed) << "\n";
    out << "whole " << median(whole) << "\n";
    out.flush();
    home.leaveNow();
}

// A library object of 1,000 segments inside its own box of 100 x 40.
bool scriviLibreria(const QString& path)
{
    // Builds the library object in a window of its own and saves it. The box is centred on the
    // origin, from -50 to 50 and from -20 to 20, and with the 999 segments it makes 1,000
    // elements.
    MainWindow lib;
    CTipoLucRec* floor = lib.currentLayer();
    QRandomGenerator rng(7);
    QList<QGraphicsItem*> items;
    auto* box = new CTipoRetRec(QRectF(-50, -20, 100, 40), floor);
    box->setMyDocument(&lib);
    box->setAREF(kAREFRAPP);
    box->setTipo3D(prisma);
    box->setAltezza(50);
    items << box;
    for (int i = 0; i < 999; ++i) {
        // bounded(100.0) - 50 lies in [-50, 50) and bounded(40.0) - 20 in [-20, 20), so both ends
        // of a segment stay inside the box and do not widen the object.
        const QPointF a(rng.bounded(100.0) - 50, rng.bounded(40.0) - 20);
        const QPointF b(rng.bounded(100.0) - 50, rng.bounded(40.0) - 20);
        items << new CTipoSegRec(QLineF(a, b), floor, &lib);
    }
    CTipoObjRec* object = CTipoObjRec::createObjFromList(&lib, items, floor, false);
    // A null object gives false without trying to save it.
    return object && CSerialize::saveLibraryObject(path, object, &lib, nullptr);
}

// The counterpart of one() for the library object: writes the library and a drawing of count
// rectangles, then times the command, its undo and its redo on that drawing, with the same lines
// of key and number for main().
int oggetto(int count, int repeat, const BenchHome& home)
{
    QTextStream out(stdout);
    const QString file = home.path() + QStringLiteral("/rettangoli.vltc");
    const QString library = home.path() + QStringLiteral("/libreria.vlto");
    if (!scriviLibreria(library)) {
        out << "library save failed\n";
        return 1;
    }
    {
        MainWindow source;
        CTipoLucRec* active = source.currentLayer();
        QRandomGenerator rng(42);
        const QRectF area = source.gPOG.areaLavoro;
        for (int i = 0; i < count; ++i) {
            // 200 x 80 is twice the library's box of 100 x 40 along both sides, so both need the
            // same factor of 2.
            auto* rect = new CTipoRetRec(QRectF(0, 0, 200, 80), active);
            rect->setMyDocument(&source);
            rect->setPos(area.left() + rng.bounded(area.width() - 300), area.top() + rng.bounded(area.height() - 300));
            rect->setTransform(QTransform().rotate(rng.bounded(360.0)));
        }
        if (!CSerialize::saveGraphics(file, &source)) {
            out << "save failed\n";
            return 1;
        }
    }
    MainWindow w;
    if (!openWholeAreaInView(w, file, out))
        return 1;
    QWidget* viewport = w.view()->viewport();
    w.selezionaTutto = true;
    // As selezionaFinestre(), for rectangles. It runs in every round because the command and its
    // undo may change the selection.
    const auto selectRects = [&w] {
        w.scene()->clearSelection();
        for (QGraphicsItem* item : w.scene()->items()) {
            if (item->type() == CTipoRetRec::Type && item->isVisible()) {
                item->setFlag(QGraphicsItem::ItemIsSelectable, true);
                item->setSelected(true);
            }
        }
        w.verificaSelezione(false, false);
    };
    auto* command = w.findChild<QAction*>(QStringLiteral("actionApplica_Oggetto"));
    if (!command || !command->isEnabled()) {
        out << "no Applica Oggetto\n";
        out.flush();
        home.leaveNow();
    }
    std::vector<double> applied, undone, redone, whole;
    for (int k = 0; k < repeat; ++k) {
        selectRects();
        untilPainted(viewport);
        // Undone copies leave with the next step: the shown ones are counted.
        const auto shown = [&w] {
            int n = 0;
            for (QGraphicsItem* child : w.currentLayer()->childItems())
                n += child->type() == CTipoObjRec::Type && child->isVisible();
            return n;
        };
        const int before = shown();
        {
            // The prepared answer lives only as long as this block, so it covers the one file
            // dialog of the timed command.
            FileDialogAnswer answer(library);
            applied.push_back(timed(viewport, [&] { command->trigger(); }));
        }
        // Taken as a difference, so that objects already on the floor do not count as copies made
        // in this round.
        const int made = shown() - before;
        if (made != count) {
            out << "Applica Oggetto made " << made << " of " << count << " copies\n";
            return 1;
        }
        undone.push_back(timed(viewport, [&] { w.undoStack->undo(); }));
        redone.push_back(timed(viewport, [&] { w.undoStack->redo(); }));
        whole.push_back(timed(viewport, [&] { viewport->repaint(); }));
        // The redone copies are taken away again, untimed, and their repaint drained, so each
        // round starts from the bare rectangles.
        w.undoStack->undo();
        untilPainted(viewport);
    }
    out << "applica " << median(applied) << "\n";
    out << "applicaundo " << median(undone) << "\n";
    out << "applicaredo " << median(redone) << "\n";
    out << "applicawhole " << median(whole) << "\n";
    // The peak belongs to the whole process, the writing of the library and drawing included. As
    // each count runs in its own process, a larger count does not hide the peak of a smaller one.
    out << "applicakib " << peakKiB() << "\n";
    out.flush();
    home.leaveNow();
}

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application, so on a plain return it is destroyed after it.
    const BenchHome home;
    QApplication app(argc, argv);
    // A repeat that is zero or no number becomes 1, so the medians have at least one value.
    if (argc == 4 && QByteArray(argv[1]) == "--one")
        return one(QByteArray(argv[2]).toInt(), std::max(1, QByteArray(argv[3]).toInt()), home);
    if (argc == 4 && QByteArray(argv[1]) == "--oggetto")
        return oggetto(QByteArray(argv[2]).toInt(), std::max(1, QByteArray(argv[3]).toInt()), home);
    std::vector<int> counts;
    int repeat = 3;
    // Options are read in pairs of name and value: "--count 50 --count 500 --repeat 5" gives
    // counts {50, 500} and repeat 5. An option without a value at the end is not read, and an
    // unknown name is skipped with its value.
    for (int i = 1; i + 1 < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const int value = QString::fromLocal8Bit(argv[++i]).toInt();
        if (arg == QLatin1String("--count"))
            counts.push_back(std::max(1, value));
        else if (arg == QLatin1String("--repeat"))
            repeat = std::max(1, value);
    }
    if (counts.empty())
        counts = {100, 300, 1000};
    QTextStream out(stdout);
    std::vector<double> commands, widths;
    out << "Window frames on a read drawing, every window selected, whole working area in view, ms (median of "
        << repeat << "):\n";
    for (int count : counts) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--one"), QString::number(count), QString::number(repeat)});
        // Waits up to an hour (3,600,000 ms). The exit code is looked at only once the process has
        // finished.
        if (!child.waitForFinished(3600000) || child.exitCode() != 0) {
            out << "the run of " << count << " windows failed: " << child.readAllStandardOutput()
                << child.readAllStandardError() << "\n";
            return 1;
        }
        // A line such as "width 12.5" becomes f["width"] = 12.5; lines that are not exactly two
        // words are passed over.
        QMap<QByteArray, double> f;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.trimmed().split(' ');
            if (words.size() == 2)
                f[words.at(0)] = words.at(1).toDouble();
        }
        const double whole = f.value("whole");
        out << "  " << count << " windows:";
        if (f.contains("frames")) {
            commands.push_back(f.value("frames"));
            // Milliseconds times 1,000 over the count gives microseconds per window: 45 ms for 300
            // windows is 150 us.
            out << " parametric frames " << f.value("frames") << " (" << 1000 * f.value("frames") / count
                << " us per window, " << f.value("frames") / whole << "x the repaint), undo " << f.value("undo")
                << ", redo " << f.value("redo") << ";";
        } else {
            out << " no frame command;";
        }
        widths.push_back(f.value("width"));
        out << " new width " << f.value("width") << " (" << 1000 * f.value("width") / count << " us per window, "
            << f.value("width") / whole << "x the repaint), its undo " << f.value("widthundo")
            << "; reference: the view's whole repaint " << whole << "\n";
        out.flush();
    }
    // The exponent is log(t2 / t1) / log(n2 / n1) between the first and last count alone. From 100
    // to 1,000 windows, a time ten times longer gives 1 and a hundred times longer gives 2.
    if (counts.size() >= 2) {
        const double n = std::log(double(counts.back()) / counts.front());
        out << "  exponent " << counts.front() << " to " << counts.back() << ":";
        // Printed only if every count had the command, as otherwise the first and last times would
        // not belong to the first and last counts.
        if (commands.size() == counts.size())
            out << " frames " << std::log(commands.back() / commands.front()) / n << ",";
        out << " new width " << std::log(widths.back() / widths.front()) / n << "\n";
    }

    out << "Applica Oggetto of a 1,000-element library object into turned rectangles of a read drawing, "
           "all selected, whole working area in view, ms (median of "
        << repeat << "):\n";
    std::vector<double> applied;
    // The same counts again, now as numbers of rectangles, with a fresh process for each as above.
    for (int count : counts) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--oggetto"), QString::number(count), QString::number(repeat)});
        if (!child.waitForFinished(3600000) || child.exitCode() != 0) {
            out << "the run of " << count << " rectangles failed: " << child.readAllStandardOutput()
                << child.readAllStandardError() << "\n";
            return 1;
        }
        QMap<QByteArray, double> f;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.trimmed().split(' ');
            if (words.size() == 2)
                f[words.at(0)] = words.at(1).toDouble();
        }
        const double whole = f.value("applicawhole");
        applied.push_back(f.value("applica"));
        out << "  " << count << " rectangles: Applica Oggetto " << f.value("applica") << " ("
            << 1000 * f.value("applica") / count << " us per copy, " << f.value("applica") / whole
            << "x the repaint), undo " << f.value("applicaundo") << ", redo " << f.value("applicaredo")
            << "; reference: the view's whole repaint " << whole << "; peak " << f.value("applicakib") / 1024
            << " MiB\n";
        out.flush();
    }
    if (counts.size() >= 2) {
        const double n = std::log(double(counts.back()) / counts.front());
        out << "  exponent " << counts.front() << " to " << counts.back() << ": Applica Oggetto "
            << std::log(applied.back() / applied.front()) / n << "\n";
    }
    return 0;
}
