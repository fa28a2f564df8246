#include "styles/texturebutton.h"

#include <QPainter>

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

void TextureButton::paintEvent(QPaintEvent* event)
{
    if (mpressed) {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::blue);
    }
    // Without a texture the button is the ordinary push button.
    QPushButton::paintEvent(event);
    if (m_texture.isNull() || !(m_scala > 0))
        return;
    QPainter painter(this);
    QBrush brush(m_texture);
    brush.setTransform(QTransform::fromScale(m_scala, m_scala));
    painter.fillRect(rect().adjusted(3, 3, -3, -3), brush);
}
