/*
 * Streams a metal's settings and copies them between sets; assign() also carries ior, which the
 * stream leaves out.
 */
#include "styles/cmatmetalosp.h"

CMatMetalOsp::CMatMetalOsp(TipoMatOsp kind, QObject* parent)
    : CTipoMaterialeOspRay(kind, parent)
{
}

void CMatMetalOsp::serialize(QDataStream& out)
{
    writeVec(out, eta);
    writeFloat(out, roughness);
    out << qint32(tipoMetal);
    writeVec(out, k);
}

void CMatMetalOsp::deserialize(QDataStream& in)
{
    eta = readVec(in);
    roughness = readFloat(in);
    qint32 metal = ALLUMINIO;
    in >> metal;
    // A number outside ARGENTO to RAME becomes ALLUMINIO. The enum is stored by number, so
    // renumbering it changes what stored records mean.
    tipoMetal = metal >= ARGENTO && metal <= RAME ? TipoMetalOsp(metal) : ALLUMINIO;
    k = readVec(in);
}

void CMatMetalOsp::assign(const CMatMetalOsp& other)
{
    tipoMetal = other.tipoMetal;
    ior = other.ior;
    eta = other.eta;
    k = other.k;
    roughness = other.roughness;
}
