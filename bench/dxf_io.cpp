// Time and memory of the drawing kit's DXF reader and writer as the drawing
// grows: each size is written as a text DXF file and read back in a process
// of its own (what a finished read frees would hide the next one's peak).
// Beside each parse: a plain line-by-line read of the same file, the floor
// any reader meets. Then the database read is written back as DXF 2018 by
// the kit, beside a plain write of the same numbers as text, the floor any
// writer meets. The growth exponents are printed at the end.
//
// The import half (--import): a drawing of 60 % lines, 15 % lightweight
// polylines of 8 vertices, 10 % arcs, 10 % circles and 5 % texts spread
// over the whole working area, written by the kit as DXF 2018, is imported
// in a fresh process as a user imports it (its options confirmed as they
// come up, in centimetres) and painted whole in a 1600 x 1000 window until
// nothing is left to paint: the read, the conversion and the first paint,
// with the process's peak memory. Beside it, the same elements saved as a
// document and opened the same way, the wait a user knows; the ratio and
// the time per entity of both, ezdxf reading and LibreCAD's dxf2pdf drawing
// the same file where installed, with their peaks, and the growth exponent
// of the import.
//
// Then the export: a floor of texts, walls with doors, arcs, circles,
// segments, points, dimension chains, polygons of a cadastral typology and
// pictures spread over the working area is saved as a document
// and opened in a fresh process, as a user opens it; the filler writes the
// plan into a database and the kit writes it as DXF 2018, beside the kit
// alone writing as many lines built directly, and beside the document's
// own save of the same floor. Fill plus write per entity should stay flat
// from 10,000 to 100,000 elements.
//
// The block half (--blocchi): 100, 178 and 316 inserts of a block of 500
// entities (350 lines, 100 circles, 50 arcs), spread over the working area,
// turned and scaled (one in four 2 x 1), and 100 inserts of a chain of 10
// nested blocks ending in it, each imported in a fresh process as above;
// beside each, the same count of entities drawn flat in the model space.
// The time per exploded entity should stay flat; the peak memory is printed.
// --blocchi-1000 adds 1000 inserts: about 1 GB for the references, but
// about 10 GB for the same entities drawn flat, whose top-level circles and
// arcs keep their grips and labels.
//
// The hatch and dimension half (--tratteggi): 10,000 hatches of a square
// with a square island, over 10 and over 1,000 distinct patterns of two
// dashed lines each, and 10,000 dimensions, half aligned and half rotated,
// each imported with its fills as above; beside them the same squares as
// 10,000 closed polylines with their islands, the floor of any import of
// these outlines. The time per hatch should not grow with the patterns.
//
// The 3D half (--modello3d): 1,000 and 10,000 walls each with a window,
// and one slab under them, on a floor shown in 3D; the filler writes the 3D
// model with "Facce" and with "Poligoni 3D" and the kit writes it as DXF
// 2018, timed per written face, beside the plan export of the same floor.
// The time per face should stay flat.
//
//   bench_dxf_io [entities ...]      default 10000 100000 1000000
//   bench_dxf_io --import [--count N ...] [runs]   10000, 100000, 300000
//                                    and 1000000, or the N given
//   bench_dxf_io --solo-export       the export alone
//   bench_dxf_io --blocchi [runs]    the block references, 3 runs each
//   bench_dxf_io --tratteggi [runs]  hatches and dimensions, 3 runs each
//   bench_dxf_io --modello3d         the 3D model export
//   bench_dxf_io --facce [runs]      polyface meshes and 3D faces, 3 runs each
//   bench_dxf_io --misto [--count N ...] [runs]   the mix with inserts,
//                                    10000 to 1000000, or the N given
//   bench_dxf_io --limiti [runs]     the plans users bring and blocks that
//                                    multiply, 3 runs each
//   bench_dxf_io --memoria [--count N] [runs]   the memory of a plain
//                                    segment, drawn and imported
//
// The mixed half (--misto): the plan of the limits half (60 % lines, 20 %
// lightweight polylines of 6 vertices, 10 % texts and 10 % inserts of one
// of 40 blocks of 10 to 50 parts, turned and scaled) over the whole working
// area, written as text DXF 2000, imported in a fresh process as above,
// with its peak memory. Beside it, where installed, ezdxf (Debian's
// python3-ezdxf) reading the same file in a fresh interpreter and
// LibreCAD's dxf2pdf drawing it, each with its peak memory, and the ratios.
//
// The limits half (--limiti): the drawings users bring, imported as above,
// each beside ezdxf reading it and LibreCAD's dxf2pdf drawing it where they
// are installed, with the questions (answered no) and messages the import
// met (none is expected on a machine with 24 GB free): plans of 100,000, 300,000 and 1,000,000
// entities (60 % lines, 20 % polylines, 10 % texts and 10 % inserts of 40
// blocks of 10 to 50 parts: 326,290 parts in the first), 3,000 inserts of a
// 50-line cupboard, and blocks that multiply into 10^12 lines, refused with
// their count, timed from the file chosen to the message answered.
//
// The memory half (--memoria): what a plain segment with its length label
// costs the process, in bytes of heap in use (malloc's own count) over the
// window before: N segments (100,000 unless --count is given) as lines of a
// DXF imported in a fresh process as above and painted whole, and 4,000
// drawn one by one with the line tool through the real window's view (each
// picked as it is let go, its grips and label shown, then the next), with
// and without their undo history. Beside them, ezdxf reading the same file,
// its peak over the interpreter's with ezdxf loaded, per entity; medians of
// the runs.
//
// The face half (--facce): one polyface mesh of 10,000 and one of 100,000
// quadrilateral faces (a grid over the working area), and 10,000 3D faces,
// each imported as above; beside them 10,000 closed four-point polylines,
// the floor of any import of these outlines. The time per face should stay
// flat from the smaller mesh to the larger.

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QAbstractButton>
#include <QPixmap>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QUndoStack>

#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <malloc.h>
#include <sys/resource.h>

#include "Dialog/dialogdxfdwgoptions.h"
#include "app/importadxfdwg.h"
#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "dwgdxf/dbfiller.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"
#include "io/cserialize.h"
#include "platform/dwgkit/exhostappservices.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/odwrfilebuf.h"
#include "piantedxf.h"
#include "scenemouse.h"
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

// The import half.

