// Editing a wall in plan: the corner grips, the length label and the end
// markers, and the wall's own selection and mouse handling.
#include "document/finestradocumento.h"
#include "core/utility.h"
#include "elements/ctipomurrec.h"
#include "elements/figlielemento.h"
#include "elements/floorpainteffect.h"
#include "elements/floorwalls.h"

#include <cmath>

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include "document/documento.h"
#include "core/myformatter.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoobjrec.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/recthandle.h"
#include "elements/shapegrips.h"
#include "document/scenadocumento.h"

void CTipoMurRec::aggiustaLineaPerp(int k, QPointF& p)
{
    const QPointF scenePoint = mapToScene(p);
    const bool frontCorner = k == 0 || k == 1;
    // A corner dragged past the opposite face would turn the wall inside out.
    if (frontCorner ? Destra(scenePoint, lineScene(kBack)) : Destra(scenePoint, lineScene(kFront))) {
        p = k == 0   ? m_lines[kFront].p1()
            : k == 1 ? m_lines[kFront].p2()
            : k == 2 ? m_lines[kBack].p1()
                     : m_lines[kBack].p2();
        return;
    }
    const double oldLength = line().length();
    const bool firstEnd = k == 1 || k == 2;
    QPointF p1 = line().p1();
    QPointF p2 = line().p2();
    QPointF& e = firstEnd ? p1 : p2;
    const double a = line().angle() * M_PI / 180;
    const QPointF u(std::cos(a), -std::sin(a));
    const QPointF n(std::sin(a), std::cos(a));
    const QPointF v = p - e;
    double t = v.x() * u.x() + v.y() * u.y();
    double w = v.x() * n.x() + v.y() * n.y();
    if (std::sin(a) == 0) {
        t = v.x();
        w = v.y();
    }
    e += t * u;
    const double h = m_spessP[0];
    const double g = (std::fabs(w) - h) / 2;
    setSpessP(h + g, h + g);
    // The dragged face goes through p, the opposite face stays.
    const QPointF shift = frontCorner ? g * n : -g * n;
    p1 += shift;
    p2 += shift;
    setP1P2Scene(mapToScene(p1), mapToScene(p2));
    if (firstEnd && !getListOpening().isEmpty())
        offsetOpening(line().length() - oldLength);
    updateSelectionPolygon(kCentrato);
}

void CTipoMurRec::removeAllLabel()
{
    FigliElemento::removeChildLabels(this);
    m_label = nullptr;
}

void CTipoMurRec::addLabels()
{
    // The label in place is set anew: taking one out of the scene repaints
    // the whole scene.
    LabelGraphics* kept = nullptr;
    int labels = 0;
    for (QGraphicsItem* child : childItems()) {
        if (auto* label = qgraphicsitem_cast<LabelGraphics*>(child)) {
            ++labels;
            kept = label;
        }
    }
    if (labels != 1 || kept != m_label)
        kept = nullptr;
    if (!kept)
        removeAllLabel();
    Documento* win = myDocument();
    // Kept at its screen size whatever the zoom and the wall's own scale.
    qreal viewScale = 1;
    if (scene() && !scene()->views().isEmpty())
        viewScale = scene()->views().first()->transform().m11();
    const QTransform own = transform();
    const qreal ownScale = std::sqrt(own.m11() * own.m11() + own.m12() * own.m12());
    const qreal s = (viewScale != 0 && ownScale != 0) ? 1 / (viewScale * ownScale) : 1;

    LabelGraphics* label = kept ? kept : new LabelGraphics(this);
    label->setMyDocument(win);
    label->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_label = label;
    const qreal length = lineScene(kBack).length();
    label->setPlainText(win && win->FormatLunghezza() ? win->FormatLunghezza()->formatReal(length)
                                                      : QString::number(length));
    const qreal a = line().angle();
    const QPointF m = line().center();
    const QRectF r = label->boundingRect();
    QTransform t;
    t.translate(m.x(), m.y());
    // Never upside down.
    t.rotate((a > 90 && a < 270) ? 180 - a : -a);
    t.translate(-r.width() * s / 2, -r.height() * s - m_spessP[1]);
    t.scale(s, s);
    label->setTransform(t);
}

void CTipoMurRec::updateMarkers()
{
    const bool sends = flags() & QGraphicsItem::ItemSendsGeometryChanges;
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        auto* marker = qgraphicsitem_cast<MyMarkerGraphicItem*>(child);
        if (!marker)
            continue;
        marker->setPosNoSignal(marker->index() == 1 ? line().p2() : line().p1());
        marker->update();
    }
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
}

