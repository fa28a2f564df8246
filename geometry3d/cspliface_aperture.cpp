/*
 * Turns one opening of a wall into the faces around it: the wall above and below, a niche's back
 * or a pane, and the surfaces through the thickness. SFPorFinToSol first has datiApertura gather
 * heights, directions and arch outlines into one DatiApertura, which the groups then read and
 * leave unchanged. Faces in a wall plane go through emettiPiano, which triangulates and textures
 * them in mode 2; those through the thickness get no texture. Faces accumulate in m_facce, and
 * several steps label the ones just appended by counting from its end, so nothing may be appended
 * between an emission and its labelling.
 */
#include "geometry3d/cspliface.h"

#include <algorithm>
#include <cmath>

#include <QLoggingCategory>

#include "core/globaliunit.h"
#include "core/tracce.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"

namespace {

using A = CTipoAperturaRec;

// A range test, so it depends on the order of the form constants: a new arched form must lie
// between these two, or datiApertura computes no arcs for it and the flat builders take it.
bool arcuata(int forma)
{
    return forma >= A::kPFarcoSemicircolare && forma <= A::kPFovale;
}

bool tonda(int forma)
{
    return forma == A::kPFcircolare || forma == A::kPFovale;
}

bool nicchia(int tipo)
{
    return tipo == A::kPFNicchiaRetta || tipo == A::kPFNicchiaObliq;
}

// Turns the face to the other side. Points and heights are reversed together because they are
// paired by index; texture coordinates are not touched, so this has to come before they are worked
// out.
void rovescia(tipoPolyRec& face)
{
    std::reverse(face.m_polygon.begin(), face.m_polygon.end());
    std::reverse(face.qtVert.begin(), face.qtVert.end());
}

// length is the distance the caller already has; a zero one gives the null vector instead of a
// division by zero.
QPointF unitario(QPointF from, QPointF to, double length)
{
    return length > 0 ? (to - from) / length : QPointF();
}

} // namespace

