#include "styles/ctipofill.h"

#include <QDataStream>
#include <QPixmap>

#include "document/documento.h"
#include "core/streamio.h"
#include "core/xgeometriaunit.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"

namespace {

constexpr qint32 kVersioneRecord = 100;

template <typename T>
int positionIn(const QVector<T*>& library, const CTipoFill* fill)
{
    for (int i = 0; i < library.size(); ++i) {
        if (library[i] == fill)
            return i;
    }
    return -1;
}

bool sameTexture(const CTipoFill& a, const CTipoFill& b)
{
    return a.fillBrush().texture().size() == b.fillBrush().texture().size() && a.hashTexture() == b.hashTexture();
}

} // namespace

CTipoFill::CTipoFill(QObject* parent)
    : QObject(parent)
{
}

void CTipoFill::serialize(QDataStream& out)
{
    const qint32 style = m_fillBrush.style();
    out << kVersioneRecord << m_nomeFill;
    StreamIO::writeBrush(out, m_fillBrush);
    out << style;
    if (style == Qt::TexturePattern)
        StreamIO::writeImage(out, m_fillBrush.texture().toImage());
}

void CTipoFill::deserialize(QDataStream& in)
{
    qint32 version = 0, style = 0;
    in >> version >> m_nomeFill;
    if (!StreamIO::readBrush(in, m_fillBrush))
        return;
    in >> style;
    if (in.status() != QDataStream::Ok)
        return;
    // A style the program does not paint, or a gradient without its
    // gradient, would break the next save: the brush keeps its own.
    const bool plain = style >= Qt::NoBrush && style <= Qt::DiagCrossPattern;
    if (plain)
        m_fillBrush.setStyle(Qt::BrushStyle(style));
    if (style == Qt::TexturePattern) {
        QPixmap texture;
        if (!StreamIO::readPixmap(in, texture))
            return;
        m_fillBrush.setTexture(texture);
    } else if (m_fillBrush.style() == Qt::TexturePattern) {
        // The next save writes the brush's picture as its texture, which is
        // read back as a picture of its own: take it as that now, so a
        // reopened fill is the same and paints the same.
        m_fillBrush.setTexture(m_fillBrush.texture());
    }
}

QString CTipoFill::nomeMostrato() const
{
    if (m_nomeFill == nomePieno())
        return tr("Pieno");
    return m_nomeFill;
}

int CTipoFill::indexFill(Documento* window) const
{
    switch (tipo()) {
    case bitmap: return positionIn(window->bitmapFill, this);
    case image: return positionIn(window->bitmapImage, this);
    case diagonali: return positionIn(window->diagonaleFill, this);
    case tassello: return positionIn(window->tasselloFill, this);
    case autocad: return positionIn(window->hatchFill, this);
    case gradiente: return positionIn(window->gradienteFill, this);
    default: return 0;
    }
}

QByteArray CTipoFill::hashTexture() const
{
    if (m_fillBrush.style() != Qt::TexturePattern)
        return QByteArray();
    const QPixmap texture = m_fillBrush.texture();
    if (texture.isNull())
        return QByteArray();
    // The toolkit's key changes whenever the texture's content does.
    if (m_hashTexture.isEmpty() || texture.cacheKey() != m_chiaveTexture) {
        m_hashTexture = calculateImageHash(texture.toImage());
        m_chiaveTexture = texture.cacheKey();
    }
    return m_hashTexture;
}

uint CTipoFill::chiaveUnione() const
{
    // Hatch patterns are equal whatever their names.
    const uint kind = uint(tipo());
    return tipo() == autocad ? kind : kind * 31 + qHash(m_nomeFill);
}

bool operator==(CTipoFill& a, CTipoFill& b)
{
    if (a.tipo() != b.tipo())
        return false;
    switch (a.tipo()) {
    case bitmap:
    case image:
        // What is painted: the texture's content, not only its size.
        return a.fillBrush().style() == b.fillBrush().style() && a.nomeFill() == b.nomeFill() && sameTexture(a, b);
    case diagonali: return static_cast<CTipoDiagonaleFill&>(a).equals(static_cast<CTipoDiagonaleFill&>(b));
    case tassello: return static_cast<CTipoTasselloFill&>(a).equals(static_cast<CTipoTasselloFill&>(b));
    case gradiente: return static_cast<CTipoGradienteFill&>(a).equals(static_cast<CTipoGradienteFill&>(b));
    case autocad: return static_cast<CTipoHatchRecFill&>(a).equals(static_cast<CTipoHatchRecFill&>(b));
    default: return false;
    }
}

QDataStream& operator<<(QDataStream& out, CTipoFill& fill)
{
    fill.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CTipoFill& fill)
{
    fill.deserialize(in);
    return in;
}