// A drawing of entities over the area (centimetres), written by the kit.
bool scriviDaImportare(const QString& path, int entities, const QRectF& area, bool soloLinee = false)
{
    ExHostAppServices services;
    OdDbDatabasePtr db = services.createDatabase(true);
    auto* layers = OdDbSymbolTable::cast(db->getLayerTableId().openObject());
    const char* names[] = {"Muri", "Arredi", "Impianti", "Testi"};
    for (const char* name : names) {
        auto layer = OdDbLayerTableRecord::createObject();
        layer->setName(OdString(name));
        layers->add(std::move(layer));
    }
    auto* model = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
    const int side = int(std::ceil(std::sqrt(double(entities))));
    const double step = std::min(area.width(), area.height()) / side;
    const double left = area.left(), bottom = -area.bottom();
    for (int i = 0; i < entities; ++i) {
        const double x = left + (i % side) * step, y = bottom + (i / side) * step;
        const int kind = soloLinee ? 0 : i % 20; // 12 lines, 3 polylines, 2 arcs, 2 circles, 1 text in 20
        std::unique_ptr<OdDbEntity> e;
        if (kind < 12) {
            auto line = OdDbLine::createObject();
            line->setStartPoint(OdGePoint3d(x, y, 0));
            line->setEndPoint(OdGePoint3d(x + step * 0.8, y + step * 0.4, 0));
            e = std::move(line);
        } else if (kind < 15) {
            auto p = OdDbPolyline::createObject();
            for (int k = 0; k < 8; ++k) {
                const double a = k * M_PI / 4;
                p->addVertexAt(k, OdGePoint2d(x + step * (0.4 + 0.35 * std::cos(a)), y + step * (0.4 + 0.35 * std::sin(a))));
            }
            p->setClosed(true);
            e = std::move(p);
        } else if (kind < 17) {
            auto a = OdDbArc::createObject();
            a->setCenter(OdGePoint3d(x + step * 0.4, y + step * 0.4, 0));
            a->setRadius(step * 0.3);
            a->setStartAngle(0.3);
            a->setEndAngle(2.5);
            e = std::move(a);
        } else if (kind < 19) {
            auto c = OdDbCircle::createObject();
            c->setCenter(OdGePoint3d(x + step * 0.4, y + step * 0.4, 0));
            c->setRadius(step * 0.3);
            e = std::move(c);
        } else {
            auto t = OdDbMText::createObject();
            t->setLocation(OdGePoint3d(x, y + step * 0.5, 0));
            t->setTextHeight(step * 0.15);
            t->setContents(OdString(QStringLiteral("Stanza %1").arg(i)));
            e = std::move(t);
        }
        e->setLayer(OdString(names[i % 4]));
        model->appendOdDbEntity(std::move(e));
    }
    try {
        OdWrFileBuf file{OdString(path)};
        db->writeFile(&file, OdDb::kDxf, OdDb::vAC32);
    } catch (const OdError&) {
        return false;
    }
    return true;
}

// Confirms the import options in centimetres the moment they are shown,
// the fills taken when told; answers every message box, and keeps what they
// said: no to a question, since an import past the memory free would push
// the machine's other work out.
class Conferma : public QObject
{
public:
    bool riempimenti = false;
    QStringList messaggi;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* options = qobject_cast<DialogDxfDwgOptions*>(watched)) {
                options->findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->setCurrentIndex(1);
                if (riempimenti)
                    options->findChild<QCheckBox*>(QStringLiteral("checkBox_riempimenti"))->setChecked(true);
                QTimer::singleShot(0, options, &QDialog::accept);
            } else if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                messaggi.append(box->text().simplified());
                QAbstractButton* no = box->button(QMessageBox::No);
                QTimer::singleShot(0, box, [box, no] { no ? no->click() : box->accept(); });
            }
        }
        return false;
    }
};

qint64 piccoProcessoKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

void tuttaLArea(MainWindow& window)
{
    GraphicsView* view = window.view();
    const QRectF area = window.gPOG.areaLavoro;
    view->setScala(std::min(view->viewport()->width() / area.width(), view->viewport()->height() / area.height()));
    view->centerOn(area.center());
}

// The event loop until the view has nothing left to paint.
void dipinto(MainWindow& window)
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

int elementiDi(MainWindow& w)
{
    int n = 0;
    for (CTipoLucRec* floor : qAsConst(w.mainHdl))
        n += CSerialize::childVisibleItems(floor).size();
    return n;
}

