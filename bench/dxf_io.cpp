// Time and memory of the drawing kit's DXF reader and writer as the drawing
// grows: each size is written as a text DXF file and read back in a process
// of its own (what a finished read frees would hide the next one's peak).
// Beside each parse: a plain line-by-line read of the same file, the floor
// any reader meets. Then the database read is written back as DXF 2018 by
// the kit, beside a plain write of the same numbers as text, the floor any
// writer meets. The growth exponents are printed at the end.
//
// Then the export: a floor of texts, walls with doors, arcs, circles,
// segments and points spread over the working area is saved as a document
// and opened in a fresh process, as a user opens it; the filler writes the
// plan into a database and the kit writes it as DXF 2018, beside the kit
// alone writing as many lines built directly. Fill plus write per entity
// should stay flat from 10,000 to 100,000 elements.
//
//   bench_dxf_io [entities ...]      default 10000 100000 1000000
//   bench_dxf_io --solo-export       the export alone

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTextStream>

#include <charconv>
#include <cmath>
#include <sys/resource.h>

#include "app/mainwindow.h"
#include "dwgdxf/dbfiller.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"
#include "io/cserialize.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/odwrfilebuf.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

constexpr int kRipetizioni = 5;

// Lines, circles, closed polylines and texts on a grid over a square of
// 100 km, on four layers.
bool scriviDisegno(const QString& path, int entities)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray out;
    out += "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$DWGCODEPAGE\n  3\nANSI_1252\n"
           "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
    const int side = int(std::ceil(std::sqrt(double(entities))));
    const double step = 100000.0 / side;
    const auto num = [&out](double v) {
        out += QByteArray::number(v, 'f', 3);
        out += '\n';
    };
    for (int i = 0; i < entities; ++i) {
        const double x = (i % side) * step, y = (i / side) * step;
        const QByteArray handle = QByteArray::number(i + 0x100, 16).toUpper();
        const char* layer = i % 4 == 0 ? "Muri" : i % 4 == 1 ? "Arredi" : i % 4 == 2 ? "Testi" : "Quote";
        switch (i % 4) {
        case 0:
            out += "  0\nLINE\n  5\n" + handle + "\n  8\n" + layer + "\n 10\n";
            num(x);
            out += " 20\n";
            num(y);
            out += " 11\n";
            num(x + step * 0.8);
            out += " 21\n";
            num(y + step * 0.4);
            break;
        case 1:
            out += "  0\nCIRCLE\n  5\n" + handle + "\n  8\n" + layer + "\n 62\n3\n 10\n";
            num(x);
            out += " 20\n";
            num(y);
            out += " 40\n";
            num(step * 0.3);
            break;
        case 2:
            out += "  0\nTEXT\n  5\n" + handle + "\n  8\n" + layer + "\n 10\n";
            num(x);
            out += " 20\n";
            num(y);
            out += " 40\n";
            num(step * 0.1);
            out += "  1\nStanza " + QByteArray::number(i) + " Citt\xe0\n";
            break;
        default:
            out += "  0\nLWPOLYLINE\n  5\n" + handle + "\n  8\n" + layer + "\n 90\n4\n 70\n1\n";
            for (int k = 0; k < 4; ++k) {
                out += " 10\n";
                num(x + (k == 1 || k == 2 ? step * 0.5 : 0));
                out += " 20\n";
                num(y + (k >= 2 ? step * 0.5 : 0));
            }
            break;
        }
        if (out.size() > (1 << 20)) {
            file.write(out);
            out.clear();
        }
    }
    out += "  0\nENDSEC\n  0\nEOF\n";
    return file.write(out) == out.size();
}

// The floor of a writer: every number of the drawing's entities written as
// text, one per line, in the same shortest form, and the file committed.
qint64 scriviNumeri(const OdDbDatabase& db, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    QByteArray out;
    out.reserve((1 << 20) + 256);
    char testo[32];
    const auto num = [&](double v) {
        const auto r = std::to_chars(testo, testo + sizeof testo, v);
        out.append(testo, int(r.ptr - testo));
        out.append('\n');
    };
    auto* model = OdDbBlockTableRecord::cast(db.getModelSpaceId().safeOpenObject());
    for (const OdDbObjectId& id : model->entities()) {
        OdRxObject* o = id.openObject();
        if (auto* l = OdDbLine::cast(o)) {
            num(l->startPoint().x);
            num(l->startPoint().y);
            num(l->endPoint().x);
            num(l->endPoint().y);
        } else if (auto* c = OdDbCircle::cast(o)) {
            num(c->center().x);
            num(c->center().y);
            num(c->radius());
        } else if (auto* t = OdDbText::cast(o)) {
            num(t->position().x);
            num(t->position().y);
            num(t->height());
            out.append(t->textString().toQString().toUtf8());
            out.append('\n');
        } else if (auto* p = OdDbPolyline::cast(o)) {
            for (int k = 0; k < p->numVerts(); ++k) {
                num(p->getPointAt(k).x);
                num(p->getPointAt(k).y);
            }
        }
        if (out.size() > (1 << 20)) {
            file.write(out);
            out.clear();
        }
    }
    file.write(out);
    return file.commit() ? QFileInfo(path).size() : -1;
}

long piccoKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int una(const BenchHome& home, int entities)
{
    QTextStream out(stdout);
    const QString path = home.path() + QStringLiteral("/disegno.dxf");
    if (!scriviDisegno(path, entities))
        return 1;
    const qint64 size = QFileInfo(path).size();
    ExHostAppServices services;
    const long before = piccoKiB();
    std::vector<double> parse, floor;
    for (int r = 0; r < kRipetizioni; ++r) {
        // The floor: the same file, line by line.
        QElapsedTimer clock;
        clock.start();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        char line[4096];
        qint64 lines = 0;
        while (file.readLine(line, sizeof line) > 0)
            ++lines;
        floor.push_back(clock.nsecsElapsed() / 1e6);
        if (lines < entities)
            return 1;

        clock.restart();
        const OdDbDatabasePtr db = services.readFile(OdString(path));
        parse.push_back(clock.nsecsElapsed() / 1e6);
        auto* model = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject());
        if (int(model->entities().size()) != entities)
            return 1;
    }
    const long peak = piccoKiB() - before;

    // The write: the last database read, as DXF 2018, beside its numbers.
    const OdDbDatabasePtr db = services.readFile(OdString(path));
    std::vector<double> write, plain;
    const QString written = home.path() + QStringLiteral("/scritto.dxf");
    qint64 writtenSize = 0, plainSize = 0;
    for (int r = 0; r < kRipetizioni; ++r) {
        QElapsedTimer clock;
        clock.start();
        plainSize = scriviNumeri(*db, home.path() + QStringLiteral("/numeri.txt"));
        plain.push_back(clock.nsecsElapsed() / 1e6);
        if (plainSize < 0)
            return 1;
        clock.restart();
        OdWrFileBuf file(OdString{written});
        db->writeFile(&file, OdDb::kDxf, OdDb::vAC32, false, 16);
        write.push_back(clock.nsecsElapsed() / 1e6);
        writtenSize = QFileInfo(written).size();
    }
    const double w = median(write), pw = median(plain);
    const double p = median(parse), f = median(floor);
    out << QStringLiteral("%1 entities, %2 MB: parse %3 ms (%4 us/entity), line-by-line read %5 ms, ratio %6; "
                          "peak memory %7 MB, %8 x the file\n")
               .arg(entities)
               .arg(size / 1e6, 0, 'f', 1)
               .arg(p, 0, 'f', 1)
               .arg(p * 1e3 / entities, 0, 'f', 2)
               .arg(f, 0, 'f', 1)
               .arg(p / f, 0, 'f', 1)
               .arg(peak / 1024.0, 0, 'f', 1)
               .arg(peak * 1024.0 / size, 0, 'f', 1);
    out << QStringLiteral("%1 entities: write %2 ms (%3 us/entity, %4 MB), plain write of its numbers %5 ms "
                          "(%6 MB), ratio %7\n")
               .arg(entities)
               .arg(w, 0, 'f', 1)
               .arg(w * 1e3 / entities, 0, 'f', 2)
               .arg(writtenSize / 1e6, 0, 'f', 1)
               .arg(pw, 0, 'f', 1)
               .arg(plainSize / 1e6, 0, 'f', 1)
               .arg(w / pw, 0, 'f', 1);
    out << "#parse " << entities << ' ' << p << '\n';
    out << "#write " << entities << ' ' << w << '\n';
    out.flush();
    home.leaveNow();
}

