#pragma once

#include "document/documento.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"

// Pushes one step of the property on the scene's selection with the value,
// V the row's value type; without a window there is no stack to push on.
template <typename V>
bool pushOnSelection(Proprieta id, Scene* scene, const V& value)
{
    if (Documento* w = scene->mainWin())
        w->pushUndoCommand(TabellaProprieta::crea<V>(id, scene->selectedItems(), value, w));
    return true;
}
