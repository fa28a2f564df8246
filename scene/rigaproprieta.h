#pragma once

#include <typeinfo>

#include <QList>
#include <QVector>

#include "scene/proprieta.h"

class Documento;
class PassoProprieta;
class QGraphicsItem;
class QUndoCommand;

// What every row of the property table states whatever its value type:
// its id, its undo label, the element kinds it reaches and the closing
// steps of its command. The typed half (how the value is read, given and
// given back) is RigaValore.
struct RigaProprieta
{
    virtual ~RigaProprieta() = default;

    Proprieta id = Proprieta::Numero;
    // The undo label's source text, translated in the QObject context; with
    // a value of 0 or false etichettaNo when there is one.
    const char* etichetta = nullptr;
    const char* etichettaNo = nullptr;
    // The label chosen by the kind of the last element kept (none kept: no
    // label), where it names the kind.
    const char* (*etichettaPer)(QGraphicsItem* ultimo) = nullptr;
    // A property that stands for one of its variants, chosen when the step
    // is built (the page shown then, say).
    Proprieta (*variante)(Documento* win) = nullptr;
    // How many ids from this one on are the same property of one part each
    // (a face, an end, a side): proprietaDi picks one by its index.
    int parti = 1;

    // Element type codes that carry the property.
    QVector<int> types;
    // Every listed item is kept, whatever its type.
    bool anyType = false;
    // An object's contents take the value in its place, nested ones too.
    bool intoObjects = false;
    // Closing steps: flag the 3D model, refill the panel, repaint all.
    bool pending3D = false;
    // The page of the element panel refilled (k...Panel), -1 for none.
    int pannello = -1;
    bool repaintScene = false;
    // A page refilled after undo and redo unless the caller fills it itself
    // (setChiamaUserFill), -1 for none.
    int pannelloDopo = -1;
    // Steps after redo alone, where undo leaves the page and 3D flag be.
    void (*dopoRedo)(Documento* win) = nullptr;

    // The selection's step (Scene::applicaProprieta): the items it goes on,
    // from the selected ones (the labels of the selected walls' openings),
    // and with none no step at all; null: the selected items.
    QList<QGraphicsItem*> (*elementiDi)(const QList<QGraphicsItem*>& selezionati) = nullptr;
    // Pushes the step its own way (openings build their frames again in
    // the same undo step); null: pushed as it is.
    void (*spingi)(Documento* win, const QList<QGraphicsItem*>& items, QUndoCommand* passo) = nullptr;
    // The selection's step answers whether any selected element takes the
    // value, for pages that tell the user; else that it was pushed.
    bool diceSeRaggiunge = false;
    // The value read is all the value sets: a step to the value every
    // element already reads changes nothing and is none.
    bool lettoIntero = false;

    // The value type the row takes, and a step of it on the listed items;
    // valore points to a value of that type.
    const std::type_info* tipoValore = nullptr;
    PassoProprieta* (*crea)(Proprieta id, const QList<QGraphicsItem*>& list, const void* valore,
                            Documento* win, QUndoCommand* parent) = nullptr;
    // Gives one element a value of that type as the row's apply does, with
    // no step.
    bool (*dai)(const RigaProprieta& riga, Documento* win, QGraphicsItem* item, const void* valore) = nullptr;

    // Whether the item's type code is one the property reaches.
    bool raggiunge(const QGraphicsItem* item) const;
};
