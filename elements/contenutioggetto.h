#pragma once

#include "core/registrotipi.h"

class QGraphicsItem;

// What a library object does with the elements of each kind it holds:
// whether they make its 3D faces and go to IFC, and whether they span its
// frame.
class ContenutiOggetto
{
public:
    enum class Cornice {
        No,
        Sempre,
        // Only when the frame is taken in the object's own coordinates.
        NelleProprie,
    };
    struct Riga
    {
        bool facce;
        Cornice cornice;
    };

    static const RegistroTipi<Riga>& righe();

    static bool faFacce(const QGraphicsItem* item);
    // own: the frame in the object's own coordinates.
    static bool faCornice(const QGraphicsItem* item, bool own);
};
