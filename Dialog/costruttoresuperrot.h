#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>

#include "Dialog/parametrisuperrot.h"
#include "elements/contorni2d.h"

class CTipoMeshRec;
class Documento;
class QGraphicsItem;

// The lathe of the drawing: every line, curve or polygon given is a
// profile turned about the X, Y or Z axis through the centre, in parts
// between two angles, optionally climbing and tilted; each profile becomes
// one grid mesh of the current floor with its points measured from the
// centre. The meshes are made, not yet confirmed by any command.
class CostruttoreSuperRot
{
public:
    // The outline turned; its area's colour (a segment's pen) is the mesh's.
    using Profilo = Contorni2D::Contorno;

    CostruttoreSuperRot(Documento* win, const ParametriSuperRot& parametri);

    // The profile of a selected element; false for a kind that is no
    // profile. A profile of fewer than two points turns into nothing.
    static bool profiloDi(QGraphicsItem* item, Profilo& profilo);
    // Whether any of the items gives a profile that turns into a mesh.
    static bool haProfili(const QList<QGraphicsItem*>& items);

    // Meshes that go into one object get no grips: the object takes them
    // away.
    void setManiglie(bool grips) { m_maniglie = grips; }
    // The centre of the turn in scene coordinates.
    void setCentro(QPointF centre) { m_centro = centre; }
    // One mesh per profile of the items, in their order.
    void CreaTornio(const QList<QGraphicsItem*>& items);
    const QList<QGraphicsItem*>& elementi() const { return m_elementi; }
    // The parts the run used.
    int partiUsate() const { return m_P; }

    // One mesh of the current profile about each axis; (cx, cy) is the
    // axis in the mesh's own coordinates.
    void CreaGeometriaX(const double& cx, const double& cy);
    void CreaGeometriaY(const double& cx, const double& cy);
    void CreaGeometriaZ(const double& cx, const double& cy);
    // The tilt by the inclination.
    void Ruota(double& a, double& b) const;

private:
    void creaGeometria(int asse, double cx, double cy);
    // A profile point of the row at angle theta and climb h, as plan point
    // and height.
    void trasforma(int asse, QPointF p, double c, double s, double h, double cx, double cy, QPointF& plan,
                   double& z) const;

    Documento* win;
    ParametriSuperRot m_p;
    QList<QGraphicsItem*> m_elementi;
    bool m_maniglie = true;
    QPointF m_centro;
    Profilo m_profilo;
    int m_P = 3;
    double m_dh = 0;
    double m_cos = 1;
    double m_sin = 0;
};
