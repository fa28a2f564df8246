/*
 * Reads a stair's measures once, derives the pitch of its underside, and sends the pieces through
 * the local prisma one after another. The walking surfaces come first; the structure and the
 * risers follow only when the stair shows its structure. The flight climbs from the right edge of
 * the rectangle to the left, so x falls as height grows. All pieces refill the same Lastra, so a
 * setting made for one stays for the next unless it is reset.
 */
#include "geometry3d/cspliface.h"

#include <array>
#include <cmath>

#include <QLoggingCategory>

#include "core/globaliunit.h"
#include "core/tracce.h"
#include "core/xgeometriaunit.h"
#include "elements/ctiposcalarec.h"

// A stair is a row of prisms (treads, landings, winders, blocks, the
// underside, the sides, the risers and the closing face), each handed to
// the slab builder as a plate in scene coordinates. Vertical pieces are
// plates with no area whose vertex heights raise part of the outline, of
// which only the top is asked for.

namespace {

constexpr double kSoglia = 0.000001;
// More treads than any stair has: a damaged record, which would ask for
// faces without end.
constexpr int kMaxPedate = 10000;

} // namespace

void CSpliFace::SFScalaToSol(CTipoScalaRec* stair)
{
    if (!stair)
        return;
    const QRectF r = stair->rect();
    const double x0 = r.left(), y0 = r.top(), L = r.width(), H = r.height();
    const double W = stair->getLargScal();
    const int n = stair->getNumPedate();
    const double p = stair->getPedata(), a = stair->getAlzata(), D = stair->getDislivello();
    const double lI = stair->getPianerottoloIniziale(), lF = stair->getPianerottolo();
    const int vI = stair->getVentaglioIniziale(), vF = stair->getVentaglio();
    const double s = stair->getSoletta(), e = stair->getSpessorePedata(), g = stair->getAggettoPedata();
    const double Q = stair->getAbsoluteQuoteNoLayer();
    // The check comes before the first plate, so a rejected stair leaves no partial faces.
    if (n > kMaxPedate) {
        qCDebug(lcTraccia) << "scala: pedate fuori misura" << n;
        return;
    }

    const double xR = x0 + L;
    const double xS = xR - lI;
    const bool startLanding = lI > kSoglia;
    const bool startWinders = startLanding && vI > 0;
    const bool startVariant2 = vI == 2;
    const bool endLanding = lF > kSoglia;
    const bool endWinders = endLanding && vF > 0;
    const bool endVariant2 = vF == 2;
    // Rises already used up before the flight: two winders, one landing or none. The flight's
    // first tread therefore lies at Q + 3a, Q + 2a or Q + a.
    const int k0 = startWinders ? 2 : startLanding ? 1 : 0;

    // The pitch: without a going, or without a rise up to an end landing,
    // it has no slope to follow, and the pieces under it are left out.
    const bool pitch = p > 0 && !(a <= 0 && endLanding);
    const double T = pitch ? a / p : 0;
    // The slab's thickness s is square to the slope, and V is the same thickness measured upright.
    // With a = 0.15 and p = 0.2, T is 0.75 and the root 1.25, so s = 0.2 gives V = 0.25.
    const double V = pitch ? s * std::sqrt(1 + T * T) : 0;
    const double B = startLanding ? Q + k0 * a : Q + a;
    const double xU = startLanding ? xS : xR - p;
    const double zU = B - e - V;
    // Going past the landing's edge by (a + V - s) / T lifts the sloping underside by a + V - s.
    // With a = 0.15, V = 0.25, s = 0.2 and T = 0.75 that is about 0.267 further left. T cannot be
    // zero here, because pitch excludes a flat rise with an end landing.
    const double xE = endLanding && pitch ? x0 + lF - (a + V - s) / T : x0;
    // Height of the sloping underside at x: one going further left is one rise higher.
    auto z = [&](double x) { return zU + (xU - x) * T; };

    CTipoMateriale* const tread = stair->getScalMat();
    CTipoMateriale* const riser = stair->getScalAlzateMat();
    CTipoMateriale* const side = stair->getScalFianchiMat();
    CTipoMateriale* const under = stair->getScalInfMat();

    Lastra l;
    l.documento = stair->myDocument();
    l.tipo3D = solaio;
    l.contorni.resize(1);
    l.quote.resize(1);
    // The outlines are mapped to the scene in prisma, so the plate's own inScena is left unset;
    // setting it too would move the pieces twice.
    const QTransform toScene = stair->sceneTransform();
    // One prism: its outline in the stair's coordinates, vertex heights
    // (zeros when none), top height and depth, the parts shown, and the
    // name and material of each part.
    struct Parte
    {
        const QString& nome;
        CTipoMateriale* mat;
    };
    auto prisma = [&](const QPolygonF& outline, QVector<double> heights, double top, double depth,
                      std::array<bool, 3> parts, Parte up, Parte edges, Parte down) {
        l.contorni[0] = toScene.map(outline);
        // An empty list becomes one zero per corner, a level plate at the given top.
        heights.resize(outline.size());
        l.quote[0] = heights;
        l.base = top;
        l.spessore = depth;
        for (int i = 0; i < 3; ++i)
            l.parti[i] = parts[i];
        l.mat[0] = up.mat;
        l.mat[1] = edges.mat;
        l.mat[2] = down.mat;
        SFLastraToSol(l, up.nome, edges.nome, down.nome);
    };
    const Parte pTread{SCAL_MAT, tread}, pRiser{SCAL_ALZATE_MAT, riser}, pSide{SCAL_FIANCHI_MAT, side},
        pUnder{SCAL_INF_MAT, under};
    const std::array<bool, 3> all{true, true, true}, topOnly{true, false, false}, bottomOnly{false, false, true};
    auto pedata = [&](QPolygonF outline, double top) { prisma(outline, {}, top, e, all, pTread, pTread, pTread); };
    auto ventaglio = [&](QPolygonF outline, double top) {
        if (g != 0) {
            const EsitoRiduciEspandi esito = RiduciEspandiPolyMuto(outline, g, false, -1);
            // A failed widening is only logged, and the tread is still made from the outline as
            // the call left it.
            if (esito != kOffsetFatto)
                qCDebug(lcTraccia) << "scala: ventaglio non allargato" << esito;
        }
        pedata(outline, top);
    };
    auto P = [](std::initializer_list<QPointF> points) { return QPolygonF(QVector<QPointF>(points)); };

    // Start and end steps.
    if (startWinders) {
        if (!startVariant2) {
            // The diagonal's sharp tips are cut 0.01 wide, which turns the triangle into five
            // corners. The two winders rise by one step each, as k0 = 2 expects.
            ventaglio(P({{xS, y0}, {xR, y0}, {xR, y0 + W}, {xR - 0.01, y0 + W}, {xS, y0 + 0.01}}), Q + a);
            ventaglio(P({{xS, y0}, {xS + 0.01, y0}, {xR, y0 + W - 0.01}, {xR, y0 + W}, {xS, y0 + W}}), Q + 2 * a);
        } else {
            ventaglio(P({{xR - 0.01, y0}, {xR, y0}, {xR, y0 + W}, {xS, y0 + W}, {xS, y0 + W - 0.01}}), Q + a);
            ventaglio(P({{xS, y0}, {xR, y0}, {xR, y0 + 0.01}, {xS + 0.01, y0 + W}, {xS, y0 + W}}), Q + 2 * a);
        }
    } else if (startLanding) {
        pedata(P({{xS - g, y0 - g}, {xR + g, y0 - g}, {xR + g, y0 + W + g}, {xS - g, y0 + W + g}}), Q + a);
    }
    const double xF = x0 + lF;
    if (endWinders) {
        if (!endVariant2) {
            // At the top the order is reversed: the winder at the far end carries the full rise D,
            // and the one next to the flight lies one rise lower.
            ventaglio(P({{x0, y0}, {x0 + 0.01, y0}, {xF, y0 + H - 0.01}, {xF, y0 + H}, {x0, y0 + H}}), Q + D);
            ventaglio(P({{x0, y0}, {xF, y0}, {xF, y0 + H}, {xF - 0.01, y0 + H}, {x0, y0 + 0.01}}), Q + D - a);
        } else {
            ventaglio(P({{x0, y0}, {xF, y0}, {xF, y0 + 0.01}, {x0 + 0.01, y0 + H}, {x0, y0 + H}}), Q + D);
            ventaglio(P({{xF - 0.01, y0}, {xF, y0}, {xF, y0 + H}, {x0, y0 + H}, {x0, y0 + H - 0.01}}), Q + D - a);
        }
    } else if (endLanding) {
        pedata(P({{x0 - g, y0 - g}, {xF + g, y0 - g}, {xF + g, y0 + W + g}, {x0 - g, y0 + W + g}}), Q + D);
    }
    // The flight's treads project forward and to both sides, not back.
    if (p > 0 && n > 0) {
        for (int k = 0; k < n; ++k) {
            // With xS = 5 and p = 0.3, tread 1 runs from 4.7 to 4.4. Only the front edge and the
            // sides get the projection g, so the back stays on the line of the next riser.
            const double front = xS - k * p, back = xS - (k + 1) * p;
            pedata(P({{front + g, y0 - g}, {front + g, y0 + W + g}, {back, y0 + W + g}, {back, y0 - g}}),
                   Q + (k0 + k + 1) * a);
        }
    }
    if (!stair->getMostraStruttura())
        return;

    // The structure under the steps.
    if (startWinders) {
        const QPolygonF b1 = startVariant2 ? P({{xR, y0}, {xR, y0 + W}, {xS, y0 + W}}) : P({{xS, y0}, {xR, y0}, {xR, y0 + W}});
        const QPolygonF b2 = startVariant2 ? P({{xS, y0}, {xR, y0}, {xS, y0 + W}}) : P({{xS, y0}, {xR, y0 + W}, {xS, y0 + W}});
        // Both blocks stand on Q: the first goes down a - e from Q + a - e, the second 2a - e from
        // Q + 2a - e. They use the true triangles, without the blunt tips of the treads.
        prisma(b1, {}, Q + a - e, a - e, all, pTread, pRiser, pUnder);
        prisma(b2, {}, Q + 2 * a - e, 2 * a - e, all, pTread, pRiser, pUnder);
    } else if (startLanding) {
        prisma(P({{xS, y0}, {xR, y0}, {xR, y0 + W}, {xS, y0 + W}}), {}, Q + a - e, s, all, pTread, pSide, pUnder);
    }
    if (endWinders) {
        const QPolygonF upper = endVariant2 ? P({{x0, y0}, {xF, y0}, {x0, y0 + H}}) : P({{x0, y0}, {xF, y0 + H}, {x0, y0 + H}});
        const QPolygonF lower = endVariant2 ? P({{xF, y0}, {xF, y0 + H}, {x0, y0 + H}}) : P({{x0, y0}, {xF, y0}, {xF, y0 + H}});
        // The extra rise in the depth brings both undersides to one level, Q + D - a - e - s.
        prisma(upper, {}, Q + D - e, s + a, all, pTread, pRiser, pUnder);
        prisma(lower, {}, Q + D - a - e, s, all, pTread, pRiser, pUnder);
    } else if (endLanding) {
        prisma(P({{x0, y0}, {xF, y0}, {xF, y0 + W}, {x0, y0 + W}}), {}, Q + D - e, s, all, pRiser, pRiser, pUnder);
    }
    // Without a landing the first step is a solid block down to Q, one going deep; the sides below
    // then start from the second step.
    if (!startLanding)
        prisma(P({{xR, y0}, {xR, y0 + H}, {xR - p, y0 + H}, {xR - p, y0}}), {}, Q + a - e, a - e, all, pTread,
               pSide, pUnder);
    if (pitch) {
        // The heights are absolute, so the base is 0. The depth has to be above zero, because
        // SFLastraToSol stops before the bottom face of a plate with none.
        prisma(P({{xE, y0}, {xU, y0}, {xU, y0 + H}, {xE, y0 + H}}), {z(xE), zU, zU, z(xE)}, 0, 1, bottomOnly,
               pUnder, pUnder, pUnder);
        for (const double y : {y0, y0 + H}) {
            QPolygonF outline = P({{xE, y}, {xU, y}});
            QVector<double> heights{z(xE), zU};
            if (p > 0) {
                // Each riser adds two points at the same x, before and after the rise. With Q = 0,
                // k0 = 0, a = 0.15 and e = 0.03, j = 1 gives 0.12 and 0.27.
                for (int j = startLanding ? 0 : 1; j < n; ++j) {
                    outline << QPointF(xS - j * p, y) << QPointF(xS - j * p, y);
                    heights << Q + (k0 + j) * a - e << Q + (k0 + j + 1) * a - e;
                }
            }
            // The last step height is carried level to the end of the flight; if no step was added
            // it is zU.
            const double zL = heights.last();
            if (endLanding) {
                outline << QPointF(xF, y) << QPointF(xF, y);
                heights << zL << z(xE);
            } else {
                outline << QPointF(x0, y);
                heights << zL;
            }
            prisma(outline, heights, 0, 0, topOnly, pSide, pSide, pSide);
        }
    }
    // Fills the space between the top of one tread and the underside of the next: with a = 0.17
    // and e = 0.03 the riser is 0.14 high.
    auto alzata = [&](double x, double top) {
        prisma(P({{x, y0 + W}, {x, y0}, {x, y0}, {x, y0 + W}}), {0, 0, a - e, a - e}, top, 0, topOnly, pRiser,
               pRiser, pRiser);
    };
    if (p > 0 && startLanding)
        alzata(xS, Q + k0 * a);
    if (p > 0 && n > 0) {
        for (int i = 0; i < n; ++i) {
            // The last riser needs a landing or winder to lead up to. Without one, the flight's
            // end is closed by a face as high as the slab's upright thickness V.
            if (i < n - 1 || endLanding) {
                // Only the flight's risers turn their texture as fronts.
                l.codice = QStringLiteral("d");
                alzata(xS - (i + 1) * p, Q + (k0 + i + 1) * a);
                // The plate is shared, so the code is cleared at once; uvSopraSotto would
                // otherwise apply it to later pieces.
                l.codice.clear();
            } else if (pitch) {
                prisma(P({{x0, y0 + W}, {x0, y0}, {x0, y0}, {x0, y0 + W}}), {0, 0, V, V}, Q + D - e - V - a, 0,
                       topOnly, pRiser, pRiser, pRiser);
            }
        }
    }
}
