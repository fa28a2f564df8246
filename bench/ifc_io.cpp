// The IFC kit's write and strict read of 10^4, 10^5 and 10^6 instances (an
// owner history, then walls, each with a placement, a four-point outline,
// its polyline and a material: the export's mix), each beside a plain
// write and read of the same bytes, with the time per instance and the
// growth exponent. Then the export of 10^3 and 10^4 walls as faceted solids
// of six faces each (the model built through the export's members and
// written), beside a plain write of its bytes, with the time per face and
// its exponent. Last, the whole export of a document (floors of 10^3 and
// 10^4 walls, each with a window, and a slab and a mesh every ten walls),
// each run in a process of its own as a user's first export is, with the
// time and bytes per element beside a plain write of the file's bytes.
// Then the import of the exported documents of 100, 1000 and 5000 walls,
// each in a fresh process up to the first paint of the plan, beside the
// IFC++ helper's own run on the same file, with the time per triangle and
// its exponent.
// Medians of --runs runs (default 3).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSaveFile>
#include <QTextStream>
#include <cmath>
#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "exchange/exportifc.h"
#include "exchange/importifc.h"
#include "platform/installpaths.h"
#include "scene/graphicsview.h"
#include "geometry3d/tipopolyrec.h"
#include "scene/scene.h"
#include "testmesh.h"
#include "testwall.h"
#include "platform/ifckit/odifchostappservices.h"
#include "support/benchsupport.h"

