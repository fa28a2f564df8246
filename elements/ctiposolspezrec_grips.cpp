// On-sheet editing of the polygon element: vertex grips, measurement
// labels, vertex drags, vertex order and deletion, re-anchoring, and the
// element's own mouse and selection handling.
#include "document/finestradocumento.h"
#include "core/utility.h"
#include "elements/ctiposolspezrec.h"

#include <cmath>

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include "document/documento.h"
#include "core/myformatter.h"
#include "elements/ctipoobjrec.h"
#include "elements/etichettealbisogno.h"
#include "elements/figlielemento.h"
#include "elements/labelgraphics.h"
#include "elements/manigliedipinte.h"
#include "elements/recthandle.h"
#include "elements/shapegrips.h"
#include "elements/trattomemorizzato.h"
#include "document/vista3d.h"
#include "document/scenadocumento.h"

namespace {

// Limit on the vertex count for side labels: an outline of exactly 100 vertices still gets them,
// one of 101 keeps just the general label.
constexpr int kMaxLabelSegmenti = 100;

// The grip children of one polygon, in child order.
using ShapeGrips::gripsOf;

} // namespace

// --- grips ---

void CTipoSolSpezRec::descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF&) const
{
    // The grip index is the vertex index, which handlePositionChange relies on to find the vertex
    // to move. Positions are in item coordinates, and the first vertex is marked as the origin.
    const QPolygonF v = polygon();
    for (int i = 0; i < v.size(); ++i)
        out.append(DescrizioneManiglia{i, v.at(i), 10000,
                                       i == 0 ? DescrizioneManiglia::Origine : DescrizioneManiglia::Semplice});
}

void CTipoSolSpezRec::addHandles()
{
    // The holes are separate child items with vertices of their own, so each gets its own set of
    // grips.
    ManiglieDipinte::rifai(this);
    for (CTipoSolSpezRec* hole : holes())
        ManiglieDipinte::rifai(hole);
}

void CTipoSolSpezRec::updateHandles()
{
    ManiglieDipinte::aggiorna(this);
    for (CTipoSolSpezRec* hole : holes())
        ManiglieDipinte::aggiorna(hole);
}

void CTipoSolSpezRec::removeAllHandles()
{
    FigliElemento::removeChildGrips(this);
    for (CTipoSolSpezRec* hole : holes())
        FigliElemento::removeChildGrips(hole);
}

bool CTipoSolSpezRec::handles_exist() const
{
    // Looks at the element's own grips; those of its holes do not count.
    return !gripsOf(this).isEmpty();
}

void CTipoSolSpezRec::muoviManiglie(bool movable)
{
    // The element stops sending geometry changes while its grips are altered, and then gets back
    // the setting it had, which may have been off.
    const bool sends = flags() & QGraphicsItem::ItemSendsGeometryChanges;
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    for (RectHandle* grip : gripsOf(this))
        grip->setFlag(QGraphicsItem::ItemIsMovable, movable);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
}

// --- labels ---

qreal CTipoSolSpezRec::labelScale() const
{
    Documento* win = myDocument();
    qreal m11 = 1;
    // Without a scene or a view the zoom counts as 1. With several views the first one decides the
    // size.
    if (win && win->scene() && !win->scenaGrafica()->views().isEmpty())
        m11 = win->scenaGrafica()->views().first()->transform().m11();
    QTransform t = transform();
    if (parentItem())
        t *= parentItem()->transform();
    // The length of the transformed x axis gives the scale under rotation too: after a quarter
    // turn m11 is 0, but m12 is 1 and the scale stays 1.
    const qreal own = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
    // Either factor at zero would make the division below fail, so the label keeps its natural
    // size.
    if (m11 == 0 || own == 0)
        return 1;
    // Undoes the zoom and the item's own scale together, so the text keeps its size on screen:
    // zoom 2 with an own scale of 0.5 gives 1, zoom 2 with own scale 1 gives 0.5.
    return (1 / m11) / own;
}

QPolygonF CTipoSolSpezRec::labelPoints() const
{
    QPolygonF points = polygon();
    // Repeating the first vertex gives the closing side a pair of points like the others. Side
    // label i then measures from point i - 1 to point i, and an open outline gets no closing
    // label.
    if (type() == Type && m_chiuso && !points.isEmpty())
        points.append(points.first());
    return points;
}

