#pragma once

#include <QList>

#include "Dialog/parametritegole.h"

class CTipoMateriale;
class CTipoMeshRec;
class CTipoSolSpezRec;
class Documento;
class QGraphicsItem;

// The covering of one rectangular roof pitch: rows of flat tiles as thin
// sloped slabs and rows of curved tiles as half shells, built on the
// document's current floor from the eaves (the floor's x axis) up the
// screen. The elements are made, not yet confirmed by any command.
class CostruttoreTegole
{
public:
    // Rows and columns are counted in 16 bits, and a covering past a
    // million elements is no longer a drawing anyone can work with.
    static constexpr double kMassimoFile = 32767;
    static constexpr double kMassimoElementi = 1e6;

    CostruttoreTegole(Documento* win, const ParametriTegole& parametri, CTipoMateriale* materiale);

    // How many elements the covering has; past the limits the count of the
    // rows times the columns, so a refusal can say it.
    static double conteggio(const ParametriTegole& parametri);
    static bool troppoGrande(const ParametriTegole& parametri);
    // Whether every tile lies within the measures a drawing keeps.
    static bool entroMisure(const ParametriTegole& parametri);

    // Tiles that go into one object get no grips: the object takes them
    // away, and freeing the grips of a large covering costs more than
    // building it.
    void setManiglie(bool grips) { m_maniglie = grips; }
    void CreaTegole();
    const QList<QGraphicsItem*>& elementi() const { return m_elementi; }

    // The derived values of the last construction.
    double passo() const { return m_S; }
    double lunghezzaPezzo() const { return m_L; }
    double alzata() const { return m_r; }
    double resto() const { return m_d; }

private:
    void calcola();
    void CreaPiane();
    CTipoSolSpezRec* CreaFaccia4Vertici(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                                        double& x3, double& y3, double& z3, double& x4, double& y4, double& z4);
    void finisciPiana(CTipoSolSpezRec* slab, double quota, double v);
    void CreaCoppo(double x, double y, double z);
    void CreaCoppoInverso(double x, double y, double z);
    void CreaUltimoCoppo(double x, double y, double z, double d);
    void CreaUltimoCoppoInverso(double x, double y, double z, double d);
    // One curved tile: row 0 of radius rho0 at plan y0, row 1 of radius
    // rho1 at plan y1 risen by rise, the arc from start over half a turn.
    void coppo(double x0, double y0, double z, double rho0, double rho1, double y1, double rise, double start);

    Documento* win;
    ParametriTegole m_p;
    CTipoMateriale* m_materiale;
    QList<QGraphicsItem*> m_elementi;
    bool m_maniglie = true;
    double m_S = 0;
    double m_L = 0;
    double m_T = 0;
    double m_r = 0;
    double m_d = 0;
    int m_righe = 0;
    int m_colonne = 0;
};
