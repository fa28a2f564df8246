#pragma once

#include <QString>

#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbdatabase.h"

// A drawing with one entity of every kind the exporters write, on layers
// (one named with accented and foreign letters, one off) and with the line
// type and text style they make.
namespace DxfDisegnoProva {
OdDbDatabasePtr disegno(ExHostAppServices& services);
// The polyline's true colour.
OdCmEntityColor veroColore();
QString layerAccentato();
// The multi-line text's contents.
QString testo();
}
