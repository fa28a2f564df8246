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
        << coeffScala << angolo << image;
    out << brush;
}

void CTipoTasselloFill::deserialize(QDataStream& in)
{
    CTipoFill::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    OggettoTassello* object = m_fabbrica(Documento::di(parent()));
    object->leggiTassello(in);
    in >> offsetIniX >> offsetIniY >> offsetTasselloX >> offsetTasselloY >> coeffDefX >> coeffDefY
        >> coeffScala >> angolo >> image;
    if (in.status() != QDataStream::Ok || !StreamIO::readBrush(in, brush)) {
        delete object;
        return;
    }
    oggetto = object;
}

namespace {
// Equal within a part in 10^12 of the smaller value; zeros are equal.
bool quasiUguali(qreal p, qreal q)
{
    return qAbs(p - q) * 1e12 <= qMin(qAbs(p), qAbs(q));
}
} // namespace

bool CTipoTasselloFill::equals(const CTipoTasselloFill& other) const
{
    if (offsetIniX != other.offsetIniX || offsetIniY != other.offsetIniY
        || offsetTasselloX != other.offsetTasselloX || offsetTasselloY != other.offsetTasselloY
        || coeffDefX != other.coeffDefX || coeffDefY != other.coeffDefY || coeffScala != other.coeffScala
        || angolo != other.angolo || m_nomeFill != other.m_nomeFill)
        return false;
    if (!oggetto || !other.oggetto)
        return oggetto == other.oggetto;
    const QRectF a = oggetto->riquadroTassello();
    const QRectF b = other.oggetto->riquadroTassello();
    return quasiUguali(a.x(), b.x()) && quasiUguali(a.y(), b.y()) && quasiUguali(a.width(), b.width())
           && quasiUguali(a.height(), b.height()) && oggetto->partiTassello() == other.oggetto->partiTassello();
}
