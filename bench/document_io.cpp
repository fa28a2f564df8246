// Save and open time of a whole document: N elements (nine segments to every
// text, as drawings have; --no-texts for segments only) spread over the whole
// working area on 10 floors, written to a ".vltc" file and opened in a fresh
// process, the way a user opens it. Runs at 10,000, 100,000 and 1,000,000
// elements unless --count is given, with the growth exponents. Reports the
// first save in the process apart from later ones; for the fresh process the
// open, its first paint on screen of the whole working area in a 1600x1000
// window, run by the event loop until no paint is pending, the whole process
// from its start to that painted drawing (what the user waits for), its peak
// resident memory (VmHWM), and then its first save (what a user who opens a
// drawing, looks at it and saves it waits for). The references: the same
// fresh process opening an empty document (the floor of the whole wait), and
// a plain QDataStream write and read of the same lines (4 reals each) and
// texts (one string each) with no items made.
// Then 20,000 polygons with two holes each (--polygons N to change it): save
// and fresh-process open, medians over the runs. Then 20,000 walls holding
// 10,000 doors and windows, one on every other wall (--walls N): the same.
// Then 20,000 dimension chains of three points, two measures each
// (--dimensions N): save, fresh-process open and resident memory per chain,
// beside the same number of three-point open polygons, the chain without
// its measures and markers; then, in a fresh process that opened the
// chains' file, full repaints of the view over them (the whole area, and
// zoomed in until their texts are 2 and 8 pixels high), the chains holding
// their measures as records against the same chains once each made its
// label items.
//
//   bench_document_io [runs] [--count N] [--no-texts] [--polygons N] [--walls N] [--dimensions N]
//   bench_document_io --repaint-chains FILE RUNS (the fresh process of the chains' repaints)
//   bench_document_io --open FILE START (the fresh process, START the parent's
//                                        monotonic ms at its start; prints its figures)
//   bench_document_io --write FILE N     (writes the drawing of N elements, for a profiler)
//   bench_document_io --write-chains FILE N (the same for N dimension chains)
//   bench_document_io --materials [runs]  (styles: see runMaterials)
//   bench_document_io --objects [runs]    (nested objects: see runObjects)
//   bench_document_io --meshes [runs]     (stairs and meshes: see runMeshes)

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/labelgraphics.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "io/cserialize.h"
#include "app/mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "styles/ctipotexture.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "support/benchsupport.h"
#include "support/shownfile.h"

namespace {

int g_segmentsPerText = 9;
constexpr int kPolygonsDefault = 20000;
constexpr int kWallsDefault = 20000;
constexpr int kDimensionsDefault = 20000;

int elementsOf(MainWindow& w)
{
    int n = 0;
    for (CTipoLucRec* floor : qAsConst(w.mainHdl))
        n += CSerialize::childVisibleItems(floor).size();
    return n;
}

// The whole working area in the window's view.
void showWholeArea(MainWindow& window)
{
    GraphicsView* view = window.view();
    const QRectF area = window.gPOG.areaLavoro;
    view->setScala(
        std::min(view->viewport()->width() / area.width(), view->viewport()->height() / area.height()));
    view->centerOn(area.center());
}

// Lets the event loop paint the view on its screen until it has nothing
// left to paint (a first paint may make more: texts laid out for it).
void paintOnScreen(MainWindow& window)
{
    struct Paints : QObject
    {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } paints;
    QWidget* viewport = window.view()->viewport();
    viewport->installEventFilter(&paints);
    for (int pass = 0; pass < 10; ++pass) {
        paints.count = 0;
        QCoreApplication::processEvents();
        if (paints.count == 0)
            break;
    }
    viewport->removeEventFilter(&paints);
}

// The fresh process: open the file, paint it on screen and save it; report
// the times, elements and memory. startedAt: the parent's monotonic clock,
// ms, when it started this process.
int openOnly(const QString& path, qint64 startedAt, const BenchHome& home)
{
    QTextStream out(stdout);
    auto window = std::make_unique<MainWindow>();
    window->resize(1600, 1000);
    window->show();
    QCoreApplication::processEvents();
    const qint64 before = residentKiB();
    bool ok = false;
    QElapsedTimer clock;
    clock.start();
    CSerialize::loadGraphics(path, window->scene(), &ok);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!ok)
        return 1;
    showWholeArea(*window);
    clock.restart();
    paintOnScreen(*window);
    const double paint = clock.nsecsElapsed() / 1e6;
    QElapsedTimer now;
    now.start();
    const qint64 toPainted = now.msecsSinceReference() - startedAt;
    const qint64 resident = residentKiB();
    const qint64 peak = peakKiB();
    // Then what a user does next with a drawing just opened and looked at:
    // the first save in the process, beside the file.
    QElapsedTimer saveClock;
    saveClock.start();
    if (!CSerialize::saveGraphics(path + QStringLiteral(".salvato.vltc"), window.get()))
        return 1;
    const double save = saveClock.nsecsElapsed() / 1e6;
    out << "open " << ms << " " << elementsOf(*window) << " " << resident << " " << before << " " << peak
        << " " << paint << " " << save << " " << toPainted << "\n";
    out.flush();
    home.leaveNow();
}

