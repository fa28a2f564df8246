#pragma once

#include <QtGlobal>

class QDataStream;

// What the extrusion generator remembers between runs: the switches, then
// depth and height in cm and the slope in degrees.
struct ParametriEstrusione
{
    static constexpr qint32 kMarca = 100;

    bool chiusura = true;
    bool ruota = false;
    bool smussa = false;
    bool raggruppa = true;
    double profondita = 0;
    double pendenza = 0;
    double quota = 0;

    // The accepted ranges of the fields.
    static constexpr double kMassimo = 1e99;
    static constexpr double kPendenzaMassima = 360;

    void serialize(QDataStream& out) const;
    // Takes a record only when it is whole and every value is inside its
    // field's range; otherwise leaves these values as they were.
    bool deserialize(QDataStream& in);
    bool valido() const;
};