// The fresh process: imports the DXF (or opens the document), paints it and
// prints "fatto ms elements peakKiB"; with save, the result saved as a
// document there first.
int aperturaFresca(const BenchHome& home, const QString& mode, const QString& path, const QString& save)
{
    QTextStream out(stdout);
    auto window = std::make_unique<MainWindow>();
    window->resize(1600, 1000);
    window->show();
    QCoreApplication::processEvents();
    Conferma conferma;
    conferma.riempimenti = mode == QLatin1String("--importa-riempimenti");
    qApp->installEventFilter(&conferma);
    const bool import = mode.startsWith(QLatin1String("--importa"));
    // The import zooms on the drawing it made, over the whole area here, and
    // paints it there: zoomed again, it would be painted twice, where a user
    // sees it once.
    if (import)
        tuttaLArea(*window);
    QElapsedTimer clock;
    clock.start();
    if (import) {
        ImportaDxfDwg(window.get(), path);
    } else {
        bool ok = false;
        CSerialize::loadGraphics(path, window->scene(), &ok);
        if (!ok)
            return 1;
        tuttaLArea(*window);
    }
    dipinto(*window);
    const double ms = clock.nsecsElapsed() / 1e6;
    const int elements = elementiDi(*window);
    if (!save.isEmpty() && !CSerialize::saveGraphics(save, window.get()))
        return 1;
    for (const QString& m : qAsConst(conferma.messaggi))
        out << "messaggio " << m << '\n';
    out << "fatto " << ms << ' ' << elements << ' ' << piccoProcessoKiB() << '\n';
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
        default:
            if (i % 200 == 199) {
                // A picture, written beside the drawing at each export.
                QPixmap pixmap(32, 16);
                pixmap.fill(QColor::fromHsv(i % 360, 200, 200));
                auto* picture = new CTipoPixmapRec(pixmap, floor);
                picture->setMyDocument(&w);
                picture->setPos(at);
            } else if (i % 40 == 19) {
                auto* chain = new CTipoQuoteRec(
                    QPolygonF({QPointF(0, 0), QPointF(sx * 0.3, 0), QPointF(sx * 0.8, 0)}), floor);
                chain->setMyDocument(&w);
                chain->setMarker(triangolo);
                chain->addMarkers(triangolo);
                chain->setPos(at);
            } else if (i % 40 == 39) {
                // A cadastral typology gives its outline as well.
                auto* polygon = new CTipoSolSpezRec(floor, &w);
                polygon->setPolygon(QPolygonF(QRectF(0, 0, sx * 0.7, sy * 0.6)));
                polygon->tipologia = qint16(1 + (i / 40) % 8);
                polygon->setPos(at);
            } else {
                auto* point = new MyPuntoGraphicItem(0, cerchio, at, floor);
                point->setMyDocument(&w);
                point->setQuotaELemento(i % 300);
                point->setMostraAltezza(true);
            }
            break;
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
    std::vector<double> fill, write, kit, save;
    int entita = 0;
    qint64 size = 0;
    for (int r = 0; r < kRipetizioni; ++r) {
        QElapsedTimer clock;
        clock.start();
        // The user's other wait for the same floor: saving the document.
        CSerialize::saveGraphics(home.path() + QStringLiteral("/pianta-salvata.vltc"), &w);
        save.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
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
    const double sv = median(save);
    out << QStringLiteral("  the same floor saved as a document: %1 ms, export / save %2\n")
               .arg(sv, 0, 'f', 1)
               .arg((fi + wr) / sv, 0, 'f', 2);
    out << "#export " << count << ' ' << (fi + wr) << '\n';
    out.flush();
    home.leaveNow();
}

// The working area of a new window.
QRectF areaLavoro()
{
    MainWindow w;
    return w.gPOG.areaLavoro;
}

// "growth exponent of what" from the first to the last of points (size,
// time), when there are two.
void esponente(QTextStream& out, const char* what, const std::vector<std::pair<double, double>>& points)
{
    if (points.size() < 2)
        return;
    const auto& a = points.front();
    const auto& b = points.back();
    out << QStringLiteral("growth exponent of %1: %2\n")
               .arg(QLatin1String(what))
               .arg(std::log(b.second / a.second) / std::log(b.first / a.first), 0, 'f', 2);
}

struct Fresco
{
    std::vector<double> ms;
    int elementi = 0;
    qint64 picco = 0;
    // What the boxes of the last run said.
    QStringList messaggi;
};

bool fresco(const QString& mode, const QString& path, const QString& save, int runs, Fresco& f)
{
    for (int r = 0; r < runs; ++r) {
        QProcess child;
        QStringList args{mode, path};
        if (!save.isEmpty() && r == 0)
            args << save;
        child.start(QCoreApplication::applicationFilePath(), args);
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return false;
        QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
        f.messaggi.clear();
        while (lines.size() > 1 && lines.first().startsWith("messaggio "))
            f.messaggi.append(QString::fromUtf8(lines.takeFirst().mid(10)));
        const QList<QByteArray> w = lines.value(0).split(' ');
        if (lines.size() != 1 || w.size() != 4 || w.at(0) != "fatto")
            return false;
        f.ms.push_back(w.at(1).toDouble());
        f.elementi = w.at(2).toInt();
        f.picco = std::max(f.picco, w.at(3).toLongLong());
    }
    return true;
}

// The groups of one line, circle or arc of the block's 500, number k of
// it, placed at (x, y) in a cell of side step.
void entitaDelBlocco(QByteArray& out, int k, double x, double y, double step)
{
    const auto n = [](double v) { return QByteArray::number(v, 'g', 12); };
    const double u = step / 25, px = x + (k % 25) * u, py = y + (k / 25) * u;
    const int kind = k % 10;
    if (kind < 7)
        out += "0\nLINE\n8\n0\n10\n" + n(px) + "\n20\n" + n(py) + "\n30\n0\n11\n" + n(px + u * 0.8) + "\n21\n" +
               n(py + u * 0.4) + "\n31\n0\n";
    else if (kind < 9)
        out += "0\nCIRCLE\n8\n0\n10\n" + n(px + u / 2) + "\n20\n" + n(py + u / 2) + "\n30\n0\n40\n" + n(u * 0.3) + "\n";
    else
        out += "0\nARC\n8\n0\n10\n" + n(px + u / 2) + "\n20\n" + n(py + u / 2) + "\n30\n0\n40\n" + n(u * 0.3) +
               "\n50\n20\n51\n160\n";
}

// inserts references of the block over the area, each through levels
// nested blocks (0: the block itself); flat: as many entities drawn
// directly instead.
bool scriviBlocchi(const QString& path, int inserts, int levels, bool flat, const QRectF& area)
{
    const auto n = [](double v) { return QByteArray::number(v, 'g', 12); };
    const int side = int(std::ceil(std::sqrt(double(inserts))));
    const double step = std::min(area.width(), area.height()) / side;
    const double left = area.left(), bottom = -area.bottom();
    QByteArray blocks, entities;
    blocks += "0\nBLOCK\n8\n0\n2\nB0\n70\n0\n10\n0\n20\n0\n30\n0\n";
    for (int k = 0; k < 500; ++k)
        entitaDelBlocco(blocks, k, -step / 2, -step / 2, step * 0.9);
    blocks += "0\nENDBLK\n8\n0\n";
    for (int l = 1; l <= levels; ++l) {
        blocks += "0\nBLOCK\n8\n0\n2\nB" + QByteArray::number(l) + "\n70\n0\n10\n0\n20\n0\n30\n0\n";
        blocks += "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n" + n(step / 4) + "\n21\n0\n31\n0\n";
        blocks += "0\nINSERT\n8\n0\n2\nB" + QByteArray::number(l - 1) + "\n10\n0\n20\n0\n30\n0\n50\n3\n";
        blocks += "0\nENDBLK\n8\n0\n";
    }
    for (int i = 0; i < inserts; ++i) {
        const double x = left + (i % side + 0.5) * step, y = bottom + (i / side + 0.5) * step;
        if (flat) {
            for (int k = 0; k < 500; ++k)
                entitaDelBlocco(entities, k, x - step * 0.45, y - step * 0.45, step * 0.9);
            for (int l = 0; l < levels; ++l)
                entities += "0\nLINE\n8\n0\n10\n" + n(x) + "\n20\n" + n(y) + "\n30\n0\n11\n" + n(x + step / 4) +
                            "\n21\n" + n(y) + "\n31\n0\n";
            continue;
        }
        const bool twoByOne = i % 4 == 0;
        entities += "0\nINSERT\n8\n0\n2\nB" + QByteArray::number(levels) + "\n10\n" + n(x) + "\n20\n" + n(y) +
                    "\n30\n0\n41\n" + n(twoByOne ? 1.0 : 0.9) + "\n42\n" + n(twoByOne ? 0.5 : 0.9) + "\n50\n" +
                    n((i * 7) % 360) + "\n";
    }
    QByteArray out = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$INSUNITS\n70\n5\n0\nENDSEC\n";
    out += "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n";
    out += "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

int metaBlocchi(const BenchHome& home, int runs, bool mille)
{
    QTextStream out(stdout);
    const QRectF area = areaLavoro();
    struct Caso
    {
        int inserts, levels;
    };
    std::vector<std::pair<double, double>> growth;
    std::vector<Caso> casi{{100, 0}, {178, 0}, {316, 0}, {100, 10}};
    if (mille)
        casi.insert(casi.begin() + 3, Caso{1000, 0});
    for (const Caso& c : casi) {
        const int entities = c.inserts * (500 + c.levels);
        const QString dxf = home.path() + QStringLiteral("/blocchi-%1-%2.dxf").arg(c.inserts).arg(c.levels);
        const QString flat = home.path() + QStringLiteral("/piatto-%1-%2.dxf").arg(c.inserts).arg(c.levels);
        if (!scriviBlocchi(dxf, c.inserts, c.levels, false, area) || !scriviBlocchi(flat, c.inserts, c.levels, true, area))
            return 1;
        Fresco b, f;
        // Interleaved, so that the machine's load falls on both alike.
        for (int r = 0; r < runs; ++r) {
            if (!fresco(QStringLiteral("--importa"), dxf, QString(), 1, b) ||
                !fresco(QStringLiteral("--importa"), flat, QString(), 1, f)) {
                out << "import failed at " << c.inserts << '\n';
                return 1;
            }
        }
        const double mb = median(b.ms), mf = median(f.ms);
        out << QStringLiteral("%1 inserts, %2 levels, %3 exploded entities (DXF %4 MB): import to first paint %5 ms, "
                              "%6 us per exploded entity, %7 items, peak %8 MB; flat, the same entities "
                              "(DXF %9 MB): %10 ms, %11 us per entity, peak %12 MB; ratio %13\n")
                   .arg(c.inserts)
                   .arg(c.levels)
                   .arg(entities)
                   .arg(QFileInfo(dxf).size() / 1e6, 0, 'f', 2)
                   .arg(mb, 0, 'f', 0)
                   .arg(mb * 1e3 / entities, 0, 'f', 2)
                   .arg(b.elementi)
                   .arg(b.picco / 1024.0, 0, 'f', 0)
                   .arg(QFileInfo(flat).size() / 1e6, 0, 'f', 1)
                   .arg(mf, 0, 'f', 0)
                   .arg(mf * 1e3 / entities, 0, 'f', 2)
                   .arg(f.picco / 1024.0, 0, 'f', 0)
                   .arg(mb / mf, 0, 'f', 2);
        out.flush();
        if (c.levels == 0)
            growth.emplace_back(entities, mb);
        QFile::remove(dxf);
        QFile::remove(flat);
    }
    esponente(out, "the block import", growth);
    return 0;
}

// count hatches (patterns distinct patterns, in turn), or dimensions
// (patterns 0), or the hatches' outlines as polylines (patterns -1), one to
// a cell over the area.
bool scriviTratteggi(const QString& path, int count, int patterns, const QRectF& area)
{
    const auto n = [](double v) { return QByteArray::number(v, 'g', 12); };
    const int side = int(std::ceil(std::sqrt(double(count))));
    const double step = std::min(area.width(), area.height()) / side;
    const double left = area.left(), bottom = -area.bottom();
    QByteArray out = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$INSUNITS\n70\n5\n0\nENDSEC\n"
                     "0\nSECTION\n2\nENTITIES\n";
    const auto quadrato = [&](double x0, double y0, double a) -> QByteArray {
        return "10\n" + n(x0) + "\n20\n" + n(y0) + "\n10\n" + n(x0 + a) + "\n20\n" + n(y0) + "\n10\n" + n(x0 + a) +
               "\n20\n" + n(y0 + a) + "\n10\n" + n(x0) + "\n20\n" + n(y0 + a) + "\n";
    };
    for (int i = 0; i < count; ++i) {
        const double x = left + (i % side) * step, y = bottom + (i / side) * step;
        const double a = step * 0.8, b = step * 0.3;
        if (patterns < 0) {
            for (const auto& q : {std::make_pair(0.0, a), std::make_pair((a - b) / 2, b)})
                out += "0\nLWPOLYLINE\n8\nTratteggi\n90\n4\n70\n1\n" + quadrato(x + q.first, y + q.first, q.second);
        } else if (patterns == 0) {
            const bool aligned = i % 2 == 0;
            out += "0\nDIMENSION\n8\nQuote\n100\nAcDbDimension\n2\n*D\n10\n" + n(x + a) + "\n20\n" + n(y + b) +
                   "\n30\n0\n11\n" + n(x + a / 2) + "\n21\n" + n(y + b) + "\n31\n0\n70\n" + (aligned ? "33" : "32") +
                   "\n3\nStandard\n100\n" + (aligned ? "AcDbAlignedDimension" : "AcDbRotatedDimension") +
                   "\n13\n" + n(x) + "\n23\n" + n(y) + "\n33\n0\n14\n" + n(x + a) + "\n24\n" +
                   n(y + (aligned ? a / 3 : 0)) + "\n34\n0\n50\n" + (aligned ? "0" : n((i / 2) % 4 * 90)) + "\n";
        } else {
            const int p = i % patterns;
            out += "0\nHATCH\n8\nTratteggi\n100\nAcDbHatch\n10\n0\n20\n0\n30\n0\n2\nP" + QByteArray::number(p) +
                   "\n70\n0\n71\n0\n91\n2\n";
            out += "92\n3\n72\n0\n73\n1\n93\n4\n" + quadrato(x, y, a);
            out += "92\n2\n72\n0\n73\n1\n93\n4\n" + quadrato(x + (a - b) / 2, y + (a - b) / 2, b);
            // Two lines a pattern at its own angle, all as dense, so that
            // the paint is alike whatever the count of patterns.
            const double angle = 180.0 * p / std::max(patterns, 1), gap = step * 0.08;
            out += "75\n0\n76\n1\n52\n" + n(angle) + "\n41\n1\n77\n0\n78\n2\n";
            for (double turn : {0.0, 90.0})
                out += "53\n" + n(angle + turn) + "\n43\n0\n44\n0\n45\n0\n46\n" + n(gap) + "\n79\n2\n49\n" +
                       n(gap) + "\n49\n" + n(-gap / 2) + "\n";
            out += "98\n0\n";
        }
    }
    out += "0\nENDSEC\n0\nEOF\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

int metaTratteggi(const BenchHome& home, int runs)
{
    QTextStream out(stdout);
    const QRectF area = areaLavoro();
    const int count = 10000;
    struct Caso
    {
        const char* nome;
        int patterns;
    };
    const std::vector<Caso> casi{{"polylines (the reference)", -1}, {"hatches of 10 patterns", 10},
                                 {"hatches of 1000 patterns", 1000}, {"dimensions", 0}};
    std::vector<double> medie;
    for (const Caso& c : casi) {
        const QString dxf = home.path() + QStringLiteral("/tratteggi-%1.dxf").arg(c.patterns);
        if (!scriviTratteggi(dxf, count, c.patterns, area))
            return 1;
        Fresco f;
        for (int r = 0; r < runs; ++r) {
            if (!fresco(QStringLiteral("--importa-riempimenti"), dxf, QString(), 1, f)) {
                out << "import failed: " << c.nome << '\n';
                return 1;
            }
        }
        const double ms = median(f.ms);
        medie.push_back(ms);
        out << QStringLiteral("%1 %2 (DXF %3 MB): import to first paint %4 ms, %5 us per entity, %6 items, "
                              "peak %7 MB; ratio to the polylines %8\n")
                   .arg(count)
                   .arg(QLatin1String(c.nome))
                   .arg(QFileInfo(dxf).size() / 1e6, 0, 'f', 2)
                   .arg(ms, 0, 'f', 0)
                   .arg(ms * 1e3 / count, 0, 'f', 1)
                   .arg(f.elementi)
                   .arg(f.picco / 1024.0, 0, 'f', 0)
                   .arg(ms / medie.front(), 0, 'f', 2);
        out.flush();
        QFile::remove(dxf);
    }
    out << QStringLiteral("hatches of 1000 patterns against 10: ratio %1\n").arg(medie.at(2) / medie.at(1), 0, 'f', 2);
    return 0;
}

// count quadrilaterals in a grid over the area: as closed polylines
// (kind 0), as 3D faces (kind 1), or as the faces of one polyface mesh
// (kind 2).
bool scriviFacce(const QString& path, int count, int kind, const QRectF& area)
{
    const auto n = [](double v) { return QByteArray::number(v, 'g', 12); };
    const int side = int(std::ceil(std::sqrt(double(count))));
    const double step = std::min(area.width(), area.height()) / (side + 1);
    const double left = area.left(), bottom = -area.bottom();
    QByteArray out = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$INSUNITS\n70\n5\n0\nENDSEC\n"
                     "0\nSECTION\n2\nENTITIES\n";
    const auto z = [](int i, int j) { return double((i * 7 + j * 3) % 11); };
    if (kind == 2) {
        const int vertices = (side + 1) * (side + 1);
        out += "0\nPOLYLINE\n8\nFacce\n66\n1\n70\n64\n71\n" + QByteArray::number(vertices) + "\n72\n" +
               QByteArray::number(count) + "\n";
        for (int i = 0; i <= side; ++i) {
            for (int j = 0; j <= side; ++j)
                out += "0\nVERTEX\n8\nFacce\n10\n" + n(left + j * step) + "\n20\n" + n(bottom + i * step) +
                       "\n30\n" + n(z(i, j)) + "\n70\n192\n";
        }
        for (int f = 0; f < count; ++f) {
            const int i = f / side, j = f % side;
            const int a = i * (side + 1) + j + 1;
            out += "0\nVERTEX\n8\nFacce\n10\n0\n20\n0\n30\n0\n70\n128\n71\n" + QByteArray::number(a) +
                   "\n72\n" + QByteArray::number(a + 1) + "\n73\n" + QByteArray::number(a + side + 2) + "\n74\n" +
                   QByteArray::number(a + side + 1) + "\n";
        }
        out += "0\nSEQEND\n8\nFacce\n";
    } else {
        for (int f = 0; f < count; ++f) {
            const int i = f / side, j = f % side;
            const double x = left + j * step, y = bottom + i * step, a = step * 0.8;
            if (kind == 0) {
                out += "0\nLWPOLYLINE\n8\nFacce\n90\n4\n70\n1\n10\n" + n(x) + "\n20\n" + n(y) + "\n10\n" +
                       n(x + a) + "\n20\n" + n(y) + "\n10\n" + n(x + a) + "\n20\n" + n(y + a) + "\n10\n" + n(x) +
                       "\n20\n" + n(y + a) + "\n";
            } else {
                out += "0\n3DFACE\n8\nFacce\n10\n" + n(x) + "\n20\n" + n(y) + "\n30\n" + n(z(i, j)) + "\n11\n" +
                       n(x + a) + "\n21\n" + n(y) + "\n31\n" + n(z(i, j + 1)) + "\n12\n" + n(x + a) + "\n22\n" +
                       n(y + a) + "\n32\n" + n(z(i + 1, j + 1)) + "\n13\n" + n(x) + "\n23\n" + n(y + a) +
                       "\n33\n" + n(z(i + 1, j)) + "\n";
            }
        }
    }
    out += "0\nENDSEC\n0\nEOF\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

int metaFacce(const BenchHome& home, int runs)
{
    QTextStream out(stdout);
    const QRectF area = areaLavoro();
    struct Caso
    {
        const char* nome;
        int count, kind;
    };
    const std::vector<Caso> casi{{"closed polylines (the reference)", 10000, 0}, {"3D faces", 10000, 1},
                                 {"faces of one polyface mesh", 10000, 2}, {"faces of one polyface mesh", 100000, 2}};
    std::vector<double> perFaccia;
    for (const Caso& c : casi) {
        const QString dxf = home.path() + QStringLiteral("/facce-%1-%2.dxf").arg(c.kind).arg(c.count);
        if (!scriviFacce(dxf, c.count, c.kind, area))
            return 1;
        Fresco f;
        if (!fresco(QStringLiteral("--importa"), dxf, QString(), runs, f)) {
            out << "import failed: " << c.nome << '\n';
            return 1;
        }
        const double ms = median(f.ms);
        perFaccia.push_back(ms * 1e3 / c.count);
        out << QStringLiteral("%1 %2 (DXF %3 MB): import to first paint %4 ms, %5 us per face, %6 items, "
                              "peak %7 MB; per face against the polylines %8\n")
                   .arg(c.count)
                   .arg(QLatin1String(c.nome))
                   .arg(QFileInfo(dxf).size() / 1e6, 0, 'f', 2)
                   .arg(ms, 0, 'f', 0)
                   .arg(perFaccia.back(), 0, 'f', 1)
                   .arg(f.elementi)
                   .arg(f.picco / 1024.0, 0, 'f', 0)
                   .arg(perFaccia.back() / perFaccia.front(), 0, 'f', 2);
        out.flush();
        QFile::remove(dxf);
    }
    out << QStringLiteral("per face, mesh of 100000 against 10000: ratio %1\n")
               .arg(perFaccia.at(3) / perFaccia.at(2), 0, 'f', 2);
    return 0;
}

// ezdxf reading path in a fresh interpreter: its time in ms and peak in
// KiB, false when ezdxf is not there or the read failed.
bool ezdxfLegge(const QString& path, double& ms, qint64& peakKiB)
{
    QProcess python;
    // Debian's interpreter, which has its ezdxf.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, time, resource\n"
                                 "import ezdxf\n"
                                 "t = time.perf_counter()\n"
                                 "doc = ezdxf.readfile(sys.argv[1])\n"
                                 "n = len(doc.modelspace())\n"
                                 "print((time.perf_counter() - t) * 1000, n, "
                                 "resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)\n"),
                  path});
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        return false;
    const QList<QByteArray> w = python.readAllStandardOutput().trimmed().split(' ');
    if (w.size() != 3)
        return false;
    ms = w.at(0).toDouble();
    peakKiB = w.at(2).toLongLong();
    return true;
}

// LibreCAD's dxf2pdf drawing path into a PDF, when it is installed: its
// time in ms and peak in KiB, through Debian's interpreter, which tells a
// child's peak.
bool libreCadDisegna(const QString& path, const QString& pdf, double& ms, qint64& peakKiB)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dxf2pdf"));
    if (program.isEmpty())
        return false;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import resource, subprocess, sys, time\n"
                                 "t = time.perf_counter()\n"
                                 "r = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, "
                                 "stderr=subprocess.DEVNULL)\n"
                                 "print((time.perf_counter() - t) * 1000, r.returncode, "
                                 "resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)\n"),
                  program, QStringLiteral("-a"), QStringLiteral("-o"), pdf, path});
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        return false;
    const QList<QByteArray> w = python.readAllStandardOutput().trimmed().split(' ');
    if (w.size() != 3 || w.at(1) != "0")
        return false;
    ms = w.at(0).toDouble();
    peakKiB = w.at(2).toLongLong();
    return true;
}

