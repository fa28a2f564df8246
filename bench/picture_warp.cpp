// Time of "Trasforma immagine prospettica" as the user meets it: a picture
// of 2000 x 1500 pixels on the floor warped onto a quadrilateral polygon
// whose canvas is 500, 1000 and 2000 pixels a side, until the view has painted
// it, per target pixel. The reference, in the same run, is QPainter drawing
// the picture onto a canvas of the same size through QTransform::quadToQuad.
//
//   bench_picture_warp [sides...]   (default 500 1000 2000)

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTextStream>

#include <cmath>
#include <vector>

#include "app/mainwindow.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/graphicsview.h"
#include "support/benchsupport.h"

namespace {

// Opaque, since qRgb sets alpha to 255. Red repeats every 256 columns and green every 256 rows,
// while blue mixes both: the pixel at x = 300, y = 5 gets 44, 5 and 41.
QImage quadro()
{
    QImage image(2000, 1500, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    return image;
}

// A quadrilateral of side units whose box is side × side.
QPolygonF quad(double side)
{
    // Corners run clockwise on screen from the top left, the order in which riferimento() pairs
    // them with the picture's. For side 1000 they are (0, 0), (1000, 100), (900, 1000) and (50,
    // 850).
    return QPolygonF({{0, 0}, {side, side * 0.1}, {side * 0.9, side}, {side * 0.05, side * 0.85}});
}

// The clock covers allocating and clearing the canvas and solving the transform as well as
// drawing.
double riferimento(const QImage& picture, double side)
{
    QElapsedTimer timer;
    timer.start();
    QImage canvas(static_cast<int>(side), static_cast<int>(side), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QTransform t;
    const QPolygonF source(QRectF(0, 0, picture.width(), picture.height()));
    QPolygonF s = source;
    // A polygon made from a rectangle is closed, with its first corner repeated as a fifth point;
    // quadToQuad takes exactly four and otherwise fails.
    s.removeLast();
    QTransform::quadToQuad(s, quad(side), t);
    QPainter painter(&canvas);
    painter.setTransform(t);
    painter.drawImage(0, 0, picture);
    painter.end();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::vector<double> sides;
    for (int i = 1; i < argc; ++i)
        sides.push_back(std::max(50.0, QString::fromLocal8Bit(argv[i]).toDouble()));
    if (sides.empty())
        sides = {500, 1000, 2000};
    MainWindow w;
    w.resize(1200, 900);
    w.show();
    settle();
    w.gPOF.scalaNaturale = 100;
    CTipoLucRec* floor = w.currentLayer();
    const QImage image = quadro();
    auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), floor);
    picture->setMyDocument(&w);
    picture->setPos(-3000, 0);
    QTextStream out(stdout);
    out << "four-point warp of a 2000 x 1500 picture onto a polygon, until painted; reference: QPainter through "
           "quadToQuad onto the same canvas\n";
    std::vector<double> perPixel;
    for (double side : sides) {
        std::vector<double> warps, refs;
        for (int run = 0; run < 3; ++run) {
            auto* polygon = new CTipoSolSpezRec(quad(side), floor);
            polygon->setMyDocument(&w);
            // Taken once the polygon exists, so the loop below deletes just what the warp added to
            // the floor, and each run starts from the same floor.
            const QList<QGraphicsItem*> before = floor->childItems();
            QElapsedTimer timer;
            timer.start();
            utility::deforma_Immagine_con4punti(picture, polygon);
            // update() only queues a paint, so the clock is read after settle().
            w.view()->viewport()->update();
            settle();
            warps.push_back(timer.nsecsElapsed() / 1e6);
            refs.push_back(riferimento(image, side));
            for (QGraphicsItem* item : floor->childItems())
                if (!before.contains(item))
                    delete item;
            delete polygon;
        }
        const double warp = median(warps), ref = median(refs);
        const double pixels = side * side;
        // Nanoseconds per pixel of the whole box, of which the quadrilateral covers about 81%: 20
        // ms at side 1000 gives 20.
        perPixel.push_back(warp * 1e6 / pixels);
        out << int(side) << " x " << int(side) << " pixels: warp " << warp << " ms (" << warp * 1e6 / pixels << " ns a pixel), QPainter "
            << ref << " ms, ratio " << (ref > 0 ? warp / ref : 0) << '\n';
    }
    if (sides.size() > 1) {
        // Total times are rebuilt from the per-pixel ones, for the first and last sides given.
        // From 500 to 2000 the pixels grow 16 times: a time 16 times longer gives 1, one 64 times
        // longer 1.5.
        const double e = std::log(perPixel.back() * sides.back() * sides.back()
                                  / (perPixel.front() * sides.front() * sides.front()))
                         / std::log(sides.back() * sides.back() / (sides.front() * sides.front()));
        out << "growth exponent in the target pixels: " << e << '\n';
    }
    return 0;
}
