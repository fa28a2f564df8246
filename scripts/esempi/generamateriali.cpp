// Writes the materials shipped with the program, in the language folder of
// its data: the defaults "materials3.vltcfg" and the extra set
// "Advanced_materials.mats", with the program's own writers, so that they
// always match the current format.

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QTextStream>
#include <QVector>

#include "core/cartelleimpostazioni.h"
#include "core/utility.h"
#include "styles/cmatglasslosp.h"
#include "styles/cmatmetalosp.h"
#include "styles/cmatthinglasslosp.h"
#include "styles/ctipomateriale.h"
#include "styles/filemateriali.h"

namespace {

// One row of the extra materials table, turned into a material by crea. opacita runs from 0 to
// 255, 255 being opaque.
struct Voce
{
    const char* nome;
    QColor colore;
    QColor speculare;
    int opacita;
    double ambiente;
    double speculareCoeff;
    TipoMatOsp tipo;
};

CTipoMateriale* crea(const Voce& v, QObject* owner)
{
    auto* m = new CTipoMateriale(owner);
    m->nomeMateriale = QString::fromUtf8(v.nome);
    m->coloreMatRGB = v.colore;
    // The alpha goes in after the colour, since assigning the colour replaces the alpha as well.
    // The same number also makes the grey of coloreTrasparenzaRGB: 90 for "Vetro" gives alpha 90
    // and grey (90, 90, 90).
    m->coloreMatRGB.setAlpha(v.opacita);
    m->coloreSpeculareRGB = v.speculare;
    m->coloreTrasparenzaRGB = QColor(v.opacita, v.opacita, v.opacita);
    m->coefficienteAmbientale = v.ambiente;
    m->controlloSpeculare = v.speculareCoeff;
    m->matOsp = v.tipo;
    // The kind chosen here decides which class matOSP can be cast to later, so matOsp and matOSP
    // have to come from the same v.tipo.
    m->matOSP = CTipoMaterialeOspRay::NewMaterialeOSP(v.tipo, m);
    return m;
}

void metallo(CTipoMateriale* m, TipoMetalOsp kind, QVector3D eta, QVector3D k, float roughness)
{
    // The cast is unchecked: m has to come from a METAL row.
    auto* set = static_cast<CMatMetalOsp*>(m->matOSP);
    set->tipoMetal = kind;
    set->eta = eta;
    set->k = k;
    set->roughness = roughness;
}

// Answers false after printing the error to stderr. The old file is removed before writing, so a
// failed run does not leave the earlier library at that path.
bool scrivi(const QString& path, const CartelleImpostazioni::Scrittore& writer)
{
    // Made from scratch, never from an older copy of the file.
    QFile::remove(path);
    QString error;
    if (CartelleImpostazioni::scrivi(path, writer, &error))
        return true;
    QTextStream(stderr) << error << '\n';
    return false;
}

} // namespace

// Exit codes: 0 when both files are written, 1 when a write fails, 2 when a path is missing from
// the command line.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "uso: genera_materiali <materials3.vltcfg> <Advanced_materials.mats>\n";
        return 2;
    }
    QObject owner;
    // The defaults hold what a first start builds in, so that a new user
    // starts as before; the shipped variety is the extra set.
    QVector<CTipoMateriale*> library{nullptr, utility::materialeNeutro(nullptr)};
    // Slot 0 stays null, so the neutral material sits at index 1. It is made without a parent and
    // handed to owner here, to be deleted with the rest at the end of main.
    library[1]->setParent(&owner);

    // The order counts: the lines after the loop reach the metals at 3 to 5 and the glasses at 6
    // to 8 by position. A row put in before them shifts those numbers and makes the casts hit the
    // wrong kind.
    const Voce extra[] = {
        {"Intonaco bianco", QColor(235, 232, 225), QColor(20, 20, 20), 255, 1, 0.1, OBJ},
        {"Mattone", QColor(170, 80, 55), QColor(15, 15, 15), 255, 1, 0.1, OBJ},
        {"Legno", QColor(150, 105, 60), QColor(40, 30, 20), 255, 1, 0.3, OBJ},
        {"Alluminio", QColor(200, 200, 205), QColor(255, 255, 255), 255, 1, 0.8, METAL},
        {"Oro", QColor(212, 175, 55), QColor(255, 240, 200), 255, 1, 0.9, METAL},
        {"Rame", QColor(184, 115, 51), QColor(255, 220, 190), 255, 1, 0.8, METAL},
        {"Vetro", QColor(200, 225, 235), QColor(255, 255, 255), 90, 1, 0.9, GLASS},
        {"Vetro verde", QColor(150, 200, 170), QColor(255, 255, 255), 110, 1, 0.9, GLASS},
        {"Vetro sottile", QColor(215, 235, 240), QColor(255, 255, 255), 70, 1, 0.9, THINGLASS},
    };
    QVector<CTipoMateriale*> more;
    for (const Voce& v : extra)
        more << crea(v, &owner);
    metallo(more[3], ALLUMINIO, {1.5f, 0.98f, 0.6f}, {7.6f, 6.6f, 5.4f}, 0.2f);
    metallo(more[4], ORO, {0.07f, 0.37f, 1.5f}, {3.7f, 2.3f, 1.7f}, 0.15f);
    metallo(more[5], RAME, {0.1f, 0.8f, 1.1f}, {3.5f, 2.5f, 2.4f}, 0.25f);
    static_cast<CMatGlasslOsp*>(more[6]->matOSP)->eta = 1.5f;
    auto* green = static_cast<CMatGlasslOsp*>(more[7]->matOSP);
    green->eta = 1.5f;
    green->attenuationColor = QVector3D(0.6f, 0.85f, 0.7f);
    green->attenuationDistance = 5;
    auto* thin = static_cast<CMatThinGlasslOsp*>(more[8]->matOSP);
    thin->eta = 1.52f;
    thin->thickness = 0.6f;

    // The second file is written only if the first succeeded, because && stops at the first false.
    const bool ok = scrivi(QFile::decodeName(argv[1]),
                           [&library](QDataStream& out) { FileMateriali::scriviDefault(out, library); })
                    && scrivi(QFile::decodeName(argv[2]),
                              [&more](QDataStream& out) { FileMateriali::scriviMats(out, more); });
    return ok ? 0 : 1;
}
