#include "scene/raccordi.h"

#include <cmath>

#include <QtMath>

#include <QGraphicsItem>
#include <QObject>
#include <QUndoStack>

#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipolucrec.h"
#include "elements/costruttoremuri.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/figlielemento.h"
#include "elements/rarchiviounit.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"

namespace {

// The corner of two segments, worked out without touching them.
struct Angolo
{
    QPointF x;
    QLineF linee[2];
    double dist[2][2] = {{0, 0}, {0, 0}};
    bool interno[2] = {false, false};
    short vicino[2] = {0, 0};
    QLineF bis;

    QPointF estremo(int s, int e) const { return e == 0 ? linee[s].p1() : linee[s].p2(); }
    QPointF lontano(int s) const { return estremo(s, 1 - vicino[s]); }
    QPointF prossimo(int s) const { return estremo(s, vicino[s]); }
};

bool misuraAngolo(const QLineF& l0, const QLineF& l1, Angolo& a)
{
    a.linee[0] = l0;
    a.linee[1] = l1;
    if (!IntersezioneRettaDbl(a.linee[0], a.linee[1], a.x)) {
        utility::alertMessage(QObject::tr("L'intersezione tra i due segmenti è indeterminata"));
        return false;
    }
    for (int s = 0; s < 2; ++s) {
        a.interno[s] = PtInternoSegDbl(a.x, a.linee[s]);
        a.dist[s][0] = DistanzaPtPtDbl(a.x, a.linee[s].p1());
        a.dist[s][1] = DistanzaPtPtDbl(a.x, a.linee[s].p2());
        a.vicino[s] = a.dist[s][0] < a.dist[s][1] ? 0 : 1;
    }
    a.bis = create_line_from_bisector(a.lontano(0), a.x, a.lontano(1));
    return true;
}

bool rifiutaIncrocio(const Angolo& a)
{
    if (!(a.interno[0] && a.interno[1]))
        return false;
    utility::alertMessage(QObject::tr("Gli Elementi non devono intersecarsi"));
    return true;
}

// The foot of the perpendicular from p on the line through l.
bool piede(QPointF p, const QLineF& l, QPointF& out)
{
    QLineF perp;
    RettaPerpendicolareDbl(p, l, perp);
    return IntersezioneRettaDbl(perp, l, out);
}

// The line through p square to l, met with the line m.
bool perpendicolareSu(QPointF p, const QLineF& l, const QLineF& m, QPointF& out)
{
    QLineF perp;
    RettaPerpendicolareDbl(p, l, perp);
    return IntersezioneRettaDbl(perp, m, out);
}

double angoloDa(QPointF c, QPointF p)
{
    return QLineF(c, p).angle();
}

// A fillet arc on the first segment's floor, with its pen and flags; both
// of its angles are set, so a later edit of either keeps the arc.
template <typename T>
CTipoArcoRec* aggiungiArco(T* s, QPointF centro, double raggio, double inizio, double fine)
{
    Documento* doc = s->myDocument();
    const double sweep = sweepRaccordo(inizio, fine);
    // Stored counter-clockwise from its start, as the arc keeps itself.
    double da = sweep >= 0 ? inizio : inizio + sweep;
    da = std::fmod(da, 360.0);
    if (da < 0)
        da += 360.0;
    QGraphicsItem* parent = s->parentItem();
    auto* arc = new CTipoArcoRec(parent, doc);
    MemorizzaArcoCm(parent ? parent->mapFromScene(centro) : centro, raggio, da, std::fabs(sweep), arc, false);
    arc->setAngoloFinale(std::fmod(da + std::fabs(sweep), 360.0));
    arc->rebuildPath();
    arc->setPen(s->pen());
    doc->pushUndoCommand(new AddCommand(arc, s->scene(), parent, true));
    arc->setFlags(s->flags());
    arc->setSelectableMovable();
    arc->addHandles();
    arc->addLabels();
    return arc;
}

} // namespace

double sweepRaccordo(double inizio, double fine)
{
    double sweep = fine - inizio;
    if (std::fabs(sweep) > 180)
        sweep = -Segno(sweep) * (360 - std::fabs(sweep));
    return sweep;
}

