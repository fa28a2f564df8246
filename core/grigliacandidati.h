#pragma once

#include <QHash>
#include <QRectF>
#include <QVector>

#include <vector>

// Rectangles on a uniform grid over their common bounds, so that a query
// meets the rectangles near it and not every one: the overlay pairs
// thousands of elements per kind, the compaction of segments tens of
// thousands of lines.
class GrigliaCandidati
{
public:
    explicit GrigliaCandidati(const QVector<QRectF>& rettangoli);

    // Indices, ascending, of the rectangles that r (widened by margine on
    // every side) may touch.
    std::vector<int> candidati(const QRectF& r, double margine) const;

    // One more rectangle, with the next index; the grid keeps its cells, so
    // one outside the first bounds is met by every query.
    int aggiungi(const QRectF& r);

private:
    int inserisci(const QRectF& r, bool nuovo);
    bool celle(const QRectF& r, qint64& x0, qint64& y0, qint64& x1, qint64& y1) const;
    static quint64 chiave(qint64 x, qint64 y) { return (quint64(x) << 32) ^ quint64(quint32(y)); }

    QRectF m_limiti;
    double m_lato = 1.0;
    qint64 m_nx = 1;
    qint64 m_ny = 1;
    int m_numero = 0;
    QHash<quint64, std::vector<int>> m_celle;
    // Too large for the cells, or not finite: met by every query.
    std::vector<int> m_ovunque;
};
