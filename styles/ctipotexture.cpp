/*
 * Holds a material's picture with its size and placement, writes and reads it in one fixed field
 * order, and compares two of them. The texture owns its image through a raw pointer, so copying,
 * reading and destroying must each deal with that pointer. The comparison operator sees only
 * whether an image is there, while the content comparison goes through a hash kept under the
 * image's cache key.
 */
#include "styles/ctipotexture.h"

#include <QImage>

#include "core/streamio.h"
#include "core/xgeometriaunit.h"
#include "styles/ctipomateriale.h"

CtipoTexture::CtipoTexture(int series, QObject* parent)
    : QObject(parent)
    , m_serieDocMatText(series)
{
}

CtipoTexture::CtipoTexture(CtipoTexture* source, QObject* parent)
    : QObject(parent)
{
    if (!source)
        return;
    m_serieDocMatText = source->m_serieDocMatText;
    altezza = source->altezza;
    larghezza = source->larghezza;
    angolo = source->angolo;
    ripetiX = source->ripetiX;
    ripetiY = source->ripetiY;
    proporzioni = source->proporzioni;
    offsetX = source->offsetX;
    offsetY = source->offsetY;
    nomeTexture = source->nomeTexture;
    ixTexture = source->ixTexture;
    coloreTexture = source->coloreTexture;
    // The image object is duplicated because each destructor deletes its own; the kept hash is not
    // copied and is worked out again on first use.
    if (source->hBitDiffuse)
        hBitDiffuse = new QImage(*source->hBitDiffuse);
}

CtipoTexture::~CtipoTexture()
{
    delete hBitDiffuse;
}

void CtipoTexture::serialize(QDataStream& out)
{
    out << double(altezza) << double(larghezza) << double(angolo) << ripetiX << ripetiY << proporzioni;
    // This flag tells the reader whether image data follows, so it must stay ahead of the image.
    out << bool(hBitDiffuse != nullptr);
    if (hBitDiffuse)
        StreamIO::writeImage(out, *hBitDiffuse);
    out << ixTexture << nomeTexture << double(offsetX) << double(offsetY);
}

void CtipoTexture::deserialize(QDataStream& in)
{
    double h = 0;
    double w = 0;
    double a = 0;
    bool hasImage = false;
    in >> h >> w >> a >> ripetiX >> ripetiY >> proporzioni >> hasImage;
    altezza = h;
    larghezza = w;
    angolo = a;
    // The old image goes first, so a record without one leaves the texture with none.
    delete hBitDiffuse;
    hBitDiffuse = nullptr;
    if (hasImage) {
        hBitDiffuse = new QImage;
        StreamIO::readImage(in, *hBitDiffuse);
    }
    in >> ixTexture >> nomeTexture;
    // A texture of series 100 or below reads no offsets and keeps those it had; one of series 101
    // reads both.
    if (m_serieDocMatText > 100) {
        double ox = 0;
        double oy = 0;
        in >> ox >> oy;
        offsetX = ox;
        offsetY = oy;
    }
}

QDataStream& operator<<(QDataStream& out, CtipoTexture& texture)
{
    texture.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CtipoTexture& texture)
{
    texture.deserialize(in);
    return in;
}

bool operator==(CtipoTexture& a, const CtipoTexture& b)
{
    if (&a == &b)
        return true;
    return CTipoMateriale::quasiUguali(a.altezza, b.altezza)
           && CTipoMateriale::quasiUguali(a.larghezza, b.larghezza)
           && CTipoMateriale::quasiUguali(a.angolo, b.angolo) && a.ripetiX == b.ripetiX
           && a.ripetiY == b.ripetiY && a.proporzioni == b.proporzioni && a.nomeTexture == b.nomeTexture
           && (a.hBitDiffuse != nullptr) == (b.hBitDiffuse != nullptr);
}

QByteArray CtipoTexture::hashImmagine() const
{
    if (!hBitDiffuse || hBitDiffuse->isNull())
        return QByteArray();
    // The toolkit's key changes whenever the image's content does.
    const qint64 key = hBitDiffuse->cacheKey();
    if (m_hash.isEmpty() || key != m_chiaveHash) {
        m_hash = calculateImageHash(*hBitDiffuse);
        m_chiaveHash = key;
    }
    return m_hash;
}

bool CtipoTexture::stessaImmagine(const CtipoTexture& other) const
{
    if (!hBitDiffuse || !other.hBitDiffuse)
        return !hBitDiffuse && !other.hBitDiffuse;
    // Size and format are compared first, so the hashes are needed only when they agree; two null
    // images pass with equal empty hashes.
    return hBitDiffuse->size() == other.hBitDiffuse->size() && hBitDiffuse->format() == other.hBitDiffuse->format()
           && hashImmagine() == other.hashImmagine();
}
