// Moves that reshape no drawn element: the zoom, drawing-area and text
// rectangles, the measure label, the click tools' snapping and cursors, and
// the rubber band, which can also take the elements it crosses.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <cmath>

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>

#include "document/documento.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipielementi.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementkinds.h"
#include "elements/recthandle.h"
#include "scene/textwithbackground.h"

namespace {

// Answers pointer moves according to the scene's mode: it resizes the guide rectangle, rewrites
// the measure label, snaps the point and picks cursors, and turns the selection band into a
// selection of elements and their grips. The handlers share morigPoint as the fixed start and
// mcurrentPos as the moving end, which muoviSelezione refreshes in the snapping modes. Within
// bandaElastica, m_faseTracRect must be set before crossed elements are gathered.
bool stessoRettangolo(const QRectF& a, const QRectF& b)
{
    // qFuzzyCompare is relative, so a tiny difference from 0 would count as a change; adding 1 to
    // both sides gives values near 0 a usable tolerance.
    return qFuzzyCompare(a.x() + 1, b.x() + 1) && qFuzzyCompare(a.y() + 1, b.y() + 1)
           && qFuzzyCompare(a.width() + 1, b.width() + 1) && qFuzzyCompare(a.height() + 1, b.height() + 1);
}

// Counter-clockwise with y up, 0 to below 360.
qreal angoloSchermo(QPointF p1, QPointF p2)
{
    // Coincident points also end here and give 0.
    if (p1.y() == p2.y())
        return p2.x() < p1.x() ? 180 : 0;
    const qreal dx = p2.x() - p1.x();
    // The arctangent covers only the right half-plane, so a leftward line gains 180. From (0, 0)
    // to (-1, 1), down and left on screen, it gives 45 and then 225; straight down gives -90 and
    // then 270.
    qreal a = dx == 0 ? (p1.y() > p2.y() ? 90 : -90) : std::atan((p1.y() - p2.y()) / dx) * 180 / M_PI;
    if (dx < 0)
        a += 180;
    if (a < 0)
        a += 360;
    return a;
}

} // namespace

// A grip is selected as an item of its own, so the kind is read from the parent of the single
// selected item.
bool Scene::gripDiSegmentoOMuro()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.size() != 1)
        return false;
    const QGraphicsItem* parent = selected.first()->parentItem();
    return ElementKinds::is(parent, TYPE_SEGMENTI) || ElementKinds::is(parent, TYPE_WALL);
}

// True means that the current mode owns the move, even when there is no rectangle to resize yet;
// false leaves the move to other handling.
bool Scene::muoviRettangoloZoom()
{
    Documento* win = m_mainWin;
    const bool text = sceneMode == kDrawText && win->modoOperativoTesti == modoTestoRect && win->modoDisegno;
    if (sceneMode == kZoomWindow || sceneMode == kAreaDisegno)
        showCursor(m_ZoomCur);
    else if (text)
        showCursor(QCursor(Qt::ArrowCursor));
    else
        return false;
    if (!m_zoomRectItem)
        return true;
    if (!text) {
        m_zoomRectItem->setRect(
            QRectF(m_zoomRectItem->mapFromScene(morigPoint), m_zoomRectItem->mapFromScene(mcurrentPos)));
        return true;
    }
    // The text's frame opens only down and to the right of its corner.
    if (textToDraw) {
        // Both points are mapped into the text's own axes, so on a rotated text "down and to the
        // right" follows its rotation. The subtraction cancels the text's position.
        const QPointF local = textToDraw->mapFromScene(mcurrentPos) - textToDraw->mapFromScene(morigPoint);
        if (local.x() > 1 && local.y() > 1) {
            // The rotation must be set before the corners are mapped, because mapFromScene takes
            // it into account.
            m_zoomRectItem->setRotation(win->defaultText()->rotation());
            m_zoomRectItem->setRect(
                QRectF(m_zoomRectItem->mapFromScene(morigPoint), m_zoomRectItem->mapFromScene(mcurrentPos)));
        }
    }
    return true;
}

