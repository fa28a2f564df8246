/*
 * Takes a floor out of the drawing and puts it back. redo hides it, marks it deleted and removes
 * it from mainHdl, keeping the active index and the sheets' entries; undo uses both to restore the
 * former state. The floor is not freed here: the destructor hands it to the window's garbage set.
 */
#include "scene/deletelayer.h"
#include "document/finestradocumento.h"

#include <algorithm>

#include <QGraphicsScene>
#include <QObject>

#include "document/documento.h"
#include "document/scenadocumento.h"
#include "elements/ctipolucrec.h"

DeleteLayer::DeleteLayer(CTipoLucRec* layer, QGraphicsScene* scene, int index, QUndoCommand* parent)
    : QUndoCommand(parent)
    , myLayer(layer)
    , myGraphicsScene(scene)
    , indice(index)
{
    setText(QObject::tr("Cancella piano"));
}

DeleteLayer::~DeleteLayer()
{
    // A floor not marked deleted is in use, as after an undo, and is left alone.
    if (!myLayer || !myLayer->deleted())
        return;
    if (myLayer->scene())
        myLayer->scene()->removeItem(myLayer);
    Documento* win = ScenaDocumento::documentoDi(myGraphicsScene);
    if (win)
        win->m_garbageCollector.insert(myLayer);
}

void DeleteLayer::redo()
{
    if (!myLayer)
        return;
    myLayer->setVisibile(false);
    myLayer->hide();
    myLayer->setDeleted(true);
    myLayer->setEnabled(false);
    if (myGraphicsScene)
        myGraphicsScene->update();
    Documento* win = ScenaDocumento::documentoDi(myGraphicsScene);
    if (!win)
        return;
    if (indice >= 0 && indice < win->mainHdl.size()) {
        // Kept before the index moves, since the new value alone cannot tell which floor was
        // active.
        activeBefore = win->pnAtt;
        win->mainHdl.removeAt(indice);
        // The active floor stays the same sheet, or the nearest one left.
        if (win->pnAtt > indice)
            --win->pnAtt;
        // With 4 floors, deleting 1 while 3 is active gives 2, the same floor; deleting 3 itself
        // gives 2, the new last one. An empty list gives 0.
        win->pnAtt = std::clamp(win->pnAtt, 0, std::max(0, int(win->mainHdl.size()) - 1));
        // The sheets lose the floor's entries and the others follow their
        // floors' new places.
        impaginazioni = win->finestra()->togliImpaginazioni(myLayer);
        win->finestra()->aggiornaMenuPiani();
        win->finestra()->aggiornaPiani(false);
    }
}

void DeleteLayer::undo()
{
    if (!myLayer)
        return;
    myLayer->setVisibile(true);
    myLayer->show();
    myLayer->setDeleted(false);
    myLayer->setEnabled(true);
    if (myGraphicsScene)
        myGraphicsScene->update();
    Documento* win = ScenaDocumento::documentoDi(myGraphicsScene);
    if (!win)
        return;
    const int at = std::clamp(indice, 0, int(win->mainHdl.size()));
    win->mainHdl.insert(at, myLayer);
    if (activeBefore >= 0)
        win->pnAtt = activeBefore;
    // After the insert there is at least one floor, so the upper bound cannot fall below 0.
    win->pnAtt = std::clamp(win->pnAtt, 0, int(win->mainHdl.size()) - 1);
    // Comes once the floor is back in its place. The entries are moved out, and the next redo
    // collects them anew.
    win->finestra()->rendiImpaginazioni(std::move(impaginazioni));
    win->finestra()->aggiornaMenuPiani();
    win->finestra()->aggiornaPiani(false);
}
