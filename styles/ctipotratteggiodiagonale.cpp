/*
 * Writes and reads one hatch line family as a record that opens with the number 100, in the same
 * field order both ways.
 */
#include "styles/ctipotratteggiodiagonale.h"

#include <QDataStream>

#include "core/streamio.h"

CTipoTratteggioDiagonale::CTipoTratteggioDiagonale(QObject* parent)
    : QObject(parent)
{
}

void CTipoTratteggioDiagonale::serialize(QDataStream& out)
{
    out << qint32(100) << passo << colore << qint32(spessore) << angolo << qint32(m_listTipoLinea) << offSet;
}

void CTipoTratteggioDiagonale::deserialize(QDataStream& in)
{
    qint32 version = 0, thickness = 0, lineType = 0;
    in >> version >> passo;
    // When the colour cannot be read, the step has already been taken from the stream, while
    // thickness, angle, line type and shift keep their earlier values.
    if (!StreamIO::readColor(in, colore))
        return;
    in >> thickness >> angolo >> lineType >> offSet;
    spessore = thickness;
    m_listTipoLinea = lineType;
}

QDataStream& operator<<(QDataStream& out, CTipoTratteggioDiagonale& family)
{
    family.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CTipoTratteggioDiagonale& family)
{
    family.deserialize(in);
    return in;
}
