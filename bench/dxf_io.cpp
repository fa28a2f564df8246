// Time and memory of the drawing kit's DXF reader and writer as the drawing
// grows: each size is written as a text DXF file and read back in a process
// of its own (what a finished read frees would hide the next one's peak).
// Beside each parse: a plain line-by-line read of the same file, the floor
// any reader meets. Then the database read is written back as DXF 2018 by
// the kit, beside a plain write of the same numbers as text, the floor any
// writer meets. The growth exponents are printed at the end.
//
//   bench_dxf_io [entities ...]      default 10000 100000 1000000

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTextStream>

#include <charconv>
#include <cmath>
#include <sys/resource.h>

#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/odwrfilebuf.h"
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

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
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
    return 0;
}
