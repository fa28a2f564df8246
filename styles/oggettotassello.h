#pragma once

#include <QRectF>

class Documento;
class QDataStream;

// What a tile fill needs of the drawing it repeats: the drawing's record,
// written and read back inside the fill's own, and enough of its shape to
// tell two tiles apart. The elements give it; the fill never sees them.
class OggettoTassello
{
public:
    virtual ~OggettoTassello() = default;

    virtual void scriviTassello(QDataStream& out) = 0;
    // The drawing read is the fill's only: no floor, no scene.
    virtual void leggiTassello(QDataStream& in) = 0;
    virtual QRectF riquadroTassello() const = 0;
    virtual int partiTassello() const = 0;
};

// Makes an empty drawing of the document for a tile to read into, or to
// write when it has none.
using FabbricaTassello = OggettoTassello* (*)(Documento* documento);
