// How an object takes part in the selection: the window's list and kind,
// the lift above the rest while selected, the moves it hands to the other
// selected elements, and the double click that opens its page.
#include "elements/ctipoobjrec.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "elements/shapegrips.h"
#include "document/scenadocumento.h"

QVariant CTipoObjRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* win = myDocument();
    auto* s = ScenaDocumento::di(scene());
    if (change == ItemPositionHasChanged) {
        m_currentScenePos = scenePos();
        if (m_followMoves && m_inPressione && win) {
            win->muoviAssieme(this, m_currentScenePos - m_lastScenePos);
            win->finestra()->usaRenderOneFrame();
        }
        m_lastScenePos = m_currentScenePos;
        updatePositionChanged();
    } else if (change == ItemSelectedChange && win) {
        const bool selecting = value.toBool();
        if (selecting) {
            if ((s && s->sceneMode == kZoomWindow) || !win->currentStateId(this)
                || qgraphicsitem_cast<CTipoObjRec*>(parentItem()))
                return QGraphicsItemGroup::itemChange(change, QVariant(false));
            win->aggiornaSubito3D = false;
        }
        win->annotaSelezione(this, selecting, kOggetto);
        ShapeGrips::riempiDopoSelezione(win, ScenaDocumento::graficaDi(s), this, kOggettoPanel);
        ShapeGrips::raiseForSelection(this, selecting, m_zPrimaDellaSelezione);
    } else if (change == ItemSelectedHasChanged) {
        mostraSelezione3D(value.toBool());
        const bool selected = value.toBool();
        // Its floor draws its grips while it is selected; items stand only
        // where one is used.
        if (selected) {
            recalculateHandles();
            maniglieAllaSelezione();
        } else if (getNumHandleselected() == 0) {
            removeHandles();
        }
        if (LabelGraphics* width = label(0))
            width->setVisible(selected);
    }
    return QGraphicsItemGroup::itemChange(change, value);
}

void CTipoObjRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    Documento* win = myDocument();
    const bool before = win && win->selezionaTutto;
    if (win)
        win->selezionaTutto = true;
    Documento::apriPannello(win, kOggettoPanel,
                            [this, event] { QGraphicsItemGroup::mousePressEvent(event); });
    if (win)
        win->selezionaTutto = before;
}