bool PreparaRaccordoCircolare(QPointF& ptX, CTipoSegRec* seg[2], double dist[2][2], bool ptXInterno[2],
                              short estremoVicino[2], QLineF& bis, bool ammettiIntersezione)
{
    Angolo a;
    if (!misuraAngolo(seg[0]->getLineaScene(), seg[1]->getLineaScene(), a))
        return false;
    if (!ammettiIntersezione && rifiutaIncrocio(a))
        return false;
    ptX = a.x;
    bis = a.bis;
    for (int s = 0; s < 2; ++s) {
        ptXInterno[s] = a.interno[s];
        estremoVicino[s] = a.vicino[s];
        dist[s][0] = a.dist[s][0];
        dist[s][1] = a.dist[s][1];
    }
    if (a.interno[0] && a.interno[1]) {
        for (int s = 0; s < 2; ++s) {
            seg[s]->setPScene(a.vicino[s], a.x);
            dist[s][a.vicino[s]] = 0;
        }
    }
    return true;
}

namespace {

// The tangent fillet: the segment with the end nearest the crossing (the
// other one when the crossing lies on exactly one) keeps that end E; the
// arc's centre C stands square to it on the bisector, and K is where the
// arc touches the other segment.
struct Tangente
{
    int fisso = 0;
    int mobile = 1;
    QPointF E, C, K;
};

bool costruisciTangente(const Angolo& a, Tangente& t)
{
    int e = 0;
    if (!a.interno[0] && !a.interno[1]) {
        double minimo = 1e20;
        for (int s = 0; s < 2; ++s) {
            for (int k = 0; k < 2; ++k) {
                if (a.dist[s][k] < minimo) {
                    minimo = a.dist[s][k];
                    t.fisso = s;
                    e = k;
                }
            }
        }
    } else {
        t.fisso = a.interno[0] ? 1 : 0;
        e = a.vicino[t.fisso];
    }
    t.mobile = 1 - t.fisso;
    t.E = a.estremo(t.fisso, e);
    return perpendicolareSu(t.E, a.linee[t.fisso], a.bis, t.C) && piede(t.C, a.linee[t.mobile], t.K);
}

} // namespace

bool SubGeneraRaccordoCircolare(CTipoSegRec* seg[2])
{
    Angolo a;
    Tangente t;
    if (!seg[0] || !seg[1] || !misuraAngolo(seg[0]->getLineaScene(), seg[1]->getLineaScene(), a)
        || rifiutaIncrocio(a) || !costruisciTangente(a, t))
        return false;
    Documento* doc = seg[0]->myDocument();
    doc->undoStack->beginMacro(QObject::tr("Raccordo circolare"));
    aggiungiArco(seg[0], t.C, DistanzaPtPtDbl(t.E, t.C), angoloDa(t.C, t.K), angoloDa(t.C, t.E));
    seg[t.mobile]->setPScene(a.dist[t.mobile][0] < a.dist[t.mobile][1] ? 0 : 1, t.K);
    doc->undoStack->endMacro();
    return true;
}

namespace {

// Centre and tangent points of the fillet of that radius; a refusal tells
// the user why, except for the degenerate constructions that cannot happen
// between segments that are not parallel.
bool calcolaRaggio(const QLineF& linea0, const QLineF& linea1, double raggio, Angolo& a, QPointF& C,
                   QPointF A[2])
{
    if (!(raggio > 0) || !misuraAngolo(linea0, linea1, a))
        return false;
    const QLineF& l0 = a.linee[0];
    QPointF P;
    if (!perpendicolareSu(a.lontano(0), l0, a.bis, P))
        return false;
    QPointF o1, o2, B0, B1;
    RettaParallelaDbl(l0.p1(), l0.p2(), raggio, o1, o2);
    const bool ok0 = IntersezioneRettaDbl(QLineF(o1, o2), a.bis, B0);
    RettaParallelaDbl(l0.p2(), l0.p1(), raggio, o1, o2);
    const bool ok1 = IntersezioneRettaDbl(QLineF(o1, o2), a.bis, B1);
    if (!ok0 || !ok1)
        return false;
    // The candidate on the side of the far ends.
    C = DistanzaPtPtDbl(P, B0) < DistanzaPtPtDbl(P, B1) ? B0 : B1;
    if (!piede(C, a.linee[0], A[0]) || !piede(C, a.linee[1], A[1]))
        return false;
    // A near end may move past the crossing, never onto or past the far end.
    for (int s = 0; s < 2; ++s) {
        if (QLineF(a.x, A[s]).length() >= QLineF(a.x, a.lontano(s)).length() - 1e-6) {
            utility::alertMessage(QObject::tr("Raggio troppo grande per gli elementi selezionati"));
            return false;
        }
    }
    return true;
}

} // namespace

