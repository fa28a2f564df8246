// The polygons of 2D and 3D polylines, which other converters make too.
#include <cmath>

#include "contestoconversione.h"
#include "core/streamio.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "elements/ctiposolspezrec.h"
#include "elements/verticidistinti.h"
#include "exprotocolextension.h"
#include "pennaentita.h"
#include "polilineacampionata.h"

void fai2dPolyline(OdDb2dPolyline* polyline, OdDbEntity* source, CTipiElementi* parent,
                   const ContestoConversione& contesto)
{
    const PolilineaCampionata campioni(
        polyline, [polyline](int i) { return polyline->getBulgeAt(i); }, true, contesto.scala);
    if (!campioni.misurabile()) {
        qCDebug(lcTraccia) << "DXF 2D polyline out of range";
        return;
    }
    // One vertex makes no polygon, nor a document that opens again; closed,
    // it is the same point twice.
    if (verticiDistinti(campioni.punti) < 2)
        return;
    const PennaEntita penna(source, parent, contesto);
    auto* p = new CTipoSolSpezRec(campioni.punti, PennaEntita::genitore(parent));
    p->setChiuso(polyline->isClosed());
    p->setMyDocument(parent->myDocument());
    p->setPen(penna.pen);
    p->setPenSpessore(penna.spessore);
    p->setTratteggio(penna.tratteggio);
    p->setSelectableMovable();
    p->aggiornaPos();
    p->updateSelectionPolygon();
    p->setZValue(contesto.zval);
}

void fai3dPolyline(OdDbEntity* entity, CTipiElementi* parent, int, const ContestoConversione& contesto)
{
    auto* polyline = OdDb3dPolyline::safeCast(entity);
    const bool soloFit = polyline->polyType() == OdDb::k3dQuadSplinePoly ||
                         polyline->polyType() == OdDb::k3dCubicSplinePoly;
    const double s = contesto.scala;
    QPolygonF points;
    QVector<double> heights;
    for (const OdDbObjectId& id : polyline->vertexIterator()) {
        auto* v = OdDb3dPolylineVertex::cast(id.openObject());
        if (!v || (soloFit && v->vertexType() != OdDb::k3dFitVertex))
            continue;
        points << QPointF(v->position().x * s, -v->position().y * s);
        heights << v->position().z * s;
    }
    if (points.size() < 3)
        return;
    if (!StreamIO::misureValide(points) || !StreamIO::misureValide(heights)) {
        qCDebug(lcTraccia) << "DXF 3D polyline out of range";
        return;
    }
    Documento* window = parent->myDocument();
    auto* p = new CTipoSolSpezRec(points, PennaEntita::genitore(parent));
    p->setMyDocument(window);
    const PennaEntita penna(entity, parent, contesto);
    p->setPen(penna.pen);
    p->setPenSpessore(penna.spessore);
    CTipoMateriale* material = window ? utility::addMaterialIfNotExist(window, penna.pen.color(), nullptr) : nullptr;
    p->setParteVisibile(0, true);
    p->setParteVisibile(1, false);
    p->setParteVisibile(2, false);
    p->setSolaioMat(0, material);
    p->setTipo3D(treDim);
    p->setArrayQuote(heights);
    p->setChiuso(polyline->isClosed());
    p->aggiornaPos();
    p->updateSelectionPolygon();
    p->setSelectableMovable();
    p->setZValue(contesto.zval);
    p->setTratteggio(penna.tratteggio);
}
