#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// Writes LAS files for the tests, byte by byte as the published layout
// gives them: versions 1.0 to 1.4, any point format, extra bytes, a header
// box of one's choosing, a compressor's record, a count past the end. The
// record layout is the reader's own; a hand-made file in the tests pins it.
class ScrittoreLas
{
public:
    struct Punto
    {
        double x = 0, y = 0, z = 0;
        quint16 r = 0, g = 0, b = 0;
    };

    int versioneMinore = 2;
    int formato = 2;
    // Beyond the format's own bytes.
    int extra = 0;
    double scala[3] = {0.01, 0.01, 0.01};
    double offset[3] = {0, 0, 0};
    // The header's box; taken from the points unless set.
    bool boxDato = false;
    double min[3] = {0, 0, 0};
    double max[3] = {0, 0, 0};
    // 1.4 only: the legacy count left at 0 and the 64-bit one used.
    bool conteggio64 = false;
    // Added to the count the header gives.
    qint64 conteggioInPiu = 0;
    bool recordLaszip = false;
    QVector<Punto> punti;

    QByteArray bytes() const;
    bool scrivi(const QString& path) const;
};
