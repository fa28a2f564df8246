#pragma once

#include <QByteArray>
#include <QCache>
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

class CTipoHatchRecFill;

// The segments of hatch patterns already laid, by the pattern's contents and
// the outline: they do not depend on the zoom, so a repaint finds them here.
// A fill whose contents change drops the entries laid with its old ones; an
// outline that changes makes a new key, and the entry of the old one, no
// longer asked for, leaves as the store fills up.
class CacheTratteggi
{
public:
    struct Segmenti
    {
        QVector<QLineF> linee;
        QVector<QPointF> punti; // the dashes of length zero
        bool troncati = false;  // families left out for the generator's caps
    };

    CacheTratteggi() = delete;

    // The segments of fill inside outlines (read together odd-even), at
    // most massimo of them.
    static const Segmenti& segmenti(const CTipoHatchRecFill& fill, const QVector<QPolygonF>& outlines,
                                    double massimo);
    static void svuota();
    // Entries kept now.
    static int voci();

    // Segments the store keeps at most, over all its entries.
    static constexpr int kMaxSegmenti = 1000000;

private:
    static QByteArray contenuto(const CTipoHatchRecFill& fill);
    static QByteArray chiave(const QByteArray& contents, const QVector<QPolygonF>& outlines, double massimo);
};
