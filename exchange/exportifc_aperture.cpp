// The openings of the IFC export: each a box voiding its wall, filled by a
// thin door or window box when the opening is visible.
#include "exchange/exportifc.h"

#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"

// Writes up to two products for an opening: the void that cuts the wall, then a door or window box
// when the opening is visible. Both take the same path: profiloRettangolo gives the outline,
// corpoEstruso sweeps it upward, and piazzamentoOrigine places the result at the origin, so the
// whole position lies in the body's own coordinates. The links run by id, the void naming the wall
// and the filling naming the void, so the wall must already be in the model when this is called. A
// deleted opening writes nothing and uses up no number.
void ExportIFC::exportOpenings(OdDAI::ApplicationInstancePtr context, CTipoMurRec* wall, OdDAIObjectId wallId,
                               const OdDAIObjectId& storeyId, const OdDAIObjectId& ownerHistoryId)
{
    // Numbered on through the whole run, so that two exports of one session
    // never give two openings one name.
    static unsigned int count = 0;
    const OdDAIObjectId contextId = context->id();
    CTipoLucRec* floor = wall->getLayer();
    // A wall with no floor is measured from level zero instead of being left out.
    const double floorLevel = floor ? floor->getQuotaLuc() : 0.0;
    const QVector<CTipoAperturaRec*> openings = wall->getListOpening();
    for (CTipoAperturaRec* opening : openings) {
        if (opening->deleted())
            continue;
        // The line is kept in the opening's own coordinates, while the wall's outline and axis are
        // written from scene points, so it is mapped to the scene first.
        const QLineF axis = utility::mapToSceneLine(opening->line(), opening);
        const QPointF p1 = axis.p1(), p2 = axis.p2();
        // The door or window stands in its void: both from the wall's base.
        const double bottom = m_lengthFactor * (opening->getDavSoglia() + wall->quotaP(0) + floorLevel);
        // With a factor of 0.01, a sill of 90, a wall base of 10 and a floor at 300 give a bottom
        // of 4.0 m, and an opening 210 high ends at 6.1 m.
        const double height = m_lengthFactor * opening->getAltezza();

        OdDAI::ApplicationInstancePtr element = crea("ifcopeningelement");
        element->putAttr("name", QStringLiteral("opening_%1").arg(count++));
        element->putAttr("globalid", OdIfcGUID::generate());
        element->putAttr("ownerhistory", ownerHistoryId);
        // Both relations below need this id. The placement and the representation are set on the
        // same instance after it is appended.
        const OdDAIObjectId openingId = aggiungi(element);
        // The void is 2 cm thicker than the wall, so that it cuts it through.
        const OdDAIObjectId voidShape = corpoEstruso(profiloRettangolo(p1, p2, wall->spessP(0) + 1), bottom, height,
                                                     contextId);
        element->putAttr("objectplacement", piazzamentoOrigine());
        element->putAttr("representation", voidShape);
        // The void hangs on the wall through this relation alone. It is not put in the storey,
        // whereas the filling is.
        OdDAI::ApplicationInstancePtr voids = crea("ifcrelvoidselement");
        voids->putAttr("globalid", OdIfcGUID::generate());
        voids->putAttr("relatingbuildingelement", wallId);
        voids->putAttr("relatedopeningelement", openingId);
        voids->putAttr("ownerhistory", ownerHistoryId);
        aggiungi(voids);

        // Visibility 0 means a bare hole: the void is already complete here, so leaving now drops
        // only the filling.
        if (opening->getTipoVisibilita() == 0)
            continue;
        const bool door = opening->getPortaSI();
        OdIfc::OdIfcEntityPtr filling = OdIfc::OdIfcEntityPtr(crea(door ? "ifcdoor" : "ifcwindow"));
        // Voids and fillings draw on one counter, so a visible door followed by a bare hole gives
        // opening_0, door_1, opening_2.
        filling->putAttr("name", QString::fromLatin1(door ? "door_%1" : "window_%1").arg(count++));
        filling->putAttr("globalid", OdIfcGUID::generate());
        // IFC2X3 has none of these: there the kit refuses them and the
        // filling goes without.
        filling->putAttr("predefinedtype", door ? "DOOR" : "WINDOW");
        filling->putAttr(door ? "operationtype" : "partitioningtype", "NOTDEFINED");
        const OdDAIObjectId fillingId = appendContained(storeyId, filling.get(), ownerHistoryId);
        // A distance of 1 on each side makes the filling 2 cm thick around the opening's axis,
        // whatever the wall's thickness, with the same bottom and height as the void.
        const OdDAIObjectId fillingShape = corpoEstruso(profiloRettangolo(p1, p2, 1), bottom, height, contextId);
        filling->putAttr("objectplacement", piazzamentoOrigine());
        filling->putAttr("representation", fillingShape);
        OdDAI::ApplicationInstancePtr fills = crea("ifcrelfillselement");
        fills->putAttr("relatingopeningelement", openingId);
        fills->putAttr("relatedbuildingelement", fillingId);
        fills->putAttr("ownerhistory", ownerHistoryId);
        aggiungi(fills);
        fills->putAttr("globalid", OdIfcGUID::generate());
    }
}

