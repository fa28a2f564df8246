#include "Dialog/costruttorespiralstair.h"

#include <cmath>

#include "core/streamio.h"
#include "document/documento.h"
#include "document/vista3d.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/utilitymesh.h"
#include "scene/scene.h"

namespace {

constexpr double kGradi = 0.017453292519943295;

// The slab's vertical thickness along a slope factor: a flat run (no
// width turned, or no turn at all) keeps the slab's own. A factor within
// rounding of 0 is one: a single tread of a whole turn has a chord of
// sin(pi) there.
double verticale(double G, double k)
{
    return k > 1e-9 ? G / k : G;
}

} // namespace

CostruttoreSpiralStair::CostruttoreSpiralStair(Documento* win, const ParametriSpiralStair& parametri,
                                               CTipoMateriale* struttura, CTipoMateriale* pedate,
                                               CTipoMateriale* ringhiera)
    : win(win)
    , m_p(parametri)
    , m_struttura(struttura)
    , m_pedate(pedate)
    , m_ringhiera(ringhiera)
{
}

int CostruttoreSpiralStair::suddivisioni(int treads)
{
    // The handrail, 9 rows of (n - 1)·q + 2 points, stays below 1000 points.
    if (45 * treads - 27 < 1000)
        return 5;
    return std::max(1, 981 / (9 * (treads - 1)));
}

CostruttoreSpiralStair::Derivati CostruttoreSpiralStair::calcola(const ParametriSpiralStair& p)
{
    Derivati d;
    const int n = std::max(1, int(p.pedate));
    const double t = p.spessoreRivestimento;
    const double a = p.aggettoRivestimento;
    d.q = suddivisioni(n);
    d.ri1 = p.raggioInterno + t;
    d.ro1 = p.raggioEsterno - t;
    if (a > 1e-4) {
        d.deltaI = 2 * std::atan(a / 2 / p.raggioInterno);
        d.deltaO = 2 * std::atan(a / 2 / p.raggioEsterno);
    }
    d.theta0 = p.angoloIniziale * kGradi;
    d.theta1 = p.angoloFinale * kGradi;
    if (!p.orario) {
        d.theta0 = -d.theta0;
        d.theta1 = -d.theta1;
        d.deltaI = -d.deltaI;
        d.deltaO = -d.deltaO;
    }
    d.dTheta = (d.theta1 - d.theta0) / n;
    d.dz = p.dislivello / n;
    d.sigma = d.dTheta / d.q;
    const double b = (p.diametroVerticali + 10) / 2;
    const auto conta = [&](double rho) {
        const double count = std::fabs(std::trunc(d.dTheta / (2 * std::atan(b / rho))));
        return int(std::min(count, double(kMassimoIntermedi)));
    };
    d.ni = conta(d.ri1);
    d.no = conta(d.ro1);
    const double s = std::sin(std::fabs(d.dTheta) / 2);
    const double ko = std::fabs(std::sin(std::atan(2 * p.raggioEsterno * s / d.dz)));
    const double ki = std::fabs(std::sin(std::atan(2 * p.raggioInterno * s / d.dz)));
    d.Go = verticale(p.spessoreSoletta, ko);
    d.Gi = verticale(p.spessoreSoletta, ki);
    return d;
}

bool CostruttoreSpiralStair::costruibile(const ParametriSpiralStair& p)
{
    if (!p.valido())
        return false;
    // Every point and height of the stair is a sum of these, the slab's
    // vertical thickness included: on a nearly flat run (a tiny inner
    // radius) that thickness grows without bound.
    // So is the handrails' level, which a stair of almost no turn sends
    // far down.
    const Derivati d = calcola(p);
    const double somma = p.raggioEsterno + p.aggettoRivestimento + p.raggioInterno + p.spessoreRivestimento
                         + p.dislivello + p.altezza + p.altezzaPalo + p.spessoreSoletta + p.diametroCorrimano
                         + p.diametroVerticali + d.Gi + d.Go
                         + std::fabs(livelloCorrimano(d, bordoBeta(p, d, d.ro1)))
                         + std::fabs(livelloCorrimano(d, bordoBeta(p, d, d.ri1)));
    if (!(somma <= StreamIO::kMisuraMassima))
        return false;
    // Counted before the hold, so that a railing too dense is refused.
    const double b = (p.diametroVerticali + 10) / 2;
    const auto conta = [&](double rho) { return std::fabs(std::trunc(d.dTheta / (2 * std::atan(b / rho)))); };
    const bool inner = p.altezzaPalo < 0.001;
    return conta(d.ro1) <= kMassimoIntermedi && (!inner || conta(d.ri1) <= kMassimoIntermedi);
}

QPointF CostruttoreSpiralStair::P(double phi, double rho) const
{
    return QPointF(rho * std::cos(phi), rho * std::sin(phi));
}

double CostruttoreSpiralStair::phiI(int i) const
{
    return m_d.theta0 + (i - 1) * m_d.dTheta;
}

double CostruttoreSpiralStair::zI(int i) const
{
    return i * m_d.dz;
}

