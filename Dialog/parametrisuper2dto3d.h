#pragma once

#include <QtGlobal>

#include <array>

class QDataStream;

// What the 2D-to-3D converter remembers between runs: one section per pen
// thickness of the drawing (cm), and the choices of its form.
struct ParametriSuper2Dto3D
{
    static constexpr qint32 kMarca = 100;
    static constexpr int kRighe = 20;
    // The accepted sizes of a section: no larger than a drawing keeps, so
    // that what is built can be saved and read back.
    static constexpr double kMinimo = 0.001;
    static constexpr double kMassimo = 1e9;

    enum Sezione : qint32 { kRettangolo = 0, kEllisse = 1 };

    // Left by the last run and written with the record; every run sets them
    // again before it uses them.
    double quotaPercorso = 0;
    bool sezioneChiusa = true;
    bool percorsoChiuso = false;
    // Caps on the ends of an open outline: no control shows it.
    bool chiusure = false;
    bool perpendicolare = true;
    std::array<qint32, kRighe> sezione{};
    std::array<double, kRighe> base{};
    std::array<double, kRighe> altezza{};
    bool raggruppa = true;
    // Not in the record: "verticale", else "Orizzontale".
    bool verticale = true;

    ParametriSuper2Dto3D();

    void serialize(QDataStream& out) const;
    // Takes a whole record whose sections are all valid; otherwise leaves
    // these values as they were.
    bool deserialize(QDataStream& in);
};
