#pragma once

#include <QString>
#include <QVector>

#include "styles/ctipohatchrecfill.h"

class QIODevice;

// Reads the patterns of an AutoCAD hatch-pattern text file (".pat").
class LettorePat
{
public:
    LettorePat() = delete;

    struct Risultato
    {
        bool intestazione = false; // a "*name" header was found
        QString nome;
        QVector<CTipoHatchRecFill::tipoDiagScalFill> linee;
        // File line numbers (from 1) of the lines that had more than three
        // dash/gap pairs and kept the first three.
        QVector<int> accorciate;
    };

    // Lengths are multiplied by toCm (1 for a file in cm, 0.1 in mm, 2.54
    // in inches); angles stay degrees. A value that is no finite number
    // reads 0; a line of fewer than five fields is passed over.
    // The first pattern of the file.
    static Risultato leggi(QIODevice& device, double toCm);
    // Every pattern of the file, in file order; none without a header.
    static QVector<Risultato> leggiTutti(QIODevice& device, double toCm);

    // The longest line read whole; the rest of a longer one is dropped.
    static constexpr qint64 kRigaMassima = 4096;
};
