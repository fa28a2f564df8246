#pragma once

#include <QLineF>
#include <QPointF>

class CTipoMurRec;
class CTipoSegRec;
class CTipoSolSpezRec;
class Documento;

// The wall pieces the wall generators lay along axes.

// One wall piece from p1 to p2 (floor coordinates) on the active floor: a
// copy of modello (the default wall when null) placed by modo (0 right,
// 1 centred, 2 left; the window's tracing mode when negative), its ends at
// those heights and extended to meet the piece before (precedente, read
// only); epsPropria1/2 give that end the model's own extension. Added as
// its own undo step, fused with the floor's walls, and remembered as the
// document's last piece.
CTipoMurRec* NuovoSpezzone(Documento* doc, QPointF p1, QPointF p2, const QLineF& precedente, bool,
                           double quotaP1, double quotaP2, bool epsPropria1, bool epsPropria2,
                           CTipoMurRec* modello = nullptr, int modo = -1);
// The document's last wall piece, null before the first or once it is freed.
CTipoMurRec* muroPrecedente(Documento* doc);

// One piece along each edge of the polygon, the closing one too when it is
// closed; the polygon keeps its vertices.
void SubGeneraMuriSuSolaio(CTipoSolSpezRec* pol, CTipoMurRec* modello = nullptr, int modo = -1);
// A piece along the segment, after the document's last one.
bool SubGeneraMuriSuSegmenti(CTipoSegRec* seg);
