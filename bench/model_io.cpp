// Time of the 3D model import per triangle, as the model grows and as it is
// cut into more meshes: each OBJ file is imported into a fresh window of a
// process of its own up to the window's first paint of the result, through
// the model reader's process as the command runs it. Reported beside it,
// for reference: the model reader alone on the same file and the size of
// the scene stream it hands over.
//
// The export half: a floor of walls with windows written as OBJ through
// assimp and through the program's own writer, from the chosen file to the
// file closed, per triangle and per vertex written; beside it, for
// reference, the faces of the same walls built alone.
//
//   bench_model_io [triangles:meshes | eWalls ...]
//       default 10000:1 10000:1000 100000:1 100000:1000 1000000:1 1000000:1000 e1000 e10000

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include "app/import3dmodel.h"
#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "exchange/cexportassimp3d.h"
#include "exchange/cexportobj.h"
#include "geometry3d/cspliface.h"
#include "platform/installpaths.h"
#include "platform/processoaiutante.h"
#include "scene/graphicsview.h"
#include "support/benchsupport.h"
#include "support/murofinestre.h"

#include <assimp/Exporter.hpp>

namespace {

// A terrain of triangles in metres, cut into meshes of their own material
// each, so that joining by material keeps them apart.
bool scriviModello(const QString& dir, int triangoli, int meshes)
{
    QFile mtl(dir + QStringLiteral("/m.mtl"));
    QFile obj(dir + QStringLiteral("/m.obj"));
    if (!mtl.open(QIODevice::WriteOnly | QIODevice::Text) || !obj.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream m(&mtl);
    for (int i = 0; i < meshes; ++i)
        m << "newmtl c" << i << "\nKd " << (i % 10) / 10.0 << ' ' << (i / 10 % 10) / 10.0 << ' '
          << (i / 100 % 10) / 10.0 << '\n';
    QTextStream o(&obj);
    o << "mtllib m.mtl\n";
    const int quadrati = (triangoli + 1) / 2;
    const int lato = int(std::ceil(std::sqrt(double(quadrati))));
    // One vertex row per grid row, shared by the meshes' faces.
    for (int r = 0; r <= lato; ++r) {
        for (int c = 0; c <= lato; ++c)
            o << "v " << c << ' ' << ((r * 7 + c * 3) % 11) * 0.1 << ' ' << r << '\n';
    }
    const int perMesh = (triangoli + meshes - 1) / meshes;
    int scritti = 0;
    for (int q = 0; q < quadrati && scritti < triangoli; ++q) {
        const int r = q / lato, c = q % lato;
        const int a = r * (lato + 1) + c + 1, b = a + 1, d = a + lato + 1, e = d + 1;
        for (int t = 0; t < 2 && scritti < triangoli; ++t, ++scritti) {
            if (scritti % perMesh == 0)
                o << "o m" << scritti / perMesh << "\nusemtl c" << scritti / perMesh << '\n';
            if (t == 0)
                o << "f " << a << ' ' << b << ' ' << e << '\n';
            else
                o << "f " << a << ' ' << e << ' ' << d << '\n';
        }
    }
    return o.status() == QTextStream::Ok && m.status() == QTextStream::Ok;
}

int una(const BenchHome& home, int triangoli, int meshes)
{
    QTextStream out(stdout);
    if (!scriviModello(home.path(), triangoli, meshes))
        return 1;
    const QString file = home.path() + QStringLiteral("/m.obj");

    // The reader alone, as the import starts it.
    QElapsedTimer clock;
    clock.start();
    ProcessoAiutante lettore(InstallPaths::modello3dExecutable(), {QStringLiteral("--ottimizza"), file});
    if (lettore.esegui() != ProcessoAiutante::Riuscito)
        return 1;
    const qint64 reader = clock.nsecsElapsed();
    const qint64 bytes = lettore.uscita().size();

    MainWindow w;
    w.show();
    QCoreApplication::processEvents();
    CTipoLucRec* floor = w.currentLayer();
    const int before = floor ? floor->childItems().size() : 0;
    clock.restart();
    if (!leggiModello3D(&w, file, 100, 2, false, true))
        return 1;
    w.view()->viewport()->repaint();
    const qint64 import = clock.nsecsElapsed();
    const int made = floor ? floor->childItems().size() - before : 0;
    if (made != meshes)
        return 1;
    out << QStringLiteral("%1 triangles in %2 meshes: import to paint %3 s, %4 us/triangle; "
                          "reader alone %5 s (%6 of the import); stream %7 MB, %8 bytes/triangle\n")
               .arg(triangoli)
               .arg(meshes)
               .arg(import / 1e9, 0, 'f', 2)
               .arg(import / 1e3 / triangoli, 0, 'f', 2)
               .arg(reader / 1e9, 0, 'f', 2)
               .arg(double(reader) / double(import), 0, 'f', 2)
               .arg(bytes / 1e6, 0, 'f', 1)
               .arg(double(bytes) / triangoli, 0, 'f', 0);
    out.flush();
    // The process ends here: tearing the meshes down is not measured.
    home.leaveNow();
}

const aiExportFormatDesc* formatoObj(Assimp::Exporter& exporter)
{
    for (size_t i = 0; i < exporter.GetExportFormatCount(); ++i) {
        if (qstrcmp(exporter.GetExportFormatDescription(i)->id, "obj") == 0)
            return exporter.GetExportFormatDescription(i);
    }
    return nullptr;
}

int esporta(const BenchHome& home, int muri)
{
    QTextStream out(stdout);
    MainWindow w;
    CTipoLucRec* floor = w.currentLayer();
    if (!floor)
        return 1;
    // Rows of walls 600 apart, 50 to a row.
    QList<CTipoMurRec*> walls;
    for (int i = 0; i < muri; ++i)
        walls << muroConFinestre(w, floor, QPointF(600 * (i % 50), 400 * (i / 50)));

    QElapsedTimer clock;
    clock.start();
    int facce = 0;
    for (CTipoMurRec* wall : walls)
        facce += CSpliFace(2, true).splitToFaceTria(wall, true).size();
    const qint64 build = clock.nsecsElapsed();

    Assimp::Exporter exporter;
    const aiExportFormatDesc* obj = formatoObj(exporter);
    if (!obj)
        return 1;
    clock.restart();
    qint64 triangoli = 0, vertici = 0;
    {
        CExportAssimp3D e(&w);
        e.setOutputPath(home.path() + QStringLiteral("/a.obj"));
        e.createScene();
        if (!e.exportScene(obj))
            return 1;
        for (const CExportAssimp3D::MeshData* m : e.meshRecords()) {
            triangoli += m->indici.size() / 3;
            vertici += m->vertici.size();
        }
    }
    const qint64 assimp = clock.nsecsElapsed();

    clock.restart();
    qint64 facceObj = 0, verticiObj = 0;
    {
        CExportObj e(&w);
        const QString path = home.path() + QStringLiteral("/b.obj");
        if (!e.createMtlFile(path) || !e.scrivi(path))
            return 1;
        verticiObj = e.vertici().size();
        for (int n : e.facce())
            facceObj += n < 0 ? 1 : 0;
    }
    const qint64 nostro = clock.nsecsElapsed();

    out << QStringLiteral("%1 walls: assimp %2 s for %3 triangles, %4 vertices: %5 us/triangle, %6 us/vertex; "
                          "own OBJ %7 s for %8 faces, %9 vertices: %10 us/face, %11 us/vertex; "
                          "faces alone %12 s for %13 triangles (assimp %14x, own %15x of it)\n")
               .arg(muri)
               .arg(assimp / 1e9, 0, 'f', 2)
               .arg(triangoli)
               .arg(vertici)
               .arg(assimp / 1e3 / double(triangoli), 0, 'f', 2)
               .arg(assimp / 1e3 / double(vertici), 0, 'f', 2)
               .arg(nostro / 1e9, 0, 'f', 2)
               .arg(facceObj)
               .arg(verticiObj)
               .arg(nostro / 1e3 / double(facceObj), 0, 'f', 2)
               .arg(nostro / 1e3 / double(verticiObj), 0, 'f', 2)
               .arg(build / 1e9, 0, 'f', 2)
               .arg(facce)
               .arg(double(assimp) / double(build), 0, 'f', 2)
               .arg(double(nostro) / double(build), 0, 'f', 2);
    out.flush();
    home.leaveNow();
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args.first() == QLatin1String("--una"))
        return una(home, args.at(1).toInt(), args.at(2).toInt());
    if (args.size() == 2 && args.first() == QLatin1String("--esporta"))
        return esporta(home, args.at(1).toInt());
    if (args.isEmpty()) {
        for (const char* n : {"10000", "100000", "1000000"})
            args << QStringLiteral("%1:1").arg(QLatin1String(n)) << QStringLiteral("%1:1000").arg(QLatin1String(n));
        args << QStringLiteral("e1000") << QStringLiteral("e10000");
    }
    for (const QString& caso : qAsConst(args)) {
        const QStringList parti = caso.split(QLatin1Char(':'));
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        if (caso.startsWith(QLatin1Char('e')))
            run.start(app.applicationFilePath(), {QStringLiteral("--esporta"), caso.mid(1)});
        else
            run.start(app.applicationFilePath(), {QStringLiteral("--una"), parti.value(0), parti.value(1, QStringLiteral("1"))});
        if (!run.waitForFinished(-1) || run.exitCode() != 0)
            return 1;
    }
    return 0;
}
