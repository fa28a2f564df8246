/*
 * Stores a gradient as the base fill followed by a version, the stops, the colours and the kind,
 * and reads them back in that same order.
 */
#include "styles/ctipogradientefill.h"

#include <QBrush>
#include <QDataStream>

#include "core/streamio.h"

CTipoGradienteFill::CTipoGradienteFill(QObject* parent)
    : CTipoFill(parent)
{
}

void CTipoGradienteFill::serialize(QDataStream& out)
{
    CTipoFill::serialize(out);
    out << qint32(100);
    StreamIO::writeVector(out, stop);
    StreamIO::writeVector(out, color);
    out << qint32(tipoGradiente);
}

void CTipoGradienteFill::deserialize(QDataStream& in)
{
    CTipoFill::deserialize(in);
    qint32 version = 0, kind = 0;
    in >> version;
    // A list that fails to read ends the work here, and tipoGradiente keeps its earlier value.
    if (!StreamIO::readVector(in, stop, 8) || !StreamIO::readVector(in, color, 11))
        return;
    in >> kind;
    // Linear and radial are the kinds painted; anything else is linear.
    tipoGradiente = kind == QGradient::RadialGradient ? kind : QGradient::LinearGradient;
}

bool CTipoGradienteFill::equals(const CTipoGradienteFill& other) const
{
    // modo counts although it is not stored, so fills with identical records can still differ.
    return m_nomeFill == other.m_nomeFill && stop == other.stop && color == other.color
           && tipoGradiente == other.tipoGradiente && modo == other.modo;
}
