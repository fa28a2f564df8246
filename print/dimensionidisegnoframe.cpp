/*
 * Draws a small map of the sheet over the printer's page grid and turns mouse positions into sheet
 * sizes. Painting and mouse handling share one mapping: scalaAnteprima pixels per cm, with y
 * measured upwards from the bottom edge. Mouse positions go to the dialog's setDimensione; the
 * frame's own methods leave disegno and pagina alone and paint whatever they hold.
 */
#include "print/dimensionidisegnoframe.h"

#include <QMouseEvent>
#include <QPainter>

#include "print/dialogdimensionidisegno.h"

DimensioniDisegnoFrame::DimensioniDisegnoFrame(QWidget* parent)
    : QFrame(parent)
{
    // The form builds the frame inside a group box of the dialog.
    for (QWidget* up = parent; up && !dialogo; up = up->parentWidget())
        dialogo = qobject_cast<DialogDimensioniDisegno*>(up);
}

// Pixel y grows downwards and cm upwards: in a frame 200 pixels high at 2 pixels per cm, pixel
// (50, 160) is the point (25, 20).
QPointF DimensioniDisegnoFrame::puntoCm(const QPoint& pixel) const
{
    return QPointF(pixel.x() / scalaAnteprima, (height() - pixel.y()) / scalaAnteprima);
}

void DimensioniDisegnoFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(QBrush(Qt::gray, Qt::SolidPattern));
    painter.drawRect(0, 0, width(), height());
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    const double h = scalaAnteprima * disegno.height();
    painter.drawRect(QRectF(0, height() - h, scalaAnteprima * disegno.width(), h));
    painter.setPen(Qt::lightGray);
    if (pagina.width() > 0) {
        // A frame 200 pixels wide with 20 cm pages at 2 pixels per cm gets 5 lines, at 40, 80 and
        // so on to 200. The check above keeps a zero width out of the division.
        const int columns = int(width() / pagina.width() / scalaAnteprima);
        for (int i = 1; i <= columns; ++i) {
            const int x = int(i * pagina.width() * scalaAnteprima);
            painter.drawLine(x, 0, x, height());
        }
    }
    if (pagina.height() > 0) {
        const int rows = int(height() / pagina.height() / scalaAnteprima);
        for (int j = 1; j <= rows; ++j) {
            const int y = int(height() - j * pagina.height() * scalaAnteprima);
            painter.drawLine(0, y, width(), y);
        }
    }
}

void DimensioniDisegnoFrame::mousePressEvent(QMouseEvent* event)
{
    if (dialogo)
        dialogo->setDimensione(puntoCm(event->pos()));
    trascina = true;
    QFrame::mousePressEvent(event);
}

void DimensioniDisegnoFrame::mouseMoveEvent(QMouseEvent* event)
{
    // Tracking is on: a move with no button pressed only passes by.
    if (trascina && dialogo)
        dialogo->setDimensione(puntoCm(event->pos()));
    QFrame::mouseMoveEvent(event);
}

void DimensioniDisegnoFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (dialogo)
        dialogo->setDimensione(puntoCm(event->pos()));
    QFrame::mouseReleaseEvent(event);
    trascina = false;
}