bool raccordoRaggioAmmesso(CTipoSegRec* seg[2], double raggio)
{
    Angolo a;
    QPointF C, A[2];
    return seg[0] && seg[1]
           && calcolaRaggio(seg[0]->getLineaScene(), seg[1]->getLineaScene(), raggio, a, C, A);
}

bool SubGeneraRaccordoCircolareRaggio(CTipoSegRec* seg[2], double raggio)
{
    Angolo a;
    QPointF C, A[2];
    if (!seg[0] || !seg[1]
        || !calcolaRaggio(seg[0]->getLineaScene(), seg[1]->getLineaScene(), raggio, a, C, A))
        return false;
    Documento* doc = seg[0]->myDocument();
    doc->undoStack->beginMacro(QObject::tr("Raccordo circolare"));
    aggiungiArco(seg[0], C, raggio, angoloDa(C, A[0]), angoloDa(C, A[1]));
    // Crossing segments lose what lies beyond the crossing with this move.
    for (int s = 0; s < 2; ++s)
        seg[s]->setPScene(a.vicino[s], A[s]);
    doc->undoStack->endMacro();
    return true;
}

bool SubGeneraRaccordoParabolico(CTipoSegRec* seg[2], int maxSegSpezzata)
{
    Angolo a;
    if (!seg[0] || !seg[1] || !misuraAngolo(seg[0]->getLineaScene(), seg[1]->getLineaScene(), a)
        || rifiutaIncrocio(a))
        return false;
    if (a.interno[0] || a.interno[1]) {
        utility::alertMessage(
            QObject::tr("L'intersezione degli assi deve essere esterna a entrambi gli Elementi"));
        return false;
    }
    if (maxSegSpezzata < 2)
        return false;
    const int n = maxSegSpezzata - 1;
    const QPointF A = a.prossimo(0);
    const QPointF B = a.prossimo(1);
    const QPointF d0 = (A - a.x) / n;
    const QPointF d1 = (B - a.x) / n;
    // Guide lines from the arm towards A to the arm towards B: their
    // crossings, one after the other, trace the curve.
    const auto guida = [&](int j) { return QLineF(a.x + (n - j) * d0, a.x + (j + 1) * d1); };
    QPolygonF vertici;
    vertici << A;
    for (int k = 0; k < n; ++k) {
        QPointF v;
        if (!IntersezioneRettaDbl(guida(k), guida(k + 1), v))
            return false;
        vertici << v;
    }
    vertici.last() = B;
    Documento* doc = seg[0]->myDocument();
    QGraphicsItem* parent = seg[0]->parentItem();
    if (parent)
        vertici = parent->mapFromScene(vertici);
    doc->undoStack->beginMacro(QObject::tr("Raccordo parabolico"));
    CTipoSolSpezRec* poly = MemorizzaSpezzataRec(vertici, false);
    poly->setMyDocument(doc);
    poly->setParentItem(parent);
    doc->pushUndoCommand(new AddCommand(poly, seg[0]->scene(), parent, true));
    poly->setPen(seg[0]->pen());
    poly->setFlags(seg[0]->flags());
    poly->addHandles();
    poly->addLabels();
    poly->setChiuso(false);
    doc->undoStack->endMacro();
    return true;
}

