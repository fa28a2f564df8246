#pragma once

#include "core/globaliunit.h"
#include "core/registrotipi.h"

// What the window calls a selection of one element of a kind, or of a pair
// of elements with words of their own, and its status texts.
class StatiSelezione
{
public:
    struct Singolo
    {
        TipoSelezioneMultipla stato;
        // After a rectangle (or a command) and after a click: the two were
        // always worded apart.
        const char* testoRettangolo;
        const char* testoClick;
        // A rectangle that takes texts beside it still names the element.
        bool conTesti;
    };

    // Two elements: of the kinds a and b, in either order (the same kind
    // twice for two of it); the angle between their lines follows the text.
    struct Coppia
    {
        int a;
        int b;
        TipoSelezioneMultipla stato;
        const char* testo;
        bool angolo;
    };

    // The kinds' rows: a selection of one element of another kind is mixed.
    static const RegistroTipi<Singolo>& singoli();
    // The pair of the two kinds; null for any other two.
    static const Coppia* coppia(int a, int b);
    static const Coppia* begin();
    static const Coppia* end();
    // How many of the kind a selection may hold and still be named: two
    // of a kind that pairs with itself, one of the others.
    static int limite(int code);
};
