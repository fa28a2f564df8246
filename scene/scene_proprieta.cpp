// The one setter of the element panel: a property of the selection as one
// undo step, by its row of the property table.
#include "scene/scene.h"

#include "document/documento.h"
#include "scene/tabellaproprieta.h"

namespace {

template <typename V>
bool applica(Scene* scene, Documento* win, Proprieta id, const V& value)
{
    const RigaProprieta* riga = TabellaProprieta::riga(id);
    if (!win || !riga)
        return false;
    const QList<QGraphicsItem*> selezionati = scene->selectedItems();
    QList<QGraphicsItem*> items = selezionati;
    if (riga->elementiDi) {
        items = riga->elementiDi(selezionati);
        // Nothing to change and no default to take it: no step.
        if (items.isEmpty())
            return false;
    }
    PassoProprieta* passo = TabellaProprieta::crea(id, items, value, win);
    if (!passo)
        return false;
    // Every element already has the value: nothing to do, no step.
    if (passo->cambiaNulla()) {
        delete passo;
        return true;
    }
    const bool raggiunti = TabellaProprieta::raggiunge(id, items);
    if (riga->spingi)
        riga->spingi(win, items, passo);
    else
        win->pushUndoCommand(passo);
    return riga->diceSeRaggiunge ? raggiunti : true;
}

} // namespace

bool Scene::applicaProprieta(Proprieta id, qreal value)
{
    return applica(this, m_mainWin, id, value);
}

bool Scene::applicaProprieta(Proprieta id, int value)
{
    return applica(this, m_mainWin, id, value);
}

bool Scene::applicaProprieta(Proprieta id, bool value)
{
    return applica(this, m_mainWin, id, value);
}

bool Scene::applicaProprieta(Proprieta id, MarkerType value)
{
    return applica(this, m_mainWin, id, value);
}

bool Scene::applicaProprieta(Proprieta id, const QColor& value)
{
    return applica(this, m_mainWin, id, value);
}

bool Scene::applicaProprieta(Proprieta id, const QFont& value)
{
    return applica(this, m_mainWin, id, value);
}

bool Scene::applicaProprieta(Proprieta id, CTipoMateriale* value)
{
    return applica(this, m_mainWin, id, value);
}
