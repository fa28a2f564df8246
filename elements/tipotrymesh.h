#pragma once

class QObject;

// One triangle of a triangle mesh: indices of its corners into the mesh's
// vertex, height and texture-coordinate lists, in order. A plain value, not
// an object: imported terrains hold a million. The mesh whose triMesh
// lists it deletes it.
class TipoTryMesh
{
public:
    explicit TipoTryMesh(QObject* owner = nullptr);

    // The mesh the triangle was made for.
    QObject* parent() const { return m_owner; }

    int pointIndices[3] = {0, 0, 0};

private:
    QObject* m_owner = nullptr;
};
