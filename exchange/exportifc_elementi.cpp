// The elements of the IFC export, each by the row of its kind, and the
// bodies the rows write: walls, 3D polygons, solid circles and rectangles.
#include "exchange/exportifc.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/globaliunit.h"
#include "core/utility.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/verticidistinti.h"
#include "exchange/elementiifc.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/tipopolyrec.h"

namespace {

// ExportIFC is no QObject and has no tr of its own. The context named here is the one the
// translations are looked up in.
QString tr(const char* text)
{
    return QCoreApplication::translate("ExportIFC", text);
}

// The slab types a polygon's code names, in any letter case; "UNSET" and
// every other code leave the type unset.
const char* tipoSolaio(const QString& code)
{
    static const char* const kTipi[] = {"FLOOR", "ROOF", "LANDING", "BASESLAB", "USERDEFINED", "NOTDEFINED"};
    const QString upper = code.toUpper();
    for (const char* tipo : kTipi) {
        if (upper == QLatin1String(tipo))
            return tipo;
    }
    // Null tells the caller to leave the attribute alone. A match returns the upper-case literal
    // from the table, not the caller's text, so the pointer stays valid after the call.
    return nullptr;
}

} // namespace

// Entry point for one element, called again by esportaMuro for the objects held in a wall's
// frames.
void ExportIFC::exportIFCElement(CTipiElementi* element, double quota, unsigned int& counter)
{
    // A deleted object may still hold live children: it goes with them.
    if (!element || element->deleted())
        return;
    // The rows are keyed by the type counted from UserType. A kind with no row writes nothing and
    // is not counted among the skipped elements, which come only from testaElemento.
    if (const ElementiIFC::Esporta* esporta = ElementiIFC::righe().riga(element->type() - QGraphicsItem::UserType))
        (*esporta)(*this, element, quota, counter);
}

// Circles and rectangles differ only in the face builder, which comes in as a pointer to a member
// of CSpliFace. The element gets its head, then its material, then its body.
void ExportIFC::esportaSolidoForma(CTipiElementi* element, double altezza, const CTipoMateriale* materiale,
                                   const QVector<tipoPolyRec>& (CSpliFace::*facce)(CTipiElementi*),
                                   OdDAIObjectId contextId, double quota, unsigned int& counter)
{
    OdDAIObjectId id;
    const OdIfc::OdIfcEntityPtr entity = testaElemento(element, "slab_%1", counter, id);
    if (!entity)
        return;
    addMaterialLayerSet(OdArray<OdDAIObjectId>{id}, QStringLiteral("AXIS3"), altezza * m_lengthFactor,
                        nomeMaterialeIfc(materiale));
    // The builder hands back a reference, so it has to outlive the call that reads the faces.
    CSpliFace builder(0, false);
    corpoFaccette((builder.*facce)(element), contextId, m_lengthFactor * quota, entity);
}

// Every body method here starts with this one. It sets id only on success, so a caller must return
// on a null entity before using id. The name, the global id and the containment in the current
// storey are done here; placement, representation and type are left to the caller.
OdIfc::OdIfcEntityPtr ExportIFC::testaElemento(CTipiElementi* element, const char* prefix, unsigned int& counter,
                                               OdDAIObjectId& id)
{
    const QString classe = element->classeIFC();
    const OdDAI::ApplicationInstancePtr instance = m_model->createEntityInstance(classe.toUtf8().constData());
    OdIfc::OdIfcEntityPtr entity(instance);
    // A storey holds elements only: a type, a spatial structure or a grid
    // would break the file, a name the schema lacks gives nothing.
    if (!entity || !entity->entity() || !entity->schema()->isKindOf(*entity->entity(), "IfcElement")) {
        // The first miss of a class creates its entry at 0 and makes it 1. An empty class name is
        // counted too, under an empty key.
        ++m_saltati[classe];
        return OdIfc::OdIfcEntityPtr();
    }
    entity->putAttr("name", QString::fromLatin1(prefix).arg(counter));
    // Moved on only for an element that is written, so a skipped one leaves no gap. Prefixes share
    // the counter: wall_0 may be followed by slab_1.
    ++counter;
    entity->putAttr("globalid", OdIfcGUID::generate());
    id = appendContained(m_storeyId, entity.get(), m_ownerHistoryId);
    return entity;
}

