#pragma once

#include <QString>

#include <array>

#include "platform/memoriamacchina.h"

// What an import of a drawing will take, told from what it will make
// before anything is made, and what the machine has for it: up to its free
// memory the import goes on, past it the user is asked, and what cannot
// fit at all is refused. The costs are the import's own, measured (the
// test of this class keeps each an upper bound of what it takes): retuned
// here when the import changes.
class CostoImportazione
{
public:
    CostoImportazione() = delete;

    // What an import makes, by what it costs.
    enum Voce {
        // A text, anywhere.
        Testo,
        // An arc or an ellipse of the layout: its traced path.
        CurvaInCima,
        // Anything else of the layout, and each of its points: a vertex of a
        // polyline or a fill, an end of a line, a corner of a solid.
        EntitaInCima,
        VerticeInCima,
        // Inside a block: an arc or an ellipse, anything else, a vertex.
        ArcoParte,
        Parte,
        VerticeParte,
        // A block reference entered: a sheet, then an object.
        Riferimento,
        kVoci
    };
    // Bytes at the peak of an import, its first paint included, per thing
    // made.
    static constexpr std::array<qint64, kVoci> kByte{{20000, 6600, 2200, 80, 6600, 2100, 50, 6500}};

    // Counts stop at massimo() rather than overflow.
    struct Conteggio
    {
        std::array<qint64, kVoci> n{};

        static constexpr qint64 massimo() { return qint64(1) << 60; }
        static qint64 somma(qint64 a, qint64 b);
        static qint64 prodotto(qint64 a, qint64 b);
        Conteggio& aggiungi(Voce voce, qint64 quanti);
        Conteggio& operator+=(const Conteggio& other);
        // As many times over.
        Conteggio per(qint64 volte) const;
        // The entities made: neither their vertices nor the references
        // passed through.
        qint64 elementi() const;
        qint64 parti() const;
    };

    static qint64 byte(const Conteggio& c);
    // The most block parts that fit in byte, and the most segments of a
    // PDF page, each at its least cost (a vertex of a polyline at the top).
    static qint64 partiIn(qint64 byte);
    static qint64 segmentiIn(qint64 byte);
    // What the walk of a PDF page keeps of each segment until the page ends,
    // beside the vertex it becomes: a line's piece and its two points.
    static constexpr qint64 kBytePezzoPagina = 320;

    enum class Esito { Importa, Chiedi, Rifiuta };
    static Esito esito(qint64 byte, const MemoriaMacchina::Misura& memoria);
    // "850 MB", "3,2 GB", as the user reads them.
    static QString quantita(qint64 byte);

    // Whether the import goes on: past the free memory the user says so,
    // past what can fit at all the user is told why it does not.
    static bool consenti(const Conteggio& c, const MemoriaMacchina::Misura& memoria);
};
