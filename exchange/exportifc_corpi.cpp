// The bodies of the IFC export: a wall as a swept outline with its axis,
// any other element as a faceted solid of its faces.
#include "exchange/exportifc.h"

#include <algorithm>

#include "elements/ctipomurrec.h"
#include "geometry3d/tipopolyrec.h"

// Meant for a wall whose two ends agree in base and height, as esportaMuro checks first. The body
// starts at z 0 and the placement lifts it to the wall's base, the opposite of the openings, whose
// placement stays at the origin. The entity is already in the model and receives its placement and
// representation last.
void ExportIFC::createIFCStandardWall(OdDAI::ApplicationInstancePtr context, CTipoMurRec* wall,
                                      OdSmartPtr<OdIfc::OdIfcEntity> entity)
{
    const OdDAIObjectId contextId = context->id();
    // y is negated, so the outline runs backward to keep its sense.
    QVector<QPointF> outline = wall->getFootprintPolygon();
    // Negating y turns a clockwise outline into a counterclockwise one, and reversing the order
    // turns it back. The list is a local copy, so the wall keeps its own order.
    std::reverse(outline.begin(), outline.end());
    OdArray<OdDAIObjectId> points;
    points.reserve(size_t(outline.size()));
    for (const QPointF& p : qAsConst(outline))
        points.append(appendCartesianPoint(xIfc(p.x()), yIfc(p.y())));
    OdDAI::ApplicationInstancePtr footprint = crea("ifcpolyline");
    footprint->putAttr("points", points);
    const OdDAIObjectId footprintId = aggiungi(footprint);

    OdDAI::ApplicationInstancePtr profile = crea("ifcarbitraryclosedprofiledef");
    profile->putAttr("profiletype", "AREA");
    profile->putAttr("outercurve", footprintId);

    // The axis keeps the wall's direction from p1 to p2 and is not reversed. Its points have two
    // coordinates, which is what Curve2D asks for.
    const QPointF p1 = wall->getP1Scene(), p2 = wall->getP2Scene();
    OdDAI::ApplicationInstancePtr axis = crea("ifcpolyline");
    axis->putAttr("points", OdArray<OdDAIObjectId>{appendCartesianPoint(xIfc(p1.x()), yIfc(p1.y())),
                                                   appendCartesianPoint(xIfc(p2.x()), yIfc(p2.y()))});
    const OdDAIObjectId axisId = aggiungi(axis);
    OdDAI::ApplicationInstancePtr axisRepresentation = crea("ifcshaperepresentation");
    axisRepresentation->putAttr("contextofitems", contextId);
    axisRepresentation->putAttr("representationidentifier", "Axis");
    axisRepresentation->putAttr("representationtype", "Curve2D");
    axisRepresentation->putAttr("items", OdArray<OdDAIObjectId>{axisId});

    // The mean evens out the small difference that esportaMuro lets through: ends of 300 and
    // 300.08 give 300.04, or 3.0004 m at a factor of 0.01.
    const OdDAIObjectId bodyId = rappresentazioneEstrusa(
        profile, 0.0, m_lengthFactor * (wall->altezP(0) + wall->altezP(1)) * 0.5, m_zAxisId, contextId);
    const OdDAIObjectId axisRepresentationId = aggiungi(axisRepresentation);

    OdDAI::ApplicationInstancePtr shape = crea("ifcproductdefinitionshape");
    shape->putAttr("representations", OdArray<OdDAIObjectId>{bodyId, axisRepresentationId});
    const OdDAIObjectId shapeId = aggiungi(shape);

    OdDAI::ApplicationInstancePtr base = crea("ifcaxis2placement3d");
    // The base is taken at the first end only, which is enough because the two ends differ by less
    // than 0.1 cm here.
    base->putAttr("location", appendCartesianPoint(0.0, 0.0, m_lengthFactor * wall->getAbsoluteWallQuote(0)));
    const OdDAIObjectId baseId = aggiungi(base);
    OdDAI::ApplicationInstancePtr placement = crea("ifclocalplacement");
    placement->putAttr("relativeplacement", baseId);
    entity->putAttr("objectplacement", aggiungi(placement));
    entity->putAttr("representation", shapeId);
}

