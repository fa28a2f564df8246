#pragma once

#include <QVector3D>

#include "styles/ctipomaterialeospray.h"

// Photoreal metallic paint. Records store nothing after its kind.
class CMatMetallicPaintOsp : public CTipoMaterialeOspRay
{
    Q_OBJECT

public:
    explicit CMatMetallicPaintOsp(QObject* parent = nullptr);

    QVector3D baseColor{1, 1, 1};
    QVector3D edgeColor{1, 1, 1};
    float roughness = 0.1f;
};
