/*
 * Makes one segment that sits at the line's start, with its end given relative to that point and
 * the two heights stored separately. The ends are transformed, scaled and checked before anything
 * is created, so a line out of range leaves nothing but a higher count in the context.
 */
#include "oddbline_dumper.h"

#include <QVector3D>

#include "contestoconversione.h"
#include "core/streamio.h"
#include "elements/ctiposegrec.h"
#include "pennaentita.h"
#include "platform/dwgkit/oddbentities.h"

void OdDbLine_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    auto* line = OdDbLine::safeCast(entity);
    // QVector3D holds floats, about seven digits: 1234567.89 would come back as 1234567.875.
    const auto mappa = [this](const OdGePoint3d& p) { return transform.map(QVector3D(float(p.x), float(p.y), float(p.z))); };
    // The walk's transform is the identity: the exact values are kept.
    const bool identita = transform.isIdentity();
    const OdGePoint3d a = line->startPoint(), b = line->endPoint();
    const QVector3D ta = mappa(a), tb = mappa(b);
    const double x1 = identita ? a.x : ta.x(), y1 = identita ? a.y : ta.y(), z1 = identita ? a.z : ta.z();
    const double x2 = identita ? b.x : tb.x(), y2 = identita ? b.y : tb.y(), z2 = identita ? b.z : tb.z();
    const double s = contesto->scala;
    // Its heights too: a document keeps none past its measures.
    if (!StreamIO::misureValide({x1 * s, y1 * s, z1 * s, x2 * s, y2 * s, z2 * s, (x2 - x1) * s, (y2 - y1) * s})) {
        ++contesto->fuoriMisura;
        return;
    }
    auto* seg = new CTipoSegRec(PennaEntita::genitore(parent), nullptr);
    seg->setMyDocument(parent->myDocument());
    seg->setPosNoSignal(QPointF(x1 * s, -y1 * s));
    seg->setZ1(z1 * s);
    seg->setZ2(z2 * s);
    // From (1, 2) to (4, 6) at a scale of 10, the item sits at (10, -20) and its line runs from
    // (0, 0) to (30, -40).
    seg->setLine(QLineF(0, 0, (x2 - x1) * s, -(y2 - y1) * s));
    const PennaEntita penna(entity, parent, *contesto);
    seg->aggiornaPosNoLabels();
    seg->setPen(penna.pen);
    seg->setPenSpessore(penna.spessore);
    seg->setTratteggio(penna.tratteggio);
    seg->setSelectableMovable();
    seg->setZValue(contesto->zval);
}