// What the fresh processes that opened a file reported.
struct FreshOpens
{
    std::vector<double> opens;
    std::vector<double> paints;
    std::vector<double> openAndPaint;
    std::vector<double> process;
    std::vector<double> saves;
    qint64 peak = 0;
    qint64 base = 0;
    qint64 resident = 0;
};

// Opens path in runs fresh processes; false on failure.
bool openFresh(const QString& path, int runs, int expected, FreshOpens& fresh, QTextStream& out)
{
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        QElapsedTimer whole;
        whole.start();
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--open"), path, QString::number(whole.msecsSinceReference())});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            out << "open failed\n" << child.readAllStandardError();
            return false;
        }
        const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
        if (words.size() != 9 || words.at(0) != "open" || words.at(2).toInt() != expected) {
            out << "open failed: " << words.join(' ') << "\n";
            return false;
        }
        fresh.opens.push_back(words.at(1).toDouble());
        fresh.paints.push_back(words.at(6).toDouble());
        fresh.openAndPaint.push_back(fresh.opens.back() + fresh.paints.back());
        fresh.saves.push_back(words.at(7).toDouble());
        // To the painted drawing: the save that follows is not part of it.
        fresh.process.push_back(words.at(8).toDouble());
        fresh.resident = words.at(3).toLongLong();
        fresh.base = words.at(4).toLongLong();
        fresh.peak = std::max(fresh.peak, words.at(5).toLongLong());
    }
    return true;
}

struct Reference
{
    double write = 0;
    double read = 0;
};

// Plain streaming of the same geometry, written to a file and read back.
Reference plainStreams(const std::vector<QLineF>& lines, const QStringList& texts, const QString& path)
{
    Reference r;
    QElapsedTimer clock;
    clock.start();
    {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        QDataStream out(&file);
        out << qint32(lines.size()) << qint32(texts.size());
        for (const QLineF& l : lines)
            out << l;
        for (const QString& t : texts)
            out << t;
        file.commit();
    }
    r.write = clock.nsecsElapsed() / 1e6;
    clock.restart();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QDataStream in(&file);
    qint32 nl = 0, nt = 0;
    in >> nl >> nt;
    std::vector<QLineF> back(nl);
    for (QLineF& l : back)
        in >> l;
    QStringList textsBack;
    for (qint32 i = 0; i < nt; ++i) {
        QString t;
        in >> t;
        textsBack << t;
    }
    r.read = clock.nsecsElapsed() / 1e6;
    return r;
}

// Saves source to path runs times, each time into save (ms); false when a
// save fails.
bool timeSaves(MainWindow& source, const QString& path, int runs, std::vector<double>& save, QTextStream& out)
{
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!CSerialize::saveGraphics(path, &source)) {
            out << "save failed\n";
            return false;
        }
        save.push_back(clock.nsecsElapsed() / 1e6);
    }
    return true;
}

// The medians of one size, for the growth between sizes.
struct SizeFigures
{
    double count = 0;
    double open = 0;
    double paint = 0;
    double process = 0;
};

// How a figure grows from one size to the next: t ~ n^exponent.
double exponent(double n1, double t1, double n2, double t2)
{
    return t1 > 0 && t2 > 0 && n1 > 0 && n2 > n1 ? std::log(t2 / t1) / std::log(n2 / n1) : 0;
}

void printExponents(const std::vector<SizeFigures>& sizes, const char* what, QTextStream& out)
{
    for (size_t i = 1; i < sizes.size(); ++i) {
        const SizeFigures& a = sizes[i - 1];
        const SizeFigures& b = sizes[i];
        out << "growth exponent of " << what << ", " << a.count << " to " << b.count << ": open "
            << QString::number(exponent(a.count, a.open, b.count, b.open), 'f', 2) << ", first paint "
            << QString::number(exponent(a.count, a.paint, b.count, b.paint), 'f', 2) << ", whole process "
            << QString::number(exponent(a.count, a.process, b.count, b.process), 'f', 2) << "\n";
    }
}

// The whole wait for an empty document, opened as the others are: the
// floor that every size's figure stands on.
double emptyDocument(int runs, const QString& dir, QTextStream& out)
{
    MainWindow source;
    const QString path = dir + QStringLiteral("/bench_empty.vltc");
    std::vector<double> save;
    if (!timeSaves(source, path, 1, save, out))
        return -1;
    FreshOpens fresh;
    if (!openFresh(path, runs, elementsOf(source), fresh, out))
        return -1;
    out << "reference, an empty document opened the same way: open " << median(fresh.opens)
        << " ms, first paint " << median(fresh.paints) << " ms, the whole process to the painted window "
        << median(fresh.process) << " ms, peak " << fresh.peak / 1024 << " MiB\n";
    return median(fresh.process);
}

