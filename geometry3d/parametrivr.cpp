/*
 * Saves, loads and compares the one shared record of vector view parameters. Loading and saving
 * must agree on the order of the fields, as the stream holds bare values without names.
 */
#include "geometry3d/parametrivr.h"

#include <QDataStream>
#include <QString>

#include <cmath>

#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"

ParametriVR& parametriVR()
{
    static ParametriVR parameters;
    return parameters;
}

void ParametriVR::saveParametriVR(QDataStream& out) const
{
    out << minArea << planarTol << alfa << tolUnionX << tolUnionY << tolUnionZ << isRealUnion;
}

bool ParametriVR::loadParametriVR(QDataStream& in)
{
    // Values go into a temporary first, so a stream that breaks off halfway cannot leave the
    // record half changed.
    ParametriVR read;
    in >> read.minArea >> read.planarTol >> read.alfa >> read.tolUnionX >> read.tolUnionY >> read.tolUnionZ
        >> read.isRealUnion;
    if (in.status() != QDataStream::Ok)
        return false;
    for (double v :
         {read.minArea, read.planarTol, read.alfa, read.tolUnionX, read.tolUnionY, read.tolUnionZ}) {
        // NaN or infinity can be read without any stream error, so it is checked here and reported
        // through the stream's status.
        if (!std::isfinite(v)) {
            in.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
    }
    *this = read;
    return true;
}

bool ParametriVR::salvaFile(QString* error) const
{
    return CartelleImpostazioni::scrivi(
        CartelleImpostazioni::fileUtente(VECTORIAL_SAVE), [this](QDataStream& out) { saveParametriVR(out); },
        error);
}

bool ParametriVR::operator==(const ParametriVR& other) const
{
    // The comparison is exact, without tolerance: 0.01 and 0.0100001 count as different.
    return minArea == other.minArea && planarTol == other.planarTol && alfa == other.alfa
           && tolUnionX == other.tolUnionX && tolUnionY == other.tolUnionY && tolUnionZ == other.tolUnionZ
           && isRealUnion == other.isRealUnion;
}
