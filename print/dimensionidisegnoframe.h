#pragma once

#include <QFrame>
#include <QRectF>

class DialogDimensioniDisegno;

// The sheet over a grid of printer pages, anchored at the bottom-left
// corner, 2 pixels per cm; a press or a drag sets the sheet to the whole
// pages that cover the mouse.
class DimensioniDisegnoFrame : public QFrame
{
public:
    explicit DimensioniDisegnoFrame(QWidget* parent = nullptr);

    // Preview pixels per cm.
    double scalaAnteprima = 2;
    DialogDimensioniDisegno* dialogo = nullptr;
    // The sheet and the printer's page, cm.
    QRectF disegno = QRectF(0, 0, 100, 100);
    QRectF pagina = QRectF(0, 0, 20, 30);
    bool trascina = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // cm from the frame's bottom-left corner, upwards.
    QPointF puntoCm(const QPoint& pixel) const;
};