// Fills source with count elements over its whole working area, as the
// header says; the lines and texts made are listed.
void fillDrawing(MainWindow& source, int count, std::vector<QLineF>& lines, QStringList& texts)
{
    QRandomGenerator rng(42);
    const QRectF area = source.gPOG.areaLavoro;
    const int floors = source.mainHdl.size();
    for (int i = 0; i < count; ++i) {
        CTipoLucRec* floor = source.mainHdl.at(i % floors);
        const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        if (g_segmentsPerText > 0 && i % (g_segmentsPerText + 1) == g_segmentsPerText) {
            auto* text = new CTipoTxtRec(floor, &source);
            text->setPlainText(QStringLiteral("Testo %1").arg(i));
            // Sized as the drawing scene sizes a text it makes.
            text->setScale(100 / source.pixelCmLogical());
            text->setTransform(
                QTransform::fromScale(source.gPOF.scalaNaturale / 100, source.gPOF.scalaNaturale / 100));
            text->setPos(a);
            texts << text->toPlainText();
        } else {
            const QPointF b = a + QPointF(rng.bounded(400.0) - 200, rng.bounded(400.0) - 200);
            new CTipoSegRec(QLineF(a, b), floor, &source);
            lines.emplace_back(a, b);
        }
    }
}

int runSize(int count, int runs, const QString& dir, double emptyProcess, QTextStream& out,
            std::vector<SizeFigures>& sizes)
{
    MainWindow source;
    source.resize(1600, 1000);
    QElapsedTimer fill;
    fill.start();
    const int floors = source.mainHdl.size();
    std::vector<QLineF> lines;
    QStringList texts;
    fillDrawing(source, count, lines, texts);
    out << "\n"
        << count << " elements: " << lines.size() << " segments and " << texts.size() << " texts on "
        << floors << " floors, filled in " << fill.elapsed() << " ms\n";

    const QString path = dir + QStringLiteral("/bench_%1.vltc").arg(count);
    std::vector<double> save;
    if (!timeSaves(source, path, runs, save, out))
        return 1;
    const qint64 size = QFileInfo(path).size();
    const double firstSave = save.front();
    save.erase(save.begin());
    out << "first save: " << firstSave << " ms";
    if (!save.empty())
        out << "; later saves: median " << median(save) << " ms over " << save.size() << " runs";
    out << "\nfile: " << size << " bytes (" << QString::number(size / 1048576.0, 'f', 1) << " MiB)\n";

    FreshOpens fresh;
    if (!openFresh(path, runs, elementsOf(source), fresh, out))
        return 1;
    const std::vector<double>& opens = fresh.opens;
    out << "open in a fresh process: median " << median(opens) << " ms over " << runs << " runs; resident "
        << fresh.resident / 1024 << " MiB after the open, " << fresh.base / 1024 << " MiB before it ("
        << QString::number((fresh.resident - fresh.base) * 1024.0 / std::max(count, 1), 'f', 0)
        << " bytes per element), peak " << fresh.peak / 1024 << " MiB\n";
    out << "first paint on screen after the open (whole working area, until no paint is pending): median "
        << median(fresh.paints) << " ms ("
        << QString::number(median(fresh.paints) * 1000 / std::max(count, 1), 'f', 2)
        << " us per element); open plus first paint: median " << median(fresh.openAndPaint)
        << " ms\nthe whole process to the painted drawing: median " << median(fresh.process) << " ms";
    if (emptyProcess > 0)
        out << ", " << QString::number(median(fresh.process) / emptyProcess, 'f', 2)
            << "x the empty document's";
    out << "\n";
    sizes.push_back({double(count), median(opens), median(fresh.paints), median(fresh.process)});
    out << "first save after the open and its paint, in that process: median " << median(fresh.saves)
        << " ms\n";

    const Reference ref = plainStreams(lines, texts, dir + QStringLiteral("/plain_%1.bin").arg(count));
    out << "reference, plain QDataStream of the same lines and strings: write " << ref.write << " ms, read "
        << ref.read << " ms; ratios " << firstSave / ref.write << "x first save, " << median(opens) / ref.read
        << "x open\n";
    return 0;
}

// Opens path in fresh processes; the median open time, or -1 on failure.
double medianOpen(const QString& path, int runs, int expected, QTextStream& out)
{
    FreshOpens fresh;
    if (!openFresh(path, runs, expected, fresh, out))
        return -1;
    return median(fresh.opens);
}

