#include "Dialog/parametrisuperpipe.h"

#include <QDataStream>

void ParametriSuperPipe::serialize(QDataStream& out) const
{
    out << kMarca << chiusure << perpendicolare << smussa << raggruppa;
}

bool ParametriSuperPipe::deserialize(QDataStream& in)
{
    qint32 marca = 0;
    in >> marca;
    ParametriSuperPipe letti;
    in >> letti.chiusure >> letti.perpendicolare >> letti.smussa >> letti.raggruppa;
    if (in.status() != QDataStream::Ok)
        return false;
    *this = letti;
    return true;
}
