// The segment that other converters make from a kit line.
#include <cmath>

#include "contestoconversione.h"
#include "core/streamio.h"
#include "elements/ctiposegrec.h"
#include "exprotocolextension.h"
#include "pennaentita.h"

void faiLine(OdDbLine* line, OdDbEntity* source, CTipiElementi* parent, ContestoConversione& contesto)
{
    // A line with a thickness is a wall of the proxy, not a segment.
    if (!(line->thickness() == 0))
        return;
    const OdGePoint3d a = line->startPoint(), b = line->endPoint();
    const double s = contesto.scala;
    // Its heights too: a document keeps none past its measures.
    if (!StreamIO::misureValide({a.x * s, a.y * s, a.z * s, b.x * s, b.y * s, b.z * s, (b.x - a.x) * s,
                                 (b.y - a.y) * s})) {
        ++contesto.fuoriMisura;
        return;
    }
    auto* seg = new CTipoSegRec(PennaEntita::genitore(parent), nullptr);
    seg->setMyDocument(parent->myDocument());
    seg->setPosNoSignal(QPointF(a.x * s, -a.y * s));
    seg->setZ1(a.z * s);
    seg->setZ2(b.z * s);
    seg->setLine(QLineF(0, 0, (b.x - a.x) * s, -(b.y - a.y) * s));
    const PennaEntita penna(source, parent, contesto);
    seg->setPen(penna.pen);
    seg->setPenSpessore(penna.spessore);
    seg->setSelectableMovable();
    seg->setZValue(contesto.zval);
    seg->setTratteggio(penna.tratteggio);
}
