#pragma once

#include "platform/ifckit/odgigeometrysimplifier.h"

class CTipoMeshRec;
class Documento;

// Where the IFC import's device draws: each shell becomes one triangle
// mesh of the current floor, coloured with the document's current colour.
class OdGiConveyorGeometryDumper : public OdGiGeometrySimplifier
{
public:
    explicit OdGiConveyorGeometryDumper(Documento* document) : m_document(document) {}

    // A shell opens a mesh at its first triangle and finishes it at its end.
    void shellProc(qint32 numVertices, const OdGePoint3d* vertices, qint32 faceListSize,
                   const qint32* faceList) override;

    bool newMesh() const { return m_newMesh; }
    CTipoMeshRec* mesh() const { return m_mesh; }

protected:
    // Triangles join the mesh; a face of more points is triangulated first.
    void polygonOut(qint32 numPoints, const OdGePoint3d* points) override;

private:
    void triangolo(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3);
    void finisci();

    Documento* m_document;
    // A shell began and no mesh was opened for it yet.
    bool m_newMesh = false;
    // The mesh being filled; its floor owns it.
    CTipoMeshRec* m_mesh = nullptr;
};
