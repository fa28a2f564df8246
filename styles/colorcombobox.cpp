/*
 * Draws the current item's colour over the normal combo box face and copies its entries through
 * DatiDelegato.
 */
#include "styles/colorcombobox.h"

#include <QPainter>

#include "styles/datidelegato.h"

void ColorComboBox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);

    const QRectF r = QRectF(QPointF(0, 0), QSizeF(geometry().size())).adjusted(1, 1, -1, -1);
    const QColor color = itemData(currentIndex(), Qt::DecorationRole).value<QColor>();
    QPainter painter(this);
    // Without a valid colour, as in an empty box, the brush paints nothing and only the outline is
    // added.
    painter.setBrush(color.isValid() ? QBrush(color) : QBrush());
    painter.drawRect(r);
}

void ColorComboBox::copy(ColorComboBox* combo) const
{
    DatiDelegato::copiaVoci(this, combo, Qt::DecorationRole);
}
