/*
 * Turns the records of a point cloud into the flat array of floats that the view draws. load()
 * releases the old array, lets read() fill a header with raw records, and hands it to
 * calculateGL(), which converts them and measures the box. floatCount tells how much of the array
 * holds points and may be less than its size. Until a file is loaded, the array holds the points
 * made by the constructor.
 */
#include "viewer/modelpoints.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <QCoreApplication>
#include <QProgressBar>
#include <QQuaternion>
#include <QRandomGenerator>
#include <QVector3D>
#include <QVector4D>

#include "viewer/tracce.h"

namespace {

constexpr int kPuntiDimostrativi = 9999;
// The demonstration cloud is the same on every run.
constexpr quint32 kSeme = 20260101;

// The bar is optional: a null pointer means that nobody watches.
void progresso(QProgressBar* bar, int value)
{
    if (!bar)
        return;
    bar->setValue(value);
}

// The first element of a field as a float, by the field's type; false when
// the type is not readable or the field leaves the record.
bool coordinata(const char* record, quint32 pointStep, const PCLField& f, float& out)
{
    // The sum is made in 64 bits, so a large offset cannot wrap. In a record of 16 bytes a float
    // at offset 12 ends at 16 and is read; at 13 it is refused, and out keeps its former value.
    const int size = ModelPoints::getFieldSize(f.datatype);
    if (size == 0 || f.offset < 0 || quint64(f.offset) + quint64(size) > pointStep)
        return false;
    // The values are copied out because a field may start at an address its type could not be read
    // from directly.
    const char* at = record + f.offset;
    switch (f.datatype) {
    case 0: { qint8 v; std::memcpy(&v, at, 1); out = float(v); break; }
    case 1: { quint8 v; std::memcpy(&v, at, 1); out = float(v); break; }
    case 2: { qint16 v; std::memcpy(&v, at, 2); out = float(v); break; }
    case 3: { quint16 v; std::memcpy(&v, at, 2); out = float(v); break; }
    case 4: { qint32 v; std::memcpy(&v, at, 4); out = float(v); break; }
    case 5: { quint32 v; std::memcpy(&v, at, 4); out = float(v); break; }
    case 6: std::memcpy(&out, at, 4); break;
    default: {
        double v;
        std::memcpy(&v, at, 8);
        // A double beyond the float range is infinite, as the cast gives it.
        if (std::isfinite(v) && std::fabs(v) > double(std::numeric_limits<float>::max()))
            out = v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
        else
            out = float(v);
        break;
    }
    }
    return true;
}

} // namespace

ModelPoints::ModelPoints()
{
    // The room must exist before the loop, since addPoint() does not enlarge the array.
    vertices.assign(size_t(kPuntiDimostrativi) * 7, 0.f);
    qCDebug(lcFandrel).noquote() << "#########Dimensione totale" << vertices.size();
    QRandomGenerator random(kSeme);
    for (int i = 0; i < kPuntiDimostrativi; ++i) {
        const int a = int(random.generate() % 2001);
        const int b = int(random.generate() % 2001);
        const int c = int(random.generate() % 2001);
        // The integer division comes first: a = 0 gives -500 and then -5. So x spans -5 to 5, y
        // -10 to 10 and z -2.5 to 2.5.
        const float x = float((a - 1000) / 2) / 100.f;
        const float y = float(b - 1000) / 100.f;
        const float z = float((c - 1000) / 4) / 100.f;
        const float t = float(i) / float(kPuntiDimostrativi);
        // Points are green unless they lie near an edge: c from 1804 means z from 2.01 and gives
        // blue, a from 1802 means x from 4.01 and gives red. Blue wins where both hold, and the
        // shade brightens with the index.
        QVector4D colour(0, t, 0, 1);
        if (c >= 1804)
            colour = QVector4D(0, 0, t, 1);
        else if (a >= 1802)
            colour = QVector4D(t, 0, 0, 1);
        addPoint(QVector3D(x, y, z), colour);
    }
}

void ModelPoints::load(const QString& path, QProgressBar* progress)
{
    progresso(progress, 7);
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    std::vector<float>().swap(vertices);
    progresso(progress, 5);
    QCoreApplication::processEvents();
    PCLHeader header;
    QVector4D origin(0, 0, 0, 0);
    QQuaternion orientation(1, 0, 0, 0);
    int version = 0;
    // The result is not needed here: on failure read() leaves in header.data just the records that
    // can be converted, possibly none.
    read(path, header, origin, orientation, version, 0, progress);
    progresso(progress, 0);
    QCoreApplication::processEvents();
    calculateGL(header, progress);
    qCDebug(lcFandrel).noquote() << "calculateGL OK";
}