QPolygonF randomOutline(QRandomGenerator& rng, QPointF centre, qreal radius, int corners)
{
    QPolygonF out;
    for (int k = 0; k < corners; ++k) {
        const qreal a = 2 * M_PI * k / corners;
        const qreal r = radius * (0.8 + rng.bounded(0.4));
        out << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return out;
}

// Saves source to path runs times, then opens it as often in fresh processes;
// reports the medians and the file's size.
int timeSaveAndOpen(MainWindow& source, const QString& path, int runs, QTextStream& out)
{
    std::vector<double> save;
    if (!timeSaves(source, path, runs, save, out))
        return 1;
    const qint64 size = QFileInfo(path).size();
    const double open = medianOpen(path, runs, elementsOf(source), out);
    if (open < 0)
        return 1;
    out << "save: median " << median(save) << " ms over " << runs << " runs; file " << size << " bytes ("
        << QString::number(size / 1048576.0, 'f', 1) << " MiB)\nopen in a fresh process: median " << open
        << " ms over " << runs << " runs\n";
    return 0;
}

// Polygons of 8 vertices, each with two square holes, on the floors.
int runPolygons(int count, int runs, const QString& dir, QTextStream& out)
{
    MainWindow source;
    QRandomGenerator rng(7);
    const QRectF area = source.gPOG.areaLavoro;
    const int floors = source.mainHdl.size();
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        auto* polygon = new CTipoSolSpezRec(source.mainHdl.at(i % floors), &source);
        polygon->setPolygon(randomOutline(rng, QPointF(), 200, 8));
        polygon->mz = QVector<qreal>(8, 0);
        polygon->createSelectionPolygon();
        polygon->setPos(c);
        polygon->setIsSimple(false);
        for (const QPointF& at : {QPointF(-60, 0), QPointF(60, 0)}) {
            auto* hole = new CTipoSolSpezRec(polygon, &source);
            hole->setPolygon(QPolygonF({at + QPointF(-30, -30), at + QPointF(30, -30), at + QPointF(30, 30),
                                        at + QPointF(-30, 30)}));
            hole->mz = QVector<qreal>(4, 0);
            hole->setIsHole(true);
        }
    }
    out << "\n" << count << " polygons with two holes each on " << floors << " floors\n";
    const QString path = dir + QStringLiteral("/bench_polygons_%1.vltc").arg(count);
    return timeSaveAndOpen(source, path, runs, out);
}

// Walls 400 long in rows, a window or a door on every other one.
int runWalls(int count, int runs, const QString& dir, QTextStream& out)
{
    MainWindow source;
    QRandomGenerator rng(11);
    const QRectF area = source.gPOG.areaLavoro;
    const int floors = source.mainHdl.size();
    int openings = 0;
    for (int i = 0; i < count; ++i) {
        const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        auto* wall = new CTipoMurRec(source.mainHdl.at(i % floors), &source);
        wall->setPos(a);
        wall->setAxe(QPointF(0, 0), QLineF::fromPolar(400, rng.bounded(360.0)).p2());
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        if (i % 2 == 0) {
            auto* opening =
                new CTipoAperturaRec(100, i % 4 == 0 ? 90 : 120, source.defaultOpening(), &source, wall);
            opening->setDist_abs_extr_1(100);
            opening->setPortaSI(i % 4 == 0);
            wall->updateOpening();
            ++openings;
        }
    }
    out << "\n"
        << count << " walls holding " << openings << " doors and windows on " << floors << " floors\n";
    const QString path = dir + QStringLiteral("/bench_walls_%1.vltc").arg(count);
    return timeSaveAndOpen(source, path, runs, out);
}

// count chains (or open polygons) of three points spread on the floors.
void fillChains(MainWindow& source, int count, bool chains)
{
    QRandomGenerator rng(13);
    const QRectF area = source.gPOG.areaLavoro;
    const int floors = source.mainHdl.size();
    for (int i = 0; i < count; ++i) {
        const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        const QPolygonF points({a, a + QPointF(120 + rng.bounded(100), 0), a + QPointF(400, 0)});
        CTipoLucRec* floor = source.mainHdl.at(i % floors);
        if (chains) {
            auto* dimension = new CTipoQuoteRec(points, floor);
            dimension->setMyDocument(&source);
            dimension->setFont(source.defaultDimension()->font());
            dimension->addLabels();
            dimension->addMarkers(dimension->marker());
        } else {
            auto* polygon = new CTipoSolSpezRec(floor, &source);
            polygon->setPolygon(points);
            polygon->mz = QVector<qreal>(points.size(), 0);
            polygon->setChiuso(false);
            polygon->createSelectionPolygon();
        }
    }
}

// Those saved and opened in fresh processes: open time and resident bytes
// each.
int timeChains(int count, bool chains, int runs, const QString& dir, QTextStream& out, double& perElement)
{
    MainWindow source;
    fillChains(source, count, chains);
    const QString path = dir + QStringLiteral("/bench_%1_%2.vltc").arg(chains ? "quote" : "aperti").arg(count);
    std::vector<double> save;
    if (!timeSaves(source, path, runs, save, out))
        return 1;
    FreshOpens fresh;
    if (!openFresh(path, runs, elementsOf(source), fresh, out))
        return 1;
    perElement = (fresh.resident - fresh.base) * 1024.0 / std::max(count, 1);
    out << (chains ? "dimension chains" : "reference, open polygons of the same points") << ": save median "
        << median(save) << " ms, file " << QFileInfo(path).size() << " bytes; open in a fresh process: median "
        << median(fresh.opens) << " ms over " << runs << " runs, whole process to the painted drawing "
        << median(fresh.process) << " ms; " << QString::number(perElement, 'f', 0) << " resident bytes each\n";
    return 0;
}