// Each face becomes a loop, its outer bound and an ifcface, the faces are gathered in one closed
// shell, and the shell is the boundary of one solid. The placement is written on the entity in
// either case, but the representation is only returned: the caller has to append it and set it in
// a product shape, and has to check for null first.
OdDAI::ApplicationInstancePtr ExportIFC::createBrep(OdArray<OdDAIObjectId, OdObjectsAllocator<OdDAIObjectId>>& items,
                                                    OdDAIObjectId contextId, double elevation,
                                                    QVector<tipoPolyRec>* faces, OdSmartPtr<OdIfc::OdIfcEntity> entity)
{
    OdDAI::ApplicationInstancePtr representation;
    // A shell of no face and a representation of no item break the
    // schema's non-empty lists: with no face there is only the placement.
    if (faces && !faces->isEmpty()) {
        OdDAI::ApplicationInstancePtr solid = crea("ifcfacetedbrep");
        OdDAI::ApplicationInstancePtr shell = crea("ifcclosedshell");
        // Appended while still empty so that it has an id. Its faces are set after the loop, when
        // all their ids are known.
        aggiungi(shell);
        OdArray<OdDAIObjectId> faceIds;
        faceIds.reserve(size_t(faces->size()));
        for (const tipoPolyRec& face : qAsConst(*faces)) {
            const QVector<QPointF>& outline = face.polygon();
            // A corner with no height of its own reads as 0 through value(), so it lies at the
            // face's level. A height of 280 on a face at 10 gives z 2.9 m at a factor of 0.01,
            // counted from the placement: with elevation 3.0 the corner stands at 5.9 m.
            const QVector<double> heights = face.getQtVert();
            OdDAI::ApplicationInstancePtr ifcFace = crea("ifcface");
            faceIds.append(aggiungi(ifcFace));
            // y is negated, so the loop runs backward to keep the face's sense.
            OdArray<OdDAIObjectId> points;
            points.reserve(size_t(outline.size()));
            for (int j = outline.size() - 1; j >= 0; --j)
                points.append(appendCartesianPoint(xIfc(outline[j].x()), yIfc(outline[j].y()),
                                                   (heights.value(j) + face.quota()) * m_lengthFactor));
            OdDAI::ApplicationInstancePtr bound = crea("ifcfaceouterbound");
            const OdDAIObjectId boundId = aggiungi(bound);
            ifcFace->putAttr("bounds", OdArray<OdDAIObjectId>{boundId});
            OdDAI::ApplicationInstancePtr loop = crea("ifcpolyloop");
            loop->putAttr("polygon", points);
            bound->putAttr("bound", aggiungi(loop));
            // True means that the loop is taken in the order it was written, so the sense depends
            // on the backward run above.
            bound->putAttr("orientation", true);
        }
        // Set once: setting it after every face costs the square of their count.
        shell->putAttr("cfsfaces", faceIds);
        solid->putAttr("outer", shell->id());
        // The representation lists everything in items, so whatever the caller had put there
        // before would go into the same body.
        items.append(aggiungi(solid));
        representation = crea("ifcshaperepresentation");
        representation->putAttr("contextofitems", contextId);
        representation->putAttr("representationidentifier", "Body");
        representation->putAttr("representationtype", "Brep");
        representation->putAttr("items", items);
    }

    const OdDAIObjectId up = appendDirection(OdArray<double>{0.0, 0.0, 1.0});
    const OdDAIObjectId x = appendDirection(OdArray<double>{1.0, 0.0, 0.0});
    OdDAI::ApplicationInstancePtr axes = crea("ifcaxis2placement3d");
    axes->putAttr("location", appendCartesianPoint(0.0, 0.0, elevation));
    // Axis and refdirection are given as a pair, as the schema requires. They are the world's own,
    // so the placement only lifts the body and never turns it.
    axes->putAttr("axis", up);
    axes->putAttr("refdirection", x);
    const OdDAIObjectId axesId = aggiungi(axes);
    OdDAI::ApplicationInstancePtr placement = crea("ifclocalplacement");
    placement->putAttr("relativeplacement", axesId);
    entity->putAttr("objectplacement", aggiungi(placement));
    return representation;
}
