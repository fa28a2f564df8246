#pragma once

#include <QtGlobal>

// The natural scales a drawing can be at, as the drawing-scale dialog takes
// them: the view's zoom, the freehand length and the labels are worked out
// from the scale, and past these they are no longer finite. Readers of
// documents, settings and old-format files keep to the same.
class ScalaNaturale
{
public:
    static constexpr qreal kMinima = 0.000001;
    static constexpr qreal kMassima = 1e99;
    // False for a NaN too.
    static bool valida(qreal scale);
};