// The chains' file open in a window: full repaints of the view with the
// whole area in view, and zoomed in on the area's centre until a measure's
// text stands 2 and 8 pixels high. Each view is painted with the chains
// holding their measures as records, then once every chain made its items,
// then back to records and to items again: the medians of each.
int timeChainRepaint(const QString& path, int runs, QTextStream& out)
{
    MainWindow w;
    if (!openWholeAreaInView(w, path, out))
        return 1;
    GraphicsView* view = w.view();
    QWidget* viewport = view->viewport();
    // Gathered first: making the items takes the records' child away.
    QVector<CTipoQuoteRec*> chains;
    for (QGraphicsItem* item : w.scene()->items()) {
        if (auto* chain = qgraphicsitem_cast<CTipoQuoteRec*>(item))
            chains.append(chain);
    }
    if (chains.isEmpty() || chains.first()->misure().isEmpty()) {
        out << "no measures were read\n";
        return 1;
    }
    // How many pixels high a measure's text stands at the whole area.
    const LabelGraphics* label = chains.first()->misure().first();
    const qreal high = label->boundingRect().height()
                       * QStyleOptionGraphicsItem::levelOfDetailFromTransform(
                           label->deviceTransform(view->viewportTransform()));
    chains.first()->registraMisure();
    const qreal whole = view->scala();
    const qreal scales[3] = {whole, whole * 2 / high, whole * 8 / high};
    const char* names[3] = {"whole area in view", "text 2 px high", "text 8 px high"};
    int labels = 0;
    const auto asItems = [&](bool items) {
        labels = 0;
        for (CTipoQuoteRec* chain : qAsConst(chains)) {
            if (items)
                labels += chain->misure().size();
            else
                chain->registraMisure();
        }
    };
    std::vector<double> times[3][2];
    for (int round = 0; round < 4; ++round) {
        const bool items = round % 2;
        asItems(items);
        for (int v = 0; v < 3; ++v) {
            view->setScala(scales[v]);
            view->centerOn(w.gPOG.areaLavoro.center());
            untilPainted(viewport);
            for (int r = 0; r < std::max(runs, 5); ++r)
                times[v][items].push_back(timed(viewport, [viewport] { viewport->update(); }));
        }
    }
    out << "a measure's text " << QString::number(high, 'f', 1)
        << " pixels high with the whole area in view\n";
    for (int v = 0; v < 3; ++v) {
        const double records = median(times[v][0]), items = median(times[v][1]);
        out << "repaint of the view, " << names[v] << ": median " << records << " ms; reference, the same "
            << labels << " measures as label items: " << items << " ms ("
            << QString::number(records / std::max(items, 1e-3), 'f', 2) << "x)\n";
    }
    return 0;
}

int runDimensions(int count, int runs, const QString& dir, QTextStream& out)
{
    out << "\n" << count << " dimension chains of three points, two measures each\n";
    double chain = 0, polygon = 0;
    if (timeChains(count, true, runs, dir, out, chain) != 0 || timeChains(count, false, runs, dir, out, polygon) != 0)
        return 1;
    // In a fresh process, as a user opens the file and looks at it.
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--repaint-chains"), dir + QStringLiteral("/bench_quote_%1.vltc").arg(count),
                 QString::number(runs)});
    const bool repainted = child.waitForFinished(1800000) && child.exitCode() == 0;
    out << child.readAllStandardOutput();
    if (!repainted) {
        out << "repaint failed\n";
        return 1;
    }
    out << "a chain's memory: " << QString::number(chain / std::max(polygon, 1.0), 'f', 2)
        << "x the open polygon's\n";
    return 0;
}

