#pragma once

#include "odcmcolor.h"
#include "platform/odbase/odgepoint3d.h"
#include "oddbobject.h"
#include "oddbtabelle.h"

// What every entity carries: layer, colour, line type and scale, line
// weight, visibility, thickness and extrusion.
class OdDbEntity : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbEntity)
public:
    OdDbObjectId blockId() const { return ownerId(); }
    OdDbObjectId layerId() const { return m_layer; }
    OdString layer() const { return m_layerName; }
    OdCmColor color() const { return m_color; }
    qint16 colorIndex() const { return m_color.colorIndex(); }
    OdString linetype() const { return m_linetypeName; }
    OdDbObjectId linetypeId() const { return m_linetype; }
    double linetypeScale() const { return m_linetypeScale; }
    OdDb::LineWeight lineWeight() const { return m_weight; }
    OdDb::Visibility visibility() const { return m_visibility; }
    double thickness() const { return m_thickness; }
    OdGeVector3d normal() const { return m_normal; }
    bool inPaperSpace() const { return m_paperSpace; }
    // The kind's name in the file, for an entity of a kind the kit does
    // not know (its class is then this one); empty for any other.
    const QString& nomeNelFile() const { return m_nomeNelFile; }
    void setNomeNelFile(const QString& name) { m_nomeNelFile = name; }

    void setLayer(const OdString& name, OdDbObjectId id) { m_layerName = name; m_layer = id; }
    void setColor(const OdCmColor& c) { m_color = c; }
    void setColorIndex(int index) { m_color.setColor(OdCmEntityColor::fromIndex(index)); }
    // By name: the record is found when the entity enters a database (now,
    // when it is in one already).
    void setLayer(const OdString& name);
    void setLayer(OdDbObjectId layer);
    void setLinetype(const OdString& name);
    // Layer 0, colour, line type and line weight by layer, scale 1.
    void setDatabaseDefaults(OdDbDatabase* db = nullptr);
    // Finds the records that the names give; raises OdError for a layer
    // the database does not have.
    void resolveNames();
    void setLinetype(const OdString& name, OdDbObjectId id) { m_linetypeName = name; m_linetype = id; }
    void setLinetypeScale(double s) { m_linetypeScale = s; }
    void setLineWeight(OdDb::LineWeight w) { m_weight = w; }
    void setVisibility(OdDb::Visibility v) { m_visibility = v; }
    void setThickness(double t) { m_thickness = t; }
    void setNormal(const OdGeVector3d& n) { m_normal = n; }
    void setInPaperSpace(bool p) { m_paperSpace = p; }

private:
    OdString m_layerName = OdString("0");
    OdDbObjectId m_layer;
    OdCmColor m_color;
    OdString m_linetypeName = OdString("ByLayer");
    OdDbObjectId m_linetype;
    double m_linetypeScale = 1;
    OdDb::LineWeight m_weight = OdDb::kLnWtByLayer;
    OdDb::Visibility m_visibility = OdDb::kVisible;
    double m_thickness = 0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    bool m_paperSpace = false;
    QString m_nomeNelFile;
};
