/*
 * Accepts a scale within the closed range, both limits included.
 */
#include "core/scalanaturale.h"

bool ScalaNaturale::valida(qreal scale)
{
    return scale >= kMinima && scale <= kMassima;
}
