#pragma once

#include <QList>

#include "core/registrotipi.h"

class QGraphicsItem;

// What an element of the kind gets, or keeps out of, when new elements are
// made from others: gathered into a new object or a group, taken out of an
// object, duplicated, pasted. A null field is the way of every other kind.
class FinituraNuovi
{
public:
    struct Riga
    {
        // A new object takes the item from the selection: it may take some
        // of items out first; true keeps the item itself out as well.
        bool (*presaInOggetto)(QGraphicsItem* item, QList<QGraphicsItem*>& items, bool clean);
        // A selected item of the kind is no part of a group to be made, nor
        // is one whose holder is of the kind.
        bool nonRaggruppabile;
        bool figliNonRaggruppabili;
        // The item stays out of a group made of the selection's copies.
        bool (*fuoriDalGruppo)(const QGraphicsItem* item);
        // The children of an item of the kind stay out of a group.
        bool figliFuoriDalGruppo;
        // Placed after being taken out of an object, in place of aggiornaPos.
        void (*posaSeparato)(QGraphicsItem* item);
        // Once selected out of an object.
        void (*dopoSelezione)(QGraphicsItem* item);
        // A duplicate gets no grips.
        bool copiaSenzaManiglie;
        // A duplicate, once it has its grips.
        void (*finituraCopia)(QGraphicsItem* item);
        // Taken out of an object, or duplicated, it gets no labels of its own.
        bool senzaEtichette;
        // Duplicated, it gives no copy; moved by "Elabora", it stays.
        bool senzaCopia;
        // "Elabora" leaves the children of an item of the kind to it.
        bool figliNonElaborati;
        // Duplicated, it gives no copy while its holder keeps it.
        bool (*restaAlContenitore)(const QGraphicsItem* item);
        // A copy of it goes beside it on its holder, not onto the floor: the
        // length the next copy of the pass moves on by.
        double (*copiaAccanto)(const QGraphicsItem* item, QGraphicsItem* copy);
        // The copies of its children's elements go onto the floor, where
        // they stand in the scene.
        bool copieDeiNipotiSulPiano;
        // Pasted and selected, beyond what every pasted element gets.
        void (*finituraIncollato)(QGraphicsItem* item);
    };

    static const RegistroTipi<Riga>& righe();
    // The row of the item's kind; null for none or a kind of the common way.
    static const Riga* di(const QGraphicsItem* item);
};
