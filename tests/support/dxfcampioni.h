#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// Small DXF files written group by group, for the drawing kit's tests, its
// fuzz seeds and its benchmark; ASCII or binary.
class DxfCampioni
{
public:
    // Groups in file order: code and value as written in an ASCII file.
    using Gruppi = std::vector<std::pair<int, QByteArray>>;

    static QByteArray ascii(const Gruppi& gruppi);
    // The same groups in a binary file; oneByteCodes as R12 wrote them.
    static QByteArray binario(const Gruppi& gruppi, bool oneByteCodes);

    // A whole drawing of that $ACADVER: layers "0", "Muri" (red, 0.50 mm),
    // "Spento" (off, written as colour -5) and a layer named in
    // non-ASCII letters; a block "Porta"; in the model space a line, a
    // circle, an arc and a text, with by-layer, ACI, by-block and true
    // colours; layouts "Model", "Layout1" and "Tavola". From AC1015 on a
    // draw-order table puts the line on top. AC1009 has no handles, block
    // records or objects. The non-ASCII names are "Città" and "Ø" in the
    // file's own encoding (UTF-8 from AC1021, else cp1252).
    static Gruppi disegno(const QByteArray& acadver);
    // One entity of that kind in an AC1015 drawing (its groups after the
    // "0 KIND" line, with its own handle and layer).
    static Gruppi conEntita(const QByteArray& kind, const Gruppi& groups, const QByteArray& acadver = "AC1015");
    // A drawing of count entities spread over a square of side 100000.
    static QByteArray grande(int count);
};
