/*
 * Streams and copies the colour, intensity and transparency of an emitting surface. The operators
 * add nothing to what serialize() and deserialize() do.
 */
#include "styles/cmatliminousosp.h"

CMatLiminousOsp::CMatLiminousOsp(TipoMatOsp kind, QObject* parent)
    : CTipoMaterialeOspRay(kind, parent)
{
}

void CMatLiminousOsp::serialize(QDataStream& out)
{
    writeVec(out, color);
    writeFloat(out, intensity);
    writeFloat(out, transparency);
}

// Follows serialize() field by field; a change to one order needs the same change in the other.
void CMatLiminousOsp::deserialize(QDataStream& in)
{
    color = readVec(in);
    intensity = readFloat(in);
    transparency = readFloat(in);
}

void CMatLiminousOsp::assign(const CMatLiminousOsp& other)
{
    color = other.color;
    intensity = other.intensity;
    transparency = other.transparency;
}

QDataStream& operator<<(QDataStream& out, CMatLiminousOsp& set)
{
    set.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CMatLiminousOsp& set)
{
    set.deserialize(in);
    return in;
}
