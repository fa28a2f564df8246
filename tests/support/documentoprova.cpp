#include "documentoprova.h"

#include <QUndoStack>

#include "scene/scene.h"

DocumentoProva::DocumentoProva()
{
    auto* scene = new Scene(this);
    scene->setSceneRect(gPOG.areaLavoro);
    setScene(scene);
    inizializza();
}

DocumentoProva::~DocumentoProva()
{
    chiusura();
    // The history first: its commands free the items they hold off the
    // scene; then the scene with the floors.
    delete undoStack;
    undoStack = nullptr;
    Scene* own = scene();
    setScene(nullptr);
    delete own;
}
