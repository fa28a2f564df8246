#pragma once

#include <QtGlobal>

// The natural scales a drawing can be at, as the drawing-scale dialog takes
// them: the view's zoom, the freehand length and the labels are worked out
// from the scale. Past 1:100,000,000 (no map is drawn so small) a label
// grows beyond the measures a document may hold, and the saved document
// would not open again. Readers of documents, settings and old-format files
// keep to the same.
class ScalaNaturale
{
public:
    static constexpr qreal kMinima = 0.000001;
    static constexpr qreal kMassima = 1e8;
    // False for a NaN too.
    static bool valida(qreal scale);
};