namespace {

// Measures how long IFC writing, reading, exporting and importing take as the model grows. main
// plays two roles: with --documento or --importa as first argument the program is a child that
// does one job and prints its figures, otherwise it is the parent that runs the stages in order
// and prints the report. The stages pass data through files under home.path(), which later runs
// and sizes overwrite, so a file's bytes belong to the latest write. Parent and child agree on a
// line of figures split by single spaces and read by position, with a non-zero exit code for
// failure.
OdIfcFilePtr modello(long long instances)
{
    OdIfcFilePtr file = OdIfcHostAppServices().createDatabase(2);
    OdDAI::ModelPtr model = file->getModel();
    // Attributes are set before the instance is appended, and the id that append returns is how
    // later instances refer to it. Anything referred to must therefore be made first, which fixes
    // the order of the calls below.
    auto make = [&](const char* entity, std::initializer_list<std::pair<const char*, OdRxValue>> values) {
        OdDAI::ApplicationInstancePtr instance = model->createEntityInstance(entity);
        for (const auto& v : values)
            instance->putAttr(v.first, v.second);
        return model->appendEntityInstance(instance);
    };
    const OdDAIObjectId person = make("ifcperson", {{"familyname", "unknow"}});
    const OdDAIObjectId org = make("ifcorganization", {{"name", "Open Design Alliance"}});
    const OdDAIObjectId po = make("ifcpersonandorganization", {{"theperson", person}, {"theorganization", org}});
    const OdDAIObjectId app = make("ifcapplication", {{"applicationdeveloper", org}, {"version", "1"},
                                                      {"applicationfullname", "Velto.Cad"},
                                                      {"applicationidentifier", "Velto.Cad"}});
    // One owner history is made ahead of the loop and shared by every wall, so it adds nothing to
    // the cost per wall.
    const OdDAIObjectId owner = make("ifcownerhistory", {{"owninguser", po}, {"owningapplication", app},
                                                         {"changeaction", "ADDED"}, {"creationdate", 0}});
    // 10 instances a wall.
    for (long long k = 0; long(model->instanceCount()) + 10 <= instances; ++k) {
        // The walls stand in rows of 1000, with integer division giving the row. For k = 2345, x
        // is 345 * 5 = 1725 and y is 2 * 3 = 6. A wall is 4 long on a pitch of 5, so neighbours do
        // not touch.
        const double x = double(k % 1000) * 5.0, y = double(k / 1000) * 3.0;
        const OdDAIObjectId origin = make("ifccartesianpoint", {{"coordinates", OdArray<double>{0.0, 0.0, 3.2}}});
        const OdDAIObjectId axes = make("ifcaxis2placement3d", {{"location", origin}});
        const OdDAIObjectId place = make("ifclocalplacement", {{"relativeplacement", axes}});
        OdArray<OdDAIObjectId> outline;
        for (int i = 0; i < 4; ++i)
            outline.append(make("ifccartesianpoint", {{"coordinates", OdArray<double>{x + (i % 2) * 4.0, y + (i / 2) * 0.3}}}));
        make("ifcpolyline", {{"points", outline}});
        // The global ids are generated anew each time, so two runs do not give identical files
        // even with a fixed time stamp. main therefore saves the bytes of the same run as the
        // plain reference.
        const OdDAIObjectId wall = make("ifcwallstandardcase", {{"globalid", OdIfcGUID::generate()},
                                                                {"ownerhistory", owner},
                                                                {"name", QStringLiteral("wall_%1").arg(k)},
                                                                {"objectplacement", place},
                                                                {"predefinedtype", 6}});
        // The accented letter gives every wall a string outside ASCII, so the handling of such
        // text is part of both the timed write and the timed read.
        const OdDAIObjectId material = make("ifcmaterial", {{"name", "Città"}});
        make("ifcrelassociatesmaterial", {{"globalid", OdIfcGUID::generate()}, {"relatingmaterial", material},
                                          {"relatedobjects", OdArray<OdDAIObjectId>{wall}}});
    }
    // Loose points take up the room left after the last wall, because the report divides its times
    // by the requested count and not by a number of walls.
    while (long(model->instanceCount()) < instances)
        make("ifccartesianpoint", {{"coordinates", OdArray<double>{1.5, 2.5}}});
    return file;
}

// Elapsed time in milliseconds with its fraction: 1,234,567 ns gives 1.234567. The timer keeps
// running, so it can be read again later.
double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Reads the whole file into memory. A file that cannot be opened gives an empty array, which
// callers see as a size of zero.
QByteArray contenuto(const QString& path)
{
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    return in.readAll();
}

// The reference: the same bytes saved as a plain file; its time in ms.
double scritturaSemplice(const QString& plain, const QByteArray& bytes)
{
    // The timer has to cover commit() as well: QSaveFile writes to a temporary file and puts it in
    // the target's place only there.
    QElapsedTimer t;
    t.start();
    QSaveFile s(plain);
    s.open(QIODevice::WriteOnly);
    s.write(bytes);
    s.commit();
    return ms(t);
}

// A wall 400 x 30 x 300 cm as six faces, k walls along and across.
QVector<tipoPolyRec> facceMuro(long long k)
{
    // A hundred walls to a row, 500 apart along and 100 apart across, so walls of 400 by 30 leave
    // gaps of 100 and 70. Wall 250 starts at x = 50 * 500 = 25000, y = 2 * 100 = 200.
    const double x = double(k % 100) * 500.0, y = double(k / 100) * 100.0;
    const QPointF a(x, y), b(x + 400, y), c(x + 400, y + 30), d(x, y + 30);
    QVector<tipoPolyRec> faces;
    // A face is an outline in plan plus one height for each vertex at the same index, so both
    // lists must have the same length and order.
    auto add = [&](QVector<QPointF> outline, QVector<double> heights) {
        tipoPolyRec face;
        face.setPolygon(outline);
        face.setQtVert(heights);
        faces.append(face);
    };
    add({a, b, c, d}, {0, 0, 0, 0});
    // The top is listed in the reverse order of the bottom. With the sides below, this makes the
    // two faces at each edge run along it in opposite directions, so all six are wound
    // consistently.
    add({a, d, c, b}, {300, 300, 300, 300});
    // An upright face has no area in plan: each end is listed twice and the heights tell the
    // copies apart. For wall 0 this gives (0,0,0), (0,0,300), (400,0,300), (400,0,0), a standing
    // rectangle.
    add({a, a, b, b}, {0, 300, 300, 0});
    add({b, b, c, c}, {0, 300, 300, 0});
    add({c, c, d, d}, {0, 300, 300, 0});
    add({d, d, a, a}, {0, 300, 300, 0});
    return faces;
}

// The export's model of walls, built and written: false when refused.
bool esportaMuri(long long walls, const QString& path)
{
    ExportIFC esportazione(nullptr);
    OdIfcFilePtr file = esportazione.preparaModello(2, QStringLiteral("bench"));
    // A fixed time stamp keeps the clock out of the file, so the header does not differ between
    // runs for that reason.
    file->getHeaderSection()->timeStamp = QStringLiteral("2026-01-02T03:04:05");
    const OdDAI::ModelPtr model = esportazione.model();
    OdIfc::OdIfcEntityPtr storey(model->createEntityInstance("ifcbuildingstorey"));
    // The storey has to be in the model before the loop, since its id is what each wall is
    // attached to.
    const OdDAIObjectId storeyId =
        esportazione.appendSpatialChild(esportazione.edificioId(), storey.get(), esportazione.ownerHistoryId());
    for (long long k = 0; k < walls; ++k) {
        OdIfc::OdIfcEntityPtr wall(model->createEntityInstance("ifcwall"));
        wall->putAttr("name", QStringLiteral("wall_%1").arg(k));
        // The wall is appended before it has a shape. The same handle is used further down to set
        // its representation once the body exists.
        esportazione.appendContained(storeyId, wall.get(), esportazione.ownerHistoryId());
        QVector<tipoPolyRec> faces = facceMuro(k);
        OdArray<OdDAIObjectId> items;
        OdDAI::ApplicationInstancePtr body =
            esportazione.createBrep(items, esportazione.contestoId(), 0.0, &faces, wall);
        OdDAI::ApplicationInstancePtr shape = model->createEntityInstance("ifcproductdefinitionshape");
        // The links are closed from the inside out: the body is appended to get an id for the
        // shape, then the shape is appended to get an id for the wall.
        shape->putAttr("representations", OdArray<OdDAIObjectId>{model->appendEntityInstance(body)});
        wall->putAttr("representation", model->appendEntityInstance(shape));
    }
    return file->writeFile(path) == eOk;
}

// In the child process: a window whose floor holds walls walls with a
// window each, and a slab and a mesh every ten walls, exported as IFC4 to
// path. Prints the export's milliseconds and its element count.
int esportaDocumento(const BenchHome& home, long long walls, const QString& path)
{
    MainWindow w;
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(&w);
    // addItem hands the floor to the scene, which then owns it, so nothing here deletes it.
    w.scene()->addItem(floor);
    floor->setIxSfondo(-1);
    floor->setQuotaLuc(300);
    // The list is replaced as a whole, so the floor made here is its single entry.
    w.mainHdl = {floor};
    w.pnAtt = 0;
    w.defaultOpening()->setTipoVisibilita(1);
    long long elements = 0;
    for (long long k = 0; k < walls; ++k) {
        // Walls are 500 long on a pitch of 600, in rows 400 apart. The slabs below span y + 50 to
        // y + 350 and so fit between two rows.
        const double x = double(k % 100) * 600.0, y = double(k / 100) * 400.0;
        CTipoMurRec* wall = addTestWall(floor, &w, QLineF(x, y, x + 500, y));
        auto* opening = new CTipoAperturaRec(200, 90, w.defaultOpening(), &w, wall);
        // The distance is set before updateOpening(), so that the wall is updated with the opening
        // already in its place.
        opening->setDist_abs_extr_1(200);
        wall->updateOpening();
        elements += 2;
        // The first wall counts as a tenth one too. For 1000 walls that makes 100 slabs and 100
        // meshes, so elements is 2000 + 200 = 2200.
        if (k % 10 == 0) {
            auto* slab = new CTipoSolSpezRec(
                QPolygonF(QVector<QPointF>{{x, y + 50}, {x + 500, y + 50}, {x + 500, y + 350}, {x, y + 350}}), floor);
            slab->setMyDocument(&w);
            slab->setTipo3D(solaio);
            slab->pendenzaSol = 0;
            addTestMesh(floor, &w, kTriMesh)->setPos(x + 100, y + 100);
            elements += 2;
        }
    }
    // Timing starts once the drawing is complete. The cost of building it shows up only in the
    // parent's whole-process time.
    QElapsedTimer t;
    t.start();
    ExportIFC esportazione(&w);
    if (!esportazione.esporta(2, path))
        return 1;
    // The temporary stream flushes when it is destroyed at the end of this statement, so the
    // figures are out before leaveNow(). The parent reads milliseconds first and elements second;
    // keep that order.
    QTextStream(stdout) << ms(t) << ' ' << elements << '\n';
    home.leaveNow();
}

// In the child process: the IFC file at path imported into a fresh
// window, up to the first paint of its plan. Prints the milliseconds and
// the triangles made.
int importaDocumento(const BenchHome& home, const QString& path)
{
    MainWindow w;
    // The size is fixed before the import so that the first paint covers the same area in every
    // run.
    w.resize(1200, 800);
    QElapsedTimer t;
    t.start();
    if (!importIFC(&w, path))
        return 1;
    // grab() renders the viewport at once, without the window being shown, so the paint is
    // finished when the time is taken. The triangles are counted after that, outside the measure.
    const QImage primo = w.view()->viewport()->grab().toImage();
    const double tempo = ms(t);
    long long triangoli = 0;
    // Only meshes that are direct children of the current floor are counted; the time per triangle
    // rests on that number.
    for (QGraphicsItem* child : w.currentLayer()->childItems()) {
        if (auto* mesh = dynamic_cast<CTipoMeshRec*>(child))
            triangoli += mesh->triMesh.size();
    }
    QTextStream(stdout) << tempo << ' ' << triangoli << ' ' << primo.width() << '\n';
    home.leaveNow();
}

// Results for one instance count: the times are medians in milliseconds over the runs, while bytes
// comes from the last run.
struct Figure
{
    long long n = 0;
    qint64 bytes = 0;
    double write = 0, plainWrite = 0, read = 0, plainRead = 0;
};

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QApplication app(argc, argv);
    // The child roles are tested before any option is read. value(1) gives an empty string when
    // there is no argument, so a plain start falls through to the full measurement.
    if (app.arguments().value(1) == QLatin1String("--documento"))
        return esportaDocumento(home, app.arguments().value(2).toLongLong(), app.arguments().value(3));
    if (app.arguments().value(1) == QLatin1String("--importa"))
        return importaDocumento(home, app.arguments().value(2));
    int runs = 3;
    const QStringList args = app.arguments();
    // The test is > 0 because index 0 is the program's own path and -1 means not found. A missing
    // or unreadable number converts to 0 and is raised to 1, so median() gets at least one time.
    if (args.indexOf(QStringLiteral("--runs")) > 0)
        runs = std::max(1, args.value(args.indexOf(QStringLiteral("--runs")) + 1).toInt());
    QTextStream out(stdout);
    std::vector<Figure> figures;
    for (long long n : {10000LL, 100000LL, 1000000LL}) {
        std::vector<double> w, pw, r, pr;
        Figure f;
        f.n = n;
        const QString path = home.path() + QStringLiteral("/kit.ifc");
        const QString plain = home.path() + QStringLiteral("/plain.ifc");
        for (int run = 0; run < runs; ++run) {
            QByteArray bytes;
            {
                // The model is built before the timer starts, so only writeFile() is measured. The
                // block releases it before the plain write and the read, which then do not run
                // with a second model in memory.
                OdIfcFilePtr file = modello(n);
                file->getHeaderSection()->timeStamp = QStringLiteral("2026-01-02T03:04:05");
                QElapsedTimer t;
                t.start();
                if (file->writeFile(path) != eOk)
                    return 1;
                w.push_back(ms(t));
                bytes = contenuto(path);
            }
            pw.push_back(scritturaSemplice(plain, bytes));
            {
                QElapsedTimer t;
                t.start();
                QFile in(plain);
                in.open(QIODevice::ReadOnly);
                // The count goes into a volatile so that the compiler cannot drop the pass over
                // the bytes, which would leave the bare file read as the reference.
                const QByteArray back = in.readAll();
                // A plain pass over the bytes: count the instances' ends.
                volatile long long ends = back.count(';');
                (void)ends;
                pr.push_back(ms(t));
            }
            {
                QElapsedTimer t;
                t.start();
                // Creating the empty database counts as part of the read. Freeing the filled one
                // does not, since the time is taken before the block ends.
                OdIfcFilePtr file = OdIfcHostAppServices().createDatabase(0);
                if (file->readFile(path) != eOk) {
                    out << "read refused: " << file->readError() << "\n";
                    return 1;
                }
                r.push_back(ms(t));
            }
            f.bytes = bytes.size();
        }
        f.write = median(w);
        f.plainWrite = median(pw);
        f.read = median(r);
        f.plainRead = median(pr);
        figures.push_back(f);
        // Each arg() fills the lowest marker left, so the order of the calls must follow the
        // numbering. The ratios divide by at least 0.001 ms to avoid a division by zero. 50 ms for
        // 10,000 instances prints as 50 * 1000 / 10000 = 5 us each.
        out << QStringLiteral("%1 instances, %2 bytes: write %3 ms (plain %4 ms, x%5, %6 us/instance), "
                              "strict read %7 ms (plain %8 ms, x%9, %10 us/instance)\n")
                   .arg(n)
                   .arg(f.bytes)
                   .arg(f.write, 0, 'f', 1)
                   .arg(f.plainWrite, 0, 'f', 1)
                   .arg(f.write / std::max(f.plainWrite, 1e-3), 0, 'f', 1)
                   .arg(f.write * 1000.0 / double(n), 0, 'f', 3)
                   .arg(f.read, 0, 'f', 1)
                   .arg(f.plainRead, 0, 'f', 1)
                   .arg(f.read / std::max(f.plainRead, 1e-3), 0, 'f', 1)
                   .arg(f.read * 1000.0 / double(n), 0, 'f', 3);
        out.flush();
    }
    const Figure& a = figures.front();
    const Figure& b = figures.back();
    // The exponent is log(time ratio) / log(size ratio), from the smallest and largest sizes
    // alone. From 10^4 to 10^6 instances, 50 ms growing to 5000 ms gives log 100 / log 100 = 1,
    // and growing to 10000 ms gives about 1.15.
    const double span = std::log(double(b.n) / double(a.n));
    out << QStringLiteral("exponent: write %1, strict read %2 (1 is a flat time per instance)\n")
               .arg(std::log(b.write / a.write) / span, 0, 'f', 2)
               .arg(std::log(b.read / a.read) / span, 0, 'f', 2);
    out.flush();

