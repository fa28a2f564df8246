#include "oddbarc_dumper.h"

#include <QPainterPath>

#include <cmath>

#include "contestoconversione.h"
#include "core/streamio.h"
#include "core/tracce.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoobjrec.h"
#include "pennaentita.h"
#include "platform/dwgkit/oddbentities.h"


void OdDbArc_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    auto* arc = OdDbArc::safeCast(entity);
    const double s = contesto->scala;
    const QPointF centre(arc->center().x * s, -arc->center().y * s);
    // An arc's box is its path: a centre or radius no drawing keeps would
    // pass it unseen, and the floor saved with it could not be read back.
    if (!StreamIO::misuraValida(centre) || !StreamIO::misuraValida(arc->radius() * s)) {
        qCDebug(lcTraccia) << "DXF arc out of range" << centre << arc->radius();
        return;
    }
    const PennaEntita penna(entity, parent, *contesto);
    QGraphicsItem* genitore = PennaEntita::genitore(parent);
    // An arc of a group of objects goes inside the group.
    if (!genitore)
        genitore = dynamic_cast<CTipoObjRec*>(parent);
    auto* a = new CTipoArcoRec(genitore, nullptr);
    a->setMyDocument(parent->myDocument());
    a->setPen(penna.pen);
    a->setPenSpessore(penna.spessore);
    a->setAngoloIniziale(gradiInUnGiro(arc->startAngle()));
    a->setAngoloFinale(gradiInUnGiro(arc->endAngle()));
    a->setRadius(arc->radius() * s);
    a->setCenter(centre);
    const double r = a->radius();
    const QRectF box(a->center().x() - r, a->center().y() - r, 2 * r, 2 * r);
    QPainterPath path;
    path.arcMoveTo(box, a->angoloIniziale());
    double sweep = a->angoloFinale() - a->angoloIniziale();
    if (sweep < 0)
        sweep += 360;
    path.arcTo(box, a->angoloIniziale(), sweep);
    a->setPath(path);
    a->aggiornaPos();
    // What its first label would have computed.
    a->areaPerimetro();
    a->setSelectableMovable();
    a->setZValue(contesto->zval);
    a->setTratteggio(penna.tratteggio);
}
