// Writes the fills library shipped with the program ("fills2.vltcfg" in the
// language folder of its data), from the built-in fills, with the program's
// own writer, so that it always matches the current format.

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QTextStream>

#include "app/mainwindow.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "uso: genera_riempimenti <fills2.vltcfg>\n";
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    // The built-ins, never an older copy of this very file.
    QFile::remove(path);
    MainWindow window;
    QString error;
    const bool ok = CartelleImpostazioni::scrivi(
        path,
        [&window](QDataStream& out) {
            out << qint32(serieDocumento);
            window.fillsSerialize(out);
        },
        &error);
    if (!ok)
        QTextStream(stderr) << error << '\n';
    return ok ? 0 : 1;
}