    std::vector<std::pair<long long, double>> export_;
    for (long long walls : {1000LL, 10000LL}) {
        const QString path = home.path() + QStringLiteral("/export.ifc");
        const QString plain = home.path() + QStringLiteral("/export_plain.ifc");
        std::vector<double> e, pw;
        qint64 size = 0;
        for (int run = 0; run < runs; ++run) {
            // Unlike the kit's write above, this time includes building the model, as
            // esportaMuri() does both.
            QElapsedTimer t;
            t.start();
            if (!esportaMuri(walls, path))
                return 1;
            e.push_back(ms(t));
            const QByteArray bytes = contenuto(path);
            size = bytes.size();
            pw.push_back(scritturaSemplice(plain, bytes));
        }
        // The 6 must match the number of faces that facceMuro() returns: 1000 walls make 6000
        // faces.
        const double faces = double(walls) * 6.0;
        const double time = median(e), plainTime = median(pw);
        export_.emplace_back(walls, time);
        out << QStringLiteral("export of %1 faceted walls (%2 faces, %3 bytes): %4 ms (plain write %5 ms, x%6, "
                              "%7 us/face)\n")
                   .arg(walls)
                   .arg(qint64(faces))
                   .arg(size)
                   .arg(time, 0, 'f', 1)
                   .arg(plainTime, 0, 'f', 1)
                   .arg(time / std::max(plainTime, 1e-3), 0, 'f', 1)
                   .arg(time * 1000.0 / faces, 0, 'f', 3);
        out.flush();
    }
    // Every wall has the same number of faces, so the ratio of walls equals the ratio of faces and
    // gives the same exponent.
    out << QStringLiteral("export exponent: %1 (1 is a flat time per face)\n")
               .arg(std::log(export_.back().second / export_.front().second) /
                        std::log(double(export_.back().first) / double(export_.front().first)),
                    0, 'f', 2);
    out.flush();

