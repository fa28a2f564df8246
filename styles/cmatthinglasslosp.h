/*
 * Declares thin glass settings with their streaming and copying; unlike CMatGlasslOsp, they
 * include a thickness.
 */
#pragma once

#include <QVector3D>

#include "styles/ctipomaterialeospray.h"

// Photoreal thin glass sheet.
class CMatThinGlasslOsp : public CTipoMaterialeOspRay
{
    Q_OBJECT

public:
    CMatThinGlasslOsp(TipoMatOsp kind, QObject* parent = nullptr);

    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void assign(const CMatThinGlasslOsp& other);

    friend QDataStream& operator<<(QDataStream& out, CMatThinGlasslOsp& set);
    friend QDataStream& operator>>(QDataStream& in, CMatThinGlasslOsp& set);

    // Starts at 1.5, whereas CMatGlasslOsp starts at 1, so the two sets differ even when
    // untouched.
    float eta = 1.5f;
    QVector3D attenuationColor{1, 1, 1};
    float attenuationDistance = 1.0f;
    float thickness = 1.0f;
};
