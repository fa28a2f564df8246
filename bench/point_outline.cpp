// Time of tracing open outlines through the points of a cloud section, as
// "Applica infisso oggetto" traces them (points 2 cm apart at least, a new
// outline past a 30 cm gap): 10^4, 10^5 and 10^6 points spread on three
// closed curves (a circle, an ellipse and a rounded square) about 5 cm
// apart, with a little noise. Reported per count: the median of five runs
// in total and per point. A search that grows with the square of the points
// shows as a time per point that grows tenfold with each count.
//
//   bench_point_outline [largest count]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/catenepunti.h"
#include "support/benchsupport.h"

namespace {

constexpr double kPasso = 5;

QVector<QPointF> nuvola(int n)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> noise(-0.5, 0.5);
    QVector<QPointF> points;
    points.reserve(n);
    // Each curve takes a third of the points; its size follows the spacing.
    const int each = n / 3;
    const double radius = each * kPasso / (2 * M_PI);
    for (int curve = 0; curve < 3; ++curve) {
        const int count = curve < 2 ? each : n - 2 * each;
        const QPointF centre(curve * 3 * radius, 0);
        for (int i = 0; i < count; ++i) {
            const double t = 2 * M_PI * i / count;
            QPointF p;
            if (curve == 0) {
                p = QPointF(std::cos(t), std::sin(t)) * radius;
            } else if (curve == 1) {
                p = QPointF(1.2 * std::cos(t), 0.7 * std::sin(t)) * radius;
            } else {
                // A superellipse: nearly a square with round corners.
                const double c = std::cos(t), s = std::sin(t);
                p = QPointF(std::copysign(std::pow(std::fabs(c), 0.5), c),
                            std::copysign(std::pow(std::fabs(s), 0.5), s))
                    * (0.8 * radius);
            }
            points.append(centre + p + QPointF(noise(rng), noise(rng)));
        }
    }
    std::shuffle(points.begin(), points.end(), rng);
    return points;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QCoreApplication app(argc, argv);
    int largest = 1000000;
    if (argc > 1)
        largest = std::max(10000, QString::fromLocal8Bit(argv[1]).toInt());
    QTextStream out(stdout);
    out << "points\ttotal ms\tns per point\toutlines\n";
    for (int n = 10000; n <= largest; n *= 10) {
        const QVector<QPointF> points = nuvola(n);
        std::vector<double> times;
        int outlines = 0;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer timer;
            timer.start();
            const QVector<QPolygonF> chains = CatenePunti::traccia(points, 2, 30);
            times.push_back(timer.nsecsElapsed() / 1e6);
            outlines = chains.size();
        }
        const double ms = median(times);
        out << n << '\t' << QString::number(ms, 'f', 1) << '\t' << QString::number(ms * 1e6 / n, 'f', 0)
            << '\t' << outlines << '\n';
        out.flush();
    }
    return 0;
}
