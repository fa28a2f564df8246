#include "styles/texturebutton.h"

#include <cmath>

#include <QImage>
#include <QPainter>

#include "styles/ctipotexture.h"

namespace {

// Past this many tiles a side the button would draw more tiles than it has
// pixels: a scale that small shows a blur anyway.
constexpr int kMaxTessereLato = 64;

} // namespace

TextureButton::TextureButton(QWidget* parent)
    : QPushButton(parent)
{
}

void TextureButton::mousePressEvent(QMouseEvent* event)
{
    mpressed = true;
    update();
    QPushButton::mousePressEvent(event);
}

void TextureButton::mouseReleaseEvent(QMouseEvent* event)
{
    mpressed = false;
    update();
    QPushButton::mouseReleaseEvent(event);
}

QVector<QRect> TextureButton::tessere() const
{
    QVector<QRect> tiles;
    const CtipoTexture* t = m_texture;
    const double s = m_scala;
    if (!t || !t->hBitDiffuse || t->hBitDiffuse->isNull() || !(t->altezza > 0) || !(t->larghezza > 0)
        || !(s > 0) || !std::isfinite(s))
        return tiles;
    const double th = t->hBitDiffuse->height();
    const double tw = th * t->larghezza / t->altezza;
    if (!(tw >= 1) || !std::isfinite(tw))
        return tiles;
    const double ox = t->offsetX * tw / t->larghezza;
    const double oy = t->offsetY * th / t->altezza;
    const double count = std::max(std::trunc(height() / s / th + 1), std::trunc((width() - 4) / s / tw + 1));
    if (!std::isfinite(ox) || !std::isfinite(oy) || !(count <= kMaxTessereLato))
        return tiles;
    const int n = int(count);
    const auto tile = [&](double x, double y) {
        tiles.append(QRect(int(std::trunc(x)), int(std::trunc(y)), int(std::trunc(tw)), int(th)));
    };
    if (!t->ripetiX && !t->ripetiY) {
        tile(ox, oy);
    } else if (t->ripetiX && !t->ripetiY) {
        for (int i = -n; i < n; ++i)
            tile(i * tw + ox, oy);
    } else if (!t->ripetiX) {
        for (int i = -n; i < n; ++i)
            tile(ox, i * th + oy);
    } else {
        for (int i = -n; i < n; ++i) {
            for (int j = -n; j < n; ++j)
                tile(i * tw + ox, j * th + oy);
        }
    }
    return tiles;
}

void TextureButton::paintEvent(QPaintEvent* event)
{
    if (mpressed) {
        QPainter painter(this);
        painter.fillRect(0, 0, width(), height(), Qt::blue);
    }
    const QVector<QRect> tiles = tessere();
    // A texture that cannot size its tiles shows the plain button too.
    if (tiles.isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.scale(m_scala, m_scala);
    painter.rotate(m_texture->angolo);
    const QImage& picture = *m_texture->hBitDiffuse;
    for (const QRect& r : tiles)
        painter.drawImage(r, picture);
}
