// The rectangle tool, by drag or by two clicks.
#include "scene/scene.h"

#include <cmath>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/elementkinds.h"
#include "scene/addcommand.h"

// Takes a rectangle from press to release. The press copies the default rectangle and parks the
// copy in rectToDraw, moves resize it around or away from its origin, and the release either
// discards it or hands it to the undo stack. Because rectToDraw is the one link between the three
// steps, a second press while it is set creates nothing.
void Scene::premiRettangolo(CTipoLucRec* floor)
{
    setMorigPoint(mcurrentPos);
    if (circleToDraw || arcToDraw || rectToDraw || stairToDraw)
        return;
    Documento* win = m_mainWin;
    QGraphicsItem* parent = floor;
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.size() == 1 && ElementKinds::is(selected.first(), TYPE_IMMAGINI))
        parent = selected.first();
    // A copy of the default through its record: every property the page
    // set there, thickness, line type and border flags included.
    auto* r = new CTipoRetRec(win->defaultRect(), parent);
    r->setMyDocument(win);
    // Transform and position are cleared before the mapping below, since mapFromScene depends on
    // both; a later reset would shift the corner just computed.
    r->setTransform(QTransform());
    r->setPosNoSignal(QPointF());
    const QPointF at = r->mapFromScene(mcurrentPos);
    r->setOrigine(at);
    r->setRect(QRectF(at, QSizeF(0, 0)));
    m_faseTracRect = true;
    r->addLabels();
    m_faseTracRect = false;
    r->setIsTracing(true);
    prossimoZ(r);
    rectToDraw = r;
    if (sceneMode == kSetClickMouseRect_1)
        setMode(kSetClickMouseRect_2);
}

void Scene::muoviRettangolo()
{
    CTipoRetRec* r = rectToDraw;
    if (!r)
        return;
    const QPointF cursor = r->mapFromScene(mcurrentPos);
    const QPointF centre = r->origine();
    if (m_tipoRettangolo == kRettangoloCentro) {
        const qreal dx = std::fabs(cursor.x() - centre.x());
        const qreal dy = std::fabs(cursor.y() - centre.y());
        // The origin stays the centre: with it at (10, 10) and the cursor at (13, 8), dx is 3 and
        // dy is 2, giving a 6 by 4 rectangle from (7, 8).
        r->setRect(QRectF(centre.x() - dx, centre.y() - dy, 2 * dx, 2 * dy));
    } else if (m_tipoRettangolo == kRettangoloDiagonale) {
        r->setRect(utility::orientedRectF(centre, cursor));
    }
    m_faseTracRect = true;
    r->updateLabels();
    m_faseTracRect = false;
    update();
}

void Scene::rilasciaRettangolo()
{
    Documento* win = m_mainWin;
    CTipoRetRec* r = rectToDraw;
    // A press without a drag leaves a zero-size rectangle, which is dropped without an undo step.
    if (r->rect().width() <= 0 || r->rect().height() <= 0) {
        scartaElementoInCorso(r);
    } else {
        rectToDraw = nullptr;
        r->aggiornaPos();
        r->addHandles();
        r->addLabels();
        r->setSelectableMovable();
        r->setIsTracing(false);
        win->pushUndoCommand(new AddCommand(r, this, r->parentItem(), true));
        r->setSelectedAll();
    }
    rectToDraw = nullptr;
    Documento::riempiPannello(win, kRettangoloPanel);
    avanzaPunti();
}
