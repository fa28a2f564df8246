// Walls that meet: trimmed faces at corners and T-joints, walls split where
// another ends on their length, collinear walls joined into one. Every wall
// that changes is replaced by a working copy, so that the caller's undo
// macro brings the old walls back.
#include "document/finestradocumento.h"
#include "elements/ctipomurrec.h"

#include <algorithm>
#include <cmath>

#include <QDebug>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QUndoStack>

#include "document/documento.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/floorwalls.h"
#include "document/scenadocumento.h"
#include "core/tracce.h"

namespace {

const QString kDeleteMark = QStringLiteral("DeleteCommand");
// A junction holds at most this many walls plus one.
constexpr int kMaxMuriCoincidenti = 50;

bool isWall(QGraphicsItem* item)
{
    return qgraphicsitem_cast<CTipoMurRec*>(item) != nullptr;
}

qreal distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Directions in degrees, parallel within tol either way round, across the
// turn from 360 to 0 too.
bool direzioniParallele(double a, double b, double tol)
{
    const double d = std::fmod(std::fabs(b - a), 180.0);
    return tol > d || tol > 180.0 - d;
}

// The smaller angle between two directions, degrees.
double scartoAngolare(double a, double b)
{
    const double d = std::fmod(std::fabs(b - a), 360.0);
    return std::min(d, 360.0 - d);
}

bool undoSospeso(Documento* win)
{
    return !win || win->sospendiUndoRedo();
}

void pushCommand(Documento* win, QUndoCommand* command)
{
    if (command && win && win->undoStack)
        win->undoStack->push(command);
    else
        delete command;
}

// Hidden and marked deleted without the wall's own selection handling.
void ritira(CTipoMurRec* wall)
{
    wall->setItemChangeSelection(false);
    wall->setDeleted(true);
    wall->removeFrom3D();
    wall->setVisible(false);
    wall->setItemChangeSelection(true);
}

void selezionaSenzaGancio(CTipoMurRec* wall, bool selected)
{
    wall->setItemChangeSelection(false);
    wall->setSelected(selected);
    wall->setItemChangeSelection(true);
}

// Pieces and copies made while the user draws stay out of the way of the
// drawing tool unless the last element is to be selected.
void rendiSelezionabile(CTipoMurRec* wall, Documento* win)
{
    if (!win || !win->modoDisegno || win->gPOG.selUltimoElem) {
        wall->setSelectableMovable();
    } else {
        wall->setFlag(QGraphicsItem::ItemIsSelectable, false);
        wall->setFlag(QGraphicsItem::ItemIsMovable, false);
    }
}

void pushDelete(CTipoMurRec* wall, Documento* win)
{
    if (wall->objectName() != kDeleteMark)
        pushCommand(win, win ? win->scena()->passoCancella(wall) : nullptr);
    wall->setObjectName(kDeleteMark);
}

void pushAdd(CTipoMurRec* wall, Documento* win)
{
    wall->setItemChangeSelection(false);
    pushCommand(win,
                win ? win->scena()->passoAggiungi(wall, wall->scene(), wall->parentItem(), false) : nullptr);
    wall->setItemChangeSelection(true);
}

// The wall's outline and face flags, in its own coordinates.
struct Contorno
{
    QLineF front, right, back, left;
    bool visFront = true, visRight = true, visBack = true, visLeft = true;

    static Contorno di(const CTipoMurRec* w)
    {
        Contorno c;
        c.front = w->outlineLine(CTipoMurRec::kFront);
        c.right = w->outlineLine(CTipoMurRec::kRight);
        c.back = w->outlineLine(CTipoMurRec::kBack);
        c.left = w->outlineLine(CTipoMurRec::kLeft);
        c.visFront = w->getVis_Front();
        c.visRight = w->getVis_Right();
        c.visBack = w->getVis_Back();
        c.visLeft = w->getVis_Left();
        return c;
    }

    void applica(CTipoMurRec* w) const
    {
        w->setOutlineLine(CTipoMurRec::kFront, front);
        w->setOutlineLine(CTipoMurRec::kRight, right);
        w->setOutlineLine(CTipoMurRec::kBack, back);
        w->setOutlineLine(CTipoMurRec::kLeft, left);
        w->setVis_Front(visFront);
        w->setVis_Right(visRight);
        w->setVis_Back(visBack);
        w->setVis_Left(visLeft);
    }
};

// The face corners of an end, scene coordinates: at end 0 the front's
// second point and the back's first, at end 1 the front's first and the
// back's second.
QPointF angoloFronte(const CTipoMurRec* w, int end)
{
    return w->lineSceneExt(CTipoMurRec::kFront, end == 0 ? 1 : 0);
}

QPointF angoloRetro(const CTipoMurRec* w, int end)
{
    return w->lineSceneExt(CTipoMurRec::kBack, end == 0 ? 0 : 1);
}

void setAngoli(CTipoMurRec* w, int end, QPointF front, QPointF back)
{
    if (end == 0) {
        w->setLineScenePoint(CTipoMurRec::kFront, 1, front);
        w->setLineScenePoint(CTipoMurRec::kBack, 0, back);
    } else {
        w->setLineScenePoint(CTipoMurRec::kFront, 0, front);
        w->setLineScenePoint(CTipoMurRec::kBack, 1, back);
    }
}

// The cap of an end runs between the end's corners: the right cap from the
// front corner to the back one, the left cap from the back to the front.
void chiudiEstremo(CTipoMurRec* w, int end, bool visible)
{
    const QPointF f = angoloFronte(w, end);
    const QPointF b = angoloRetro(w, end);
    if (end == 0) {
        w->setLineScenePoint(CTipoMurRec::kRight, 0, f);
        w->setLineScenePoint(CTipoMurRec::kRight, 1, b);
        w->setVis_Right(visible);
    } else {
        w->setLineScenePoint(CTipoMurRec::kLeft, 0, b);
        w->setLineScenePoint(CTipoMurRec::kLeft, 1, f);
        w->setVis_Left(visible);
    }
}

} // namespace

// Work of one call: the walls it touched get their 3D once at the end, at
// the end of the outermost call when one fusion of the document runs others.
struct FusioneMuri
{
    Documento* win = nullptr;
    QList<CTipoMurRec*> toccati;
    FusioneMuri* esterna = nullptr;

    void tocca(CTipoMurRec* w)
    {
        if (!w->toccatoDaFusione)
            toccati.append(w);
        w->toccatoDaFusione = true;
    }