bool CSpliFace::datiApertura(CTipoAperturaRec* opening, const QPolygonF& polygon, DatiApertura& d)
{
    CTipoMurRec* wall = opening ? opening->parentWall() : nullptr;
    if (!wall) {
        qCDebug(lcTraccia) << "apertura fuori da un muro: nessuna faccia";
        return false;
    }
    // A damaged or foreign document: the polygon must hold P0 .. P7.
    if (polygon.size() != 8) {
        qCWarning(lcTraccia) << "apertura con" << polygon.size()
                             << "punti in pianta invece di 8: nessuna faccia";
        return false;
    }
    // Clearing first leaves the arcs empty and their counts at 0, which is how they stay when no
    // arc is computed below.
    d = DatiApertura();
    d.tipo = opening->getTipoPF();
    d.forma = opening->getFormaPF();
    // A wall of no thickness has no inside to swap with its outside: the
    // build reads the flag as false and the opening keeps what it holds.
    const bool thin = wall->spessP(0) <= 0 && wall->spessP(1) <= 0;
    d.bi = opening->getBiPF() && !thin;
    d.P = polygon;
    const QPolygonF& P = d.P;

    const QLineF onAxis = opening->getLineToWall();
    // Both ends are measured from the origin of the line's own frame, so d0 and d1 are plain
    // distances and carry no sign.
    d.d0 = DistanzaPtPtDbl(QPointF(), onAxis.p1());
    d.d1 = DistanzaPtPtDbl(QPointF(), onAxis.p2());
    const QLineF axis = wall->getAxeScene();
    const double length = DistanzaPtPtDbl(axis.p1(), axis.p2());
    const double q0 = wall->getAbsoluteQuoteNoLayer(0);
    const double q1 = wall->getAbsoluteQuoteNoLayer(1);
    // Rise of the wall's base per unit of axis: bases at 0 and 100 over a length of 500 give 0.2.
    // An axis of no length counts as level.
    d.s = length > 0 ? (q1 - q0) / length : 0;

    const LatoApertura front{WALL_FRONT, wall->muroMat(2), wall->getVis_Front(), false};
    const LatoApertura back{WALL_BACK, wall->muroMat(0), wall->getVis_Back(), true};
    // From here on the groups speak of A and B; which of them is the front is settled only here,
    // by bi, and retro keeps the answer for the texture.
    d.latoA = d.bi ? back : front;
    d.latoB = d.bi ? front : back;
    d.matSpessore = wall->muroMat(4);

    if (d.tipo == A::kPFnoMazzette) {
        d.a = d.m = 0;
    } else if (opening->getDimAutoPF()) {
        d.a = d.m = 8;
    } else {
        // Unequal values at the two jambs are averaged, so the opening is built symmetric: 6 and
        // 10 give 8 on both sides.
        d.a = (opening->getAmpMazzPF(0) + opening->getAmpMazzPF(1)) / 2;
        d.m = (opening->getDimMazzPF(0) + opening->getDimMazzPF(1)) / 2;
    }
    d.zb0 = q0 + d.s * d.d0;
    d.zb1 = q0 + d.s * d.d1;
    // The sill is level even when the wall's base slopes, and is measured from the base's mean
    // height under the opening. With slope 0.2, q0 = 0, d0 = 100 and d1 = 200, zb0 is 20 and zb1
    // is 40; a sill of 90 puts b at 120.
    d.b = (d.zb0 + d.zb1) / 2 + opening->getDavSoglia();
    d.t = d.b + opening->getAltezza();
    d.WA = DistanzaPtPtDbl(P.at(0), P.at(7));
    d.WB = DistanzaPtPtDbl(P.at(3), P.at(4));
    d.WC = DistanzaPtPtDbl(P.at(1), P.at(6));
    // Round forms are built as two halves springing from the centre height c, so t becomes c as
    // well. A circle with WB = 80 and b = 100 gets c = t = 140 and b = 139.9.
    if (tonda(d.forma)) {
        d.c = d.b + (d.forma == A::kPFcircolare ? d.WB / 2 : opening->getAltezza() / 2);
        d.t = d.c;
        // The closures above and below meet in a line a tenth of a
        // centimetre high instead of a point.
        d.b = d.c - 0.1;
    }

    d.hA = d.hC = d.t;
    // Heights of the head on side A and on the rebate line. With t = 210 and a = m = 8, straight
    // rebates give 218 for both, splayed ones 218 on the rebate line and 226 on side A, and a
    // splayed niche 218 on side A only. Other forms keep both at t.
    if (d.forma == A::kPFnormale || d.forma == A::kPFcentroRibassato) {
        switch (d.tipo) {
        case A::kPFMazzRette: d.hA = d.hC = d.t + d.m; break;
        case A::kPFMazzObliq:
            d.hC = d.t + d.m;
            d.hA = d.t + d.m + d.a;
            break;
        case A::kPFNicchiaObliq: d.hA = d.t + d.a; break;
        default: break;
        }
    }

    if (arcuata(d.forma)) {
        const double val = opening->getValPF();
        // A lowered centre needs its rise below half the width; at or above that it is built as a
        // half circle and val no longer shapes the arc.
        const bool segment = d.forma == A::kPFcentroRibassato && val < d.WB / 2;
        const bool halfCircle = d.forma == A::kPFarcoSemicircolare || d.forma == A::kPFcircolare
                                || (d.forma == A::kPFcentroRibassato && !segment);
        const double rise0 = d.forma == A::kPFovale ? opening->getAltezza() / 2 : val;
        // Outlines start at x = 0 and spring at height h. The rise argument matters only to the
        // elliptic branch: a half circle takes its rise from the width, and a segment takes it
        // from val.
        auto arco = [&](double w, double h, double rise, QPolygonF& out, int& n) {
            if (halfCircle) {
                CalcolaSpezArco(QPointF(0, h - w / 2), QPointF(w, h + w / 2), 0, M_PI, out, n, false);
            } else if (segment) {
                QPointF centre;
                double R = 0;
                // Fits the circle through both springings and the crown: w = 100 and val = 20 give
                // R = 72.5, with the centre 52.5 below h. With val = 0 the points are in line and
                // the outline stays empty with count 0.
                if (!CalcolaCerchio3Punti(QPointF(0, h), QPointF(w / 2, h + val), QPointF(w, h), centre, R))
                    return;
                const double start = AngoloRadianti(centre, QPointF(w, h));
                const double end = AngoloRadianti(centre, QPointF(0, h));
                CalcolaSpezArco(QPointF(0, centre.y() - R), QPointF(2 * R, centre.y() + R), start,
                                end - start, out, n, false);
            } else {
                CalcolaSpezArco(QPointF(0, h - rise), QPointF(w, h + rise), 0, M_PI, out, n, false);
            }
        };
        // The outer arcs are raised by the rebate and splay they have to clear, as hA and hC are
        // for the flat head.
        double riseA = rise0, riseC = rise0;
        if (d.tipo == A::kPFMazzRette)
            riseA = rise0 + d.m;
        else if (d.tipo == A::kPFMazzObliq || d.tipo == A::kPFNicchiaObliq)
            riseA = rise0 + d.m + d.a;
        if (d.tipo == A::kPFMazzObliq)
            riseC = rise0 + d.m;
        arco(d.WA, d.hA, riseA, d.arcoA, d.nA);
        arco(d.WB, d.t, rise0, d.arcoB, d.nB);
        const bool arcC = segment ? (d.tipo == A::kPFMazzObliq || d.tipo == A::kPFNicchiaObliq)
                                  : (d.tipo == A::kPFMazzRette || d.tipo == A::kPFMazzObliq
                                     || d.tipo == A::kPFNicchiaObliq);
        if (arcC)
            arco(d.WC, d.hC, riseC, d.arcoC, d.nC);
    }

    auto height = [&](const LatoApertura& side, short end) {
        return side.retro ? opening->getHeightBackParentWall(end) : opening->getHeightFrontParentWall(end);
    };
    // The wall's height at each end is added to its base there, so a sloping base or top gives TA0
    // and TA1 different values.
    d.TA0 = height(d.latoA, 0) + d.zb0;
    d.TA1 = height(d.latoA, 1) + d.zb1;
    d.TB0 = height(d.latoB, 0) + d.zb0;
    d.TB1 = height(d.latoB, 1) + d.zb1;
    d.uA = unitario(P.at(7), P.at(0), d.WA);
    d.uB = unitario(P.at(4), P.at(3), d.WB);
    if (d.tipo == A::kPFMazzRette || d.tipo == A::kPFMazzObliq || d.tipo == A::kPFNicchiaObliq)
        d.uC = unitario(P.at(6), P.at(1), d.WC);
    // Slope of the wall's top going from end 1 to end 0, the direction of uA and uB: tops of 300
    // at P0 and 290 at P7 over a width of 100 give 0.1.
    d.sigmaA = d.WA > 0 ? (d.TA0 - d.TA1) / d.WA : 0;
    d.sigmaB = d.WB > 0 ? (d.TB0 - d.TB1) / d.WB : 0;
    return true;
}