void CTipoSolSpezRec::placeGeneralLabel(LabelGraphics* label, qreal s)
{
    // The measures are recomputed at each placement, so the text follows a vertex that is being
    // dragged.
    areaPerimetro();
    Documento* win = myDocument();
    MyFormatter* length = win ? win->FormatLunghezza() : nullptr;
    MyFormatter* area = win ? win->FormatArea() : nullptr;
    if (length && area)
        label->setPlainText(tr("Lunghezza: ") + length->formatReal(m_lunghezza) + QStringLiteral("\n")
                            + tr("Perimetro: ") + length->formatReal(m_perimetro) + QStringLiteral("\n")
                            + tr("Area     : ") + area->formatReal(m_area));
    label->setTransform(QTransform::fromScale(s, s));
    const QRectF r = boundingRect();
    label->setPos(r.x() + r.width(), r.y());
}

void CTipoSolSpezRec::placeSegmentLabel(LabelGraphics* label, QPointF a, QPointF b, qreal s)
{
    const QLineF segment(a, b);
    Documento* win = myDocument();
    if (MyFormatter* length = win ? win->FormatLunghezza() : nullptr)
        label->setPlainText(length->formatReal(segment.length()));
    // QLineF measures angles counter-clockwise while a positive rotation goes clockwise on a
    // y-down sheet, hence the minus. The extra half turn when m_orario is set moves the label to
    // the other side of the line.
    const qreal r = m_orario ? 180 - segment.angle() : -segment.angle();
    const QPointF m = (a + b) / 2;
    const QRectF box = label->boundingRect();
    QTransform t;
    t.translate(m.x(), m.y());
    t.rotate(r);
    // Puts the lower middle of the scaled label on the middle of the side. The scale follows in
    // the code and is therefore applied to the text first.
    t.translate(-box.width() * s / 2, -box.height() * s);
    t.scale(s, s);
    // fmod keeps the sign of its argument, so a negative angle is brought into 0 to 360: -180
    // becomes 180.
    qreal turned = std::fmod(r, 360);
    if (turned < 0)
        turned += 360;
    // Never upside down.
    if (turned > 89 && turned < 269) {
        // The centre is taken unscaled because the transform already contains the scale at this
        // point, so these calls work in the label's own coordinates.
        const QPointF q = box.center();
        t.translate(q.x(), q.y());
        t.rotate(180);
        t.translate(-q.x(), -q.y());
    }
    label->setTransform(t);
}

void CTipoSolSpezRec::addLabels()
{
    // Old labels go first; otherwise a second call would lay a new set over them.
    removeAllLabel();
    Documento* win = myDocument();
    auto make = [this, win](int index) {
        auto* label = new LabelGraphics(this);
        label->setMyDocument(win);
        label->setFlag(QGraphicsItem::ItemIsSelectable, false);
        // Index 0 is the general label and i from 1 up is side i; updateLabels finds its way by
        // these numbers.
        label->setIndex(index);
        return label;
    };
    const qreal s = labelScale();
    if (type() == Type)
        placeGeneralLabel(make(0), s);
    const QPolygonF v = polygon();
    // Past the limit, or when the element holds a path, the general label stands alone, since the
    // side labels measure the straight runs between vertices.
    if (v.size() > kMaxLabelSegmenti || m_path)
        return;
    const QPolygonF points = labelPoints();
    for (int i = 1; i < points.size(); ++i)
        placeSegmentLabel(make(i), points.at(i - 1), points.at(i), s);
}

void CTipoSolSpezRec::updateLabels()
{
    // Existing labels are reused and placed again, which keeps a drag from deleting and creating
    // items at every step.
    const qreal s = labelScale();
    const QPolygonF points = labelPoints();
    bool found = false;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        auto* label = qgraphicsitem_cast<LabelGraphics*>(child);
        if (!label)
            continue;
        found = true;
        // The bound matters after the outline has shrunk: a label whose side no longer exists is
        // not placed, and its index must not reach past the points.
        const int i = label->index();
        if (i == 0 && type() == Type)
            placeGeneralLabel(label, s);
        else if (i >= 1 && i < points.size())
            placeSegmentLabel(label, points.at(i - 1), points.at(i), s);
    }
    // Labels are created here only when the element has none at all, so this call also serves for
    // showing them the first time.
    if (!found)
        addLabels();
}

