#pragma once

#include <QPointF>
#include <QString>
#include <memory>

#include "platform/dwgkit/oddbentities.h"

class CTipiElementi;
class ContestoConversione;
class Documento;
class Dumpers;
class QColor;
class QPen;

// Holds the converters of one import: registered by initialize, taken off
// the kit's classes by uninitialize, which the holder's owner calls on
// every path before it goes.
class ExProtocolExtension
{
public:
    ExProtocolExtension();
    virtual ~ExProtocolExtension();
    ExProtocolExtension(const ExProtocolExtension&) = delete;
    ExProtocolExtension& operator=(const ExProtocolExtension&) = delete;

    virtual void initialize();
    // Without a set registered, or a second time, nothing happens.
    virtual void uninitialize();
    bool registrato() const { return m_dumpers != nullptr; }
    // What the converters left out, by kind: "Non importati: 3 tratteggi,
    // 2 quote"; empty when nothing was. Kept after uninitialize.
    QString nonImportati() const;

private:
    std::unique_ptr<Dumpers> m_dumpers;
    QString m_nonImportati;
};

// What the converters share: pens, colours, line types and lengths from an
// entity, with by-layer values through its layer and by-block ones through
// the context of the enclosing block reference.

// Drawing units to centimetres, without turning the y axis.
double UMToCm(const double& length, const ContestoConversione& contesto);
QPointF PointUMToCm(const QPointF& p, const ContestoConversione& contesto);
QPointF PointUMToCm(double x, double y, const ContestoConversione& contesto);

// The line-type index of a name: the table's dashed kinds by their exact
// (upper-case) names, 0 for every other.
int setPenLine(const OdString& name);
int setPenFromLinetype(OdDbEntity* entity, const OdString& blockLineType);

namespace OdDbSymUtil {
// The name of a table record, erased ones too; empty for anything else.
OdString getSymbolName(const OdDbObjectId& id);
}

// The colour itself: palette index or true colour, black otherwise.
void setPenColor(QPen* pen, const OdCmColor& color);
void setQColor(QColor& result, const OdCmColor& color);
// A colour of the entity with by-layer and by-block resolved; a white
// result is drawn black.
void setQColorFromColor(OdDbEntity* entity, const OdCmEntityColor& color, QColor& result, const OdCmColor& blockColor);
// The entity's own colour on the pen, round capped and cosmetic.
void setPenFromColor(OdDbEntity* entity, QPen* pen, const OdCmColor& blockColor);
// The entity's colour through its layer only; a by-block one answers the
// default-constructed (invalid) colour.
QColor getOdCmColor(OdDbEntity* entity);

// The pen-thickness index of the window's table for a weight.
int setPenLineW(OdDbEntity* entity, OdDb::LineWeight weight, Documento* window);
int setPenFromLineWeight(OdDbEntity* entity, OdDb::LineWeight blockWeight, Documento* window);

// A segment from a line, with the pen of source; nothing for a line with
// a thickness.
void faiLine(OdDbLine* line, OdDbEntity* source, CTipiElementi* parent, ContestoConversione& contesto);
// A polygon through a 2D polyline's whole parameter steps, with the pen
// of source.
void fai2dPolyline(OdDb2dPolyline* polyline, OdDbEntity* source, CTipiElementi* parent,
                   const ContestoConversione& contesto);
// A 3D polygon with the heights of its vertices, top face only; nothing
// under three vertices.
void fai3dPolyline(OdDbEntity* entity, CTipiElementi* parent, int indent,
                   const ContestoConversione& contesto);
// One text per run of a multi-line text; param is a TestiFrammenti.
struct TestiFrammenti
{
    OdDbEntity* entity;
    CTipiElementi* parent;
    const ContestoConversione* contesto;
};
int getTextFrag(OdDbMTextFragment* fragment, void* param);

// A filled 3D polygon of a 2D solid's corners, gone round in order.
void faiSolid(OdDbSolid* solid, OdDbEntity* source, CTipiElementi* parent,
              const ContestoConversione& contesto);
// A 3D polygon of a 3D face's corners in their order, not filled.
void creaFaccia3D(OdDbFace* face, CTipiElementi* parent, const ContestoConversione& contesto);
// A grid mesh of a polygon mesh's rows, with the pen of source; nothing
// when source is invisible or a row has fewer than two points.
void faiPolygonMesh(OdDbPolygonMesh* mesh, OdDbEntity* source, CTipiElementi* parent,
                    const ContestoConversione& contesto);
// A triangle mesh of a polyface mesh's faces, in the last face's colour;
// faces that number no vertex of the mesh are left out, and a mesh
// left without faces makes nothing.
void creaTriMesh(OdDbEntity* entity, CTipiElementi* parent, const ContestoConversione& contesto);