void CSpliFace::SFPorFinToSol(CTipoAperturaRec* opening, QPolygonF polygon)
{
    DatiApertura d;
    // A refused opening appends nothing, and the groups below can count on a parent wall and on
    // eight points in P.
    if (!datiApertura(opening, polygon, d))
        return;
    // The groups in their order. The faces through the wall's thickness
    // (soffits, sill, reveals, rebate steps and rings) are built with the
    // wall's own faces and take the places marked below.
    if (nicchia(d.tipo))
        apertureFondiNicchia(d, opening);
    else if (d.tipo != A::kPFInvisibile && opening->getTipoVisibilita() == 1)
        apertureVetro(d, opening);
    apertureSopraTesta(d, opening);
    if (d.tipo != A::kPFInvisibile) {
        if (arcuata(d.forma))
            spessoreSoffittiArco(d);
        else
            spessoreSoffittiPiani(d);
    }
    apertureSottoCerchio(d, opening);
    apertureSottoDavanzale(d, opening);
    if (d.tipo != A::kPFInvisibile) {
        // The same two conditions as in apertureSottoDavanzale, so the sill and the wall under it
        // appear or vanish together. A sill at the wall's base needs neither.
        if (d.forma <= A::kPFarcoRibassato && opening->getDavSoglia() > 0)
            spessoreDavanzale(d);
        spessoreSpallette(d);
    }
}

// --- emission in a wall plane ---

void CSpliFace::emettiPiano(const tipoPolyRec& face, const LatoApertura& side, CTipoAperturaRec* opening,
                            bool quotaP1)
{
    const QVector<QPointF>& p = face.m_polygon;
    const QVector<double>& z = face.qtVert;
    // An arch whose outline stayed empty can end here: fewer than three points, or heights that do
    // not match them, are dropped silently.
    if (p.size() < 3 || z.size() != p.size())
        return;
    if (m_modo != 2) {
        if (p.size() == 4) {
            SFFaccia4ToSol(face.mat, p[0], p[1], p[2], p[3], z[0], z[1], z[2], z[3]);
            // Counts on the call above having appended the quad; otherwise another face would be
            // relabelled.
            m_facce.last().parte = side.parte;
        } else {
            tipoPolyRec one = face;
            one.gruppo = m_gruppo;
            one.parte = side.parte;
            m_facce.append(one);
        }
        return;
    }
    // The triangle count depends on the shape, so it is taken as a difference. The texture step
    // works on the last faces of the list and must get exactly the ones added here.
    const int before = m_facce.size();
    if (p.size() == 4)
        SFFaccia4ToSolTri(face.mat, p[0], p[1], p[2], p[3], z[0], z[1], z[2], z[3], side.parte);
    else
        splitFaceToTriangle(&face, side.parte, false);
    const int added = m_facce.size() - before;
    CtipoTexture* texture = face.mat ? face.mat->textureDiffuse : nullptr;
    CTipoMurRec* wall = opening->parentWall();
    if (!m_uv || !texture || added <= 0 || !wall)
        return;
    const QLineF line =
        side.retro ? wall->lineScene(CTipoMurRec::kBack) : wall->lineScene(CTipoMurRec::kFront);
    // The origin belongs to the wall and not to the opening, so the pattern continues across the
    // faces around the opening instead of restarting at each one.
    const QVector3D origin(float(line.p2().x()), float(line.p2().y()), float(wall->quotaP(quotaP1 ? 1 : 0)));
    const QLineF axis = wall->getAxeScene();
    QVector3D along(float(axis.dx()), float(axis.dy()), 0);
    along.normalize();
    // The back is seen from the other side, so u runs against the axis there.
    if (side.retro)
        along = -along;
    calculateLastNuv(origin, along, texture->larghezza, texture->altezza, added, side.parte, false,
                     QVector2D(float(texture->offsetX), float(texture->offsetY)), float(texture->angolo));
}

