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
// A fill or outline that changes makes a new key; the entry of the old one
// is no longer asked for and leaves as the store fills up.
class CacheTratteggi
{
public:
    struct Segmenti
    {
        QVector<QLineF> linee;
        QVector<QPointF> punti; // the dashes of length zero
    };

    CacheTratteggi() = delete;

    // The segments of fill inside outlines (read together odd-even).
    static const Segmenti& segmenti(const CTipoHatchRecFill& fill, const QVector<QPolygonF>& outlines);
    static void svuota();

    // Segments the store keeps at most, over all its entries.
    static constexpr int kMaxSegmenti = 4000000;

private:
    static QByteArray chiave(const CTipoHatchRecFill& fill, const QVector<QPolygonF>& outlines);
};
