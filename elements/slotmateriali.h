#pragma once

class CTipoMateriale;
class QGraphicsItem;

// The material slots of each element kind, one row per kind: how many slots
// it has and how each is read and written. Kinds not in the table have none
// (objects, floor sheets and DXF containers hold theirs in their children).
//
// Openings write slot 0 through CTipoAperturaRec::setMateriale, which also
// gives the frame's object the material.
class SlotMateriali
{
public:
    struct Riga
    {
        int tipo; // element type code
        int numero;
        CTipoMateriale* (*leggi)(QGraphicsItem* item, int slot);
        void (*scrivi)(QGraphicsItem* item, int slot, CTipoMateriale* material);
    };

    // The row of the item's kind; null for kinds without slots.
    static const Riga* riga(const QGraphicsItem* item);
    static int numero(const QGraphicsItem* item);
    // Null for a slot the kind does not have.
    static CTipoMateriale* leggi(QGraphicsItem* item, int slot);
    static void scrivi(QGraphicsItem* item, int slot, CTipoMateriale* material);
};