// The style libraries of a document: `materials` textured materials (each
// its own 16 x 16 image), 300 stratigraphies of 6 strata on them, and 500
// fills (diagonals and bitmap textures) used by 500 slabs on one floor.
void fillStyles(MainWindow& w, int materials, CTipoLucRec* floor)
{
    w.materiale = {nullptr};
    for (int i = 0; i < materials; ++i) {
        auto* m = new CTipoMateriale(&w);
        m->nomeMateriale = QStringLiteral("Materiale %1").arg(i);
        m->coloreMatRGB = QColor::fromHsv(i % 360, 150, 200);
        m->coloreTrasparenzaRGB = Qt::white;
        m->textureDiffuse = new CtipoTexture(102, m);
        m->textureDiffuse->nomeTexture = QStringLiteral("trama %1").arg(i);
        auto* image = new QImage(16, 16, QImage::Format_RGB32);
        image->fill(QColor::fromRgb(QRgb(0xff000000u | uint(i * 2654435761u))));
        image->setPixel(i % 16, (i / 16) % 16, qRgb(i % 256, 0, 0));
        m->textureDiffuse->hBitDiffuse = image;
        m->textureAttiva = true;
        w.materiale.append(m);
    }
    w.numMateriali = w.materiale.size();
    // Appended to the start-up ones, which the prototypes may point to.
    for (int i = 0; i < 300; ++i) {
        auto* strata = new CTipoStratigrafia(&w, &w);
        strata->nomeStratigrafia = QStringLiteral("Pacchetto %1").arg(i);
        for (int k = 0; k < 6; ++k) {
            auto* s = new CtipoStrato(&w, strata);
            s->nomeStrato = QStringLiteral("strato %1").arg(k);
            s->spessoreStrato = 1 + k;
            s->materialeStrato = w.materiale.at(1 + (i * 6 + k) % materials);
            strata->listaStrati.append(s);
        }
        w.stratigrafia.append(strata);
    }
    for (int i = 0; i < 500; ++i) {
        CTipoFill* fill = nullptr;
        int index = 0;
        if (i % 2) {
            auto* d = new CTipoDiagonaleFill(&w);
            d->setNomeFill(QStringLiteral("Diagonali %1").arg(i));
            auto* family = new CTipoTratteggioDiagonale(&w);
            family->passo = 0.1 + i * 0.01;
            d->diag.append(family);
            index = w.diagonaleFill.size();
            w.diagonaleFill.append(d);
            fill = d;
        } else {
            auto* b = new CTipoFillBitmap(&w);
            b->setNomeFill(QStringLiteral("Trama %1").arg(i));
            QImage texture(8, 8, QImage::Format_RGB32);
            texture.fill(QColor::fromHsv(i % 360, 200, 150 + i % 100));
            b->setFillBrush(QBrush(QPixmap::fromImage(texture)));
            index = w.bitmapFill.size();
            w.bitmapFill.append(b);
            fill = b;
        }
        auto* slab = new CTipoSolSpezRec(floor, &w);
        const QPointF at((i % 25) * 300.0, (i / 25) * 300.0);
        slab->setPolygon(QPolygonF({at, at + QPointF(200, 0), at + QPointF(200, 200), at + QPointF(0, 200)}));
        slab->mz = QVector<qreal>(4, 0);
        slab->createSelectionPolygon();
        slab->setIndexFill(index, typefill(fill->tipo()));
        slab->setSolaioMat(0, w.materiale.at(1 + i % materials));
    }
}

// Load and merge times of the style libraries, at 100 and at 1,000
// materials: the whole document opened, its stratigraphy list read alone
// (the time per stratum, which must not grow with the material list), and
// the floor file of the 500 fills merged into the document it came from.
int runMaterials(int runs, const QString& dir, QTextStream& out)
{
    out << "\nstyles: textured materials, 300 stratigraphies of 6 strata, a floor of 500 fills\n";
    for (int materials : {100, 1000}) {
        MainWindow source;
        CTipoLucRec* floor = source.mainHdl.first();
        fillStyles(source, materials, floor);
        const QString path = dir + QStringLiteral("/bench_styles_%1.vltc").arg(materials);
        const QString floorPath = dir + QStringLiteral("/bench_styles_%1.vltl").arg(materials);
        if (!CSerialize::saveGraphics(path, &source)
            || !CSerialize::saveLayer(floorPath, source.mainHdl.indexOf(floor), &source)) {
            out << "save failed\n";
            return 1;
        }
        QByteArray strataBytes;
        {
            QDataStream stream(&strataBytes, QIODevice::WriteOnly);
            stream.setVersion(_DataStream_);
            source.saveStratigrafie(stream);
        }

        std::vector<double> opens, strata, merges;
        int added = 0;
        for (int r = 0; r < runs; ++r) {
            MainWindow target;
            QElapsedTimer clock;
            clock.start();
            bool ok = false;
            CSerialize::loadGraphics(path, target.scene(), &ok);
            opens.push_back(clock.nsecsElapsed() / 1e6);
            if (!ok || target.materiale.size() != materials + 1
                || target.stratigrafia.size() != source.stratigrafia.size()) {
                out << "open failed\n";
                return 1;
            }
            QDataStream stream(strataBytes);
            stream.setVersion(_DataStream_);
            const int before = target.materiale.size();
            clock.restart();
            target.loadStratigrafie(stream);
            int layers = 0;
            for (const CTipoStratigrafia* s : qAsConst(target.stratigrafia))
                layers += s->listaStrati.size();
            strata.push_back(clock.nsecsElapsed() / 1e3 / std::max(1, layers));
            added += target.materiale.size() - before;

            const int fills = target.bitmapFill.size() + target.diagonaleFill.size();
            const int mats = target.materiale.size();
            clock.restart();
            if (!CSerialize::loadLayer(floorPath, target.scene())) {
                out << "floor open failed\n";
                return 1;
            }
            merges.push_back(clock.nsecsElapsed() / 1e6);
            added += target.bitmapFill.size() + target.diagonaleFill.size() - fills + target.materiale.size()
                     - mats;
        }
        out << materials << " materials: document " << QFileInfo(path).size() / 1024 << " KiB opened in "
            << median(opens) << " ms; stratigraphies read at " << median(strata)
            << " us per stratum; floor file of 500 fills merged in " << median(merges)
            << " ms; entries added " << added << "\n";
    }
    return 0;
}

