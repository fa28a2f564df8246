#pragma once

#include <QColor>
#include <QPointF>

#include "geometry3d/gpc.h"

class cameraItem;
class Documento;

// The vector view turned into drawing elements of the current floor, and
// the section clipping the copy runs first.

// Every section face taken away from every face of the list, in place: a
// face emptied, or left below the minimum area, becomes degenerate; a face
// that stays gets every edge an outline edge. Sections are cleaned in place.
void clipSection(gpc_polygon* sections, int sectionCount, gpc_polygon* faces, int faceCount);

// The faces, lines and cloud points of the vector view as areas, lines and
// points of the current floor, one undo macro "Copia vista". The view's
// lists stay as the last refresh left them: the clipping works on copies.
void copyInPlane(Documento* document, bool withAreas);

// Where a view point (x, y) lands in the floor: offset - (x, y).
QPointF copyOffset(const cameraItem& camera);
// A face's colour; invalid when a component falls outside 0..255.
QColor copyColour(const gpc_polygon& face, bool withAlpha = true);
