/*
 * Holds a cloud's points in parallel arrays, transforms them, and reads and writes them as a
 * binary stream. Index i means the same point throughout: floats 3i to 3i+2, kept flag i, shown
 * flag i and, where there are colours, colour i, so the arrays must be resized together. A change
 * to the coordinates zeroes m_versione, and the next versione() hands out a new number. On
 * loading, leggi fills and checks local arrays before setPunti takes them over; on saving, scrivi
 * streams the arrays into a file that replaces the old one only on commit.
 */
#include "elements/razedpointcloud.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <limits>

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include "core/pertratti.h"
#include "core/streamio.h"
#include "core/utility.h"
#include "elements/ctipocloudrec.h"

namespace {

// Bytes of one point in the file: three floats and its colour.
constexpr qint64 kBytePunto = 12 + 4;

// A move takes a thread for this many points at least: fewer move sooner
// than a thread starts.
constexpr std::uint64_t kPuntiPerTraslazione = 1 << 19;

// Zero bytes succeed without touching the device, as for an empty name or a cloud of no points. A
// short read counts as failure.
bool leggiTutto(QIODevice& device, char* data, qint64 n)
{
    return n == 0 || device.read(data, n) == n;
}

// Assembles the value from single bytes, so the result doesn't depend on the machine's byte order;
// value is left alone when the read fails.
template <typename T>
bool leggiLE(QIODevice& device, T& value)
{
    uchar bytes[sizeof(T)];
    if (!leggiTutto(device, reinterpret_cast<char*>(bytes), sizeof(T)))
        return false;
    value = qFromLittleEndian<T>(bytes);
    return true;
}

template <typename T>
void scriviLE(QIODevice& device, T value)
{
    uchar bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    device.write(reinterpret_cast<const char*>(bytes), sizeof(T));
}

} // namespace

RAzEDPointcloud::RAzEDPointcloud(Documento* window)
    : m_window(window)
{
}

// m_versione is left at zero, so the copy takes a number of its own instead of sharing the
// source's. The element pointer is shared: a refresh asked of the copy reaches the same element.
RAzEDPointcloud::RAzEDPointcloud(const RAzEDPointcloud& other)
    : m_window(other.m_window)
    , m_itemCloud(other.m_itemCloud)
    , m_nome(other.m_nome)
    , m_visibile(other.m_visibile)
    , m_punti(other.m_punti)
    , m_colori(other.m_colori)
    , m_tenuti(other.m_tenuti)
    , m_mostrati(other.m_mostrati)
    , m_contoMostrati(other.m_contoMostrati)
{
}

// One counter serves all parts, and it is atomic so that two parts can't draw the same number.
// Numbers start at 1, which leaves 0 free to mean "changed since last asked". Repeated calls
// without a change return the same number.
std::uint64_t RAzEDPointcloud::versione() const
{
    static std::atomic<std::uint64_t> ultima{0};
    if (m_versione == 0)
        m_versione = ++ultima;
    return m_versione;
}

void RAzEDPointcloud::allocMem(std::size_t n)
{
    m_versione = 0;
    m_punti.assign(3 * n, 0.f);
    m_colori.assign(n, 0xffffffffu);
    m_tenuti.assign(n, true);
    m_mostrati.assign(n, true);
}

// Points already there keep their values and flags; added ones start at the origin, kept and
// shown. A part without colours stays without them.
void RAzEDPointcloud::setSize(std::size_t n)
{
    m_versione = 0;
    m_punti.resize(3 * n);
    if (haColori())
        m_colori.resize(n, 0xffffffffu);
    m_tenuti.resize(n, true);
    m_mostrati.resize(n, true);
    m_contoMostrati = n;
}