void ModelPoints::calculateGL(PCLHeader& header, QProgressBar* progress)
{
    // Only the records data holds: after a failure, those that were read.
    quint64 n = quint64(header.width) * header.height;
    // Guards the division below.
    if (header.pointStep == 0)
        n = 0;
    else
        n = qMin(n, quint64(header.data.size()) / header.pointStep);
    // floatCount counts the floats in 32 bits.
    if (n > quint64(std::numeric_limits<qint32>::max() / 7)) {
        qCDebug(lcFandrel).noquote() << "calculateGL: too many points for the view" << n;
        // The limit is 2147483647 / 7 = 306783378 points; above it the cloud is shown as empty.
        n = 0;
    }
    std::vector<float>().swap(vertices);
    vertices.assign(size_t(n) * 7, 0.f);
    floatCount = 0;
    for (int k = 0; k < 3; ++k) {
        // The box starts inside out, so the first point sets both ends. With no point it stays
        // that way, the minimum above the maximum.
        boxMin[k] = std::numeric_limits<float>::max();
        boxMax[k] = std::numeric_limits<float>::lowest();
    }
    // Kept outside the loop: a coordinate with no field, or with one that cannot be read, stays 0
    // for the whole cloud. Likewise, points without a colour field stay red.
    float xyz[3] = {0, 0, 0};
    float rgb[3] = {1, 0, 0};
    int rgbField = -1;
    // The first three fields are taken as x, y and z by position, whatever their names, so the
    // search for a colour starts after them.
    for (int f = 3; f < header.fields.size(); ++f) {
        if (header.fields.at(f).name == QLatin1String("rgb")) {
            rgbField = f;
            break;
        }
    }
    const int coordinates = qMin(3, header.fields.size());
    const char* data = header.data.constData();
    float* out = vertices.data();
    int shown = 0;
    for (quint64 i = 0; i < n; ++i) {
        const char* record = data + i * header.pointStep;
        for (int k = 0; k < coordinates; ++k)
            coordinata(record, header.pointStep, header.fields.at(k), xyz[k]);
        if (rgbField >= 0) {
            const PCLField& f = header.fields.at(rgbField);
            if (f.offset >= 0 && quint64(f.offset) < header.pointStep) {
                // Four bytes when the record holds them, else what it holds.
                quint32 v = 0;
                std::memcpy(&v, record + f.offset, size_t(qMin<quint64>(4, header.pointStep - quint64(f.offset))));
                // The colour is packed in the field's bits, whatever its declared type: 0x00FF8000
                // gives 255/256, 128/256 and 0.
                rgb[0] = float((v >> 16) & 255) / 256.f;
                rgb[1] = float((v >> 8) & 255) / 256.f;
                rgb[2] = float(v & 255) / 256.f;
            }
        }
        // A point with a NaN coordinate is left out and takes no place in the array. Of 100
        // records with 10 such points, floatCount ends at 630 while the array has room for 700.
        if (std::isnan(xyz[0]) || std::isnan(xyz[1]) || std::isnan(xyz[2]))
            continue;
        for (int k = 0; k < 3; ++k) {
            boxMin[k] = std::fmin(boxMin[k], xyz[k]);
            boxMax[k] = std::fmax(boxMax[k], xyz[k]);
        }
        float* v = out + floatCount;
        v[0] = xyz[0];
        v[1] = xyz[1];
        v[2] = xyz[2];
        v[3] = rgb[0];
        v[4] = rgb[1];
        v[5] = rgb[2];
        v[6] = 1.f;
        floatCount += 7;
        const int percent = int(double(i + 1) * 100.0 / double(n));
        // The event loop runs when the whole percentage changes, not at each point. It runs while
        // out and data are held, so nothing it triggers may resize vertices or touch the header.
        if (percent != shown) {
            shown = percent;
            progresso(progress, percent);
            QCoreApplication::processEvents();
        }
    }
    qCDebug(lcFandrel).noquote() << "Min:" << boxMin[0] << boxMin[1] << boxMin[2];
    qCDebug(lcFandrel).noquote() << "Max:" << boxMax[0] << boxMax[1] << boxMax[2];
    qCDebug(lcFandrel).noquote() << "tot vertex" << floatCount / 7;
}

// The index counts floats, not points: the red of point 2 is at 2 * 7 + 3 = 17. An index outside
// the array is ignored.
void ModelPoints::setData(int index, float value)
{
    if (index >= 0 && size_t(index) < vertices.size())
        vertices[size_t(index)] = value;
}

void ModelPoints::addPoint(const QVector3D& position, const QVector4D& colour)
{
    // The array does not grow here: a point without room is left out.
    if (floatCount < 0 || size_t(floatCount) + 7 > vertices.size())
        return;
    float* v = vertices.data() + floatCount;
    v[0] = position.x();
    v[1] = position.y();
    v[2] = position.z();
    v[3] = colour.x();
    v[4] = colour.y();
    v[5] = colour.z();
    v[6] = colour.w();
    floatCount += 7;
}

// Reads the bits of the float, not its number: red is in bits 16 to 23, green in 8 to 15 and blue
// in 0 to 7.
void ModelPoints::convertFloatToRGB(quint8& red, quint8& green, quint8& blue, float value)
{
    quint32 v = 0;
    std::memcpy(&v, &value, 4);
    red = quint8((v >> 16) & 255);
    green = quint8((v >> 8) & 255);
    blue = quint8(v & 255);
}

void ModelPoints::cleanup()
{
    std::vector<float>().swap(vertices);
    // Nothing reads an emptied array.
    floatCount = 0;
}

// Both arguments must point to three floats. After a load without points the minimum is greater
// than the maximum.
void ModelPoints::getBoundingBox(float* minimum, float* maximum) const
{
    for (int k = 0; k < 3; ++k) {
        minimum[k] = boxMin[k];
        maximum[k] = boxMax[k];
    }
}
