/*
 * Draws a line type as the row number and a sample line, with the type's dashes scaled to the
 * density of the primary screen. A row without a type shows nothing but its selection, if it has
 * one.
 */
#include "styles/combotipolineadelegate.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "core/modoscuro.h"
#include "styles/ctipolinea.h"
#include "styles/datidelegato.h"
#include "styles/simbolomarcatore.h"

comboTipoLineaDelegate::comboTipoLineaDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void comboTipoLineaDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    auto* type = static_cast<CTipoLinea*>(DatiDelegato::dato(parent(), index, Qt::UserRole).value<void*>());
    if (type) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Dots per centimetre: 96 / 2.54 is about 37.8, which is also the value used when there is
        // no screen.
        const qreal dpcm = screen ? screen->physicalDotsPerInch() / 2.54 : 96 / 2.54;
        QPen pen;
        if (ModoScuro::attivo())
            pen.setColor(Qt::lightGray);
        // This is a copy, so the scaling below leaves the type's own pattern as it was.
        QVector<qreal> dashes = *type->dashPattern();
        if (!dashes.isEmpty()) {
            // At 96 dpi a dash of 0.5 becomes about 18.9. Qt measures dashes in pen widths, and
            // this pen keeps its default width of 1, so the results act as pixels.
            for (qreal& d : dashes)
                d *= dpcm;
            pen.setStyle(Qt::CustomDashLine);
            pen.setDashPattern(dashes);
        } else {
            pen.setStyle(Qt::SolidLine);
        }
        const QRect& r = option.rect;
        const int row = index.row();
        const int cy = r.top() + r.height() / 2;
        painter->save();
        painter->setPen(pen);
        SimboloMarcatore::disegnaNumero(painter, r, row);
        painter->drawLine(QPoint(r.left() + (row < 10 ? 15 : 20), cy), QPoint(r.right() - 10, cy));
        painter->restore();
    }
    if (option.state & QStyle::State_Selected)
        QStyledItemDelegate::paint(painter, option, index);
}

QSize comboTipoLineaDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
