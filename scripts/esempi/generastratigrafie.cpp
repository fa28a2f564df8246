// Writes the stratigraphy library shipped with the program
// ("stratigrafie.vltcfg" in the language folder of its data): a few common
// wall and slab build-ups, with the program's own writer, so that it always
// matches the current format. The strata carry no material, so reading the
// library adds nothing to a document's materials.

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QTextStream>

#include "app/mainwindow.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"

namespace {

struct Strato
{
    const char* nome;
    double spessore;
    QColor colore;
    int computazione;
    bool strutturale;
};

CTipoStratigrafia* stratigrafia(MainWindow& window, const char* name, std::initializer_list<Strato> strata)
{
    auto* out = new CTipoStratigrafia(&window);
    out->nomeStratigrafia = QString::fromUtf8(name);
    for (const Strato& s : strata) {
        auto* stratum = new CtipoStrato(&window);
        stratum->nomeStrato = QString::fromUtf8(s.nome);
        stratum->spessoreStrato = s.spessore;
        stratum->coloreStrato = s.colore;
        stratum->computazione = s.computazione;
        stratum->strutturale = s.strutturale;
        out->listaStrati.append(stratum);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "uso: genera_stratigrafie <stratigrafie.vltcfg>\n";
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    // The window reads this very file at start: an empty list in its place
    // keeps an older copy out and the start quiet (a missing file is told
    // in a message box nobody would answer).
    const bool empty = CartelleImpostazioni::scrivi(path, [](QDataStream& out) { out << qint32(0); });
    if (!empty)
        return 1;
    MainWindow window;
    const QColor intonaco(236, 228, 210);
    const QColor laterizio(196, 98, 62);
    const QColor isolante(250, 224, 90);
    const QColor calcestruzzo(170, 170, 170);
    window.stratigrafia = {
        stratigrafia(window, "Muro a cassetta",
                     {{"Intonaco esterno", 1.5, intonaco, kSuperficieTotale, false},
                      {"Mattone forato", 12, laterizio, kVolume, false},
                      {"Isolante", 6, isolante, kSuperficieTotale, false},
                      {"Mattone forato", 8, laterizio, kVolume, false},
                      {"Intonaco interno", 1.5, intonaco, kSuperficieTotale, false}}),
        stratigrafia(window, "Muro in blocchi di laterizio",
                     {{"Intonaco esterno", 1.5, intonaco, kSuperficieTotale, false},
                      {"Blocco in laterizio", 30, laterizio, kVolume, true},
                      {"Intonaco interno", 1.5, intonaco, kSuperficieTotale, false}}),
        stratigrafia(window, "Tramezzo",
                     {{"Intonaco", 1.5, intonaco, kSuperficieTotale, false},
                      {"Mattone forato", 8, laterizio, kVolume, false},
                      {"Intonaco", 1.5, intonaco, kSuperficieTotale, false}}),
        stratigrafia(window, "Solaio in laterocemento",
                     {{"Pavimento", 2, QColor(150, 110, 80), kSuperficieTotale, false},
                      {"Massetto", 5, QColor(210, 205, 195), kVolume, false},
                      {"Soletta", 4, calcestruzzo, kVolume, true},
                      {"Travetti e pignatte", 16, laterizio, kVolume, true},
                      {"Intonaco", 1.5, intonaco, kSuperficieTotale, false}}),
    };
    QString error;
    const bool ok = CartelleImpostazioni::scrivi(
        path, [&window](QDataStream& out) { window.saveStratigrafie(out); }, &error);
    if (!ok)
        QTextStream(stderr) << error << '\n';
    return ok ? 0 : 1;
}