namespace {

// Where the fillet of radius r between a segment's line and an arc's
// circle (centre o, radius R) stands: the centre k, the tangent points on
// the line (s) and on the circle (t), and x, where the line meets the circle
// nearer the arc's middle m.
struct ArcoSeg
{
    QPointF x, k, s, t;
};

// Of two crossings, a when it is strictly nearer p, b on a tie.
QPointF piuVicino(QPointF a, QPointF b, QPointF p)
{
    return DistanzaPtPtDbl(a, p) < DistanzaPtPtDbl(b, p) ? a : b;
}

bool calcolaArcoSeg(const QLineF& l, QPointF o, double R, QPointF m, double r, ArcoSeg& f)
{
    const auto impossibile = [] {
        utility::alertMessage(
            QObject::tr("Raccordo impossibile: il 'cerchio' dell'Arco NON interseca la 'retta' del Segmento"));
        return false;
    };
    QPointF i1, i2;
    if (!FindLineCircleIntersections(o.x(), o.y(), R, l.p1(), l.p2(), i1, i2))
        return impossibile();
    f.x = piuVicino(i1, i2, m);
    QLineF bordi[2];
    BordiParalleliDbl(l, 2 * r, bordi[0], bordi[1]);
    QPointF g;
    BaricentroSegDbl(l, g);
    double minimo = 1e20;
    bool trovato = false;
    for (const QLineF& bordo : bordi) {
        for (const double raggio : {R + r, std::fabs(R - r)}) {
            if (!FindLineCircleIntersections(o.x(), o.y(), raggio, bordo.p1(), bordo.p2(), i1, i2))
                continue;
            const QPointF p = piuVicino(i1, i2, f.x);
            const double somma = DistanzaPtPtDbl(p, g) + DistanzaPtPtDbl(p, m);
            if (somma < minimo) {
                minimo = somma;
                f.k = p;
                trovato = true;
            }
        }
    }
    if (!trovato)
        return impossibile();
    if (!FindLineCircleIntersections(o.x(), o.y(), R, o, f.k, i1, i2))
        return false;
    f.t = piuVicino(i1, i2, f.k);
    return piede(f.k, l, f.s);
}

} // namespace

bool SubGeneraRaccordoArcoSeg(CTipoSegRec* seg, CTipoArcoRec* arc, double raggio)
{
    if (!seg || !arc || !(raggio > 0))
        return false;
    const QLineF l = seg->getLineaScene();
    const QPointF o = arc->mapToScene(arc->center());
    const double R = arc->radius();
    const QPointF pi = arc->getStartPointScene();
    const QPointF pf = arc->getEndPointScene();
    const QPointF m = arc->mapToScene(arc->puntoAngolo(arc->angoloIniziale() + arc->span() / 2));
    ArcoSeg f;
    if (!calcolaArcoSeg(l, o, R, m, raggio, f))
        return false;

    Documento* doc = seg->myDocument();
    doc->undoStack->beginMacro(QObject::tr("Raccordo circolare"));
    seg->setPScene(DistanzaPtPtDbl(f.x, l.p1()) < DistanzaPtPtDbl(f.x, l.p2()) ? 0 : 1, f.s);
    // The arc is replaced by a copy that keeps its circle, its style and the
    // end away from the segment, and runs the way it ran: the part kept may
    // be more than half a circle.
    QGraphicsScene* scena = arc->scene();
    QGraphicsItem* parent = arc->parentItem();
    auto* resto = new CTipoArcoRec(arc, parent);
    const double t = QLineF(arc->center(), arc->mapFromScene(f.t)).angle();
    if (DistanzaPtPtDbl(f.x, pi) < DistanzaPtPtDbl(f.x, pf))
        resto->setAngoloIniziale(t);
    else
        resto->setAngoloFinale(t);
    resto->rebuildPath();
    resto->updateHandles();
    doc->pushUndoCommand(new DeleteCommand(arc));
    doc->pushUndoCommand(new AddCommand(resto, scena, parent, true));
    resto->setFlags(arc->flags());
    resto->setSelectableMovable();
    resto->addLabels();
    aggiungiArco(resto, f.k, raggio, angoloDa(f.k, f.s), angoloDa(f.k, f.t));
    doc->undoStack->endMacro();
    return true;
}

// --- walls ---

