#include "styles/ctipotassellofill.h"

#include <QDataStream>

CTipoTasselloFill::CTipoTasselloFill(QObject* parent)
    : CTipoFill(parent)
{
}

// The record holds the tile's object element in full; this program has no
// object elements yet, so a tile can be neither written nor read: the stream
// is marked failed rather than left out of step.
void CTipoTasselloFill::serialize(QDataStream& out)
{
    out.setStatus(QDataStream::WriteFailed);
}

void CTipoTasselloFill::deserialize(QDataStream& in)
{
    CTipoFill::deserialize(in);
    in.setStatus(QDataStream::ReadCorruptData);
}

bool CTipoTasselloFill::equals(const CTipoTasselloFill& other) const
{
    return offsetIniX == other.offsetIniX && offsetIniY == other.offsetIniY
        && offsetTasselloX == other.offsetTasselloX && offsetTasselloY == other.offsetTasselloY
        && coeffDefX == other.coeffDefX && coeffDefY == other.coeffDefY
        && coeffScala == other.coeffScala && angolo == other.angolo && m_nomeFill == other.m_nomeFill
        && oggetto == nullptr && other.oggetto == nullptr;
}
