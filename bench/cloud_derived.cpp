// Time a user waits for geometry derived from one point cloud: a terrain
// 20 m a side and 10 m high, points scattered over it, of 10^6 and 10^7
// points. Contour lines: the press on OK of "Cloud-isoispe" until the
// grouped lines stand in their undo step, at intervals of 100 cm (10
// levels) and 20 cm (50 levels), slices 5 cm thick; beside it, the time of
// one slice's polylines cut the usual way (its reference). Surface: the
// press on "Calcola superficie" until the mesh stands with its grips, at
// 100 x 100 and 500 x 500 nodes; beside it, one scan of every point (the
// reference: what one node cost when each node scanned the cloud). The
// time per level and per node should stay flat from the small size to the
// large.
//
//   bench_cloud_derived [sizes...]     (default 1000000 10000000)

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextStream>
#include <QUndoStack>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "Dialog/dialogisoipse.h"
#include "Dialog/dialogsuperficiecloud.h"
#include "app/mainwindow.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/razedpointcloud.h"
#include "support/benchsupport.h"

namespace {

double tempo(const std::function<void()>& f)
{
    QElapsedTimer clock;
    clock.start();
    f();
    return double(clock.nsecsElapsed()) / 1e6;
}

// A slope rising 1000 cm across the square, rolling by a few waves.
float quota(float x, float z)
{
    return 0.24f * (x + z) + 20 + 20 * std::sin(x / 410) * std::cos(z / 530);
}

CTipoCloudRec* terreno(MainWindow& w, std::size_t n)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<float> plan(0, 2000);
    std::vector<float> xyz(3 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const float x = plan(random), z = plan(random);
        xyz[3 * i] = x;
        xyz[3 * i + 1] = quota(x, z);
        xyz[3 * i + 2] = z;
    }
    auto* part = new RAzEDPointcloud(&w);
    part->setPunti(std::move(xyz), std::vector<quint32>(n, 0xff808080u));
    auto* cloud = new CTipoCloudRec(w.currentLayer());
    cloud->setMyDocument(&w);
    cloud->aggiungiParte(part);
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    w.m_list_currentSelection = {cloud};
    return cloud;
}

void scrivi(QDialog& d, const char* field, const QString& text)
{
    auto* edit = d.findChild<QLineEdit*>(QString::fromLatin1(field));
    edit->setText(text);
    emit edit->editingFinished();
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QApplication app(argc, argv);
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::size_t(QByteArray(argv[i]).toULongLong()));
    if (sizes.empty())
        sizes = {1000000, 10000000};
    QTextStream out(stdout);
    for (const std::size_t n : sizes) {
        MainWindow w;
        CTipoCloudRec* cloud = terreno(w, n);
        // Reference of the contour lines: one slice at mid height, cut and
        // chained the usual way, the whole cloud scanned for it.
        cloud->setDeltaZSez(5);
        cloud->setZSez(499.9);
        cloud->calcolaMaxMinPoligoni();
        cloud->distanzaMinima *= 2;
        const double slice = tempo([&] { cloud->createSectionPolygon(1, Qt::black); });
        const int sliceLines = cloud->listaPoligoni.size();
        qDeleteAll(cloud->listaPoligoni);
        cloud->listaPoligoni.clear();
        out << "points " << n << ": one slice cut alone " << slice << " ms (" << sliceLines << " lines)\n";
        for (const double interval : {100.0, 20.0}) {
            DialogIsoipse d(&w);
            d.initDialog();
            scrivi(d, "lineEdit_intervallo", QString::number(interval).replace(QLatin1Char('.'), QLatin1Char(',')));
            const int steps = w.undoStack->count();
            const double ms = tempo([&] {
                d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                settle();
            });
            const int levels = d.livelli().size();
            out << "  contour lines every " << interval << " cm: " << levels << " levels, " << ms << " ms, "
                << ms / levels << " ms a level = " << ms / levels / slice << " x one slice alone"
                << (w.undoStack->count() == steps + 1 ? "" : " (no undo step!)") << "\n";
            out.flush();
        }
        // Reference of the surface: one pass over every point, as a node
        // with no point in its window took when it scanned the cloud.
        volatile float sink = 0;
        const double scan = tempo([&] {
            float best = 0;
            for (const RAzEDPointcloud* part : cloud->parti()) {
                const std::vector<float>& p = part->getPointsarray();
                for (std::size_t i = 0; i < part->size(); ++i) {
                    if (std::fabs(p[3 * i] + 1000.f) <= 20 && std::fabs(p[3 * i + 2] + 1000.f) <= 20)
                        best = p[3 * i + 1];
                }
            }
            sink = best;
        });
        (void)sink;
        out << "  one full scan of the points (a node's cost scanning the cloud): " << scan << " ms\n";
        for (const int side : {100, 500}) {
            DialogSUperficieCloud d(&w);
            d.initDialog();
            d.findChild<QSpinBox*>(QStringLiteral("spinBoxNumerocolonne"))->setValue(side);
            d.findChild<QSpinBox*>(QStringLiteral("spinBoxNumerRIghe"))->setValue(side);
            const double ms = tempo([&] {
                d.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
                settle();
            });
            const double nodes = double(side) * side;
            out << "  surface " << side << " x " << side << ": " << ms << " ms, " << ms * 1000 / nodes
                << " us a node = 1 / " << scan / (ms / nodes) << " of one scan; "
                << (d.mesh() ? d.mesh()->triMesh.size() : 0) << " triangles\n";
            out.flush();
            d.accept();
        }
    }
    out.flush();
    home.leaveNow();
}
