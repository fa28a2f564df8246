#include "oddbcircle_dumper.h"

#include "contestoconversione.h"
#include "core/streamio.h"
#include "core/tracce.h"
#include "elements/ctipoellisserec.h"
#include "pennaentita.h"
#include "platform/dwgkit/oddbentities.h"

void OdDbCircle_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    auto* circle = OdDbCircle::safeCast(entity);
    const double s = contesto->scala;
    const double r = circle->radius() * s;
    const QPointF centre(circle->center().x * s, -circle->center().y * s);
    // As for arcs: a centre or radius no drawing keeps would be saved with
    // the floor, which could then not be read back.
    if (!StreamIO::misuraValida(centre) || !StreamIO::misuraValida(2 * r)) {
        qCDebug(lcTraccia) << "DXF circle out of range" << centre << r;
        return;
    }
    const PennaEntita penna(entity, parent, *contesto);
    auto* c = new CTipoEllisseRec(QRectF(-r, -r, 2 * r, 2 * r), PennaEntita::genitore(parent));
    c->setMyDocument(parent->myDocument());
    c->setRadius(r);
    c->setPen(penna.pen);
    c->setPenSpessore(penna.spessore);
    // The item sits on the centre, its rectangle around its origin.
    c->setPosNoSignal(centre);
    c->setCenter(QPointF(0, 0));
    c->aggiornaPos();
    // What its first label would have computed.
    c->areaPerimetro();
    c->setSelectableMovable();
    c->setZValue(contesto->zval);
    c->setTratteggio(penna.tratteggio);
}
