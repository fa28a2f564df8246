// Element helpers: segment terminators and memory reports. The sweep of a
// scene's terminators lives with the scene, in scene/utility_scene.cpp.

#include "core/utility.h"

#include <OgreAxisAlignedBox.h>

#include <QBitmap>
#include <QDebug>
#include <QFile>
#include <QImage>

#include "core/tracce.h"

// Sorts marker kinds into segment terminators and their indexes, and adds small helpers for
// triangle normals, image transparency and debug output in the lcTraccia category. The functions
// keep no state between calls, and the memory reports share procField for their values.
// checkTerminatorSeg accepts only the kinds its switch names, so a new MarkerType value counts as
// no terminator until it is added there; getIndexFromterminator needs its own case as well.
bool utility::checkTerminatorSeg(MarkerType kind)
{
    switch (kind) {
    case quadrato:
    case cerchio:
    case croce:
    case freccie:
    case frecciepiene:
    case trattino: return true;
    default: return false;
    }
}

// croce has no case here although checkTerminatorSeg accepts it, so 0 does not by itself mean that
// kind is no terminator.
int utility::getIndexFromterminator(MarkerType kind)
{
    switch (kind) {
    case freccie: return 1;
    case frecciepiene: return 2;
    case trattino: return 3;
    case quadrato: return 4;
    case cerchio: return 5;
    default: return 0;
    }
}

namespace {

// One "Name:   value kB" line of a /proc status file.
QString procField(const QString& file, const QByteArray& key)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    while (!f.atEnd()) {
        const QByteArray line = f.readLine();
        if (line.startsWith(key))
            return QString::fromLatin1(line.mid(key.size()).trimmed());
    }
    return QString();
}

} // namespace

void utility::printMemoryUsage()
{
    qCDebug(lcTraccia) << "Memoria virtuale:" << procField(QStringLiteral("/proc/self/status"), "VmSize:")
                       << "residente:" << procField(QStringLiteral("/proc/self/status"), "VmRSS:");
}

void utility::printAvailableMemory()
{
    qCDebug(lcTraccia) << "Memoria disponibile:" << procField(QStringLiteral("/proc/meminfo"), "MemAvailable:");
}

// The normal is not of unit length: its length is twice the triangle's area. Points in a line give
// a zero vector, and swapping b and c reverses it.
QVector3D utility::Q3Point3D_CrossProductTri(QVector3D a, QVector3D b, QVector3D c)
{
    return QVector3D::crossProduct(b - a, c - a);
}

bool utility::myGraphicsItemValid(QGraphicsItem* item)
{
    // Callers pass what their guard answers, null once the item is gone:
    // nothing is ever read through a pointer to a freed item.
    return item != nullptr;
}

void utility::setTransparentColor(QImage& image, QColor color)
{
    // The match is exact and on the opaque colour, as the alpha bits are forced to ff: a
    // neighbouring shade, such as a smoothed edge, stays visible.
    const QImage mask = image.createMaskFromColor(color.rgb() | 0xff000000u, Qt::MaskOutColor);
    image.setAlphaChannel(mask);
}

void utility::printAxisAlignedBox(const Ogre::AxisAlignedBox& box, const QString& name)
{
    // Null and infinite boxes leave first, since their corners give no meaningful size or centre.
    if (box.isNull()) {
        qCDebug(lcTraccia) << name << ": NULL";
        return;
    }
    if (box.isInfinite()) {
        qCDebug(lcTraccia) << name << ": INFINITE";
        return;
    }
    const Ogre::Vector3 lo = box.getMinimum();
    const Ogre::Vector3 hi = box.getMaximum();
    const Ogre::Vector3 centre = (lo + hi) / 2;
    const Ogre::Vector3 size = hi - lo;
    qCDebug(lcTraccia) << name << ":";
    qCDebug(lcTraccia) << "  Min: (" << lo.x << ", " << lo.y << ", " << lo.z << ")";
    qCDebug(lcTraccia) << "  Max: (" << hi.x << ", " << hi.y << ", " << hi.z << ")";
    qCDebug(lcTraccia) << "  Center: (" << centre.x << ", " << centre.y << ", " << centre.z << ")";
    qCDebug(lcTraccia) << "  Size: (" << size.x << ", " << size.y << ", " << size.z << ")";
    qCDebug(lcTraccia) << "  Volume:" << size.x * size.y * size.z;
}
