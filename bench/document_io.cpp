// Save and load time of a whole document: 100,000 elements (nine segments
// to every text) on 10 floors, written to a ".vltc" file and read back into
// a fresh window. Reports the median of several runs and the file size.
//
//   bench_document_io [runs] [--count N]

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <vector>

#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "io/cserialize.h"
#include "app/mainwindow.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

constexpr int kDefaultCount = 100000;
constexpr int kSegmentsPerText = 9;

int elementsOf(MainWindow& w)
{
    int n = 0;
    for (CTipoLucRec* floor : qAsConst(w.mainHdl))
        n += CSerialize::childVisibleItems(floor).size();
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;

    QApplication app(argc, argv);
    int runs = 5;
    int count = kDefaultCount;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--count") && i + 1 < argc)
            count = std::max(0, QString::fromLocal8Bit(argv[++i]).toInt());
        else
            runs = std::max(1, arg.toInt());
    }
    QTextStream out(stdout);

    MainWindow source;
    source.resize(1600, 1000);
    QElapsedTimer fill;
    fill.start();
    QRandomGenerator rng(42);
    const QRectF area = source.gPOG.areaLavoro;
    const int floors = source.mainHdl.size();
    int texts = 0;
    for (int i = 0; i < count; ++i) {
        CTipoLucRec* floor = source.mainHdl.at(i % floors);
        const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        if (i % (kSegmentsPerText + 1) == kSegmentsPerText) {
            auto* text = new CTipoTxtRec(floor, &source);
            text->setPlainText(QStringLiteral("Testo %1").arg(i));
            text->setPos(a);
            ++texts;
        } else {
            const QPointF b = a + QPointF(rng.bounded(400.0) - 200, rng.bounded(400.0) - 200);
            new CTipoSegRec(QLineF(a, b), floor, &source);
        }
    }
    out << "filled " << count - texts << " segments and " << texts << " texts on " << floors << " floors in "
        << fill.elapsed() << " ms\n";

    const QString path = home.path() + QStringLiteral("/bench.vltc");
    std::vector<double> save;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!CSerialize::saveGraphics(path, &source)) {
            out << "save failed\n";
            return 1;
        }
        save.push_back(clock.nsecsElapsed() / 1e6);
    }
    const qint64 size = QFileInfo(path).size();

    std::vector<double> load;
    for (int i = 0; i < runs; ++i) {
        auto target = std::make_unique<MainWindow>();
        bool ok = false;
        QElapsedTimer clock;
        clock.start();
        CSerialize::loadGraphics(path, target->scene(), &ok);
        load.push_back(clock.nsecsElapsed() / 1e6);
        if (!ok || elementsOf(*target) != elementsOf(source)) {
            out << "load failed\n";
            return 1;
        }
    }

    out << "save: median " << median(save) << " ms over " << runs << " runs\n";
    out << "load: median " << median(load) << " ms over " << runs << " runs\n";
    out << "file: " << size << " bytes (" << QString::number(size / 1048576.0, 'f', 1) << " MiB)\n";
    return 0;
}
