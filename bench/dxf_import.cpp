// The whole wait of a DXF import as a user meets it, as the drawing grows:
// each size in a process of its own, with the window shown. A drawing of
// lines on four layers (one off), spread over a square as wide as the work
// area, is written as a DXF file; then the import reads it, its options are
// confirmed as they come up, the layout is walked (lines through the
// tests' converter, as the line converter will make them) and the event
// loop runs until nothing is left to paint. Beside it, the floor any import
// meets: the kit's read of the same file alone. The growth exponent of the
// import is printed at the end.
//
//   bench_dxf_import [lines ...]      default 2000 8000 32000

#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

#include <cmath>

#include "app/importadxfdwg.h"
#include "app/mainwindow.h"
#include "Dialog/dialogdxfdwgoptions.h"
#include "dwgdxf/dumpers.h"
#include "elements/ctipolucrec.h"
#include "elements/dxfgraphicsitem.h"
#include "lineaprova.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/odwrfilebuf.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

constexpr int kRipetizioni = 3;

// Confirms the options dialog the moment it is shown, from its own loop.
class Conferma : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* options = qobject_cast<DialogDxfDwgOptions*>(watched))
                QTimer::singleShot(0, options, &QDialog::accept);
        }
        return false;
    }
};

bool scriviDisegno(const QString& path, int lines, const QRectF& area)
{
    ExHostAppServices services;
    OdDbDatabasePtr db = services.createDatabase(true);
    auto* layers = OdDbSymbolTable::cast(db->getLayerTableId().openObject());
    const char* names[] = {"Muri", "Arredi", "Impianti", "Spento"};
    for (const char* name : names) {
        auto layer = OdDbLayerTableRecord::createObject();
        layer->setName(OdString(name));
        layer->setIsOff(QByteArray(name) == "Spento");
        layers->add(std::move(layer));
    }
    auto* model = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
    const int side = int(std::ceil(std::sqrt(double(lines))));
    const double step = area.width() / side;
    for (int i = 0; i < lines; ++i) {
        const double x = area.left() + (i % side) * step, y = area.top() + (i / side) * step;
        auto line = OdDbLine::createObject();
        line->setStartPoint(OdGePoint3d(x, y, 0));
        line->setEndPoint(OdGePoint3d(x + step * 0.8, y + step * 0.4, 0));
        line->setLayer(OdString(names[i % 4]));
        model->appendOdDbEntity(std::move(line));
    }
    try {
        OdWrFileBuf file{OdString(path)};
        db->writeFile(&file, OdDb::kDxf, OdDb::vAC27);
    } catch (const OdError&) {
        return false;
    }
    return true;
}

int una(const BenchHome& home, int lines)
{
    QTextStream out(stdout);
    LineaProva converter;
    Dumpers::registra(OdDbLine::desc(), &converter);
    MainWindow w;
    w.resize(1280, 800);
    w.show();
    settle();
    const QString path = home.path() + QStringLiteral("/pianta.dxf");
    if (!scriviDisegno(path, lines, w.gPOG.areaLavoro))
        return 1;
    Conferma conferma;
    qApp->installEventFilter(&conferma);
    ExHostAppServices services;
    std::vector<double> imports, reads;
    for (int r = 0; r < kRipetizioni; ++r) {
        QElapsedTimer clock;
        clock.start();
        const OdDbDatabasePtr db = services.readFile(OdString(path));
        reads.push_back(clock.nsecsElapsed() / 1e6);

        converter.visti.clear();
        clock.restart();
        ImportaDxfDwg(&w, path);
        settle();
        imports.push_back(clock.nsecsElapsed() / 1e6);
        CTipoLucRec* floor = w.currentLayer();
        DXFGraphicsItem* drawing = nullptr;
        for (QGraphicsItem* child : floor->childItems()) {
            if (auto* d = qgraphicsitem_cast<DXFGraphicsItem*>(child))
                drawing = d;
        }
        if (!drawing || int(converter.visti.size()) != lines || w.m_counter != lines)
            return 1;
        // The next round starts on an empty floor again.
        w.scene()->clearSelection();
        w.m_list_currentSelection.clear();
        w.scene()->removeItem(drawing);
        delete drawing;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
    }
    const double i = median(imports), f = median(reads);
    out << QStringLiteral("%1 lines, %2 MB: import %3 ms (%4 us/line), the kit's read alone %5 ms, ratio %6\n")
               .arg(lines)
               .arg(QFileInfo(path).size() / 1e6, 0, 'f', 1)
               .arg(i, 0, 'f', 1)
               .arg(i * 1e3 / lines, 0, 'f', 1)
               .arg(f, 0, 'f', 1)
               .arg(i / f, 0, 'f', 1);
    out << "#import " << lines << ' ' << i << '\n';
    out.flush();
    home.leaveNow();
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args.first() == QLatin1String("--una"))
        return una(home, args.at(1).toInt());
    if (args.isEmpty())
        args = QStringList{QStringLiteral("2000"), QStringLiteral("8000"), QStringLiteral("32000")};
    QTextStream out(stdout);
    std::vector<std::pair<double, double>> points;
    for (const QString& count : qAsConst(args)) {
        QProcess run;
        run.setProcessChannelMode(QProcess::SeparateChannels);
        run.start(app.applicationFilePath(), {QStringLiteral("--una"), count});
        if (!run.waitForFinished(-1) || run.exitCode() != 0)
            return 1;
        for (const QByteArray& line : run.readAllStandardOutput().split('\n')) {
            if (line.startsWith("#import ")) {
                const QList<QByteArray> f = line.split(' ');
                points.emplace_back(f.value(1).toDouble(), f.value(2).toDouble());
            } else if (!line.isEmpty()) {
                out << line << '\n';
            }
        }
    }
    if (points.size() >= 2) {
        const auto& a = points.front();
        const auto& b = points.back();
        out << QStringLiteral("growth exponent of the import time: %1\n")
                   .arg(std::log(b.second / a.second) / std::log(b.first / a.first), 0, 'f', 2);
    }
    return 0;
}
