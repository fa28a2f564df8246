/*
 * Scales a point's position into the plan and puts one element there with the entity's colour;
 * when a coordinate or the height is out of range, nothing is made.
 */
#include "oddbpoint_dumper.h"

#include "contestoconversione.h"
#include "core/streamio.h"
#include "elements/mypuntographicitem.h"
#include "exprotocolextension.h"
#include "pennaentita.h"

void OdDbPoint_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    const OdGePoint3d p = OdDbPoint::safeCast(entity)->position();
    const double s = contesto->scala;
    // The drawing's y grows upward and the scene's downward: at scala 100, (2, 3) lands at (200,
    // -300).
    const QPointF q(p.x * s, -(p.y * s));
    if (!StreamIO::misureValide(QVector<double>{q.x(), q.y(), p.z * s}))
        return;
    auto* point = new MyPuntoGraphicItem(0, puntino, q, PennaEntita::genitore(parent));
    point->setPosNoSignal(q);
    point->setRect(-5, -5, 10, 10);
    point->setQuotaELemento(p.z * s);
    point->setMyDocument(parent->myDocument());
    QPen pen;
    setPenFromColor(entity, &pen, contesto->coloreCorrente);
    point->setPen(pen);
    point->setPenSpessore(1);
    point->setFlag(QGraphicsItem::ItemIsMovable);
    point->setSelectableMovable();
}
