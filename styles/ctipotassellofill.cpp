#include "styles/ctipotassellofill.h"

#include <memory>

#include <QDataStream>

#include "document/documento.h"
#include "core/streamio.h"

CTipoTasselloFill::CTipoTasselloFill(QObject* parent, FabbricaTassello fabbrica)
    : CTipoFill(parent)
    , m_fabbrica(fabbrica)
{
}

void CTipoTasselloFill::serialize(QDataStream& out)
{
    CTipoFill::serialize(out);
    if (oggetto) {
        oggetto->scriviTassello(out);
    } else {
        // A tile without its drawing still carries an (empty) object record.
        const std::unique_ptr<OggettoTassello> empty(m_fabbrica(Documento::di(parent())));
        empty->scriviTassello(out);
    }
    out << offsetIniX << offsetIniY << offsetTasselloX << offsetTasselloY << coeffDefX << coeffDefY
        << coeffScala << angolo;
    StreamIO::writeImage(out, image);
    StreamIO::writeBrush(out, brush);
}

void CTipoTasselloFill::deserialize(QDataStream& in)
{
    CTipoFill::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    OggettoTassello* object = m_fabbrica(Documento::di(parent()));
    object->leggiTassello(in);
    in >> offsetIniX >> offsetIniY >> offsetTasselloX >> offsetTasselloY >> coeffDefX >> coeffDefY
        >> coeffScala >> angolo;
    if (!StreamIO::readImage(in, image) || !StreamIO::readBrush(in, brush)) {
        delete object;
        return;
    }
    oggetto = object;
}

bool CTipoTasselloFill::equals(const CTipoTasselloFill& other) const
{
    if (offsetIniX != other.offsetIniX || offsetIniY != other.offsetIniY
        || offsetTasselloX != other.offsetTasselloX || offsetTasselloY != other.offsetTasselloY
        || coeffDefX != other.coeffDefX || coeffDefY != other.coeffDefY || coeffScala != other.coeffScala
        || angolo != other.angolo || m_nomeFill != other.m_nomeFill)
        return false;
    if (!oggetto || !other.oggetto)
        return oggetto == other.oggetto;
    // The drawing repeated, not its bounds: two drawings of one size and one
    // count of parts can differ in every line.
    return recordOggetto() == other.recordOggetto();
}

QByteArray CTipoTasselloFill::recordOggetto() const
{
    QByteArray bytes;
    if (!oggetto)
        return bytes;
    // The document's own indices, never a piece's positions.
    Documento* window = Documento::di(parent());
    const bool piece = window && window->salvaApriOggetto;
    if (piece)
        window->salvaApriOggetto = false;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        oggetto->scriviTassello(out);
    }
    // Reading settles a few fields (cosmetic pens, bounds): a drawing made
    // here and the same drawing read from a file give one record after the
    // same trip.
    const std::unique_ptr<OggettoTassello> settled(m_fabbrica(window));
    {
        QDataStream in(bytes);
        in.setVersion(_DataStream_);
        settled->leggiTassello(in);
    }
    QByteArray again;
    {
        QDataStream out(&again, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        settled->scriviTassello(out);
    }
    if (piece)
        window->salvaApriOggetto = true;
    return again;
}