// ezdxf reading and LibreCAD drawing the same file, runs times each where
// installed (medians, peak the largest), printed beside the import's time
// ms and peak importKiB.
void accantoAltri(QTextStream& out, const QString& dxf, const QString& pdf, int runs, double ms,
                  qint64 importKiB)
{
    for (int who = 0; who < 2; ++who) {
        std::vector<double> times;
        qint64 peak = 0;
        for (int r = 0; r < runs; ++r) {
            double t = 0;
            qint64 p = 0;
            if (!(who == 0 ? ezdxfLegge(dxf, t, p) : libreCadDisegna(dxf, pdf, t, p)))
                break;
            times.push_back(t);
            peak = std::max(peak, p);
        }
        const QString name = who == 0 ? QStringLiteral("ezdxf reading") : QStringLiteral("LibreCAD's dxf2pdf drawing");
        if (times.empty()) {
            out << "  " << name << ": not installed, or it could not read the file\n";
            continue;
        }
        out << QStringLiteral("  %1, the same: %2 ms, peak %3 MB; import / it %4, memory %5\n")
                   .arg(name)
                   .arg(median(times), 0, 'f', 0)
                   .arg(peak / 1024.0, 0, 'f', 0)
                   .arg(ms / median(times), 0, 'f', 2)
                   .arg(double(importKiB) / std::max<qint64>(1, peak), 0, 'f', 2);
    }
    out.flush();
}

