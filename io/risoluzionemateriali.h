#pragma once

#include <QColor>
#include <QHash>
#include <QVector>

#include "core/registrotipi.h"
#include "io/binaryinterpretsfile.h"

class CTipoMateriale;
class Documento;
class QGraphicsItem;

// What an element of an older binary file left in its data fields (colour,
// material and fill numbers), made its colours, materials and fills once
// the file's tables are read: each kind by its row.
class RisoluzioneMateriali
{
public:
    using Risolvi = void (*)(RisoluzioneMateriali& risoluzione, QGraphicsItem* item);

    RisoluzioneMateriali(Documento* window, const QVector<QColor>& colours,
                         const QVector<BinaryInterpretsFile::tipoMapFill>& map);

    // The element's colours, materials and fills; nothing for a kind whose
    // record leaves none.
    void risolvi(QGraphicsItem* item);
    // The colour of a number of the file's table: past the table its first
    // entry; false, with no colour, for an empty table.
    bool colore(int number, QColor& out) const;

    // The kinds' rows: the other kinds leave nothing to resolve.
    static const RegistroTipi<Risolvi>& righe();

private:
    // The library's material of a file's number; null past the library.
    CTipoMateriale* materiale(int number) const;
    int colori() const { return m_colours.size(); }
    template <class T>
    void riempi(T* element, int code) const;
    // A shape's pen and area of its colour number, and its fill.
    template <class T>
    void forma(T* element, QGraphicsItem* item) const;

    Documento* m_window;
    const QVector<QColor>& m_colours;
    const QVector<BinaryInterpretsFile::tipoMapFill>& m_map;
    // An old fill number names the map entry of that fill.
    QHash<int, int> m_entryOf;
};
