/*
 * Declares glass settings that can be streamed or copied from another set, with the kind chosen by
 * whoever creates them.
 */
#pragma once

#include <QVector3D>

#include "styles/ctipomaterialeospray.h"

// Photoreal solid glass.
class CMatGlasslOsp : public CTipoMaterialeOspRay
{
    Q_OBJECT

public:
    CMatGlasslOsp(TipoMatOsp kind, QObject* parent = nullptr);

    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    // Copies the three settings below and leaves the kind given at construction alone.
    void assign(const CMatGlasslOsp& other);

    friend QDataStream& operator<<(QDataStream& out, CMatGlasslOsp& set);
    friend QDataStream& operator>>(QDataStream& in, CMatGlasslOsp& set);

    float eta = 1.0f;
    QVector3D attenuationColor{1, 1, 1};
    float attenuationDistance = 1.0f;
};
