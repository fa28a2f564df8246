#include "styles/texturepreviewwidget.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <limits>

#include "styles/ctipotexture.h"

namespace {

QTransform frame(const CtipoTexture* texture, double scala)
{
    QTransform transform;
    transform.scale(scala, scala);
    transform.rotate(texture->angolo);
    return transform;
}

// The index range [from, to] of tiles starting at i × size + offset that
// can meet [low, high], within -n to n - 1.
void range(double low, double high, double size, double offset, int n, qint64& from, qint64& to)
{
    // Clamped before the conversion: a tiny zoom sees very far.
    from = qint64(std::max(double(-n), std::floor((low - offset) / size) - 1));
    to = qint64(std::min(double(n - 1), std::ceil((high - offset) / size) + 1));
}

} // namespace

texturePreviewWidget::texturePreviewWidget(QWidget* parent)
    : QWidget(parent)
{
}

namespace {
// Tile sizes and offsets, in pixels of the tiles' frame, that whole pixel
// rectangles can still hold.
constexpr double kMaxPixel = 1 << 29;
} // namespace

// Nothing to tile without an image, with a zero size or zoom, or when the
// numbers are not finite or past what pixels count.
bool texturePreviewWidget::tiling(Tiling& t) const
{
    const CtipoTexture* texture = myTexture;
    const double scala = mscala;
    const QSize widget = size();
    if (!texture || !texture->hBitDiffuse || texture->hBitDiffuse->isNull())
        return false;
    if (!(texture->altezza > 0) || !(texture->larghezza > 0) || !(scala > 0) || !std::isfinite(scala))
        return false;
    t.h = texture->hBitDiffuse->height();
    if (t.h <= 0)
        return false;
    t.w = t.h * texture->larghezza / texture->altezza;
    if (!(t.w >= 1) || !(t.w <= kMaxPixel))
        return false;
    const double across = std::max(widget.height() / scala / t.h + 1, widget.width() / scala / t.w + 1);
    if (!std::isfinite(across))
        return false;
    t.n = int(std::min(across, double(std::numeric_limits<int>::max() / 2)));
    t.ox = texture->offsetX / texture->larghezza * t.w;
    t.oy = texture->offsetY / texture->altezza * t.h;
    return std::fabs(t.ox) <= kMaxPixel && std::fabs(t.oy) <= kMaxPixel;
}

int texturePreviewWidget::ripetizioni() const
{
    Tiling t;
    return tiling(t) ? t.n : 0;
}

// The index ranges of the tiles that can meet the widget; false when
// nothing can be drawn.
bool texturePreviewWidget::campo(Campo& c) const
{
    Tiling& t = c.t;
    if (!tiling(t))
        return false;
    bool invertible = false;
    const QTransform back = frame(myTexture, mscala).inverted(&invertible);
    if (!invertible)
        return false;
    // The widget seen from the tiles' frame.
    const QRectF seen = back.mapRect(QRectF(rect()));
    c.i0 = c.i1 = c.j0 = c.j1 = 0;
    if (myTexture->ripetiX)
        range(seen.left(), seen.right(), t.w, t.ox, t.n, c.i0, c.i1);
    if (myTexture->ripetiY)
        range(seen.top(), seen.bottom(), t.h, t.oy, t.n, c.j0, c.j1);
    // The tiles are placed in whole pixels: a range past what they count
    // is not drawn.
    const auto conta = [](double v) { return std::fabs(v) <= 2 * kMaxPixel; };
    return c.i1 >= c.i0 && c.j1 >= c.j0 && conta(c.i0 * t.w + t.ox) && conta((c.i1 + 1) * t.w + t.ox)
           && conta(double(c.j0) * t.h + t.oy) && conta(double(c.j1 + 1) * t.h + t.oy);
}

QRect texturePreviewWidget::tessera(const Campo& c, qint64 i, qint64 j) const
{
    const double x = myTexture->ripetiX ? i * c.t.w + c.t.ox : c.t.ox;
    const double y = myTexture->ripetiY ? j * c.t.h + c.t.oy : c.t.oy;
    return QRect(int(x), int(y), int(c.t.w), c.t.h);
}

bool texturePreviewWidget::minute(const Campo& c) const
{
    // Tiles far smaller than a pixel are not worth drawing one by one.
    return (c.i1 - c.i0 + 1) * (c.j1 - c.j0 + 1) > qint64(std::max(1, width() * height()));
}

QVector<QRect> texturePreviewWidget::tessere() const
{
    QVector<QRect> tiles;
    Campo c;
    if (!campo(c) || minute(c))
        return tiles;
    const QTransform forward = frame(myTexture, mscala);
    for (qint64 j = c.j0; j <= c.j1; ++j) {
        for (qint64 i = c.i0; i <= c.i1; ++i) {
            const QRect tile = tessera(c, i, j);
            if (forward.mapRect(QRectF(tile)).intersects(QRectF(rect())))
                tiles.append(tile);
        }
    }
    return tiles;
}

void texturePreviewWidget::paintEvent(QPaintEvent*)
{
    Campo c;
    if (!campo(c))
        return;
    QPainter painter(this);
    painter.setTransform(frame(myTexture, mscala));
    const QImage& image = *myTexture->hBitDiffuse;
    if (!minute(c)) {
        for (const QRect& tile : tessere())
            painter.drawImage(tile, image);
        return;
    }
    // Sub-pixel tiles: one fill with the image as a repeating brush.
    QBrush brush(image.scaled(int(c.t.w), c.t.h));
    brush.setTransform(QTransform::fromTranslate(int(c.t.ox), int(c.t.oy)));
    const QRect first = tessera(c, c.i0, c.j0);
    const QRect last = tessera(c, c.i1, c.j1);
    painter.fillRect(QRectF(QPointF(first.topLeft()), QPointF(last.x() + c.t.w, last.y() + c.t.h)), brush);
}
