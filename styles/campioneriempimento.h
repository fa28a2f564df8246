#pragma once

#include <QPen>
#include <QPolygonF>

class CTipoDiagonaleFill;
class CTipoFill;
class CTipoTratteggioDiagonale;
class Documento;
class QPainter;

// The swatches every fill preview, list and button paints.
class CampioneRiempimento
{
public:
    CampioneRiempimento() = delete;

    // Fixed 110 dots per inch of the editor's previews and the fill button.
    static constexpr double kPixelCm110 = 110.0 / 2.54;
    // The primary screen's physical dots per centimetre.
    static double pixelCmSchermo();

    // How a family's pen width is found: its thickness index taken as
    // pixels, or the thickness the index selects at the window's scale.
    enum class Larghezza { Indice, Spessore };

    // The pen of one family at k pixels per cm; length gets the dash
    // pattern's length, 0 for a solid line.
    static QPen pennaFamiglia(const CTipoTratteggioDiagonale& family, const Documento* window, double k,
                              Larghezza width, double* length = nullptr);
    // Every family of a diagonal fill, clipped to outline. No family draws
    // more lines than the outline is pixels across.
    static void tratteggio(QPainter& painter, const QPolygonF& outline, const CTipoDiagonaleFill& fill,
                           const Documento* window, double k, Larghezza width);
    // A hatch pattern inside outline in the painter's pen, one pixel wide.
    static void hatch(QPainter& painter, const QPolygonF& outline, CTipoFill* fill);
    // The fill's brush over outline's bounding rectangle.
    static void pennello(QPainter& painter, const QRectF& rect, const CTipoFill& fill);

    // The four corners of r, top left first, clockwise.
    static QPolygonF angoli(const QRectF& r);
};