// 500 objects of 200 segments each, the segments `depth` objects down:
// save, in-process open and the copy of every object, per contained
// element, at depth 1, 2 and 3. The times per element should stay flat.
int runObjects(int runs, const QString& dir, QTextStream& out)
{
    constexpr int kObjects = 500;
    constexpr int kSegments = 200;
    out << "\nobjects: " << kObjects << " objects of " << kSegments
        << " segments, nested 1 to 3 deep; medians over " << runs << " runs, us per contained segment\n";
    for (int depth = 1; depth <= 3; ++depth) {
        MainWindow source;
        CTipoLucRec* floor = source.mainHdl.first();
        QList<CTipoObjRec*> tops;
        for (int i = 0; i < kObjects; ++i) {
            auto* top = new CTipoObjRec(floor, &source);
            top->setPos((i % 25) * 400.0, (i / 25) * 400.0);
            CTipoObjRec* inner = top;
            for (int d = 1; d < depth; ++d)
                inner = new CTipoObjRec(inner, &source);
            for (int k = 0; k < kSegments; ++k)
                new CTipoSegRec(QLineF(k, 0, k, 100 + k % 7), inner, &source);
            tops.append(top);
        }
        const double elements = double(kObjects) * kSegments;
        const QString path = dir + QStringLiteral("/bench_objects_%1.vltc").arg(depth);
        std::vector<double> saves, opens, clones;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer clock;
            clock.start();
            if (!CSerialize::saveGraphics(path, &source)) {
                out << "save failed\n";
                return 1;
            }
            saves.push_back(clock.nsecsElapsed() / 1e3 / elements);
            MainWindow target;
            bool ok = false;
            clock.restart();
            CSerialize::loadGraphics(path, target.scene(), &ok);
            opens.push_back(clock.nsecsElapsed() / 1e3 / elements);
            if (!ok || target.mainHdl.isEmpty()
                || CSerialize::childVisibleItems(target.mainHdl.first()).size() != kObjects) {
                out << "open failed\n";
                return 1;
            }
            std::vector<CTipiElementi*> copies;
            clock.restart();
            for (CTipoObjRec* top : qAsConst(tops))
                copies.push_back(top->newclone());
            clones.push_back(clock.nsecsElapsed() / 1e3 / elements);
            // Taken away untimed: the scene's removal is not the copy's cost.
            for (CTipiElementi* copy : copies) {
                std::unique_ptr<QGraphicsItem> item(dynamic_cast<QGraphicsItem*>(copy));
                if (item && item->scene())
                    item->scene()->removeItem(item.get());
            }
        }
        out << "depth " << depth << ": save " << median(saves) << ", open " << median(opens) << ", newclone "
            << median(clones) << " us per segment; file " << QFileInfo(path).size() / 1024 << " KiB\n";
        out.flush();
    }
    return 0;
}

