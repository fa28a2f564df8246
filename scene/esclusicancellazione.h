#pragma once

#include "core/registrotipi.h"

class QGraphicsItem;

// What the deletion of the selection leaves out of each kind: the plan
// camera and its parts, which no deletion takes, labels, which go with
// their element, and grips that stand for no vertex. The other kinds go
// to the delete command as selected.
class EsclusiCancellazione
{
public:
    struct Riga
    {
        // Whether a selected item of the kind stays out.
        bool (*fuori)(const QGraphicsItem* item) = nullptr;
        // Whether the children of an element of the kind stay out with it,
        // whatever their kind.
        bool figliFuori = false;
    };

    static const RegistroTipi<Riga>& righe();
    // Whether the deletion of the selection leaves the selected item out.
    static bool fuori(const QGraphicsItem* item);
};
