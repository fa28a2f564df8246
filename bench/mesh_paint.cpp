// Plan cost of large filled meshes: a triangle mesh of 25k, 50k and 100k
// triangles and a grid of 150, 212 and 300 points a side, each with a fill,
// shown whole in a 1600 x 1000 viewport. Reports, in ms and per triangle
// (a grid cell counts as two): the clip region's build, the first paint
// (fill picture rendered), repaints of the whole mesh and of a zoomed part,
// one step of a grip drag and its release (region rebuilt, fill rendered
// anew on the next paint). Medians over the runs.
//
//   bench_mesh_paint [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextStream>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/recthandle.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

constexpr qreal kLato = 50;

double quota(int i, int j)
{
    return 10 * std::sin(0.1 * i) + 5 * std::cos(0.07 * j);
}

CTipoMeshRec* grigliaTriangoli(MainWindow& w, CTipoLucRec* floor, int triangles)
{
    const int columns = 100;
    const int rows = std::max(1, triangles / (2 * columns));
    const int L = columns + 1;
    auto* mesh = new CTipoMeshRec(floor, &w, kTriMesh);
    for (int i = 0; i <= rows; ++i) {
        for (int j = 0; j <= columns; ++j) {
            mesh->vertici.append(QPointF(kLato * j * rows / columns, kLato * i));
            mesh->ztry.append(quota(i, j));
        }
    }
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const int a = i * L + j;
            for (const auto& c :
                 {std::array<int, 3>{a, a + 1, a + L}, std::array<int, 3>{a + 1, a + L + 1, a + L}}) {
                auto* t = new TipoTryMesh;
                std::copy(c.begin(), c.end(), t->pointIndices);
                mesh->triMesh.append(t);
            }
        }
    }
    return mesh;
}

CTipoMeshRec* grigliaRighe(MainWindow& w, CTipoLucRec* floor, int side)
{
    auto* mesh = new CTipoMeshRec(floor, &w, kGridMesh);
    for (int i = 0; i < side; ++i) {
        auto* row = new RigaGridQObject;
        for (int j = 0; j < side; ++j) {
            row->poly.append(QPointF(kLato * j, kLato * i));
            row->zgrid.append(quota(i, j));
        }
        mesh->m_rigaGrid.append(row);
    }
    return mesh;
}

double tempo(const std::function<void()>& f)
{
    QElapsedTimer clock;
    clock.start();
    f();
    return clock.nsecsElapsed() / 1e6;
}

void riga(QTextStream& out, const char* what, const std::vector<double>& times, int triangles)
{
    const double ms = median(times);
    out << what << ": " << QString::number(ms, 'f', 2) << " ms, "
        << QString::number(1000 * ms / triangles, 'f', 4) << " us per triangle\n";
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    Documento::setPixelCmFisso(40);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTextStream out(stdout);

    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    app.processEvents();
    GraphicsView* view = w.view();
    auto* floor = new CTipoLucRec;
    w.scene()->addItem(floor);
    w.mainHdl = {floor};
    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const auto render = [&] {
        image.fill(Qt::white);
        view->viewport()->render(&image);
    };

    struct Caso
    {
        const char* nome;
        int misura;
        bool griglia;
    };
    const Caso casi[] = {{"triangles", 25000, false},  {"triangles", 50000, false},
                         {"triangles", 100000, false}, {"grid side", 150, true},
                         {"grid side", 212, true},     {"grid side", 300, true}};
    for (const Caso& c : casi) {
        CTipoMeshRec* mesh =
            c.griglia ? grigliaRighe(w, floor, c.misura) : grigliaTriangoli(w, floor, c.misura);
        const int triangles = c.griglia ? 2 * (c.misura - 1) * (c.misura - 1) : mesh->triMesh.size();
        mesh->setIndexFill(1, bitmap);
        mesh->createSelectionPolygon();
        const QRectF box = mesh->mapRectToScene(mesh->boundingRect());
        view->fitInView(box, Qt::KeepAspectRatio);
        view->setScala(view->transform().m11());
        out << "-- " << c.nome << " " << c.misura << " (" << triangles << " triangles)\n";

        std::vector<double> region, first, full, zoomed, drag, release;
        for (int r = 0; r < runs; ++r) {
            region.push_back(tempo([&] { mesh->createClipRegion(); }));
            mesh->immagineAggiornata = false;
            first.push_back(tempo(render));
        }
        for (int r = 0; r < runs; ++r)
            full.push_back(tempo(render));
        const qreal scale = view->transform().m11();
        view->setScala(scale * 8);
        view->centerOn(box.center());
        render();
        for (int r = 0; r < runs; ++r)
            zoomed.push_back(tempo(render));
        view->fitInView(box, Qt::KeepAspectRatio);
        view->setScala(scale);
        render();

        mesh->addHandles();
        RectHandle* grip = nullptr;
        for (QGraphicsItem* child : mesh->childItems()) {
            if ((grip = qgraphicsitem_cast<RectHandle*>(child)))
                break;
        }
        if (!grip)
            qFatal("no grip");
        for (int r = 0; r < runs; ++r) {
            const QPointF from = grip->scenePos();
            const QPointF to = from + QPointF(r % 2 ? -7 : 7, 3);
            w.setMovingPhase(true);
            drag.push_back(tempo([&] {
                mesh->handlePositionChange(from, to, grip);
                render();
            }));
            w.setMovingPhase(false);
            // What the grip's release does to the meshes it moved.
            release.push_back(tempo([&] {
                for (CTipoMeshRec* moved : qAsConst(w.listaMeshModificate)) {
                    moved->createClipRegion();
                    moved->immagineAggiornata = false;
                    moved->update();
                }
                w.listaMeshModificate.clear();
                render();
            }));
        }
        riga(out, "clip region", region, triangles);
        riga(out, "first paint", first, triangles);
        riga(out, "repaint, whole", full, triangles);
        riga(out, "repaint, zoomed x8", zoomed, triangles);
        riga(out, "grip drag step", drag, triangles);
        riga(out, "grip release and paint", release, triangles);
        out << "fill picture " << mesh->getImmagineRetino().width() << " x "
            << mesh->getImmagineRetino().height() << "\n";
        out.flush();
        w.scene()->removeItem(mesh);
        delete mesh;
    }
    return 0;
}
