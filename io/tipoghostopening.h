#pragma once

#include <QLineF>
#include <QString>

// One door or window of an old Mac-version floor, as stored; it finds its
// wall when the floor's walls are rebuilt.
struct tipoGhostOpening
{
    short categoria = 0;
    short insieme = 0;
    // The span on the wall axis.
    QLineF asse;
    double davSoglia = 0;
    double altezza = 0;
    double spessDav = 0;
    double ampMazz[2] = {0, 0};
    short tipoPF = 0;
    // 1: a single leaf.
    short ante = 0;
    short colore = 0;
    short materiale = 0;
    QString aref;
    quint8 portaSI = 0;
    qint8 formaPF = 0;
    double valPF = 0;
    double dimMazz[2] = {0, 0};
    quint8 dimAuto = 0;
    quint8 hlVisib = 0;
    quint8 dsVisib = 0;
    // Set once the rebuilding has placed it.
    quint8 usato = 0;
};
