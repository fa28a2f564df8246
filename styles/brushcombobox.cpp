/*
 * Hands its rows to another box through DatiDelegato, and paints the current row's brush over the
 * face QComboBox draws.
 */
#include "styles/brushcombobox.h"

#include <QPainter>

#include "styles/datidelegato.h"

brushComboBox::brushComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void brushComboBox::copy(brushComboBox* other) const
{
    if (other)
        DatiDelegato::copiaVoci(this, other, Qt::DecorationRole);
}

void brushComboBox::paintEvent(QPaintEvent* event)
{
    // The face shows the swatch, never the names.
    for (int i = 0; i < count(); ++i) {
        if (!itemText(i).isEmpty())
            setItemText(i, QString());
    }
    QComboBox::paintEvent(event);
    if (currentIndex() < 0)
        return;
    QPainter painter(this);
    // A box of 100 by 30 gets a swatch of 74 by 16 at (8, 6).
    painter.fillRect(8, 6, width() - 26, height() - 14,
                     itemData(currentIndex(), Qt::DecorationRole).value<QBrush>());
}
