#pragma once

#include <QtGlobal>

class QDataStream;

// What the spiral stair generator remembers between runs: lengths in cm,
// angles in degrees, the materials as positions in the document's list.
struct ParametriSpiralStair
{
    static constexpr qint32 kMarca = 100;

    double raggioInterno = 10;
    double raggioEsterno = 90;
    double angoloIniziale = 0;
    double angoloFinale = 360;
    double dislivello = 300;
    double altezzaPalo = 380;
    qint32 pedate = 16;
    double spessoreRivestimento = 3;
    double aggettoRivestimento = 3;
    double spessoreSoletta = 12;
    double diametroCorrimano = 8;
    double diametroVerticali = 4;
    double altezza = 80;
    bool orario = true;
    bool arrotondati = true;
    bool raggruppa = true;
    // Position in the document's material list, 0 for none.
    qint32 materialeStruttura = 0;
    qint32 materialeRinghiera = 0;
    qint32 materialePedate = 0;

    // The accepted ranges of the fields.
    static constexpr double kMassimo = 1e99;
    static constexpr double kMinAngoloIniziale = -360;
    static constexpr double kMaxAngoloIniziale = 360;
    static constexpr double kMaxAngoloFinale = 10000;
    static constexpr double kMinDislivello = 0.01;
    static constexpr int kMinPedate = 1;
    static constexpr int kMaxPedate = 1000;

    void serialize(QDataStream& out) const;
    // Takes a whole record with every value inside its field's range;
    // otherwise leaves these values as they were.
    bool deserialize(QDataStream& in);
    bool valido() const;
};
