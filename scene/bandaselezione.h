#pragma once

#include <QRect>
#include <QRegion>

class QWidget;

// The rubber band a drag draws over the plan view. The toolkit repaints the
// whole of its old and new rectangles at each step, so a band over a large
// drawing repainted most of the view at every move, though only its edges
// and what it newly takes in or leaves change look.
class BandaSelezione
{
public:
    // What a step of the band from prima to ora (view coordinates, either
    // may be empty) changes on screen, for a band of one even tint.
    static QRegion cambiata(const QRect& prima, const QRect& ora);

    // Whether the style paints the band on viewport as an even tint inside
    // a thin edge, so that its inner pixels do not depend on its size.
    static bool tintaUniforme(QWidget* viewport);

private:
    // How far in from the band's rectangle its edge is drawn, in pixels.
    static constexpr int kBordo = 4;
    static QRegion area(const QRect& band);
};
