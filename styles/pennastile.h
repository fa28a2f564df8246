#pragma once

#include <QPen>
#include <QtGlobal>

class Documento;

// How the document's line types and thicknesses become pens; every element
// that draws with them comes here.
// - A thickness of p pixels is a cosmetic pen p x pixelCm / 28 pixels wide
//   at any zoom; printed, its real width in mm x 10 x coeffSpessoriStampa.
// - A dash of d cm is d x pixelCm screen pixels long: the toolkit counts a
//   pattern in pen widths, so the pattern is divided by the width, and a
//   change of width rescales it by old / new (0 counts as 1).
class PennaStile
{
public:
    PennaStile() = delete;

    // The divisor of the thickness rule (fixed, not the points per cm).
    static constexpr qreal kDivisoreSpessore = 28;
    // The entry taken for a thickness index outside the table; the table's
    // last when it is shorter.
    static constexpr int kSpessoreRipiego = 2;

    // Screen width of a thickness of pixels pixels.
    static qreal larghezzaSchermo(const Documento* document, int pixels);
    // Screen width of thickness entry index, brought first to the fallback
    // when outside the table; 0 when the table is empty.
    static qreal larghezzaSpessore(const Documento* document, int& index);
    // Gives the pen the dashes of line type index; false, the pen unchanged,
    // for an index outside the document's list.
    static bool tratteggio(const Documento* document, QPen& pen, int index);
    // Gives the pen the screen width of thickness index (brought into the
    // table as above) and makes it cosmetic; with an empty table the width
    // stays as it was.
    static void spessore(const Documento* document, QPen& pen, int& index);
    // The pen to print with for thickness index; the pen as it was when the
    // table holds no such entry.
    static QPen spessoreStampa(const Documento* document, QPen pen, int index);
};
