#pragma once

#include "document/documento.h"
#include "scene/scene.h"

// Pushes one Command built on the scene's selection with the given values;
// without a window there is no stack to push on.
template <typename Command, typename... Args>
bool pushOnSelection(Scene* scene, Args... args)
{
    if (Documento* w = scene->mainWin())
        w->pushUndoCommand(new Command(scene->selectedItems(), args..., w));
    return true;
}
