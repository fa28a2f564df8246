#pragma once

#include <QLineF>
#include <QPolygonF>

#include "core/registrotipi.h"

class CTipoSegRec;
class Documento;
class QGraphicsItem;

// How the cut along a drawn line ("Ritaglia selezione") splits an element
// of each kind it crosses through: a row for the kinds with a cut of their
// own; the others are never split.
class TagliTipo
{
public:
    // One cut: what holds the elements cut, the two sides the pieces go
    // to, the line a little beyond the drawn ends, the drawn segment, and
    // whether the sides are the two halves of an object.
    struct Taglio
    {
        Documento* window = nullptr;
        QGraphicsItem* origine = nullptr;
        QGraphicsItem* lato1 = nullptr;
        QGraphicsItem* lato2 = nullptr;
        QLineF linea;
        CTipoSegRec* segmento = nullptr;
        bool inOggetti = false;
    };

    struct Riga
    {
        // Splits the live item; false when it stays whole.
        bool (*taglia)(QGraphicsItem* item, const Taglio& taglio) = nullptr;
        // Split on a floor only: inside an object it goes whole to its side.
        bool soloInPianta = false;
        // The outline in the scene whose crossings with the line tell
        // whether it is cut through; null for the outline of its shape.
        QPolygonF (*contorno)(QGraphicsItem* item) = nullptr;
    };

    static const RegistroTipi<Riga>& righe();

    // Cuts the item by its kind's row; false for a kind that stays whole.
    static bool taglia(QGraphicsItem* item, const Taglio& taglio);
    // The item's outline in the scene, closed back to its first point, for
    // any kind.
    static QPolygonF contorno(QGraphicsItem* item);
};
