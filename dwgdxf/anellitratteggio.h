#pragma once

#include <QPolygonF>
#include <QVector>

class OdDbHatch;
struct OdDbHatchLoop;

// The boundary loops of a hatch as plan outlines, and how they nest. Bulged
// sides, arcs and elliptical arcs are traced at most 5 degrees apart and
// splines ten steps to a control point, so that a curved boundary keeps its
// shape and area. A loop inside an odd number of others is a hole of the
// innermost one around it; inside an even number it is filled again.
class AnelliTratteggio
{
public:
    struct Anello
    {
        QPolygonF punti;
        // The loop this one is a hole of, -1 for a filled outline.
        int foroDi = -1;
    };

    // scala turns drawing units into centimetres.
    AnelliTratteggio(const OdDbHatch* hatch, double scala);

    // Loops of fewer than two points, or with points a drawing cannot keep,
    // are left out.
    QVector<Anello> anelli;

    // One loop's outline in plan points (drawing units times the unit
    // factor, y turned), its closing point not repeated.
    static QPolygonF punti(const OdDbHatchLoop& loop, double scala);

private:
    void annida();
};