// The drawings users bring, each imported as above in a fresh process:
// plans of 100,000, 300,000 and 1,000,000 entities (60 % lines, 20 %
// polylines, 10 % texts, 10 % inserts of 40 blocks of 10 to 50 parts) and
// 3,000 inserts of a 50-line cupboard, beside ezdxf reading them and
// LibreCAD drawing them where installed; and blocks that multiply into
// 10^12 lines, which are refused, with the time the refusal takes.
int metaLimiti(const BenchHome& home, int runs)
{
    QTextStream out(stdout);
    const QRectF area = areaLavoro();
    const double side = std::min(area.width(), area.height());
    // Drawing y runs up, the plan's down.
    const double x0 = area.left(), y0 = -area.bottom();
    struct Caso
    {
        QString nome;
        QByteArray dxf;
        qint64 entita;
    };
    out << "Imports, read to first paint in a fresh process, median of " << runs
        << " (one for the largest); the questions (answered no) and messages they met\n";
    // A plan of n entities; the cupboards for -3000; the blocks for 0.
    const auto caso = [&](int n) {
        if (n > 0)
            return Caso{QStringLiteral("plan of %1 entities").arg(n), PianteDxf::pianta(n, side, x0, y0),
                        n / 10 * 9 + PianteDxf::partiPianta(n)};
        if (n < 0)
            return Caso{QStringLiteral("%1 inserts of a 50-line cupboard").arg(-n),
                        PianteDxf::arredi(-n, 50, side, x0, y0), qint64(-n) * 50};
        return Caso{QStringLiteral("blocks multiplying into 10^12 lines"), PianteDxf::moltiplicato(12, 10),
                    qint64(1000000000001)};
    };
    for (int n : {100000, 300000, 1000000, -3000, 0}) {
        const Caso c = caso(n);
        const QString dxf = home.path() + QStringLiteral("/limiti.dxf");
        QFile file(dxf);
        if (!file.open(QIODevice::WriteOnly) || file.write(c.dxf) != c.dxf.size())
            return 1;
        file.close();
        Fresco imp;
        if (!fresco(QStringLiteral("--importa"), dxf, QString(), n >= 1000000 ? 1 : runs, imp)) {
            out << c.nome << ": the import failed\n";
            return 1;
        }
        const double i = median(imp.ms);
        out << QStringLiteral("%1 (%2 entities made, DXF %3 MB): %4 ms, %5 items, peak %6 MB\n")
                   .arg(c.nome)
                   .arg(c.entita)
                   .arg(c.dxf.size() / 1e6, 0, 'f', 2)
                   .arg(i, 0, 'f', 0)
                   .arg(imp.elementi)
                   .arg(imp.picco / 1024.0, 0, 'f', 0);
        for (const QString& m : qAsConst(imp.messaggi))
            out << "  said: " << m << '\n';
        if (imp.messaggi.isEmpty())
            out << "  no question, no message\n";
        if (n == 0) {
            out.flush();
            continue;
        }
        accantoAltri(out, dxf, home.path() + QStringLiteral("/limiti.pdf"), 1, i, imp.picco);
        out.flush();
    }
    return 0;
}

