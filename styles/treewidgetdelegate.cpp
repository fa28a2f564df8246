#include "styles/treewidgetdelegate.h"

#include <QPainter>

#include "document/documento.h"
#include "styles/campioneriempimento.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ordiniriempimenti.h"

TreeWidgetDelegate::TreeWidgetDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

namespace {

CTipoFill* fillDellaCella(const QModelIndex& index, int kind)
{
    const QVariant data = index.data(Qt::UserRole);
    auto* fill = data.canConvert<void*>() ? static_cast<CTipoFill*>(data.value<void*>()) : nullptr;
    return fill && fill->tipo() == kind ? fill : nullptr;
}

} // namespace

void TreeWidgetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const int c = index.data(ruoloGruppo).toInt();
    const QRect r = option.rect.adjusted(1, 1, -1, -1);
    if (index.parent().isValid()) {
        painter->save();
        painter->setPen(QPen(QBrush(Qt::darkGray), 0));
        if (c > 0)
            painter->drawRect(r);
        switch (c) {
        case OrdiniRiempimenti::Monocolore:
        case OrdiniRiempimenti::Immagini:
        case OrdiniRiempimenti::Tasselli:
        case OrdiniRiempimenti::Gradienti: {
            const QVariant decoration = index.data(Qt::DecorationRole);
            if (decoration.type() == QVariant::Int && decoration.toInt() == 0)
                QStyledItemDelegate::paint(painter, option, index);
            else
                painter->fillRect(r, decoration.value<QBrush>());
            break;
        }
        case OrdiniRiempimenti::Scalabili:
            CampioneRiempimento::hatch(*painter, CampioneRiempimento::angoli(r),
                                       fillDellaCella(index, autocad));
            break;
        case OrdiniRiempimenti::Tratteggi:
            if (CTipoFill* fill = fillDellaCella(index, diagonali))
                CampioneRiempimento::tratteggio(
                    *painter, CampioneRiempimento::angoli(r), *static_cast<CTipoDiagonaleFill*>(fill),
                    Documento::di(fill->parent()), CampioneRiempimento::pixelCmSchermo(),
                    CampioneRiempimento::Larghezza::Indice);
            break;
        default: break;
        }
        painter->restore();
    }
    if (!(option.state & QStyle::State_Selected)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem chosen(option);
    if (index.column() > 0) {
        painter->save();
        painter->setPen(QPen(QBrush(Qt::blue), 4));
        painter->drawRect(r);
        painter->restore();
        chosen.state = QStyle::State_On;
    }
    QStyledItemDelegate::paint(painter, chosen, index);
}

void TreeWidgetDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.parent().isValid())
        return;
    option->features &= ~QStyleOptionViewItem::HasDecoration;
    option->icon = QIcon();
    option->decorationSize = QSize();
}

QSize TreeWidgetDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.parent().isValid() && index.parent().model())
        size.rheight() += 50;
    return size;
}