// A floor of count elements over the whole working area, in tens: four
// segments, two texts, a wall with a door, an arc, a circle and a point.
bool scriviPianta(const QString& path, int count)
{
    MainWindow w;
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(&w);
    floor->setNomeLuc(QStringLiteral("Piano terra"));
    w.scene()->addItem(floor);
    floor->setIxSfondo(-1);
    w.mainHdl = {floor};
    w.pnAtt = 0;
    const QRectF area = w.gPOG.areaLavoro;
    const int side = int(std::ceil(std::sqrt(double(count))));
    const double sx = area.width() / side, sy = area.height() / side;
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + (i % side) * sx, area.top() + (i / side) * sy);
        switch (i % 10) {
        case 0:
        case 1:
        case 2:
        case 3: {
            auto* seg = new CTipoSegRec(QLineF(QPointF(), QPointF(sx * 0.8, sy * 0.3)), floor, &w);
            seg->setPos(at);
            break;
        }
        case 4:
        case 5: {
            auto* text = new CTipoTxtRec(floor, &w);
            text->setPlainText(QStringLiteral("Stanza %1\nCittà").arg(i));
            text->setPos(at);
            break;
        }
        case 6: {
            auto* wall = new CTipoMurRec(floor, &w);
            wall->setPos(at);
            wall->setAxe(QPointF(0, 0), QPointF(sx * 0.8, 0));
            wall->setSpessP(sy * 0.05, sy * 0.05);
            wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
            wall->addOpeningNew(sx * 0.2, sx * 0.3, w.defaultOpening());
            break;
        }
        case 7: {
            auto* arc = new CTipoArcoRec(floor, &w);
            arc->setCenter(QPointF());
            arc->setRadius(sy * 0.3);
            arc->setAngoloIniziale(10 * (i % 36));
            arc->setAngoloFinale(10 * (i % 36) + 120);
            arc->rebuildPath();
            arc->setPos(at);
            break;
        }
        case 8: {
            const double r = sy * 0.3;
            auto* circle = new CTipoEllisseRec(-r, -r, 2 * r, 2 * r, floor);
            circle->setMyDocument(&w);
            circle->setRadius(r);
            circle->setPos(at);
            break;
        }
        default: {
            auto* point = new MyPuntoGraphicItem(0, cerchio, at, floor);
            point->setMyDocument(&w);
            point->setQuotaELemento(i % 300);
            point->setMostraAltezza(true);
            break;
        }
        }
    }
    const bool saved = CSerialize::saveGraphics(path, &w);
    w.mainHdl.clear();
    w.scene()->removeItem(floor);
    delete floor;
    return saved;
}

// The kit alone: count lines with colour and weight on one layer, as DXF
// 2018; milliseconds.
double soloKit(const QString& path, int count)
{
    ExHostAppServices services;
    QElapsedTimer clock;
    clock.start();
    OdDbDatabasePtr db = services.createDatabase(true, OdDb::kEnglish);
    const OdDbObjectId layer = DbFiller::addLayer(db.get(), OdString("Piano_terra"), 7, OdString("CONTINUOUS"));
    auto* ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
    for (int i = 0; i < count; ++i) {
        auto line = OdDbLine::createObject();
        const double x = (i % 1000) * 10.0, y = (i / 1000) * 10.0;
        line->setStartPoint(OdGePoint3d(x, -y, 0));
        line->setEndPoint(OdGePoint3d(x + 8, -y - 3, 0));
        line->setColor(OdCmEntityColor::fromRgb(10, 20, 30));
        line->setLineWeight(OdDb::kLnWt025);
        OdDbLine* raw = line.get();
        ms->appendOdDbEntity(std::move(line));
        raw->setLayer(layer);
    }
    OdWrFileBuf buf;
    buf.open(OdString(path));
    db->writeFile(&buf, OdDb::kDxf, OdDb::vAC32, true, 16);
    return clock.nsecsElapsed() / 1e6;
}

// In a process of its own: the document opened as a user opens it, then
// fill and write timed apart, and the kit alone beside them.
int esporta(const BenchHome& home, const QString& path, int count)
{
    QTextStream out(stdout);
    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    settle();
    if (!w.loadFile(path) || !w.currentLayer())
        return 1;
    settle();
    ExHostAppServices services;
    const QString target = home.path() + QStringLiteral("/pianta.dxf");
    std::vector<double> fill, write, kit;
    int entita = 0;
    qint64 size = 0;
    for (int r = 0; r < kRipetizioni; ++r) {
        QElapsedTimer clock;
        clock.start();
        OdDbDatabasePtr db = services.createDatabase(true, OdDb::kEnglish);
        DbFiller().fillDatabase(db.get(), nullptr, &w, target, false, nullptr, QStringLiteral("jpg"));
        fill.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        {
            OdWrFileBuf buf;
            buf.open(OdString(target));
            db->writeFile(&buf, OdDb::kDxf, OdDb::vAC32, true, 16);
        }
        write.push_back(clock.nsecsElapsed() / 1e6);
        entita = int(OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject())->entities().size());
        size = QFileInfo(target).size();
        kit.push_back(soloKit(home.path() + QStringLiteral("/kit.dxf"), entita));
    }
    const double fi = median(fill), wr = median(write), k = median(kit);
    out << QStringLiteral("%1 elements read from a file, %2 entities: fill %3 ms + write %4 ms = %5 us/entity "
                          "(%6 MB); the kit alone writing %2 lines %7 ms (%8 us/entity), ratio %9\n")
               .arg(count)
               .arg(entita)
               .arg(fi, 0, 'f', 1)
               .arg(wr, 0, 'f', 1)
               .arg((fi + wr) * 1e3 / entita, 0, 'f', 2)
               .arg(size / 1e6, 0, 'f', 1)
               .arg(k, 0, 'f', 1)
               .arg(k * 1e3 / entita, 0, 'f', 2)
               .arg((fi + wr) / k, 0, 'f', 2);
    out << "#export " << count << ' ' << (fi + wr) << '\n';
    out.flush();
    home.leaveNow();
}

