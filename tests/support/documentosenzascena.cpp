#include "documentosenzascena.h"

#include <QUndoStack>

#include "elements/ctipolucrec.h"

DocumentoSenzaScena::DocumentoSenzaScena()
{
    inizializza();
}

DocumentoSenzaScena::~DocumentoSenzaScena()
{
    // The history first: its commands free the items they hold; then the
    // floors, which no scene holds.
    delete undoStack;
    undoStack = nullptr;
    qDeleteAll(mainHdl);
    mainHdl.clear();
    delete overlayLayer;
    overlayLayer = nullptr;
}
