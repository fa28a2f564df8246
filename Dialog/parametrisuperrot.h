#pragma once

#include <QtGlobal>

class QDataStream;

// What the solid of revolution remembers between runs: angles in degrees,
// the height difference in cm.
struct ParametriSuperRot
{
    static constexpr qint32 kMarca = 100;

    // No control shows it and nothing reads it: written back as read.
    double riservato = 100;
    qint32 parti = 20;
    // The parts the last run turned in, recomputed by every run.
    qint32 partiUsate = 20;
    double angoloIniziale = 0;
    double angoloFinale = 360;
    // 0 X, 1 Y, 2 Z.
    qint32 asse = 2;
    double inclinazione = 0;
    double dislivello = 0;
    bool smussa = false;
    bool raggruppa = true;

    // The accepted ranges of the fields.
    static constexpr int kMinParti = 3;
    static constexpr int kMaxParti = 1000;
    static constexpr double kMaxAngolo = 360;
    static constexpr double kMaxInclinazione = 89;
    static constexpr double kMassimo = 1e99;

    // The parts of the range from the start to the end angle; a range that
    // ends below its start runs on through 360 degrees.
    int partiDa() const;

    void serialize(QDataStream& out) const;
    // Takes a record only when it is whole and every value is inside its
    // field's range; otherwise leaves these values as they were.
    bool deserialize(QDataStream& in);
    bool valido() const;
};
