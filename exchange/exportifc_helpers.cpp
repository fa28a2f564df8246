// The instance-making helpers of the IFC export: units, points, directions
// and the two spatial relations.
#include "exchange/exportifc.h"

#include "core/tracce.h"

// Makes a unit instance and returns its id. The prefix is optional: null leaves that attribute
// unset. A missing unitType or name is logged and gives a null id before anything is created; when
// both are missing, unitType is the one reported.
OdDAIObjectId ExportIFC::appendIfcSiUnit(const char* unitType, const char* prefix, const char* name)
{
    if (!unitType || !name) {
        qCWarning(lcTraccia) << "exportifc:" << (unitType ? "name" : "unitType");
        return OdDAIObjectId();
    }
    OdDAI::ApplicationInstancePtr unit = crea("ifcsiunit");
    unit->putAttr("unittype", unitType);
    if (prefix)
        unit->putAttr("prefix", prefix);
    unit->putAttr("name", name);
    return aggiungi(unit);
}

OdDAIObjectId ExportIFC::appendCartesianPoint(const OdArray<double>& coordinates)
{
    OdDAI::ApplicationInstancePtr point = crea("ifccartesianpoint");
    point->putAttr("coordinates", coordinates);
    return aggiungi(point);
}

// The length of the list sets the dimension of the point: (1, 2, 0) writes three coordinates and
// stays a 3D point, while the two-argument overload writes two.
OdDAIObjectId ExportIFC::appendCartesianPoint(double x, double y, double z)
{
    return appendCartesianPoint(OdArray<double>{x, y, z});
}

OdDAIObjectId ExportIFC::appendCartesianPoint(double x, double y)
{
    return appendCartesianPoint(OdArray<double>{x, y});
}

OdDAIObjectId ExportIFC::appendDirection(const OdArray<double>& ratios)
{
    OdDAI::ApplicationInstancePtr direction = crea("ifcdirection");
    direction->putAttr("directionratios", ratios);
    return aggiungi(direction);
}

OdDAIObjectId ExportIFC::appendSpatialChild(const OdDAIObjectId& idRelating, OdIfc::OdIfcEntity* related,
                                            const OdDAIObjectId& ownerHistory)
{
    return appendRelazione("ifcrelaggregates", "relatingobject", "relatedobjects", idRelating, related,
                           ownerHistory);
}

OdDAIObjectId ExportIFC::appendContained(const OdDAIObjectId& idRelating, OdIfc::OdIfcEntity* related,
                                         const OdDAIObjectId& ownerHistory)
{
    return appendRelazione("ifcrelcontainedinspatialstructure", "relatingstructure", "relatedelements", idRelating,
                           related, ownerHistory);
}

// Ties related to idRelating through a new instance of the type named by relation, and returns the
// id of the child, not of the relation. The attribute names are parameters because the two
// relations name their ends differently.
OdDAIObjectId ExportIFC::appendRelazione(const char* relation, const char* relating, const char* relatedList,
                                         const OdDAIObjectId& idRelating, OdIfc::OdIfcEntity* related,
                                         const OdDAIObjectId& ownerHistory)
{
    // A relation with no parent, or one more for a child already placed,
    // would break the model: report it and make nothing.
    if (idRelating.isNull() || !related || related->number() != 0) {
        qCWarning(lcTraccia) << "exportifc:" << relation
                             << (idRelating.isNull() ? "!idRelating.isNull()" : "related->id() == nullptr");
        return OdDAIObjectId();
    }
    OdDAI::ApplicationInstancePtr relazione = crea(relation);
    relazione->putAttr("globalid", OdIfcGUID::generate());
    relazione->putAttr(relating, idRelating);
    // IFC2X3 asks every relation for its owner history.
    if (m_ifc2x3 && !ownerHistory.isNull())
        relazione->putAttr("ownerhistory", ownerHistory);
    aggiungi(relazione);
    // A GUID the child already carries is kept; one is generated only when the attribute is not
    // set.
    if (!related->testAttr("globalid"))
        related->putAttr("globalid", OdIfcGUID::generate());
    if (!ownerHistory.isNull())
        related->putAttr("ownerhistory", ownerHistory);
    // The child has its id only from here on, so the relation, although added earlier, gets its
    // list filled last. The child's GUID and owner history are set before it is added.
    const OdDAIObjectId id = aggiungi(OdDAI::ApplicationInstancePtr(related));
    relazione->putAttr(relatedList, OdArray<OdDAIObjectId>{id});
    return id;
}
