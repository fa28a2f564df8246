/*
 * Adds no state: the picture sits in the base class's brush.
 */
#include "styles/ctipofillimage.h"

CTipoFillImage::CTipoFillImage(QObject* parent)
    : CTipoFill(parent)
{
}
