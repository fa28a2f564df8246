/*
 * Paints combo rows as previews of diagonal fills. Each row's user data holds a fill pointer;
 * paint() frames the row, then draws the fill's families one after another with a single pen that
 * is reset for each. Steps and offsets scale by the screen's resolution, and line types come from
 * the fill's document.
 */
#include "styles/combodiagonaledelegate.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QtMath>

#include "core/utility.h"
#include "document/documento.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/datidelegato.h"

comboDiagonaleDelegate::comboDiagonaleDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void comboDiagonaleDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // The cast is unchecked, so the user data must have been stored as a CTipoDiagonaleFill
    // pointer. A null pointer skips the preview but not the selection below.
    auto* fill =
        static_cast<CTipoDiagonaleFill*>(DatiDelegato::dato(parent(), index, Qt::UserRole).value<void*>());
    if (fill) {
        const QRect r = option.rect.adjusted(1, 1, -1, -1);
        painter->save();
        painter->drawRect(r);
        QPolygonF cell;
        cell << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft();
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal dpcm = screen ? screen->physicalDotsPerInch() / 2.54 : 96 / 2.54;
        const Documento* window = Documento::di(fill->parent());
        QPen pen;
        pen.setWidth(0);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::MiterJoin);
        for (const CTipoTratteggioDiagonale* family : fill->diag) {
            if (!family)
                continue;
            // The thickness index itself is the width in pixels here.
            pen.setWidth(std::max(0, family->spessore));
            pen.setColor(family->colore);
            CTipoLinea* type =
                window ? window->m_listTipoLinea.value(family->m_listTipoLinea, nullptr) : nullptr;
            // A copy, so scaling on each repaint does not build up in the line type.
            QVector<qreal> dashes = type ? *type->dashPattern() : QVector<qreal>();
            qreal length = 0;
            for (qreal& d : dashes) {
                // The window needs no check here: dashes exist only when a line type was found,
                // and that takes a window.
                d *= window->pixelCm();
                length += d;
            }
            if (dashes.isEmpty()) {
                pen.setStyle(Qt::SolidLine);
            } else {
                pen.setStyle(Qt::CustomDashLine);
                pen.setDashPattern(dashes);
            }
            painter->setPen(pen);
            // At 96 dots per inch dpcm is about 37.8, so a step of 0.5 puts the lines about 18.9
            // pixels apart.
            utility::Hatch_Poligon(*painter, cell, family->passo * dpcm, family->offSet * dpcm, length,
                                   qDegreesToRadians(family->angolo));
        }
        painter->restore();
    }
    if (option.state & QStyle::State_Selected)
        QStyledItemDelegate::paint(painter, option, index);
}

QSize comboDiagonaleDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    return QSize(base.width(), base.height() + 20);
}