// Only mode 2 reads the first set of corners. Callers choose that set by bi, so in the other modes
// a quad keeps one fixed order whatever bi is.
void CSpliFace::emettiQuadPiano(const LatoApertura& side, CTipoAperturaRec* opening,
                                const VerticeApertura (&mode2)[4], const VerticeApertura (&other)[4])
{
    const VerticeApertura(&v)[4] = m_modo == 2 ? mode2 : other;
    tipoPolyRec face;
    face.mat = side.mat;
    for (const VerticeApertura& x : v) {
        face.m_polygon.append(x.p);
        face.qtVert.append(x.z);
    }
    emettiPiano(face, side, opening);
}

// --- the groups ---

void CSpliFace::apertureFondiNicchia(const DatiApertura& d, CTipoAperturaRec* opening)
{
    const QPolygonF& P = d.P;
    const LatoApertura& lA = d.latoA;
    const LatoApertura& lB = d.latoB;
    if (arcuata(d.forma)) {
        tipoPolyRec up =
            SFNuovaFacciaArcoSupVert3D(d.arcoB, d.nB, P[3], d.b, lB.mat, d.uB.x(), d.uB.y(), 0, false);
        if (d.bi)
            rovescia(up);
        emettiPiano(up, lB, opening, true);
        if (tonda(d.forma)) {
            // The lower half is the same arc reflected about d.b. With c = 140 and b = 139.9 the
            // springing moves from 140 to 139.8, and both halves close on 139.9.
            tipoPolyRec down =
                SFNuovaFacciaArcoSupVert3D(d.arcoB, d.nB, P[3], d.b, lB.mat, d.uB.x(), d.uB.y(), 0, true);
            // Reflecting the heights already turns the face round, so the test is the opposite of
            // the one for the upper half.
            if (!d.bi)
                rovescia(down);
            emettiPiano(down, lB, opening, true);
        }
    } else if (lB.visibile) {
        const VerticeApertura set[4] = {{P[3], d.b}, {P[4], d.b}, {P[4], d.t}, {P[3], d.t}};
        const VerticeApertura unset[4] = {{P[4], d.b}, {P[3], d.b}, {P[3], d.t}, {P[4], d.t}};
        emettiQuadPiano(lB, opening, d.bi ? set : unset, set);
    }
    // The niche's own back on side A shows whatever side B shows.
    if (arcuata(d.forma)) {
        tipoPolyRec up =
            SFNuovaFacciaArcoSupVert3D(d.arcoB, d.nB, P[2], d.b, lA.mat, d.uB.x(), d.uB.y(), 0, false);
        if (!d.bi)
            rovescia(up);
        emettiPiano(up, lA, opening);
        if (tonda(d.forma)) {
            tipoPolyRec down =
                SFNuovaFacciaArcoSupVert3D(d.arcoB, d.nB, P[2], d.b, lA.mat, d.uB.x(), d.uB.y(), 0, true);
            if (d.bi)
                rovescia(down);
            emettiPiano(down, lA, opening);
        }
    } else {
        const VerticeApertura set[4] = {{P[5], d.b}, {P[2], d.b}, {P[2], d.t}, {P[5], d.t}};
        const VerticeApertura unset[4] = {{P[2], d.b}, {P[5], d.b}, {P[5], d.t}, {P[2], d.t}};
        emettiQuadPiano(lA, opening, d.bi ? set : unset, unset);
    }
}

// The pane stands on the frame line, P2 to P5. It is appended directly and not through
// emettiPiano, so even in mode 2 it is neither split nor textured, and bi does not turn it.
void CSpliFace::apertureVetro(const DatiApertura& d, CTipoAperturaRec* opening)
{
    // The pane is a solid of its own.
    ++m_gruppo;
    const QPolygonF& P = d.P;
    CTipoMateriale* glass = opening->getMateriale(1);
    auto append = [this](tipoPolyRec face) {
        if (face.m_polygon.size() < 3)
            return;
        face.gruppo = m_gruppo;
        face.parte = OPENING_BACK;
        m_facce.append(face);
    };
    if (arcuata(d.forma)) {
        tipoPolyRec up =
            SFNuovaFacciaArcoSupVert3D(d.arcoB, d.nB, P[2], d.b, glass, d.uB.x(), d.uB.y(), 0, false);
        // Only the upper half needs turning; the reflection of the lower one already gives it the
        // matching side.
        rovescia(up);
        append(up);
        if (tonda(d.forma))
            append(SFNuovaFacciaArcoSupVert3D(d.arcoB, d.nB, P[2], d.b, glass, d.uB.x(), d.uB.y(), 0, true));
    } else {
        SFFaccia4ToSol(glass, P[2], P[5], P[5], P[2], d.b, d.b, d.t, d.t);
        m_facce.last().parte = OPENING_BACK;
    }
}