int metaMisto(const BenchHome& home, const std::vector<int>& sizes, int runs)
{
    QTextStream out(stdout);
    const QRectF area = areaLavoro();
    const double side = std::min(area.width(), area.height());
    std::vector<std::pair<double, double>> imports;
    for (int count : sizes) {
        const QString dxf = home.path() + QStringLiteral("/misto-%1.dxf").arg(count);
        const QByteArray text = PianteDxf::pianta(count, side, area.left(), -area.bottom());
        QFile file(dxf);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return 1;
        file.close();
        const int n = count >= 1000000 ? 1 : runs;
        Fresco imp;
        if (!fresco(QStringLiteral("--importa"), dxf, QString(), n, imp)) {
            out << "import failed at " << count << '\n';
            return 1;
        }
        const double i = median(imp.ms);
        out << QStringLiteral("%1 entities with 10 % inserts of 40 blocks of 10 to 50 parts (%2 made), DXF %3 MB: "
                              "import, read to first paint %4 ms (%5 us/entity), %6 items, peak %7 MB\n")
                   .arg(count)
                   .arg(count / 10 * 9 + PianteDxf::partiPianta(count))
                   .arg(text.size() / 1e6, 0, 'f', 1)
                   .arg(i, 0, 'f', 0)
                   .arg(i * 1e3 / count, 0, 'f', 1)
                   .arg(imp.elementi)
                   .arg(imp.picco / 1024.0, 0, 'f', 0);
        for (const QString& m : qAsConst(imp.messaggi))
            out << "  said: " << m << '\n';
        accantoAltri(out, dxf, home.path() + QStringLiteral("/misto.pdf"), n, i, imp.picco);
        imports.emplace_back(count, i);
        QFile::remove(dxf);
    }
    esponente(out, "the import", imports);
    return 0;
}

// The lines drawn on the view by the memory half.
constexpr int kDisegnati = 4000;

// Heap in use, in bytes, as malloc counts it: what the process holds for
// its objects, whatever the pages it keeps.
qint64 heapInUso()
{
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks) + qint64(m.hblkhd);
}

// The fresh process of the memory half: "--memoria-importa DXF" imports the
// file (as aperturaFresca), "--memoria-apri VLTC" opens a document, and
// "--memoria-disegna N" draws N segments with the line tool on the window's
// view; each prints "memoria elements heapBytes heapBytesWithoutHistory",
// the heap over the shown window's before.
int memoriaFresca(const BenchHome& home, const QString& mode, const QString& arg, const QString& save)
{
    QTextStream out(stdout);
    auto window = std::make_unique<MainWindow>();
    Conferma conferma;
    qApp->installEventFilter(&conferma);
    int made = 0;
    qint64 before = 0;
    if (mode == QLatin1String("--memoria-disegna")) {
        if (!showQuietWindow(*window))
            return 1;
        quietDrawingWindow(*window);
        window->modoOperativo = modoSegmentoLibero;
        window->gPOG.selUltimoElem = true;
        QCoreApplication::processEvents();
        malloc_trim(0);
        before = heapInUso();
        const int n = arg.toInt();
        Scene* s = window->scene();
        s->setMode(kDrawLine);
        const QRectF shown = window->view()->mapToScene(window->view()->viewport()->rect()).boundingRect();
        const int side = int(std::ceil(std::sqrt(double(n))));
        const qreal step = std::min(shown.width(), shown.height()) * 0.8 / side;
        for (int i = 0; i < n; ++i) {
            const QPointF a = shown.topLeft() + QPointF(shown.width() * 0.1 + (i % side) * step,
                                                        shown.height() * 0.1 + (i / side) * step);
            const QPointF b = a + QPointF(step * 0.8, step * 0.5);
            viewPressAt(window.get(), a);
            viewDragTo(window.get(), (a + b) / 2);
            viewDragTo(window.get(), b);
            viewReleaseAt(window.get(), b);
            // A user's pace lets the queued work run between two lines.
            if (i % 64 == 63)
                QCoreApplication::processEvents();
        }
        s->setMode(kSelectObject);
    } else {
        window->resize(1600, 1000);
        window->show();
        QCoreApplication::processEvents();
        tuttaLArea(*window);
        QCoreApplication::processEvents();
        malloc_trim(0);
        before = heapInUso();
        if (mode == QLatin1String("--memoria-importa")) {
            ImportaDxfDwg(window.get(), arg);
        } else {
            bool ok = false;
            CSerialize::loadGraphics(arg, window->scene(), &ok);
            if (!ok)
                return 1;
            tuttaLArea(*window);
        }
    }
    dipinto(*window);
    made = elementiDi(*window);
    malloc_trim(0);
    const qint64 with = heapInUso() - before;
    window->undoStack->clear();
    QCoreApplication::processEvents();
    malloc_trim(0);
    const qint64 without = heapInUso() - before;
    if (!save.isEmpty() && !CSerialize::saveGraphics(save, window.get()))
        return 1;
    out << "memoria " << made << ' ' << with << ' ' << without << '\n';
    out.flush();
    home.leaveNow();
}

// runs fresh processes of mode on arg: the median bytes per element of the
// expected count, with and without the undo history; false on failure.
bool memoriaMediana(const QString& mode, const QString& arg, const QString& save, int runs, int expected,
                    double& with, double& without, QTextStream& out)
{
    std::vector<double> a, b;
    for (int r = 0; r < runs; ++r) {
        QProcess child;
        QStringList args{mode, arg};
        if (!save.isEmpty() && r == 0)
            args << save;
        child.start(QCoreApplication::applicationFilePath(), args);
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            out << mode << " failed\n" << child.readAllStandardError();
            return false;
        }
        const QList<QByteArray> w = child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
        // An import gives its drawing's entities as one element of the floor;
        // each line drawn is one.
        const bool drawn = mode == QLatin1String("--memoria-disegna");
        if (w.size() != 4 || w.at(0) != "memoria" || w.at(1).toInt() < 1 || (drawn && w.at(1).toInt() != expected)) {
            out << mode << " made " << w.join(' ') << "\n";
            return false;
        }
        a.push_back(w.at(2).toDouble() / expected);
        b.push_back(w.at(3).toDouble() / expected);
    }
    with = median(a);
    without = median(b);
    return true;
}

