// Time a user waits for with a point cloud in plan: a cloud spread over the
// whole working area (rooms 10 m a side, 3 m high, half the points on their
// walls and half scattered, cut by a 5 cm slice), saved with its side files
// and opened as the user opens a document, the whole area in view. Each
// figure runs through the window's own view and waits until no paint is
// pending: each move of a mouse drag of the cloud, its release (with the
// undo step it records), its undo and redo; then the section polygons made
// from the dialog as the user makes them (the object, its undo step and the
// repaint), their undo and redo. Sizes 10^5, 10^6 and 10^7 points, each drag
// taken in turn on each size and on the reference: a document read alike
// whose cloud is the rectangle alone (four corner points, none in the slice,
// on an otherwise empty floor). Each size is written, opened and timed in a
// fresh process of its own, as a user opens it (one window a process, as the
// program runs). Medians over the runs; the exponent is the
// growth from the smallest to the largest size measured. The polygons of
// 10^7 points take many minutes: they are made up to 10^6 points unless
// told, once unless told.
// With --3d (under X) it times instead the 3D side for 10^6 and 10^7 points,
// in one window whose 3D view is shown: the cloud put into the 3D scene,
// a preview deletion by one prism over half the area, a thinning at 5 cm
// and its commit, each with one frame rendered; beside each the plan's slice
// cut again and painted, the reference, and the time per point.
//
// The 3D view is shown and follows each move, as the program starts (under
// X: QT_QPA_PLATFORM=xcb; offscreen it does not start, and each size's line
// says so); with --no-live-3d its interactive update (in the 3D options) is
// off, and the plan's part of the wait shows alone.
//
// With --unit-zoom the plan view shows one unit of the drawing a pixel, on
// the middle of the cloud's left side, instead of the whole area: a drag of whole pixels
// then moves every point by whole units, which no point rounds.
//
//   bench_cloud_paint [runs] [--moves n] [--polygons runs] [--polygons-all] [--no-live-3d] [--unit-zoom]
//   bench_cloud_paint --3d [runs]
//   bench_cloud_paint --one points runs moves polygonRuns live zoom   (the fresh process)

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>
#include <QWindow>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "Dialog/dialogcloudpoligoni.h"
#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/razedpointcloud.h"
#include "geometry3d/ogre3dwin.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

// The section polygons' dialog, accepted as it shows with the cloud's own
// default distances typed in: read from a file, the cloud keeps no box of
// its points, and the distances the dialog proposes from it chain nothing.
class AcceptPolygons : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<DialogCloudPoligoni*>(watched)) {
                ++count;
                // Typed in the length fields as the user types them; the dialog
                // reads them again at its accept.
                dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_distanzamassima"))->setText(QStringLiteral("50"));
                dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_distanzaminima"))->setText(QStringLiteral("2"));
                QTimer::singleShot(0, dialog, &QDialog::accept);
            }
        }
        return false;
    }
};

double tempo(const std::function<void()>& f)
{
    QElapsedTimer clock;
    clock.start();
    f();
    return clock.nsecsElapsed() / 1e6;
}

// Points over area in rooms of 10 m: half on the rooms' walls, half inside.
RAzEDPointcloud* parte(MainWindow& w, const QRectF& area, std::size_t n, unsigned seed, bool walls)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> alongX(float(area.left()), float(area.right())),
        alongY(float(area.top()), float(area.bottom())), height(0, 300), noise(-1, 1);
    std::uniform_int_distribution<int> side(0, 1);
    std::vector<float> xyz(3 * n);
    std::vector<quint32> colours(n);
    for (std::size_t i = 0; i < n; ++i) {
        float x = alongX(random), z = alongY(random);
        if (walls) {
            // On the nearest line of the 10 m grid, across one axis.
            if (side(random))
                x = std::round(x / 1000) * 1000 + noise(random);
            else
                z = std::round(z / 1000) * 1000 + noise(random);
        }
        xyz[3 * i] = x;
        xyz[3 * i + 1] = height(random);
        xyz[3 * i + 2] = z;
        colours[i] = 0xff000000u | quint32(i % 8) * 0x1f1f1fu;
    }
    auto* part = new RAzEDPointcloud(&w);
    part->setPunti(std::move(xyz), std::move(colours));
    return part;
}

