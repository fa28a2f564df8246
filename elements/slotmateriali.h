#pragma once

#include "core/registrotipi.h"

class CTipoMateriale;
class QGraphicsItem;
template <typename T>
class QVector;

// The material slots of each element kind, one row per kind: how many slots
// it has, how each is read and written, and how an object's list of
// materials takes them. Kinds without a row have none (objects, floor sheets
// and DXF containers hold theirs in their children).
//
// Openings write slot 0 through CTipoAperturaRec::setMateriale, which also
// gives the frame's object the material.
class SlotMateriali
{
public:
    struct Riga
    {
        int numero = 0;
        CTipoMateriale* (*leggi)(QGraphicsItem* item, int slot) = nullptr;
        void (*scrivi)(QGraphicsItem* item, int slot, CTipoMateriale* material) = nullptr;
        // An object's list names the slots only while the element is a solid.
        bool soloSolido = false;
        // The order the list names the slots in; null for 0, 1, …
        const int* ordineElenco = nullptr;
    };

    // The row of the item's kind; null for kinds without slots.
    static const Riga* riga(const QGraphicsItem* item);
    static const RegistroTipi<Riga>& righe();
    // The materials of the item an object's list names, in its order: none
    // for a kind without slots or a flat shape whose slots count as a solid.
    static QVector<CTipoMateriale*> elenco(QGraphicsItem* item);
    static int numero(const QGraphicsItem* item);
    // Null for a slot the kind does not have.
    static CTipoMateriale* leggi(QGraphicsItem* item, int slot);
    static void scrivi(QGraphicsItem* item, int slot, CTipoMateriale* material);
};
