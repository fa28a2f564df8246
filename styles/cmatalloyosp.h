#pragma once

#include <QVector3D>

#include "styles/ctipomaterialeospray.h"

// Photoreal alloy: a metal tinted from its base to its edges. Records store
// nothing after its kind.
class CMatAlloyOsp : public CTipoMaterialeOspRay
{
    Q_OBJECT

public:
    explicit CMatAlloyOsp(QObject* parent = nullptr);

    QVector3D baseColor{1, 1, 1};
    QVector3D edgeColor{1, 1, 1};
    float roughness = 0.1f;
};
