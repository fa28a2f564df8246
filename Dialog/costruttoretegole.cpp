/*
 * Covers a pitch with sloped slabs and half-round shells, row by row up the slope. misura derives
 * spacing, tile length, rise and counts from the parameters; the static checks and calcola both
 * use it, so the announced count and the built covering rest on the same numbers. CreaTegole
 * refuses oversized input before calcola narrows the counts to int, then lays the flat tiles and
 * the shells. finisciPiana and coppo add each finished element to m_elementi.
 */
#include "Dialog/costruttoretegole.h"

#include <QtMath>

#include <cmath>

#include "core/globaliunit.h"
#include "core/streamio.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/utilitymesh.h"
#include "scene/scene.h"

namespace {

// righe and colonne stay double so that a huge count can be tested before it is cast.
struct Misure
{
    double S = 0;
    double L = 0;
    double T = 0;
    double r = 0;
    double righe = 0;
    double colonne = 0;
    double d = 0;
};

// interasseTegole runs along the slope and is brought into plan, where falda is measured. With
// interasseTegole 40, angolo 60 and spessore 2, S is 20, L is 26 and r about 34.6; a falda of 110
// then gives 5 rows and leaves d at 10.
Misure misura(const ParametriTegole& p)
{
    Misure m;
    const double a = qDegreesToRadians(p.angolo);
    m.S = p.interasseTegole * std::cos(a);
    m.L = 3 * p.spessore + m.S;
    m.T = std::tan(a);
    m.r = m.T * m.S;
    m.righe = std::floor(p.falda / m.S);
    m.colonne = std::floor(p.gronda / p.interasseCoppi);
    m.d = p.falda - m.righe * m.S;
    return m;
}

} // namespace

CostruttoreTegole::CostruttoreTegole(Documento* win, const ParametriTegole& parametri, CTipoMateriale* materiale)
    : win(win)
    , m_p(parametri)
    , m_materiale(materiale)
{
}

double CostruttoreTegole::conteggio(const ParametriTegole& p)
{
    const Misure m = misura(p);
    // A remainder up to 3 * spessore needs no extra row, as the last full tile already reaches
    // that far past its S.
    const double file = m.righe + (m.d > 3 * p.spessore ? 1 : 0);
    double n = p.tegole ? file : 0;
    // Shells stand on columns 1 to colonne - 1, so fewer than two columns carry none. 6 rows, 5
    // columns and all three kinds give 6 + 6 * 4 * 2 = 54.
    if (m.colonne >= 2)
        n += file * (m.colonne - 1) * ((p.coppiSuperiori ? 1 : 0) + (p.coppiInferiori ? 1 : 0));
    return n;
}

bool CostruttoreTegole::troppoGrande(const ParametriTegole& p)
{
    const Misure m = misura(p);
    // Written as a negated test so that a NaN in the measures counts as too large.
    return !(m.righe <= kMassimoFile && m.colonne <= kMassimoFile && conteggio(p) <= kMassimoElementi);
}

bool CostruttoreTegole::entroMisure(const ParametriTegole& p)
{
    const double M = StreamIO::kMisuraMassima;
    const Misure m = misura(p);
    const double lungo = p.falda + m.L + p.raggio + p.spessore;
    const double largo = p.gronda + p.interasseCoppi + 2 * p.raggio;
    const double alto = std::fabs(m.T) * lungo + 2 * p.raggio + 2 * p.spessore;
    return lungo <= M && largo <= M && alto <= M;
}

void CostruttoreTegole::calcola()
{
    const Misure m = misura(m_p);
    m_S = m.S;
    m_L = m.L;
    m_T = m.T;
    m_r = m.r;
    m_d = m.d;
    m_righe = int(m.righe);
    m_colonne = int(m.colonne);
}

void CostruttoreTegole::CreaTegole()
{
    m_elementi.clear();
    if (!win || !win->currentLayer() || troppoGrande(m_p) || !entroMisure(m_p))
        return;
    calcola();
    if (m_p.tegole)
        CreaPiane();
    const double t = m_p.spessore;
    const double sc = m_p.interasseCoppi;
    const double R = m_p.raggio;
    if (m_colonne >= 2) {
        for (int i = 0; i < m_righe; ++i) {
            for (int j = 1; j < m_colonne; ++j) {
                if (m_p.coppiSuperiori)
                    CreaCoppo(j * sc, i * m_S, i * m_r + t);
                // The inverted shells lie midway between the upper ones, with their axis R / 2
                // higher: for sc 20 the upper ones stand at 20 and 40, the inverted ones at 10 and
                // 30.
                if (m_p.coppiInferiori)
                    CreaCoppoInverso((j - 1) * sc + sc / 2, i * m_S, i * m_r + t + R / 2);
            }
        }
        if (m_d > 3 * t) {
            for (int j = 1; j < m_colonne; ++j) {
                if (m_p.coppiSuperiori)
                    CreaUltimoCoppo(j * sc, m_righe * m_S, m_righe * m_r + t, m_d);
                if (m_p.coppiInferiori)
                    CreaUltimoCoppoInverso((j - 1) * sc + sc / 2, m_righe * m_S, m_righe * m_r + t + R / 2, m_d);
            }
        }
    }
}

