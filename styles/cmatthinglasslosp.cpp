/*
 * Streams and copies the settings of a thin glass sheet. The record starts with the same three
 * fields as CMatGlasslOsp and ends with the thickness, and the operators forward to the virtual
 * methods.
 */
#include "styles/cmatthinglasslosp.h"

CMatThinGlasslOsp::CMatThinGlasslOsp(TipoMatOsp kind, QObject* parent)
    : CTipoMaterialeOspRay(kind, parent)
{
}

void CMatThinGlasslOsp::serialize(QDataStream& out)
{
    writeFloat(out, eta);
    writeVec(out, attenuationColor);
    writeFloat(out, attenuationDistance);
    writeFloat(out, thickness);
}

// Thickness comes last, as in serialize(); reading it earlier would shift the fields after it.
void CMatThinGlasslOsp::deserialize(QDataStream& in)
{
    eta = readFloat(in);
    attenuationColor = readVec(in);
    attenuationDistance = readFloat(in);
    thickness = readFloat(in);
}

void CMatThinGlasslOsp::assign(const CMatThinGlasslOsp& other)
{
    eta = other.eta;
    attenuationColor = other.attenuationColor;
    attenuationDistance = other.attenuationDistance;
    thickness = other.thickness;
}

QDataStream& operator<<(QDataStream& out, CMatThinGlasslOsp& set)
{
    set.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CMatThinGlasslOsp& set)
{
    set.deserialize(in);
    return in;
}