    // Each pair holds the element count reported by the child, not the number of walls, so the
    // exponent below is per element.
    std::vector<std::pair<long long, double>> documents;
    for (long long walls : {1000LL, 10000LL}) {
        const QString path = home.path() + QStringLiteral("/documento.ifc");
        const QString plain = home.path() + QStringLiteral("/documento_plain.ifc");
        std::vector<double> e, whole, pw;
        qint64 size = 0;
        long long elements = 0;
        for (int run = 0; run < runs; ++run) {
            QProcess child;
            QElapsedTimer t;
            t.start();
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--documento"), QString::number(walls), path});
            // -1 waits without a time limit, as the large documents may take long. The call also
            // returns false when the child could not be started.
            if (!child.waitForFinished(-1) || child.exitCode() != 0) {
                out << "export refused: " << child.readAllStandardError() << "\n";
                return 1;
            }
            // This time includes process start and the building of the drawing; the child's own
            // figure covers the export alone.
            whole.push_back(ms(t));
            const QStringList figures = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
            e.push_back(figures.value(0).toDouble());
            // The last field still carries the line's newline, which toLongLong() ignores as white
            // space.
            elements = figures.value(1).toLongLong();
            const QByteArray bytes = contenuto(path);
            size = bytes.size();
            pw.push_back(scritturaSemplice(plain, bytes));
        }
        const double time = median(e), plainTime = median(pw);
        documents.emplace_back(elements, time);
        out << QStringLiteral("document of %1 walls with a window (%2 elements, %3 bytes, %4 bytes/element): "
                              "export %5 ms (plain write %6 ms, x%7, %8 us/element), whole process %9 ms\n")
                   .arg(walls)
                   .arg(elements)
                   .arg(size)
                   .arg(double(size) / double(std::max(elements, 1LL)), 0, 'f', 0)
                   .arg(time, 0, 'f', 1)
                   .arg(plainTime, 0, 'f', 1)
                   .arg(time / std::max(plainTime, 1e-3), 0, 'f', 1)
                   .arg(time * 1000.0 / double(std::max(elements, 1LL)), 0, 'f', 3)
                   .arg(median(whole), 0, 'f', 1);
        out.flush();
    }
    out << QStringLiteral("document exponent: %1 (1 is a flat time per element)\n")
               .arg(std::log(documents.back().second / documents.front().second) /
                        std::log(double(documents.back().first) / double(documents.front().first)),
                    0, 'f', 2);
    out.flush();

