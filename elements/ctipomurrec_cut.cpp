// Cutting a wall along a line into two walls, its openings shared out.
#include "elements/ctipomurrec.h"

#include <QDebug>
#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QUndoStack>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "document/scenadocumento.h"
#include "core/tracce.h"

namespace {

bool isObject(const QGraphicsItem* item)
{
    return item && item->type() == CTipoObjRec::Type;
}

void togliApertura(CTipoAperturaRec* opening)
{
    if (opening->scene())
        opening->scene()->removeItem(opening);
    opening->setParentItem(nullptr);
    opening->deleteLater();
}

} // namespace

int CTipoMurRec::Taglia(QGraphicsItem* firstSide, QGraphicsItem* secondSide, QLineF cut)
{
    qCDebug(lcTraccia) << "transform" << transform();
    Documento* win = myDocument();

    QPointF c1 = mapFromScene(cut.p1());
    QPointF c2 = mapFromScene(cut.p2());
    OrdinaEstremiCm(c1, c2);
    QPointF x;
    if (!IntersezioneDbl(QLineF(c1, c2), line(), x)) {
        // Along the axis nothing is cut; cutting a group, the wall goes with
        // the side it stands on, still in a group.
        if (isObject(firstSide) && isObject(secondSide)) {
            QGraphicsItem* side = Destra(scenePos(), cut) ? firstSide : secondSide;
            if (parentItem() != side) {
                if (auto* group = dynamic_cast<QGraphicsItemGroup*>(parentItem()))
                    group->removeFromGroup(this);
                static_cast<QGraphicsItemGroup*>(static_cast<CTipoObjRec*>(side))->addToGroup(this);
            }
        }
        return 0;
    }

    QGraphicsItemGroup* group = nullptr;
    if (isObject(parentItem())) {
        group = static_cast<CTipoObjRec*>(parentItem());
        group->removeFromGroup(this);
    }

    QGraphicsItem* floor = parentItem();
    if (win && win->currentLayer())
        floor = win->currentLayer();
    auto* a = new CTipoMurRec(this, floor);
    auto* b = new CTipoMurRec(this, floor);
    // The copies stand where the cut wall does, whatever their parent.
    for (CTipoMurRec* piece : {a, b}) {
        piece->setTransform(transform());
        piece->setPosNoSignal(floor ? floor->mapFromScene(scenePos()) : scenePos());
    }
    ScenaDocumento* s = getScene();
    const qreal z = s ? s->zValueMassimo() : zValue();
    a->setZValue(z);
    b->setZValue(z);

    const double length = line().length();
    a->setLine(QLineF(line().p1(), x));
    b->setLine(QLineF(x, line().p2()));
    const double r = length > 0 ? a->line().length() / length : 0;
    const double qi = m_quotaP[0] + (m_quotaP[1] - m_quotaP[0]) * r;
    const double hi = m_altezP[0] + (m_altezP[1] - m_altezP[0]) * r;
    a->m_quotaP[1] = qi;
    a->m_altezP[1] = hi;
    b->m_quotaP[0] = qi;
    b->m_altezP[0] = hi;
    a->classify(true);
    b->classify(true);
    b->aggiornaPos();
    a->refreshSelectionPolygon(-1);
    b->refreshSelectionPolygon(-1);

    // The far ends keep their joins; the ends at the cut are hidden faces.
    b->setLineScenePoint(kFront, 0, lineSceneExt(kFront, 0));
    b->setLineScenePoint(kBack, 1, lineSceneExt(kBack, 1));
    b->setLineScenePoint(kLeft, 0, lineSceneExt(kLeft, 0));
    b->setLineScenePoint(kLeft, 1, lineSceneExt(kLeft, 1));
    a->setLineScenePoint(kFront, 1, lineSceneExt(kFront, 1));
    a->setLineScenePoint(kBack, 0, lineSceneExt(kBack, 0));
    a->setLineScenePoint(kRight, 0, lineSceneExt(kRight, 0));
    a->setLineScenePoint(kRight, 1, lineSceneExt(kRight, 1));
    b->setVis_Right(false);
    a->setVis_Left(false);

    // Openings: each piece keeps those wholly on it; one across the cut goes
    // to the piece that holds its middle, moved up to the cut, or else to
    // the other piece; only when neither can hold it is it lost.
    const double la = a->line().length();
    QVector<CTipoAperturaRec*> across;
    for (CTipoAperturaRec* o : a->getListOpening()) {
        if (o->dist_abs_extr_1() + o->larghezza() > la) {
            if (o->dist_abs_extr_1() < la)
                across.append(o);
            else
                togliApertura(o);
        }
    }
    for (CTipoAperturaRec* o : b->getListOpening()) {
        if (o->dist_abs_extr_1() >= la)
            o->setDist_abs_extr_1(o->dist_abs_extr_1() - la);
        else
            togliApertura(o);
    }
    bool lost = false;
    bool shifted = false;
    for (CTipoAperturaRec* o : qAsConst(across)) {
        const double w = o->larghezza();
        const bool middleOnA = o->dist_abs_extr_1() + w / 2 <= la;
        const bool fitsA = a->validateOpening(la - w, w, o, false);
        const bool fitsB = b->validateOpening(0, w, nullptr, false);
        shifted = shifted || fitsA || fitsB;
        if ((middleOnA || !fitsB) && fitsA) {
            o->setDist_abs_extr_1(la - w);
        } else if (fitsB) {
            // The copy of b holds its own copy of the opening: that one moves.
            auto* moved = new CTipoAperturaRec(nullptr, win);
            moved->setParentItem(b);
            moved->clone(o);
            moved->setDist_abs_extr_1(0);
            moved->setSelectableMovable();
            moved->addHandles();
            togliApertura(o);
        } else {
            togliApertura(o);
            lost = true;
        }
    }
    a->updateOpening();
    b->updateOpening();

    if (!isObject(parentItem()) && !group) {
        for (CTipoMurRec* piece : {a, b}) {
            piece->addHandles();
            piece->addLabels();
        }
    }
    if (m_stratigrafia) {
        a->creaPolSolai();
        b->creaPolSolai();
    }

    const bool right = Destra(getP1Scene(), cut);
    QGraphicsItem* sideA = right ? firstSide : secondSide;
    QGraphicsItem* sideB = right ? secondSide : firstSide;
    if (group) {
        if (isObject(sideA))
            static_cast<QGraphicsItemGroup*>(static_cast<CTipoObjRec*>(sideA))->addToGroup(a);
        if (isObject(sideB))
            static_cast<QGraphicsItemGroup*>(static_cast<CTipoObjRec*>(sideB))->addToGroup(b);
    }
    if (sideA && a->parentItem() != sideA) {
        const QPointF at = a->scenePos();
        a->setParentItem(sideA);
        a->setPosNoSignal(sideA->mapFromScene(at));
    }
    if (sideB && b->parentItem() != sideB) {
        const QPointF at = b->scenePos();
        b->setParentItem(sideB);
        b->setPosNoSignal(sideB->mapFromScene(at));
    }

    if (win) {
        // Recorded or not, the cut wall gives way to its pieces, as one step.
        QUndoStack* stack = win->sospendiUndoRedo() ? nullptr : win->getUndoStack();
        if (stack)
            stack->beginMacro(tr("Taglia muro"));
        win->pushUndoCommand(win->scena()->passoCancella(this));
        win->pushUndoCommand(win->scena()->passoAggiungi(a, a->scene(), a->parentItem(), false));
        win->pushUndoCommand(win->scena()->passoAggiungi(b, b->scene(), b->parentItem(), false));
        if (stack)
            stack->endMacro();
        win->selezionaTutto = true;
    }
    for (CTipoMurRec* piece : {a, b}) {
        piece->setSelectableMovable();
        piece->setSelected(true);
        piece->setFlag(QGraphicsItem::ItemIsSelectable, true);
        piece->setFlag(QGraphicsItem::ItemIsMovable, true);
        piece->setSelected(true);
    }
    if (win)
        win->selezionaTutto = false;
    // The opening no longer stands where it was drawn: the user is told.
    if (shifted && win)
        win->finestra()->mostraMessaggioStato(
            tr("Un'apertura a cavallo del taglio è stata spostata per intero in uno dei due muri."));
    if (lost)
        utility::alertMessage(
            tr("Un'apertura a cavallo del taglio non entra in nessuno dei due muri: è stata "
               "eliminata."));
    return 1;
}