// Picks one of two bodies for the wall, then adds its type, openings and material, and lastly the
// objects held in the frames of its openings.
void ExportIFC::esportaMuro(CTipoMurRec* wall, OdDAI::ApplicationInstancePtr context, OdDAIObjectId contextId,
                            double quota, unsigned int& counter)
{
    OdDAIObjectId id;
    const OdIfc::OdIfcEntityPtr entity = testaElemento(wall, "wall_%1", counter, id);
    if (!entity) {
        // With no wall entity there is nothing for the openings to void, so they are lost with it.
        // The count by class would not show that, so the wall is noted by floor and end points for
        // avvisaSaltati.
        if (!wall->getListOpening().isEmpty()) {
            const QPointF p1 = wall->getP1Scene(), p2 = wall->getP2Scene();
            m_muriSenzaAperture.append(tr("%1: muro da (%2, %3) a (%4, %5)")
                                           .arg(m_pianoCorrente)
                                           .arg(p1.x())
                                           .arg(p1.y())
                                           .arg(p2.x())
                                           .arg(p2.y()));
        }
        return;
    }
    // Both the heights and the bases must agree within 0.1 cm for a plain sweep. Heights of 300
    // and 300.05 are swept, while 300 and 270, or a base that climbs by 20, go by faces.
    if (std::abs(wall->altezP(0) - wall->altezP(1)) < 0.1 && std::abs(wall->quotaP(0) - wall->quotaP(1)) < 0.1) {
        createIFCStandardWall(context, wall, entity);
    } else {
        CSpliFace builder(0, false);
        QVector<tipoPolyRec> faces = builder.splitWallToFace(wall, false);
        OdArray<OdDAIObjectId, OdObjectsAllocator<OdDAIObjectId>> items;
        // Also sets the entity's placement at quota. The axis points below are read from that same
        // placement, which is why their heights leave out the floor's level.
        const OdDAI::ApplicationInstancePtr body = createBrep(items, contextId, m_lengthFactor * quota, &faces, entity);
        const QPointF p1 = wall->getP1Scene(), p2 = wall->getP2Scene();
        OdDAI::ApplicationInstancePtr axis = crea("ifcpolyline");
        axis->putAttr("points", OdArray<OdDAIObjectId>{
                                    appendCartesianPoint(xIfc(p1.x()), yIfc(p1.y()),
                                                         m_lengthFactor * wall->getAbsoluteQuoteNoLayer(0)),
                                    appendCartesianPoint(xIfc(p2.x()), yIfc(p2.y()),
                                                         m_lengthFactor * wall->getAbsoluteQuoteNoLayer(1))});
        const OdDAIObjectId axisId = aggiungi(axis);
        OdDAI::ApplicationInstancePtr axisRepresentation = crea("ifcshaperepresentation");
        axisRepresentation->putAttr("contextofitems", context->id());
        axisRepresentation->putAttr("representationidentifier", "Axis");
        // The axis of a sloping wall climbs: its points are 3D, and the
        // schema's rule on representation types wants Curve3D for them.
        axisRepresentation->putAttr("representationtype", "Curve3D");
        axisRepresentation->putAttr("items", OdArray<OdDAIObjectId>{axisId});
        OdArray<OdDAIObjectId> representations;
        // A wall with no faces still gets its axis, so the list is never empty. The body comes
        // back from createBrep outside the model and is appended here.
        if (body)
            representations.append(aggiungi(body));
        representations.append(aggiungi(axisRepresentation));
        OdDAI::ApplicationInstancePtr shape = crea("ifcproductdefinitionshape");
        shape->putAttr("representations", representations);
        entity->putAttr("representation", aggiungi(shape));
    }
    // Compared in centimetres: 2 x 0.01 x 15 is not 0.3 in binary.
    entity->putAttr("predefinedtype", 2 * wall->spessP(0) < 30 ? "PARTITIONING" : "STANDARD");
    // Needs the wall's id in the model, and the storey because the doors and windows are contained
    // there.
    exportOpenings(context, wall, id, m_storeyId, m_ownerHistoryId);
    addMaterialLayerSet(OdArray<OdDAIObjectId>{id}, QStringLiteral("AXIS2"), 2 * wall->spessP(0) * m_lengthFactor,
                        nomeMaterialeIfc(wall->muroMat(1)));
    // A second pass over the openings, for the objects their frames refer to. Each is exported as
    // an element in its own right, raised by the wall's base and numbered with the same floor
    // counter.
    const QVector<CTipoAperturaRec*> openings = wall->getListOpening();
    for (CTipoAperturaRec* opening : openings) {
        if (opening->deleted())
            continue;
        const QList<QGraphicsItem*> children = opening->childItems();
        for (QGraphicsItem* child : children) {
            if (child->type() != QGraphicsItem::UserType + TYPE_INFISSO)
                continue;
            // The type test above is what makes this cast valid. A frame may refer to no object,
            // in which case there is nothing to export.
            auto* frame = static_cast<CTipoInfissoRec*>(child);
            if (!frame->deleted() && frame->idOggetto())
                exportIFCElement(frame->idOggetto(), quota + wall->quotaP(0), counter);
        }
    }
}

