// Writes the strata library shipped with the program ("strati.vltcfg" in
// the language folder of its data) with the program's own writer, so that
// it always matches the current format.

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QTextStream>

#include "app/mainwindow.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipostrato.h"

namespace {

struct Strato
{
    const char* nome;
    double spessore; // cm
    QRgb colore;
    int diagonale; // entry of the built-in diagonal hatches, -1 for none
    int computazione;
    bool strutturale;
};

// Common layers of Italian masonry walls and slabs.
const Strato kStrati[] = {
    {"Intonaco", 1.5, qRgb(235, 230, 215), -1, kSuperficieTotale, false},
    {"Mattone pieno", 12, qRgb(190, 80, 50), 0, kVolume, true},
    {"Laterizio forato", 8, qRgb(210, 120, 80), 1, kVolume, false},
    {"Isolante", 6, qRgb(250, 220, 90), -1, kSuperficieTotale, false},
    {"Calcestruzzo", 20, qRgb(170, 170, 170), 2, kVolume, true},
    {"Massetto", 5, qRgb(200, 195, 185), -1, kSuperficieTotale, false},
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "uso: genera_strati <strati.vltcfg>\n";
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    // Never an older copy of this very file.
    QFile::remove(path);
    MainWindow window;
    QVector<CtipoStrato*> strata;
    for (const Strato& entry : kStrati) {
        auto* stratum = new CtipoStrato(&window);
        stratum->nomeStrato = QString::fromUtf8(entry.nome);
        stratum->spessoreStrato = entry.spessore;
        stratum->coloreStrato = QColor(entry.colore);
        stratum->computazione = entry.computazione;
        stratum->strutturale = entry.strutturale;
        if (entry.diagonale >= 0 && entry.diagonale < window.diagonaleFill.size())
            stratum->fillStrato = window.diagonaleFill.at(entry.diagonale);
        strata.append(stratum);
    }
    window.strato = strata;
    QString error;
    const bool ok = CartelleImpostazioni::scrivi(
        path, [&window](QDataStream& out) { window.saveStrati(out); }, &error);
    if (!ok)
        QTextStream(stderr) << error << '\n';
    return ok ? 0 : 1;
}
