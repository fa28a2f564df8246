#pragma once

#include <QObject>

// One triangle of a triangle mesh: indices of its corners into the mesh's
// vertex, height and texture-coordinate lists, in order.
class TipoTryMesh : public QObject
{
public:
    explicit TipoTryMesh(QObject* parent = nullptr);

    int pointIndices[3] = {0, 0, 0};
};