// The export at each size, each written and measured in processes of
// their own; the growth exponent of fill plus write.
int esportazioni(const QString& program, const BenchHome& home, QTextStream& out)
{
    std::vector<std::pair<double, double>> punti;
    for (int count : {10000, 31623, 100000}) {
        const QString path = home.path() + QStringLiteral("/pianta_%1.vltc").arg(count);
        QProcess scrivi;
        scrivi.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        scrivi.start(program, {QStringLiteral("--pianta"), path, QString::number(count)});
        if (!scrivi.waitForFinished(-1) || scrivi.exitCode() != 0)
            return 1;
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(program, {QStringLiteral("--esporta"), path, QString::number(count)});
        if (!run.waitForFinished(-1) || run.exitCode() != 0)
            return 1;
        for (const QByteArray& line : run.readAllStandardOutput().split('\n')) {
            if (line.startsWith("#export ")) {
                const QList<QByteArray> f = line.split(' ');
                punti.emplace_back(f.value(1).toDouble(), f.value(2).toDouble());
            } else if (!line.isEmpty()) {
                out << line << '\n';
            }
        }
        out.flush();
    }
    const auto& a = punti.front();
    const auto& b = punti.back();
    out << QStringLiteral("growth exponent of the export's fill plus write: %1\n")
               .arg(std::log(b.second / a.second) / std::log(b.first / a.first), 0, 'f', 2);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    if (argc >= 2 && (QByteArray(argv[1]) == "--pianta" || QByteArray(argv[1]) == "--esporta"
                      || QByteArray(argv[1]) == "--solo-export")) {
        QApplication gui(argc, argv);
        const QStringList a = gui.arguments();
        if (a.at(1) == QLatin1String("--pianta") && a.size() == 4)
            return scriviPianta(a.at(2), a.at(3).toInt()) ? 0 : 1;
        if (a.at(1) == QLatin1String("--esporta") && a.size() == 4)
            return esporta(home, a.at(2), a.at(3).toInt());
        QTextStream out(stdout);
        return esportazioni(gui.applicationFilePath(), home, out);
    }
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args.first() == QLatin1String("--una"))
        return una(home, args.at(1).toInt());
    if (args.isEmpty())
        args = QStringList{QStringLiteral("10000"), QStringLiteral("100000"), QStringLiteral("1000000")};
    QTextStream out(stdout);
    std::vector<std::pair<double, double>> points, writes;
    for (const QString& count : qAsConst(args)) {
        QProcess run;
        run.setProcessChannelMode(QProcess::SeparateChannels);
        run.start(app.applicationFilePath(), {QStringLiteral("--una"), count});
        if (!run.waitForFinished(-1) || run.exitCode() != 0)
            return 1;
        for (const QByteArray& line : run.readAllStandardOutput().split('\n')) {
            if (line.startsWith("#parse ")) {
                const QList<QByteArray> f = line.split(' ');
                points.emplace_back(f.value(1).toDouble(), f.value(2).toDouble());
            } else if (line.startsWith("#write ")) {
                const QList<QByteArray> f = line.split(' ');
                writes.emplace_back(f.value(1).toDouble(), f.value(2).toDouble());
            } else if (!line.isEmpty()) {
                out << line << '\n';
            }
        }
    }
    if (points.size() >= 2) {
        const auto& a = points.front();
        const auto& b = points.back();
        out << QStringLiteral("growth exponent of the parse time: %1\n")
                   .arg(std::log(b.second / a.second) / std::log(b.first / a.first), 0, 'f', 2);
    }
    if (writes.size() >= 2) {
        const auto& a = writes.front();
        const auto& b = writes.back();
        out << QStringLiteral("growth exponent of the write time: %1\n")
                   .arg(std::log(b.second / a.second) / std::log(b.first / a.first), 0, 'f', 2);
    }
    out.flush();
    return esportazioni(app.applicationFilePath(), home, out);
}
