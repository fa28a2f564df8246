// Time of a typed entry as the user waits for it: a floor of N walls spread
// over the whole working area (a band across its middle left clear for the
// typed legs), written to a file and opened in a fresh
// process's window (1600 x 1000) with the whole area in view. The wall tool,
// then the segment tool, chosen by mouse; each entry is a relative leg typed
// in the coordinate panel and confirmed by a click of its "Conferma", timed
// with the event loop run until no paint is pending, then its undo and its
// redo. At 1,000, 10,000 and 100,000 walls by default, with the growth
// exponent; each beside its reference: the same entry on an empty floor of
// the same window.
//
//   bench_typed_entry [--count N]... [--repeat R]
//   bench_typed_entry --one N R      (the fresh process)

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>
#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/benchsupport.h"
#include "support/shownfile.h"

namespace {

template <typename T>
T* child(QWidget& w, const char* name)
{
    return w.findChild<T*>(QString::fromLatin1(name));
}

void type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

struct Tempi
{
    std::vector<double> entry, undo, redo;
};

int one(int count, int repeat, const BenchHome& home)
{
    QTextStream out(stdout);
    const QString file = home.path() + QStringLiteral("/floor.vltc");
    QRectF area;
    {
        MainWindow source;
        CTipoLucRec* active = source.currentLayer();
        QRandomGenerator rng(42);
        area = source.gPOG.areaLavoro;
        // A band across the middle is kept clear for the typed legs: a leg
        // over another wall would stop at the fusion's message.
        const qreal band = area.center().y();
        for (int i = 0; i < count;) {
            const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
            if (std::fabs(a.y() - band) < 1200)
                continue;
            ++i;
            auto* wall = new CTipoMurRec(active, &source);
            wall->setPos(a);
            wall->setAxe(QPointF(0, 0), QLineF::fromPolar(300 + rng.bounded(200.0), rng.bounded(360.0)).p2());
            wall->setSpessP(15, 15);
            wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        }
        if (!CSerialize::saveGraphics(file, &source)) {
            out << "save failed\n";
            return 1;
        }
    }
    MainWindow w;
    if (!openWholeAreaInView(w, file, out))
        return 1;
    QWidget* viewport = w.view()->viewport();
    untilPainted(viewport);
    auto* tabs = child<QTabWidget>(w, "tabWidgetCoordinate");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
    auto* dx = child<QLineEdit>(w, "dx");
    auto* dy = child<QLineEdit>(w, "dy");
    auto* dz = child<QLineEdit>(w, "dz");
    auto* confirm = child<QPushButton>(w, "pushButtonRelative");
    QUndoStack* stack = w.undoStack;

    // Each leg starts from a point of its own along the clear band, apart
    // from the others.
    int leg = 0;
    auto entries = [&](const char* tool, Tempi& t) {
        QTest::mouseClick(child<QToolButton>(w, "toolButton_Disegna"), Qt::LeftButton);
        QTest::mouseClick(child<QToolButton>(w, tool), Qt::LeftButton);
        untilPainted(viewport);
        for (int k = 0; k < repeat; ++k) {
            const QPointF start(area.left() + 1000 + 600 * leg++, area.center().y());
            w.scene()->setOrigPoint(start);
            w.scene()->setPreviousPoint(start);
            type(dx, QString::number(200 + k));
            type(dy, QStringLiteral("150"));
            type(dz, QStringLiteral("0"));
            // The history is bounded: what the entry made is counted on the floor.
            const int before = w.currentLayer()->childItems().size();
            t.entry.push_back(timed(viewport, [&] { QTest::mouseClick(confirm, Qt::LeftButton); }));
            if (w.currentLayer()->childItems().size() <= before)
                return false;
            t.undo.push_back(timed(viewport, [&] { stack->undo(); }));
            t.redo.push_back(timed(viewport, [&] { stack->redo(); }));
        }
        return true;
    };
    Tempi wall, seg;
    if (!entries("toolButton_Muri", wall) || !entries("toolButton_Linea", seg)) {
        out << "an entry added nothing\n";
        return 1;
    }

    // The same on an empty floor of the same window.
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(&w);
    w.scene()->addItem(floor);
    w.mainHdl.append(floor);
    w.pnAtt = w.mainHdl.size() - 1;
    Tempi bareWall, bareSeg;
    if (!entries("toolButton_Muri", bareWall) || !entries("toolButton_Linea", bareSeg)) {
        out << "an entry added nothing\n";
        return 1;
    }

    out << "wall " << median(wall.entry) << "\n";
    out << "wallundo " << median(wall.undo) << "\n";
    out << "wallredo " << median(wall.redo) << "\n";
    out << "seg " << median(seg.entry) << "\n";
    out << "segundo " << median(seg.undo) << "\n";
    out << "segredo " << median(seg.redo) << "\n";
    out << "barewall " << median(bareWall.entry) << "\n";
    out << "bareseg " << median(bareSeg.entry) << "\n";
    out.flush();
    home.leaveNow();
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--one")
        return one(QByteArray(argv[2]).toInt(), std::max(1, QByteArray(argv[3]).toInt()), home);
    std::vector<int> counts;
    int repeat = 9;
    for (int i = 1; i + 1 < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const int value = QString::fromLocal8Bit(argv[++i]).toInt();
        if (arg == QLatin1String("--count"))
            counts.push_back(std::max(1, value));
        else if (arg == QLatin1String("--repeat"))
            repeat = std::max(1, value);
    }
    if (counts.empty())
        counts = {1000, 10000, 100000};
    QTextStream out(stdout);
    std::vector<double> walls, segs;
    out << "Typed relative entry confirmed by Conferma on a read floor of walls, whole working area in view, ms "
           "(median of "
        << repeat << "):\n";
    for (int count : counts) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--one"), QString::number(count), QString::number(repeat)});
        if (!child.waitForFinished(900000) || child.exitCode() != 0) {
            out << "the run of " << count << " walls failed: " << child.readAllStandardOutput()
                << child.readAllStandardError() << "\n";
            return 1;
        }
        QMap<QByteArray, double> f;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.trimmed().split(' ');
            if (words.size() == 2)
                f[words.at(0)] = words.at(1).toDouble();
        }
        walls.push_back(f.value("wall"));
        segs.push_back(f.value("seg"));
        out << "  " << count << " walls: typed wall " << f.value("wall") << " (undo " << f.value("wallundo")
            << ", redo " << f.value("wallredo") << "), on an empty floor " << f.value("barewall") << ", ratio "
            << f.value("wall") / f.value("barewall") << "x; typed segment " << f.value("seg") << " (undo "
            << f.value("segundo") << ", redo " << f.value("segredo") << "), on an empty floor "
            << f.value("bareseg") << ", ratio " << f.value("seg") / f.value("bareseg") << "x\n";
        out.flush();
    }
    if (counts.size() >= 2) {
        const double n = std::log(double(counts.back()) / counts.front());
        out << "  exponent " << counts.front() << " to " << counts.back() << ": wall "
            << std::log(walls.back() / walls.front()) / n << ", segment " << std::log(segs.back() / segs.front()) / n
            << "\n";
    }
    return 0;
}