namespace {

void nonGenerabile()
{
    utility::alertMessage(QObject::tr("Impossibile generare il raccordo"));
}

// The wall rebuilt on axis (scene): a copy of muro with its openings put
// back along the new axis from their distances.
CTipoMurRec* ricostruito(CTipoMurRec* muro, const QLineF& axis, bool nascondiTestate)
{
    Documento* doc = muro->myDocument();
    auto* w = new CTipoMurRec(muro, muro->parentItem());
    w->setMyDocument(doc);
    w->setP1P2Scene(axis.p1(), axis.p2());
    w->refreshSelectionPolygon(-1);
    if (nascondiTestate) {
        w->setVis_Left(false);
        w->setVis_Right(false);
    }
    w->copiaAperture(*muro);
    w->updateOpening();
    w->setSelectableMovable();
    w->addHandles();
    w->addLabels();
    doc->pushUndoCommand(new AddCommand(w, doc->scene(), w->parentItem(), true));
    return w;
}

QLineF conEstremo(QLineF l, int estremo, QPointF p)
{
    if (estremo == 0)
        l.setP1(p);
    else
        l.setP2(p);
    return l;
}

// The curved run: wall pieces copying modello laid centred along the arc
// of centre c and radius r from inizio over sweep, on a guide of 40 points
// that never enters the drawing.
void generaCurva(CTipoMurRec* modello, QPointF c, double r, double inizio, double sweep)
{
    Documento* doc = modello->myDocument();
    CTipoLucRec* floor = doc->currentLayer();
    if (!floor)
        return;
    QPolygonF punti;
    constexpr int kPunti = 40;
    for (int k = 0; k < kPunti; ++k) {
        const double a = qDegreesToRadians(inizio + sweep * k / (kPunti - 1));
        punti << floor->mapFromScene(QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a)));
    }
    auto* guida = new CTipoSolSpezRec(punti, floor);
    guida->setMyDocument(doc);
    guida->setVisible(false);
    guida->setChiuso(false);
    // The pieces stand where the wall they continue stands.
    guida->setTipo3D(solaio);
    guida->setQuotaELemento(modello->quotaP(0));
    guida->setArrayQuote(QVector<qreal>(kPunti, 0));
    CostruttoreMuri::lungoPoligono(guida, modello, CTipoMurRec::kCentrato);
    FigliElemento::detachItem(guida);
    delete guida;
}

} // namespace

bool SubGeneraRaccordoCircolare(CTipoMurRec* mur[2])
{
    if (!mur[0] || !mur[1])
        return false;
    Angolo a;
    if (!misuraAngolo(mur[0]->getAxeScene(), mur[1]->getAxeScene(), a) || rifiutaIncrocio(a)) {
        nonGenerabile();
        return false;
    }
    Tangente t;
    if (!costruisciTangente(a, t)) {
        nonGenerabile();
        return false;
    }
    Documento* doc = mur[0]->myDocument();
    doc->undoStack->beginMacro(QObject::tr("Raccordo circolare"));
    // The fixed wall keeps its end; the other one reaches the arc.
    CTipoMurRec* mobile = mur[t.mobile];
    doc->pushUndoCommand(new DeleteCommand(mobile));
    const int estremo = a.dist[t.mobile][0] < a.dist[t.mobile][1] ? 0 : 1;
    ricostruito(mobile, conEstremo(a.linee[t.mobile], estremo, t.K), false);
    const double inizio = angoloDa(t.C, t.K);
    generaCurva(mur[0], t.C, DistanzaPtPtDbl(t.E, t.C), inizio, sweepRaccordo(inizio, angoloDa(t.C, t.E)));
    doc->undoStack->endMacro();
    return true;
}

bool SubGeneraRaccordoCircolareRaggio(CTipoMurRec* mur[2], double raggio)
{
    if (!mur[0] || !mur[1])
        return false;
    Angolo a;
    QPointF C, A[2];
    if (!calcolaRaggio(mur[0]->getAxeScene(), mur[1]->getAxeScene(), raggio, a, C, A)) {
        nonGenerabile();
        return false;
    }
    Documento* doc = mur[0]->myDocument();
    doc->undoStack->beginMacro(QObject::tr("Raccordo circolare"));
    doc->pushUndoCommand(new DeleteCommand(mur[0]));
    doc->pushUndoCommand(new DeleteCommand(mur[1]));
    for (int i = 0; i < 2; ++i)
        ricostruito(mur[i], conEstremo(a.linee[i], a.vicino[i], A[i]), true);
    const double inizio = angoloDa(C, A[0]);
    generaCurva(mur[0], C, raggio, inizio, sweepRaccordo(inizio, angoloDa(C, A[1])));
    doc->undoStack->endMacro();
    return true;
}
