/*
 * Moves glass settings to and from a stream as three values in a fixed order. The stream operators
 * forward to the virtual methods, and assign() copies the same three.
 */
#include "styles/cmatglasslosp.h"

CMatGlasslOsp::CMatGlasslOsp(TipoMatOsp kind, QObject* parent)
    : CTipoMaterialeOspRay(kind, parent)
{
}

void CMatGlasslOsp::serialize(QDataStream& out)
{
    writeFloat(out, eta);
    writeVec(out, attenuationColor);
    writeFloat(out, attenuationDistance);
}

// Must read in the order serialize() writes, or values land in the wrong fields.
void CMatGlasslOsp::deserialize(QDataStream& in)
{
    eta = readFloat(in);
    attenuationColor = readVec(in);
    attenuationDistance = readFloat(in);
}

void CMatGlasslOsp::assign(const CMatGlasslOsp& other)
{
    eta = other.eta;
    attenuationColor = other.attenuationColor;
    attenuationDistance = other.attenuationDistance;
}

QDataStream& operator<<(QDataStream& out, CMatGlasslOsp& set)
{
    set.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CMatGlasslOsp& set)
{
    set.deserialize(in);
    return in;
}
