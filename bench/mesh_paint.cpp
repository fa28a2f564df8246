// A grip of a large filled triangle mesh dragged with the mouse, as the user
// waits for it: a mesh of 25k, 50k and 180k triangles spread over the whole
// working area is written to a file and opened in a fresh process's window
// (1600 x 1000), the whole area in view. The arrow picks the mesh with a
// click; the pointer presses on a vertex a third of the way across, drags it in eight
// moves and lets it go; Ctrl+Z undoes the drag and Ctrl+Shift+Z redoes it.
// Each step is timed with the event loop run until no paint is pending. The
// same again in a view zoomed to 5 m across the vertex. Reported: medians
// over the runs of the pick, the press, a move, the release, the undo and
// the redo, each beside its reference: one repaint of the mesh's triangles
// by plain QPainter into an image of the view's size (what one repaint of
// the drawing costs at the least), and the view's own whole repaint; then
// the growth exponent of each step between the smallest and largest mesh.
//
//   bench_mesh_paint [runs] [--triangles N]...
//   bench_mesh_paint --one N runs      (the fresh process; prints its figures)

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <QUndoStack>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/answermessages.h"
#include "support/benchsupport.h"
#include "support/shownfile.h"

namespace {

// Vertices of a square grid of side + 1 points a side over area, each moved
// a little off the grid so that no triangle is axis aligned, two triangles
// a cell.
void fillMesh(CTipoMeshRec* mesh, const QRectF& area, int side)
{
    const int L = side + 1;
    const qreal step = area.width() / side;
    for (int i = 0; i <= side; ++i) {
        for (int j = 0; j <= side; ++j) {
            const qreal dx = 0.2 * step * std::sin(1.3 * i + 0.7 * j);
            const qreal dy = 0.2 * step * std::cos(0.9 * i - 1.1 * j);
            mesh->vertici.append(QPointF(area.left() + j * step + dx, area.top() + i * step + dy));
            mesh->ztry.append(10 * std::sin(0.1 * i) + 5 * std::cos(0.07 * j));
        }
    }
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            const int a = i * L + j;
            for (const auto& c : {std::array<int, 3>{a, a + 1, a + L}, std::array<int, 3>{a + 1, a + L + 1, a + L}}) {
                auto* t = new TipoTryMesh;
                std::copy(c.begin(), c.end(), t->pointIndices);
                mesh->triMesh.append(t);
            }
        }
    }
}

// Plain QPainter drawing every triangle whose box meets the view, one
// polygon each with a cosmetic pen, as one repaint of the mesh at least is.
double plainRepaint(const CTipoMeshRec* mesh, QImage& image, const QTransform& t)
{
    image.fill(Qt::white);
    QElapsedTimer clock;
    clock.start();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(mesh->sceneTransform() * t);
    QPen pen(QColor(0, 0, 0, 150), 0);
    p.setPen(pen);
    const QRectF visible = (mesh->sceneTransform() * t).inverted().mapRect(QRectF(image.rect()));
    for (const TipoTryMesh* tri : mesh->triMesh) {
        const QPointF c[3] = {mesh->vertici.at(tri->pointIndices[0]), mesh->vertici.at(tri->pointIndices[1]),
                              mesh->vertici.at(tri->pointIndices[2])};
        if (QPolygonF({c[0], c[1], c[2]}).boundingRect().intersects(visible))
            p.drawPolygon(c, 3);
    }
    p.end();
    return clock.nsecsElapsed() / 1e6;
}

QVector<QPointF> inScene(const CTipoMeshRec* mesh)
{
    QVector<QPointF> points;
    points.reserve(mesh->vertici.size());
    for (const QPointF& p : mesh->vertici)
        points.append(mesh->mapToScene(p));
    return points;
}

// The same points within rounding: the mesh's origin moves onto its first
// point, and the points' item coordinates with it.
bool near(const QVector<QPointF>& a, const QVector<QPointF>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (QLineF(a.at(i), b.at(i)).length() > 1e-6)
            return false;
    }
    return true;
}

struct Figures
{
    std::vector<double> pick, press, move, release, undo, redo, plain, whole;
};

