#pragma once

#include <QColor>
#include <QPolygonF>

#include "core/registrotipi.h"

class QGraphicsItem;

// The 2D outline each kind gives the builders that follow or turn a drawn
// line (the 2D-to-3D conversion, the lathe, the pipes): its points, whether
// it closes, and its pen and area.
class Contorni2D
{
public:
    // How a polygon's points are taken, the one thing the builders differ in.
    enum class Poligono {
        // As the conversion to a polygon takes them: a rounded curve
        // flattened at a scale fit to its size.
        ComeConversione,
        // The curve at its own scale; a closed outline ends on its first point.
        ChiusoRipetuto,
        // The curve at its own scale, or the vertices, as they come.
        ComeViene,
    };

    struct Contorno
    {
        QPolygonF punti; // in scene coordinates
        bool chiuso = false;
        double quota = 0;
        int spessore = 0;
        QColor penna;
        QColor area; // the pen's for a segment
        bool pieno = false;
    };

    // Fills the outline of a live item of the kind, in the item's coordinates.
    using Traccia = void (*)(QGraphicsItem* item, Poligono modo, Contorno& contorno);

    // The kinds that give no outline.
    static const std::vector<int>& senzaContorno();
    // The kinds' rows: the kinds above give none.
    static const RegistroTipi<Traccia>& righe();

    // The item's outline; false, with contorno empty, for a kind with none.
    static bool di(QGraphicsItem* item, Poligono modo, Contorno& contorno);
};
