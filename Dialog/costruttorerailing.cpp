/*
 * Lays out a railing as walls along the x axis of the current layer. CreaRailing checks the
 * measures, then makes handrail, rails, posts, upright bars and sloping bars in turn. Each wall
 * comes from membro, is given its elevations and passes through finisci, which sets the material
 * and collects it in m_elementi. The slope enters only through elevations, as x times its tangent;
 * lengths along x stay plan lengths.
 */
#include "Dialog/costruttorerailing.h"

#include <QtMath>

#include <cmath>

#include "core/streamio.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"

namespace {

double pendenza(const ParametriRailing& p)
{
    return std::tan(qDegreesToRadians(p.E));
}

double barreVerticali(const ParametriRailing& p)
{
    // Whole steps of F that fit in D: 300 / 12 gives 25 bars. Without a positive step there are
    // none, which also avoids dividing by zero.
    return p.F > 0 ? std::max(0.0, std::trunc(p.D / p.F)) : 0;
}

double barreInclinate(const ParametriRailing& p)
{
    // Steps of H in the clear height between the rails, less one bar's thickness. A = 100, B = C =
    // 10, M = 5, I = 2 and H = 20 give 68 / 20 = 3.4, so 3 bars; a negative space gives none.
    return p.H > 0 ? std::max(0.0, std::trunc((p.A - p.B - p.C - 2 * p.M - p.I) / p.H)) : 0;
}

} // namespace

CostruttoreRailing::CostruttoreRailing(Documento* win, const ParametriRailing& parametri, CTipoMateriale* ringhiera,
                                       CTipoMateriale* corrimano)
    : win(win)
    , m_p(parametri)
    , m_ringhiera(ringhiera)
    , m_corrimano(corrimano)
{
}

double CostruttoreRailing::conteggio(const ParametriRailing& p)
{
    // Handrail, two rails, two end posts and the posts between. With K and M positive and n = 5
    // that is 1 + 2 + 2 + 3 = 8 before the bars.
    double count = (p.K > 0 ? 1 : 0) + (p.M > 0 ? 2 : 0) + 2 + std::max(0, p.n - 2);
    return count + barreVerticali(p) + barreInclinate(p);
}

bool CostruttoreRailing::troppoGrande(const ParametriRailing& p)
{
    return !(conteggio(p) <= kMassimoElementi);
}

bool CostruttoreRailing::entroMisure(const ParametriRailing& p)
{
    const double lungo = p.D + p.N + p.G;
    const double largo = std::max({p.J, p.L, p.N, p.G, p.I});
    // The full climb plus all the heights stacked up, an upper bound and not the exact top.
    const double alto = std::fabs(pendenza(p)) * lungo + p.A + std::fabs(p.B) + p.C + p.K + 2 * p.M + p.I;
    const double M = StreamIO::kMisuraMassima;
    return lungo <= M && largo <= M && alto <= M;
}

CTipoMurRec* CostruttoreRailing::membro(CTipoMurRec* modello, double x1, double x2, double size)
{
    // With a model given, size is not read and the thickness is not set here, so the model must
    // already be fully set up; the callers pass a finished wall of the same section.
    const bool nuovo = !modello;
    auto* wall = new CTipoMurRec(nuovo ? win->defaultWall() : modello, win->currentLayer());
    wall->setMyDocument(win);
    wall->setPosNoSignal(QPointF(x1, 0));
    wall->setAxe(QPointF(0, 0), QPointF(x2 - x1, 0));
    if (nuovo) {
        wall->setEpsAgg(0, 0);
        wall->setEpsAgg(1, 0);
        wall->setSpessP(size, size);
    }
    return wall;
}

void CostruttoreRailing::finisci(CTipoMurRec* wall, CTipoMateriale* material)
{
    for (int i = 0; i < 5; ++i)
        wall->setMuroMat(i, material);
    // Faces on both sides of the axis.
    wall->updateSelectionPolygon(1);
    m_elementi.append(wall);
}

void CostruttoreRailing::CreaRailing()
{
    m_elementi.clear();
    if (!win || !win->currentLayer() || !win->defaultWall() || troppoGrande(m_p) || !entroMisure(m_p))
        return;
    const ParametriRailing& p = m_p;
    const double t = pendenza(p);
    const double D = p.D;
    if (p.K > 0) {
        CTipoMurRec* handrail = membro(nullptr, 0, D, p.J);
        handrail->setAltezP(p.K, p.K);
        handrail->setQuotaP(p.A, p.A + D * t);
        finisci(handrail, m_corrimano);
    }
    if (p.M > 0) {
        CTipoMurRec* top = membro(nullptr, 0, D, p.L);
        // The top of this rail lies B below A: 100 - 10 - 5 = 85, and with its height of 5 it ends
        // at 90.
        const double base = p.A - p.B - p.M;
        top->setAltezP(p.M, p.M);
        top->setQuotaP(base, base + D * t);
        finisci(top, m_ringhiera);
        CTipoMurRec* bottom = membro(top, 0, D, p.L);
        bottom->setQuotaP(p.C, p.C + D * t);
        finisci(bottom, m_ringhiera);
    }
    // A post stands A high on its rising base, its top rising with it.
    const double N = p.N;
    // Post positions along x are cut to whole units, while the elevations below use the uncut
    // measures.
    CTipoMurRec* first = membro(nullptr, 0, std::trunc(N), N);
    first->setAltezP(p.A, p.A);
    first->setQuotaP(0, N * t);
    finisci(first, m_ringhiera);
    // With n of 2 or less the loop does not run, so the division by n - 1 never meets a zero.
    for (int i = 1; i <= p.n - 2; ++i) {
        const double xc = i * (D - N) / (p.n - 1);
        CTipoMurRec* post = membro(first, std::trunc(xc - N / 2), std::trunc(xc + N / 2), N);
        post->setQuotaP((xc - N / 2) * t, (xc + N / 2) * t);
        finisci(post, m_ringhiera);
    }
    CTipoMurRec* last = membro(first, std::trunc(D - N), std::trunc(D), N);
    last->setQuotaP((D - N) * t, D * t);
    finisci(last, m_ringhiera);

    const double gap = p.A - p.B - p.C - 2 * p.M;
    // The size check at the top keeps this count, and the one for the sloping bars, well within an
    // int.
    const int k = int(barreVerticali(p));
    for (int i = 1; i <= k; ++i) {
        const double x = i * p.F;
        // Height of the lower rail's upper side at the bar's middle: x = 24 with tangent 0.5, C =
        // 10 and M = 5 gives 27. The bar's two ends lie half its own climb below and above that.
        const double c = x * t + p.C + p.M;
        CTipoMurRec* bar = membro(nullptr, x - p.G / 2, x + p.G / 2, p.G);
        bar->setAltezP(gap, gap);
        bar->setQuotaP(c - p.G * t / 2, c + p.G * t / 2);
        finisci(bar, m_ringhiera);
    }
    const int k2 = int(barreInclinate(p));
    for (int i = 1; i <= k2; ++i) {
        // Bar i has its middle i steps above the middle of the lower rail: 20 + 10 + 2.5 - 1 =
        // 31.5 is the underside of the first bar, 2 thick, whose middle is at 32.5.
        const double b = i * p.H + p.C + p.M / 2 - p.I / 2;
        CTipoMurRec* bar = membro(nullptr, 0, D, p.I);
        bar->setAltezP(p.I, p.I);
        bar->setQuotaP(b, b + D * t);
        finisci(bar, m_ringhiera);
    }
}
