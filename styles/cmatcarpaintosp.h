#pragma once

#include <QVector3D>

#include "styles/ctipomaterialeospray.h"

// Photoreal car paint: base, flakes, clear coat and flip-flop tint. Records
// store nothing after its kind.
class CMatCarPaintOsp : public CTipoMaterialeOspRay
{
    Q_OBJECT

public:
    explicit CMatCarPaintOsp(QObject* parent = nullptr);

    QVector3D baseColor{0.8f, 0.8f, 0.8f};
    float roughness = 0;
    float normal = 1;
    // Never stored nor rendered; black so that every set starts alike.
    QVector3D flakeColor{0, 0, 0};
    float flakeDensity = 0;
    float flakeScale = 100;
    float flakeSpread = 0.3f;
    float flakeJitter = 0.75f;
    float flakeRoughness = 0.3f;
    float coat = 1;
    float coatIor = 1.5f;
    QVector3D coatColor{1, 1, 1};
    float coatThickness = 1;
    float coatRoughness = 0;
    float coatNormal = 1;
    QVector3D flipflopColor{1, 1, 1};
    float flipflopFalloff = 1;
};
