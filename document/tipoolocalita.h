#pragma once

#include <QString>

// A place of the sun settings: its name and latitude (degrees, negative south).
class TipooLocalita
{
public:
    TipooLocalita() = default;
    TipooLocalita(const QString& name, qreal latitude);

    QString Localita;
    qreal latititudine = 0;
};