// Closes the wall between the head of the opening and the wall's top, separately on each visible
// side. Side A starts from hA and side B from t, since rebates and splays widen only side A.
void CSpliFace::apertureSopraTesta(const DatiApertura& d, CTipoAperturaRec* opening)
{
    const QPolygonF& P = d.P;
    const LatoApertura& lA = d.latoA;
    const LatoApertura& lB = d.latoB;
    if (arcuata(d.forma)) {
        if (lA.visibile) {
            tipoPolyRec face = SFNuovaFacciaArcoInfVert3D(d.arcoA, d.nA, P[0], d.TA0, lA.mat, d.uA.x(),
                                                          d.uA.y(), d.sigmaA, false, lA.parte);
            if (d.bi)
                rovescia(face);
            emettiPiano(face, lA, opening);
        }
        if (lB.visibile) {
            // Without rebates the opening has one outline through the whole thickness, so side B
            // reuses the arc, direction and slope of side A and differs only in its start and its
            // top height.
            const bool plain = d.tipo == A::kPFnoMazzette;
            tipoPolyRec face = plain
                                   ? SFNuovaFacciaArcoInfVert3D(d.arcoA, d.nA, P[3], d.TB0, lB.mat, d.uA.x(),
                                                                d.uA.y(), d.sigmaA, false, lB.parte)
                                   : SFNuovaFacciaArcoInfVert3D(d.arcoB, d.nB, P[3], d.TB0, lB.mat, d.uB.x(),
                                                                d.uB.y(), d.sigmaB, false, lB.parte);
            if (!d.bi)
                rovescia(face);
            emettiPiano(face, lB, opening, lB.retro);
        }
        return;
    }
    if (lA.visibile) {
        // The lower edge is level and the upper one follows the wall: with hA = 218, TA0 = 300 and
        // TA1 = 290 the face is 82 high at P0 and 72 at P7.
        const VerticeApertura set[4] = {{P[7], d.hA}, {P[0], d.hA}, {P[0], d.TA0}, {P[7], d.TA1}};
        const VerticeApertura unset[4] = {{P[0], d.hA}, {P[7], d.hA}, {P[7], d.TA1}, {P[0], d.TA0}};
        emettiQuadPiano(lA, opening, d.bi ? set : unset, set);
    }
    if (lB.visibile) {
        const VerticeApertura set[4] = {{P[3], d.t}, {P[4], d.t}, {P[4], d.TB1}, {P[3], d.TB0}};
        const VerticeApertura unset[4] = {{P[4], d.t}, {P[3], d.t}, {P[3], d.TB0}, {P[4], d.TB1}};
        emettiQuadPiano(lB, opening, d.bi ? set : unset, set);
    }
}

// Fills the wall under a round opening, from the lower half of the arc down to the wall's base.
void CSpliFace::apertureSottoCerchio(const DatiApertura& d, CTipoAperturaRec* opening)
{
    if (!tonda(d.forma))
        return;
    const QPolygonF& P = d.P;
    const LatoApertura& lA = d.latoA;
    const LatoApertura& lB = d.latoB;
    // Here the closing line follows the base and not the top, hence a slope of its own, taken
    // between zb0 and zb1.
    const double sigma = d.WA > 0 ? (d.zb0 - d.zb1) / d.WA : 0;
    if (lA.visibile) {
        tipoPolyRec face = SFNuovaFacciaArcoInfVert3D(d.arcoA, d.nA, P[0], d.zb0, lA.mat, d.uA.x(), d.uA.y(),
                                                      sigma, true, lA.parte);
        // The mirrored arc reverses the order of the points, so the turning tests here are the
        // opposite of those in apertureSopraTesta.
        if (!d.bi)
            rovescia(face);
        emettiPiano(face, lA, opening);
    }
    if (lB.visibile) {
        tipoPolyRec face = SFNuovaFacciaArcoInfVert3D(d.arcoB, d.nB, P[3], d.zb0, lB.mat, d.uB.x(), d.uB.y(),
                                                      sigma, true, lB.parte);
        if (d.bi)
            rovescia(face);
        emettiPiano(face, lB, opening);
    }
}

