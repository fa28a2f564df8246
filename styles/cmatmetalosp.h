#pragma once

#include <QVector>
#include <QVector3D>

#include "styles/ctipomaterialeospray.h"

// Photoreal metal: complex index of refraction and roughness.
class CMatMetalOsp : public CTipoMaterialeOspRay
{
    Q_OBJECT

public:
    CMatMetalOsp(TipoMatOsp kind, QObject* parent = nullptr);

    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void assign(const CMatMetalOsp& other);

    TipoMetalOsp tipoMetal = ALLUMINIO;
    // (wavelength, eta, k) samples; never stored.
    QVector<QVector3D> ior;
    QVector3D eta{1.5f, 0.98f, 0.6f};
    QVector3D k{7.6f, 6.6f, 5.4f};
    float roughness = 0.1f;
};