void CostruttoreTegole::CreaPiane()
{
    const double t = m_p.spessore;
    const double G = m_p.gronda;
    // The thickness measured vertically: 2 at 60 degrees becomes 4.
    const double v = t / std::cos(qDegreesToRadians(m_p.angolo));
    // One slab of that plan depth from y up the pitch, its upper edge risen
    // by the slope.
    const auto piana = [&](double y, double depth, double quota) {
        // The lower edge is raised by v and the upper one is not, so where two rows overlap the
        // next row's lower edge lies above the tile beneath. The corners are named variables
        // because CreaFaccia4Vertici takes references.
        double x1 = 0, y1 = y, z1 = v;
        double x2 = G, y2 = y, z2 = v;
        double x3 = G, y3 = y + depth, z3 = m_T * depth;
        double x4 = 0, y4 = y + depth, z4 = m_T * depth;
        finisciPiana(CreaFaccia4Vertici(x1, y1, z1, x2, y2, z2, x3, y3, z3, x4, y4, z4), quota, v);
    };
    for (int k = 0; k < m_righe; ++k)
        piana(k * m_S, m_L, t + k * m_r);
    if (m_d > 3 * t)
        piana(m_righe * m_S, m_d, t + m_righe * m_r);
}

CTipoSolSpezRec* CostruttoreTegole::CreaFaccia4Vertici(double& x1, double& y1, double& z1, double& x2, double& y2,
                                                       double& z2, double& x3, double& y3, double& z3, double& x4,
                                                       double& y4, double& z4)
{
    auto* slab = new CTipoSolSpezRec(win->currentLayer(), nullptr);
    slab->setMyDocument(win);
    // The pen of its thickness, as the document reads it back.
    slab->setPenSpessore(slab->spessore());
    slab->quota = 0;
    slab->setChiuso(true);
    slab->setTipo3D(solaio);
    // Up the pitch is up the screen, so y changes sign.
    slab->setPolygon(QPolygonF(QVector<QPointF>{{x1, -y1}, {x2, -y2}, {x3, -y3}, {x4, -y4}}));
    slab->setArrayQuote({z1, z2, z3, z4});
    // The corners keep the heights given, not those of a slope.
    slab->setComplanare(false);
    return slab;
}

void CostruttoreTegole::finisciPiana(CTipoSolSpezRec* slab, double quota, double v)
{
    slab->quota = quota;
    slab->spessoreSolaio = v;
    slab->aggiornaPos();
    if (m_maniglie)
        slab->addHandles();
    slab->createSelectionPolygon();
    if (Scene* scene = win->scene()) {
        scene->setzValueMassimo(scene->zValueMassimo() + 0.1);
        slab->setZValue(scene->zValueMassimo());
    }
    for (int i = 0; i < 3; ++i)
        slab->setSolaioMat(i, m_materiale);
    m_elementi.append(slab);
    slab->setSelectableMovable();
}

// y0 is negated inside, but y1 must come in already negated. With start 0 the sines are not
// negative and the arc is a hump, its middle point, k = 4, at height rho0; with start M_PI it is a
// trough of the same depth.
void CostruttoreTegole::coppo(double x0, double y0, double z, double rho0, double rho1, double y1, double rise,
                              double start)
{
    auto* mesh = new CTipoMeshRec(win->currentLayer(), nullptr, kGridMesh);
    UtilityMesh::initMesh(mesh, z, 9, 2, 9);
    mesh->setMyDocument(win);
    mesh->setMateriale(m_materiale);
    for (int k = 8; k >= 0; --k) {
        const double theta = start + k * M_PI / 8;
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        UtilityMesh::setElementMesh(mesh, k, 0, QPointF(x0 + rho0 * c, -y0), rho0 * s);
        UtilityMesh::setElementMesh(mesh, k, 1, QPointF(x0 + rho1 * c, y1), rise + rho1 * s);
    }
    mesh->aggiornaPos();
    UtilityMesh::closeMesh(mesh, m_maniglie);
    m_elementi.append(mesh);
}

void CostruttoreTegole::CreaCoppo(double x, double y, double z)
{
    const double R = m_p.raggio;
    // Narrowing by one spessore over its length lets the wider lower end of the next row pass over
    // it.
    coppo(x, y, z, R, R - m_p.spessore, -(y + m_L), m_T * m_L, 0);
}

void CostruttoreTegole::CreaCoppoInverso(double x, double y, double z)
{
    const double R = m_p.raggio;
    coppo(x, y, z, R, R + m_p.spessore, -(y + m_L), m_T * m_L, M_PI);
}

void CostruttoreTegole::CreaUltimoCoppo(double x, double y, double z, double d)
{
    const double R = m_p.raggio;
    // The short piece keeps the taper of a full one: with spessore 2, d 10 and m_L 26 it narrows
    // by about 0.77.
    coppo(x, y, z, R, R - m_p.spessore * d / m_L, -(y + d), m_T * d, 0);
}

void CostruttoreTegole::CreaUltimoCoppoInverso(double x, double y, double z, double d)
{
    const double R = m_p.raggio;
    coppo(x, y, z, R, R + m_p.spessore * d / m_L, -(y + d), m_T * d, M_PI);
}
