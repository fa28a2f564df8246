#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>

class Documento;
class QDataStream;
class ScenaDocumento;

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
    // The drawing rendered as one tile, repeated with its offsets so that
    // it joins seamlessly; none from a drawing that cannot render itself.
    virtual QImage immagineTassello(ScenaDocumento* scene, double offsetIniX, double offsetIniY,
                                    double offsetObjX, double offsetObjY, double scaleX, double scaleY,
                                    QPointF point)
    {
        Q_UNUSED(scene)
        Q_UNUSED(offsetIniX)
        Q_UNUSED(offsetIniY)
        Q_UNUSED(offsetObjX)
        Q_UNUSED(offsetObjY)
        Q_UNUSED(scaleX)
        Q_UNUSED(scaleY)
        Q_UNUSED(point)
        return QImage();
    }
};

// Makes an empty drawing of the document for a tile to read into, or to
// write when it has none.
using FabbricaTassello = OggettoTassello* (*)(Documento* documento);