// A flat slab with a thickness and a real outline is swept; a sloping one, one of no thickness or
// an upright one goes by faces. Fewer than two distinct points return before testaElemento, so
// such a polygon takes no number and is not reported as skipped.
void ExportIFC::esportaPoligono(CTipiElementi* element, OdDAIObjectId contextId, double quota, unsigned int& counter)
{
    auto* polygon = static_cast<CTipoSolSpezRec*>(element);
    // A slab of one point (a stray click) is no product; one of two, an
    // upright face, has no outline to extrude.
    const int distinti = verticiDistinti(polygon->getScenePolygon());
    if (distinti < 2)
        return;
    OdDAIObjectId id;
    const OdIfc::OdIfcEntityPtr entity = testaElemento(element, "slab_%1", counter, id);
    if (!entity)
        return;
    const double thickness = polygon->spessoreSolaio;
    addMaterialLayerSet(OdArray<OdDAIObjectId>{id}, QStringLiteral("AXIS3"), thickness * m_lengthFactor,
                        nomeMaterialeIfc(polygon->solaioMat(0)));
    // All three conditions guard the sweep: it runs straight down, so it cannot follow a slope, it
    // needs a depth other than zero, and it needs an outline of at least three distinct points.
    if (!(polygon->pendenzaSol > 0) && std::abs(thickness) > 1e-12 && distinti > 2) {
        const QPolygonF scene = polygon->getScenePolygon();
        // The smaller of the two sizes keeps the index inside the scene polygon, should the two
        // lists differ in length.
        const int n = std::min(polygon->polygon().size(), scene.size());
        OdArray<OdDAIObjectId> points;
        points.reserve(size_t(n));
        // y is negated, so the outline runs backward to keep its sense.
        for (int i = n - 1; i >= 0; --i)
            points.append(appendCartesianPoint(xIfc(scene[i].x()), yIfc(scene[i].y())));
        OdDAI::ApplicationInstancePtr curve = crea("ifcpolyline");
        curve->putAttr("points", points);
        const OdDAIObjectId curveId = aggiungi(curve);
        OdDAI::ApplicationInstancePtr profile = crea("ifcarbitraryclosedprofiledef");
        profile->putAttr("profiletype", "AREA");
        profile->putAttr("outercurve", curveId);
        // The slab's top lies at its level: it reaches down by its thickness.
        const OdDAIObjectId representationId =
            rappresentazioneEstrusa(profile, 0.0, m_lengthFactor * thickness, m_negZAxisId, contextId);
        OdDAI::ApplicationInstancePtr shape = crea("ifcproductdefinitionshape");
        shape->putAttr("representations", OdArray<OdDAIObjectId>{representationId});
        const OdDAIObjectId shapeId = aggiungi(shape);
        OdDAI::ApplicationInstancePtr base = crea("ifcaxis2placement3d");
        // The outline is swept at z 0 and lifted here. A slab 25 thick with its level at 300 goes
        // from 3.00 m down to 2.75 m at a factor of 0.01.
        base->putAttr("location", appendCartesianPoint(0.0, 0.0, m_lengthFactor * polygon->getAbsoluteQuote()));
        const OdDAIObjectId baseId = aggiungi(base);
        OdDAI::ApplicationInstancePtr placement = crea("ifclocalplacement");
        placement->putAttr("relativeplacement", baseId);
        entity->putAttr("objectplacement", aggiungi(placement));
        entity->putAttr("representation", shapeId);
    } else {
        CSpliFace builder(0, false);
        // Here the placement takes the floor's quota, not the slab's own level as above, because
        // the faces carry their own heights.
        corpoFaccette(builder.splitSlabToFace(element), contextId, m_lengthFactor * quota, entity);
    }
    // Comes after both branches, so the type does not depend on how the body was made. With no
    // match the attribute is not touched.
    if (const char* tipo = tipoSolaio(element->codice()))
        entity->putAttr("predefinedtype", tipo);
}

