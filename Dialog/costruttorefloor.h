#pragma once

#include <QList>

#include <memory>

#include "Dialog/parametrifloor.h"

class CTipoMateriale;
class CTipoMeshRec;
class CTipoMurRec;
class CTipoSolSpezRec;
class Documento;
class QGraphicsItem;

// The timber structure of a floor or roof pitch over an A x B rectangle of
// the current floor: rafters, upper elements and main beams, all following
// one slope that rises towards growing x. Members are walls, planar faces
// and two-row grid meshes, made but not yet confirmed by any command.
class CostruttoreFloor
{
public:
    // Past a million members a structure is no longer a drawing anyone can
    // work with.
    static constexpr double kMassimoElementi = 1e6;

    struct Materiali
    {
        CTipoMateriale* travicelli = nullptr;
        CTipoMateriale* travi = nullptr;
        CTipoMateriale* superiori = nullptr;
    };

    CostruttoreFloor(Documento* win, const ParametriFloor& parametri, const Materiali& materiali);
    ~CostruttoreFloor();

    // How many elements the layout the switch picks makes.
    static double conteggio(const ParametriFloor& parametri);
    static bool troppoGrande(const ParametriFloor& parametri);
    // Whether every member lies within the measures a drawing keeps.
    static bool entroMisure(const ParametriFloor& parametri);

    // Members that go into one object get no grips: the object takes them
    // away.
    void setManiglie(bool grips) { m_maniglie = grips; }
    // Rafters up the slope, beams and upper elements across it.
    void CreaFloor();
    // Every family turned by 90 degrees in plan, the slope as before.
    void CreaFloor90();
    const QList<QGraphicsItem*>& elementi() const { return m_elementi; }

    CTipoSolSpezRec* CreaFaccia4Vertici(const double& x1, const double& y1, const double& z1, const double& x2,
                                        const double& y2, const double& z2, const double& x3, const double& y3,
                                        const double& z3, const double& x4, const double& y4, const double& z4);
    CTipoSolSpezRec* CreaFaccia8Vertici(const double& x1, const double& y1, const double& z1, const double& x2,
                                        const double& y2, const double& z2, const double& x3, const double& y3,
                                        const double& z3, const double& x4, const double& y4, const double& z4,
                                        const double& x5, const double& y5, const double& z5, const double& x6,
                                        const double& y6, const double& z6, const double& x7, const double& y7,
                                        const double& z7, const double& x8, const double& y8, const double& z8);

private:
    struct Punto
    {
        double u; // across the member, from its near edge
        double z; // from its elevation
    };
    CTipoSolSpezRec* faccia(const QVector<QPointF>& points, const QVector<double>& heights);
    void materialiFaccia(CTipoSolSpezRec* face, CTipoMateriale* material);
    void nuovoModelloPoligono();
    // The template polygon made a face template of that elevation.
    void configuraModello(double quota);
    int pennaSuperiori() const;
    void nuovoModelloMesh(int points);
    std::unique_ptr<CTipoMurRec> modelloMuro(double q1, double q2, double half, double height) const;
    CTipoMurRec* muro(CTipoMurRec& modello, QPointF from, double length, CTipoMateriale* material);
    void finisciMesh(CTipoMeshRec* mesh, double quota);
    // The beam section of CreaFloor, turned by the slope.
    QVector<Punto> profiloTrave(double b, double h) const;

    Documento* win;
    ParametriFloor m_p;
    Materiali m_m;
    QList<QGraphicsItem*> m_elementi;
    bool m_maniglie = true;
    double m_c = 1;
    double m_s = 0;
    double m_t = 0;
    std::unique_ptr<CTipoSolSpezRec> m_modelloPoligono;
    std::unique_ptr<CTipoMeshRec> m_modelloMesh;
};
