// Treads, risers, the structural slab under them and the central post.
#include "Dialog/costruttorespiralstair.h"

#include <cmath>

#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/utilitymesh.h"

// Builds each tread as a loop mesh that runs over the top, round the nosing and back along the
// underside, then as two strips that close its outer and inner faces. Row 0 of the loop lies on
// the outer radius and row 1 on the inner. Heights are relative to the mesh's level zI(i), the
// tread's top, so the underside is at -t.
void CostruttoreSpiralStair::gradiniArrotondati()
{
    const int n = m_p.pedate;
    const int q = m_d.q;
    const double t = m_p.spessoreRivestimento;
    const double a = m_p.aggettoRivestimento;
    const double h = t / 2;
    struct Bordo
    {
        double rho;
        double delta;
    };
    const Bordo bordi[2] = {{m_p.raggioEsterno, m_d.deltaO}, {m_p.raggioInterno, m_d.deltaI}};
    // The nosing: half a circle of radius t/2 in steps of 36 degrees.
    const auto naso = [&](int i, const Bordo& b, QPointF* O, QPointF* u) {
        // O is the tread's edge moved back by the overhang and u the direction of that move.
        // Beyond 1e-4, delta comes from 2·atan(a/2/rho), so the chord is almost a and u almost a
        // unit vector: with rho 1000 and a 30 the chord is 29.997. The overhang must not be 0
        // here, which CreaStair sees to by choosing gradiniSolaio in that case.
        const double phi = phiI(i);
        *O = P(phi - b.delta, b.rho);
        *u = (*O - P(phi, b.rho)) / a;
    };
    for (int i = 1; i <= n; ++i) {
        const double phi = phiI(i);
        // The columns must add up to 2q + 9. For q = 5 the top takes 0 to 5, O takes 6, the nosing
        // 7 to 10, O at the underside 11, the underside 12 to 17, and column 18 repeats column 0
        // to close the loop.
        CTipoMeshRec* mesh = nuovaMesh(zI(i), q + 4, 2, 2 * q + 9);
        for (int r = 0; r < 2; ++r) {
            const Bordo& b = bordi[r];
            QPointF O, u;
            naso(i, b, &O, &u);
            const auto set = [&](int col, QPointF p, double z) {
                UtilityMesh::setElementMesh(mesh, col, r, p, z);
            };
            for (int k = 0; k <= q; ++k)
                set(k, P(phi + (q - k) * m_d.sigma, b.rho), 0);
            set(q + 1, O, 0);
            set(q + 2, O + 0.588 * h * u, -0.19 * h);
            set(q + 3, O + 0.951 * h * u, -0.69 * h);
            set(q + 4, O + 0.951 * h * u, -1.31 * h);
            set(q + 5, O + 0.588 * h * u, -1.81 * h);
            set(q + 6, O, -t);
            // The column index falls as k rises, so the far edge lands on 2q + 7 and the edge at
            // phi on q + 7, next to the nosing's last point.
            for (int k = 0; k <= q; ++k)
                set(2 * q + 7 - k, P(phi + (q - k) * m_d.sigma, b.rho), -t);
            set(2 * q + 8, P(phi + m_d.dTheta, b.rho), 0);
        }
        finisci(mesh, m_pedate, true);
    }
    for (int i = 1; i <= n; ++i) {
        const double phi = phiI(i);
        for (int side = 0; side < 2; ++side) {
            const Bordo& b = bordi[side];
            QPointF O, u;
            naso(i, b, &O, &u);
            CTipoMeshRec* mesh = nuovaMesh(zI(i), q + 4, 2, q + 4);
            // Each column pairs a top and a bottom height at one plan point. The nosing's five
            // chords thus fold into two columns and O, with the same factors as the loop, so that
            // the strip's border meets it.
            const auto set = [&](int col, QPointF p, double top, double bottom) {
                UtilityMesh::setElementMesh(mesh, col, 0, p, top);
                UtilityMesh::setElementMesh(mesh, col, 1, p, bottom);
            };
            set(0, O + 0.951 * h * u, -0.69 * h, -1.31 * h);
            set(1, O + 0.588 * h * u, -0.19 * h, -1.81 * h);
            set(2, O, 0, -t);
            for (int k = 0; k <= q; ++k)
                set(3 + k, P(phi + k * m_d.sigma, b.rho), 0, -t);
            // Both strips are of the tread; the outer one reaches the 3D view
            // through its add command.
            finisci(mesh, m_pedate, side == 1);
        }
    }
}

// Square-edged treads: one closed slab each, its top at zI(i) and its thickness reaching down from
// there.
void CostruttoreSpiralStair::gradiniSolaio()
{
    for (int i = 1; i <= m_p.pedate; ++i) {
        CTipoSolSpezRec* slab = nuovaLastra(contornoPedata(i, m_p.raggioEsterno, m_p.raggioInterno), zI(i),
                                            m_p.spessoreRivestimento, true);
        finisci(slab, m_pedate);
    }
}

