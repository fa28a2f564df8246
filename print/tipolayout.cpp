#include "print/tipolayout.h"

TipoLayout::TipoLayout(QObject* parent)
    : QObject(parent)
{
}
