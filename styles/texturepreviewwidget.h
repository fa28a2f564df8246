#pragma once

#include <QRect>
#include <QVector>
#include <QWidget>

class CtipoTexture;

// Shows a material's texture as it tiles a surface: the image keeps its
// pixel height and takes the texture's real proportions, zoomed by scala()
// and turned by the texture's angle. The owner repaints it after a change.
class texturePreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit texturePreviewWidget(QWidget* parent = nullptr);

    void setTexture(CtipoTexture* texture) { myTexture = texture; }
    CtipoTexture* getMyTexture() const { return myTexture; }
    void setScala(double scala) { mscala = scala; }
    double scala() const { return mscala; }

    // How far the tiles repeat each way: indexes -N to N - 1; 0 when
    // nothing can be drawn.
    int ripetizioni() const;
    // The tiles drawn, in the zoomed and turned frame: only those that
    // meet the widget.
    QVector<QRect> tessere() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // One tile's size and offset in the tiles' frame, and the repeat count.
    struct Tiling
    {
        double w = 0;
        int h = 0;
        double ox = 0;
        double oy = 0;
        int n = 0;
    };
    // The tiling and the index ranges of the tiles that can meet the widget.
    struct Campo
    {
        Tiling t;
        qint64 i0 = 0;
        qint64 i1 = -1;
        qint64 j0 = 0;
        qint64 j1 = -1;
    };
    bool tiling(Tiling& t) const;
    bool campo(Campo& c) const;
    QRect tessera(const Campo& c, qint64 i, qint64 j) const;
    bool minute(const Campo& c) const;

    CtipoTexture* myTexture = nullptr;
    double mscala = 1.0;
};
