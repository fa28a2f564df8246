#pragma once

#include <QPushButton>
#include <QRect>
#include <QVector>

class CtipoTexture;

// A push button painted with a material's texture tiled over its face as
// it would lie on a surface: turned by its angle, shifted by its offsets.
class TextureButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TextureButton(QWidget* parent = nullptr);

    void setScala(double scala) { m_scala = scala; }
    double scala() const { return m_scala; }
    // The texture shown, owned elsewhere; none shows the plain button.
    void setTexture(CtipoTexture* texture) { m_texture = texture; }
    CtipoTexture* texture() const { return m_texture; }
    bool isPressedDown() const { return mpressed; }

    // The rectangles of the tiles drawn, in the painter's coordinates
    // once scaled and turned; empty when the texture cannot size them.
    QVector<QRect> tessere() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool mpressed = false;
    double m_scala = 1.0;
    CtipoTexture* m_texture = nullptr;
};
