// The end of a lasso: the outline traced free hand selects the elements it
// encloses or crosses and is thrown away; it never becomes a polygon.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"

void Scene::chiudiLasso(CTipoSolSpezRec* outline)
{
    Documento* win = m_mainWin;
    win->finestra()->resetSceneMode();
    sceneMode = previousMode;
    win->modoOperativoPoligoni = win->mdoOperativoCorrente;
    if (CTipoLucRec* floor = win->currentLayer())
        floor->acceptMouseLayer(true);

    const QList<QGraphicsItem*> candidati = win->selezioneIntersecati()
                                                ? collidingItems(outline, Qt::IntersectsItemShape)
                                                : myCollideItems(outline);
    m_previousPoint = morigPoint;
    morigPoint = mcurrentPos;
    // Selecting: in the drawing state the pick filter refuses everything.
    win->modoDisegno = false;

    QList<QGraphicsItem*> presi;
    for (QGraphicsItem* item : candidati) {
        if (item == outline || !isElementoPrincipale(item))
            continue;
        if (win->currentStateId(item))
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        presi.append(item);
    }
    win->setSelezioneInclusi(false);
    win->setSelezioneIntersecati(false);
    // The outline goes before the others are selected: it is no part of the
    // selection they make.
    outline->setSelected(false);
    removeItem(outline);
    outline->setParentItem(nullptr);
    outline->deleteLater();
    polyToDraw = nullptr;
    itemFromSnap = nullptr;
    // The elements refuse what the pick filter refuses.
    for (QGraphicsItem* item : qAsConst(presi))
        item->setSelected(true);

    win->modoDisegno = win->finestra()->pulsanteDisegnaPremuto();
    setModoDisegno(win->modoDisegno);
    m_faseInserimento = false;
    ripristinaSpaziaturaManoLibera();
    selezioneCambiata(false);
    win->finestra()->refreshPanel();
}
