/*
 * Sets the visible-edges flag on a mixed list of elements and can give each one its former flag
 * back. The constructor records the old flags without changing anything; redo and undo then walk
 * the same records, one with the new value and the other with the recorded one, both through dai.
 */
#include "scene/changemostrabordivisibilicommand.h"

#include "document/documento.h"
#include "elements/ctipielementi.h"

ChangeMostraBordiVisibiliCommand::ChangeMostraBordiVisibiliCommand(QList<QGraphicsItem*> list, bool visible,
                                                                   Documento* mwin, QUndoCommand* parent)
    : QUndoCommand(parent)
    , myValue(visible)
    , win(mwin)
{
    for (QGraphicsItem* item : list) {
        // The list may hold items of any kind, so the cast is checked; a null entry or an item
        // that is not a CTipiElementi gets no record.
        auto* element = dynamic_cast<CTipiElementi*>(item);
        if (!element)
            continue;
        auto record = std::make_unique<ElaboratedItems>();
        record->myItem = item;
        // Must be read before the first redo, which overwrites it.
        record->boolValue = element->bordiVisibili();
        changedList.push_back(std::move(record));
    }
    setText(QObject::tr("Bordi visibili"));
}

bool ChangeMostraBordiVisibiliCommand::dai(QGraphicsItem* item, bool visible)
{
    auto* element = dynamic_cast<CTipiElementi*>(item);
    if (!element)
        return false;
    element->setBordiVisibili(visible);
    item->update();
    return true;
}

// The modified mark follows the undo stack's clean state.
void ChangeMostraBordiVisibiliCommand::redo()
{
    if (!win || !win->scenaGrafica())
        return;
    for (const auto& record : changedList) {
        // A record whose item now reads as null is passed over, and the others still get the flag.
        if (QGraphicsItem* item = record->myItem)
            dai(item, myValue);
    }
}

void ChangeMostraBordiVisibiliCommand::undo()
{
    if (!win || !win->scenaGrafica())
        return;
    for (const auto& record : changedList) {
        // Each element gets its own old flag: if one was true and one false before a redo with
        // true, they return to true and false.
        if (QGraphicsItem* item = record->myItem)
            dai(item, record->boolValue);
    }
}
