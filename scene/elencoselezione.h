#pragma once

#include "core/registrotipi.h"

class Documento;
class QGraphicsItem;

// How the list of the selection the commands work on
// (Scene::listSelectedItem) takes a selected element of each kind. A kind
// the registry names as having nothing of its own is listed once when the
// kind table calls it Listed.
struct ElencoSelezione
{
    enum Modo {
        PerTratto, // once, when the kind table calls it Listed and it is not left out
        Sempre,    // each time it is met: a floor
        Maniglia,  // a grip, when grips are asked for; its element instead once all its grips are
    };
    // What a test of leaving an element out looks at beyond the element.
    struct Richiesta
    {
        bool ancheAperture = false;
        const Documento* win = nullptr;
    };

    Modo modo = PerTratto;
    // Whether an element of the kind is left out: part of another element,
    // or not asked for. Null: never.
    bool (*fuori)(const QGraphicsItem* item, const Richiesta& richiesta) = nullptr;

    static const RegistroTipi<ElencoSelezione>& tipi();
    // The row of the item's kind; the plain one for a kind with none.
    static const ElencoSelezione& di(const QGraphicsItem* item);
};
