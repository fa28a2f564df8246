/*
 * Hands the parent to CTipoFill, which holds and stores the brush.
 */
#include "styles/ctipofillbitmap.h"

CTipoFillBitmap::CTipoFillBitmap(QObject* parent)
    : CTipoFill(parent)
{
}
