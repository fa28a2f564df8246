#pragma once

#include <QtGlobal>

class QDataStream;

// What the timber floor and roof generator remembers between runs: the
// rectangle and its slope, the section and spacing of each family of
// members, the switches and the three materials. Lengths in cm, the angle
// in degrees.
struct ParametriFloor
{
    static constexpr qint32 kMarca = 100;

    double larghezza = 400; // A, across the slope
    double lunghezza = 400; // B, up the slope
    double angolo = 0;
    double baseTravicelli = 10;
    double altezzaTravicelli = 12;
    double interasseTravicelli = 30;
    double baseTravi = 25;
    double altezzaTravi = 25;
    double interasseTravi = 200;
    double baseSuperiori = 12;
    double altezzaSuperiori = 3;
    double interasseSuperiori = 13;
    bool ruota90 = false;
    bool smussa = true;
    bool raggruppa = true;
    // Positions in the document's material list, 0 for none.
    qint32 materialeSuperiori = 0;
    qint32 materialeTravi = 0;
    qint32 materialeTravicelli = 0;

    // The lengths take what the formatter takes; the slope stops short of
    // upright, where the heights have no measure.
    static constexpr double kMassimo = 1e99;
    static constexpr double kAngoloLimite = 90;

    void serialize(QDataStream& out) const;
    // Takes a whole record of its mark whose values its fields would take;
    // otherwise leaves these values as they were.
    bool deserialize(QDataStream& in);
    bool valido() const;
};
