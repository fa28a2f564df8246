#pragma once

#include <QByteArray>
#include <QVector>

// The real fields of a file the program wrote, and the file again with one
// of them set to a value no drawing holds: the sweep that runs each seed of
// the corpus through its reader once per field and value.
class CampiReali
{
public:
    // Offsets of the doubles in bytes (as the stored files write them, big
    // endian): every eight bytes that read as a number a drawing could hold,
    // and the zeros next to them, as a transform or a point writes them.
    static QVector<int> posizioni(const QByteArray& bytes);
    // +inf, -inf, NaN, 1e308 and 2^31.
    static QVector<double> valori();
    static int numeroVarianti(const QByteArray& bytes);
    // Variant index (field index times the values, plus the value index).
    static QByteArray variante(const QByteArray& bytes, const QVector<int>& posizioni, int index);
};
