#pragma once

#include <utility>
#include <vector>

#include "core/globaliunit.h"

class CTipiElementi;
class MainWindow;

// The window's prototypes that the current tool draws with, found by the
// scene's mode: the style strip and the fill picker give a value to the
// prototype of the tool at work when nothing is selected.
class PrototipiModo
{
public:
    enum class Prototipo {
        Segmento,
        Muro,
        Apertura,
        Poligono,
        Cerchio,
        Arco,
        Testo,
        Quota,
        Rettangolo,
        Scala,
        Mesh,
        Punto
    };

    // Which prototype takes a value in which modes; a mode in no row
    // changes nothing.
    using Tabella = std::vector<std::pair<Prototipo, std::vector<Mode>>>;

    static CTipiElementi* prototipo(MainWindow& w, Prototipo p);
    // The prototype of the scene's mode in the table; null for none.
    static CTipiElementi* delModo(MainWindow& w, const Tabella& tabella);
};