// One size in this fresh process: the figures as "name view value" lines.
int one(int triangles, int runs, const BenchHome& home)
{
    QTextStream out(stdout);
    // A message at start (no default strata in a bare build) would wait for a hand.
    AnswerMessages answers;
    qApp->installEventFilter(&answers);
    const int side = std::max(1, int(std::lround(std::sqrt(triangles / 2.0))));
    const QString file = home.path() + QStringLiteral("/mesh.vltc");
    {
        MainWindow source;
        auto* mesh = new CTipoMeshRec(source.currentLayer(), &source, kTriMesh);
        mesh->setSelectableMovable();
        fillMesh(mesh, source.gPOG.areaLavoro.adjusted(100, 100, -100, -100), side);
        mesh->setIndexFill(1, bitmap);
        // On its first point, as the program places the meshes it makes.
        mesh->aggiornaPos();
        mesh->createSelectionPolygon();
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
    const qreal fullScale = std::min(viewport->width() / area.width(), viewport->height() / area.height());
    CTipoMeshRec* mesh = nullptr;
    for (QGraphicsItem* item : w.currentLayer()->childItems()) {
        if ((mesh = qgraphicsitem_cast<CTipoMeshRec*>(item)))
            break;
    }
    if (!mesh || mesh->triMesh.size() != 2 * side * side) {
        out << "no mesh read\n";
        return 1;
    }
    // The snaps off: the vertex goes where the pointer takes it, not onto a
    // line of the camera or the axes metres away.
    tipoPOG& o = w.gPOG;
    o.aggancioVertici = o.aggancioAsse = o.aggancioBaricentro = o.aggancioIntersezioni = false;
    o.aggancioTangente = o.aggancioOrtogonale = o.tracciamentoOrtogonale = o.tracciamentoParallelo = false;
    o.grigliaAttiva = false;
    // The arrow picks meshes: the mesh tool chosen last.
    for (const char* name : {"toolButton_Disegna", "toolButton_Mesh", "toolButton_Freccia"}) {
        auto* button = w.findChild<QToolButton*>(QString::fromLatin1(name));
        if (!button) {
            out << "no " << name << "\n";
            return 1;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }
    untilPainted(viewport);

    // A vertex a third of the way across the working area, clear of the
    // plan camera at its middle, and a point inside a triangle beside it,
    // clear of every vertex, for the pick.
    const int L = side + 1;
    const int vertex = (side / 3) * L + side / 3;
    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    const auto gesture = [&](const char* name, Figures& f) {
        const QPointF v = mesh->mapToScene(mesh->vertici.at(vertex));
        const QPointF beside = mesh->mapToScene((mesh->vertici.at(vertex) + mesh->vertici.at(vertex + 1)
                                                 + mesh->vertici.at(vertex + L))
                                                / 3);
        const QPoint on = view->mapFromScene(v);
        const QPoint pick = view->mapFromScene(beside);
        const QPoint to = on + QPoint(24, 16);
        const QVector<QPointF> before = inScene(mesh);
        // The last run's grip let go first (untimed: in the zoomed view
        // there is no empty place to click).
        w.scene()->clearSelection();
        untilPainted(viewport);
        const double picked = timed(viewport, [&] {
            mouse(viewport, QEvent::MouseMove, pick, Qt::NoButton, Qt::NoButton);
            mouse(viewport, QEvent::MouseButtonPress, pick, Qt::LeftButton, Qt::LeftButton);
            mouse(viewport, QEvent::MouseButtonRelease, pick, Qt::LeftButton, Qt::NoButton);
        });
        // Once the mesh has made its grips near the pointer a click takes
        // one of them, wherever it lands in the whole view: the mesh is
        // then selected for the drag, untimed.
        if (mesh->isSelected()) {
            f.pick.push_back(picked);
        } else {
            w.scene()->clearSelection();
            mesh->setSelected(true);
            untilPainted(viewport);
        }
        if (!mesh->isSelected()) {
            out << "the mesh in the " << name << " view could not be selected\n";
            return false;
        }
        f.press.push_back(timed(viewport, [&] {
            mouse(viewport, QEvent::MouseMove, on, Qt::NoButton, Qt::NoButton);
            mouse(viewport, QEvent::MouseButtonPress, on, Qt::LeftButton, Qt::LeftButton);
        }));
        // A hand's drag comes after the press's dead time.
        w.scene()->m_firstClickTime = 0;
        std::vector<double> moves;
        for (int k = 1; k <= 8; ++k) {
            moves.push_back(timed(viewport, [&] {
                mouse(viewport, QEvent::MouseMove, on + (to - on) * k / 8, Qt::NoButton, Qt::LeftButton);
            }));
        }
        f.move.push_back(median(moves));
        f.release.push_back(timed(viewport, [&] {
            mouse(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        }));
        // The grip pressed is the topmost under the pointer: in the whole
        // view, that of a neighbour maybe.
        int dragged = -1;
        for (int i = 0; i < before.size() && dragged < 0; ++i) {
            if (!near({mesh->mapToScene(mesh->vertici.at(i))}, {before.at(i)}))
                dragged = i;
        }
        if (dragged < 0) {
            out << "the drag in the " << name << " view moved no vertex\n";
            return false;
        }
        const QPointF moved = mesh->mapToScene(mesh->vertici.at(dragged));
        const int steps = w.undoStack->index();
        f.undo.push_back(timed(viewport, [&] { QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier); }));
        if (!near(inScene(mesh), before)) {
            out << "the undo in the " << name << " view did not put the vertex back\n";
            return false;
        }
        f.redo.push_back(timed(viewport, [&] {
            QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        }));
        if (w.undoStack->index() != steps || !near({mesh->mapToScene(mesh->vertici.at(dragged))}, {moved})) {
            out << "the redo in the " << name << " view did not move the vertex again\n";
            return false;
        }
        // Back where it began, for the next run.
        QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier);
        untilPainted(viewport);
        f.plain.push_back(plainRepaint(mesh, image, view->viewportTransform()));
        f.whole.push_back(timed(viewport, [&] { viewport->repaint(); }));
        return true;
    };
    std::map<std::string, Figures> views;
    for (int r = 0; r < runs; ++r) {
        view->setScala(fullScale);
        view->centerOn(area.center());
        untilPainted(viewport);
        if (!gesture("whole", views["whole"]))
            return 1;
    }
    for (int r = 0; r < runs; ++r) {
        view->setScala(viewport->width() / 500.0);
        view->centerOn(mesh->mapToScene(mesh->vertici.at(vertex)));
        untilPainted(viewport);
        if (!gesture("zoomed", views["zoomed"]))
            return 1;
    }
    for (const auto& v : views) {
        const Figures& f = v.second;
        for (const auto& step : {std::make_pair("pick", &f.pick), std::make_pair("press", &f.press),
                                 std::make_pair("move", &f.move), std::make_pair("release", &f.release),
                                 std::make_pair("undo", &f.undo), std::make_pair("redo", &f.redo),
                                 std::make_pair("plain", &f.plain), std::make_pair("whole", &f.whole)})
            out << step.first << " " << v.first.c_str() << " " << (step.second->empty() ? -1.0 : median(*step.second)) << "\n";
    }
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

    int runs = 5;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--triangles") && i + 1 < argc)
            sizes.push_back(std::max(2, QString::fromLocal8Bit(argv[++i]).toInt()));
        else
            runs = std::max(1, arg.toInt());
    }
    if (sizes.empty())
        sizes = {25000, 50000, 180000};
    QTextStream out(stdout);

    // figures[view][step] for each size.
    std::map<QString, std::map<QString, std::vector<double>>> figures;
    std::vector<int> made;
    for (int triangles : sizes) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--one"), QString::number(triangles), QString::number(runs)});
        if (!child.waitForFinished(1800000) || child.exitCode() != 0) {
            out << "the run of " << triangles << " triangles failed: " << child.readAllStandardOutput()
                << child.readAllStandardError() << "\n";
            return 1;
        }
        const int side = std::max(1, int(std::lround(std::sqrt(triangles / 2.0))));
        made.push_back(2 * side * side);
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.trimmed().split(' ');
            if (words.size() == 3)
                figures[QString::fromLatin1(words.at(1))][QString::fromLatin1(words.at(0))].push_back(
                    words.at(2).toDouble());
        }
    }
    const char* steps[] = {"pick", "press", "move", "release", "undo", "redo"};
    for (const char* view : {"whole", "zoomed"}) {
        auto& f = figures[QString::fromLatin1(view)];
        out << (QByteArray(view) == "whole" ? "whole working area in view" : "zoomed to 5 m across the vertex")
            << ", ms (median of " << runs << "):\n";
        for (size_t s = 0; s < made.size(); ++s) {
            const double plain = f[QStringLiteral("plain")].at(s);
            const double whole = f[QStringLiteral("whole")].at(s);
            out << "  " << made[s] << " triangles:";
            for (const char* step : steps)
                out << " " << step << " " << QString::number(f[QString::fromLatin1(step)].at(s), 'f', 1);
            out << "\n    reference: plain QPainter repaint of the triangles in view "
                << QString::number(plain, 'f', 1) << ", the view's whole repaint " << QString::number(whole, 'f', 1)
                << "; release / plain " << QString::number(f[QStringLiteral("release")].at(s) / plain, 'f', 2)
                << "x, undo / plain " << QString::number(f[QStringLiteral("undo")].at(s) / plain, 'f', 2)
                << "x, redo / plain " << QString::number(f[QStringLiteral("redo")].at(s) / plain, 'f', 2) << "x\n";
        }
        if (made.size() >= 2) {
            const double n = std::log(double(made.back()) / made.front());
            out << "  exponent " << made.front() << " to " << made.back() << ":";
            for (const char* step : steps) {
                const auto& v = f[QString::fromLatin1(step)];
                out << " " << step << " " << QString::number(std::log(v.back() / v.front()) / n, 'f', 2);
            }
            const auto& p = f[QStringLiteral("plain")];
            out << "; plain " << QString::number(std::log(p.back() / p.front()) / n, 'f', 2) << "\n";
        }
    }
    return 0;
}
