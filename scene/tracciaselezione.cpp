/*
 * Answers from one registry, built at the first call, that gives three selection states the value
 * true and names the others apart.
 */
#include "scene/tracciaselezione.h"

const RegistroTipi<bool>& TracciaSelezione::stati()
{
    static const RegistroTipi<bool> registro({{kSegmento, true}, {kApertura, true}, {kMuro, true}},
                                             {kNessuna, kMista, kOggetto, kSoloDueSegmenti, kSoloDueMuri,
                                              kSoloArcoSegmento, kSolspez, kOvale, kArcoPath, kSector, kImmagine,
                                              kSlab, kDimension, kTesto, kStair, kHandle, kRect, kMesh, kPunto,
                                              kLuce, kDXFDWG, kLabel, kCloud});
    return registro;
}

bool TracciaSelezione::traccia(TipoSelezioneMultipla stato)
{
    // Both tests are needed: a null row counts as not tracking, and a row found may still hold
    // false.
    const bool* riga = stati().riga(stato);
    return riga && *riga;
}
