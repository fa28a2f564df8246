/*
 * Explodes an ellipse and turns each resulting line into a segment and each 2D polyline into a
 * polygon, all placed under the same parent. The pen, weight and line type are worked out once,
 * from the ellipse and not from its parts, so the pieces look alike. Parts of other classes are
 * passed over.
 */
#include "oddbellipse_dumper.h"

#include "contestoconversione.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "pennaentita.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/odrxclass.h"

void OdDbEllipse_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    // An invisible ellipse makes nothing, and neither does one whose explosion fails or comes back
    // empty.
    if (entity->visibility() != OdDb::kVisible)
        return;
    auto* ellipse = OdDbEllipse::safeCast(entity);
    const PennaEntita penna(entity, parent, *contesto);
    std::vector<std::unique_ptr<OdDbEntity>> parts;
    if (ellipse->explode(parts) != eOk || parts.empty())
        return;
    const double s = contesto->scala;
    Documento* window = parent->myDocument();
    QGraphicsItem* genitore = PennaEntita::genitore(parent);
    for (const auto& part : parts) {
        OdRxClass* classe = part->isA();
        if (classe->isDerivedFrom(oddbDwgClassMapDesc(19))) {
            auto* l = OdDbLine::cast(part.get());
            const OdGePoint3d a = l->getStartPoint(), b = l->getEndPoint();
            // The drawing's y grows upwards and the scene's downwards, hence the changed sign: at
            // a scale of 100 a start at (1, 2) becomes (100, -200).
            auto* seg = new CTipoSegRec(QLineF(a.x * s, -a.y * s, b.x * s, -b.y * s), genitore, window);
            seg->setMyDocument(window);
            seg->setPen(penna.pen);
            seg->setPenSpessore(penna.spessore);
            seg->setSelectableMovable();
            seg->setZValue(contesto->zval);
            seg->setTratteggio(penna.tratteggio);
        } else if (classe->isDerivedFrom(oddbDwgClassMapDesc(15))) {
            auto* poly = OdDb2dPolyline::cast(part.get());
            QPolygonF points;
            if (poly->polyType() == OdDb::k2dSimplePoly) {
                for (const OdDbObjectId& id : poly->vertexIterator()) {
                    auto* v = OdDb2dVertex::cast(id.openObject());
                    // Vertices that do not open as 2D ones, or are of another kind than plain, add
                    // no point.
                    if (v && v->vertexType() == OdDb::k2dVertex)
                        points << QPointF(v->position().x * s, -v->position().y * s);
                }
            }
            auto* p = new CTipoSolSpezRec(points, genitore);
            p->setMyDocument(window);
            p->setPen(penna.pen);
            p->setPenSpessore(penna.spessore);
            // An elliptical arc stays open.
            p->setChiuso(poly->isClosed());
            p->aggiornaPos();
            p->updateSelectionPolygon();
            p->setSelectableMovable();
            p->setZValue(contesto->zval);
            p->setTratteggio(penna.tratteggio);
        }
    }
}