void RAzEDPointcloud::setPunti(std::vector<float> xyz, std::vector<quint32> colours)
{
    m_versione = 0;
    m_punti = std::move(xyz);
    // Drops an incomplete last point: 8 floats become 6, which is 2 points.
    m_punti.resize(m_punti.size() / 3 * 3);
    const std::size_t n = m_punti.size() / 3;
    m_colori = std::move(colours);
    // Missing colours become white and surplus ones are cut, so a part with at least one point has
    // colours from here on.
    m_colori.resize(n, 0xffffffffu);
    m_tenuti.assign(n, true);
    m_mostrati.assign(n, true);
    m_contoMostrati = n;
    riscriviBuffer();
}

// A shift within eps on all three axes returns early, without a new version and without the
// refresh. Points whose keep bit is clear stay where they were, unlike in scale and rotate.
void RAzEDPointcloud::trasla(float dx, float dy, float dz, bool refresh)
{
    const float eps = 0.00001f;
    if (std::fabs(dx) <= eps && std::fabs(dy) <= eps && std::fabs(dz) <= eps)
        return;
    m_versione = 0;
    // Each point on its own: stretches of them on the cores add the same.
    const std::size_t n = std::min(m_tenuti.size(), m_punti.size() / 3);
    // Each stretch writes only its own floats and merely reads the keep bits, so the threads need
    // no lock. Writing the bits here would not be possible in the same way, as neighbours in a
    // vector<bool> share a word.
    perTratti(n, trattiPer(n, kPuntiPerTraslazione), [&](std::uint64_t, std::uint64_t inizio, std::uint64_t fine) {
        float* p = m_punti.data() + 3 * inizio;
        for (std::uint64_t i = inizio; i < fine; ++i, p += 3) {
            if (!m_tenuti[i])
                continue;
            p[0] += dx;
            p[1] += dy;
            p[2] += dz;
        }
    });
    if (refresh && m_itemCloud)
        m_itemCloud->update3DVisibility();
}

// Moves every point, kept or not. With centre.x = 10 and fx = 2, a point at x = 13 goes to 10 + 3
// * 2 = 16. The display buffers are not rewritten here.
void RAzEDPointcloud::scale(const Ogre::Vector3& centre, float fx, float fy, float fz)
{
    const float eps = 1e-6f;
    if (std::fabs(fx - 1) < eps && std::fabs(fy - 1) < eps && std::fabs(fz - 1) < eps)
        return;
    m_versione = 0;
    float* p = m_punti.data();
    for (std::size_t i = 0, n = size(); i < n; ++i, p += 3) {
        p[0] = centre.x + (p[0] - centre.x) * fx;
        p[1] = centre.y + (p[1] - centre.y) * fy;
        p[2] = centre.z + (p[2] - centre.z) * fz;
    }
}

// The vertical is the y axis of the stored points, so the angle goes in as the turn about y.
void RAzEDPointcloud::cloudRotateZ(const Ogre::Vector3& centre, double angle)
{
    rotate(centre, 0, float(angle), 0);
}

// The three turns are folded into one matrix, applied to each point's offset from centre. With ay
// = 90 and the others 0, an offset of (1, 0, 0) becomes (0, 0, -1), to within rounding.
void RAzEDPointcloud::rotate(const Ogre::Vector3& centre, float ax, float ay, float az)
{
    const float k = 0.017453292f;
    const double sx = std::sin(ax * k), cx = std::cos(ax * k);
    const double sy = std::sin(ay * k), cy = std::cos(ay * k);
    const double sz = std::sin(az * k), cz = std::cos(az * k);
    // First about x, then about y, then about z.
    const double r[3][3] = {{cy * cz, sx * sy * cz - cx * sz, sx * sz + cx * sy * cz},
                            {cy * sz, cx * cz + sx * sy * sz, cx * sy * sz - sx * cz},
                            {-sy, sx * cy, cx * cy}};
    m_versione = 0;
    const auto turn = [&](float* p) {
        // All three offsets are taken before p is written, since each new coordinate depends on
        // the old values of the others.
        const double x = p[0] - centre.x, y = p[1] - centre.y, z = p[2] - centre.z;
        p[0] = float(centre.x + r[0][0] * x + r[0][1] * y + r[0][2] * z);
        p[1] = float(centre.y + r[1][0] * x + r[1][1] * y + r[1][2] * z);
        p[2] = float(centre.z + r[2][0] * x + r[2][1] * y + r[2][2] * z);
    };
    float* p = m_punti.data();
    for (std::size_t i = 0, n = size(); i < n; ++i, p += 3)
        turn(p);
}

