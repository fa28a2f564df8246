#pragma once

#include <QtGlobal>

#include "platform/dwgkit/odgepoint3d.h"

// The kit's geometry simplifier: what it is handed it breaks into polygons
// and polylines, which a derived class receives in polygonOut and
// polylineOut.
class OdGiGeometrySimplifier
{
public:
    virtual ~OdGiGeometrySimplifier();

    // A shell: faceList holds each face as its point count followed by its
    // indices into vertices. Each face of three or more points becomes one
    // polygon; a face whose count or index does not fit ends the shell.
    virtual void shellProc(qint32 numVertices, const OdGePoint3d* vertices, qint32 faceListSize,
                           const qint32* faceList);
    virtual void polygonProc(qint32 numPoints, const OdGePoint3d* points);
    virtual void polylineProc(qint32 numPoints, const OdGePoint3d* points);

protected:
    virtual void polygonOut(qint32 numPoints, const OdGePoint3d* points);
    virtual void polylineOut(qint32 numPoints, const OdGePoint3d* points);
};
