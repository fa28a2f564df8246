// Plan cost of point clouds: 10^6 and 10^7 points in two parts over a
// 10 x 10 m room 3 m high, cut by a 5 cm slice. Reports, in ms and in ns
// per point of the cloud (per slice point for the polygons): the paint that
// rebuilds the slice cache after a move, the repaint from the cache, and
// the section polygons of the slice (the chain distances the point density
// gives). Medians over the runs.
//
//   bench_cloud_paint [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QGraphicsScene>
#include <QTextStream>

#include <functional>
#include <random>
#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/razedpointcloud.h"
#include "support/benchsupport.h"

namespace {

double tempo(const std::function<void()>& f)
{
    QElapsedTimer clock;
    clock.start();
    f();
    return clock.nsecsElapsed() / 1e6;
}

// Half the points on the walls of the room, half scattered inside it.
RAzEDPointcloud* parte(MainWindow& w, std::size_t n, unsigned seed, bool walls)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> along(0, 1000), height(0, 300), noise(-1, 1);
    std::uniform_int_distribution<int> side(0, 3);
    std::vector<float> xyz(3 * n);
    std::vector<quint32> colours(n);
    for (std::size_t i = 0; i < n; ++i) {
        float x = along(random), z = along(random);
        if (walls) {
            switch (side(random)) {
            case 0: z = noise(random); break;
            case 1: z = 1000 + noise(random); break;
            case 2: x = noise(random); break;
            default: x = 1000 + noise(random); break;
            }
        }
        xyz[3 * i] = x;
        xyz[3 * i + 1] = height(random);
        xyz[3 * i + 2] = z;
        colours[i] = 0xff000000u | quint32(i % 8) * 0x1f1f1fu;
    }
    auto* part = new RAzEDPointcloud(&w);
    part->setPunti(std::move(xyz), std::move(colours));
    return part;
}

void riga(QTextStream& out, const char* what, const std::vector<double>& times, double per)
{
    const double ms = median(times);
    out << "  " << qSetFieldWidth(34) << Qt::left << what << qSetFieldWidth(0) << QString::number(ms, 'f', 2)
        << " ms  " << QString::number(ms * 1e6 / per, 'f', 2) << " ns/point\n";
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTextStream out(stdout);
    MainWindow w;
    CTipoLucRec* floor = w.currentLayer();
    w.gPOE.dimensionePunti = 1;
    QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);

    for (std::size_t total : {std::size_t(1000000), std::size_t(10000000)}) {
        for (bool oneColour : {true, false}) {
            w.gPOE.oKColoreSezionePianta = oneColour;
            auto* cloud = new CTipoCloudRec(floor);
            cloud->setMyDocument(&w);
            cloud->aggiungiParte(parte(w, total / 2, 1, true));
            cloud->aggiungiParte(parte(w, total - total / 2, 2, false));
            cloud->setTotalePunti(cloud->numeroPunti64());
            Ogre::AxisAlignedBox box;
            cloud->calculateBoundingBox(box);
            cloud->setBoundingVolume(box);
            cloud->setZSez(150);
            cloud->setDeltaZSez(5);
            cloud->riadatta();
            const auto dipingi = [&] {
                QPainter painter(&image);
                painter.scale(1.5, 1.0);
                painter.setTransform(cloud->sceneTransform(), true);
                QStyleOptionGraphicsItem option;
                cloud->paint(&painter, &option, nullptr);
            };
            std::vector<double> rebuild, cached, polygons;
            for (int r = 0; r < runs; ++r) {
                cloud->trasla(r % 2 ? -1 : 1, 0);
                rebuild.push_back(tempo(dipingi));
                cached.push_back(tempo(dipingi));
            }
            const int slice = cloud->puntiInCache();
            cloud->calcolaMaxMinPoligoni();
            int made = 0;
            for (int r = 0; r < runs; ++r) {
                polygons.push_back(tempo([&] { cloud->createSectionPolygon(1, Qt::black); }));
                made = cloud->listaPoligoni.size();
                qDeleteAll(cloud->listaPoligoni);
                cloud->listaPoligoni.clear();
            }
            out << total << " points, " << slice << " in the slice, "
                << (oneColour ? "one plan colour" : "own colours") << ", " << made << " polylines:\n";
            riga(out, "paint, cache rebuilt after a move", rebuild, double(total));
            riga(out, "repaint from the cache", cached, double(total));
            if (oneColour)
                riga(out, "section polygons (per slice point)", polygons, double(std::max(slice, 1)));
            out.flush();
            // Out of the scene first: only then does it free its parts.
            if (cloud->scene())
                cloud->scene()->removeItem(cloud);
            delete cloud;
        }
    }
    return 0;
}
