#pragma once

#include "platform/ifckit/odgigeometrysimplifier.h"

class CTipoMeshRec;
class Documento;

// Where the IFC import's device draws: each shell becomes one triangle
// mesh of the current floor, coloured with the document's current colour.
// Whatever else is drawn goes through the simplifier: the triangles of its
// filled forms (grid meshes, polygons, filled arcs and areas) join the
// current mesh, none before the first shell; lines and points are dropped.
class OdGiConveyorGeometryDumper : public OdGiGeometrySimplifier
{
public:
    explicit OdGiConveyorGeometryDumper(Documento* document) : m_document(document) {}

    // A shell opens a mesh at its first triangle and finishes it at its end.
    void shellProc(qint32 numVertices, const OdGePoint3d* vertices, qint32 faceListSize,
                   const qint32* faceList) override;

    void nurbsProc(int degree, const std::vector<OdGePoint3d>& controlPoints, const std::vector<double>& knots,
                   const std::vector<double>& weights) override;

    bool newMesh() const { return m_newMesh; }
    // What is drawn next has no colour of its own, only the foreground one
    // (a shell of no style): its mesh is drawn in it, and gets no material.
    void setSenzaColore(bool senza) { m_senzaColore = senza; }
    CTipoMeshRec* mesh() const { return m_mesh; }

protected:
    // Triangles join the mesh; a face of more points is triangulated first.
    void polygonOut(qint32 numPoints, const OdGePoint3d* points) override;
    // A filled area with holes: its contours triangulated together.
    void contoursOut(const std::vector<std::vector<OdGePoint3d>>& contours) override;

private:
    void triangolo(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3);
    void finisci();

    Documento* m_document;
    // A shell began and no mesh was opened for it yet.
    bool m_newMesh = false;
    bool m_senzaColore = false;
    // The mesh being filled; its floor owns it.
    CTipoMeshRec* m_mesh = nullptr;
};