// Shows points whose keep bit is clear as well; the keep bits themselves don't change.
void RAzEDPointcloud::restore()
{
    m_mostrati.assign(m_tenuti.size(), true);
    m_contoMostrati = size();
    riscriviBuffer();
}

// Each call decides afresh for every point, so earlier cuts don't add up, and the keep bits play
// no part. A point exactly at h is shown either way: for heights 50, 100 and 150 with h = 100,
// both directions show 2. h is compared with the stored height, without the element's reference
// height or floor level.
int RAzEDPointcloud::deleteSupInfPoints(double h, bool below)
{
    const std::size_t n = m_tenuti.size();
    m_mostrati.resize(n);
    int shown = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double y = m_punti[3 * i + 1];
        m_mostrati[i] = below ? y <= h : y >= h;
        shown += m_mostrati[i];
    }
    if (shown == 0)
        clear3d();
    else
        riscriviBuffer();
    return shown;
}

std::uint64_t RAzEDPointcloud::mostrati() const
{
    std::uint64_t n = 0;
    for (bool shown : m_mostrati)
        n += shown;
    return n;
}

// Layout: magic, version, name length, name, visible flag, point count, then all coordinates
// followed by all colours. A 5-byte name and 2 points take 4 + 2 + 2 + 5 + 1 + 8 = 22 bytes, plus
// 2 * 16 = 54 in all. Keep bits are not stored, so points marked for deletion are written too and
// come back as kept. leggi must follow any change of order.
bool RAzEDPointcloud::scrivi(QIODevice& device) const
{
    // The length field is a signed 16-bit number, so 32767 bytes is the longest name it can state.
    const QByteArray name = m_nome.toUtf8().left(32767);
    scriviLE<quint32>(device, kMagic);
    scriviLE<qint16>(device, kVersione);
    scriviLE<qint16>(device, qint16(name.size()));
    device.write(name);
    const char visible = m_visibile ? 1 : 0;
    device.write(&visible, 1);
    const quint64 n = size();
    scriviLE<quint64>(device, n);
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        device.write(reinterpret_cast<const char*>(m_punti.data()), qint64(n * 12));
        if (haColori())
            device.write(reinterpret_cast<const char*>(m_colori.data()), qint64(n * 4));
    } else {
        for (float f : m_punti)
            scriviLE<float>(device, f);
        for (quint32 c : m_colori)
            scriviLE<quint32>(device, c);
    }
    // The file always has colours: a part made without them writes white.
    if (!haColori()) {
        for (quint64 i = 0; i < n; ++i)
            scriviLE<quint32>(device, 0xffffffffu);
    }
    return true;
}

bool RAzEDPointcloud::save(const QString& path) const
{
    // A failed write must not leave half a cloud where the whole one was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fputs("Errore nell'apertura del file per la scrittura.\n", stderr);
        return false;
    }
    scrivi(file);
    // QSaveFile remembers a failed write, so commit() also reports errors that scrivi doesn't
    // return, and the previous file then stays in place.
    if (!file.commit()) {
        std::fputs("Errore nell'apertura del file per la scrittura.\n", stderr);
        return false;
    }
    return true;
}

