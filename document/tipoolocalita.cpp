/*
 * Builds a place from its name and latitude, stored unchecked.
 */
#include "document/tipoolocalita.h"

TipooLocalita::TipooLocalita(const QString& name, qreal latitude)
    : Localita(name)
    , latititudine(latitude)
{
}
