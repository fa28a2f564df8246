#include "odgigeometrysimplifier.h"

#include <vector>

OdGiGeometrySimplifier::~OdGiGeometrySimplifier() = default;

void OdGiGeometrySimplifier::shellProc(qint32 numVertices, const OdGePoint3d* vertices, qint32 faceListSize,
                                       const qint32* faceList)
{
    if (!vertices || !faceList || numVertices <= 0)
        return;
    std::vector<OdGePoint3d> faccia;
    qint32 k = 0;
    while (k < faceListSize) {
        const qint32 n = faceList[k++];
        // Negative counts are holes in the kit's lists: none come here.
        if (n < 3 || n > faceListSize - k)
            return;
        faccia.clear();
        for (qint32 i = 0; i < n; ++i) {
            const qint32 indice = faceList[k + i];
            if (indice < 0 || indice >= numVertices)
                return;
            faccia.push_back(vertices[indice]);
        }
        k += n;
        polygonOut(n, faccia.data());
    }
}

void OdGiGeometrySimplifier::polygonProc(qint32 numPoints, const OdGePoint3d* points)
{
    if (numPoints >= 3 && points)
        polygonOut(numPoints, points);
}

void OdGiGeometrySimplifier::polylineProc(qint32 numPoints, const OdGePoint3d* points)
{
    if (numPoints >= 2 && points)
        polylineOut(numPoints, points);
}

void OdGiGeometrySimplifier::polygonOut(qint32, const OdGePoint3d*) {}

void OdGiGeometrySimplifier::polylineOut(qint32, const OdGePoint3d*) {}
