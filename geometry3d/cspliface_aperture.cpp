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

void rovescia(tipoPolyRec& face)
{
    std::reverse(face.m_polygon.begin(), face.m_polygon.end());
    std::reverse(face.qtVert.begin(), face.qtVert.end());
}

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
    d.d0 = DistanzaPtPtDbl(QPointF(), onAxis.p1());
    d.d1 = DistanzaPtPtDbl(QPointF(), onAxis.p2());
    const QLineF axis = wall->getAxeScene();
    const double length = DistanzaPtPtDbl(axis.p1(), axis.p2());
    const double q0 = wall->getAbsoluteQuoteNoLayer(0);
    const double q1 = wall->getAbsoluteQuoteNoLayer(1);
    d.s = length > 0 ? (q1 - q0) / length : 0;

    const LatoApertura front{WALL_FRONT, wall->muroMat(2), wall->getVis_Front(), false};
    const LatoApertura back{WALL_BACK, wall->muroMat(0), wall->getVis_Back(), true};
    d.latoA = d.bi ? back : front;
    d.latoB = d.bi ? front : back;
    d.matSpessore = wall->muroMat(4);

    if (d.tipo == A::kPFnoMazzette) {
        d.a = d.m = 0;
    } else if (opening->getDimAutoPF()) {
        d.a = d.m = 8;
    } else {
        d.a = (opening->getAmpMazzPF(0) + opening->getAmpMazzPF(1)) / 2;
        d.m = (opening->getDimMazzPF(0) + opening->getDimMazzPF(1)) / 2;
    }
    d.zb0 = q0 + d.s * d.d0;
    d.zb1 = q0 + d.s * d.d1;
    d.b = (d.zb0 + d.zb1) / 2 + opening->getDavSoglia();
    d.t = d.b + opening->getAltezza();
    d.WA = DistanzaPtPtDbl(P.at(0), P.at(7));
    d.WB = DistanzaPtPtDbl(P.at(3), P.at(4));
    d.WC = DistanzaPtPtDbl(P.at(1), P.at(6));
    if (tonda(d.forma)) {
        d.c = d.b + (d.forma == A::kPFcircolare ? d.WB / 2 : opening->getAltezza() / 2);
        d.t = d.c;
        // The closures above and below meet in a line a tenth of a
        // centimetre high instead of a point.
        d.b = d.c - 0.1;
    }

    d.hA = d.hC = d.t;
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
        const bool segment = d.forma == A::kPFcentroRibassato && val < d.WB / 2;
        const bool halfCircle = d.forma == A::kPFarcoSemicircolare || d.forma == A::kPFcircolare
                                || (d.forma == A::kPFcentroRibassato && !segment);
        const double rise0 = d.forma == A::kPFovale ? opening->getAltezza() / 2 : val;
        auto arco = [&](double w, double h, double rise, QPolygonF& out, int& n) {
            if (halfCircle) {
                CalcolaSpezArco(QPointF(0, h - w / 2), QPointF(w, h + w / 2), 0, M_PI, out, n, false);
            } else if (segment) {
                QPointF centre;
                double R = 0;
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
    d.TA0 = height(d.latoA, 0) + d.zb0;
    d.TA1 = height(d.latoA, 1) + d.zb1;
    d.TB0 = height(d.latoB, 0) + d.zb0;
    d.TB1 = height(d.latoB, 1) + d.zb1;
    d.uA = unitario(P.at(7), P.at(0), d.WA);
    d.uB = unitario(P.at(4), P.at(3), d.WB);
    if (d.tipo == A::kPFMazzRette || d.tipo == A::kPFMazzObliq || d.tipo == A::kPFNicchiaObliq)
        d.uC = unitario(P.at(6), P.at(1), d.WC);
    d.sigmaA = d.WA > 0 ? (d.TA0 - d.TA1) / d.WA : 0;
    d.sigmaB = d.WB > 0 ? (d.TB0 - d.TB1) / d.WB : 0;
    return true;
}

void CSpliFace::SFPorFinToSol(CTipoAperturaRec* opening, QPolygonF polygon)
{
    DatiApertura d;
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
    // Through the thickness: the arched soffits (shapes 1 to 5), then the
    // flat head soffits (shape 0).
    apertureSottoCerchio(d, opening);
    apertureSottoDavanzale(d, opening);
    // Through the thickness: the sill, then the reveals, rebate steps and
    // rings.
}

// --- emission in a wall plane ---

void CSpliFace::emettiPiano(const tipoPolyRec& face, const LatoApertura& side, CTipoAperturaRec* opening,
                            bool quotaP1)
{
    const QVector<QPointF>& p = face.m_polygon;
    const QVector<double>& z = face.qtVert;
    if (p.size() < 3 || z.size() != p.size())
        return;
    if (m_modo != 2) {
        if (p.size() == 4) {
            SFFaccia4ToSol(face.mat, p[0], p[1], p[2], p[3], z[0], z[1], z[2], z[3]);
            m_facce.last().parte = side.parte;
        } else {
            tipoPolyRec one = face;
            one.gruppo = m_gruppo;
            one.parte = side.parte;
            m_facce.append(one);
        }
        return;
    }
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
    const QLineF line = side.retro ? wall->getBackScene() : wall->getFrontScene();
    const QVector3D origin(float(line.p2().x()), float(line.p2().y()), float(wall->quotaP(quotaP1 ? 1 : 0)));
    const QLineF axis = wall->getAxeScene();
    QVector3D along(float(axis.dx()), float(axis.dy()), 0);
    along.normalize();
    if (side.retro)
        along = -along;
    calculateLastNuv(origin, along, texture->larghezza, texture->altezza, added, side.parte, false,
                     QVector2D(float(texture->offsetX), float(texture->offsetY)), float(texture->angolo));
}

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
            tipoPolyRec down =
                SFNuovaFacciaArcoSupVert3D(d.arcoB, d.nB, P[3], d.b, lB.mat, d.uB.x(), d.uB.y(), 0, true);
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
        rovescia(up);
        append(up);
        if (tonda(d.forma))
            append(SFNuovaFacciaArcoSupVert3D(d.arcoB, d.nB, P[2], d.b, glass, d.uB.x(), d.uB.y(), 0, true));
    } else {
        SFFaccia4ToSol(glass, P[2], P[5], P[5], P[2], d.b, d.b, d.t, d.t);
        m_facce.last().parte = OPENING_BACK;
    }
}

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

void CSpliFace::apertureSottoCerchio(const DatiApertura& d, CTipoAperturaRec* opening)
{
    if (!tonda(d.forma))
        return;
    const QPolygonF& P = d.P;
    const LatoApertura& lA = d.latoA;
    const LatoApertura& lB = d.latoB;
    const double sigma = d.WA > 0 ? (d.zb0 - d.zb1) / d.WA : 0;
    if (lA.visibile) {
        tipoPolyRec face = SFNuovaFacciaArcoInfVert3D(d.arcoA, d.nA, P[0], d.zb0, lA.mat, d.uA.x(), d.uA.y(),
                                                      sigma, true, lA.parte);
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
    if (d.forma > A::kPFarcoRibassato || !(opening->getDavSoglia() > 0))
        return;
    const QPolygonF& P = d.P;
    if (d.latoA.visibile) {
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