void CSpliFace::apertureSottoDavanzale(const DatiApertura& d, CTipoAperturaRec* opening)
{
    // Written as a negated comparison, so a NaN sill height also stops here.
    if (d.forma > A::kPFarcoRibassato || !(opening->getDavSoglia() > 0))
        return;
    const QPolygonF& P = d.P;
    if (d.latoA.visibile) {
        // The lower edge follows the wall's base while the upper one is level: with zb0 = 20, zb1
        // = 40 and b = 120 the strip is 100 high at P0 and 80 at P7.
        const VerticeApertura set[4] = {{P[7], d.zb1}, {P[0], d.zb0}, {P[0], d.b}, {P[7], d.b}};
        const VerticeApertura unset[4] = {{P[0], d.zb0}, {P[7], d.zb1}, {P[7], d.b}, {P[0], d.b}};
        emettiQuadPiano(d.latoA, opening, d.bi ? set : unset, set);
    }
    if (d.latoB.visibile) {
        const VerticeApertura set[4] = {{P[3], d.zb0}, {P[4], d.zb1}, {P[4], d.b}, {P[3], d.b}};
        const VerticeApertura unset[4] = {{P[4], d.zb1}, {P[3], d.zb0}, {P[3], d.b}, {P[4], d.b}};
        emettiQuadPiano(d.latoB, opening, d.bi ? set : unset, set);
    }
}

// --- through the thickness: one face each in every mode, no texture ---

void CSpliFace::emettiSpessore(const DatiApertura& d, const VerticeApertura (&v)[4])
{
    SFFaccia4ToSol(d.matSpessore, v[0].p, v[1].p, v[2].p, v[3].p, v[0].z, v[1].z, v[2].z, v[3].z);
    m_facce.last().parte = WALL_NO_TEXTURE;
}

// Unlike the quads in the wall planes, these follow bi in every mode: set and unset hold the same
// four corners in opposite order.
void CSpliFace::emettiSpessore(const DatiApertura& d, const VerticeApertura (&set)[4],
                               const VerticeApertura (&unset)[4])
{
    emettiSpessore(d, d.bi ? set : unset);
}

// Takes the face by value, so material, part and cleared texture coordinates are set on a copy and
// the caller's face stays as it was.
void CSpliFace::emettiPoligonoSpessore(const DatiApertura& d, tipoPolyRec face)
{
    if (face.m_polygon.size() < 3)
        return;
    // The group of the solid around it: consumers that group faces by
    // solid keep the sill and the rings with their opening.
    face.gruppo = m_gruppo;
    face.mat = d.matSpessore;
    face.parte = WALL_NO_TEXTURE;
    face.uv.clear();
    m_facce.append(face);
}

void CSpliFace::spessoreSoffittiArco(const DatiApertura& d)
{
    const QPolygonF& P = d.P;
    const bool round = tonda(d.forma);
    auto oriz = [&](const QPolygonF& arc, int n, QPointF start, QPointF offset, bool winding) {
        SFNuovoArcoFacceOriz3D(arc, n, start, d.matSpessore, d.uA.x(), d.uA.y(), offset.x(), offset.y(), false,
                               WALL_NO_TEXTURE, winding);
        // The lower half of a round opening reuses the same arc mirrored, with the winding
        // inverted to make up for the reflection.
        if (round)
            SFNuovoArcoFacceOriz3D(arc, n, start, d.matSpessore, d.uA.x(), d.uA.y(), offset.x(), offset.y(),
                                   true, WALL_NO_TEXTURE, !winding);
    };
    auto obliq = [&](bool winding) {
        SFNuovoArcoFacceObliq3D(d.arcoA, d.arcoC, d.nA, d.nC, P[0], P[1], d.uA.x(), d.uC.x(), d.uA.y(),
                                d.uC.y(), d.matSpessore, false, WALL_NO_TEXTURE, winding);
        if (round)
            SFNuovoArcoFacceObliq3D(d.arcoA, d.arcoC, d.nA, d.nC, P[0], P[1], d.uA.x(), d.uC.x(), d.uA.y(),
                                    d.uC.y(), d.matSpessore, true, WALL_NO_TEXTURE, !winding);
    };
    switch (d.tipo) {
    case A::kPFnoMazzette: oriz(d.arcoA, d.nA, P[0], P[3] - P[0], d.bi); break;
    case A::kPFMazzRette:
        oriz(d.arcoA, d.nA, P[0], P[1] - P[0], d.bi);
        // This strip runs from side B inwards, against the direction of the one from P0, so its
        // winding is the opposite one.
        oriz(d.arcoB, d.nB, P[3], P[2] - P[3], !d.bi);
        break;
    case A::kPFMazzObliq:
        oriz(d.arcoB, d.nB, P[3], P[2] - P[3], !d.bi);
        obliq(d.bi);
        break;
    case A::kPFNicchiaRetta: oriz(d.arcoA, d.nA, P[0], P[1] - P[0], d.bi); break;
    case A::kPFNicchiaObliq: obliq(d.bi); break;
    default: break;
    }
}

