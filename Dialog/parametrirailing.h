#pragma once

#include <QtGlobal>

class QDataStream;

// What the railing generator remembers between runs: lengths in cm, the
// slope in degrees, the materials as positions in the document's list. The
// letters are those of the form's labels.
struct ParametriRailing
{
    static constexpr qint32 kMarca = 100;

    double D = 300; // length
    double A = 80;  // railing height
    double B = 19;  // drop of the top rail below A
    double C = 10;  // base of the bottom rail
    double F = 10;  // spacing of the vertical bars
    double H = 0;   // spacing of the sloped bars
    double J = 5;   // handrail width
    double K = 4;   // handrail height
    double N = 3;   // post size
    qint32 n = 3;   // number of posts
    double L = 2;   // rail width
    double M = 2;   // rail height
    double G = 2;   // size of the vertical bars
    double I = 22;  // size of the sloped bars
    double E = 0;   // slope
    qint32 materialeRinghiera = 0;
    qint32 materialeCorrimano = 0;

    // The accepted ranges of the fields.
    static constexpr double kMinLunghezza = 0.1;
    static constexpr double kMassimo = 1e99;
    static constexpr double kMaxAngolo = 89;
    static constexpr int kMinMontanti = 2;
    static constexpr int kMaxMontanti = 99;

    void serialize(QDataStream& out) const;
    // Takes a record only when it is whole and every value is inside its
    // field's range; otherwise leaves these values as they were.
    bool deserialize(QDataStream& in);
    bool valido() const;
};
