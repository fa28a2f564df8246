#pragma once

#include <vector>

#include <QString>
#include <QtGlobal>

#include "viewer/pclheader.h"

class QIODevice;
class QProgressBar;
class QQuaternion;
class QVector3D;
class QVector4D;

// One point cloud as the view draws it: seven floats a point (x, y, z, red,
// green, blue, alpha) and the box of the points. A new object holds a
// demonstration cloud; load() replaces it by a PCD file's points. The PCD
// reader's operations live here too, though they use none of its state.
class ModelPoints
{
public:
    ModelPoints();

    void load(const QString& path, QProgressBar* progress);
    void calculateGL(PCLHeader& header, QProgressBar* progress);
    void setData(int index, float value);
    // Writes one point at floatCount; vertices must already have room.
    void addPoint(const QVector3D& position, const QVector4D& colour);
    static void convertFloatToRGB(quint8& red, quint8& green, quint8& blue, float value);
    void cleanup();
    void getBoundingBox(float* minimum, float* maximum) const;

    // The PCD reader: 0 on success, -1 on failure, diagnostics to the
    // debug output of fandrel.trace.
    static int read(const QString& path, PCLHeader& header, QVector4D& origin, QQuaternion& orientation,
                    int& version, int offset, QProgressBar* progress);
    static int readHeader(const QString& path, PCLHeader& header, QVector4D& origin, QQuaternion& orientation,
                          int& version, int& dataKind, unsigned& dataStart, int offset);
    static int readHeader(QIODevice& stream, PCLHeader& header, QVector4D& origin, QQuaternion& orientation,
                          int& version, int& dataKind, unsigned& dataStart);
    static int readBodyASCII(QIODevice& stream, PCLHeader& header, int version);
    // bytes: the file mapped from its first byte, size bytes of it.
    static int readBodyBinary(const uchar* bytes, quint64 size, PCLHeader& header, int version, bool compressed,
                              unsigned position);
    static unsigned lzfDecompress(const void* input, unsigned inputLength, void* output, unsigned outputCapacity);
    static int getFieldType(int size, QChar letter);
    static int getFieldSize(int datatype);

    // The most bytes of point records a header may ask for (the fuzz target
    // lowers it to stay within its memory bound).
    static quint64 maxDataBytes;

    qint32 floatCount = 0;
    float boxMin[3] = {0, 0, 0};
    float boxMax[3] = {0, 0, 0};
    std::vector<float> vertices;
};
