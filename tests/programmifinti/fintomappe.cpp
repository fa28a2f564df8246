// Stands in for the map browser in the window's tests: saves one capture,
// "150_centro.png", 1500 pixels wide, in the map-capture folder.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString folder =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).value(0) + "/Calvestra_MAP";
    QDir().mkpath(folder);
    QImage capture(1500, 1000, QImage::Format_RGB32);
    capture.fill(QColor(70, 140, 60));
    return capture.save(folder + "/150_centro.png", "PNG") ? 0 : 4;
}
