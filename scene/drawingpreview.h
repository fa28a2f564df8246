#pragma once

#include <QImage>

class Documento;

// The picture of the plan view that every save stores: what the view shows.
// A view on screen gives the pixels its window keeps, scaled; any other is
// drawn straight at the picture's own size in one pass over the floors,
// plain lines in batches and texts too small to read left out, instead of
// grabbing the view (a full repaint through every item at screen size).
class DrawingPreview
{
public:
    // The view's visible area at most side pixels on its longer edge; null
    // when the window has no view to take it from.
    static QImage render(Documento* window, int side);
};