void CTipoMurRec::alzaPerSelezione(bool up)
{
    if (up && zValue() < kZValueInAltoCfr) {
        m_zPrimaDellaSelezione = zValue();
        setZValue(zValue() + kzValueInAlto);
    } else if (!up && zValue() > kZValueInAltoCfr) {
        setZValue(zStabile());
    }
}

qreal CTipoMurRec::zStabile() const
{
    const qreal z = zValue();
    if (z <= kZValueInAltoCfr)
        return z;
    // Adding and taking off the raise would round away the low digits of
    // the z: the one kept at the raise comes back while it still applies.
    if (z == m_zPrimaDellaSelezione + kzValueInAlto)
        return m_zPrimaDellaSelezione;
    return z - kzValueInAlto;
}

QVariant CTipoMurRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    FloorPaintEffect::noteChildChange(this, change);
    // Filed under the new parent at once, in the order the parent stacks it.
    if (change == ItemParentHasChanged)
        FloorWalls::aggiorna(this);
    Documento* win = myDocument();
    auto* s = ScenaDocumento::di(scene());
    if (change == ItemSelectedChange && win) {
        // A grip of the wall is being dragged: the wall keeps its state.
        if (m_noChange)
            return QVariant(false);
        const bool selecting = value.toBool();
        win->aggiornaSubito3D = false;
        if (!selecting)
            alzaPerSelezione(false);
        if (selecting
            && ((s && s->sceneMode == kZoomWindow)
                || (parentItem() && qgraphicsitem_cast<CTipoObjRec*>(parentItem()))
                || !win->currentStateId(this)))
            return QVariant(false);
        if (s)
            s->grafica()->update(FigliElemento::sceneArea(this));
        if (m_itemChangeSelection)
            win->annotaSelezione(this, selecting, kMuro);
        // The page shows the wall when it is the one item selected.
        if (m_itemChangeSelection && selecting)
            ShapeGrips::riempiDopoSelezione(win, ScenaDocumento::graficaDi(s), this, kMuroPanel);
        alzaPerSelezione(selecting);
    } else if (change == ItemSelectedHasChanged && win) {
        mostraSelezione3D(value.toBool());
        if (value.toBool())
            maniglieAllaSelezione();
        else if (s)
            s->programmaControlloManiglie(this);
    } else if ((change == ItemPositionHasChanged || change == ItemTransformHasChanged) && win) {
        updatePositionChanged();
        if (m_mousePressed) {
            m_currentScenePos = scenePos();
            win->muoviAssieme(this, m_currentScenePos - m_pressItemPos);
            m_pressItemPos = m_currentScenePos;
            win->finestra()->usaRenderOneFrame();
        }
    }
    return QGraphicsLineItem::itemChange(change, value);
}

void CTipoMurRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    m_mousePressed = true;
    if (isSelected()) {
        updateLabels();
    } else if (win && !win->currentStateId(this)) {
        event->ignore();
        m_mousePressed = false;
        return;
    }
    QGraphicsLineItem::mousePressEvent(event);
    m_pressScenePos = event->scenePos();
    m_pressItemPos = scenePos();
    if (win)
        win->posizioniIniziali(this);
}

void CTipoMurRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<RectHandle*>(child))
            child->setSelected(false);
    }
    if (win) {
        win->finestra()->usaRenderOneFrame();
        ShapeGrips::restoreMoveLater(win);
    }
    QGraphicsLineItem::mouseReleaseEvent(event);
    auto* s = ScenaDocumento::di(scene());
    if (s && s->m_shiftPressed) {
        // Its grips take its selection: they stand as items.
        if (isSelected())
            ensureHandles();
        for (QGraphicsItem* child : childItems()) {
            if (qgraphicsitem_cast<RectHandle*>(child))
                child->setSelected(isSelected());
        }
    }
    // The press is over: later moves of the wall (a command, an undo) must
    // not drag the group of this press along.
    m_mousePressed = false;
}

void CTipoMurRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    setCurrentLayer(this);
    if (win) {
        win->selezionaTutto = true;
        win->finestra()->scegliStrumentoMuri();
        win->finestra()->controlloLarghezzaPannello();
    }
    QGraphicsLineItem::mousePressEvent(event);
    if (win)
        win->selezionaTutto = false;
}
