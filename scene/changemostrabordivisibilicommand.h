#pragma once

#include <memory>
#include <vector>

#include <QList>
#include <QPointer>
#include <QUndoCommand>

#include "document/puntatoredocumento.h"

#include "scene/elaborateditems.h"

class Documento;
class QGraphicsItem;

// The visible-edges flag of whatever elements it is given, of any kind, and
// a step even when given none. The pages' switches go through the rows of
// the property table, one a kind with its default element, which give each
// element the flag through dai.
class ChangeMostraBordiVisibiliCommand : public QUndoCommand
{
public:
    ChangeMostraBordiVisibiliCommand(QList<QGraphicsItem*> list, bool visible, Documento* mwin,
                                     QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand*) override { return false; }

    // Gives one element the flag and repaints it; false for another item.
    static bool dai(QGraphicsItem* item, bool visible);

private:
    std::vector<std::unique_ptr<ElaboratedItems>> changedList;
    bool myValue;
    PuntatoreDocumento win;
};
