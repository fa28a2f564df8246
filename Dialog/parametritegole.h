#pragma once

#include <QtGlobal>

class QDataStream;

// What the roof tiles generator remembers between runs: the pitch, the
// tiles and the switches, lengths in cm and the angle in degrees.
struct ParametriTegole
{
    // Records of mark 100 end before the grouping switch.
    static constexpr qint32 kMarca = 101;
    static constexpr qint32 kMarcaSenzaRaggruppa = 100;

    double gronda = 400;
    double falda = 300;
    double spessore = 1;
    double interasseCoppi = 40;
    double interasseTegole = 30;
    double angolo = 18;
    double raggio = 8;
    bool tegole = true;
    bool coppiSuperiori = true;
    bool coppiInferiori = false;
    bool arrotonda = false;
    // Position in the document's material list, 0 for none.
    qint32 materiale = 0;
    bool raggruppa = false;

    // The accepted ranges of the fields.
    static constexpr double kMinLunghezza = 0.01;
    static constexpr double kMinSpessore = 0.001;
    static constexpr double kMassimo = 1e99;
    static constexpr double kAngoloMassimo = 80;

    void serialize(QDataStream& out) const;
    // Takes a record only when it is whole for its mark and every value is
    // inside its field's range; otherwise leaves these values as they were.
    bool deserialize(QDataStream& in);
    bool valido() const;
};
