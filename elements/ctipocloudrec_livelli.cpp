// The slices of many levels at once, for the contour lines: each point goes
// to the levels whose slice holds it, so a level costs its own points.
#include "elements/ctipocloudrec.h"

#include <algorithm>

#include "elements/razedpointcloud.h"

namespace {

// Slice points held at once before the levels are sorted out in more passes.
constexpr qint64 kPuntiPerPassata = qint64(1) << 23;

} // namespace

void CTipoCloudRec::puntiAiLivelli(const QVector<double>& livelli,
                                   const std::function<void(int, QVector<QPointF>&)>& done) const
{
    allineaPunti();
    const int m = livelli.size();
    if (m == 0)
        return;
    // The bounds are those of puntiSezione with zSez at the level, compared
    // alike: a level's points are the very ones a slice cut there holds.
    const double half = m_deltaZSez / 2;
    const double offset = quotaAssoluta(0);
    // Calls each(level index, x, z) for every point of each level it lies in.
    const auto scorri = [&](int from, int to, const auto& each) {
        const auto begin = livelli.constBegin() + from, end = livelli.constBegin() + to;
        for (const RAzEDPointcloud* part : m_parti) {
            if (!part->visibilePianta())
                continue;
            const std::vector<float>& p = part->getPointsarray();
            for (std::uint64_t i = 0, n = part->size(); i < n; ++i) {
                const float h = float(p[3 * i + 1] + offset);
                // Levels rise: those whose slice reaches above h come first
                // from here, and they hold h while their slice starts below it.
                auto it = std::partition_point(begin, end, [&](double level) { return !(h < level + half); });
                for (; it != end && *it - half < h; ++it)
                    each(int(it - livelli.constBegin()), p[3 * i], p[3 * i + 2]);
            }
        }
    };
    std::vector<qint64> counts(std::size_t(m), 0);
    scorri(0, m, [&](int level, float, float) { ++counts[std::size_t(level)]; });
    for (int from = 0; from < m;) {
        int to = from;
        qint64 held = 0;
        while (to < m && (to == from || held + counts[std::size_t(to)] <= kPuntiPerPassata))
            held += counts[std::size_t(to++)];
        std::vector<QVector<QPointF>> slices(std::size_t(to - from));
        for (int k = from; k < to; ++k)
            slices[std::size_t(k - from)].reserve(int(counts[std::size_t(k)]));
        if (held > 0) {
            scorri(from, to, [&](int level, float x, float z) {
                slices[std::size_t(level - from)].append(QPointF(double(x), double(z)));
            });
        }
        for (int k = from; k < to; ++k) {
            done(k, slices[std::size_t(k - from)]);
            QVector<QPointF>().swap(slices[std::size_t(k - from)]);
        }
        from = to;
    }
}
