#pragma once

#include <QList>

class CTipoLucRec;
class Documento;
class DXFGraphicsItem;
class QGraphicsItem;
class QString;

// An imported drawing built in code as the DWG/DXF import leaves one, on
// parent at (150, 25) with its rectangle (-100, -60, 200, 120) centred on
// its origin, selectable and movable, and three layers:
//  "Muri": the segment (-50, -25)-(50, 25), a triangle mesh and, after it,
//          the text "Nota";
//  "Arredi": an object holding the segment (0, 40)-(60, 40);
//  "Vuoto": nothing.
DXFGraphicsItem* addTestDrawing(QGraphicsItem* parent, Documento* window);
// Its layer called name, null when there is none.
CTipoLucRec* layerOf(const DXFGraphicsItem* drawing, const char* name);
CTipoLucRec* layerOf(const DXFGraphicsItem* drawing, const QString& name);
// The imported drawings on floor, in child order.
QList<DXFGraphicsItem*> drawingsOn(const CTipoLucRec* floor);