void ExportIFC::corpoFaccette(const QVector<tipoPolyRec>& faces, OdDAIObjectId contextId, double elevation,
                              const OdIfc::OdIfcEntityPtr& entity)
{
    // createBrep takes a pointer to a list that is not const, hence the copy. QVector shares its
    // data until a write and createBrep only reads, so no face is copied.
    QVector<tipoPolyRec> own = faces;
    OdArray<OdDAIObjectId, OdObjectsAllocator<OdDAIObjectId>> items;
    const OdDAI::ApplicationInstancePtr body = createBrep(items, contextId, elevation, &own, entity);
    // With no face there is only the placement: a shape of no
    // representation breaks the schema's non-empty list.
    if (!body)
        return;
    const OdDAIObjectId bodyId = aggiungi(body);
    OdDAI::ApplicationInstancePtr shape = crea("ifcproductdefinitionshape");
    shape->putAttr("representations", OdArray<OdDAIObjectId>{bodyId});
    entity->putAttr("representation", aggiungi(shape));
}

// Reads what testaElemento and esportaMuro have gathered and changes nothing.
void ExportIFC::avvisaSaltati() const
{
    // Testing the classes alone is enough: a wall enters the other list only after testaElemento
    // has counted its class.
    if (m_saltati.isEmpty())
        return;
    int total = 0;
    QStringList lines;
    // QMap goes through its keys in ascending order, so the classes are listed by name and an
    // empty one comes first. Counts of 1 and 2 give two lines and a total of 3.
    for (auto it = m_saltati.constBegin(); it != m_saltati.constEnd(); ++it) {
        total += it.value();
        lines.append(QStringLiteral("%1: %2")
                         .arg(it.key().isEmpty() ? tr("(nessuna classe)") : QStringLiteral("\"%1\"").arg(it.key()))
                         .arg(it.value()));
    }
    QString text = tr("Elementi non esportati: %1. La loro classe IFC manca nello schema o non è un elemento.")
                       .arg(total);
    text += QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    if (!m_muriSenzaAperture.isEmpty())
        text += QLatin1Char('\n') + tr("Con questi muri mancano anche le loro aperture:") + QLatin1Char('\n') +
                m_muriSenzaAperture.join(QLatin1Char('\n'));
    utility::alertMessage(text);
}
