// The dimension chain's editing: grips, dragging, selection, transforms,
// point deletion and the conversions into segments and texts.
#include "elements/manigliedipinte.h"
#include "elements/ctipoquoterec.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QTextDocument>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/figlielemento.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "elements/shapetransforms.h"
#include "document/scenadocumento.h"

namespace {


// The foot of the perpendicular from p onto the line; p itself for a line
// of no length, which has no direction to project along.
QPointF piede(const QLineF& line, const QPointF& p)
{
    return line.length() > 0 ? utility::orthogonalProjection(line, p) : p;
}

} // namespace

// --- grips ---

void CTipoQuoteRec::descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF&) const
{
    // A grip's index is the index of its point, and handlePositionChange relies on that. Positions
    // are in the chain's own coordinates, and the area is ignored: every point gets its grip.
    const QPolygonF p = polygon();
    for (int i = 0; i < p.size(); ++i)
        out.append(DescrizioneManiglia{i, p.at(i), 10000});
}

void CTipoQuoteRec::addHandles()
{
    ManiglieDipinte::rifai(this);
}

void CTipoQuoteRec::updateHandles()
{
    ManiglieDipinte::aggiorna(this);
}

void CTipoQuoteRec::handlePositionChange(QPointF snapStart, QPointF newPos, RectHandle* grip)
{
    QPolygonF p = polygon();
    // A missing grip, an index outside the polygon or a chain with no line to slide along ends the
    // move before anything changes.
    if (!grip || p.size() < 2 || grip->index() < 0 || grip->index() >= p.size())
        return;
    TipoSelezione kind = kNulla;
    ScenaDocumento* s = getScene();
    // Snapping works in scene coordinates; the result is then brought into the chain's own, in
    // which the polygon is kept.
    const QPointF q = mapFromScene(s ? s->aggiustaPunto(snapStart, newPos, kind, this, 1) : newPos);
    // A point slides along the chain's own line only.
    p[grip->index()] = piede(QLineF(p.first(), p.last()), q);
    setPolygon(p);
    createSelectionPolygon();
    // While the flag is off, setPos sends the grip no position notice, which keeps this method's
    // own move from being reported as another one. The flag returns to its former state once
    // labels and markers have followed.
    const bool sends = grip->flags() & QGraphicsItem::ItemSendsGeometryChanges;
    grip->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    grip->setPos(q);
    updateLabels();
    updateMarkers();
    grip->setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
}

// --- mouse and selection ---

void CTipoQuoteRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPolygonF p = polygon();
    if (bloccato() || p.size() < 2)
        return;
    const QPointF p0 = mapToScene(p.first());
    // This is a difference of two scene points, hence a direction free of the chain's position.
    const QPointF direction = mapToScene(p.last()) - p0;
    TipoSelezione kind = kNulla;
    ScenaDocumento* s = getScene();
    const QPointF cursor = s ? s->aggiustaPunto(p0, event->scenePos(), kind, this, 1) : event->scenePos();
    // The chain moves across its own direction only, onto the cursor.
    const QPointF target = piede(QLineF(cursor, cursor + direction), p0);
    // pos() is in the parent's coordinates. Mapping both points and subtracting cancels the
    // parent's offset but keeps its rotation and scale.
    const QPointF step =
        parentItem() ? parentItem()->mapFromScene(target) - parentItem()->mapFromScene(p0) : target - p0;
    const bool sends = flags() & QGraphicsItem::ItemSendsGeometryChanges;
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    setPos(pos() + step);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
}

QVariant CTipoQuoteRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* win = myDocument();
    if (change == ItemSelectedChange && win) {
        const bool selecting = value.toBool();
        ScenaDocumento* s = getScene();
        // Only taking the selection is refused: a refused deselection would
        // leave the chain selected after the selection was cleared.
        if (selecting
            && ((s && s->sceneMode == kZoomWindow) || !win->currentStateId(this)
                || (parentItem() && parentItem()->type() == QGraphicsItem::UserType + TYPE_OGGETTI)))
            return QVariant(false);
        win->aggiornaSubito3D = false;
        if (s)
            s->grafica()->update(FigliElemento::sceneArea(this));
        win->annotaSelezione(this, selecting, kDimension);
        alzaPerSelezione(selecting);
    } else if (change == ItemSelectedHasChanged && value.toBool()) {
        // The grips wait for the notice sent after the change, when the selected state is already
        // in force.
        maniglieAllaSelezione();
    }
    // The call goes straight to the Qt class, so no itemChange of the classes in between sees
    // these notices.
    return QGraphicsPolygonItem::itemChange(change, value);
}

