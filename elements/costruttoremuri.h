#pragma once

#include <QLineF>
#include <QPointF>

class CTipoMurRec;
class CTipoSegRec;
class CTipoSolSpezRec;
class Documento;

// Walls made from lines on the document's active floor: one piece from two
// points, joined to the piece before it and to the floor's walls, and the
// pieces along a segment or along the edges of a polygon. Each piece is a
// copy of the model (the default wall when null) placed by the tracing mode
// (0 right, 1 centred, 2 left; the window's tracing mode when negative).
class CostruttoreMuri
{
public:
    explicit CostruttoreMuri(Documento* doc, CTipoMurRec* modello = nullptr, int modo = -1);

    // One wall piece from p1 to p2 (floor coordinates): its ends at those
    // heights and extended to meet the piece before (precedente, read
    // only); epsPropria1/2 give that end the model's own extension. Added
    // as its own undo step, fused with the floor's walls, and remembered as
    // the document's last piece. Null without an active floor.
    CTipoMurRec* spezzone(QPointF p1, QPointF p2, const QLineF& precedente, double quotaP1, double quotaP2,
                          bool epsPropria1, bool epsPropria2) const;

    // The last piece made in doc, null before the first or once it is
    // freed with its history.
    static CTipoMurRec* muroPrecedente(const Documento* doc);

    // A wall piece along the segment, after its document's last one.
    static void lungoSegmento(CTipoSegRec* seg);
    // One wall piece along each edge of the polygon, the closing one too
    // when it is closed; the polygon keeps its vertices.
    static void lungoPoligono(CTipoSolSpezRec* polygon, CTipoMurRec* modello = nullptr, int modo = -1);

private:
    Documento* m_doc;
    CTipoMurRec* m_modello;
    int m_modo;
};