// Stairs and triangle meshes: 2,000 stairs and 5, 10 and 20 triangle meshes
// of 50,000 triangles each (a terrain of 100 x 250 cells), saved and opened
// in fresh processes as the segments are; medians of save, open, first paint
// and the whole process, the memory the opened drawing takes in that process
// (resident after the open less before it) and its peak, per triangle, so
// that the growth with the meshes shows, with its exponents.
int runMeshes(int runs, const QString& dir, QTextStream& out)
{
    constexpr int kStairs = 2000;
    constexpr int kColumns = 100;
    constexpr int kRows = 250;
    out << "\nstairs and meshes: " << kStairs << " stairs and meshes of " << 2 * kColumns * kRows
        << " triangles; medians over " << runs << " runs\n";
    std::vector<SizeFigures> sizes;
    for (int meshes : {5, 10, 20}) {
        MainWindow source;
        CTipoLucRec* floor = source.mainHdl.first();
        for (int i = 0; i < kStairs; ++i) {
            auto* stair = new CTipoScalaRec(floor, &source);
            stair->setRect(QRectF((i % 50) * 200.0, (i / 50) * 600.0, 120, 480));
            stair->calcPedata();
        }
        for (int m = 0; m < meshes; ++m) {
            auto* mesh = new CTipoMeshRec(floor, &source, kTriMesh);
            const int L = kColumns + 1;
            for (int i = 0; i <= kRows; ++i) {
                for (int j = 0; j <= kColumns; ++j) {
                    mesh->vertici.append(QPointF(50.0 * j, 50.0 * i));
                    mesh->ztry.append(10 * std::sin(0.1 * i + m) + 5 * std::cos(0.07 * j));
                }
            }
            for (int i = 0; i < kRows; ++i) {
                for (int j = 0; j < kColumns; ++j) {
                    const int a = i * L + j;
                    for (const std::array<int, 3>& c :
                         {std::array<int, 3>{a, a + 1, a + L}, std::array<int, 3>{a + 1, a + L + 1, a + L}}) {
                        auto* t = new TipoTryMesh;
                        std::copy(c.begin(), c.end(), t->pointIndices);
                        mesh->triMesh.append(t);
                    }
                }
            }
            mesh->setPos(12000.0 + 6000 * m, 0);
            mesh->createSelectionPolygon();
        }
        const double triangles = double(meshes) * 2 * kColumns * kRows;
        const QString path = dir + QStringLiteral("/bench_meshes_%1.vltc").arg(meshes);
        std::vector<double> saves;
        if (!timeSaves(source, path, runs, saves, out))
            return 1;
        FreshOpens fresh;
        if (!openFresh(path, runs, elementsOf(source), fresh, out))
            return 1;
        const double opened = double(fresh.resident - fresh.base);
        out << meshes << " meshes (" << triangles << " triangles): save "
            << QString::number(median(saves), 'f', 0) << " ms, open "
            << QString::number(median(fresh.opens), 'f', 0) << " ms ("
            << QString::number(1e3 * median(fresh.opens) / triangles, 'f', 3)
            << " us per triangle), first paint " << QString::number(median(fresh.paints), 'f', 0)
            << " ms, the whole process " << QString::number(median(fresh.process), 'f', 0)
            << " ms; opened drawing " << QString::number(opened / 1024, 'f', 0) << " MiB ("
            << QString::number(1024 * opened / triangles, 'f', 0) << " bytes per triangle), peak "
            << fresh.peak / 1024 << " MiB ("
            << QString::number(1024.0 * (fresh.peak - fresh.base) / triangles, 'f', 0)
            << " bytes per triangle over the process before the open); file " << QFileInfo(path).size() / 1024
            << " KiB\n";
        sizes.push_back({triangles, median(fresh.opens), median(fresh.paints), median(fresh.process)});
        out.flush();
    }
    printExponents(sizes, "triangles", out);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--open")
        return openOnly(QString::fromLocal8Bit(argv[2]), argc > 3 ? QByteArray(argv[3]).toLongLong() : 0,
                        home);
    if (argc > 3 && QByteArray(argv[1]) == "--repaint-chains") {
        QTextStream out(stdout);
        if (timeChainRepaint(QString::fromLocal8Bit(argv[2]), std::max(1, QByteArray(argv[3]).toInt()), out) != 0)
            return 1;
        out.flush();
        home.leaveNow();
    }
    if (argc > 3 && QByteArray(argv[1]) == "--write") {
        // The drawing of the first half alone, for a profiler's open.
        MainWindow source;
        std::vector<QLineF> lines;
        QStringList texts;
        fillDrawing(source, std::max(0, QString::fromLocal8Bit(argv[3]).toInt()), lines, texts);
        return CSerialize::saveGraphics(QString::fromLocal8Bit(argv[2]), &source) ? 0 : 1;
    }
    if (argc > 3 && QByteArray(argv[1]) == "--write-chains") {
        MainWindow source;
        fillChains(source, std::max(0, QString::fromLocal8Bit(argv[3]).toInt()), true);
        return CSerialize::saveGraphics(QString::fromLocal8Bit(argv[2]), &source) ? 0 : 1;
    }
    if (argc > 1 && QByteArray(argv[1]) == "--objects") {
        QTextStream out(stdout);
        return runObjects(argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5, home.path(),
                          out);
    }
    if (argc > 1 && QByteArray(argv[1]) == "--meshes") {
        QTextStream out(stdout);
        return runMeshes(argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5, home.path(),
                         out);
    }
    if (argc > 1 && QByteArray(argv[1]) == "--materials") {
        QTextStream out(stdout);
        return runMaterials(argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 3, home.path(),
                            out);
    }

    int runs = 3;
    std::vector<int> counts = {10000, 100000, 1000000};
    int polygons = kPolygonsDefault;
    int walls = kWallsDefault;
    int dimensions = kDimensionsDefault;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--count") && i + 1 < argc)
            counts = {std::max(0, QString::fromLocal8Bit(argv[++i]).toInt())};
        else if (arg == QLatin1String("--no-texts"))
            g_segmentsPerText = 0;
        else if (arg == QLatin1String("--polygons") && i + 1 < argc)
            polygons = std::max(0, QString::fromLocal8Bit(argv[++i]).toInt());
        else if (arg == QLatin1String("--walls") && i + 1 < argc)
            walls = std::max(0, QString::fromLocal8Bit(argv[++i]).toInt());
        else if (arg == QLatin1String("--dimensions") && i + 1 < argc)
            dimensions = std::max(0, QString::fromLocal8Bit(argv[++i]).toInt());
        else
            runs = std::max(1, arg.toInt());
    }
    QTextStream out(stdout);
    const double emptyProcess = emptyDocument(runs, home.path(), out);
    if (emptyProcess < 0)
        return 1;
    std::vector<SizeFigures> sizes;
    for (int count : counts) {
        // --count 0 leaves the segments and texts out.
        if (count <= 0)
            continue;
        if (runSize(count, runs, home.path(), emptyProcess, out, sizes) != 0)
            return 1;
        out.flush();
    }
    printExponents(sizes, "segments and texts", out);
    if (polygons > 0 && runPolygons(polygons, runs, home.path(), out) != 0)
        return 1;
    out.flush();
    if (walls > 0 && runWalls(walls, runs, home.path(), out) != 0)
        return 1;
    out.flush();
    if (dimensions > 0 && runDimensions(dimensions, runs, home.path(), out) != 0)
        return 1;
    return 0;
}