// ezdxf's peak reading path over its interpreter's with ezdxf loaded, in
// bytes per entity; false when ezdxf is not there.
bool ezdxfPerEntita(const QString& path, double& bytes)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, resource\n"
                                 "import ezdxf\n"
                                 "r = lambda: resource.getrusage(resource.RUSAGE_SELF).ru_maxrss\n"
                                 "a = r()\n"
                                 "doc = ezdxf.readfile(sys.argv[1])\n"
                                 "n = len(doc.modelspace())\n"
                                 "print(n, (r() - a) * 1024)\n"),
                  path});
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        return false;
    const QList<QByteArray> w = python.readAllStandardOutput().trimmed().split(' ');
    if (w.size() != 2 || w.at(0).toInt() <= 0)
        return false;
    bytes = w.at(1).toDouble() / w.at(0).toInt();
    return true;
}

int metaMemoria(const BenchHome& home, int count, int runs)
{
    QTextStream out(stdout);
    const QRectF area = areaLavoro();
    const QString dxf = home.path() + QStringLiteral("/linee-%1.dxf").arg(count);
    const QString vltc = home.path() + QStringLiteral("/linee-%1.vltc").arg(count);
    if (!scriviDaImportare(dxf, count, area, true))
        return 1;
    out << "memory of a plain segment with its label, heap bytes per element over the shown window's, "
        << "medians of " << runs << " fresh processes:\n";
    double with = 0, without = 0;
    if (!memoriaMediana(QStringLiteral("--memoria-importa"), dxf, vltc, runs, count, with, without, out))
        return 1;
    out << QStringLiteral("  %1 lines of a DXF imported and painted: %2 bytes (%3 without the undo history)\n")
               .arg(count)
               .arg(with, 0, 'f', 0)
               .arg(without, 0, 'f', 0);
    double opened = 0, openedWithout = 0;
    if (!memoriaMediana(QStringLiteral("--memoria-apri"), vltc, QString(), runs, count, opened, openedWithout, out))
        return 1;
    out << QStringLiteral("  the same saved as a document, opened and painted: %1 bytes\n").arg(openedWithout, 0, 'f', 0);
    // As many as the view holds apart: a press on the last one's grips
    // would drag them instead of drawing.
    const int drawn = std::min(count, kDisegnati);
    double drawnWith = 0, drawnWithout = 0;
    if (!memoriaMediana(QStringLiteral("--memoria-disegna"), QString::number(drawn), QString(), runs, drawn,
                        drawnWith, drawnWithout, out))
        return 1;
    out << QStringLiteral("  %1 drawn with the line tool on the view: %2 bytes (%3 without the undo history)\n")
               .arg(drawn)
               .arg(drawnWith, 0, 'f', 0)
               .arg(drawnWithout, 0, 'f', 0);
    double ezdxf = 0;
    if (ezdxfPerEntita(dxf, ezdxf))
        out << QStringLiteral("  reference, ezdxf reading the DXF: %1 bytes per entity; ratios %2 imported, %3 drawn\n")
                   .arg(ezdxf, 0, 'f', 0)
                   .arg(with / ezdxf, 0, 'f', 2)
                   .arg(drawnWith / ezdxf, 0, 'f', 2);
    else
        out << "  reference, ezdxf: not installed\n";
    out << "  goal: 1536 bytes a plain element\n";
    QFile::remove(dxf);
    QFile::remove(vltc);
    return 0;
}

int metaImport(const BenchHome& home, const std::vector<int>& sizes, int runs)
{
    QTextStream out(stdout);
    const QRectF area = areaLavoro();
    std::vector<std::pair<double, double>> imports;
    for (int n : sizes) {
        const QString dxf = home.path() + QStringLiteral("/import-%1.dxf").arg(n);
        const QString vltc = home.path() + QStringLiteral("/import-%1.vltc").arg(n);
        if (!scriviDaImportare(dxf, n, area))
            return 1;
        const int volte = n >= 1000000 ? 1 : runs;
        Fresco imp, doc;
        if (!fresco(QStringLiteral("--importa"), dxf, vltc, volte, imp)
            || !fresco(QStringLiteral("--apri"), vltc, QString(), volte, doc)) {
            out << "import or open failed at " << n << '\n';
            return 1;
        }
        const double i = median(imp.ms), d = median(doc.ms);
        out << QStringLiteral("%1 entities, DXF %2 MB: import, read to first paint %3 ms (%4 us/entity), %5 "
                              "items, peak %6 MB; the same as a document (%7 MB) opened and painted %8 ms "
                              "(%9 us/entity), peak %10 MB; ratio %11\n")
                   .arg(n)
                   .arg(QFileInfo(dxf).size() / 1e6, 0, 'f', 1)
                   .arg(i, 0, 'f', 0)
                   .arg(i * 1e3 / n, 0, 'f', 1)
                   .arg(imp.elementi)
                   .arg(imp.picco / 1024.0, 0, 'f', 0)
                   .arg(QFileInfo(vltc).size() / 1e6, 0, 'f', 1)
                   .arg(d, 0, 'f', 0)
                   .arg(d * 1e3 / n, 0, 'f', 1)
                   .arg(doc.picco / 1024.0, 0, 'f', 0)
                   .arg(i / d, 0, 'f', 2);
        accantoAltri(out, dxf, home.path() + QStringLiteral("/import.pdf"), volte, i, imp.picco);
        imports.emplace_back(n, i);
        QFile::remove(dxf);
        QFile::remove(vltc);
    }
    esponente(out, "the import", imports);
    return 0;
}