    // Hands the walls touched here to the call that runs this one.
    void consegna()
    {
        for (CTipoMurRec* w : qAsConst(toccati)) {
            if (!esterna->toccati.contains(w))
                esterna->toccati.append(w);
        }
    }
};

namespace {

// An opening of another wall made again in w, start cm from w's first end.
CTipoAperturaRec* riportaApertura(CTipoMurRec* w, CTipoAperturaRec* o, double start)
{
    CTipoAperturaRec* copy = w->addOpeningNew(start, o->larghezza(), o);
    // What the template leaves out is still this opening's own.
    copy->setInvisibileInStampa(o->invisibileInStamoa());
    copy->setAltezzaPorta(o->getAltezzaPorta());
    copy->setAltezzaFinestra(o->getAltezzaFinestra());
    return copy;
}

// The openings of a wall joined into j, beyond offset cm of j's axis; a
// wall that runs against j has them measured from its other end.
void riportaAperture(CTipoMurRec* j, CTipoMurRec* from, const QVector<CTipoAperturaRec*>& openings,
                     double offset)
{
    const QLineF axis = from->getAxeScene();
    const QLineF joined = j->getAxeScene();
    const bool against = QPointF::dotProduct(axis.p2() - axis.p1(), joined.p2() - joined.p1()) < 0;
    const double length = axis.length();
    for (CTipoAperturaRec* o : openings) {
        const double d = against ? length - o->dist_abs_extr_1() - o->larghezza() : o->dist_abs_extr_1();
        CTipoAperturaRec* copy = riportaApertura(j, o, offset + d);
        if (!against)
            continue;
        // Along j the faces and the ends of the opening trade places: the
        // side it opens to and each jamb stay where they were in the plan.
        copy->setBiPF(!o->getBiPF());
        for (int side = 0; side < 2; ++side) {
            copy->setAmpMazzPF(side, o->getAmpMazzPF(1 - side));
            copy->setDimMazzPF(side, o->getDimMazzPF(1 - side));
        }
        copy->updateHandles();
        copy->upodateAllLabels(copy->getFont());
    }
}

// Whether a door or window of w runs across the axis point x.
bool aperturaACavallo(const CTipoMurRec* w, QPointF x)
{
    const QLineF axis = w->getAxeScene();
    if (axis.length() <= 0)
        return false;
    const QPointF u = (axis.p2() - axis.p1()) / axis.length();
    const double t = QPointF::dotProduct(x - axis.p1(), u);
    const QVector<CTipoAperturaRec*> openings = w->getListOpening();
    return std::any_of(openings.cbegin(), openings.cend(), [t](const CTipoAperturaRec* o) {
        return o->dist_abs_extr_1() < t && t < o->dist_abs_extr_1() + o->larghezza();
    });
}

void sostituisciInLista(QList<QGraphicsItem*>& lista, QGraphicsItem* old, QGraphicsItem* replacement)
{
    const int at = lista.indexOf(old);
    if (at >= 0)
        lista[at] = replacement;
}

// Stage A: the end of cur lies on the length of w: w is split in two at the
// crossing of the axes and cur's faces stop on w's face. The pieces are
// answered through a and b.
bool spezza(FusioneMuri& f, CTipoMurRec* cur, int end, CTipoMurRec* w, double eps, bool& facceIncontrate,
            CTipoMurRec*& a, CTipoMurRec*& b)
{
    const QPointF e = cur->getSceneExt(end);
    const QLineF axis = cur->getAxeScene();
    const QLineF wAxis = w->getAxeScene();
    if (areParallel(axis, wAxis, 0.0001))
        return false;
    if (FindSegmentCircleIntersections(e.x(), e.y(), eps, wAxis.p1(), wAxis.p2()).isEmpty()
        || DistanzaPtRettaDbl(e, wAxis) >= eps || distance(e, wAxis.p1()) <= eps
        || distance(e, wAxis.p2()) <= eps)
        return false;
    QPointF x;
    if (!IntersezioneDbl(axis, wAxis, x) || distance(x, e) >= eps) {
        utility::alertMessage(CTipoMurRec::tr("Suddivisione eccessivamente distante da estremo!"));
        return false;
    }

    // Each face of cur against each face of w; a meeting point counts when
    // it lies on w's face, and is good when the way to it from the face's
    // far corner does not cross w's other face.
    const QLineF faces[2] = {cur->lineScene(CTipoMurRec::kFront), cur->lineScene(CTipoMurRec::kBack)};
    const QPointF far[2] = {end == 0 ? faces[0].p1() : faces[0].p2(),
                            end == 0 ? faces[1].p2() : faces[1].p1()};
    const QLineF wFaces[2] = {w->lineScene(CTipoMurRec::kFront), w->lineScene(CTipoMurRec::kBack)};
    QPointF meet[2][2];
    bool good[2][2] = {{false, false}, {false, false}};
    for (int fi = 0; fi < 2; ++fi) {
        for (int gi = 0; gi < 2; ++gi) {
            QPointF p;
            if (!IntersezioneDbl(faces[fi], wFaces[gi], p) || !PtInternoSegDbl(p, wFaces[gi]))
                continue;
            facceIncontrate = true;
            QLineF way(far[fi], p);
            RiduciEspandiLinea(way, -0.1);
            QPointF crossing;
            good[fi][gi] = way.intersects(wFaces[1 - gi], &crossing) != QLineF::BoundedIntersection;
            meet[fi][gi] = p;
        }
    }
    int side;
    if (good[0][0] && good[1][0])
        side = 0; // on w's front
    else if (good[0][1] && good[1][1])
        side = 1; // on w's back
    else {
        utility::alertMessage(CTipoMurRec::tr("Intersezione non valida"));
        return false;
    }
    const QPointF frontCorner = meet[0][side];
    const QPointF backCorner = meet[1][side];
    // A join on a door or window of w would cut it off its wall.
    if (!w->checkWallForOpenings(frontCorner, backCorner, side == 1) || aperturaACavallo(w, x)) {
        utility::alertMessage(CTipoMurRec::tr("Giunzione non eseguita: il muro incontra un'apertura"));
        return false;
    }
    setAngoli(cur, end, frontCorner, backCorner);
    chiudiEstremo(cur, end, false);

    // The pieces: a from the crossing to w's P2, b from w's P1 to it. On the
    // face cur stands on each piece ends at the corner on its own side of
    // the crossing, on the other face square across from the crossing.
    QGraphicsItem* parent = w->parentItem();
    a = new CTipoMurRec(w, parent);
    b = new CTipoMurRec(w, parent);
    const QPointF wP1 = w->getP1Scene();
    const QPointF wP2 = w->getP2Scene();
    const QLineF leftA = w->lineScene(CTipoMurRec::kLeft);
    const QPointF frontA = w->lineSceneExt(CTipoMurRec::kFront, 0);
    const QPointF backA = w->lineSceneExt(CTipoMurRec::kBack, 1);
    a->setPosNoSignal(parent ? parent->mapFromScene(x) : x);
    a->setP1P2Scene(x, wP2);
    a->setLineScenePoint(CTipoMurRec::kLeft, 0, leftA.p1());
    a->setLineScenePoint(CTipoMurRec::kLeft, 1, leftA.p2());
    a->setLineScenePoint(CTipoMurRec::kFront, 0, frontA);
    a->setLineScenePoint(CTipoMurRec::kBack, 1, backA);
    b->setP1P2Scene(wP1, x);

    const QLineF other = wFaces[1 - side];
    const QPointF q = utility::IntersectPerp(other, x);
    const QPointF dir = wP2 - wP1;
    auto towardsA = [&](QPointF p) { return QPointF::dotProduct(p - x, dir) > 0; };
    const QPointF onA = towardsA(frontCorner) ? frontCorner : backCorner;
    const QPointF onB = towardsA(frontCorner) ? backCorner : frontCorner;
    // a's first end lies at the crossing: its front's second point and its
    // back's first; b's second end: its front's first point and back's second.
    if (side == 0) {
        a->setLineScenePoint(CTipoMurRec::kFront, 1, onA);
        a->setLineScenePoint(CTipoMurRec::kBack, 0, q);
        b->setLineScenePoint(CTipoMurRec::kFront, 0, onB);
        b->setLineScenePoint(CTipoMurRec::kBack, 1, q);
    } else {
        a->setLineScenePoint(CTipoMurRec::kBack, 0, onA);
        a->setLineScenePoint(CTipoMurRec::kFront, 1, q);
        b->setLineScenePoint(CTipoMurRec::kBack, 1, onB);
        b->setLineScenePoint(CTipoMurRec::kFront, 0, q);
    }
    chiudiEstremo(a, 0, false);
    chiudiEstremo(b, 1, false);

    const bool wasSelected = w->isSelected();
    ritira(w);
    rendiSelezionabile(a, f.win);
    rendiSelezionabile(b, f.win);
    // The doors and windows of w go to the piece that covers their start,
    // at the same place in the plan; w keeps its own for undo.
    a->removeAllOpenings();
    b->removeAllOpenings();
    const double lengthB = b->getAxeScene().length();
    const QVector<CTipoAperturaRec*> openings = w->getListOpening();
    for (CTipoAperturaRec* o : openings) {
        if (o->dist_abs_extr_1() > lengthB)
            riportaApertura(a, o, o->dist_abs_extr_1() - lengthB);
        else
            riportaApertura(b, o, o->dist_abs_extr_1());
    }
    b->remakeHandles();
    a->remakeHandles();
    f.tocca(a);
    f.tocca(b);
    if (!undoSospeso(f.win)) {
        f.tocca(w);
        w->setItemChangeSelection(false);
        pushDelete(w, f.win);
        w->setItemChangeSelection(true);
        pushAdd(a, f.win);
        pushAdd(b, f.win);
    }
    if (wasSelected) {
        b->selectItem();
        a->selectItem();
    }
    return true;
}

// The wall w handed over to its copy, inside the caller's macro, as the
// deletion of a wall hands its neighbours over.
CTipoMurRec* copiaAlPosto(FusioneMuri& f, CTipoMurRec* w)
{
    auto* c = new CTipoMurRec(w, w->parentItem());
    const bool selected = w->isSelected();
    if (!undoSospeso(f.win)) {
        w->setItemChangeSelection(false);
        pushDelete(w, f.win);
        w->setItemChangeSelection(true);
    }
    ritira(w);
    f.tocca(w);
    c->addLabels();
    c->remakeHandles();
    rendiSelezionabile(c, f.win);
    selezionaSenzaGancio(c, selected);
    if (!undoSospeso(f.win))
        pushAdd(c, f.win);
    f.tocca(c);
    return c;
}

// Whether a door or window of w lies where the faces of other cross w's
// axis.
bool aperturaSottoIncrocio(const CTipoMurRec* w, const CTipoMurRec* other)
{
    const QLineF axis = w->getAxeScene();
    if (axis.length() <= 0)
        return false;
    const QPointF u = (axis.p2() - axis.p1()) / axis.length();
    double lo = 1e300, hi = -1e300;
    for (const QLineF& face : {other->lineScene(CTipoMurRec::kFront), other->lineScene(CTipoMurRec::kBack)}) {
        QPointF p;
        if (!IntersezioneDbl(axis, face, p))
            return false;
        const double t = QPointF::dotProduct(p - axis.p1(), u);
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    const QVector<CTipoAperturaRec*> openings = w->getListOpening();
    return std::any_of(openings.cbegin(), openings.cend(), [lo, hi](const CTipoAperturaRec* o) {
        return o->dist_abs_extr_1() < hi && lo < o->dist_abs_extr_1() + o->larghezza();
    });
}

// p cut square across its axis at x into the piece from its first end to x
// and the piece from x to its second end; the doors and windows go to the
// piece that holds them. Answers the pieces in place of p.
QPair<CTipoMurRec*, CTipoMurRec*> tagliaAlPunto(FusioneMuri& f, CTipoMurRec* p, QPointF x)
{
    QGraphicsItem* parent = p->parentItem();
    const QPointF p1 = p->getP1Scene();
    const QPointF p2 = p->getP2Scene();
    const QLineF front = p->lineScene(CTipoMurRec::kFront);
    const QLineF back = p->lineScene(CTipoMurRec::kBack);
    const QPointF frontX = utility::IntersectPerp(front, x);
    const QPointF backX = utility::IntersectPerp(back, x);

    auto* first = new CTipoMurRec(p, parent);
    first->setP1P2Scene(p1, x);
    first->setLineScenePoint(CTipoMurRec::kFront, 0, frontX);
    first->setLineScenePoint(CTipoMurRec::kBack, 1, backX);
    first->setLineScenePoint(CTipoMurRec::kLeft, 0, backX);
    first->setLineScenePoint(CTipoMurRec::kLeft, 1, frontX);
    first->setVis_Left(true);

    auto* second = new CTipoMurRec(p, parent);
    second->setPosNoSignal(parent ? parent->mapFromScene(x) : x);
    second->setP1P2Scene(x, p2);
    const QLineF left = p->lineScene(CTipoMurRec::kLeft);
    second->setLineScenePoint(CTipoMurRec::kLeft, 0, left.p1());
    second->setLineScenePoint(CTipoMurRec::kLeft, 1, left.p2());
    second->setLineScenePoint(CTipoMurRec::kFront, 0, front.p1());
    second->setLineScenePoint(CTipoMurRec::kBack, 1, back.p2());
    second->setLineScenePoint(CTipoMurRec::kFront, 1, frontX);
    second->setLineScenePoint(CTipoMurRec::kBack, 0, backX);
    second->setLineScenePoint(CTipoMurRec::kRight, 0, frontX);
    second->setLineScenePoint(CTipoMurRec::kRight, 1, backX);
    second->setVis_Right(true);

    first->removeAllOpenings();
    second->removeAllOpenings();
    const double length = first->getAxeScene().length();
    const QVector<CTipoAperturaRec*> openings = p->getListOpening();
    for (CTipoAperturaRec* o : openings) {
        if (o->dist_abs_extr_1() >= length)
            riportaApertura(second, o, o->dist_abs_extr_1() - length);
        else
            riportaApertura(first, o, o->dist_abs_extr_1());
    }

    const bool selected = p->isSelected();
    ritira(p);
    f.tocca(p);
    for (CTipoMurRec* piece : {first, second}) {
        piece->addLabels();
        piece->remakeHandles();
        rendiSelezionabile(piece, f.win);
        f.tocca(piece);
    }
    if (!undoSospeso(f.win)) {
        p->setItemChangeSelection(false);
        pushDelete(p, f.win);
        p->setItemChangeSelection(true);
        pushAdd(first, f.win);
        pushAdd(second, f.win);
    }
    if (selected) {
        first->selectItem();
        second->selectItem();
    }
    return qMakePair(first, second);
}

// The walls that lie on the axis of the fused wall, as it was given: the
// wall itself, or the pieces and joined walls that stand for it now.
QList<CTipoMurRec*> partiDi(const QList<CTipoMurRec*>& walls, const QLineF& axis)
{
    QList<CTipoMurRec*> out;
    const double length = axis.length();
    if (length <= 0)
        return out;
    const QPointF u = (axis.p2() - axis.p1()) / length;
    for (CTipoMurRec* w : walls) {
        const QLineF a = w->getAxeScene();
        if (DistanzaPtRettaDbl(a.p1(), axis) > 0.01 || DistanzaPtRettaDbl(a.p2(), axis) > 0.01)
            continue;
        const double t1 = QPointF::dotProduct(a.p1() - axis.p1(), u);
        const double t2 = QPointF::dotProduct(a.p2() - axis.p1(), u);
        if (std::min(std::max(t1, t2), length) - std::max(std::min(t1, t2), 0.0) > 0.01)
            out.append(w);
    }
    return out;
}

// A wall whose end lies on the length of the fused wall, or that crosses
// it, is joined as if it had been drawn after the fused wall: the end by a
// T-joint, the crossing by four walls meeting at the crossing point. So the
// outlines do not depend on the order the walls were drawn in.
void unisciLungo(FusioneMuri& f, CTipoMurRec* cur, const QLineF& axis)
{
    QGraphicsItem* floor = cur->parentItem();
    if (!floor || axis.length() <= 0)
        return;
    const bool alto = cur->getAlto();
    const double reach = std::max(cur->getEpsAgg(0), cur->getEpsAgg(1));
    const QLineF local(floor->mapFromScene(axis.p1()), floor->mapFromScene(axis.p2()));
    // Where a join was tried, made or refused: not tried again.
    QList<QPointF> tentati;
    auto tentato = [&tentati](QPointF q) {
        return std::any_of(tentati.cbegin(), tentati.cend(),
                           [q](QPointF t) { return distance(t, q) < 0.01; });
    };
    // Each round joins one wall; the bound is only a guard.
    for (int round = 0; round < 1000; ++round) {
        const QList<CTipoMurRec*> near = FloorWalls::lungo(floor, local, reach);
        const QList<CTipoMurRec*> parts = partiDi(near, axis);
        CTipoMurRec* stem = nullptr;
        int stemEnd = 0;
        CTipoMurRec* crossed = nullptr;
        CTipoMurRec* crossing = nullptr;
        QPointF at;
        for (CTipoMurRec* w : near) {
            if (parts.contains(w) || w->getAlto() != alto)
                continue;
            const QLineF wAxis = w->getAxeScene();
            if (areParallel(wAxis, axis, 0.0001))
                continue;
            for (CTipoMurRec* p : parts) {
                const QLineF pAxis = p->getAxeScene();
                const double pEps[2] = {p->getEpsAgg(0), p->getEpsAgg(1)};
                auto farFromEnds = [&](QPointF q, double r0, double r1) {
                    return distance(q, pAxis.p1()) > r0 && distance(q, pAxis.p2()) > r1;
                };
                // An end of w on the length of p, as stage A of w would find it.
                for (int k = 0; k < 2 && !stem; ++k) {
                    const double eps = w->getEpsAgg(k);
                    const QPointF e = w->getSceneExt(k);
                    if (!(eps > 0) || tentato(e) || DistanzaPtRettaDbl(e, pAxis) >= eps
                        || !farFromEnds(e, eps, eps)
                        || FindSegmentCircleIntersections(e.x(), e.y(), eps, pAxis.p1(), pAxis.p2())
                               .isEmpty())
                        continue;
                    QPointF x;
                    if (!IntersezioneDbl(wAxis, pAxis, x) || distance(x, e) >= eps)
                        continue;
                    stem = w;
                    stemEnd = k;
                }
                if (stem)
                    break;
                // w across p, away from the ends of both.
                QPointF x;
                if (wAxis.intersects(pAxis, &x) != QLineF::BoundedIntersection || tentato(x)
                    || !farFromEnds(x, pEps[0], pEps[1]) || !(distance(x, wAxis.p1()) > w->getEpsAgg(0))
                    || !(distance(x, wAxis.p2()) > w->getEpsAgg(1)))
                    continue;
                crossed = p;
                crossing = w;
                at = x;
                break;
            }
            if (stem || crossing)
                break;
        }

        if (stem) {
            // The end of the stem makes the T-joint, splitting the part.
            tentati.append(stem->getSceneExt(stemEnd));
            CTipoMurRec* c = copiaAlPosto(f, stem);
            QList<QGraphicsItem*> lista = CTipoMurRec::listaFusione(c);
            c->setItemChangeSelection(false);
            CTipoMurRec::fondiMuro(c, lista, false, short(stemEnd));
            c->setItemChangeSelection(true);
            continue;
        }
        if (!crossing)
            return;
        tentati.append(at);
        if (aperturaSottoIncrocio(crossed, crossing) || aperturaSottoIncrocio(crossing, crossed)) {
            utility::alertMessage(CTipoMurRec::tr("Giunzione non eseguita: il muro incontra un'apertura"));
            continue;
        }
        // The part is cut at the crossing; its first piece's end there then
        // stands on the crossing wall's length and makes a T-joint that
        // splits it, and the second piece's end joins the three.
        const QPair<CTipoMurRec*, CTipoMurRec*> pieces = tagliaAlPunto(f, crossed, at);
        QList<QGraphicsItem*> lista = CTipoMurRec::listaFusione(pieces.first);
        pieces.first->setItemChangeSelection(false);
        CTipoMurRec::fondiMuro(pieces.first, lista, false, 1);
        pieces.first->setItemChangeSelection(true);
    }
}

} // namespace

// --- candidates ---

QList<CTipoMurRec*> CTipoMurRec::muriVicini(const QList<QGraphicsItem*>& lista, QPointF p, double reach)
{
    QList<CTipoMurRec*> out;
    const double r = std::max(reach, 0.0);
    // Walls of one floor are compared in the floor's coordinates: the point
    // is mapped once, not every wall's axis.
    const QGraphicsItem* parent = nullptr;
    bool parentKnown = false;
    QPointF local;
    for (QGraphicsItem* item : lista) {
        if (!isWall(item))
            continue;
        auto* w = static_cast<CTipoMurRec*>(item);
        if (w->deleted() || !w->isVisible())
            continue;
        QPointF q = p;
        QLineF a;
        if (w->transform().isIdentity()) {
            if (!parentKnown || w->parentItem() != parent) {
                parent = w->parentItem();
                parentKnown = true;
                local = parent ? parent->mapFromScene(p) : p;
            }
            q = local;
            a = w->line().translated(w->pos());
        } else {
            a = w->getAxeScene();
        }
        // The axis box grown by the reach holds both the ends and the length
        // of the axis that may lie within reach.
        if (q.x() < std::min(a.x1(), a.x2()) - r || q.x() > std::max(a.x1(), a.x2()) + r
            || q.y() < std::min(a.y1(), a.y2()) - r || q.y() > std::max(a.y1(), a.y2()) + r)
            continue;
        out.append(w);
    }
    return out;
}

QList<QGraphicsItem*> CTipoMurRec::listaFusione(CTipoMurRec* wall)
{
    QList<QGraphicsItem*> out;
    if (!wall)
        return out;
    const QGraphicsItem* parent = wall->parentItem();
    auto local = [parent](QPointF p) { return parent ? parent->mapFromScene(p) : p; };
    const QList<CTipoMurRec*> near =
        FloorWalls::vicini(parent, {qMakePair(local(wall->getP1Scene()), wall->getEpsAgg(0)),
                                    qMakePair(local(wall->getP2Scene()), wall->getEpsAgg(1))});
    for (CTipoMurRec* w : near)
        out.append(w);
    if (!near.contains(wall))
        out.append(wall);
    return out;
}

void CTipoMurRec::changeParentItem(QGraphicsItem* parent)
{
    setParentItem(parent);
    FloorWalls::aggiorna(this);
}

int CTipoMurRec::countWall(const QList<QGraphicsItem*>& lista) const
{
    int n = 0;
    for (QGraphicsItem* item : lista) {
        if (isWall(item) && item != static_cast<const QGraphicsItem*>(this))
            ++n;
    }
    return n;
}

bool CTipoMurRec::intersect(CTipoMurRec* altro, double accorcia) const
{
    if (!altro)
        return false;
    auto band = [accorcia](const CTipoMurRec* w) {
        QLineF axis = w->getAxeScene();
        RiduciEspandiLinea(axis, -accorcia);
        QPainterPath path;
        path.moveTo(axis.p1());
        path.lineTo(axis.p2());
        QPainterPathStroker stroker;
        stroker.setCapStyle(Qt::FlatCap);
        stroker.setWidth(w->spessP(0));
        return stroker.createStroke(path);
    };
    return band(this).intersects(band(altro));
}

// --- fusion ---

bool CTipoMurRec::fondiMuro(CTipoMurRec* muro, QList<QGraphicsItem*>& listaElementi, bool senzaSuddivisione,
                            short estremo)
{
    if (!muro)
        return false;
    FusioneMuri f;
    f.win = muro->myDocument();
    Documento* win = f.win;
    const bool interattivo = win && win->gPOG.elaborazioneInterattiva3D;
    if (win) {
        f.esterna = win->fusioneInCorso;
        win->fusioneInCorso = &f;
        win->gPOG.elaborazioneInterattiva3D = false;
        win->aggiornaSubito3D = false;
        win->daAggiornare3D = false;
    }

    const Contorno salvato = Contorno::di(muro);
    muro->refreshSelectionPolygon(-1);
    muro->setVis_Left(true);
    muro->setVis_Right(true);
    f.tocca(muro);
    // The end not worked keeps its cap, its flags and its face corners; the
    // worked end starts from the plain square end, so that an end no other
    // wall meets any more is square again.
    if (estremo == 1) {
        muro->setOutlineLine(kRight, salvato.right);
        muro->setVis_Right(salvato.visRight);
        muro->setVis_Back(salvato.visBack);
        muro->setOutlineLine(kFront, QLineF(muro->outlineLine(kFront).p1(), salvato.front.p2()));
        muro->setOutlineLine(kBack, QLineF(salvato.back.p1(), muro->outlineLine(kBack).p2()));
    } else if (estremo == 0) {
        muro->setOutlineLine(kLeft, salvato.left);
        muro->setVis_Left(salvato.visLeft);
        muro->setVis_Front(salvato.visFront);
        muro->setOutlineLine(kFront, QLineF(salvato.front.p1(), muro->outlineLine(kFront).p2()));
        muro->setOutlineLine(kBack, QLineF(muro->outlineLine(kBack).p1(), salvato.back.p2()));
    }
    if (muro->getEpsAgg(1) <= 0)
        muro->setVis_Left(salvato.visLeft);
    if (muro->getEpsAgg(0) <= 0)
        muro->setVis_Right(salvato.visRight);

    QList<int> ends;
    if (estremo == -1)
        ends = {0, 1};
    else if (estremo == 0 || estremo == 1)
        ends = {estremo};

    bool result = false;
    bool corners = true;
    const QPointF muroEnds[2] = {muro->getP1Scene(), muro->getP2Scene()};
    // The wall that stands for muro: after each end its working copy, or
    // the wall a collinear join made of it.
    CTipoMurRec* cur = muro;
    for (const int end : ends) {
        const QPointF e = muroEnds[end];
        const int ce = distance(cur->getP1Scene(), e) <= distance(cur->getP2Scene(), e) ? 0 : 1;
        const double eps = cur->getEpsAgg(ce);
        // Walls farther than the reach take no part at this end.
        QList<CTipoMurRec*> seen;
        const QList<CTipoMurRec*> near = muriVicini(listaElementi, e, eps);
        for (CTipoMurRec* w : near) {
            const int at = seen.size();
            seen.append(w);
            if (senzaSuddivisione || w == cur || w->getAlto() != cur->getAlto())
                continue;
            CTipoMurRec* a = nullptr;
            CTipoMurRec* b = nullptr;
            bool met = false;
            if (spezza(f, cur, ce, w, eps, met, a, b)) {
                seen.removeAt(at);
                seen << a << b;
            }
            result = result || met;
        }

        // Stage B: the walls with an end at this one.
        QList<QPair<CTipoMurRec*, int>> taken;
        for (CTipoMurRec* v : qAsConst(seen)) {
            if (v->deleted())
                continue;
            for (int j = 0; j < 2; ++j) {
                const QPointF vEnd = v->getSceneExt(j);
                const double d = distance(e, vEnd);
                // This end's own tolerance says whether it joins at all.
                if (!(d < eps) || !(cur->getEpsAgg(ce) > 0) || !(v->getEpsAgg(j) > 0)
                    || !(distance(v->getSceneExt(1 - j), e) > d)
                    || !(distance(cur->getSceneExt(1 - ce), vEnd) > d))
                    continue;
                if (taken.size() > kMaxMuriCoincidenti) {
                    utility::alertMessage(tr("E' stato raggiunto il numero max di muri coincidenti"));
                    continue;
                }
                taken.append(qMakePair(v, j));
                break;
            }
        }
        // Alone at this end: nothing meets it there, nothing to replace.
        if (taken.size() == 1 && taken.first().first == cur)
            taken.clear();
        QList<FusionWall> entries;
        for (const auto& t : qAsConst(taken)) {
            CTipoMurRec* v = t.first;
            const int j = t.second;
            const QPointF vEnd = v->getSceneExt(j);
            {
                auto* c = new CTipoMurRec(v, v->parentItem());
                sostituisciInLista(listaElementi, v, c);
                rendiSelezionabile(c, win);
                selezionaSenzaGancio(c, v->isSelected());
                ritira(v);
                FusionWall entry;
                entry.muro = v;
                entry.copia = c;
                entry.suSecondoEstremo = j == 1;
                entry.angolo = QLineF(vEnd, v->getSceneExt(1 - j)).angle();
                entries.append(entry);
            }
        }

        // Stage C: two walls of one thickness meeting end to end may become one.
        if (entries.size() == 2 && entries[0].copia->spessP(0) == entries[1].copia->spessP(0)) {
            const bool selected = entries[0].copia->isSelected() || entries[1].copia->isSelected();
            for (const FusionWall& entry : qAsConst(entries)) {
                if (entry.muro == muro)
                    salvato.applica(muro);
            }
            // Taken before the join changes the walls.
            const QVector<CTipoAperturaRec*> openings0 = entries[0].muro->getListOpening();
            const QVector<CTipoAperturaRec*> openings1 = entries[1].muro->getListOpening();
            bool overlap = false;
            CTipoMurRec* joined = unisciCoassiali(entries[0].muro, entries[1].muro, entries[0].angolo,
                                                  entries[1].angolo, &overlap, 0.0001);
            if (joined) {
                f.tocca(joined);
                for (const FusionWall& entry : qAsConst(entries)) {
                    f.tocca(entry.muro);
                    ritira(entry.copia);
                    // No command holds the working copies: they go at once.
                    entry.copia->setSelected(false);
                    const int at = listaElementi.indexOf(entry.copia);
                    if (at >= 0)
                        listaElementi.removeAt(at);
                    if (entry.copia->scene())
                        entry.copia->scene()->removeItem(entry.copia);
                    entry.copia->setParentItem(nullptr);
                    entry.copia->deleteLater();
                    if (entry.muro == cur)
                        cur = joined;
                }
                listaElementi.append(joined);
                CTipoMurRec::aggiornaPos(joined);
                joined->setSelectableMovable();
                joined->addLabels();
                joined->remakeHandles();
                // The doors and windows of both walls join the new wall at
                // their places in the plan: the wall nearer its first end
                // first, the other one beyond it.
                const QPointF j1 = joined->getP1Scene();
                const int first = distance(entries[1].muro->getAxeScene().center(), j1)
                                          < distance(entries[0].muro->getAxeScene().center(), j1)
                                      ? 1
                                      : 0;
                CTipoMurRec* firstWall = entries[first].muro;
                CTipoMurRec* secondWall = entries[1 - first].muro;
                riportaAperture(joined, firstWall, first == 0 ? openings0 : openings1, 0);
                riportaAperture(joined, secondWall, first == 0 ? openings1 : openings0,
                                firstWall->getAxeScene().length());
                if (selected)
                    joined->selectItem();
                qCDebug(lcTraccia) << "Fusione effettuata!!!";
                result = true;
                corners = false;
                continue;
            }
            qCDebug(lcTraccia) << "NO Fusione!!!!";
            if (overlap)
                corners = false;
            for (FusionWall& entry : entries) {
                f.tocca(entry.copia);
                if (!undoSospeso(win)) {
                    pushAdd(entry.copia, win);
                    entry.aggiunta = true;
                }
            }
        }

        // Stage D: the corners between each wall and the next one
        // counter-clockwise.
        QList<QPointF> junction;
        bool closingCap = false;
        const int n = entries.size();
        bool cornerHere = corners && n >= 2;
        if (cornerHere) {
            std::sort(entries.begin(), entries.end(), compareFusionWalls);
            for (int k = 0; k < n && cornerHere; ++k) {
                if (scartoAngolare(entries[k].angolo, entries[(k + 1) % n].angolo) < 0.1)
                    cornerHere = false;
            }
        }
        if (cornerHere) {
            for (int k = 0; k < n; ++k) {
                CTipoMurRec* a = entries[k].copia;
                CTipoMurRec* b = entries[(k + 1) % n].copia;
                if (a->getAlto() != b->getAlto())
                    continue;
                const bool a2 = entries[k].suSecondoEstremo;
                const bool b2 = entries[(k + 1) % n].suSecondoEstremo;
                const QLineF faceA = a2 ? a->lineScene(kFront) : a->lineScene(kBack);
                const QPointF pA = faceA.p1();
                const QLineF faceB = b2 ? b->lineScene(kBack) : b->lineScene(kFront);
                const QPointF pB = faceB.p2();
                QPointF p = pA;
                const bool crossing = !areParallel(faceA, faceB, 0.0001) && IntersezioneDbl(faceA, faceB, p);
                const double reachMax = std::min(a->distMaxInters(end), b->distMaxInters(end));
                const QRectF boxB = QRectF(faceB.p1(), faceB.p2()).normalized().adjusted(-1, -1, 1, 1);
                auto hideCapA = [&] { a2 ? a->setVis_Left(false) : a->setVis_Right(false); };
                auto setCornerA = [&](QPointF c) {
                    if (a2) {
                        a->setLineScenePoint(kFront, 0, c);
                        a->setLineScenePoint(kLeft, 1, c);
                    } else {
                        a->setLineScenePoint(kBack, 0, c);
                        a->setLineScenePoint(kRight, 1, c);
                    }
                };
                if (crossing && (distance(p, pA) < reachMax || boxB.contains(p))) {
                    setCornerA(p);
                    if (b2)
                        b->setLineScenePoint(kBack, 1, p);
                    else
                        b->setLineScenePoint(kFront, 1, p);
                    if (!closingCap) {
                        if (b2)
                            b->setLineScenePoint(kLeft, 0, p);
                        else
                            b->setLineScenePoint(kRight, 0, p);
                    }
                    hideCapA();
                } else if (pA == pB) {
                    hideCapA();
                } else if (DistanzaPtRettaDbl(pA, faceB) < 0.5) {
                    setCornerA(pB);
                    hideCapA();
                } else {
                    // The faces do not meet: a cap closes the step between them.
                    if (a2) {
                        a->setLineScenePoint(kLeft, 0, pB);
                        a->setLineScenePoint(kLeft, 1, pA);
                        a->setVis_Left(true);
                    } else {
                        a->setLineScenePoint(kRight, 0, pB);
                        a->setLineScenePoint(kRight, 1, pA);
                        a->setVis_Right(true);
                    }
                    closingCap = true;
                }
                junction.append(p);
                result = true;
            }
        }

        // Stage E: more than two walls: their caps meet at one centre.
        const bool centred = !closingCap && junction.size() > 2;
        if (centred) {
            // The points' own box: rectangles of no size do not unite.
            const QRectF box = QPolygonF(junction.toVector()).boundingRect();
            QPointF centre = box.center();
            if (junction.size() == 3 && n == 3) {
                const int pairs[3][2] = {{0, 1}, {1, 2}, {2, 0}};
                for (const auto& pair : pairs) {
                    if (!Coassiale(entries[pair[0]].copia->getAxeScene(),
                                   entries[pair[1]].copia->getAxeScene(), 5))
                        continue;
                    CTipoMurRec* stem = entries[3 - pair[0] - pair[1]].copia;
                    const QPointF atP2 = (stem->lineSceneExt(kFront, 0) + stem->lineSceneExt(kBack, 1)) / 2;
                    const QPointF atP1 = (stem->lineSceneExt(kFront, 1) + stem->lineSceneExt(kBack, 0)) / 2;
                    centre = distance(atP1, box.center()) > distance(atP2, box.center()) ? atP2 : atP1;
                    break;
                }
            }
            for (const FusionWall& entry : qAsConst(entries)) {
                if (entry.suSecondoEstremo)
                    entry.copia->setLineScenePoint(kLeft, 1, centre);
                else
                    entry.copia->setLineScenePoint(kRight, 1, centre);
            }
        }

        // Stage F: every wall of the junction gives way to its copy.
        for (FusionWall& entry : entries) {
            CTipoMurRec* c = entry.copia;
            c->remakeHandles();
            c->addLabels();
            c->setSelectableMovable();
            if (!undoSospeso(win)) {
                entry.muro->setItemChangeSelection(false);
                f.tocca(entry.muro);
                pushDelete(entry.muro, win);
                entry.muro->setItemChangeSelection(true);
                f.tocca(c);
                if (!entry.aggiunta)
                    pushAdd(c, win);
                entry.aggiunta = true;
                if (centred)
                    c->removeFrom3D();
            }
            f.tocca(c);
            if (entry.muro == cur)
                cur = c;
        }
    }

    if (!senzaSuddivisione && estremo == -1)
        unisciLungo(f, cur, QLineF(muroEnds[0], muroEnds[1]));

    if (QGraphicsScene* s = cur->scene()) {
        // What the joins changed, with the labels and grips of the walls
        // they touched: the rest of the floor stays as it was painted.
        QRectF changed = cur->mapRectToScene(cur->boundingRect() | cur->childrenBoundingRect());
        for (CTipoMurRec* w : qAsConst(f.toccati)) {
            if (w->scene() == s)
                changed |= w->mapRectToScene(w->boundingRect() | w->childrenBoundingRect());
        }
        s->invalidate(changed.adjusted(-1, -1, 1, 1));
    }
    if (win)
        win->fusioneInCorso = f.esterna;
    if (f.esterna) {
        // The call that runs this one refreshes the 3D of all it touched.
        f.consegna();
        return result;
    }
    if (win) {
        win->gPOG.elaborazioneInterattiva3D = interattivo;
        win->aggiornaSubito3D = false;
    }
    for (CTipoMurRec* w : qAsConst(f.toccati)) {
        w->toccatoDaFusione = false;
        if (!interattivo)
            continue;
        if (w->deleted())
            w->removeFrom3D();
        else
            w->update3D();
    }
    if (win) {
        if (win->finestra()->mainOgre3D() && win->daAggiornare3D)
            win->finestra()->usaRenderOneFrame();
        win->aggiornaSubito3D = true;
        win->daAggiornare3D = false;
    }
    return result;
}

// --- collinear walls ---

CTipoMurRec* CTipoMurRec::unisciCoassiali(CTipoMurRec* primo, CTipoMurRec* secondo, double angoloPrimo,
                                          double angoloSecondo, bool* sovrapposti, double tolleranza)
{
    if (sovrapposti)
        *sovrapposti = false;
    if (!primo || !secondo)
        return nullptr;
    if (!direzioniParallele(angoloPrimo, angoloSecondo, tolleranza))
        return nullptr;
    if (primo->intersect(secondo, 1.0)) {
        if (sovrapposti)
            *sovrapposti = true;
        return nullptr;
    }
    CTipoMurRec* a = primo;
    CTipoMurRec* b = secondo;
    auto meet = [](QPointF p, QPointF q) { return distance(p, q) < 0.0001; };
    // The new wall's axis ends, its caps (each with the flag of the cap it
    // comes from) and its faces, taken from the two walls in scene terms.
    QPointF from, to;
    QLineF right, left, front, back;
    bool visRight = true, visLeft = true;
    const char* caseName = nullptr;
    bool opposite = false;
    if (meet(a->getP1Scene(), b->getP1Scene()) && a->getEpsAgg(0) > 0 && b->getEpsAgg(0) != 0) {
        caseName = "1-1";
        opposite = true;
        from = a->getP2Scene();
        to = b->getP2Scene();
        right = a->lineScene(kLeft);
        visRight = a->getVis_Left();
        left = b->lineScene(kLeft);
        visLeft = b->getVis_Left();
        front = QLineF(b->lineSceneExt(kFront, 0), a->lineSceneExt(kBack, 1));
        back = QLineF(a->lineSceneExt(kFront, 0), b->lineSceneExt(kBack, 1));
    } else if (meet(a->getP1Scene(), b->getP2Scene()) && a->getEpsAgg(0) > 0 && b->getEpsAgg(1) > 0) {
        caseName = "1-2";
        from = b->getP1Scene();
        to = a->getP2Scene();
        right = b->lineScene(kRight);
        visRight = b->getVis_Right();
        left = a->lineScene(kLeft);
        visLeft = a->getVis_Left();
        front = QLineF(a->lineSceneExt(kFront, 0), b->lineSceneExt(kFront, 1));
        back = QLineF(b->lineSceneExt(kBack, 0), a->lineSceneExt(kBack, 1));
    } else if (meet(a->getP2Scene(), b->getP1Scene()) && a->getEpsAgg(1) != 0 && b->getEpsAgg(0) != 0) {
        caseName = "2-1";
        from = a->getP1Scene();
        to = b->getP2Scene();
        right = a->lineScene(kRight);
        visRight = a->getVis_Right();
        left = b->lineScene(kLeft);
        visLeft = b->getVis_Left();
        front = QLineF(b->lineSceneExt(kFront, 0), a->lineSceneExt(kFront, 1));
        back = QLineF(a->lineSceneExt(kBack, 0), b->lineSceneExt(kBack, 1));
    } else if (meet(a->getP2Scene(), b->getP2Scene()) && a->getEpsAgg(1) > 0 && b->getEpsAgg(1) > 0) {
        caseName = "2-2";
        opposite = true;
        from = b->getP1Scene();
        to = a->getP1Scene();
        right = b->lineScene(kRight);
        visRight = b->getVis_Right();
        left = a->lineScene(kRight);
        visLeft = a->getVis_Right();
        front = QLineF(a->lineSceneExt(kBack, 0), b->lineSceneExt(kFront, 1));
        back = QLineF(b->lineSceneExt(kBack, 0), a->lineSceneExt(kFront, 1));
    }
    if (!caseName) {
        qCDebug(lcTraccia) << "No congiungimento";
        return nullptr;
    }
    qCDebug(lcTraccia) << caseName;
    // Walls drawn towards or away from each other join as well: worth a
    // line in the log, not a question to the user.
    if (opposite)
        qCDebug(lcTraccia) << "Muri fusione invertiti!";

    auto* j = new CTipoMurRec(a, a->parentItem());
    // The caller lays out the openings of both walls in the new one.
    j->removeAllOpenings();
    j->setP1P2Scene(from, to);
    j->setLineScenePoint(kRight, 0, right.p1());
    j->setLineScenePoint(kRight, 1, right.p2());
    j->setLineScenePoint(kLeft, 0, left.p1());
    j->setLineScenePoint(kLeft, 1, left.p2());
    j->setLineScenePoint(kFront, 0, front.p1());
    j->setLineScenePoint(kFront, 1, front.p2());
    j->setLineScenePoint(kBack, 0, back.p1());
    j->setLineScenePoint(kBack, 1, back.p2());
    j->setVis_Right(visRight);
    j->setVis_Left(visLeft);

    ritira(a);
    ritira(b);
    Documento* win = a->myDocument();
    if (!undoSospeso(win)) {
        pushDelete(a, win);
        pushDelete(b, win);
        pushCommand(win, win ? win->scena()->passoAggiungi(j, j->scene(), j->parentItem(), false) : nullptr);
    }
    return j;
}

// --- taking a wall out ---

void CTipoMurRec::CancellaMuro(short estremo)
{
    const QPointF ends[2] = {getP1Scene(), getP2Scene()};
    Documento* win = myDocument();
    // The neighbours are the walls of this wall's own floor.
    const QGraphicsItem* floor = parentItem();
    if (!floor && win)
        floor = win->currentLayer();
    setDeleted(true);
    setVisible(false);
    removeFrom3D();
    for (int end = 0; end < 2; ++end) {
        if (estremo != -1 && estremo != end)
            continue;
        const double r = getEpsAgg(end);
        const QPointF e = ends[end];
        // Copies made at the first end are filed by now and seen here.
        const QList<CTipoMurRec*> near = FloorWalls::vicini(floor, floor ? floor->mapFromScene(e) : e, r);
        for (CTipoMurRec* n : near) {
            if (n == this || n->deleted() || n->isSelected())
                continue;
            int touching;
            if (distance(n->getP1Scene(), e) < r)
                touching = 0;
            else if (distance(n->getP2Scene(), e) < r)
                touching = 1;
            else
                continue;
            auto* c = new CTipoMurRec(n, n->parentItem());
            if (!undoSospeso(win)) {
                qCDebug(lcTraccia) << "cancella remove" << n->objectName();
                pushCommand(win, win ? win->scena()->passoCancella(n) : nullptr);
                n->setObjectName(QStringLiteral("DeleteCommandCancella"));
            }
            const bool selected = n->isSelected();
            ritira(n);
            c->addLabels();
            c->remakeHandles();
            c->setSelectableMovable();
            selezionaSenzaGancio(c, selected);
            if (!undoSospeso(win))
                pushAdd(c, win);
            c->setItemChangeSelection(false);
            QList<QGraphicsItem*> lista = listaFusione(c);
            fondiMuro(c, lista, true, short(touching));
            c->setItemChangeSelection(true);
            break;
        }
    }
}
