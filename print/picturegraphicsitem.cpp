/*
 * Paints a floor's recorded picture, its axes and its selection or alignment frame. setPicture
 * works out the bounds and drops the cached image; paint then chooses between that image, kept for
 * plain screen views, and a replay of the picture. paintCached returns false when the image does
 * not suit the painter, and the replay takes over.
 */
#include "print/picturegraphicsitem.h"

#include <cmath>

#include <QPaintDevice>
#include <QPainter>
#include <QPicture>

#include "document/documento.h"

namespace {

// Beyond this many pixels an image of the picture costs more memory than
// its replay costs time.
constexpr qint64 kMaxCachePixels = 4096LL * 4096LL;

} // namespace

PictureGraphicsItem::PictureGraphicsItem(QGraphicsItem* parent)
    : QGraphicsItem(parent)
{
}

// The former picture is not deleted here: whoever replaces it must free it. Dropping the cache
// makes the next paint show the new picture even at an unchanged zoom.
void PictureGraphicsItem::setPicture(QPicture* p)
{
    prepareGeometryChange();
    picture = p;
    // The rectangle of a picture is worked out by walking it: once here.
    if (picture) {
        const QRect r = picture->boundingRect();
        // QRect::right() is left plus width minus 1, hence the added 1: a rectangle from 0 to 9 is
        // 10 wide.
        m_rect = QRectF(r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1);
    } else {
        m_rect = QRectF();
    }
    m_cache = QImage();
}

QRectF PictureGraphicsItem::boundingRect() const
{
    return picture ? m_rect : QRectF();
}

bool PictureGraphicsItem::paintCached(QPainter* painter, const QRectF& r)
{
    const int device = painter->device() ? painter->device()->devType() : 0;
    if (device == QInternal::Printer || device == QInternal::Picture)
        return false;
    const QTransform world = painter->worldTransform();
    // Only a plain scale and shift maps the image onto whole pixels.
    if (world.type() > QTransform::TxScale || world.m11() <= 0 || world.m22() <= 0)
        return false;
    const qreal sx = world.m11();
    const qreal sy = world.m22();
    // Rounded up with a pixel to spare: 250 units at zoom 0.5 take 126 pixels. The 64-bit type
    // keeps the product below from overflowing at high zoom.
    const qint64 w = qint64(std::ceil(r.width() * sx)) + 1;
    const qint64 h = qint64(std::ceil(r.height() * sy)) + 1;
    if (w <= 0 || h <= 0 || w * h > kMaxCachePixels)
        return false;
    const QTransform scale = QTransform::fromScale(sx, sy);
    // The key is the scale alone, so scrolling or dragging the item reuses the image.
    if (m_cache.isNull() || m_cacheScale != scale) {
        m_cache = QImage(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
        m_cache.fill(Qt::transparent);
        QPainter p(&m_cache);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(sx, sy);
        // Moves the picture's top-left corner, which may be negative, to pixel (0, 0) of the
        // image.
        p.translate(-r.x(), -r.y());
        picture->play(&p);
        m_cacheScale = scale;
    }
    const QPointF corner = world.map(r.topLeft());
    painter->save();
    // The image already has the zoom in it, so it is drawn in device pixels, at a rounded corner
    // to avoid resampling.
    painter->setWorldTransform(QTransform());
    painter->drawImage(QPointF(std::round(corner.x()), std::round(corner.y())), m_cache);
    painter->restore();
    return true;
}

void PictureGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!picture)
        return;
    const QRectF r = boundingRect();
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    painter->save();
    Documento* document = myDocument();
    const qreal printScale = document ? document->scalaStampa() : 1;
    const bool printing = document && document->stoStampando();
    if (printScale > 0)
        painter->scale(1 / printScale, 1 / printScale);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // When the vectors are replayed, the image is dropped, so its memory is not held during a
    // print or beyond the size limit.
    if (printing || printScale != 1 || !paintCached(painter, r)) {
        m_cache = QImage();
        picture->play(painter);
    }

    // Width 0 is a cosmetic pen, one pixel wide at any zoom.
    painter->setPen(QPen(QBrush(Qt::green), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (assiVisibili) {
        // An axis is drawn only where the origin lies strictly inside the bounds: y from -50 to
        // 150 shows the horizontal one, y from 10 does not.
        if (y < 0 && y + h > 0)
            painter->drawLine(QLineF(int(x), 0, int(x + w), 0));
        if (x < 0 && x + w > 0)
            painter->drawLine(QLineF(0, int(y), 0, int(y + h)));
    }
    if (isSelected()) {
        const QColor shade(100, 100, 100, 40);
        painter->setPen(QPen(QBrush(shade), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(shade);
        painter->drawRect(r);
    } else if (allineato && !printing) {
        // The alignment frame helps the drag; it is not part of the sheet.
        painter->setPen(QPen(QBrush(Qt::red), 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawRect(r);
    }
    painter->restore();
}
