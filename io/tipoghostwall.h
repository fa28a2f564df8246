#pragma once

#include <QLineF>
#include <QString>

// One wall piece of an old Mac-version floor, as stored: the old format
// keeps a wall with openings as separate pieces, merged when rebuilt.
struct tipoGhostWall
{
    short categoria = 0;
    short insieme = 0;
    short riempimento = 0;
    QLineF asse;
    double spessore = 0;
    double altezza[2] = {0, 0};
    double quota[2] = {0, 0};
    QLineF fronte;
    QLineF retro;
    QLineF testaSx;
    QLineF testaDx;
    quint8 visTestaSx = 0;
    quint8 visTestaDx = 0;
    double epsAgg = 0;
    short colore = 0;
    QString aref;
    // Inner face, outer face, top, bottom.
    short materiali[4] = {0, 0, 0, 0};
    // Set once the piece joins a merged wall.
    quint8 unito = 0;
};
