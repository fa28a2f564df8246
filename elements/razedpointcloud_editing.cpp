#include "elements/razedpointcloud.h"

#include <cmath>
#include <limits>

#include <QCoreApplication>

#include "core/tracce.h"
#include "core/utility.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"

namespace {

int g_riduzioni = 0;

// Events run every this many points of a thinning.
constexpr std::size_t kPassoEventi = 10000;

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

// A point being thinned: its cell, its place and its index.
struct Voce
{
    Cella cella;
    float x, y, z;
    std::size_t indice;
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

// Counts a thinning in progress while it lets events run.
struct InRiduzione
{
    InRiduzione() { ++g_riduzioni; }
    ~InRiduzione() { --g_riduzioni; }
};

} // namespace

bool RAzEDPointcloud::inRiduzione()
{
    return g_riduzioni > 0;
}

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
    riscriviBuffer();
    return shown;
}

int RAzEDPointcloud::reducePoints(double cell, const QVector<poly3D>& prisms, bool inside)
{
    InRiduzione running;
    const std::size_t n = size();
    const double base = quotaAssoluta();
    const bool griglia = cell > 0 && std::isfinite(cell);
    // Which points are thinned; all shown until a cell drops them.
    std::vector<bool> daRidurre(griglia ? n : 0);
    std::size_t shown = n;
    for (std::size_t i = 0; i < n; ++i) {
        if (i % kPassoEventi == 0)
            QCoreApplication::processEvents();
        const float* p = m_punti.data() + 3 * i;
        const Ogre::Vector3 test(p[0], float(p[1] + base), p[2]);
        if (griglia && utility::isPointInsidePolygons(prisms, test) == inside)
            daRidurre[i] = true;
        m_tenuti[i] = true;
        m_mostrati[i] = true;
    }
    if (griglia) {
        const auto cellaDi = [this, cell](std::size_t i) {
            const float* p = m_punti.data() + 3 * i;
            return Cella{chiave(double(p[0]) / cell), chiave(double(p[1]) / cell), chiave(double(p[2]) / cell)};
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
        std::vector<std::size_t> inizio((std::size_t(1) << bits) + 1, 0);
        for (std::size_t i = 0; i < n; ++i)
            if (daRidurre[i])
                ++inizio[secchio(cellaDi(i)) + 1];
        for (std::size_t b = 1; b < inizio.size(); ++b)
            inizio[b] += inizio[b - 1];
        std::vector<Voce> voci(inizio.back());
        {
            std::vector<std::size_t> dove(inizio.begin(), inizio.end() - 1);
            for (std::size_t i = 0; i < n; ++i) {
                if (!daRidurre[i])
                    continue;
                const Cella c = cellaDi(i);
                const float* p = m_punti.data() + 3 * i;
                voci[dove[secchio(c)]++] = Voce{c, p[0], p[1], p[2], i};
            }
        }
        std::vector<Posto> posti;
        std::uint32_t giro = 0;
        for (std::size_t b = 0; b + 1 < inizio.size(); ++b) {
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
                std::size_t h = HashCella()(v.cella) & (capienza - 1);
                while (posti[h].giro == giro && !(posti[h].cella == v.cella))
                    h = (h + 1) & (capienza - 1);
                Posto& e = posti[h];
                if (e.giro != giro) {
                    e = Posto{v.cella, v.x, v.y, v.z, giro};
                    continue;
                }
                const double dx = v.x - e.x, dy = v.y - e.y, dz = v.z - e.z;
                if (std::sqrt(dx * dx + dy * dy + dz * dz) <= cell) {
                    m_tenuti[v.indice] = false;
                    m_mostrati[v.indice] = false;
                    --shown;
                } else {
                    // A point far from its cell's entry stays too, and the
                    // points after it are measured from it.
                    e.x = v.x;
                    e.y = v.y;
                    e.z = v.z;
                }
            }
        }
    }
    qCDebug(lcTraccia) << "riduzione:" << shown << n;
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
    if (!m_mesh)
        qCDebug(lcTraccia) << "Puntatore nullo!!";
    riscriviBuffer();
}

void RAzEDPointcloud::resetDelete()
{
    m_tenuti.assign(m_tenuti.size(), true);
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
    target->setPunti(std::move(xyz), std::move(colours));
}

Ogre::AxisAlignedBox RAzEDPointcloud::calculateVolumeBox() const
{
    const float big = std::numeric_limits<float>::max();
    Ogre::Vector3 lo(big, big, big), hi(-big, -big, -big);
    const float* p = m_punti.data();
    for (std::size_t i = 0, n = size(); i < n; ++i, p += 3) {
        if (!m_tenuti[i])
            continue;
        const Ogre::Vector3 v(p[0], p[1], p[2]);
        lo.makeFloor(v);
        hi.makeCeil(v);
    }
    // Set corner by corner: the inverted box of an empty part is finite too.
    Ogre::AxisAlignedBox box;
    box.setMinimum(lo);
    box.setMaximum(hi);
    return box;
}
