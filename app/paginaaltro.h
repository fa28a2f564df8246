#pragma once

#include <QList>

class CTipiElementi;
class Documento;

// Where an edit of the "Altro" page goes: the page of the kind on show
// (currentPanel) decides. With something selected, the selected elements of
// that kind; with nothing selected, the kind's default element. Pages of no
// editable kind, and kinds without a default, reach nothing.
class PaginaAltro
{
public:
    enum Campo { Codice, ClasseIfc, Computazione, Categoria, Insieme };

    struct Bersagli
    {
        QList<CTipiElementi*> selezionati;
        CTipiElementi* predefinito = nullptr;
        bool vuoto() const { return selezionati.isEmpty() && !predefinito; }
    };

    static Bersagli bersagli(Documento* documento, Campo campo);
    // The item type (bare TYPE_ code) the page edits, -1 for none.
    static int tipoDellaPagina(int pagina);
};
