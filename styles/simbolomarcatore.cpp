#include "styles/simbolomarcatore.h"

#include <QPainter>
#include <QPolygonF>

#include "core/globaliunit.h"
#include "core/modoscuro.h"

namespace {

constexpr qreal k707 = 7.07;

void disegnaCroce(QPainter* p, qreal verticale)
{
    p->drawLine(QPointF(-10, 0), QPointF(10, 0));
    p->drawLine(QPointF(0, -verticale), QPointF(0, verticale));
}

void pieno(QPainter* p)
{
    p->setBrush(QBrush(p->pen().color(), Qt::SolidPattern));
}

} // namespace

QPen SimboloMarcatore::penna(qreal width)
{
    QPen pen(QBrush(Qt::black), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (ModoScuro::attivo())
        pen.setColor(Qt::lightGray);
    return pen;
}

void SimboloMarcatore::disegnaNumero(QPainter* painter, const QRect& rect, int row)
{
    const QRect box(QPoint(rect.left() + 3, rect.top()), QPoint(rect.right(), rect.bottom()));
    painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1").arg(row));
}

void SimboloMarcatore::disegna(QPainter* painter, const QRect& rect, int kind, Estremo estremo)
{
    disegna(painter, rect, kind, estremo, penna(), 10);
}

void SimboloMarcatore::disegna(QPainter* painter, const QRect& rect, int kind, Estremo estremo,
                               const QPen& pen, qreal verticale)
{
    const QPoint centre(rect.left() + rect.width() / 2, rect.top() + rect.height() / 2);
    painter->translate(centre);
    painter->setPen(pen);
    const auto moncone = [&] {
        if (estremo == Inizio)
            painter->drawLine(QPointF(0, 0), QPointF(10, 0));
        else if (estremo == Fine)
            painter->drawLine(QPointF(-10, 0), QPointF(0, 0));
        else
            disegnaCroce(painter, verticale);
    };
    switch (kind) {
    case quadrato:
        moncone();
        pieno(painter);
        painter->drawRect(QRectF(-4, -4, 8, 8));
        break;
    case cerchio:
        moncone();
        pieno(painter);
        painter->drawEllipse(QRectF(-4, -4, 8, 8));
        break;
    case croce: disegnaCroce(painter, verticale); break;
    case freccie:
        moncone();
        if (estremo == Inizio) {
            painter->drawLine(QPointF(0, 0), QPointF(k707, 3));
            painter->drawLine(QPointF(0, 0), QPointF(k707, -3));
        } else if (estremo == Fine) {
            painter->drawLine(QPointF(-k707, -3), QPointF(0, 0));
            painter->drawLine(QPointF(-k707, 3), QPointF(0, 0));
        } else {
            painter->drawLine(QPointF(-k707, -3), QPointF(k707, 3));
            painter->drawLine(QPointF(-k707, 3), QPointF(k707, -3));
        }
        break;
    case frecciepiene: {
        moncone();
        pieno(painter);
        QPolygonF shape;
        if (estremo == Inizio)
            shape << QPointF(0, 0) << QPointF(k707, 2.5) << QPointF(k707, -2.5) << QPointF(0, 0);
        else if (estremo == Fine)
            shape << QPointF(-k707, -2.5) << QPointF(0, 0) << QPointF(-k707, 2.5) << QPointF(-k707, -2.5);
        else
            shape << QPointF(-k707, -2.5) << QPointF(k707, 2.5) << QPointF(k707, -2.5) << QPointF(-k707, 2.5)
                  << QPointF(-k707, -2.5);
        painter->drawPolygon(shape, Qt::OddEvenFill);
        break;
    }
    case trattino: {
        moncone();
        QPen pen = painter->pen();
        pen.setWidthF(pen.widthF() * 2);
        painter->setPen(pen);
        painter->drawLine(QPointF(-k707, -k707), QPointF(k707, k707));
        break;
    }
    default: break;
    }
    painter->translate(-centre);
}
