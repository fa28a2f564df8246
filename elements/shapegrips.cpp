/*
 * Serves elements whose grips are their child items, keeping no state of its own: the height
 * before a raise is held by the caller. Drag points are taken from scene to item coordinates, and
 * rectangles are rebuilt from the side or corner a grip index governs. The selection steps read
 * flags of the scene and the document, and do nothing when these rule them out.
 */
#include "elements/shapegrips.h"

#include <QGraphicsScene>
#include <QGraphicsItem>
#include <QPointer>
#include <QTimer>

#include "document/documento.h"

#include "core/globaliunit.h"
#include "core/utility.h"
#include "elements/recthandle.h"
#include "document/scenadocumento.h"

namespace {

// Below this an item is resting; above it, it carries the selection lift.
constexpr qreal kSogliaSelezione = 100000;

} // namespace

QList<RectHandle*> ShapeGrips::gripsOf(const QGraphicsItem* item)
{
    QList<RectHandle*> out;
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        // The cast goes by type(), and only direct children are looked at; the grips stay owned by
        // the item.
        if (auto* grip = qgraphicsitem_cast<RectHandle*>(child))
            out.append(grip);
    }
    return out;
}

QRectF ShapeGrips::dragged(int i, const QRectF& r, QPointF p)
{
    QPointF tl = r.topLeft();
    QPointF br = r.bottomRight();
    switch (i) {
    case 1: tl.setX(p.x()); break;
    case 2: br.setX(p.x()); break;
    case 3: tl.setY(p.y()); break;
    case 4: br.setY(p.y()); break;
    case 5: tl = p; break;
    case 6:
        br.setX(p.x());
        tl.setY(p.y());
        break;
    case 7: br = p; break;
    case 8:
        tl.setX(p.x());
        br.setY(p.y());
        break;
    default: return r;
    }
    // A side may be dragged past the opposite one: with r from 0 to 10 and grip 1 at x 15, tl.x is
    // 15 and br.x 10 here.
    return utility::orientedRectF(tl, br);
}

void ShapeGrips::raiseForSelection(QGraphicsItem* item, bool up, qreal& zBefore)
{
    const qreal z = item->zValue();
    // An item already over the threshold is not raised again, so zBefore keeps the resting height.
    if (up && z < kSogliaSelezione) {
        zBefore = z;
        item->setZValue(z + kzValueInAlto);
    } else if (!up && z > kSogliaSelezione) {
        // Taking the raise off again would round away the low digits.
        item->setZValue(z == zBefore + kzValueInAlto ? zBefore : z - kzValueInAlto);
    }
}

void ShapeGrips::restoreMoveLater(Documento* win)
{
    if (win->listaSelezionata.size() < 2)
        return;
    win->restoreMoveLater();
}

void ShapeGrips::gripsFollowSelection(QGraphicsItem* item)
{
    auto* s = ScenaDocumento::di(item->scene());
    if (!s || !s->m_shiftPressed)
        return;
    // The grips take its selection: they stand as items.
    if (item->isSelected()) {
        // Comes before the loop below, which finds only grips that already exist as children.
        if (auto* element = dynamic_cast<CTipiElementi*>(item))
            element->ensureHandles();
    }
    for (RectHandle* grip : gripsOf(item))
        grip->setSelected(item->isSelected());
}

QPointF ShapeGrips::puntoManiglia(QGraphicsItem* item, ScenaDocumento* s, const RectHandle* grip,
                                  QPointF from, QPointF to)
{
    // from and to are scene points; the result is in the item's coordinates, snapped or not.
    if (!grip->canMove() || !s)
        return item->mapFromScene(to);
    TipoSelezione kind = kNulla;
    return item->mapFromScene(s->aggiustaPunto(from, to, kind, item, 1));
}

void ShapeGrips::riempiDopoSelezione(const Documento* win, QGraphicsScene* s, const QGraphicsItem* item,
                                     int pannello)
{
    // The scene's selection is asked once for the whole change, not here at
    // every element of a band.
    auto* scene = ScenaDocumento::di(s);
    if (win && scene && !win->selezioneInBlocco)
        scene->riempiPannelloDopoSelezione(item, pannello);
}
