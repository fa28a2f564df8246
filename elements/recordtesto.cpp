/*
 * Writes a text's fields and its common part to a stream and reads them back in the same order,
 * checking measures on the way. A failed read returns false at once and leaves the fields already
 * read changed. The margin has no place of its own in the stream: it is the first real of the
 * common part's list.
 */
#include "elements/recordtesto.h"

#include "core/pacchettoflusso.h"
#include "core/streamio.h"
#include "elements/elementkinds.h"

void RecordTesto::scrivi(QDataStream& out) const
{
    scriviTesto(out);
    PacchettoFlusso record(out);
    comune.scrivi(record);
}

void RecordTesto::scriviTesto(QDataStream& out) const
{
    // The order is the format, and leggiTesto must match it; sfondo and opacita go out twice, and
    // the later value read wins.
    out << html << rotazione << scala << pos << font << trasformazione << sfondo << coloreArea << opacita << colore
        << z << dimFix << sfondo << rectDraw << larghezza << allineamento << opacita;
}

bool RecordTesto::leggi(QDataStream& in, int series, int kind)
{
    if (!leggiTesto(in, series, kind) || !comune.leggi(in, series, ElementKinds::nomeTipoSorgente(kind)))
        return false;
    conMargine = !comune.listaReal.isEmpty();
    return !conMargine || leggiMargine(in, comune.listaReal, kind, margine);
}

bool RecordTesto::leggiTesto(QDataStream& in, int series, int kind)
{
    in >> html >> rotazione >> scala >> pos;
    if (!StreamIO::readFont(in, font))
        return false;
    in >> trasformazione >> sfondo;
    if (!StreamIO::readColor(in, coloreArea))
        return false;
    in >> opacita;
    StreamIO::readColor(in, colore);
    in >> z >> dimFix >> sfondo >> rectDraw;
    // With dimFix set, a side below 1 becomes 10: a width of 0.4 gives 10, while 1 stays.
    if (dimFix) {
        if (rectDraw.width() < 1)
            rectDraw.setWidth(10);
        if (rectDraw.height() < 1)
            rectDraw.setHeight(10);
    }
    in >> larghezza >> allineamento;
    // Below series 112 the second opacity is not taken from the stream, so the first one stays.
    if (series >= 112)
        in >> opacita;
    // Labels are read here too, past the element reader's own check.
    return in.status() == QDataStream::Ok
           && StreamIO::verificaMisureElemento(in,
                                               valoriValidi(rotazione, scala, z, larghezza, pos, trasformazione,
                                                            rectDraw),
                                               ElementKinds::nomeTipoSorgente(kind));
}

bool RecordTesto::leggiMargine(QDataStream& in, const QVector<qreal>& reals, int kind, qreal& margin)
{
    // The list must not be empty, as constFirst needs an element; leggi checks that before
    // calling. margin is set only once the value passes.
    if (in.status() != QDataStream::Ok
        || !StreamIO::verificaMisureElemento(in, StreamIO::misuraValida(reals.constFirst()),
                                             ElementKinds::nomeTipo(kind)))
        return false;
    margin = reals.constFirst();
    return true;
}

bool RecordTesto::valoriValidi(qreal rotation, qreal scale, qreal z, qreal width, const QPointF& pos,
                               const QTransform& transform, const QRectF& rectDraw)
{
    return StreamIO::misureValide({rotation, scale, z, width}) && StreamIO::misuraValida(pos)
           && StreamIO::misuraValida(transform) && StreamIO::misuraValida(rectDraw);
}
