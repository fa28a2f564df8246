// The object cut along a segment into two objects, its re-centring on its
// contents, and the open outlines traced through the 3D points it holds.
#include "elements/ctipoobjrec.h"

#include <QGraphicsScene>

#include "core/catenepunti.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementkinds.h"
#include "elements/labelgraphics.h"
#include "elements/mypuntographicitem.h"
#include "elements/recthandle.h"
#include "document/scenadocumento.h"

bool CTipoObjRec::Taglia(QGraphicsItem* side1, QGraphicsItem* side2, CTipoSegRec* seg)
{
    Documento* win = myDocument();
    if (!win || !seg)
        return true;
    // Copies go through the record at the current series.
    win->setFileVersion(serieDocumento);
    auto* first = new CTipoObjRec(this, side1, win);
    auto* second = new CTipoObjRec(this, side2, win);
    for (CTipoObjRec* copy : {first, second})
        copy->removeContents();
    ritaglia(win, this, first, second, seg, true);
    // What goes whole (a wall, a curve, a rectangle) leaves the other side
    // nothing: an empty object is no half. With both empty the object stays
    // as it is, and the caller puts it whole on its side.
    QList<CTipoObjRec*> halves;
    for (CTipoObjRec* copy : {first, second}) {
        if (!copy->listItem().isEmpty()) {
            halves.append(copy);
            continue;
        }
        if (copy->scene())
            copy->scene()->removeItem(copy);
        copy->setParentItem(nullptr);
        copy->deleteLater();
    }
    if (halves.isEmpty())
        return false;
    for (CTipoObjRec* copy : qAsConst(halves)) {
        copy->removeAllLabel();
        copy->removeHandles();
    }
    if (!win->sospendiUndoRedo()) {
        win->pushUndoCommand(win->scena()->passoCancella(this));
        for (CTipoObjRec* copy : qAsConst(halves)) {
            for (CTipiElementi* child : copy->listItem())
                child->removeFrom3D();
            copy->setPosCenter(this);
            win->pushUndoCommand(win->scena()->passoAggiungi(copy, copy->scene(), copy->parentItem(), false));
        }
    } else {
        // Without undo the cut object goes at once: the drawing never holds
        // it beside its halves.
        win->pushUndoCommand(win->scena()->passoCancella(this));
    }
    ScenaDocumento* s = getScene();
    if (!s)
        s = halves.first()->getScene();
    if (s)
        s->setFaseTracRect(true);
    // Only an object on its own takes labels; its grips come with its
    // selection.
    const bool nested = qgraphicsitem_cast<CTipoObjRec*>(parentItem()) != nullptr;
    for (CTipoObjRec* copy : qAsConst(halves)) {
        copy->autoRecalculateBoundingBox();
        if (nested)
            copy->removeAllLabel();
        else
            copy->addLabels();
    }
    const bool before = win->selezionaTutto;
    win->selezionaTutto = true;
    for (CTipoObjRec* copy : qAsConst(halves)) {
        copy->setSelectableMovable();
        copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
        copy->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
    if (s)
        s->setFaseTracRect(false);
    for (CTipoObjRec* copy : qAsConst(halves))
        copy->setSelected(true);
    win->selezionaTutto = before;
    return true;
}

void CTipoObjRec::setPosCenter(QGraphicsItem* reference)
{
    const QRectF b = calculateBoundingBox(reference);
    const QPointF c = b.center();
    // The origin moves onto the centre as the parent sees it, so that a
    // turned or scaled object keeps its contents where they were.
    const bool notify = flags() & QGraphicsItem::ItemSendsGeometryChanges;
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    setPos(mapToParent(c));
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, notify);
    const QTransform shift = QTransform::fromTranslate(-c.x(), -c.y());
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (ElementKinds::hasTrait(child, ElementKinds::Adornment))
            continue;
        const QGraphicsItem::GraphicsItemFlags kept = child->flags();
        child->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
        child->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        child->setTransform(child->transform() * shift);
        child->setFlags(kept);
    }
    setBoundingRect(b.translated(-c));
    QRectF frame(QPointF(0, 0), b.size());
    frame.moveCenter(pos());
    m_boundinginit = frame;
}

CTipoObjRec* CTipoObjRec::createSectionPolygon(double penThickness, QColor colour, double minDistance,
                                               double maxGap)
{
    Documento* win = myDocument();
    if (!win)
        return nullptr;
    QVector<QPointF> points;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (auto* point = qgraphicsitem_cast<MyPuntoGraphicItem*>(child))
            points.append(point->mapToParent(point->rect().center()));
    }
    const QVector<QPolygonF> chains = CatenePunti::traccia(points, minDistance, maxGap);
    CTipoLucRec* floor = win->currentLayer();
    if (chains.isEmpty() || !floor)
        return nullptr;

    auto* result = new CTipoObjRec(floor, win);
    result->setSelectableMovable();
    result->setBoundingRect(m_boundingRect);
    result->setPos(pos());
    result->setTransform(transform());
    result->m_rotationAngle = m_rotationAngle;
    result->m_scaleX = m_scaleX;
    result->m_scaleY = m_scaleY;
    result->m_boundinginit = m_boundinginit;
    result->m_initCenter = m_initCenter;
    result->m_initTrans = m_initTrans;
    result->m_dragOffset = m_dragOffset;
    result->m_altezza = m_altezza;
    result->m_quotaElemento = m_quotaElemento;
    result->m_collegati = m_collegati;
    result->setOpacity(opacity());
    if (ScenaDocumento* s = getScene())
        result->setZValue(s->zValueMassimo());
    result->addLabels();

    CTipoSolSpezRec* def = win->defaultPolygon();
    for (const QPolygonF& chain : chains) {
        auto* line = new CTipoSolSpezRec(chain, result);
        line->setMyDocument(win);
        line->quota = 0;
        line->spessoreSolaio = 0;
        line->setParteVisibile(0, false);
        line->setParteVisibile(1, true);
        line->setParteVisibile(2, false);
        if (def)
            line->setPen(def->pen());
        line->setChiuso(false);
        line->setPenSpessore(int(penThickness));
        line->setColorItem(colour);
    }
    // The traced outline is one step that marks the document.
    win->pushUndoCommand(win->scena()->passoAggiungi(result, result->scene(), floor, false));
    return result;
}