void CTipoSolSpezRec::removeAllLabel()
{
    QList<QGraphicsItem*> owners = {this};
    for (CTipoSolSpezRec* hole : holes())
        owners.append(hole);
    for (QGraphicsItem* owner : qAsConst(owners))
        FigliElemento::removeChildLabels(owner);
}

// --- vertex editing ---

void CTipoSolSpezRec::handlePositionChange(QPointF, QPointF newPos, RectHandle* grip)
{
    if (!grip)
        return;
    // The index is checked against the present outline, as a grip may carry a number that no
    // longer names a vertex.
    const int k = grip->index();
    if (k < 0 || k >= polygon().size())
        return;
    QPointF p = mapFromScene(newPos);
    // Only a movable grip has its point adjusted; otherwise the vertex goes exactly to newPos.
    if (grip->canMove()) {
        ScenaDocumento* s = getScene();
        const QPolygonF v = polygon();
        if (s && v.size() >= 2) {
            // The adjustment is measured from the neighbouring vertex, the one before, or vertex 1
            // when the first is dragged. This is why at least two vertices are needed.
            const QPointF reference = mapToScene(k > 0 ? v.at(k - 1) : v.at(1));
            TipoSelezione kind = kNulla;
            p = mapFromScene(s->aggiustaPunto(reference, newPos, kind, this, k));
        }
    }
    // The vertex moves before the labels are refreshed, as they read their lengths from the
    // polygon.
    updateCustomItem(k, p);
    // The grip is put on the adjusted point with its change notices off, so that this placement is
    // not reported as another move. The former setting comes back afterwards.
    const bool sends = grip->flags() & QGraphicsItem::ItemSendsGeometryChanges;
    grip->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    grip->setPos(p);
    updateLabels();
    grip->setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
}

void CTipoSolSpezRec::updateCustomItem(int index, QPointF pos)
{
    QPolygonF v = polygon();
    if (index < 0 || index >= v.size())
        return;
    v[index] = pos;
    setPolygon(v);
    updateSelectionPolygon();
    // The smoothed path is derived from the vertices and would keep showing the old shape.
    if (m_arrotonda)
        createSmothedPath();
    // Moving a vertex of a flat roof pitch changes its plane, so the heights are computed anew.
    // Other kinds, and roofs that are not coplanar, keep the heights they have.
    if (m_complanare && tipo3D() == tetto)
        calcolaAltezzeVertici();
}

void CTipoSolSpezRec::scorriVerticiMeno()
{
    scorriVertici(true);
}

void CTipoSolSpezRec::scorriVerticiPiu()
{
    scorriVertici(false);
}

void CTipoSolSpezRec::scorriVertici(bool forward)
{
    QPolygonF v = polygon();
    if (v.size() < 2)
        return;
    // Forward turns A B C D into B C D A, backward into D A B C. The heights turn the same way so
    // that each stays with its vertex.
    if (forward) {
        v.append(v.takeFirst());
        if (mz.size() >= 2)
            mz.append(mz.takeFirst());
    } else {
        v.prepend(v.takeLast());
        if (mz.size() >= 2)
            mz.prepend(mz.takeLast());
    }
    setPolygon(v);
    // The pitch plane rises from the first edge, so a new starting vertex gives a new slope
    // direction. This replaces the heights just turned; an outline that is not coplanar keeps
    // those.
    if (m_complanare)
        calcolaAltezzeVertici();
    updateHandles();
    updateLabels();
}

void CTipoSolSpezRec::deletePoligonVertex()
{
    QPolygonF v = polygon();
    // Refuses the whole request, not a part of it, when fewer than three vertices would be left:
    // five vertices with three listed leave two, and nothing changes.
    if (v.size() - vertexList.size() < 3)
        return;
    // Works on a copy because the indices are lowered along the way; vertexList itself is left for
    // the caller to clear.
    QVector<quint64> pending = vertexList;
    for (int i = 0; i < pending.size(); ++i) {
        const quint64 b = pending.at(i);
        if (b >= quint64(v.size()))
            continue;
        v.remove(int(b));
        // The height goes with its vertex, or the later vertices would take their neighbours'
        // heights.
        if (!mz.isEmpty() && b < quint64(mz.size()))
            mz.remove(int(b));
        // Later entries keep naming the vertices they named before.
        for (int j = i + 1; j < pending.size(); ++j) {
            // With A B C D E and the entries 1 and 3, B goes first, 3 becomes 2, and D is removed
            // as meant, leaving A C E.
            if (pending.at(j) > b)
                --pending[j];
        }
    }
    // The polygon must be in place before the grips and labels are made, as both read its
    // vertices.
    setPolygon(v);
    addHandles();
    // Rebuilt, not refreshed: the labels of the sides that went must go too.
    addLabels();
    updateSelectionPolygon();
    update3D();
}