void CostruttoreSpiralStair::alzate()
{
    const double t = m_p.spessoreRivestimento;
    for (int i = 1; i <= m_p.pedate; ++i) {
        const double phi = phiI(i);
        // The inner point is given twice, so the outline has three corners yet traces one radial
        // line.
        const QPolygonF outline(QVector<QPointF>{P(phi, m_d.ro1), P(phi, m_d.ri1), P(phi, m_d.ri1)});
        // The riser hangs from the underside of its tread to the top of the one below. With dz 170
        // and t 20 the first has its top at 150 and is 150 high, so it ends on the floor.
        CTipoSolSpezRec* slab = nuovaLastra(outline, zI(i) - t, m_d.dz - t, false);
        // A panel: its sides only.
        slab->setParteVisibile(0, false);
        slab->setParteVisibile(1, true);
        slab->setParteVisibile(2, false);
        finisci(slab, m_struttura);
    }
}

// The slab's curved sides, one mesh per tread and side. The upper row is level, under the tread;
// the lower one climbs with the stair.
void CostruttoreSpiralStair::fianchiSoletta()
{
    const int q = m_d.q;
    const double t = m_p.spessoreRivestimento;
    for (int i = 1; i <= m_p.pedate; ++i) {
        const double phi = phiI(i);
        for (int side = 0; side < 2; ++side) {
            const double rho = side == 0 ? m_d.ri1 : m_d.ro1;
            const double G = side == 0 ? m_d.Gi : m_d.Go;
            CTipoMeshRec* mesh = nuovaMesh(0, q + 1, 2, q + 1);
            for (int k = 0; k <= q; ++k) {
                const QPointF p = P(phi + k * m_d.sigma, rho);
                UtilityMesh::setElementMesh(mesh, k, 1, p, zI(i) - t);
                // Held at 0 so that the slab does not go below the floor. With dz 170, G 200 and q
                // 5, the second tread starts at 170 - 200 = -30, drawn at 0, and then takes 4, 38,
                // 72, 106 and 140.
                UtilityMesh::setElementMesh(mesh, k, 0, p, std::max(0.0, zI(i - 1) - G + k * m_d.dz / q));
            }
            // Both faces are of the structure; the inner one reaches the 3D
            // view through its add command.
            finisci(mesh, m_struttura, side == 1);
        }
    }
}

// The slab's underside as one mesh over the whole stair. It uses the radii, angles and heights of
// the lower rows in fianchiSoletta; change both together or the edges part.
void CostruttoreSpiralStair::intradosso()
{
    const int n = m_p.pedate;
    const int q = m_d.q;
    CTipoMeshRec* mesh = nuovaMesh(0, q + 1, 2, n * q + 1);
    for (int r = 0; r < 2; ++r) {
        const double rho = r == 0 ? m_d.ri1 : m_d.ro1;
        const double G = r == 0 ? m_d.Gi : m_d.Go;
        for (int i = 1; i <= n; ++i) {
            // k stops before q because a tread's last point is the next one's first. Twelve treads
            // of 5 subdivisions give 60 columns, and the column after the loop ends the run.
            for (int k = 0; k < q; ++k)
                UtilityMesh::setElementMesh(mesh, (i - 1) * q + k, r, P(phiI(i) + k * m_d.sigma, rho),
                                            std::max(0.0, zI(i - 1) - G + k * m_d.dz / q));
        }
        UtilityMesh::setElementMesh(mesh, n * q, r, P(m_d.theta0 + n * m_d.dTheta, rho), m_p.dislivello - G);
    }
    finisci(mesh, m_struttura, true);
}

void CostruttoreSpiralStair::testata()
{
    const double end = m_d.theta0 + m_p.pedate * m_d.dTheta;
    const double t = m_p.spessoreRivestimento;
    const QPolygonF outline(QVector<QPointF>{P(end, m_d.ri1), P(end, m_d.ro1), P(end, m_d.ro1), P(end, m_d.ri1)});
    CTipoSolSpezRec* slab = nuovaLastra(outline, m_p.dislivello - t, 0, true);
    // Offsets from the slab's level, dislivello - t: the lower corners come to dislivello - Go and
    // dislivello - Gi, where the underside's last column ends. They hold because nuovaLastra turns
    // the coplanar setting off.
    slab->setArrayQuote({0, 0, t - m_d.Go, t - m_d.Gi});
    finisci(slab, m_struttura);
}

// A 20-sided post standing on the floor, its top at F. Its radius is ri1, the line of the risers
// and the slab's inner side, while the treads go on to raggioInterno and so end t inside it.
void CostruttoreSpiralStair::palo()
{
    const double F = m_p.altezzaPalo;
    QPolygonF outline;
    for (int k = 0; k < 20; ++k)
        outline << P(k * 0.3141592653589793, m_d.ri1);
    CTipoSolSpezRec* slab = nuovaLastra(outline, F, F, true);
    for (int i = 0; i < 3; ++i)
        slab->setParteVisibile(i, true);
    slab->setMsmussa(true);
    finisci(slab, m_struttura);
}
