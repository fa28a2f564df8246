#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/ifckit/odifcentity.h"
#include "platform/ifckit/odifcfile.h"

class CSpliFace;
class CTipiElementi;
class CTipoMateriale;
class CTipoMurRec;
class Documento;
struct tipoPolyRec;

// One IFC export of the whole document: the fixed part of the model, one
// storey per floor shown in 3D and the elements of each. The members share
// the model and the ids the driver leaves here, and live as long as the
// object.
class ExportIFC
{
public:
    explicit ExportIFC(Documento* window);

    // Asks the schema and the file of the window and writes the model; with
    // no window, or when either question is cancelled, nothing happens. A
    // failed write tells the user and leaves the earlier file as it was.
    void start();

    // --- entity helpers ---
    OdDAIObjectId appendIfcSiUnit(const char* unitType, const char* prefix, const char* name);
    OdDAIObjectId appendCartesianPoint(const OdArray<double>& coordinates);
    OdDAIObjectId appendCartesianPoint(double x, double y, double z);
    OdDAIObjectId appendCartesianPoint(double x, double y);
    OdDAIObjectId appendDirection(const OdArray<double>& ratios);
    // Appends the child with an aggregation to its parent; the child's id.
    OdDAIObjectId appendSpatialChild(const OdDAIObjectId& idRelating, OdIfc::OdIfcEntity* related,
                                     const OdDAIObjectId& ownerHistory);
    // Appends the element with its containment in a storey; the element's id.
    OdDAIObjectId appendContained(const OdDAIObjectId& idRelating, OdIfc::OdIfcEntity* related,
                                  const OdDAIObjectId& ownerHistory);

    // --- elements ---
    // One element of a floor at level quota (cm); counter numbers the names
    // given on the floor.
    void exportIFCElement(CTipiElementi* element, double quota, unsigned int& counter);

    // The openings of a wall, each a void in it, with its door or window
    // when it is visible; the names number on for the whole program run.
    void exportOpenings(OdDAI::ApplicationInstancePtr context, CTipoMurRec* wall, OdDAIObjectId wallId,
                        const OdDAIObjectId& storeyId, const OdDAIObjectId& ownerHistoryId);

    // What the last export left out: the elements by their class, and the
    // walls that took their openings with them.
    const QMap<QString, int>& saltati() const { return m_saltati; }
    const QStringList& muriSenzaAperture() const { return m_muriSenzaAperture; }

    // --- bodies ---
    // The wall as its outline swept up by its mean height, with its axis.
    void createIFCStandardWall(OdDAI::ApplicationInstancePtr context, CTipoMurRec* wall,
                               OdSmartPtr<OdIfc::OdIfcEntity> entity);
    // The faces as a faceted solid appended to items; the entity's placement
    // at elevation (metres). The Body representation, not yet in the model,
    // or null when there was no face, which leaves only the placement.
    OdDAI::ApplicationInstancePtr createBrep(OdArray<OdDAIObjectId, OdObjectsAllocator<OdDAIObjectId>>& items,
                                             OdDAIObjectId contextId, double elevation, QVector<tipoPolyRec>* faces,
                                             OdSmartPtr<OdIfc::OdIfcEntity> entity);

    // --- materials ---
    // A one-layer material of thickness (metres) associated with related.
    void addMaterialLayerSet(OdArray<OdDAIObjectId> related, QString direction, double thickness, QString name);
    // The name before its first "|".
    static QString getNomeUNI11552(const QString& name);
    // The name written for an element's material: "NotAssigned" for none.
    static QString nomeMaterialeIfc(const CTipoMateriale* material);