CTipiElementi* CTipoSolSpezRec::copiaSenzaVertici(const QVector<int>& vertici)
{
    // A full copy through the record: the plain copy leaves out the codes
    // and classes the bill of quantities reads.
    auto* copy = new CTipoSolSpezRec(parentItem(), myDocument());
    copy->clone(this);
    copy->setFlags(flags());
    // Whatever the list held after cloning is dropped, so that the requested vertices alone are
    // removed.
    copy->vertexList.clear();
    for (int i : vertici)
        copy->vertexList.append(quint64(i));
    // The limit of three vertices holds here too: if too many are listed, the copy comes back with
    // its outline whole.
    copy->deletePoligonVertex();
    copy->vertexList.clear();
    return copy;
}

void CTipoSolSpezRec::aggiornaPos()
{
    // The vertices are taken in parent coordinates before the move, so that the outline can be put
    // back in the same place once the origin has changed.
    const QPolygonF inParent = mapToParent(polygon());
    if (inParent.isEmpty())
        return;
    // The holes keep their scene places: adding the element's scene shift to
    // their own positions would move them under a rotated element.
    const QList<CTipoSolSpezRec*> own = holes();
    QVector<QPointF> holePlaces;
    for (CTipoSolSpezRec* hole : own)
        holePlaces.append(hole->scenePos());
    // The origin moves to the first vertex. With no transform, position (10, 10) and vertices (5,
    // 0), (15, 0) become position (15, 10) and vertices (0, 0), (10, 0).
    setPosNoSignal(inParent.first());
    prepareGeometryChange();
    setPolygon(mapFromParent(inParent));
    updateSelectionPolygon();
    if (m_arrotonda)
        createSmothedPath();
    // The scene places saved above are mapped through the element's new position, so this has to
    // come after the move.
    for (int i = 0; i < own.size(); ++i)
        own.at(i)->setPosNoSignal(mapFromScene(holePlaces.at(i)));
    updateSelectionPolygon();
}

// --- mouse and selection ---

void CTipoSolSpezRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    m_pressed = true;
    if (win)
        win->selezioneSenzaClick = true;
    if (isSelected()) {
        // Labels are refreshed at the press only up to 99 vertices.
        if (polygon().size() <= 99) {
            if (win)
                win->setMovingPhase(false);
            updateLabels();
        }
    } else if (win && !win->currentStateId(this)) {
        // The element cannot be picked in the present state: the press is dropped here, and
        // ignoring the event lets the scene offer it to the item beneath.
        m_pressed = false;
        event->ignore();
        return;
    } else {
        // Its grips are drawn once it is selected: the press makes none.
        if (win)
            win->setMovingPhase(true);
    }
    QGraphicsPolygonItem::mousePressEvent(event);
    // The children reach beyond the outline, so their rectangle is joined to it, with a margin of
    // one unit, and no trace of labels or grips stays behind.
    if (QGraphicsScene* s = scene())
        s->update(mapRectToScene(m_selectionPolygon.boundingRect() | childrenBoundingRect())
                      .adjusted(-1, -1, 1, 1));
    // These start positions are the base from which itemChange works out how far the others must
    // follow.
    m_pressPoint = event->scenePos();
    m_startPos = scenePos();
    if (win)
        win->posizioniIniziali(this);
}

void CTipoSolSpezRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // Movement without an accepted press is not passed on, so it cannot drag the element.
    if (!m_pressed)
        return;
    Documento* win = myDocument();
    if (win && !win->currentStateId(this))
        event->ignore();
    QGraphicsPolygonItem::mouseMoveEvent(event);
}

void CTipoSolSpezRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    for (RectHandle* grip : gripsOf(this))
        grip->setSelected(false);
    if (win) {
        // A frame of the 3D view is asked for only when that view is present and the element is a
        // slab or a roof.
        if (vista3D()->presente() && (m_tipo3D == solaio || m_tipo3D == tetto))
            win->finestra()->usaRenderOneFrame();
        ShapeGrips::restoreMoveLater(win);
    }
    QGraphicsPolygonItem::mouseReleaseEvent(event);
    auto* s = ScenaDocumento::di(scene());
    // With Shift its grips take its selection: they stand as items.
    if (s && s->m_shiftPressed && isSelected())
        ensureHandles();
    // The grips are fetched again because ensureHandles may just have made them. With Shift they
    // take the selection state of the element.
    for (RectHandle* grip : gripsOf(this)) {
        grip->setFlag(QGraphicsItem::ItemIsMovable, true);
        if (s && s->m_shiftPressed)
            grip->setSelected(isSelected());
    }
    if (s)
        s->grafica()->update();
    // The press is over: later moves of the polygon (a command, an undo)
    // must not drag the group of this press along.
    m_pressed = false;
}

void CTipoSolSpezRec::alzaPerSelezione(bool up)
{
    ShapeGrips::raiseForSelection(this, up, m_zPrimaDellaSelezione);
}

QVariant CTipoSolSpezRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* win = myDocument();
    auto* s = ScenaDocumento::di(scene());
    // Outside a press this only refreshes what depends on the position; the others are moved along
    // only while m_pressed is set.
    if (change == ItemPositionHasChanged) {
        updatePositionChanged();
        if (m_pressed && win) {
            // The shift sent is the step since the last change, not the whole distance: positions
            // 0, 5 and 8 send 5 and then 3. Without renewing m_startPos the group would run ahead.
            m_currentPos = scenePos();
            win->muoviAssieme(this, m_currentPos - m_startPos);
            m_startPos = m_currentPos;
            win->finestra()->usaRenderOneFrame();
        }
    } else if (change == ItemSelectedChange && win) {
        // At this point the selection has not changed yet, and the value returned decides whether
        // it will.
        const bool selecting = value.toBool();
        if (!selecting)
            alzaPerSelezione(false);
        // Selection is refused during a zoom window, for a part of a CTipoObjRec, and when the
        // state does not admit the element. Returning here also keeps the panel and the raise from
        // reacting to a selection that does not happen.
        if (selecting
            && ((s && s->sceneMode == kZoomWindow)
                || (parentItem() && qgraphicsitem_cast<CTipoObjRec*>(parentItem()))
                || !win->currentStateId(this)))
            return QGraphicsPolygonItem::itemChange(change, QVariant(false));
        win->aggiornaSubito3D = false;
        if (s && !win->selezioneRidisegnataIntera)
            s->grafica()->update(mapRectToScene(m_selectionPolygon.boundingRect() | childrenBoundingRect()
                                                | ManiglieDipinte::area(this))
                                     .adjusted(-1, -1, 1, 1));
        // The page follows a selection of one, once the change is over.
        win->annotaSelezione(this, selecting, kSolspez);
        ShapeGrips::riempiDopoSelezione(win, ScenaDocumento::graficaDi(s), this, kPoligonoPanel);
        alzaPerSelezione(selecting);
    } else if (change == ItemSelectedHasChanged && win) {
        // The work that needs the final selection state waits for this second notice.
        mostraSelezione3D(value.toBool());
        if (value.toBool()) {
            maniglieAllaSelezione();
            // Picked alone, an area whose measures wait makes them.
            if (win->m_statoSelezione != kMista && !win->selezioneInBlocco)
                EtichetteAlBisogno::fai(this);
        } else {
            // The strokes kept for the selection go with it.
            m_tratto.reset();
            // Holes keep their strokes while the shape around them is selected, so they are
            // released together with it.
            for (CTipoSolSpezRec* hole : holes())
                hole->m_tratto.reset();
            if (s)
                s->programmaControlloManiglie(this);
        }
    }
    return QGraphicsPolygonItem::itemChange(change, value);
}

void CTipoSolSpezRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    // The callback uses the press of QGraphicsItem, not the one of this class, so m_pressed is not
    // set and no group move begins.
    Documento::apriPannello(myDocument(), kPoligonoPanel,
                            [this, event] { QGraphicsItem::mousePressEvent(event); });
}