// Returns the profile without appending it, since rappresentazioneEstrusa does that. The points
// and the curve are already in the model by then.
OdDAI::ApplicationInstancePtr ExportIFC::profiloRettangolo(const QPointF& p1, const QPointF& p2, double d)
{
    QPointF a, b, c, dd;
    RettaParallelaDbl(p1, p2, d, a, b);
    // The ends are swapped, so this parallel falls on the other side and runs back: a, b, c, dd go
    // round the rectangle without crossing. The loop is closed by repeating the id of the first
    // point, not by writing an equal point.
    RettaParallelaDbl(p2, p1, d, c, dd);
    const OdDAIObjectId first = appendCartesianPoint(xIfc(a.x()), yIfc(a.y()));
    OdArray<OdDAIObjectId> points{first,
                                  appendCartesianPoint(xIfc(b.x()), yIfc(b.y())),
                                  appendCartesianPoint(xIfc(c.x()), yIfc(c.y())),
                                  appendCartesianPoint(xIfc(dd.x()), yIfc(dd.y())),
                                  first};
    OdDAI::ApplicationInstancePtr curve = crea("ifcpolyline");
    curve->putAttr("points", points);
    const OdDAIObjectId curveId = aggiungi(curve);
    OdDAI::ApplicationInstancePtr profile = crea("ifcarbitraryclosedprofiledef");
    profile->putAttr("profiletype", "AREA");
    profile->putAttr("outercurve", curveId);
    return profile;
}

// Appends the profile itself, so it must be handed over complete and not yet in the model. The
// representation's id is returned for the caller to put in a product shape, alone or beside an
// axis.
OdDAIObjectId ExportIFC::rappresentazioneEstrusa(const OdDAI::ApplicationInstancePtr& profile, double z,
                                                 double depth, OdDAIObjectId direction, OdDAIObjectId contextId)
{
    OdDAI::ApplicationInstancePtr position = crea("ifcaxis2placement3d");
    position->putAttr("location", appendCartesianPoint(0.0, 0.0, z));
    // The schema wants axis and refdirection given together or both left out.
    position->putAttr("axis", m_zAxisId);
    position->putAttr("refdirection", m_xAxisId);
    const OdDAIObjectId positionId = aggiungi(position);
    OdDAI::ApplicationInstancePtr solid = crea("ifcextrudedareasolid");
    solid->putAttr("sweptarea", aggiungi(profile));
    // The direction is read in the axes of the position above. Depth is a length along it, so a
    // body that goes down takes the downward direction, not a negative depth.
    solid->putAttr("extrudeddirection", direction);
    solid->putAttr("depth", depth);
    solid->putAttr("position", positionId);
    const OdDAIObjectId solidId = aggiungi(solid);
    OdDAI::ApplicationInstancePtr representation = crea("ifcshaperepresentation");
    representation->putAttr("contextofitems", contextId);
    representation->putAttr("representationidentifier", "Body");
    representation->putAttr("representationtype", "SweptSolid");
    representation->putAttr("items", OdArray<OdDAIObjectId>{solidId});
    return aggiungi(representation);
}

OdDAIObjectId ExportIFC::corpoEstruso(const OdDAI::ApplicationInstancePtr& profile, double z, double height,
                                      OdDAIObjectId contextId)
{
    const OdDAIObjectId representationId = rappresentazioneEstrusa(profile, z, height, m_zAxisId, contextId);
    OdDAI::ApplicationInstancePtr shape = crea("ifcproductdefinitionshape");
    shape->putAttr("representations", OdArray<OdDAIObjectId>{representationId});
    return aggiungi(shape);
}

// Appends a new placement at each call. With no axes given, the schema's defaults apply, z up and
// x along x, and with no parent placement it is relative to the world.
OdDAIObjectId ExportIFC::piazzamentoOrigine()
{
    OdDAI::ApplicationInstancePtr axes = crea("ifcaxis2placement3d");
    axes->putAttr("location", appendCartesianPoint(0.0, 0.0, 0.0));
    const OdDAIObjectId axesId = aggiungi(axes);
    OdDAI::ApplicationInstancePtr placement = crea("ifclocalplacement");
    placement->putAttr("relativeplacement", axesId);
    return aggiungi(placement);
}
