#pragma once

#include <QVector>

class CTipoLucRec;
class TipoLayout;

// Whether floor is placed on one of sheets, a sheet removed in the sheet
// dialog counting too: its entries stay in the document until it is saved.
bool suFoglioDiStampa(const QVector<TipoLayout*>& sheets, const CTipoLucRec* floor);