// A document holding one cloud of total points over the working area (the
// four corners alone when total is 0), written to file with its side files.
bool scriviNuvola(const QString& file, std::size_t total)
{
    MainWindow w;
    const QRectF area = w.gPOG.areaLavoro.adjusted(100, 100, -100, -100);
    auto* cloud = new CTipoCloudRec(w.currentLayer());
    cloud->setMyDocument(&w);
    if (total > 0) {
        cloud->aggiungiParte(parte(w, area, total / 2, 1, true));
        cloud->aggiungiParte(parte(w, area, total - total / 2, 2, false));
    } else {
        auto* corners = new RAzEDPointcloud(&w);
        std::vector<float> xyz;
        for (const QPointF& p : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
            xyz.insert(xyz.end(), {float(p.x()), 0.f, float(p.y())});
        corners->setPunti(std::move(xyz), std::vector<quint32>(4, 0xff000000u));
        cloud->aggiungiParte(corners);
    }
    cloud->setZSez(150);
    cloud->setDeltaZSez(5);
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    const bool saved = CSerialize::saveGraphics(file, &w);
    // Out of the scene first: only then does it free its parts.
    w.scene()->removeItem(cloud);
    delete cloud;
    return saved;
}

struct Sheet
{
    std::size_t total = 0;
    std::unique_ptr<MainWindow> w;
    CTipoCloudRec* cloud = nullptr;
    int slice = 0;
    std::vector<double> moves, release, undo, redo, polygons, polygonsUndo, polygonsRedo;
    int made = 0;
};

// The timed figures by the names the fresh process prints them under.
const std::pair<const char*, std::vector<double> Sheet::*> kFigures[] = {
    {"moves", &Sheet::moves},       {"release", &Sheet::release},           {"undo", &Sheet::undo},
    {"redo", &Sheet::redo},         {"polygons", &Sheet::polygons},         {"polygonsUndo", &Sheet::polygonsUndo},
    {"polygonsRedo", &Sheet::polygonsRedo}};

// The document read into a fresh window as the user opens it, the whole
// working area in view, the cloud's tool on.
bool apri(Sheet& sheet, const QString& file, bool unitZoom)
{
    sheet.w = std::make_unique<MainWindow>();
    MainWindow& w = *sheet.w;
    w.show();
    settle();
    if (!w.loadFile(file))
        return false;
    // The document brings its window's place, within the screen; made
    // wide enough then for the panels and a plan view of about 1400 x 1000.
    w.resize(2300, 1400);
    settle();
    w.mycamera->setVisible(false);
    w.findChild<QAction*>(QStringLiteral("actionZoom_area_disegno"))->trigger();
    for (const char* button : {"toolButton_Freccia", "toolButton_cloud"}) {
        if (auto* b = w.findChild<QAbstractButton*>(QLatin1String(button)))
            b->click();
    }
    settle();
    for (QGraphicsItem* item : w.currentLayer()->childItems()) {
        if ((sheet.cloud = qgraphicsitem_cast<CTipoCloudRec*>(item)))
            break;
    }
    if (!sheet.cloud)
        return false;
    if (unitZoom) {
        // On the middle of its left side, where the drag picks it.
        const QRectF box = sheet.cloud->mapRectToScene(sheet.cloud->rect());
        w.view()->setScala(1);
        w.view()->centerOn(QPointF(box.left(), box.center().y()));
    }
    // Painted once: the slice is cut on the first paint.
    settle();
    sheet.slice = sheet.cloud->puntiInCache();
    return true;
}

// One drag of the cloud by its left side: the press, moves steps of a few
// pixels each, the release; then its undo and redo.
void trascina(Sheet& sheet, int moves, int run)
{
    MainWindow& w = *sheet.w;
    GraphicsView* view = w.view();
    QWidget* viewport = view->viewport();
    const QRectF box = sheet.cloud->sceneBoundingRect();
    const QPoint from = view->mapFromScene(
        QPointF(sheet.cloud->mapRectToScene(sheet.cloud->rect()).left(), box.center().y()));
    const QPoint step(run % 2 ? -3 : 3, 2);
    mouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // A hand's drag comes after the press's dead time.
    w.scene()->m_firstClickTime = 0;
    settle();
    QPoint at = from;
    for (int k = 0; k < moves; ++k) {
        at += step;
        sheet.moves.push_back(tempo([&] {
            mouse(viewport, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
            settle();
        }));
    }
    sheet.release.push_back(tempo([&] {
        mouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        settle();
    }));
    sheet.undo.push_back(tempo([&] {
        w.undoStack->undo();
        settle();
    }));
    sheet.redo.push_back(tempo([&] {
        w.undoStack->redo();
        settle();
    }));
}

// The section polygons from the dialog on the selected cloud, their undo and
// redo; the steps are then dropped.
void poligoni(Sheet& sheet)
{
    MainWindow& w = *sheet.w;
    w.scene()->clearSelection();
    sheet.cloud->setSelected(true);
    settle();
    QAction* action = w.findChild<QAction*>(QStringLiteral("actionApplica_infisso_oggetto"));
    const int before = w.undoStack->count();
    sheet.polygons.push_back(tempo([&] {
        action->trigger();
        settle();
    }));
    if (w.undoStack->count() == before)
        return;
    sheet.made = 0;
    for (QGraphicsItem* item : w.currentLayer()->childItems()) {
        if (item->type() != QGraphicsItem::UserType + TYPE_OGGETTI || !item->isVisible())
            continue;
        for (QGraphicsItem* child : item->childItems())
            sheet.made += qgraphicsitem_cast<CTipoSolSpezRec*>(child) != nullptr;
    }
    sheet.polygonsUndo.push_back(tempo([&] {
        w.undoStack->undo();
        settle();
    }));
    sheet.polygonsRedo.push_back(tempo([&] {
        w.undoStack->redo();
        settle();
    }));
    w.undoStack->undo();
    w.undoStack->clear();
    settle();
}

QString cifra(double ms)
{
    return QString::number(ms, 'f', ms < 10 ? 2 : 1);
}

struct Figure3D
{
    std::size_t total = 0;
    std::vector<double> add, preview, thin, commit, plan;
};

// The 3D side, in one window: each size's document opened into it, its
// 3D view shown.
int vista3D(BenchHome& home, int runs, QTextStream& out)
{
    MainWindow w;
    w.show();
    if (auto* dock = w.findChild<QDockWidget*>(QStringLiteral("dockWidget_Window3D")))
        dock->show();
    settle();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    settle();
    if (!w.ogre3D() || !w.mainOgre3D()) {
        out << "no 3D view: run under X\n";
        return 1;
    }
    std::vector<Figure3D> figures;
    for (std::size_t total : {std::size_t(1000000), std::size_t(10000000)}) {
        Figure3D f;
        f.total = total;
        const QString file = home.path() + QStringLiteral("/Nuvola3D%1.vltc").arg(total);
        if (!scriviNuvola(file, total) || !w.loadFile(file))
            qFatal("open failed");
        settle();
        CTipoCloudRec* cloud = nullptr;
        for (QGraphicsItem* item : w.currentLayer()->childItems())
            if ((cloud = qgraphicsitem_cast<CTipoCloudRec*>(item)))
                break;
        if (!cloud)
            qFatal("no cloud");
        Ogre3DWin* view = w.ogre3D();
        // One prism over the left half of the working area, every height.
        const QRectF area = w.gPOG.areaLavoro;
        poly3D prism;
        prism.pol = QPolygonF(QRectF(area.left(), area.top(), area.width() / 2, area.height()));
        prism.pol << prism.pol.first();
        prism.zMin = -1e6;
        prism.zMax = 1e6;
        for (int r = 0; r < runs; ++r) {
            f.plan.push_back(tempo([&] {
                cloud->ricalcolaPianta = true;
                cloud->update();
                settle();
            }));
            view->clear3DModel();
            f.add.push_back(tempo([&] {
                view->create3DModel();
                view->renderNow();
            }));
            std::vector<RAzEDPointcloud*>& parts = *cloud->pointClouds();
            f.preview.push_back(tempo([&] {
                for (RAzEDPointcloud* part : parts)
                    part->deleteFakePoints({prism}, true);
                view->renderNow();
            }));
            for (RAzEDPointcloud* part : parts) {
                part->resetDelete();
                part->refresh3DPoints();
            }
            f.thin.push_back(tempo([&] {
                for (RAzEDPointcloud* part : parts)
                    part->reducePoints(5, {}, false);
                view->renderNow();
            }));
            // The commit keeps the thinning: once, at the last run.
            if (r + 1 < runs) {
                for (RAzEDPointcloud* part : parts) {
                    part->resetDelete();
                    part->refresh3DPoints();
                }
                continue;
            }
            f.commit.push_back(tempo([&] {
                for (RAzEDPointcloud* part : parts)
                    part->updatePoints();
                view->renderNow();
            }));
        }
        figures.push_back(f);
    }
    out << "3D side, medians over " << runs << " runs, one frame rendered after each; reference: the plan's "
        << "slice cut again and painted\n";
    const auto riga = [&](const char* what, std::vector<double> Figure3D::*figure) {
        out << "  " << qSetFieldWidth(34) << Qt::left << what << qSetFieldWidth(0);
        for (const Figure3D& f : figures) {
            const double ms = median(f.*figure), ref = median(f.plan);
            out << "10^" << int(std::lround(std::log10(double(f.total)))) << ": " << cifra(ms) << " ms ("
                << QString::number(ms / ref, 'f', 2) << "x of " << cifra(ref) << " ms, "
                << QString::number(ms * 1e6 / double(f.total), 'f', 1) << " ns a point)   ";
        }
        const Figure3D &a = figures.front(), &b = figures.back();
        out << "exponent "
            << QString::number(std::log(median(b.*figure) / median(a.*figure)) / std::log(double(b.total) / a.total),
                               'f', 2)
            << "\n";
    };
    riga("3D model built with the cloud", &Figure3D::add);
    riga("preview deletion by one prism", &Figure3D::preview);
    riga("thinning at 5 cm", &Figure3D::thin);
    riga("commit of the thinning (once)", &Figure3D::commit);
    riga("reference: plan slice", &Figure3D::plan);
    out.flush();
    return 0;
}

// One size in this fresh process: written, opened, dragged, its polygons
// made; each figure printed as a line of its name and its times.
int una(std::size_t total, int runs, int moves, int polygonRuns, bool live3D, bool unitZoom, const BenchHome& home)
{
    QTextStream out(stdout);
    AcceptPolygons answers;
    qApp->installEventFilter(&answers);
    Sheet sheet;
    sheet.total = total;
    const QString file = home.path() + QStringLiteral("/Nuvola.vltc");
    const double written = tempo([&] {
        if (!scriviNuvola(file, sheet.total))
            qFatal("save failed");
    });
    const double read = tempo([&] {
        if (!apri(sheet, file, unitZoom))
            qFatal("open failed");
    });
    sheet.w->gPOG.elaborazioneInterattiva3D = live3D;
    out << "written " << written << "\nread " << read << "\nslice " << sheet.slice << "\nshown3d "
        << (sheet.w->ogre3D() && sheet.w->mainOgre3D() ? 1 : 0) << "\nview "
        << sheet.w->view()->viewport()->width() << " " << sheet.w->view()->viewport()->height() << "\n";
    for (int r = 0; r < runs; ++r)
        trascina(sheet, moves, r);
    for (int r = 0; r < polygonRuns; ++r)
        poligoni(sheet);
    out << "made " << sheet.made << "\naccepted " << answers.count << "\n";
    for (const auto& f : kFigures) {
        out << "figure " << f.first;
        for (double ms : sheet.*(f.second))
            out << " " << ms;
        out << "\n";
    }
    out.flush();
    home.leaveNow();
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QApplication app(argc, argv);
    if (argc == 8 && QByteArray(argv[1]) == "--one")
        return una(std::size_t(QByteArray(argv[2]).toLongLong()), std::max(1, QByteArray(argv[3]).toInt()),
                   std::max(1, QByteArray(argv[4]).toInt()), std::max(0, QByteArray(argv[5]).toInt()),
                   QByteArray(argv[6]) == "live", QByteArray(argv[7]) == "unit", home);
    int runs = 5, moves = 10, polygonRuns = 1;
    std::size_t polygonsUpTo = 1000000;
    bool in3D = false, live3D = true, unitZoom = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--3d"))
            in3D = true;
        else if (arg == QLatin1String("--moves") && i + 1 < argc)
            moves = std::max(1, QString::fromLocal8Bit(argv[++i]).toInt());
        else if (arg == QLatin1String("--polygons") && i + 1 < argc)
            polygonRuns = std::max(0, QString::fromLocal8Bit(argv[++i]).toInt());
        else if (arg == QLatin1String("--polygons-all"))
            polygonsUpTo = 10000000;
        else if (arg == QLatin1String("--no-live-3d"))
            live3D = false;
        else if (arg == QLatin1String("--unit-zoom"))
            unitZoom = true;
        else
            runs = std::max(1, arg.toInt());
    }
    QTextStream out(stdout);
    if (in3D) {
        const int rc = vista3D(home, runs, out);
        // Leaving at once drops what the stream still holds, the reason of a
        // failure included, and its status.
        out.flush();
        if (rc != 0)
            return rc;
        home.leaveNow();
    }
    out << (live3D ? "the 3D view shown, following each move" : "the 3D view shown, its interactive update off")
        << (unitZoom ? "; the plan at one unit a pixel\n" : "; the whole area in the plan\n");
    std::vector<Sheet> sheets(4);
    const std::size_t sizes[] = {0, 100000, 1000000, 10000000};
    int accepted = 0;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        Sheet& sheet = sheets[i];
        sheet.total = sizes[i];
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const int polygons = sheet.total <= polygonsUpTo ? polygonRuns : 0;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--one"), QString::number(sheet.total), QString::number(runs),
                     QString::number(moves), QString::number(polygons),
                     live3D ? QStringLiteral("live") : QStringLiteral("plan"),
                     unitZoom ? QStringLiteral("unit") : QStringLiteral("area")});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            out << "the run of " << sheet.total << " points failed: " << child.readAllStandardOutput() << "\n";
            return 1;
        }
        std::map<QByteArray, QList<QByteArray>> lines;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            QList<QByteArray> words = line.trimmed().split(' ');
            const QByteArray key = words.takeFirst();
            if (key == "figure" && !words.isEmpty())
                lines[words.takeFirst()] = words;
            else
                lines[key] = words;
        }
        const auto number = [&lines](const char* key, int at = 0) {
            const QList<QByteArray>& words = lines[key];
            return at < words.size() ? words.at(at).toDouble() : 0.0;
        };
        for (const auto& f : kFigures) {
            for (const QByteArray& word : lines[f.first])
                (sheet.*(f.second)).push_back(word.toDouble());
        }
        sheet.slice = int(number("slice"));
        sheet.made = int(number("made"));
        accepted += int(number("accepted"));
        out << (sheet.total ? QString::number(sheet.total) : QStringLiteral("reference, 4"))
            << " points: written in " << cifra(number("written")) << " ms, opened and painted in "
            << cifra(number("read")) << " ms, " << sheet.slice << " in the slice, plan view " << number("view")
            << " x " << number("view", 1) << (number("shown3d") > 0 ? ", 3D view shown" : ", no 3D view") << "\n";
        out.flush();
    }
    const Sheet& ref = sheets.front();
    const auto riga = [&](const char* what, std::vector<double> Sheet::*figure, bool withRef) {
        out << "  " << qSetFieldWidth(40) << Qt::left << what << qSetFieldWidth(0);
        std::size_t first = 0, last = 0;
        for (std::size_t i = 1; i < sheets.size(); ++i) {
            if ((sheets[i].*figure).empty())
                continue;
            first = first ? first : i;
            last = i;
            const double ms = median(sheets[i].*figure);
            out << "10^" << int(std::lround(std::log10(double(sheets[i].total)))) << ": " << cifra(ms)
                << " ms";
            if (withRef && !(ref.*figure).empty())
                out << " (" << QString::number(ms / median(ref.*figure), 'f', 1) << "x)";
            out << "   ";
        }
        if (last > first && median(sheets[first].*figure) > 0)
            out << "exponent "
                << QString::number(std::log(median(sheets[last].*figure) / median(sheets[first].*figure))
                                       / std::log(double(sheets[last].total) / sheets[first].total),
                                   'f', 2);
        if (withRef && !(ref.*figure).empty())
            out << "; reference " << cifra(median(ref.*figure)) << " ms";
        out << "\n";
    };
    out << "medians over " << runs << " drags of " << moves << " moves, each until no paint is pending:\n";
    riga("each move of the drag", &Sheet::moves, true);
    riga("release, with the undo step", &Sheet::release, true);
    riga("undo of the move", &Sheet::undo, true);
    riga("redo of the move", &Sheet::redo, true);
    out.flush();
    if (polygonRuns == 0)
        home.leaveNow();
    out << "section polygons from the dialog (" << accepted << " accepted; polylines made:";
    for (std::size_t i = 1; i < sheets.size(); ++i) {
        if (sheets[i].total <= polygonsUpTo)
            out << " " << sheets[i].made;
    }
    out << "), medians over " << polygonRuns << ":\n";
    riga("made, with the object and its undo step", &Sheet::polygons, true);
    riga("undo of the polygons", &Sheet::polygonsUndo, false);
    riga("redo of the polygons", &Sheet::polygonsRedo, false);
    out.flush();
    home.leaveNow();
}
