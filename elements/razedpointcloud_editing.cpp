#include "elements/razedpointcloud.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include <QCoreApplication>

#include "core/pertratti.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"

namespace {

// Events run every this many points of a thinning.
constexpr std::size_t kPassoEventi = 10000;
// A thinning takes a thread for every this many points.
constexpr std::size_t kPuntiPerThread = 200000;

struct Cella
{
    qint32 x, y, z;
    bool operator==(const Cella& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct HashCella
{
    std::size_t operator()(const Cella& c) const
    {
        std::uint64_t h = std::uint32_t(c.x);
        h = h * 0x9E3779B97F4A7C15ull ^ std::uint32_t(c.y);
        h = h * 0x9E3779B97F4A7C15ull ^ std::uint32_t(c.z);
        return std::size_t(h ^ (h >> 29));
    }
};

// Truncated toward zero, as the cells of index 0 reach from -cell to +cell;
// beyond 32 bits the outermost cell takes the rest.
qint32 chiave(double v)
{
    if (!(v > std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (!(v < std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint32(v);
}

// A point being thinned: its place and its index; its cell comes again from
// its place. Left unset when made: a table of ten million is written once.
struct Voce
{
    float x, y, z;
    std::size_t indice;
};

// The prisms of a thinning, each answering as utility::isPointInsidePolygons
// does; a polygon that is a rectangle along the axes, as the cloud's own
// rectangle is, answers by its sides with the same even-odd count of
// crossings: the left and lower sides in, the right and upper ones out.
class Regione
{
public:
    explicit Regione(const QVector<poly3D>& prisms)
        : m_prismi(prisms)
    {
        for (const poly3D& prism : prisms) {
            Lati l;
            QPolygonF q = prism.pol;
            if (q.size() == 5 && q.last() == q.first())
                q.removeLast();
            const auto finiti = [&q] {
                for (const QPointF& p : qAsConst(q))
                    if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                        return false;
                return true;
            };
            if (q.size() == 4 && finiti()) {
                // Two sides along x, whose crossings are not counted, and
                // two along y.
                for (int k = 0; k < 2 && !l.rettangolo; ++k) {
                    const QPointF &a = q[k], &b = q[k + 1], &c = q[k + 2], &d = q[(k + 3) % 4];
                    if (a.y() == b.y() && b.x() == c.x() && c.y() == d.y() && d.x() == a.x()) {
                        l.rettangolo = true;
                        l.vuoto = qFuzzyCompare(b.y(), c.y());
                        l.y0 = std::min(b.y(), c.y());
                        l.y1 = std::max(b.y(), c.y());
                        l.xa = b.x();
                        l.xb = a.x();
                    }
                }
            }
            m_lati.push_back(l);
        }
    }

    bool dentro(const Ogre::Vector3& point) const
    {
        const QPointF plan(point.x, point.z);
        for (int i = 0; i < m_prismi.size(); ++i) {
            const poly3D& prism = m_prismi[i];
            if (!(prism.zMin < point.y && point.y < prism.zMax))
                continue;
            const Lati& l = m_lati[std::size_t(i)];
            if (!l.rettangolo) {
                if (prism.pol.containsPoint(plan, Qt::OddEvenFill))
                    return true;
                continue;
            }
            if (!l.vuoto && plan.y() >= l.y0 && plan.y() < l.y1 && (l.xa <= plan.x()) != (l.xb <= plan.x()))
                return true;
        }
        return false;
    }

private:
    struct Lati
    {
        bool rettangolo = false;
        bool vuoto = false;
        double y0 = 0, y1 = 0, xa = 0, xb = 0;
    };
    const QVector<poly3D>& m_prismi;
    std::vector<Lati> m_lati;
};

// A cell's slot in one bucket's table: the point its next points are
// measured from; free unless its round is the bucket's.
struct Posto
{
    Cella cella{0, 0, 0};
    float x = 0, y = 0, z = 0;
    std::uint32_t giro = 0;
};

// A bucket for about a thousand points, up to a thousand buckets: more than
// that, written into at once, would each be a page the processor has to
// look up again.
int secchiBits(std::size_t n)
{
    int bits = 0;
    while (bits < 10 && (n >> (bits + 10)) > 0)
        ++bits;
    return bits;
}

} // namespace

double RAzEDPointcloud::quotaAssoluta() const
{
    if (!m_itemCloud)
        return 0;
    CTipoLucRec* floor = m_itemCloud->getLayerCloud();
    return m_itemCloud->quotaRIferimento() + (floor ? floor->getQuotaLuc() : 0);
}

int RAzEDPointcloud::deleteFakePoints(const QVector<poly3D>& prisms, bool inside)
{
    const std::size_t n = size();
    const double base = quotaAssoluta();
    int shown = 0;
    const float* p = m_punti.data();
    for (std::size_t j = 0; j < n; ++j, p += 3) {
        // Every point again, whatever an earlier preview left of it.
        const Ogre::Vector3 test(p[0], float(p[1] + base), p[2]);
        const bool keep = utility::isPointInsidePolygons(prisms, test) != inside;
        m_tenuti[j] = keep;
        m_mostrati[j] = keep;
        shown += keep;
    }
    m_versione = 0;
    riscriviBuffer();
    return shown;
}

int RAzEDPointcloud::reducePoints(double cell, const QVector<poly3D>& prisms, bool inside)
{
    const std::size_t n = size();
    const double base = quotaAssoluta();
    const bool griglia = cell > 0 && std::isfinite(cell);
    // Which points are thinned; all shown until a cell drops them.
    std::vector<bool> daRidurre(griglia ? n : 0);
    std::size_t shown = n;
    const Regione regione(prisms);
    for (std::size_t i = 0; i < n; ++i) {
        if (i % kPassoEventi == 0)
            QCoreApplication::processEvents();
        const float* p = m_punti.data() + 3 * i;
        const Ogre::Vector3 test(p[0], float(p[1] + base), p[2]);
        if (griglia && regione.dentro(test) == inside)
            daRidurre[i] = true;
        m_tenuti[i] = true;
        m_mostrati[i] = true;
    }
    if (griglia) {
        const auto cellaDa = [cell](float x, float y, float z) {
            return Cella{chiave(double(x) / cell), chiave(double(y) / cell), chiave(double(z) / cell)};
        };
        const auto cellaDi = [this, &cellaDa](auto i) {
            if constexpr (std::is_same_v<decltype(i), Voce>) {
                return cellaDa(i.x, i.y, i.z);
            } else {
                const float* p = m_punti.data() + 3 * i;
                return cellaDa(p[0], p[1], p[2]);
            }
        };
        // Each cell's points are measured among themselves, in index order.
        // A table of every cell at once outgrows the cache on a large cloud,
        // and each point then waits for memory: the points go first into
        // buckets by their cell, each bucket's cells few enough to stay near.
        const int bits = secchiBits(n);
        const auto secchio = [bits](const Cella& c) {
            return bits == 0 ? std::size_t(0)
                             : std::size_t((std::uint64_t(HashCella()(c)) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
        };
        const std::size_t secchi = std::size_t(1) << bits;
        // The points are counted and placed by stretches of the index, each
        // on its own thread, and then the buckets are thinned on the threads
        // as they come free: a bucket's points keep their index order, and
        // so does what the thinning keeps.
        const std::size_t thread = std::size_t(trattiPer(n, kPuntiPerThread));
        std::vector<std::vector<std::size_t>> conte(thread, std::vector<std::size_t>(secchi, 0));
        perTratti(n, thread, [&](std::uint64_t t, std::uint64_t da, std::uint64_t a) {
            std::vector<std::size_t>& conta = conte[t];
            for (std::size_t i = da; i < a; ++i)
                if (daRidurre[i])
                    ++conta[secchio(cellaDi(i))];
        });
        // Where each stretch starts in each bucket.
        std::vector<std::size_t> inizio(secchi + 1, 0);
        for (std::size_t b = 0; b < secchi; ++b) {
            std::size_t dove = inizio[b];
            for (std::size_t t = 0; t < thread; ++t) {
                const std::size_t c = conte[t][b];
                conte[t][b] = dove;
                dove += c;
            }
            inizio[b + 1] = dove;
        }
        std::unique_ptr<Voce[]> voci(new Voce[inizio.back()]);
        perTratti(n, thread, [&](std::uint64_t t, std::uint64_t da, std::uint64_t a) {
            std::vector<std::size_t>& dove = conte[t];
            for (std::size_t i = da; i < a; ++i) {
                if (!daRidurre[i])
                    continue;
                const Cella c = cellaDi(i);
                const float* p = m_punti.data() + 3 * i;
                voci[dove[secchio(c)]++] = Voce{p[0], p[1], p[2], i};
            }
        });
        std::atomic<std::size_t> prossimo{0};
        std::vector<std::vector<std::size_t>> tolti(thread);
        // One stretch a thread: each takes the buckets as they come free.
        perTratti(thread, thread, [&](std::uint64_t t, std::uint64_t, std::uint64_t) {
            std::vector<Posto> posti;
            std::uint32_t giro = 0;
            for (std::size_t b; (b = prossimo.fetch_add(1)) < secchi;) {
                const std::size_t conta = inizio[b + 1] - inizio[b];
                if (conta == 0)
                    continue;
                std::size_t capienza = 16;
                while (capienza < 2 * conta)
                    capienza *= 2;
                if (posti.size() < capienza)
                    posti.resize(capienza, Posto{});
                ++giro;
                for (std::size_t k = inizio[b]; k < inizio[b + 1]; ++k) {
                    const Voce& v = voci[k];
                    const Cella cella = cellaDi(v);
                    std::size_t h = HashCella()(cella) & (capienza - 1);
                    while (posti[h].giro == giro && !(posti[h].cella == cella))
                        h = (h + 1) & (capienza - 1);
                    Posto& e = posti[h];
                    if (e.giro != giro) {
                        e = Posto{cella, v.x, v.y, v.z, giro};
                        continue;
                    }
                    const double dx = v.x - e.x, dy = v.y - e.y, dz = v.z - e.z;
                    if (std::sqrt(dx * dx + dy * dy + dz * dz) <= cell) {
                        tolti[t].push_back(v.indice);
                    } else {
                        // A point far from its cell's entry stays too, and
                        // the points after it are measured from it.
                        e.x = v.x;
                        e.y = v.y;
                        e.z = v.z;
                    }
                }
            }
        });
        for (const std::vector<std::size_t>& elenco : tolti)
            for (std::size_t i : elenco) {
                m_tenuti[i] = false;
                m_mostrati[i] = false;
                --shown;
            }
    }
    qCDebug(lcTraccia) << "riduzione:" << shown << n;
    // After the events it let run: a paint among them saw a state half done.
    m_versione = 0;
    riscriviBuffer();
    return int(shown);
}

void RAzEDPointcloud::updatePoints()
{
    const std::size_t n = size();
    if (n == 0)
        return;
    const bool colours = haColori();
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!m_tenuti[i])
            continue;
        if (k != i) {
            m_punti[3 * k] = m_punti[3 * i];
            m_punti[3 * k + 1] = m_punti[3 * i + 1];
            m_punti[3 * k + 2] = m_punti[3 * i + 2];
            if (colours)
                m_colori[k] = m_colori[i];
        }
        ++k;
    }
    m_punti.resize(3 * k);
    m_punti.shrink_to_fit();
    if (colours) {
        m_colori.resize(k);
        m_colori.shrink_to_fit();
    }
    m_tenuti.assign(k, true);
    m_mostrati.assign(k, true);
    m_contoMostrati = k;
    m_versione = 0;
    if (!m_mesh)
        qCDebug(lcTraccia) << "Puntatore nullo!!";
    riscriviBuffer();
}

void RAzEDPointcloud::resetDelete()
{
    m_tenuti.assign(m_tenuti.size(), true);
    m_versione = 0;
}

void RAzEDPointcloud::addPointsToGroup(RAzEDPointcloud* target)
{
    if (!target || target == this)
        return;
    const std::size_t mine = size(), theirs = target->size();
    std::vector<float> xyz;
    xyz.reserve(3 * (mine + theirs));
    xyz.insert(xyz.end(), m_punti.begin(), m_punti.end());
    xyz.insert(xyz.end(), target->m_punti.begin(), target->m_punti.end());
    std::vector<quint32> colours;
    colours.reserve(mine + theirs);
    // A part without colours brings its points in white.
    if (haColori())
        colours.insert(colours.end(), m_colori.begin(), m_colori.end());
    else
        colours.insert(colours.end(), mine, 0xffffffffu);
    if (target->haColori())
        colours.insert(colours.end(), target->m_colori.begin(), target->m_colori.end());
    else
        colours.insert(colours.end(), theirs, 0xffffffffu);
    std::vector<float>().swap(m_punti);
    std::vector<quint32>().swap(m_colori);
    m_tenuti.clear();
    m_mostrati.clear();
    m_versione = 0;
    target->setPunti(std::move(xyz), std::move(colours));
}

Ogre::AxisAlignedBox RAzEDPointcloud::calculateVolumeBox() const
{
    const float big = std::numeric_limits<float>::max();
    // By stretches on the cores, joined in their order: each corner keeps
    // the first of equal values (+0 or -0) as one pass does.
    const std::uint64_t n = std::min<std::uint64_t>(size(), m_tenuti.size());
    const std::uint64_t k = trattiPer(n, kPuntiPerThread);
    std::vector<std::pair<Ogre::Vector3, Ogre::Vector3>> angoli(
        k, {Ogre::Vector3(big, big, big), Ogre::Vector3(-big, -big, -big)});
    perTratti(n, k, [&](std::uint64_t t, std::uint64_t inizio, std::uint64_t fine) {
        Ogre::Vector3 lo = angoli[t].first, hi = angoli[t].second;
        const float* p = m_punti.data() + 3 * inizio;
        for (std::uint64_t i = inizio; i < fine; ++i, p += 3) {
            if (!m_tenuti[i])
                continue;
            const Ogre::Vector3 v(p[0], p[1], p[2]);
            lo.makeFloor(v);
            hi.makeCeil(v);
        }
        angoli[t] = {lo, hi};
    });
    Ogre::Vector3 lo(big, big, big), hi(-big, -big, -big);
    for (const auto& [low, high] : angoli) {
        lo.makeFloor(low);
        hi.makeCeil(high);
    }
    // Set corner by corner: the inverted box of an empty part is finite too.
    Ogre::AxisAlignedBox box;
    box.setMinimum(lo);
    box.setMaximum(hi);
    return box;
}