    // The model being written and the context every element gets.
    OdDAI::ModelPtr model() const { return m_model; }
    OdDAI::ApplicationInstancePtr contesto() const { return m_context; }
    OdDAIObjectId contestoId() const { return m_contextId; }
    OdDAIObjectId edificioId() const { return m_buildingId; }
    OdDAIObjectId ownerHistoryId() const { return m_ownerHistoryId; }
    // The file of the schema (1 IFC2X3, 2 IFC4, 3 IFC4X3) with the fixed
    // part of the model, up to the building, for a project named name.
    OdIfcFilePtr preparaModello(int schemaId, const QString& name);
    // The whole document in a file of the schema at path: false, with the
    // user told and the earlier file kept, when it could not be written.
    bool esporta(int schemaId, const QString& path);

private:
    // The kinds' rows write through the members below.
    friend class ElementiIFC;

    OdDAI::ApplicationInstancePtr crea(const char* entity);
    OdDAIObjectId aggiungi(const OdDAI::ApplicationInstancePtr& instance);
    OdDAIObjectId appendRelazione(const char* relation, const char* relating, const char* relatedList,
                                  const OdDAIObjectId& idRelating, OdIfc::OdIfcEntity* related,
                                  const OdDAIObjectId& ownerHistory);
    void aggiungiPiani();
    // The element's entity of its own class, named prefix + counter and
    // contained in the storey; null, with the element counted as skipped,
    // when the schema has no element class of that name.
    OdIfc::OdIfcEntityPtr testaElemento(CTipiElementi* element, const char* prefix, unsigned int& counter,
                                        OdDAIObjectId& id);
    void esportaMuro(CTipoMurRec* wall, OdDAI::ApplicationInstancePtr context, OdDAIObjectId contextId,
                     double quota, unsigned int& counter);
    void esportaPoligono(CTipiElementi* element, OdDAIObjectId contextId, double quota, unsigned int& counter);
    // A solid circle or rectangle: a slab of its height and material with
    // the faces that facce builds of it.
    void esportaSolidoForma(CTipiElementi* element, double altezza, const CTipoMateriale* materiale,
                            const QVector<tipoPolyRec>& (CSpliFace::*facce)(CTipiElementi*),
                            OdDAIObjectId contextId, double quota, unsigned int& counter);
    // A faceted body as the entity's only representation.
    void corpoFaccette(const QVector<tipoPolyRec>& faces, OdDAIObjectId contextId, double elevation,
                       const OdIfc::OdIfcEntityPtr& entity);
    // The closed profile of the rectangle at distance d on each side of p1-p2.
    OdDAI::ApplicationInstancePtr profiloRettangolo(const QPointF& p1, const QPointF& p2, double d);
    // The profile swept from z along direction by depth, as a body
    // representation; corpoEstruso makes it a product shape, up by height.
    OdDAIObjectId rappresentazioneEstrusa(const OdDAI::ApplicationInstancePtr& profile, double z, double depth,
                                          OdDAIObjectId direction, OdDAIObjectId contextId);
    OdDAIObjectId corpoEstruso(const OdDAI::ApplicationInstancePtr& profile, double z, double height,
                               OdDAIObjectId contextId);
    OdDAIObjectId piazzamentoOrigine();
    // The message of what was left out, when anything was.
    void avvisaSaltati() const;
    // Plan y grows downward, IFC y upward with z up: the plan is written
    // with y negated so that it is not mirrored.
    double xIfc(double x) const { return x * m_lengthFactor; }
    double yIfc(double y) const { return -y * m_lengthFactor; }

    Documento* m_mainWindow;
    OdDAIObjectId m_styleId;
    OdDAI::ModelPtr m_model;
    OdDAIObjectId m_xAxisId;
    OdDAIObjectId m_zAxisId;
    OdDAIObjectId m_negZAxisId;
    double m_lengthFactor;
    OdDAIObjectId m_storeyId;
    OdDAIObjectId m_ownerHistoryId;
    OdDAI::ApplicationInstancePtr m_context;
    OdDAIObjectId m_contextId;
    OdDAIObjectId m_buildingId;
    QMap<QString, int> m_saltati;
    QStringList m_muriSenzaAperture;
    QString m_pianoCorrente;
    // IFC2X3 asks for attributes the later schemas leave optional.
    bool m_ifc2x3 = false;
};