void Scene::muoviMisura(QGraphicsSceneMouseEvent* event)
{
    if (!m_label_Measure)
        return;
    Documento* win = m_mainWin;
    const QPointF p1 = morigPoint;
    const QPointF p2 = mcurrentPos;
    const bool alt = event->modifiers() & Qt::AltModifier;
    // Scene y grows downwards, so the vertical difference is reversed to make upward positive:
    // from y 10 to y 4 it reads 6.
    const QString text = testoEtichettaMisura(win, alt, DistanzaPtPtDbl(p1, p2), p2.x() - p1.x(),
                                              p1.y() - p2.y(), angoloSchermo(p1, p2));
    // Centred above the pointer.
    const QRectF box = m_label_Measure->mapRectToScene(m_label_Measure->boundingRect());
    // A label 50 wide and 20 high goes 25 to the left of the pointer and 24 above it, which leaves
    // a gap of 4.
    m_label_Measure->setPos(event->scenePos() - QPointF(box.width() / 2, box.height() * 1.2));
    m_label_Measure->setPlainText(text);
}

void Scene::muoviSelezione(QGraphicsSceneMouseEvent* event)
{
    switch (sceneMode) {
    case kSelectObject:
    case kSetOrigin:
    case kSetClickMouseRotation:
    case kSetClickMouseReversal:
    case kSetClickMouseDeformation:
    case kSetClickMouseRototrasla_1:
    case kSetClickMouseRototrasla_2:
    case kSetClickMouseRototrasla_3:
    case kSetClickMouseRototrasla_4:
    case kSetTrim:
    case kMakeHole:
    case kSecchielloClick:
    case kSecchielloRettangolo:
    case kSecchielloEntrambi:
        // Snapping shows its own cursor.
        mcurrentPos = aggiustaPunto(morigPoint, event->scenePos(), m_tipoSel, nullptr, 1);
        // Called after the snap because it sizes the bucket's guide from mcurrentPos; outside the
        // two rectangle modes of the bucket it returns at once.
        muoviSecchiello();
        break;
    case kDrawDimension:
        if (event->buttons() == Qt::LeftButton)
            break;
        showCursor(m_SelCur);
        break;
    case kTraslaDisegno: showCursor(QCursor(Qt::OpenHandCursor)); break;
    case kSetStretch: showCursor(m_stretch); break;
    default: showCursor(m_SelCur); break;
    }
}

void Scene::bandaElastica(QGraphicsSceneMouseEvent* event)
{
    Documento* win = m_mainWin;
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool bucket = sceneMode == kSecchielloRettangolo || sceneMode == kSecchielloEntrambi;
    const bool stretch = sceneMode == kSetStretch && lineToDraw;
    if (!m_faseInserimento && stretch)
        muoviStiramento();
    if (!m_faseInserimento && !bucket && !stretch) {
        m_faseTracRect = false;
        // A band equal to the stored m_rectSel is no new band, so the flag stays false and the
        // gathering below is skipped.
        if (!stessoRettangolo(selectionArea().boundingRect(), m_rectSel)) {
            m_faseTracRect = true;
            win->selezioneSenzaClick = !(mods & Qt::AltModifier);
        }
        // The toolkit drags the grabbed items to the snapped point.
        event->setScenePos(mcurrentPos);
    }
    // Crossed elements are taken only during a left-button drag, with Alt held or the window's
    // option on; otherwise the toolkit's own selection stands.
    if (!m_faseTracRect || !(event->buttons() & Qt::LeftButton)
        || (!(mods & Qt::AltModifier) && !win->finestra()->includiIntersecati()))
        return;
    const QRectF band = selectionArea().boundingRect();
    // Selected one by one: the page waits for the whole band.
    m_selezioneInCorso = true;
    // The selection is rebuilt on each move, so an element the band no longer crosses drops out;
    // Shift keeps what was already selected.
    if (!(mods & Qt::ShiftModifier))
        clearSelection();
    const QList<QGraphicsItem*> crossed = items(band, Qt::IntersectsItemShape);
    for (QGraphicsItem* item : crossed) {
        auto* element = dynamic_cast<CTipiElementi*>(item);
        if (!element || !isElementoPrincipale(item) || !item->isVisible() || !item->isEnabled())
            continue;
        element->selectItem();
        // Every grip of it is taken: they stand as items.
        element->ensureHandles();
        // Read after ensureHandles, so that grips created by that call are in this copied list.
        const QList<QGraphicsItem*> children = item->childItems();
        for (QGraphicsItem* child : children) {
            if (qgraphicsitem_cast<RectHandle*>(child))
                child->setSelected(true);
        }
    }
    m_selezioneInCorso = false;
    riempiPannelloRichiesto();
}
