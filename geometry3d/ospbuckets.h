#pragma once

#include <QHash>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

class CTipoMateriale;

// The surfaces the 3D view built, kept by material for the photoreal
// renderer, which reads them after a rebuild instead of walking the drawing.
// Coordinates are the 3D view's: x and z the drawing's x and y, y the height
// with the floor's level, in centimetres. A null material stands for
// surfaces without one. The buckets never own the materials.

struct osptri
{
    QVector3D position[3];
    QVector2D texCoord[3];
};

// A consistent mesh has one texture coordinate per vertex, or none, and
// indices, three a triangle, below the vertex count.
struct ospmesh
{
    QVector<QVector3D> positions;
    QVector<QVector2D> texCoords;
    QVector<unsigned int> indices;
};

// The buckets of one 3D view: filled by its rebuild, read by the photoreal
// scene built from that view.
class OspBuckets
{
public:
    // Copies appended in the order given; nothing is replaced.
    void addTriangle(CTipoMateriale* material, const osptri& tri);
    void addMeshSmooth(CTipoMateriale* material, const ospmesh& mesh);
    void addMeshFlat(CTipoMateriale* material, const ospmesh& mesh);
    // Empties the three buckets, keys and all.
    void clear();

    // Dumps for the developer, through the trace category.
    void printTriangles(CTipoMateriale* material) const;
    void printMaterials() const;

    // Triangle soups, and indexed meshes drawn smooth or faceted.
    QHash<CTipoMateriale*, QVector<osptri>> hashMat;
    QHash<CTipoMateriale*, QVector<ospmesh>> hashMeshSmoothMat;
    QHash<CTipoMateriale*, QVector<ospmesh>> hashMeshFlatMat;
};
