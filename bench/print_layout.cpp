// The print-layout window on a floor of N elements (segments, one in twenty
// a text) spread over 20 x 20 m, in a fresh process's window (1600 x 1000):
// the print action's first show, timed until nothing is left to paint, per
// element; then a drag of the floor's picture on the sheet, one step of the
// mouse with its repaint, in ms. Beside them their references: recording the
// floor's picture once, and replaying that picture once into 1200 x 800
// pixels, which is what every repaint would cost without the view's image
// of it. At 10,000, 100,000 and 1,000,000 elements by default.
//
//   bench_print_layout [--count N]...
//   bench_print_layout --one N      (the fresh process; prints its figures)

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>

#include <vector>

#include "app/mainwindow.h"
#include "core/utility.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "print/graphicsviewprintpreview.h"
#include "print/picturegraphicsitem.h"
#include "print/printlayoutwindow.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

constexpr int kDragSteps = 20;

double msSince(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

void fill(MainWindow& w, CTipoLucRec* floor, int count)
{
    QRandomGenerator rng(17);
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    for (int i = 0; i < count; ++i) {
        const QPointF a(rng.bounded(2000.0), -rng.bounded(2000.0));
        if (i % 20 == 0) {
            auto* text = new CTipoTxtRec(floor, &w);
            text->setPlainText(QStringLiteral("Testo %1").arg(i));
            text->setPos(a);
            continue;
        }
        auto* seg = new CTipoSegRec(QLineF(a, a + QPointF(rng.bounded(100.0) - 50, rng.bounded(100.0) - 50)), floor, &w);
        seg->setPen(pen);
    }
}

void sendMouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &ev);
}

int one(int count, const BenchHome& home)
{
    QTextStream out(stdout);
    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    settle();
    w.mycamera->setVisible(false);
    CTipoLucRec* floor = w.currentLayer();
    fill(w, floor, count);
    settle();

    // References: one recording of the floor, one replay of it.
    QElapsedTimer clock;
    clock.start();
    w.setScalaStampa(w.gPOF.scalaNaturale / w.pixelCm());
    const QPicture picture = utility::pictureFromObject(floor, w.scene(), 1, 1);
    w.setScalaStampa(1);
    out << "record " << msSince(clock) << "\n";
    QImage image(1200, 800, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    clock.restart();
    {
        QPainter p(&image);
        const QRectF r = picture.boundingRect();
        const qreal s = std::min(1200 / r.width(), 800 / r.height());
        p.scale(s, s);
        p.translate(-r.topLeft());
        p.drawPicture(0, 0, picture);
    }
    out << "replay " << msSince(clock) << "\n";
    // The plan view takes the floor back after the recording: its catching
    // up is not the print window's.
    clock.restart();
    settle();
    out << "plan " << msSince(clock) << "\n";

    clock.restart();
    w.findChild<QAction*>(QStringLiteral("actionStampa"))->trigger();
    settle();
    out << "show " << msSince(clock) << "\n";

    PrintLayoutWindow* win = w.printWin;
    PictureGraphicsItem* item = w.layoutList.first()->layoutPiano.first()->mypicture;
    GraphicsViewPrintPreview* view = win->getView();
    QWidget* viewport = view->viewport();
    settle();
    const QPoint start = view->mapFromScene(item->sceneBoundingRect().center());
    sendMouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    settle();
    clock.restart();
    for (int i = 1; i <= kDragSteps; ++i) {
        sendMouse(viewport, QEvent::MouseMove, start + QPoint(3 * i, -2 * i), Qt::NoButton, Qt::LeftButton);
        settle();
    }
    out << "drag " << msSince(clock) / kDragSteps << "\n";
    sendMouse(viewport, QEvent::MouseButtonRelease, start + QPoint(3 * kDragSteps, -2 * kDragSteps), Qt::LeftButton,
          Qt::NoButton);
    out.flush();
    home.leaveNow();
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--one")
        return one(std::max(1, QByteArray(argv[2]).toInt()), home);
    std::vector<int> counts;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--count")
            counts.push_back(std::max(1, QByteArray(argv[++i]).toInt()));
    }
    if (counts.empty())
        counts = {10000, 100000, 1000000};
    QTextStream out(stdout);
    out << "Print action's first show and a drag step of the floor's picture, on a floor of N segments and texts\n";
    out << "        N   record ms   replay ms     plan ms     show ms  show us/el show/record     drag ms  drag/replay\n";
    for (int count : counts) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), QString::number(count)});
        if (!child.waitForFinished(3600000) || child.exitCode() != 0) {
            out << "the run of " << count << " elements failed: " << child.readAllStandardOutput()
                << child.readAllStandardError() << "\n";
            return 1;
        }
        QMap<QByteArray, double> f;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.trimmed().split(' ');
            if (words.size() == 2)
                f[words.at(0)] = words.at(1).toDouble();
        }
        out << qSetFieldWidth(9) << count << qSetFieldWidth(12) << qSetRealNumberPrecision(4) << f["record"]
            << f["replay"] << f["plan"] << f["show"] << f["show"] * 1000 / count
            << (f["record"] > 0 ? f["show"] / f["record"] : 0) << f["drag"]
            << (f["replay"] > 0 ? f["drag"] / f["replay"] : 0) << qSetFieldWidth(0) << "\n";
        out.flush();
    }
    return 0;
}
