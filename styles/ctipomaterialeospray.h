#pragma once

#include <QDataStream>
#include <QObject>
#include <QVector3D>

#include "core/globaliunit.h"

// The photoreal parameters of one material kind. Values are floats that
// records carry as doubles.
class CTipoMaterialeOspRay : public QObject
{
    Q_OBJECT

public:
    explicit CTipoMaterialeOspRay(TipoMatOsp kind = OBJ, QObject* parent = nullptr);

    virtual void serialize(QDataStream& out);
    virtual void deserialize(QDataStream& in);
    // Copies the kind, and the parameters when both sides are of its type.
    virtual CTipoMaterialeOspRay& operator=(const CTipoMaterialeOspRay& other);

    void setTipo(TipoMatOsp kind) { mtipoMateriale = kind; }
    TipoMatOsp tipo() const { return mtipoMateriale; }

    // A set with the defaults of kind; null for the kinds without stored
    // parameters.
    static CTipoMaterialeOspRay* NewMaterialeOSP(TipoMatOsp kind, QObject* parent = nullptr);
    // The set a copied material of kind gets: the kind's defaults given the
    // source's values (an alloy only its two colours); null for the kinds
    // without a set.
    static CTipoMaterialeOspRay* copiaPer(TipoMatOsp kind, const CTipoMaterialeOspRay* source,
                                          QObject* parent = nullptr);

protected:
    static void writeFloat(QDataStream& out, float value) { out << double(value); }
    static float readFloat(QDataStream& in)
    {
        double value = 0;
        in >> value;
        return float(value);
    }
    static void writeVec(QDataStream& out, const QVector3D& v)
    {
        writeFloat(out, v.x());
        writeFloat(out, v.y());
        writeFloat(out, v.z());
    }
    static QVector3D readVec(QDataStream& in)
    {
        const float x = readFloat(in);
        const float y = readFloat(in);
        const float z = readFloat(in);
        return QVector3D(x, y, z);
    }

    TipoMatOsp mtipoMateriale = OBJ;
};
