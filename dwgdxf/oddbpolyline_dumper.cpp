/*
 * Samples the polyline into plan points with heights, drops it when they cannot form or be kept as
 * a polygon, and otherwise builds one polygon with the entity's pen. Points and heights come from
 * the same sampling, so they match index by index.
 */
#include "oddbpolyline_dumper.h"

#include "contestoconversione.h"
#include "core/tracce.h"
#include "elements/ctiposolspezrec.h"
#include "elements/verticidistinti.h"
#include "pennaentita.h"
#include "platform/dwgkit/oddbentities.h"
#include "polilineacampionata.h"

void OdDbPolyline_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    auto* polyline = OdDbPolyline::safeCast(entity);
    const int n = polyline->numVerts();
    // An edge index outside the vertices counts as straight. The end point is taken only when
    // open; on a closed polyline it would repeat the first vertex.
    const PolilineaCampionata campioni(
        polyline, [polyline, n](int i) { return i >= 0 && i < n ? polyline->getBulgeAt(i) : 0.0; },
        !polyline->isClosed(), contesto->scala);
    // One vertex, open or closed, is no polygon: its point twice.
    if (verticiDistinti(campioni.punti) < 2)
        return;
    // Checked before the element is created, so a rejected polyline leaves nothing in the scene.
    if (!campioni.misurabile()) {
        qCDebug(lcTraccia) << "DXF polyline out of range";
        return;
    }
    const PennaEntita penna(entity, parent, *contesto);
    auto* p = new CTipoSolSpezRec(campioni.punti, PennaEntita::genitore(parent));
    p->setMyDocument(parent->myDocument());
    // The heights in centimetres, as a 3D polyline's.
    p->setArrayQuote(campioni.quote);
    p->setPen(penna.pen);
    p->setPenSpessore(penna.spessore);
    p->setChiuso(polyline->isClosed());
    p->aggiornaPos();
    p->updateSelectionPolygon();
    p->setSelectableMovable();
    p->setZValue(contesto->zval);
    p->setTratteggio(penna.tratteggio);
}
