// The IFC kit's write and strict read of 10^4, 10^5 and 10^6 instances (an
// owner history, then walls, each with a placement, a four-point outline,
// its polyline and a material: the export's mix), each beside a plain
// write and read of the same bytes, with the time per instance and the
// growth exponent. Then the export of 10^3 and 10^4 walls as faceted solids
// of six faces each (the model built through the export's members and
// written), beside a plain write of its bytes, with the time per face and
// its exponent. Medians of --runs runs (default 3).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <cmath>
#include <vector>

#include "exchange/exportifc.h"
#include "geometry3d/tipopolyrec.h"
#include "platform/ifckit/odifchostappservices.h"
#include "support/benchsupport.h"

namespace {

OdIfcFilePtr modello(long long instances)
{
    OdIfcFilePtr file = OdIfcHostAppServices().createDatabase(2);
    OdDAI::ModelPtr model = file->getModel();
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
    const OdDAIObjectId owner = make("ifcownerhistory", {{"owninguser", po}, {"owningapplication", app},
                                                         {"changeaction", "ADDED"}, {"creationdate", 0}});
    // 10 instances a wall.
    for (long long k = 0; long(model->instanceCount()) + 10 <= instances; ++k) {
        const double x = double(k % 1000) * 5.0, y = double(k / 1000) * 3.0;
        const OdDAIObjectId origin = make("ifccartesianpoint", {{"coordinates", OdArray<double>{0.0, 0.0, 3.2}}});
        const OdDAIObjectId axes = make("ifcaxis2placement3d", {{"location", origin}});
        const OdDAIObjectId place = make("ifclocalplacement", {{"relativeplacement", axes}});
        OdArray<OdDAIObjectId> outline;
        for (int i = 0; i < 4; ++i)
            outline.append(make("ifccartesianpoint", {{"coordinates", OdArray<double>{x + (i % 2) * 4.0, y + (i / 2) * 0.3}}}));
        make("ifcpolyline", {{"points", outline}});
        const OdDAIObjectId wall = make("ifcwallstandardcase", {{"globalid", OdIfcGUID::generate()},
                                                                {"ownerhistory", owner},
                                                                {"name", QStringLiteral("wall_%1").arg(k)},
                                                                {"objectplacement", place},
                                                                {"predefinedtype", 6}});
        const OdDAIObjectId material = make("ifcmaterial", {{"name", "Città"}});
        make("ifcrelassociatesmaterial", {{"globalid", OdIfcGUID::generate()}, {"relatingmaterial", material},
                                          {"relatedobjects", OdArray<OdDAIObjectId>{wall}}});
    }
    while (long(model->instanceCount()) < instances)
        make("ifccartesianpoint", {{"coordinates", OdArray<double>{1.5, 2.5}}});
    return file;
}

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// A wall 400 x 30 x 300 cm as six faces, k walls along and across.
QVector<tipoPolyRec> facceMuro(long long k)
{
    const double x = double(k % 100) * 500.0, y = double(k / 100) * 100.0;
    const QPointF a(x, y), b(x + 400, y), c(x + 400, y + 30), d(x, y + 30);
    QVector<tipoPolyRec> faces;
    auto add = [&](QVector<QPointF> outline, QVector<double> heights) {
        tipoPolyRec face;
        face.setPolygon(outline);
        face.setQtVert(heights);
        faces.append(face);
    };
    add({a, b, c, d}, {0, 0, 0, 0});
    add({a, d, c, b}, {300, 300, 300, 300});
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
    file->getHeaderSection()->timeStamp = QStringLiteral("2026-01-02T03:04:05");
    const OdDAI::ModelPtr model = esportazione.model();
    OdIfc::OdIfcEntityPtr storey(model->createEntityInstance("ifcbuildingstorey"));
    const OdDAIObjectId storeyId =
        esportazione.appendSpatialChild(esportazione.edificioId(), storey.get(), esportazione.ownerHistoryId());
    for (long long k = 0; k < walls; ++k) {
        OdIfc::OdIfcEntityPtr wall(model->createEntityInstance("ifcwall"));
        wall->putAttr("name", QStringLiteral("wall_%1").arg(k));
        esportazione.appendContained(storeyId, wall.get(), esportazione.ownerHistoryId());
        QVector<tipoPolyRec> faces = facceMuro(k);
        OdArray<OdDAIObjectId> items;
        OdDAI::ApplicationInstancePtr body =
            esportazione.createBrep(items, esportazione.contestoId(), 0.0, &faces, wall);
        OdDAI::ApplicationInstancePtr shape = model->createEntityInstance("ifcproductdefinitionshape");
        shape->putAttr("representations", OdArray<OdDAIObjectId>{model->appendEntityInstance(body)});
        wall->putAttr("representation", model->appendEntityInstance(shape));
    }
    return file->writeFile(path) == eOk;
}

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
    QCoreApplication app(argc, argv);
    int runs = 3;
    const QStringList args = app.arguments();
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
                OdIfcFilePtr file = modello(n);
                file->getHeaderSection()->timeStamp = QStringLiteral("2026-01-02T03:04:05");
                QElapsedTimer t;
                t.start();
                if (file->writeFile(path) != eOk)
                    return 1;
                w.push_back(ms(t));
                QFile in(path);
                in.open(QIODevice::ReadOnly);
                bytes = in.readAll();
            }
            {
                QElapsedTimer t;
                t.start();
                QSaveFile s(plain);
                s.open(QIODevice::WriteOnly);
                s.write(bytes);
                s.commit();
                pw.push_back(ms(t));
            }
            {
                QElapsedTimer t;
                t.start();
                QFile in(plain);
                in.open(QIODevice::ReadOnly);
                const QByteArray back = in.readAll();
                // A plain pass over the bytes: count the instances' ends.
                volatile long long ends = back.count(';');
                (void)ends;
                pr.push_back(ms(t));
            }
            {
                QElapsedTimer t;
                t.start();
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
            QElapsedTimer t;
            t.start();
            if (!esportaMuri(walls, path))
                return 1;
            e.push_back(ms(t));
            QFile in(path);
            in.open(QIODevice::ReadOnly);
            const QByteArray bytes = in.readAll();
            size = bytes.size();
            QElapsedTimer tp;
            tp.start();
            QSaveFile s(plain);
            s.open(QIODevice::WriteOnly);
            s.write(bytes);
            s.commit();
            pw.push_back(ms(tp));
        }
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
    out << QStringLiteral("export exponent: %1 (1 is a flat time per face)\n")
               .arg(std::log(export_.back().second / export_.front().second) /
                        std::log(double(export_.back().first) / double(export_.front().first)),
                    0, 'f', 2);
    out.flush();
    home.leaveNow();
}
