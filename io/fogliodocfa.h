#pragma once

#include <QList>

#include "core/registrotipi.h"

class CTipiElementi;
class CTipoLucRec;
class Documento;
class QGraphicsItem;

// The cadastral sheet: the copy of a floor laid into the drawing area of an
// A4 (sheet 0) or A3 sheet (any other, the floor turned by 90 degrees first)
// at 1:scale, framed by "Docfa_Ret" and moved so that the sheet's lower left
// corner is the origin. False, and no frame, when the floor does not fit.
bool creaRettangoloDocfa(CTipoLucRec* pn, short tipoFoglioDocfa, qreal scalaExpDocfa);
// Copies of the drawing elements of the list under pnEnd, each by its own
// clone; pictures, lights, clouds, labels and deleted elements stay out.
void duplicateListLayer(QList<QGraphicsItem*> listItems, CTipoLucRec* pnEnd, Documento* win);
void duplicateLayer(CTipoLucRec* pnStart, CTipoLucRec* pnEnd);
// The blank element under parent each copied kind is cloned into.
using NuovoInCopia = CTipiElementi* (*)(QGraphicsItem* parent, Documento* win);
const RegistroTipi<NuovoInCopia>& tipiInCopia();
