#pragma once

#include <QLineF>
#include <QRect>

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
    // The fewest lines worth the threads.
    static int minimumLines();
    static void setMinimumLines(int count);
};