// Without rebates a single level face spans the thickness. With them there are two: one at t
// between side B and the frame line, and one between side A and the rebate line; a niche has only
// the latter.
void CSpliFace::spessoreSoffittiPiani(const DatiApertura& d)
{
    const QPolygonF& P = d.P;
    if (d.tipo == A::kPFnoMazzette) {
        const VerticeApertura set[4] = {{P[3], d.hA}, {P[0], d.hA}, {P[7], d.hA}, {P[4], d.hA}};
        const VerticeApertura unset[4] = {{P[0], d.hA}, {P[3], d.hA}, {P[4], d.hA}, {P[7], d.hA}};
        emettiSpessore(d, set, unset);
        return;
    }
    if (d.tipo == A::kPFMazzRette || d.tipo == A::kPFMazzObliq) {
        const VerticeApertura set[4] = {{P[4], d.t}, {P[3], d.t}, {P[2], d.t}, {P[5], d.t}};
        const VerticeApertura unset[4] = {{P[3], d.t}, {P[4], d.t}, {P[5], d.t}, {P[2], d.t}};
        emettiSpessore(d, set, unset);
    }
    if (d.tipo == A::kPFMazzObliq || d.tipo == A::kPFNicchiaObliq) {
        // Slopes from side A down to the rebate line: with t = 210 and a = m = 8 a splayed rebate
        // goes from 226 to 218, and a splayed niche from 218 to 210.
        const VerticeApertura set[4] = {{P[0], d.hA}, {P[7], d.hA}, {P[6], d.hC}, {P[1], d.hC}};
        const VerticeApertura unset[4] = {{P[7], d.hA}, {P[0], d.hA}, {P[1], d.hC}, {P[6], d.hC}};
        emettiSpessore(d, set, unset);
    } else if (d.tipo == A::kPFMazzRette || d.tipo == A::kPFNicchiaRetta) {
        const VerticeApertura set[4] = {{P[0], d.hA}, {P[7], d.hA}, {P[6], d.hA}, {P[1], d.hA}};
        const VerticeApertura unset[4] = {{P[7], d.hA}, {P[0], d.hA}, {P[1], d.hA}, {P[6], d.hA}};
        emettiSpessore(d, set, unset);
    }
}

void CSpliFace::spessoreDavanzale(const DatiApertura& d)
{
    const QPolygonF& P = d.P;
    if (d.tipo == A::kPFnoMazzette) {
        const VerticeApertura set[4] = {{P[0], d.b}, {P[3], d.b}, {P[4], d.b}, {P[7], d.b}};
        const VerticeApertura unset[4] = {{P[3], d.b}, {P[0], d.b}, {P[7], d.b}, {P[4], d.b}};
        emettiSpessore(d, set, unset);
        return;
    }
    // A niche's sill stops at its back.
    QPolygonF outline = P;
    // The side B corners are moved onto the back's corners and not removed, so the outline keeps
    // eight points, two pairs of them coinciding.
    if (nicchia(d.tipo)) {
        outline[3] = P[2];
        outline[4] = P[5];
    }
    tipoPolyRec sill;
    sill.m_polygon = outline;
    sill.qtVert = QVector<double>(outline.size(), d.b);
    if (!d.bi)
        rovescia(sill);
    emettiPoligonoSpessore(d, sill);
}

// Builds the arched rebate step as one band: out along the outer arc, then back along the inner
// one.
void CSpliFace::spessoreAnello(const DatiApertura& d, bool mirror)
{
    // The outer contour on the rebate line, the inner one on the frame
    // line, each without the two vertices that close it to its base.
    ++m_gruppo;
    const QPolygonF& P = d.P;
    const bool straight = d.tipo == A::kPFMazzRette;
    const QPolygonF& outerArc = straight ? d.arcoA : d.arcoC;
    const int outerN = straight ? d.nA : d.nC;
    // Any base away from both arcs' springings keeps the closing vertices
    // in place, so that they can be taken off.
    const double reach = 1 + d.WA + std::fabs(d.hA - d.t) + std::fabs(d.hC - d.t);
    const double base = mirror ? std::min(d.t, d.hA) - reach : std::max(d.t, d.hA) + reach;
    const tipoPolyRec outer =
        SFNuovaFacciaArcoInfVert3D(outerArc, outerN, P[1], base, nullptr, d.uB.x(), d.uB.y(), 0, mirror, QString());
    const tipoPolyRec inner =
        SFNuovaFacciaArcoInfVert3D(d.arcoB, d.nB, P[2], base, nullptr, d.uB.x(), d.uB.y(), 0, mirror, QString());
    // Five points are the smallest arc of three plus the two closing vertices. Anything shorter
    // would lose real arc points below, so no ring is made.
    if (outer.m_polygon.size() < 5 || inner.m_polygon.size() < 5)
        return;
    tipoPolyRec ring;
    for (int i = 0; i < outer.m_polygon.size() - 2; ++i) {
        ring.m_polygon.append(outer.m_polygon.at(i));
        ring.qtVert.append(outer.qtVert.at(i));
    }
    // Starts past the two closing vertices and runs backwards, so the ring does not cross itself:
    // two arcs of 40 points give a ring of 80.
    for (int i = inner.m_polygon.size() - 3; i >= 0; --i) {
        ring.m_polygon.append(inner.m_polygon.at(i));
        ring.qtVert.append(inner.qtVert.at(i));
    }
    // Mirroring flips the winding once and bi flips it once more, so the ring is turned when both
    // are set or neither is.
    if (mirror == d.bi)
        rovescia(ring);
    emettiPoligonoSpessore(d, ring);
}

