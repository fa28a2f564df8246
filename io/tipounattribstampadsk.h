#pragma once

#include <QString>

// Where an old print layout placed one floor.
struct tipoUnAttribStampaDSK
{
    double scala = 0;
    double dx = 0;
    double dy = 0;
    // The floor's index (the stored number less 20).
    short piano = 0;
    // The file's name is dropped: always empty.
    QString nome;
};
