#pragma once

#include <QLineF>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <functional>

class QPainter;

// Draws the many lines of one call on several threads, each over a band of
// rows of the painter's image, with the pixels the one call gives on the
// raster engine. Each thread draws every line that reaches its band, in
// their order and with the painter's own state, on an image as large as the
// painter's (only the band's rows are copied in and back), so that no line
// is cut where it would not be. For pens the raster engine draws line by
// line only: the caller's runs of lines are of such pens.
class BandedLines
{
public:
    // Draws count lines as painter->drawLines would, on threads if that is
    // worth it and gives the same pixels; false, having drawn nothing,
    // otherwise. A painter that clips must clip to clip, a rectangle of
    // the engine's device pixels.
    static bool draw(QPainter* painter, const QLineF* lines, int count, const QRect& clip = QRect());

    // One band's painter, in the caller's painter's state (pen, brush,
    // opacity, hints, composition, world transform), and the rows of
    // logical coordinates (those the world transform maps to) whose pixels
    // it keeps, with the reach of a thin line round them.
    struct Band
    {
        QPainter* painter = nullptr;
        QRectF rows;
        // What the caller's painter puts between its logical coordinates
        // and its image.
        QTransform redirection;
        // The world transform t, as the caller's painter would take it.
        void setWorldTransform(const QTransform& t) const;
    };
    // Paints, on threads band by band of the rows reach covers (logical
    // coordinates), what paint draws on each band's painter, with the
    // pixels the same calls give on painter: paint draws only lines of
    // pens at most a pixel wide on the device, with no brush, each band the
    // pieces that reach its rows (drawing more costs time only), and sets
    // transforms through the band. reach holds all they draw. False,
    // having drawn nothing, where that is not worth it (fewer than four
    // times minimumLines() pieces) or the painter's state is not one the
    // bands can take.
    static bool drawBands(QPainter* painter, const QRectF& reach, int pieces,
                          const std::function<void(const Band&)>& paint);

    // The fewest lines worth the threads.
    static int minimumLines();
    static void setMinimumLines(int count);
};
