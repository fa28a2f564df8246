// Time of the DXF export of the plan as the user waits for it: a drawing of
// segments and texts (one in four) spread over the whole working area is
// written to a file and opened in a fresh process, as a user opens it; the
// export then runs from the save dialog (answered at once) to the file
// written and the progress box closed. The first export of the process is
// reported apart from the later ones: it alone meets the texts as they were
// read. Beside it, two references: the same export of an empty floor (the
// fixed cost of the dialogs, the tables and the file), and the drawing kit
// alone writing as many lines built directly in a database (the floor any
// exporter of those lines meets). At 5,000, 20,000 and 100,000 elements,
// with the growth exponent.
//
//   bench_dxf_export [runs]      default 5

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>

#include <cmath>
#include <memory>
#include <vector>

#include "app/esportadxfdwg.h"
#include "app/mainwindow.h"
#include "app/myservices.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "io/cserialize.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/odwrfilebuf.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

// A drawing of count elements over the working area, a text every fourth
// and segments the rest, saved to path.
bool write(const QString& path, int count)
{
    MainWindow w;
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(&w);
    floor->setNomeLuc(QStringLiteral("Piano terra"));
    w.scene()->addItem(floor);
    floor->setIxSfondo(-1);
    w.mainHdl = {floor};
    w.pnAtt = 0;
    QRandomGenerator rng(42);
    const QRectF area = w.gPOG.areaLavoro;
    for (int i = 0; i < count; ++i) {
        const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        const QPointF b(rng.bounded(400.0) - 200, rng.bounded(400.0) - 200);
        if (i % 4 == 3) {
            auto* text = new CTipoTxtRec(floor, &w);
            text->setPlainText(QStringLiteral("Stanza %1\nCittà").arg(i));
            text->setPos(a);
            continue;
        }
        auto* seg = new CTipoSegRec(QLineF(QPointF(), b), floor, &w);
        seg->setPos(a);
    }
    const bool saved = CSerialize::saveGraphics(path, &w);
    w.mainHdl.clear();
    w.scene()->removeItem(floor);
    delete floor;
    return saved;
}

// Answers every save dialog with target, as a user who confirms replacing.
class AnswerSave : public QObject
{
public:
    explicit AnswerSave(const QString& target) : m_target(target) {}
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QFileDialog*>(watched)) {
                ++count;
                QTimer::singleShot(0, box, [this, box] {
                    box->setDirectory(QFileInfo(m_target).absolutePath());
                    if (auto* name = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                        name->setText(QFileInfo(m_target).fileName());
                    static_cast<QDialog*>(box)->done(QDialog::Accepted);
                });
            }
        }
        return false;
    }

private:
    QString m_target;
};

// The kit alone: the same number of lines, on one layer with colour and
// weight, written as DXF 2018; milliseconds.
double kitAlone(const QString& path, int count)
{
    QElapsedTimer clock;
    clock.start();
    OdDbDatabasePtr db = MyServices::attuale().createDatabase(true, OdDb::kEnglish);
    auto* layers = OdDbSymbolTable::cast(db->getLayerTableId().openObject());
    auto layer = OdDbLayerTableRecord::createObject();
    layer->setName(OdString("Piano_terra"));
    const OdDbObjectId layerId = layers->add(std::move(layer));
    auto* ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
    QRandomGenerator rng(42);
    for (int i = 0; i < count; ++i) {
        auto line = OdDbLine::createObject();
        const double x = rng.bounded(10000.0) - 5000, y = rng.bounded(10000.0) - 5000;
        line->setStartPoint(OdGePoint3d(x, -y, 0));
        line->setEndPoint(OdGePoint3d(x + rng.bounded(400.0) - 200, -y + rng.bounded(400.0) - 200, 0));
        line->setColorIndex(7);
        line->setLineWeight(OdDb::kLnWt025);
        OdDbLine* raw = line.get();
        ms->appendOdDbEntity(std::move(line));
        raw->setLayer(layerId);
    }
    db->zoomExtents();
    OdWrFileBuf buf;
    buf.open(OdString(path));
    db->writeFile(&buf, OdDb::kDxf, OdDb::vAC32, true, 16);
    return clock.nsecsElapsed() / 1e6;
}

struct Opened
{
    MainWindow w;
    bool read = false;
};

std::unique_ptr<Opened> open(const QString& path)
{
    auto o = std::make_unique<Opened>();
    o->w.resize(1600, 1000);
    o->w.show();
    settle();
    o->read = o->w.loadFile(path) && o->w.currentLayer();
    settle();
    return o;
}

