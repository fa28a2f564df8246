// The railing (balusters, handrails and rails) and the plan symbols of the
// treads, the walking line and its arrow.
#include "Dialog/costruttorespiralstair.h"

#include <QColor>

#include <cmath>

#include "core/globaliunit.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/utilitymesh.h"

// An eight-sided upright. The level is its top and the thickness reaches down from it, so callers
// pass the height at which it must meet a rail or handrail.
void CostruttoreSpiralStair::balaustra(QPointF centre, double level, double thickness, bool smussa)
{
    const double r = m_p.diametroVerticali / 2;
    QPolygonF outline;
    for (int k = 0; k < 8; ++k)
        outline << centre + r * QPointF(std::cos(k * M_PI / 4), std::sin(k * M_PI / 4));
    CTipoSolSpezRec* slab = nuovaLastra(outline, level, thickness, true);
    slab->setMsmussa(smussa);
    // The outline keeps the element's own colour.
    finisci(slab, m_ringhiera);
}

// Sets a full-height baluster at the start of each tread and shorter ones between it and the next.
// The inner side is railed only when there is no central post. Centres lie N/2 inside the edges,
// and bo and bi carry the sign of the turn, so they always shift into the tread.
void CostruttoreSpiralStair::balaustre()
{
    const int n = m_p.pedate;
    const double M = m_p.diametroCorrimano;
    const double N = m_p.diametroVerticali;
    const double L = m_p.altezza;
    const double L10 = L - 10;
    const bool inner = m_p.altezzaPalo < 0.001;
    const double Ro = m_d.ro1 - N / 2;
    const double Ri = m_d.ri1 + N / 2;
    const double bo = bordoBeta(m_d.ro1);
    const double bi = bordoBeta(m_d.ri1);
    // Between the rails: a railing no higher than its two rails has no room
    // for them.
    const double between = L - 22;
    for (int i = 1; i <= n; ++i) {
        const double phi = phiI(i);
        const double z = zI(i);
        balaustra(P(phi + bo, Ro), z + M / 2 + L, M / 2 + L, true);
        // The last tread has no following baluster to fill towards. The shorter ones divide angle
        // and rise by the same fraction, so they follow the slope: with no = 2 they stand at 1/3
        // and 2/3. Each runs between the axes of the two rails that CreaStair places at 12 and L -
        // 10: for L = 900 it is 878 long. Change those offsets and these together.
        if (m_d.no > 0 && i < n && between > 0) {
            for (int j = 1; j <= m_d.no; ++j)
                balaustra(P(phi + bo + j * m_d.dTheta / (m_d.no + 1), Ro),
                          z + L10 + j * m_d.dz / (m_d.no + 1) + N / 2, between, true);
        }
        if (!inner)
            continue;
        balaustra(P(phi + bi, Ri), z + M / 2 + L, M / 2 + L, false);
        if (m_d.ni > 0 && i < n && between > 0) {
            for (int j = 1; j <= m_d.ni; ++j)
                balaustra(P(phi + bi + j * m_d.dTheta / (m_d.ni + 1), Ri),
                          z + L10 + j * m_d.dz / (m_d.ni + 1) + N / 2, between, false);
        }
    }
}

// Writes one mesh column: a circle in the vertical plane through the radial direction, not tilted
// to the rise. The ninth point repeats the first to close the tube, so the mesh needs 9 rows.
void CostruttoreSpiralStair::tubo(CTipoMeshRec* mesh, int col, double psi, QPointF axis, double h, double d)
{
    const QPointF radial(std::cos(psi), std::sin(psi));
    for (int r = 0; r <= 8; ++r) {
        const double c = std::cos(r * M_PI / 4);
        const double s = std::sin(r * M_PI / 4);
        UtilityMesh::setElementMesh(mesh, col, r, axis + (d / 2) * c * radial, h + (d / 2) * s);
    }
}

