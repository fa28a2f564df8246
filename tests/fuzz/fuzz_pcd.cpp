// Entry point of Fandrel's PCD reader: the file is read, converted into
// vertices and re-centred as the view does on every point.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQuaternion>
#include <QVector4D>

#include "fuzzlettore.h"
#include "viewer/modelpoints.h"

namespace {

void ferma(const char* perche)
{
    std::fprintf(stderr, "fuzz_pcd: %s\n", perche);
    std::abort();
}

QString percorso()
{
    // The process id keeps fuzzers running side by side apart; within one process each input
    // overwrites the file of the last.
    static const QString path =
        QDir::temp().filePath(QStringLiteral("fuzz_pcd_%1.pcd").arg(QCoreApplication::applicationPid()));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A crafted header may ask for any size: the bound keeps each input
    // within the fuzzer's memory.
    ModelPoints::maxDataBytes = 4u << 20;
    {
        // The inner scope closes the file, and so flushes it, before the reader opens it by name.
        QFile file(percorso());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            ferma("il file di prova non si scrive");
    }
    PCLHeader header;
    QVector4D origin;
    QQuaternion orientation;
    int version = 0;
    // A refused file is not the end: with -1 the checks below still run on whatever the reader
    // left in the header.
    const int answer = ModelPoints::read(percorso(), header, origin, orientation, version, 0, nullptr);
    if (answer != 0 && answer != -1)
        ferma("risposta diversa da 0 e -1");
    if (quint64(header.data.size()) > ModelPoints::maxDataBytes)
        ferma("dati oltre il limite");

    ModelPoints model;
    model.calculateGL(header, nullptr);
    // A zero step counts as no records, which avoids the division and demands an empty vertex
    // list.
    const quint64 records = header.pointStep ? quint64(header.data.size()) / header.pointStep : 0;
    // A vertex is seven floats: position, colour, alpha. With 3200 bytes of data and a step of 32
    // there are 100 records, so at most 700 floats; fewer is allowed.
    if (model.floatCount < 0 || model.floatCount % 7 != 0 || size_t(model.floatCount) > model.vertices.size()
        || model.vertices.size() > 7 * records)
        ferma("vertici fuori misura");
    for (int i = 0; i < model.floatCount; i += 7) {
        const float* v = model.vertices.data() + i;
        for (int k = 0; k < 3; ++k) {
            // NaN compares false with both limits, so it has to be asked for by name.
            if (std::isnan(v[k]) || v[k] < model.boxMin[k] || v[k] > model.boxMax[k])
                ferma("un punto fuori dal suo riquadro");
        }
        for (int k = 3; k < 6; ++k) {
            // Written as a negated range so that NaN, which fails both comparisons, is caught too.
            if (!(v[k] >= 0.f && v[k] <= 1.f))
                ferma("un colore fuori da 0 ... 1");
        }
        if (v[6] != 1.f)
            ferma("alfa diverso da 1");
    }
    // The view's re-centring, through setData.
    float lo[3], hi[3];
    model.getBoundingBox(lo, hi);
    // Taken once before the loop, so that every point moves by the same amount: a box from 2 to 6
    // has its centre at 4 and ends up from -2 to 2.
    const float centre[3] = {(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2};
    for (int i = 0; i < model.floatCount; i += 7) {
        for (int k = 0; k < 3; ++k)
            model.setData(i + k, model.vertices[size_t(i + k)] - centre[k]);
    }
    model.cleanup();
    if (model.floatCount != 0 || !model.vertices.empty())
        ferma("cleanup lascia dei vertici");
    // Only 0 marks the input as accepted, although both answers went through the same checks.
    FuzzLettore::setUltimoAccettato(answer == 0);
    return 0;
}