// --- transforms ---

void CTipoQuoteRec::trasformaPunti(const QTransform& t)
{
    QPolygonF p = polygon();
    for (QPointF& point : p)
        point = mapFromScene(t.map(mapToScene(point)));
    setPolygon(p);
}

void CTipoQuoteRec::trasla(qreal dx, qreal dy)
{
    // Only the item moves. Points, labels and markers are relative to it and come along, so
    // nothing needs refreshing.
    setPosNoSignal(pos() + QPointF(dx, dy));
}

void CTipoQuoteRec::rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale)
{
    const QTransform t = ShapeTransforms::rotoTraslazione(centre, translation, angle, scale);
    // Here the points change and the item stays put, so grips, labels, markers and the selection
    // outline each have to be brought after them.
    trasformaPunti(t);
    updateHandles();
    updateLabels();
    updateMarkers();
    updateSelectionPolygon();
}

void CTipoQuoteRec::aggiornaPos()
{
    const QPolygonF p = polygon();
    if (p.isEmpty())
        return;
    // Moves the item's origin onto its first point without moving the drawing. The scene points
    // must be taken before the position changes and mapped back after it. With no parent, an item
    // at (0,0) with points (5,5) and (15,5) ends at (5,5) with points (0,0) and (10,0).
    const QPolygonF inScene = mapToScene(p);
    setPosNoSignal(parentItem() ? parentItem()->mapFromScene(inScene.first()) : inScene.first());
    setPolygon(mapFromScene(inScene));
    updateSelectionPolygon();
    updateHandles();
    updateMarkers();
    updateLabelsFixedTxt();
}

// --- points ---

void CTipoQuoteRec::deletePoligonVertex()
{
    QVector<int> list = vertexList;
    std::sort(list.begin(), list.end());
    // This sorted list without duplicates serves only for counting; the removal below follows the
    // listed order.
    list.erase(std::unique(list.begin(), list.end()), list.end());
    QPolygonF p = polygon();
    const auto valid =
        std::count_if(list.cbegin(), list.cend(), [&p](int i) { return i >= 0 && i < p.size(); });
    // Only indices that name a point count. With three points and the list {0, 2, 9}, two are
    // valid, one point would remain, and the chain is left alone.
    if (p.size() - int(valid) < 2)
        return;
    // In the listed order: every later index above a removed one drops by one.
    QVector<int> order;
    for (int i : qAsConst(vertexList)) {
        if (!order.contains(i))
            order.append(i);
    }
    for (int a = 0; a < order.size(); ++a) {
        const int c = order.at(a);
        if (c < 0 || c >= p.size())
            continue;
        p.remove(c);
        // mz loses the same entry so that its values stay beside their points; the test allows for
        // an mz shorter than the polygon.
        if (c < mz.size())
            mz.remove(c);
        for (int b = a + 1; b < order.size(); ++b) {
            // With the list {1, 3}, removing point 1 turns the 3 into 2, where the former point 3
            // now lies. An index past the end stays past it, since it and the size drop together.
            if (order.at(b) > c)
                --order[b];
        }
    }
    // Point indices have shifted, so grips, labels and markers are made again for the new polygon
    // and not merely moved.
    setPolygon(p);
    addHandles();
    addLabels();
    addMarkers(m_marker);
    createSelectionPolygon();
    update3D();
}

// --- conversions ---

