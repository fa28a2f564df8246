// Building triangle meshes at 10k, 50k, 100k and 200k triangles: the
// triangles of a regular grid appended one by one with equal vertices
// reused, the coincident vertices of a mesh in which one vertex in five is
// a copy merged, and a mesh cut by a segment straight across it. Each
// figure is the median over the runs, in ms and per triangle, so the growth
// shows down the column. A step that took longer than the budget at one size
// is not run at the larger ones.
//
//   bench_mesh_build [runs] [--budget SECONDS]

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUndoStack>

#include <cmath>
#include <functional>
#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

constexpr int kColonne = 100;
constexpr qreal kLato = 50;

struct Griglia
{
    int colonne = kColonne;
    int righe = 0;
    QPointF punto(int i, int j) const { return QPointF(kLato * j, kLato * i); }
    double quota(int i, int j) const { return 10 * std::sin(0.1 * i) + 5 * std::cos(0.07 * j); }
};

Griglia grigliaDi(int triangles)
{
    Griglia g;
    g.righe = std::max(1, triangles / (2 * g.colonne));
    return g;
}

void triangolo(CTipoMeshRec* mesh, int a, int b, int c)
{
    auto* t = new TipoTryMesh;
    t->pointIndices[0] = a;
    t->pointIndices[1] = b;
    t->pointIndices[2] = c;
    mesh->triMesh.append(t);
}

// The grid's vertices and triangles laid straight in, no reuse.
void riempi(CTipoMeshRec* mesh, const Griglia& g)
{
    const int L = g.colonne + 1;
    for (int i = 0; i <= g.righe; ++i) {
        for (int j = 0; j <= g.colonne; ++j) {
            mesh->vertici.append(g.punto(i, j));
            mesh->ztry.append(g.quota(i, j));
        }
    }
    for (int i = 0; i < g.righe; ++i) {
        for (int j = 0; j < g.colonne; ++j) {
            const int a = i * L + j;
            triangolo(mesh, a, a + 1, a + L);
            triangolo(mesh, a + 1, a + L + 1, a + L);
        }
    }
}

double appendiConRiuso(MainWindow& w, const Griglia& g)
{
    CTipoMeshRec mesh(nullptr, &w, kTriMesh);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < g.righe; ++i) {
        for (int j = 0; j < g.colonne; ++j) {
            const QPointF a = g.punto(i, j), b = g.punto(i, j + 1);
            const QPointF c = g.punto(i + 1, j), d = g.punto(i + 1, j + 1);
            mesh.addTriangToMesh(&mesh, a, b, c, g.quota(i, j), g.quota(i, j + 1), g.quota(i + 1, j), a, b, c,
                                 true);
            mesh.addTriangToMesh(&mesh, b, d, c, g.quota(i, j + 1), g.quota(i + 1, j + 1), g.quota(i + 1, j),
                                 b, d, c, true);
        }
    }
    mesh.createSelectionPolygon();
    return clock.nsecsElapsed() / 1e6;
}

// One vertex in five is a copy of another, named by one of its triangles.
double unisciDoppi(MainWindow& w, const Griglia& g)
{
    CTipoMeshRec mesh(nullptr, &w, kTriMesh);
    riempi(&mesh, g);
    const int unique = mesh.vertici.size();
    std::vector<int> firstUse(size_t(unique), -1);
    for (int t = 0; t < mesh.triMesh.size(); ++t) {
        for (int k = 0; k < 3; ++k) {
            int& use = firstUse[size_t(mesh.triMesh.at(t)->pointIndices[k])];
            if (use < 0)
                use = t * 3 + k;
        }
    }
    for (int v = 0; v < unique; v += 4) {
        const int use = firstUse[size_t(v)];
        if (use < 0)
            continue;
        mesh.vertici.append(mesh.vertici.at(v));
        mesh.ztry.append(mesh.ztry.at(v));
        mesh.triMesh.at(use / 3)->pointIndices[use % 3] = mesh.vertici.size() - 1;
    }
    QElapsedTimer clock;
    clock.start();
    mesh.eliminaPuntiDoppiTrimesh();
    const double ms = clock.nsecsElapsed() / 1e6;
    if (mesh.vertici.size() != unique)
        qFatal("merge left %d vertices of %d", mesh.vertici.size(), unique);
    return ms;
}

double taglia(MainWindow& w, CTipoLucRec* floor, const Griglia& g)
{
    auto* mesh = new CTipoMeshRec(floor, &w, kTriMesh);
    riempi(mesh, g);
    mesh->createSelectionPolygon();
    const qreal midY = kLato * g.righe / 2 + 0.37;
    QElapsedTimer clock;
    clock.start();
    const bool cut = mesh->Taglia(floor, floor, QLineF(-10, midY, kLato * g.colonne + 10, midY + 3));
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!cut)
        qFatal("the mesh was not cut");
    w.undoStack->clear();
    // The pieces go, untimed: later cuts start from an empty floor.
    for (QGraphicsItem* child : floor->childItems()) {
        if (child->type() == CTipoMeshRec::Type) {
            w.scene()->removeItem(child);
            delete child;
        }
    }
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    int runs = 5;
    double budget = 10;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--budget") && i + 1 < argc)
            budget = QString::fromLocal8Bit(argv[++i]).toDouble();
        else
            runs = std::max(1, a.toInt());
    }
    QTextStream out(stdout);
    MainWindow w;
    auto* floor = new CTipoLucRec;
    w.scene()->addItem(floor);
    w.mainHdl = {floor};

    struct Passo
    {
        const char* nome;
        std::function<double(const Griglia&)> esegui;
        bool fermo = false;
    };
    std::vector<Passo> passi = {
        {"append with reuse", [&](const Griglia& g) { return appendiConRiuso(w, g); }},
        {"merge 20% duplicates", [&](const Griglia& g) { return unisciDoppi(w, g); }},
        {"cut across", [&](const Griglia& g) { return taglia(w, floor, g); }},
    };
    for (int triangles : {10000, 50000, 100000, 200000}) {
        const Griglia g = grigliaDi(triangles);
        out << "-- " << 2 * g.righe * g.colonne << " triangles\n";
        for (Passo& p : passi) {
            if (p.fermo) {
                out << p.nome << ": not run (over the budget at a smaller size)\n";
                continue;
            }
            std::vector<double> times;
            for (int r = 0; r < runs; ++r) {
                times.push_back(p.esegui(g));
                if (times.back() > budget * 1000)
                    break;
            }
            const double ms = median(times);
            out << p.nome << ": " << QString::number(ms, 'f', 1) << " ms, "
                << QString::number(1000 * ms / triangles, 'f', 3) << " us per triangle"
                << (int(times.size()) < runs ? " (one run)" : "") << "\n";
            out.flush();
            p.fermo = ms > budget * 1000;
        }
    }
    return 0;
}