QPolygonF CostruttoreSpiralStair::contornoPedata(int i, double rOut, double rIn) const
{
    const double phi = phiI(i);
    const bool overhang = m_p.aggettoRivestimento > 1e-4;
    QPolygonF outline;
    if (overhang)
        outline << P(phi - m_d.deltaO, rOut);
    outline << P(phi, rOut);
    for (int k = 1; k <= m_d.q; ++k)
        outline << P(phi + k * m_d.sigma, rOut);
    for (int k = m_d.q; k >= 1; --k)
        outline << P(phi + k * m_d.sigma, rIn);
    outline << P(phi, rIn);
    if (overhang)
        outline << P(phi - m_d.deltaI, rIn);
    return outline;
}

void CostruttoreSpiralStair::CreaStair()
{
    m_elementi.clear();
    if (!win || !win->currentLayer() || !costruibile(m_p))
        return;
    m_d = calcola(m_p);
    if (m_p.aggettoRivestimento != 0 && m_p.arrotondati)
        gradiniArrotondati();
    else
        gradiniSolaio();
    alzate();
    if (m_p.spessoreSoletta > 1e-4) {
        fianchiSoletta();
        intradosso();
        // With no slab there is no end of it to close.
        testata();
    }
    if (m_p.altezzaPalo > 0.001)
        palo();
    if (m_p.altezza <= 0.001)
        return;
    if (m_p.diametroVerticali > 0.001)
        balaustre();
    const bool inner = m_p.altezzaPalo < 0.001;
    const double N = m_p.diametroVerticali;
    if (m_p.diametroCorrimano > 0.001) {
        corrimano(bordoBeta(m_d.ro1), m_d.ro1 - N / 2);
        if (inner)
            corrimano(bordoBeta(m_d.ri1), m_d.ri1 + N / 2);
    }
    if (N > 0.001) {
        const double L10 = m_p.altezza - 10;
        traverso(bordoBeta(m_d.ro1), m_d.ro1 - N / 2, m_d.ro1, 12);
        if (inner)
            traverso(bordoBeta(m_d.ri1), m_d.ri1 + N / 2, m_d.ri1, 12);
        traverso(bordoBeta(m_d.ro1), m_d.ro1 - N / 2, m_d.ro1, L10);
        if (inner)
            traverso(bordoBeta(m_d.ri1), m_d.ri1 + N / 2, m_d.ri1, L10);
    }
    simboli();
    lineaPercorso();
}

double CostruttoreSpiralStair::bordoBeta(const ParametriSpiralStair& p, const Derivati& d, double rho)
{
    // Turning with the stair; a baluster of no width takes none, even at
    // the axis.
    const double half = p.diametroVerticali / 2;
    double beta = 0;
    if (rho != 0)
        beta = 2 * std::atan(half / rho);
    else if (half > 0)
        beta = M_PI;
    return d.dTheta < 0 ? -beta : beta;
}

double CostruttoreSpiralStair::livelloCorrimano(const Derivati& d, double beta)
{
    // A stair that does not turn has no such shift.
    return d.dTheta != 0 ? -(beta / d.dTheta) * d.dz : 0;
}

CTipoSolSpezRec* CostruttoreSpiralStair::nuovaLastra(const QPolygonF& outline, double level, double thickness,
                                                     bool closed)
{
    auto* slab = new CTipoSolSpezRec(win->currentLayer(), nullptr);
    slab->setMyDocument(win);
    // The pen of its thickness, as the document reads it back.
    slab->setPenSpessore(slab->spessore());
    slab->quota = level;
    slab->spessoreSolaio = thickness;
    slab->setChiuso(closed);
    slab->setTipo3D(solaio);
    slab->setPolygon(outline);
    slab->setArrayQuote(QVector<qreal>(outline.size(), 0.0));
    // The corners keep the heights given, not those of a slope.
    slab->setComplanare(false);
    return slab;
}

void CostruttoreSpiralStair::finisci(CTipoSolSpezRec* slab, CTipoMateriale* material)
{
    slab->aggiornaPos();
    if (!m_raggruppa)
        slab->addHandles();
    slab->createSelectionPolygon();
    if (Scene* scene = win->scene()) {
        scene->setzValueMassimo(scene->zValueMassimo() + 0.1);
        slab->setZValue(scene->zValueMassimo());
    }
    for (int i = 0; i < 3; ++i)
        slab->setSolaioMat(i, material);
    m_elementi.append(slab);
    slab->setSelectableMovable();
}

CTipoMeshRec* CostruttoreSpiralStair::nuovaMesh(double level, int columns, int rows, int points)
{
    auto* mesh = new CTipoMeshRec(win->currentLayer(), nullptr, kGridMesh);
    mesh->setMyDocument(win);
    UtilityMesh::initMesh(mesh, level, columns, rows, points);
    return mesh;
}

void CostruttoreSpiralStair::finisci(CTipoMeshRec* mesh, CTipoMateriale* material, bool to3D)
{
    mesh->aggiornaPos();
    UtilityMesh::closeMesh(mesh, !m_raggruppa);
    mesh->setMateriale(material);
    m_elementi.append(mesh);
    // Shown in 3D as it is built; its add command then renews it.
    Vista3D* view = Documento::vista3DDi(win);
    if (to3D && !m_raggruppa && view->presente())
        view->addMesh(mesh);
}
