#pragma once

#include "core/globaliunit.h"

// The four orders in which the six kinds of fill are numbered or travel.
// The fill's own kind is typefill (core/globaliunit.h).
namespace OrdiniRiempimenti {

// The picker's codes of its groups, kept at Qt::UserRole + 1 of a cell.
enum Codice { Monocolore = 1, Immagini, Tratteggi, Scalabili, Tasselli, Gradienti };

// The lists of the fill-list block (documents, floor files, "fills2.vltcfg").
constexpr typefill kBlocco[6] = {bitmap, image, diagonali, tassello, gradiente, autocad};
// The lists of a ".fills" exchange file: hatch patterns come third.
constexpr typefill kFileFills[6] = {bitmap, image, autocad, diagonali, tassello, gradiente};

// The picker's code of a fill kind, 0 for none.
constexpr int codice(int kind)
{
    switch (kind) {
    case bitmap: return Monocolore;
    case image: return Immagini;
    case diagonali: return Tratteggi;
    case autocad: return Scalabili;
    case tassello: return Tasselli;
    case gradiente: return Gradienti;
    default: return 0;
    }
}

} // namespace OrdiniRiempimenti
