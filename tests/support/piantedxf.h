#pragma once

#include <QByteArray>
#include <QtGlobal>

// Text DXF drawings of the sizes users bring, for what their import costs:
// entities spread over a square of lato drawing units with its lower-left
// corner at (x0, y0), on four layers.
class PianteDxf
{
public:
    PianteDxf() = delete;

    // A plan: 60 % lines, 20 % closed lightweight polylines of 6 vertices,
    // 10 % texts and 10 % inserts of one of 40 blocks of 10 to 50 lines
    // and circles, turned and scaled.
    static QByteArray pianta(int entita, double lato, double x0 = 0, double y0 = 0);
    // The entities the inserts of pianta(entita) explode into.
    static qint64 partiPianta(int entita);

    // inserts of one furniture block of linee lines.
    static QByteArray arredi(int inserts, int linee, double lato, double x0 = 0, double y0 = 0);

    // One insert of a chain of livelli blocks, each inserting the next
    // volte times, the last holding volte lines: volte^livelli lines.
    static QByteArray moltiplicato(int livelli, int volte);
};
