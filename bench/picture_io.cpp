// Time of writing a large picture: a 6000 x 4000 scan on a floor, saved
// twice as a document's record, copied to the clipboard's form and cloned.
// The image is encoded once; while it stays the same the later steps only
// copy its bytes, so they cost a small part of the first save.
//
//   bench_picture_io [width height]

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QTextStream>

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

qint64 recordTime(CTipoPixmapRec* picture, bool clipboard, qint64& size)
{
    QElapsedTimer timer;
    timer.start();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        if (clipboard)
            picture->copia(out);
        else
            picture->serialize(out);
    }
    size = bytes.size();
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;

    QApplication app(argc, argv);
    int width = 6000;
    int height = 4000;
    if (argc >= 3) {
        width = qMax(1, QString::fromLocal8Bit(argv[1]).toInt());
        height = qMax(1, QString::fromLocal8Bit(argv[2]).toInt());
    }
    QTextStream out(stdout);

    // A scan-like image: a grid of lines and shaded blocks, not one colour,
    // so that the encoder has real work.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        for (int x = 0; x < width; x += 37)
            p.drawLine(x, 0, x, height);
        for (int y = 0; y < height; y += 41)
            p.drawLine(0, y, width, y);
        for (int i = 0; i < 400; ++i)
            p.fillRect((i * 173) % width, (i * 211) % height, 90, 60,
                       QColor::fromHsv((i * 37) % 360, 80, 200));
    }

    MainWindow w;
    CTipoLucRec* floor = w.currentLayer();
    auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), floor);
    picture->setMyDocument(&w);
    picture->setSelectableMovable();
    picture->setTransform(QTransform::fromScale(0.5, 0.5));
    picture->addHandles();
    picture->addLabels();

    qint64 size = 0;
    const qint64 first = recordTime(picture, false, size);
    const qint64 second = recordTime(picture, false, size);
    const qint64 clipboard = recordTime(picture, true, size);
    QElapsedTimer timer;
    timer.start();
    auto* copy = dynamic_cast<CTipoPixmapRec*>(picture->newclone());
    qint64 copyRecord = 0;
    const qint64 cloneTime = timer.nsecsElapsed() + recordTime(copy, false, copyRecord);

    auto ms = [](qint64 ns) { return QString::number(ns / 1e6, 'f', 2); };
    out << "picture " << width << " x " << height << ", record " << size << " bytes\n";
    out << "first save ms " << ms(first) << "\n";
    out << "second save ms " << ms(second) << "\n";
    out << "clipboard copy ms " << ms(clipboard) << "\n";
    out << "newclone and its save ms " << ms(cloneTime) << "\n";
    return 0;
}