// Emits the upright faces of the jambs, left and right in pairs. Without rebates one face per jamb
// spans the thickness; otherwise each jamb is split at the frame line and the rebate line, and a
// niche has only the part on side A.
void CSpliFace::spessoreSpallette(const DatiApertura& d)
{
    const QPolygonF& P = d.P;
    const double b = d.b, t = d.t, hA = d.hA, hC = d.hC;
    if (d.tipo == A::kPFnoMazzette) {
        emettiSpessore(d, {{P[3], b}, {P[0], b}, {P[0], hA}, {P[3], hA}},
                       {{P[0], b}, {P[3], b}, {P[3], hA}, {P[0], hA}});
        emettiSpessore(d, {{P[7], b}, {P[4], b}, {P[4], hA}, {P[7], hA}},
                       {{P[4], b}, {P[7], b}, {P[7], hA}, {P[4], hA}});
        return;
    }
    const bool jambs = d.tipo == A::kPFMazzRette || d.tipo == A::kPFMazzObliq;
    if (jambs && arcuata(d.forma)) {
        spessoreAnello(d, false);
        // The upright parts of the step stop at the springing t, where the ring takes over. On a
        // round opening b is only 0.1 below t, so they shrink to slivers.
        emettiSpessore(d, {{P[2], b}, {P[1], b}, {P[1], t}, {P[2], t}}, {{P[1], b}, {P[2], b}, {P[2], t}, {P[1], t}});
        emettiSpessore(d, {{P[6], b}, {P[5], b}, {P[5], t}, {P[6], t}}, {{P[5], b}, {P[6], b}, {P[6], t}, {P[5], t}});
        if (tonda(d.forma))
            spessoreAnello(d, true);
    }
    if (jambs && d.forma == A::kPFnormale) {
        // With a flat head the step continues across the top as a strip from t to the rebate
        // line's height: 210 to 218 for a rebate of 8. The side steps below reach the same height.
        const double h = d.tipo == A::kPFMazzObliq ? hC : hA;
        emettiSpessore(d, {{P[5], t}, {P[2], t}, {P[2], h}, {P[5], h}}, {{P[2], t}, {P[5], t}, {P[5], h}, {P[2], h}});
    }
    if (jambs) {
        emettiSpessore(d, {{P[3], b}, {P[2], b}, {P[2], t}, {P[3], t}}, {{P[2], b}, {P[3], b}, {P[3], t}, {P[2], t}});
        emettiSpessore(d, {{P[5], b}, {P[4], b}, {P[4], t}, {P[5], t}}, {{P[4], b}, {P[5], b}, {P[5], t}, {P[4], t}});
    }
    if (jambs && d.forma == A::kPFnormale) {
        emettiSpessore(d, {{P[2], b}, {P[1], b}, {P[1], hC}, {P[2], hC}},
                       {{P[1], b}, {P[2], b}, {P[2], hC}, {P[1], hC}});
        emettiSpessore(d, {{P[6], b}, {P[5], b}, {P[5], hC}, {P[6], hC}},
                       {{P[5], b}, {P[6], b}, {P[6], hC}, {P[5], hC}});
    }
    const bool splayed = d.tipo == A::kPFMazzObliq || d.tipo == A::kPFNicchiaObliq;
    // Height of the reveal on the rebate line, which may differ from hA on side A: a flat splayed
    // rebate with hC = 218 and hA = 226 gets a sloping upper edge that meets the splayed soffit.
    const double h1 = (d.forma == A::kPFcentroRibassato || d.forma == A::kPFarcoRibassato
                       || (d.forma == A::kPFnormale && splayed))
                          ? hC
                          : hA;
    emettiSpessore(d, {{P[1], b}, {P[0], b}, {P[0], hA}, {P[1], h1}}, {{P[0], b}, {P[1], b}, {P[1], h1}, {P[0], hA}});
    emettiSpessore(d, {{P[7], b}, {P[6], b}, {P[6], h1}, {P[7], hA}}, {{P[6], b}, {P[7], b}, {P[7], hA}, {P[6], h1}});
}
