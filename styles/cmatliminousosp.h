/*
 * Declares the settings of a light-emitting material, their streaming and their copying; the
 * creator passes the kind.
 */
#pragma once

#include <QVector3D>

#include "styles/ctipomaterialeospray.h"

// Photoreal light-emitting surface.
class CMatLiminousOsp : public CTipoMaterialeOspRay
{
    Q_OBJECT

public:
    CMatLiminousOsp(TipoMatOsp kind, QObject* parent = nullptr);

    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void assign(const CMatLiminousOsp& other);

    friend QDataStream& operator<<(QDataStream& out, CMatLiminousOsp& set);
    friend QDataStream& operator>>(QDataStream& in, CMatLiminousOsp& set);

    // The defaults give an opaque white surface of intensity 1 until deserialize() or assign()
    // replaces them.
    QVector3D color{1, 1, 1};
    float intensity = 1.0f;
    float transparency = 0;
};