void CostruttoreSpiralStair::corrimano(double beta, double radius)
{
    const int n = m_p.pedate;
    const int q = m_d.q;
    const double M = m_p.diametroCorrimano;
    const double L = m_p.altezza;
    // The columns start at theta0, but the first baluster stands beta further on. Lowering the
    // whole mesh by the rise over beta makes up for it: with beta 0.02, dTheta 0.5 and dz 170 the
    // level is -6.8, and the axis has climbed those 6.8 when it reaches the baluster.
    const double Q0 = livelloCorrimano(m_d, beta);
    const int points = (n - 1) * q + 2;
    CTipoMeshRec* mesh = nuovaMesh(Q0, points, 9, points);
    const auto colonna = [&](int col, int i, int k) {
        const double psi = phiI(i) + k * m_d.sigma;
        // Heights above the mesh's level, which holds Q0.
        tubo(mesh, col, psi, P(psi, radius), M / 2 + L + i * m_d.dz + k * m_d.dz / q, M);
    };
    for (int i = 1; i < n; ++i)
        for (int k = 0; k < q; ++k)
            colonna((i - 1) * q + k, i, k);
    // The handrail ends one subdivision past the start of the last tread, hence the 2 in the point
    // count: 12 treads of 5 give 57 columns.
    colonna((n - 1) * q, n, 0);
    colonna((n - 1) * q + 1, n, 1);
    finisci(mesh, m_ringhiera, true);
}

// A rail parallel to the slope, its axis at above + N/2 over the treads. Unlike the handrail it
// starts at beta itself, on the first baluster, so its mesh stays at level 0 with no shift.
void CostruttoreSpiralStair::traverso(double beta, double radius, double edge, double above)
{
    const int n = m_p.pedate;
    const int q = m_d.q;
    const double N = m_p.diametroVerticali;
    const int points = (n - 1) * q + 1;
    CTipoMeshRec* mesh = nuovaMesh(0, points, 9, points);
    for (int i = 1; i < n; ++i) {
        for (int k = 0; k < q; ++k) {
            const double psi = phiI(i) + beta + k * m_d.sigma;
            tubo(mesh, (i - 1) * q + k, psi, P(psi, radius), zI(i) + above + N / 2 + k * m_d.dz / q, N);
        }
    }
    const double psi = phiI(n) + beta;
    // dislivello is zI(n), so this column carries on the slope of the ones before it.
    tubo(mesh, (n - 1) * q, psi, P(psi, edge), m_p.dislivello + above + N / 2, N);
    finisci(mesh, m_ringhiera, true);
}

// Flat symbols with the treads' own outlines, overhang included. Where there is a scene, finisci
// puts each above the one before, so the order counts: a tread's overhang lies over the end of the
// previous tread.
void CostruttoreSpiralStair::simboli()
{
    for (int i = 1; i <= m_p.pedate; ++i) {
        CTipoSolSpezRec* slab =
            nuovaLastra(contornoPedata(i, m_p.raggioEsterno, m_p.raggioInterno), 0, 0, true);
        slab->setTipo3D(dueDim);
        slab->setIndexFill(0, bitmap);
        slab->setColoreArea(Qt::white);
        finisci(slab, nullptr);
    }
}

void CostruttoreSpiralStair::lineaPercorso()
{
    const double rm = (m_p.raggioEsterno + m_p.raggioInterno) / 2;
    // The line covers eight treads at most. Each tread adds its points from k = 1, since k = 0
    // would repeat the previous end: 8 treads of 5 give 41 points.
    const int m = std::min(int(m_p.pedate), 8);
    QPolygonF line;
    line << P(m_d.theta0, rm);
    for (int j = 1; j <= m; ++j)
        for (int k = 1; k <= m_d.q; ++k)
            line << P(phiI(j) + k * m_d.sigma, rm);
    CTipoSolSpezRec* walk = nuovaLastra(line, 0, 0, false);
    walk->setTipo3D(dueDim);
    finisci(walk, nullptr);

    const QPointF T = line.last();
    const double thetaT = m_d.theta0 + m * m_d.dTheta;
    // The direction of travel at the tip is the tangent, a quarter turn from the radius towards
    // the side the stair turns to. The barbs lie 135 degrees either side of it, so they trail
    // behind T: for a tip at angle 0 and a positive turn they point to 225 and -45 degrees.
    const double gamma = m_d.dTheta >= 0 ? thetaT + M_PI / 2 : thetaT - M_PI / 2;
    const auto barb = [&](double angle) { return T + 14 * QPointF(std::cos(angle), std::sin(angle)); };
    CTipoSolSpezRec* arrow =
        nuovaLastra(QPolygonF(QVector<QPointF>{barb(gamma + 3 * M_PI / 4), T, barb(gamma - 3 * M_PI / 4)}), 0, 0, false);
    arrow->setTipo3D(dueDim);
    finisci(arrow, nullptr);
}
