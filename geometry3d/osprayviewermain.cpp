#include "geometry3d/osprayviewermain.h"

#include <QDataStream>

#include "core/streamio.h"

OSPRayViewerMain::OSPRayViewerMain(QWidget* parent)
    : QMainWindow(parent)
{
}

void OSPRayViewerMain::serialize(QDataStream& out, PreferencesOSPray* pref, ImageOptionOSPray* image)
{
    pref->listaReal.clear();
    pref->listaInt.clear();
    pref->listaBool.clear();
    pref->listaString.clear();
    out << qint32(pref->aoSamples) << pref->varianceThreshold << pref->enableShadow
        << qint32(pref->maxPathLength) << pref->minContribution << qint32(pref->pixelSamples)
        << qint32(pref->lightSamples) << pref->renderName << qint32(pref->roulettePathLength)
        << pref->volumeSamplingRate << qint32(pref->nMaxIter) << pref->dimImg
        << qint32(pref->maxScatteringEvents) << pref->denoise << image->exposure << image->contrast
        << image->shoulder << image->midIn << image->hdrMax << image->acesColor << qint32(0) << qint32(0)
        << qint32(0) << qint32(0);
}

void OSPRayViewerMain::deserialize(QDataStream& in, PreferencesOSPray* pref, ImageOptionOSPray* image)
{
    qint32 i32 = 0;
    in >> i32;
    pref->aoSamples = i32;
    in >> pref->varianceThreshold >> pref->enableShadow;
    in >> i32;
    pref->maxPathLength = i32;
    in >> pref->minContribution;
    in >> i32;
    pref->pixelSamples = i32;
    in >> i32;
    pref->lightSamples = i32;
    in >> pref->renderName;
    in >> i32;
    pref->roulettePathLength = i32;
    in >> pref->volumeSamplingRate;
    in >> i32;
    pref->nMaxIter = i32;
    in >> pref->dimImg;
    in >> i32;
    pref->maxScatteringEvents = i32;
    in >> pref->denoise;
    in >> image->exposure >> image->contrast >> image->shoulder >> image->midIn >> image->hdrMax
        >> image->acesColor;
    StreamIO::readVector(in, pref->listaReal, 8);
    StreamIO::readVector(in, pref->listaInt, 4);
    StreamIO::readVector(in, pref->listaBool, 1);
    StreamIO::readVector(in, pref->listaString, 4);
    // A short record must not hand the renderer an empty image.
    if (pref->dimImg.width() < 1 || pref->dimImg.height() < 1)
        pref->dimImg = QSize(1024, 768);
}