    std::vector<std::pair<long long, double>> imports;
    for (long long walls : {100LL, 1000LL, 5000LL}) {
        const QString path = home.path() + QStringLiteral("/importa.ifc");
        // The file is written once for each size, outside any timer, and then shared by all its
        // runs, so the helper and the import work on the same bytes.
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--documento"), QString::number(walls), path});
        if (!writer.waitForFinished(-1) || writer.exitCode() != 0) {
            out << "export refused: " << writer.readAllStandardError() << "\n";
            return 1;
        }
        std::vector<double> imp, whole, helper;
        long long triangles = 0;
        for (int run = 0; run < runs; ++run) {
            {
                QProcess ifcpp;
                QElapsedTimer t;
                t.start();
                ifcpp.start(InstallPaths::ifcExecutable(), {QStringLiteral("forme"), path});
                if (!ifcpp.waitForFinished(-1) || ifcpp.exitCode() != 0) {
                    out << "helper failed: " << ifcpp.readAllStandardError() << "\n";
                    return 1;
                }
                // The output is taken before the clock is read, so fetching it belongs to the
                // helper's time. That time also includes starting the process, while the import's
                // own figure starts inside a child already running.
                ifcpp.readAllStandardOutput();
                helper.push_back(ms(t));
            }
            QProcess child;
            QElapsedTimer t;
            t.start();
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--importa"), path});
            if (!child.waitForFinished(-1) || child.exitCode() != 0) {
                out << "import refused: " << child.readAllStandardError() << "\n";
                return 1;
            }
            whole.push_back(ms(t));
            const QStringList figures = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
            // Only the first two fields are used; the child's third, the width of the painted
            // image, is left unread.
            imp.push_back(figures.value(0).toDouble());
            triangles = figures.value(1).toLongLong();
        }
        const double time = median(imp), helperTime = median(helper);
        // Growth is measured against the triangles made, which come from the last run of each
        // size.
        imports.emplace_back(triangles, time);
        out << QStringLiteral("import of %1 walls with a window (%2 triangles, %3 bytes): %4 ms to the first paint "
                              "(IFC++ helper alone %5 ms, x%6, %7 us/triangle), whole process %8 ms\n")
                   .arg(walls)
                   .arg(triangles)
                   .arg(contenuto(path).size())
                   .arg(time, 0, 'f', 1)
                   .arg(helperTime, 0, 'f', 1)
                   .arg(time / std::max(helperTime, 1e-3), 0, 'f', 2)
                   .arg(time * 1000.0 / double(std::max(triangles, 1LL)), 0, 'f', 3)
                   .arg(median(whole), 0, 'f', 1);
        out.flush();
    }
    // The smallest and largest documents, 100 and 5000 walls, set the exponent; the middle size
    // appears only in its own line of the report.
    out << QStringLiteral("import exponent: %1 (1 is a flat time per triangle)\n")
               .arg(std::log(imports.back().second / imports.front().second) /
                        std::log(double(imports.back().first) / double(imports.front().first)),
                    0, 'f', 2);
    out.flush();
    home.leaveNow();
}