// One export; milliseconds from the call to the progress box gone.
double exportOnce(MainWindow& w, QWidget* viewport)
{
    QElapsedTimer clock;
    clock.start();
    EsportaDxfDwg(&w, nullptr, &w, 0, nullptr);
    untilPainted(viewport);
    return clock.nsecsElapsed() / 1e6;
}

int measure(const QString& path, const QString& emptyPath, int count, int runs, const BenchHome& home)
{
    QTextStream out(stdout);
    impostaChiediScelteDxfDwg([](bool, ScelteEsportaDxfDwg& s) {
        s.tipo = 1;
        s.versione = 8;
        return true;
    });
    const std::unique_ptr<Opened> full = open(path);
    const std::unique_ptr<Opened> empty = open(emptyPath);
    if (!full->read || !empty->read)
        return 1;
    const QString target = home.path() + QStringLiteral("/pianta.dxf");
    const QString emptyTarget = home.path() + QStringLiteral("/vuota.dxf");
    std::vector<double> times, emptyTimes, kit;
    // The first export, then runs more.
    for (int r = 0; r <= runs; ++r) {
        {
            AnswerSave answer(target);
            qApp->installEventFilter(&answer);
            times.push_back(exportOnce(full->w, full->w.view()->viewport()));
            qApp->removeEventFilter(&answer);
            if (answer.count != 1)
                return 1;
        }
        {
            AnswerSave answer(emptyTarget);
            qApp->installEventFilter(&answer);
            emptyTimes.push_back(exportOnce(empty->w, empty->w.view()->viewport()));
            qApp->removeEventFilter(&answer);
            if (answer.count != 1)
                return 1;
        }
        kit.push_back(kitAlone(home.path() + QStringLiteral("/kit.dxf"), count));
    }
    OdDbDatabasePtr back = MyServices::attuale().readFile(OdString(target));
    auto* ms = OdDbBlockTableRecord::cast(back->getModelSpaceId().openObject());
    if (int(ms->entities().size()) != count)
        return 1;
    const double first = times.front();
    times.erase(times.begin());
    emptyTimes.erase(emptyTimes.begin());
    kit.erase(kit.begin());
    out << first << ' ' << median(times) << ' ' << median(emptyTimes) << ' ' << median(kit) << ' ' << QFileInfo(target).size() << ' '
        << QFileInfo(home.path() + QStringLiteral("/kit.dxf")).size() << '\n';
    out.flush();
    home.leaveNow();
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    if (argc == 6 && QByteArray(argv[1]) == "--measure")
        return measure(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]),
                       std::atoi(argv[5]), home);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTextStream out(stdout);
    const QString emptyPath = home.path() + QStringLiteral("/empty.vltc");
    if (!write(emptyPath, 0)) {
        out << "save failed\n";
        return 1;
    }
    const int sizes[] = {5000, 20000, 100000};
    std::vector<double> firsts, times;
    out << "DXF 2018 export of the plan, from the save dialog to the file written, in ms: the first of a "
           "fresh process, then the median of "
        << runs << " later runs\n";
    for (int size : sizes) {
        const QString path = home.path() + QStringLiteral("/elements_%1.vltc").arg(size);
        if (!write(path, size)) {
            out << "save failed\n";
            return 1;
        }
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--measure"), path, emptyPath, QString::number(size), QString::number(runs)});
        if (!child.waitForFinished(1800000) || child.exitCode() != 0) {
            out << "measure failed\n";
            return 1;
        }
        const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
        if (f.size() != 6)
            return 1;
        auto v = [&f](int i) { return f.at(i).toDouble(); };
        firsts.push_back(v(0));
        times.push_back(v(1));
        out << size << " elements (" << size / 4 << " texts) read from a file: first export " << v(0)
            << " ms, later " << v(1) << " ms (" << qint64(v(4)) / 1024 << " KiB); empty floor " << v(2)
            << " ms, ratio " << v(1) / v(2) << "; the kit alone writing " << size << " lines " << v(3) << " ms ("
            << qint64(v(5)) / 1024 << " KiB), first / kit " << v(0) / v(3) << ", later / kit " << v(1) / v(3)
            << "\n";
        out.flush();
    }
    out << "growth exponent of the export, 5,000 to 100,000 elements: first "
        << std::log(firsts[2] / firsts[0]) / std::log(20.0) << ", later "
        << std::log(times[2] / times[0]) / std::log(20.0) << "\n";
    out.flush();
    home.leaveNow();
}