// In a process of its own: count walls with a window and a slab, then the
// 3D export in both choices and the plan export, fill and write apart.
int modello3D(const BenchHome& home, int count)
{
    QTextStream out(stdout);
    MainWindow w;
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(&w);
    floor->setNomeLuc(QStringLiteral("Piano terra"));
    w.scene()->addItem(floor);
    floor->setIxSfondo(-1);
    floor->setLcVis3D(true);
    w.mainHdl = {floor};
    w.pnAtt = 0;
    w.gPOF.visSoloPnAtt3D = false;
    w.defaultOpening()->setPortaSI(false);
    const QRectF area = w.gPOG.areaLavoro;
    const int side = int(std::ceil(std::sqrt(double(count))));
    const double sx = area.width() / side, sy = area.height() / side;
    for (int i = 0; i < count; ++i) {
        auto* wall = new CTipoMurRec(floor, &w);
        wall->setPos(area.left() + (i % side) * sx, area.top() + (i / side) * sy);
        wall->setAxe(QPointF(0, 0), QPointF(sx * 0.8, 0));
        wall->setSpessP(sy * 0.05, sy * 0.05);
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        wall->addOpeningNew(sx * 0.2, sx * 0.3, w.defaultOpening());
    }
    auto* slab = new CTipoSolSpezRec(floor, &w);
    slab->setPolygon(QPolygonF(area));
    slab->mz = QVector<double>(slab->polygon().size(), 0);
    slab->setTipo3D(solaio);

    ExHostAppServices services;
    const QString target = home.path() + QStringLiteral("/modello.dxf");
    struct Misura
    {
        std::vector<double> fill, write;
        quint64 facce = 0;
        int entita = 0;
    };
    const auto scrivi = [&](OdDbDatabase* db, Misura& m, QElapsedTimer& clock) {
        clock.restart();
        {
            OdWrFileBuf buf;
            buf.open(OdString(target));
            db->writeFile(&buf, OdDb::kDxf, OdDb::vAC32, true, 16);
        }
        m.write.push_back(clock.nsecsElapsed() / 1e6);
        m.entita = int(OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject())->entities().size());
    };
    Misura facce, poligoni, pianta;
    for (int r = 0; r < kRipetizioni; ++r) {
        for (Misura* m : {&facce, &poligoni}) {
            QElapsedTimer clock;
            clock.start();
            OdDbDatabasePtr db = services.createDatabase(true, OdDb::kEnglish);
            DbFiller filler;
            filler.setSplitter(m == &facce);
            filler.fillDatabase3D(db.get(), &w, target);
            m->fill.push_back(clock.nsecsElapsed() / 1e6);
            m->facce = filler.facceScritte3D();
            scrivi(db.get(), *m, clock);
        }
        QElapsedTimer clock;
        clock.start();
        OdDbDatabasePtr db = services.createDatabase(true, OdDb::kEnglish);
        DbFiller().fillDatabase(db.get(), nullptr, &w, target, false, nullptr, QStringLiteral("jpg"));
        pianta.fill.push_back(clock.nsecsElapsed() / 1e6);
        scrivi(db.get(), pianta, clock);
    }
    const double pf = median(pianta.fill), pw = median(pianta.write);
    double perFaccia[2] = {0, 0};
    int k = 0;
    for (const Misura* m : {&facce, &poligoni}) {
        const double fi = median(m->fill), wr = median(m->write);
        perFaccia[k] = (fi + wr) * 1e3 / std::max<quint64>(1, m->facce);
        out << QStringLiteral("%1 walls with a window and a slab, 3D as \"%2\": %3 faces, fill %4 ms + write %5 ms "
                              "= %6 us/face; beside the plan export (%7 entities, %8 ms): ratio %9\n")
                   .arg(count)
                   .arg(k == 0 ? QStringLiteral("Facce") : QStringLiteral("Poligoni 3D"))
                   .arg(m->facce)
                   .arg(fi, 0, 'f', 1)
                   .arg(wr, 0, 'f', 1)
                   .arg(perFaccia[k], 0, 'f', 2)
                   .arg(pianta.entita)
                   .arg(pf + pw, 0, 'f', 1)
                   .arg((fi + wr) / (pf + pw), 0, 'f', 2);
        ++k;
    }
    out << "#modello3d " << count << ' ' << perFaccia[0] << ' ' << perFaccia[1] << '\n';
    out.flush();
    w.mainHdl.clear();
    w.scene()->removeItem(floor);
    delete floor;
    home.leaveNow();
    return 0;
}

// Both sizes in processes of their own; the time per face from the
// smaller to the larger.
int metaModello3D(const QString& program, QTextStream& out)
{
    std::vector<std::array<double, 3>> punti;
    for (int count : {1000, 10000}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(program, {QStringLiteral("--modello3d-una"), QString::number(count)});
        if (!run.waitForFinished(-1) || run.exitCode() != 0)
            return 1;
        for (const QByteArray& line : run.readAllStandardOutput().split('\n')) {
            if (line.startsWith("#modello3d ")) {
                const QList<QByteArray> f = line.split(' ');
                punti.push_back({f.value(1).toDouble(), f.value(2).toDouble(), f.value(3).toDouble()});
            } else if (!line.isEmpty()) {
                out << line << '\n';
            }
        }
        out.flush();
    }
    if (punti.size() == 2)
        out << QStringLiteral("time per face, 10,000 walls / 1,000 walls: \"Facce\" %1, \"Poligoni 3D\" %2\n")
                   .arg(punti[1][1] / punti[0][1], 0, 'f', 2)
                   .arg(punti[1][2] / punti[0][2], 0, 'f', 2);
    out.flush();
    return 0;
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
    esponente(out, "the export's fill plus write", punti);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    if (argc >= 2 && (QByteArray(argv[1]) == "--pianta" || QByteArray(argv[1]) == "--esporta"
                      || QByteArray(argv[1]) == "--solo-export" || QByteArray(argv[1]) == "--modello3d"
                      || QByteArray(argv[1]) == "--modello3d-una")) {
        QApplication gui(argc, argv);
        const QStringList a = gui.arguments();
        if (a.at(1) == QLatin1String("--modello3d-una") && a.size() == 3)
            return modello3D(home, a.at(2).toInt());
        if (a.at(1) == QLatin1String("--modello3d")) {
            QTextStream out(stdout);
            return metaModello3D(gui.applicationFilePath(), out);
        }
        if (a.at(1) == QLatin1String("--pianta") && a.size() == 4)
            return scriviPianta(a.at(2), a.at(3).toInt()) ? 0 : 1;
        if (a.at(1) == QLatin1String("--esporta") && a.size() == 4)
            return esporta(home, a.at(2), a.at(3).toInt());
        QTextStream out(stdout);
        return esportazioni(gui.applicationFilePath(), home, out);
    }
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args.first() == QLatin1String("--una"))
        return una(home, args.at(1).toInt());
    if (args.size() >= 2 && args.first().startsWith(QLatin1String("--memoria-")))
        return memoriaFresca(home, args.at(0), args.at(1), args.value(2));
    if (!args.isEmpty() && args.first() == QLatin1String("--memoria")) {
        int count = 100000;
        int runs = 3;
        for (int k = 1; k < args.size(); ++k) {
            if (args.at(k) == QLatin1String("--count") && k + 1 < args.size())
                count = std::max(1, args.at(++k).toInt());
            else
                runs = std::max(1, args.at(k).toInt());
        }
        return metaMemoria(home, count, runs);
    }
    if (args.size() >= 2 && (args.first().startsWith(QLatin1String("--importa")) || args.first() == QLatin1String("--apri")))
        return aperturaFresca(home, args.at(0), args.at(1), args.value(2));
    if (!args.isEmpty() && args.first().startsWith(QLatin1String("--blocchi")))
        return metaBlocchi(home, args.size() > 1 ? std::max(1, args.at(1).toInt()) : 3,
                           args.first() == QLatin1String("--blocchi-1000"));
    if (!args.isEmpty() && args.first() == QLatin1String("--limiti"))
        return metaLimiti(home, args.size() > 1 ? std::max(1, args.at(1).toInt()) : 3);
    if (!args.isEmpty() && args.first() == QLatin1String("--facce"))
        return metaFacce(home, args.size() > 1 ? std::max(1, args.at(1).toInt()) : 3);
    if (!args.isEmpty() && args.first() == QLatin1String("--tratteggi"))
        return metaTratteggi(home, args.size() > 1 ? std::max(1, args.at(1).toInt()) : 3);
    if (!args.isEmpty() && (args.first() == QLatin1String("--import") || args.first() == QLatin1String("--misto"))) {
        std::vector<int> sizes;
        int runs = 3;
        for (int k = 1; k < args.size(); ++k) {
            if (args.at(k) == QLatin1String("--count") && k + 1 < args.size())
                sizes.push_back(args.at(++k).toInt());
            else
                runs = std::max(1, args.at(k).toInt());
        }
        if (sizes.empty())
            sizes = args.first() == QLatin1String("--misto") ? std::vector<int>{10000, 30000, 100000, 300000, 1000000}
                                                              : std::vector<int>{10000, 100000, 300000, 1000000};
        return args.first() == QLatin1String("--misto") ? metaMisto(home, sizes, runs) : metaImport(home, sizes, runs);
    }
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
    esponente(out, "the parse time", points);
    esponente(out, "the write time", writes);
    out.flush();
    return esportazioni(app.applicationFilePath(), home, out);
}
