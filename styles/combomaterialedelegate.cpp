/*
 * Paints a material in layers: the swatch or crossed box, the selection frame, then the name on a
 * translucent plate. Each layer may cover the one before, so the order matters. The colour picked
 * up while painting the swatch decides the colours of the name and its plate.
 */
#include "styles/combomaterialedelegate.h"

#include <QPainter>

#include "styles/datidelegato.h"
#include "styles/materialicombobox.h"

comboMaterialeDelegate::comboMaterialeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QColor comboMaterialeDelegate::getContrastColor(const QColor& background) const
{
    return MaterialiComboBox::getContrastColor(background);
}

void comboMaterialeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // The swatch is the whole item: no highlight of the style.
    const QRect r = option.rect.adjusted(2, 2, -2, -2);
    // With any other parent the item stays blank, text included.
    if (!qobject_cast<const MaterialiComboBox*>(parent()))
        return;
    painter->save();
    // White is what the name is contrasted with when there is no material and so no brush.
    QColor background = Qt::white;
    const QVariant decoration = DatiDelegato::dato(parent(), index, Qt::DecorationRole);
    if (!decoration.isValid()) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::lightGray);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r);
        painter->drawLine(r.topLeft(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.topRight());
    } else {
        const QBrush brush = decoration.value<QBrush>();
        painter->fillRect(r, brush);
        background = brush.color();
    }
    if (option.state & QStyle::State_Selected) {
        // Half of the 4-pixel pen falls outside r, which the 2-pixel inset leaves room for.
        painter->setPen(QPen(QBrush(QColor(0, 0, 255, 255)), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r);
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        // The font comes before the measuring, so that the plate fits the text as it will be
        // drawn.
        painter->setFont(option.font);
        QRect box = painter->fontMetrics().boundingRect(r, Qt::AlignCenter, text);
        box.adjust(-4, -2, 4, 2);
        const QColor textColour = getContrastColor(background);
        // The plate is the opposite of the text: dark under white text, light otherwise. Alpha 180
        // of 255 lets about 29% of the swatch through.
        painter->fillRect(box, textColour == QColor(Qt::white) ? QColor(0, 0, 0, 180)
                                                               : QColor(255, 255, 255, 180));
        painter->setPen(textColour);
        painter->drawText(r, Qt::AlignCenter, text);
    }
    painter->restore();
}

QSize comboMaterialeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    return QSize(base.width(), base.height() + 30);
}
