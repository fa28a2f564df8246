// Time to let go of a large drawing: N segments (100,000 by default) on 10
// floors, then the window destroyed with all of it, the way closing the
// program or a document window does. Also the time to make them, as the
// same-machine reference.
//
// Then the same drawing saved, read back into a fresh window (what a user
// opens), opened again over itself, and that window destroyed.
//
//   bench_teardown [--count N]

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include "app/mainwindow.h"
#include "io/cserialize.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    int count = 100000;
    for (int i = 1; i < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--count") && i + 1 < argc)
            count = std::max(0, QString::fromLocal8Bit(argv[++i]).toInt());
    }
    QTextStream out(stdout);

    auto* w = new MainWindow;
    w->resize(1600, 1000);
    w->show();
    app.processEvents();
    QElapsedTimer clock;
    clock.start();
    QRandomGenerator rng(7);
    const QRectF area = w->gPOG.areaLavoro;
    const QList<CTipoLucRec*> floors = w->mainHdl;
    for (int i = 0; i < count; ++i) {
        const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        new CTipoSegRec(QLineF(a, a + QPointF(rng.bounded(400.0) - 200, rng.bounded(400.0) - 200)),
                        floors.at(i % floors.size()), w);
    }
    app.processEvents();
    const qint64 made = clock.elapsed();
    const QString file = home.path() + QStringLiteral("/teardown.vltc");
    const bool saved = CSerialize::saveGraphics(file, w);
    clock.restart();
    delete w;
    const qint64 gone = clock.elapsed();
    out << count << " segments on " << floors.size() << " floors: made in " << made
        << " ms, window destroyed in " << gone << " ms (ratio " << (made > 0 ? double(gone) / made : 0.0)
        << "x the making)\n";
    if (!saved)
        return 1;

    auto* r = new MainWindow;
    r->resize(1600, 1000);
    r->show();
    app.processEvents();
    bool ok = false;
    clock.restart();
    CSerialize::loadGraphics(file, r->scene(), &ok);
    const qint64 read = clock.elapsed();
    if (!ok)
        return 1;
    app.processEvents();
    // The same document opened over itself: the floors it replaces go first.
    clock.restart();
    CSerialize::loadGraphics(file, r->scene(), &ok);
    const qint64 reread = clock.elapsed();
    if (!ok)
        return 1;
    out << "opened again over itself in " << reread << " ms (ratio "
        << (read > 0 ? double(reread) / read : 0.0) << "x the first open)\n";
    app.processEvents();
    clock.restart();
    delete r;
    const qint64 readGone = clock.elapsed();
    out << "read back in " << read << " ms, its window destroyed in " << readGone << " ms (ratio "
        << (read > 0 ? double(readGone) / read : 0.0) << "x the read)\n";
    return 0;
}
