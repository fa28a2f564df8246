// Stands in for the point-cloud viewer in the window's tests: copies the
// block of points it is handed into "blocco.bin" of the viewer's folder and
// saves one view there, "12.5x8_img0.jpg" (the digit raised while taken),
// 1250 pixels wide. With "lascia" it makes a block and dies holding it, as
// a crashed run does.
#include <unistd.h>

#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSharedMemory>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QSharedMemory block(QStringLiteral("QSharedMemoryPCL"));
    if (app.arguments().value(1) == QLatin1String("lascia")) {
        if (!block.create(24))
            return 2;
        _exit(0);
    }
    const QString folder =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).value(0) + "/Calvestra_Clouds";
    QDir().mkpath(folder);
    QFile copy(folder + "/blocco.bin");
    if (block.attach(QSharedMemory::ReadOnly)) {
        if (!copy.open(QIODevice::WriteOnly))
            return 3;
        block.lock();
        copy.write(static_cast<const char*>(block.constData()), block.size());
        block.unlock();
        copy.close();
        block.detach();
    }
    QImage view(1250, 100, QImage::Format_RGB32);
    view.fill(QColor(40, 90, 160));
    int n = 0;
    while (QFile::exists(folder + QStringLiteral("/12.5x8_img%1.jpg").arg(n)))
        ++n;
    return view.save(folder + QStringLiteral("/12.5x8_img%1.jpg").arg(n), "JPG") ? 0 : 4;
}
