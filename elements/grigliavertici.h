#pragma once

#include <QHash>
#include <QPair>
#include <QPointF>

#include <vector>

// Plan points hashed into square cells of one side, so that the points
// within one side of a probe are found among the nine cells around it
// instead of by a scan of every point. Points that are not numbers are not
// kept: they equal nothing.
class GrigliaVertici
{
public:
    explicit GrigliaVertici(double lato);

    void aggiungi(int indice, const QPointF& p);

    // The smallest kept index near p for which uguale(index) holds, or -1.
    template <typename F>
    int primo(const QPointF& p, F uguale) const
    {
        if (!finito(p))
            return -1;
        const qint64 cx = chiave(p.x());
        const qint64 cy = chiave(p.y());
        int best = -1;
        for (qint64 dx = -1; dx <= 1; ++dx) {
            for (qint64 dy = -1; dy <= 1; ++dy) {
                const auto cell = m_celle.constFind(qMakePair(cx + dx, cy + dy));
                if (cell == m_celle.constEnd())
                    continue;
                for (int e = cell.value(); e >= 0; e = m_successivi[size_t(e)]) {
                    const int i = m_indici[size_t(e)];
                    if ((best < 0 || i < best) && uguale(i))
                        best = i;
                }
            }
        }
        return best;
    }

private:
    static bool finito(const QPointF& p);
    qint64 chiave(double v) const;

    double m_lato;
    // Each cell's latest entry; every entry names the one before it.
    QHash<QPair<qint64, qint64>, int> m_celle;
    std::vector<int> m_indici;
    std::vector<int> m_successivi;
};
