#pragma once

#include <QRectF>

class CTipoLucRec;
class CTipoRetRec;
class Documento;

// A rectangle of the floor, of the window's document, that the pointer can
// select and move.
CTipoRetRec* addTestRectangle(CTipoLucRec* floor, Documento* window, const QRectF& r);
