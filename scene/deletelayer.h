#pragma once

#include <memory>

#include <QPointer>
#include <QUndoCommand>

#include "document/impaginazionitolte.h"
#include "elements/ctipolucrec.h"

class QGraphicsScene;

// Takes a floor sheet out of the window's floor list; undo puts it back at
// its place. The sheet is freed only when the command goes while the floor
// is still deleted.
class DeleteLayer : public QUndoCommand
{
public:
    DeleteLayer(CTipoLucRec* layer, QGraphicsScene* scene, int index, QUndoCommand* parent = nullptr);
    ~DeleteLayer() override;

    void undo() override;
    void redo() override;

private:
    QPointer<CTipoLucRec> myLayer;
    QPointer<QGraphicsScene> myGraphicsScene;
    int indice = 0;
    // The active floor before the redo, given back by the undo.
    int activeBefore = -1;
    // The print sheets' entries of the floor, off their sheets until undo.
    std::unique_ptr<ImpaginazioniTolte> impaginazioni;
};
