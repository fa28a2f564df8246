#include "elements/razedpointcloud.h"

#include <cmath>
#include <limits>
#include <unordered_map>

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
    // The point each occupied cell keeps, by its index.
    std::unordered_map<Cella, std::size_t, HashCella> celle;
    // Room for a cell a point from the start: a large cloud is not rehashed
    // over and over while it is thinned.
    if (griglia)
        celle.reserve(n);
    int shown = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i % kPassoEventi == 0)
            QCoreApplication::processEvents();
        const float* p = m_punti.data() + 3 * i;
        const Ogre::Vector3 test(p[0], float(p[1] + base), p[2]);
        const bool inPrisms = utility::isPointInsidePolygons(prisms, test);
        bool keep = true;
        if (griglia && inPrisms == inside) {
            const Cella key{chiave(double(p[0]) / cell), chiave(double(p[1]) / cell), chiave(double(p[2]) / cell)};
            auto found = celle.find(key);
            if (found == celle.end()) {
                celle.emplace(key, i);
            } else {
                const float* e = m_punti.data() + 3 * found->second;
                const double dx = p[0] - e[0], dy = p[1] - e[1], dz = p[2] - e[2];
                if (std::sqrt(dx * dx + dy * dy + dz * dz) <= cell)
                    keep = false;
                else
                    // A point far from its cell's entry stays too, and the
                    // points after it are measured from it.
                    found->second = i;
            }
        }
        m_tenuti[i] = keep;
        m_mostrati[i] = keep;
        shown += keep;
    }
    qCDebug(lcTraccia) << "riduzione:" << shown << n;
    riscriviBuffer();
    return shown;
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