void CTipoQuoteRec::convertToSegments(CTipoLucRec* floor)
{
    const QPolygonF p = getScenePolygon();
    ScenaDocumento* s = getScene();
    Documento* win = myDocument();
    if (!floor || p.size() < 2)
        return;
    // Hands out the scene's highest z and raises it by 0.01, so each new element lies above the
    // one made before it. Without a scene all get 0.
    auto nextZ = [s]() {
        if (!s)
            return 0.0;
        const double z = s->zValueMassimo();
        s->setzValueMassimo(z + 0.01);
        return z;
    };
    QList<CTipoSegRec*> made;
    const int n = p.size();
    for (int k = 0; k < n; ++k) {
        const int j = (k + 1) % n;
        // The step from the last point back to the first is made only for a closed outline: an
        // open chain of four points gives three segments.
        if (j == 0 && !chiuso())
            continue;
        auto* seg = new CTipoSegRec(QLineF(floor->mapFromScene(p.at(k)), floor->mapFromScene(p.at(j))), floor,
                                    nullptr);
        seg->setMyDocument(win);
        seg->setZValue(nextZ());
        seg->setPenSpessore(spessore());
        seg->setPen(pen());
        seg->setTipoLineaIndex(tipoLineaIndex());
        seg->OrdinaEstremi();
        seg->setTerminatore1(m_marker);
        seg->setTerminatore2(m_marker);
        // For trattino and croce the full tick size is used, for other kinds four tenths of it: a
        // size of 20 gives 20 or 8.
        seg->setTerminatoreSize(m_marker == trattino || m_marker == croce ? m_trattini : 0.4 * m_trattini);
        seg->aggiornaPos();
        seg->addMarkers();
        made.append(seg);
    }
    // One tick across the chain at every point.
    const qreal a = QLineF(p.at(0), p.at(1)).angle();
    const qreal half = m_trattini / 2;
    for (const QPointF& point : p) {
        // The tick is centred on the origin and setPosNoSignal then carries it to its point. With
        // a size of 20 and a horizontal chain it runs from (0,10) to (0,-10).
        const QLineF tick(QLineF::fromPolar(half, a - 90).p2(), QLineF::fromPolar(half, a + 90).p2());
        auto* seg = new CTipoSegRec(tick, floor, nullptr);
        seg->setMyDocument(win);
        seg->setPosNoSignal(floor->mapFromScene(point));
        seg->setZValue(nextZ());
        seg->setPenSpessore(spessore());
        seg->setPen(pen());
        seg->aggiornaPos();
        made.append(seg);
    }
    // The segments are already on the floor by now. With undo suspended, or with no window, they
    // stay there without the labels, grips and undo steps given below.
    if (!win || win->sospendiUndoRedo())
        return;
    for (CTipoSegRec* seg : qAsConst(made)) {
        seg->setSelectableMovable();
        seg->addLabels();
        seg->addHandles();
        win->pushUndoCommand(win->scena()->passoAggiungi(seg, seg->scene(), floor, true));
    }
}

void CTipoQuoteRec::convertAttrToTextGen()
{
    Documento* win = myDocument();
    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    // Everything the conversion makes needs the current floor, so without one neither texts nor
    // segments are made.
    if (!floor)
        return;
    const qreal e = win->gPOF.scalaNaturale / 100;
    // A logical size of zero or less would make the division meaningless, so the scale falls back
    // to 1.
    const qreal itemScale = win->pixelCmLogical() > 0 ? 100 / win->pixelCmLogical() : 1;
    QList<CTipoTxtRec*> texts;
    // misure() makes items of any measures held as records, so these are converted too.
    for (LabelGraphics* label : misure()) {
        auto* text = new CTipoTxtRec(floor, win);
        text->setPlainText(label->toPlainText());
        QTransform t = label->transform();
        // The lengths of the transform's two axes are the label's scale whatever its rotation.
        // Dividing by them leaves a scale of e and keeps the turn: with sx 2 and e 0.5 the factor
        // is 0.25, and 2 times 0.25 is 0.5.
        const qreal sx = std::hypot(t.m11(), t.m12());
        const qreal sy = std::hypot(t.m21(), t.m22());
        // A label squashed to nothing gives its text no scale to undo.
        if (sx > 0 && sy > 0)
            t.scale(e / sx, e / sy);
        text->setTransform(t);
        text->setScale(itemScale);
        text->setColorItem(label->getColorItem());
        const QPointF at = scenePos() + label->pos();
        text->setPosNoSignal(floor->mapFromScene(at));
        text->setSelectableMovable();
        text->setFont(label->font());
        text->setTextInteractionFlags(Qt::NoTextInteraction);
        text->document()->setDocumentMargin(2);
        texts.append(text);
    }
    // Each text is an undo step of its own, as each segment is.
    if (!win->sospendiUndoRedo()) {
        for (CTipoTxtRec* text : qAsConst(texts))
            win->pushUndoCommand(win->scena()->passoAggiungi(text, text->scene(), floor, true));
    }
    // The segments come last, so undoing takes them back before the texts. Neither conversion
    // removes the chain itself.
    convertToSegments(floor);
}

void CTipoQuoteRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    Documento::apriPannello(myDocument(), kQuotePanel,
                            [this, event] { QGraphicsPolygonItem::mousePressEvent(event); });
}
