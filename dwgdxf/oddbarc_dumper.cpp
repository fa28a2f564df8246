#include "oddbarc_dumper.h"

#include <QPainterPath>

#include "contestoconversione.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoobjrec.h"
#include "pennaentita.h"
#include "platform/dwgkit/oddbentities.h"

namespace {
constexpr double kGradi = 57.29577951308232;
}

void OdDbArc_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    auto* arc = OdDbArc::safeCast(entity);
    const PennaEntita penna(entity, parent);
    QGraphicsItem* genitore = PennaEntita::genitore(parent);
    // An arc of a group of objects goes inside the group.
    if (!genitore)
        genitore = dynamic_cast<CTipoObjRec*>(parent);
    auto* a = new CTipoArcoRec(genitore, nullptr);
    a->setMyDocument(parent->myDocument());
    a->setPen(penna.pen);
    a->setPenSpessore(penna.spessore);
    const double s = gScale;
    a->setAngoloIniziale(arc->startAngle() * kGradi);
    a->setAngoloFinale(arc->endAngle() * kGradi);
    a->setRadius(arc->radius() * s);
    a->setCenter(QPointF(arc->center().x * s, -arc->center().y * s));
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
    a->addHandles();
    a->addLabels();
    a->setSelectableMovable();
    a->setZValue(zval);
    a->setTratteggio(penna.tratteggio);
}
