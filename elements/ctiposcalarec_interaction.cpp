// The stair's own mouse handling and its bookkeeping of selection and moves.
#include "document/finestradocumento.h"
#include "elements/ctiposcalarec.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/figlielemento.h"
#include "elements/shapegrips.h"
#include "document/scenadocumento.h"

// Handles the stair's press, drag and release, and keeps selection and group moves in step. A
// press stores the scene position and raises m_trascinando; Qt's own move handling then shifts the
// item, and itemChange passes each shift on to muoviAssieme until the release lowers the flag.
// Selection reaches itemChange twice: before the change, when it can be refused and is recorded,
// and after it, when grips and 3D highlighting follow.
void CTipoScalaRec::ridisegnaConFigli()
{
    if (QGraphicsScene* s = scene())
        s->update(FigliElemento::sceneArea(this));
}

void CTipoScalaRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    pressedOnce = true;
    // A stair already selected is not checked again; an unselected one that the document refuses
    // ignores the press, so Qt offers it to the item beneath.
    if (isSelected()) {
        updateLabels();
    } else if (win && !win->currentStateId(this)) {
        event->ignore();
        return;
    }
    m_trascinando = true;
    QGraphicsRectItem::mousePressEvent(event);
    pressPoint = event->scenePos();
    // Starting point for the first step in itemChange; an old value would make the group jump by
    // whatever the stair moved since its last drag.
    lastScenePos = scenePos();
    if (win)
        win->posizioniIniziali(this);
}

void CTipoScalaRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!pressedOnce)
        return;
    Documento* win = myDocument();
    auto* s = scene();
    // The move is dropped only if the document refuses the stair and nothing is selected.
    if (win && !win->currentStateId(this) && s && s->selectedItems().isEmpty()) {
        event->ignore();
        return;
    }
    QGraphicsRectItem::mouseMoveEvent(event);
}

void CTipoScalaRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    if (win) {
        win->finestra()->usaRenderOneFrame();
        ShapeGrips::restoreMoveLater(win);
    }
    QGraphicsRectItem::mouseReleaseEvent(event);
    // Comes after Qt's release handler, which can itself still change the selection.
    ShapeGrips::gripsFollowSelection(this);
    ridisegnaConFigli();
    // Later moves (a command, an undo) must not drag the group of this press.
    m_trascinando = false;
}

QVariant CTipoScalaRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* win = myDocument();
    auto* s = ScenaDocumento::di(scene());
    if (change == ItemRotationHasChanged) {
        updateRotationChanged();
    } else if (change == ItemPositionHasChanged) {
        if (m_trascinando && win) {
            currentScenePos = scenePos();
            // Passes on the step, not the total: scene x going 10, 14, 19 gives steps of 4 and 5.
            win->muoviAssieme(this, currentScenePos - lastScenePos);
            lastScenePos = currentScenePos;
            win->finestra()->usaRenderOneFrame();
            updatePositionChanged();
        }
    } else if (change == ItemSelectedChange && win) {
        // isSelected() still holds the old state here; the new one is in value.
        const bool selecting = value.toBool();
        // Only a selection is refused: a deselection answered "not selected"
        // would happen all the same, without its bookkeeping and lowering.
        if (selecting
            && ((s && s->sceneMode == kZoomWindow) || !win->currentStateId(this)
                || (parentItem() && parentItem()->type() == QGraphicsItem::UserType + TYPE_OGGETTI)))
            return QGraphicsRectItem::itemChange(change, QVariant(false));
        win->aggiornaSubito3D = false;
        ridisegnaConFigli();
        win->annotaSelezione(this, selecting, kStair);
        ShapeGrips::riempiDopoSelezione(win, ScenaDocumento::graficaDi(s), this, kScalaPanel);
        ShapeGrips::raiseForSelection(this, selecting, m_zPrimaDellaSelezione);
    } else if (change == ItemSelectedHasChanged && win) {
        mostraSelezione3D(value.toBool());
        // Selecting sets up the grips at once, while deselecting only schedules a check with the
        // scene.
        if (value.toBool())
            maniglieAllaSelezione();
        else if (s)
            s->programmaControlloManiglie(this);
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void CTipoScalaRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    // The callback keeps a bare pointer to the event, so it may run only while this handler does.
    Documento::apriPannello(myDocument(), kScalaPanel,
                            [this, event] { QGraphicsRectItem::mousePressEvent(event); });
}