// Everything is read into locals, and members change only after the last check, so a refusal
// leaves the part as it was.
bool RAzEDPointcloud::leggi(QIODevice& device, QString* why)
{
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    quint32 magic = 0;
    qint16 version = 0;
    if (!leggiLE(device, magic) || magic != kMagic)
        return refuse(tr("non è un file di nuvola di punti"));
    if (!leggiLE(device, version))
        return refuse(tr("il file è troncato"));
    QString name = QStringLiteral("untitled");
    bool visible = true;
    // Lower versions go straight from the version to the point count, and the part takes the
    // default name and is visible.
    if (version >= 2) {
        qint16 length = 0;
        if (!leggiLE(device, length) || length < 0)
            return refuse(tr("il nome della parte non è valido"));
        QByteArray bytes(length, Qt::Uninitialized);
        char flag = 0;
        if (!leggiTutto(device, bytes.data(), length) || !leggiTutto(device, &flag, 1))
            return refuse(tr("il file è troncato"));
        // The name ends at the first zero byte, if there is one, even when the stated length goes
        // further.
        const int zero = bytes.indexOf('\0');
        name = QString::fromUtf8(zero >= 0 ? bytes.left(zero) : bytes);
        visible = flag != 0;
    }
    quint64 n = 0;
    if (!leggiLE(device, n))
        return refuse(tr("il file è troncato"));
    // The count must fit in what the file still holds before anything is
    // allocated for it.
    const qint64 left = device.isSequential() ? -1 : device.size() - device.pos();
    // The first test must come before the second: it keeps n * kBytePunto within qint64. A
    // sequential device has no known length (left is -1), so there a false count shows up only as
    // a short read. The last test protects the n * 3 below on machines with a small size_t.
    if (n > quint64(std::numeric_limits<qint64>::max() / kBytePunto)
        || (left >= 0 && qint64(n) * kBytePunto > left)
        || n > quint64(std::numeric_limits<std::size_t>::max() / 3))
        return refuse(tr("il numero di punti supera la lunghezza del file"));
    std::vector<float> xyz;
    std::vector<quint32> colours;
    try {
        xyz.resize(std::size_t(n) * 3);
        colours.resize(std::size_t(n));
    } catch (const std::bad_alloc&) {
        return refuse(tr("la memoria non basta per i punti"));
    }
    if (!leggiTutto(device, reinterpret_cast<char*>(xyz.data()), qint64(n * 12))
        || !leggiTutto(device, reinterpret_cast<char*>(colours.data()), qint64(n * 4)))
        return refuse(tr("il file è troncato"));
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
        for (float& f : xyz)
            f = qFromLittleEndian(f);
        for (quint32& c : colours)
            c = qFromLittleEndian(c);
    }
    // Points no drawing holds (not numbers, beyond any measure) are not kept;
    // nor points farther apart than a measure, whose cloud could be saved
    // but not opened again.
    float low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
    // The first three floats, one for each axis, seed low and high; otherwise the zeros would
    // count as a point at the origin.
    for (std::size_t i = 0; i < xyz.size(); ++i) {
        if (!StreamIO::misuraValida(double(xyz[i])))
            return refuse(tr("un punto non ha coordinate valide"));
        const std::size_t axis = i % 3;
        if (i < 3 || xyz[i] < low[axis])
            low[axis] = xyz[i];
        if (i < 3 || xyz[i] > high[axis])
            high[axis] = xyz[i];
    }
    // Valid coordinates can still lie too far apart, hence a second test on the extent. The
    // subtraction is done in double so that it can't overflow a float.
    for (int axis = 0; axis < 3; ++axis) {
        if (!StreamIO::misuraValida(double(high[axis]) - double(low[axis])))
            return refuse(tr("i punti sono più lontani tra loro di quanto un disegno misuri"));
    }
    // Also marks all points kept and shown, and has the buffers rewritten.
    setPunti(std::move(xyz), std::move(colours));
    m_nome = name;
    m_visibile = visible;
    return true;
}

bool RAzEDPointcloud::load(const QString& path, Documento* window)
{
    // Set before the file is opened, so the part has its window even when loading fails.
    m_window = window;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        utility::alertMessage(tr("Impossibile leggere il file %1").arg(path));
        return false;
    }
    QString why;
    if (!leggi(file, &why)) {
        utility::alertMessage(tr("Il file %1 è danneggiato: %2").arg(path, why));
        return false;
    }
    return true;
}
