#pragma once

#include <QImage>
#include <QPushButton>

// A push button painted with a material's texture tiled over its face.
class TextureButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TextureButton(QWidget* parent = nullptr);

    void setScala(double scala) { m_scala = scala; }
    double scala() const { return m_scala; }
    // The texture shown, tiled at the scale; a null image shows none.
    void setTexture(const QImage& image) { m_texture = image; }
    const QImage& texture() const { return m_texture; }
    bool isPressedDown() const { return mpressed; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool mpressed = false;
    double m_scala = 1.0;
    QImage m_texture;
};
