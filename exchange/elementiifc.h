#pragma once

#include "core/registrotipi.h"

class CTipiElementi;
class ExportIFC;

// What the IFC export writes of each element kind of a floor. Kept apart
// from the export, whose header brings the IFC kit, so that the kinds' rows
// can be read beside those of the other layers.
class ElementiIFC
{
public:
    // Writes a live element of the kind at level quota (cm); counter numbers
    // the names given on the floor.
    using Esporta = void (*)(ExportIFC& esportazione, CTipiElementi* element, double quota, unsigned int& counter);

    // The kinds' rows: the other kinds write nothing.
    static const RegistroTipi<Esporta>& righe();
};
