#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

#include "Dialog/parametrispiralstair.h"

class CTipoMateriale;
class CTipoMeshRec;
class CTipoSolSpezRec;
class Documento;
class QGraphicsItem;

// A spiral stair about the current floor's origin: treads, risers, the
// structural slab and the post, then the railing and the plan symbols, as
// slabs and grid meshes in the order built. The elements are made, not yet
// confirmed by any command.
class CostruttoreSpiralStair
{
public:
    // The values every part of the stair is measured from.
    struct Derivati
    {
        int q = 5;      // subdivisions per tread
        double ri1 = 0; // inner and outer radius inside the cladding
        double ro1 = 0;
        double deltaI = 0; // overhang angles
        double deltaO = 0;
        double theta0 = 0; // start and end, radians
        double theta1 = 0;
        double dTheta = 0; // per tread
        double dz = 0;
        double sigma = 0; // per subdivision
        int ni = 0;       // intermediate balusters per tread
        int no = 0;
        double Gi = 0; // vertical slab thickness inside and outside
        double Go = 0;
    };

    // Past this many intermediate balusters a tread is no railing anyone
    // draws: the count is held there.
    static constexpr int kMassimoIntermedi = 1000;

    CostruttoreSpiralStair(Documento* win, const ParametriSpiralStair& parametri, CTipoMateriale* struttura,
                           CTipoMateriale* pedate, CTipoMateriale* ringhiera);

    static int suddivisioni(int treads);
    // Whether the stair lies within the measures a drawing keeps and its
    // treads within the intermediate balusters held above.
    static bool costruibile(const ParametriSpiralStair& p);
    static Derivati calcola(const ParametriSpiralStair& p);

    // Elements that go into one object get no grips, and none is handed to
    // the 3D view: the object's add command brings them.
    void setRaggruppa(bool grouped) { m_raggruppa = grouped; }
    void CreaStair();
    const QList<QGraphicsItem*>& elementi() const { return m_elementi; }
    const Derivati& derivati() const { return m_d; }

private:
    // Treads and structure.
    void gradiniArrotondati();
    void gradiniSolaio();
    void alzate();
    void fianchiSoletta();
    void intradosso();
    void testata();
    void palo();
    // Railing and plan symbols.
    void balaustre();
    void corrimano(double beta, double radius);
    void traverso(double beta, double radius, double edge, double above);
    void simboli();
    void lineaPercorso();

    QPointF P(double phi, double rho) const;
    // The angle one baluster takes at an edge of radius rho.
    static double bordoBeta(const ParametriSpiralStair& p, const Derivati& d, double rho);
    double bordoBeta(double rho) const { return bordoBeta(m_p, m_d, rho); }
    // The handrail's level, which puts its axis on each first baluster's
    // top: the stair's rise over the baluster's angle.
    static double livelloCorrimano(const Derivati& d, double beta);
    double phiI(int i) const;
    double zI(int i) const;
    // The outline of tread i in plan: the slab tread and its symbol.
    QPolygonF contornoPedata(int i, double rOut, double rIn) const;
    CTipoSolSpezRec* nuovaLastra(const QPolygonF& outline, double level, double thickness, bool closed);
    void finisci(CTipoSolSpezRec* slab, CTipoMateriale* material);
    CTipoMeshRec* nuovaMesh(double level, int columns, int rows, int points);
    void finisci(CTipoMeshRec* mesh, CTipoMateriale* material, bool to3D);
    void balaustra(QPointF centre, double level, double thickness, bool smussa);
    // A tube of diameter d along the axis points at angles psi and heights h.
    void tubo(CTipoMeshRec* mesh, int col, double psi, QPointF axis, double h, double d);

    Documento* win;
    ParametriSpiralStair m_p;
    CTipoMateriale* m_struttura;
    CTipoMateriale* m_pedate;
    CTipoMateriale* m_ringhiera;
    Derivati m_d;
    QList<QGraphicsItem*> m_elementi;
    bool m_raggruppa = true;
};
