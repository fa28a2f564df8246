#include "print/picturegraphicsitem.h"

#include <QPainter>
#include <QPicture>

#include "document/documento.h"

PictureGraphicsItem::PictureGraphicsItem(QGraphicsItem* parent)
    : QGraphicsItem(parent)
{
}

QRectF PictureGraphicsItem::boundingRect() const
{
    if (!picture)
        return QRectF();
    const QRect r = picture->boundingRect();
    return QRectF(r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1);
}

void PictureGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!picture)
        return;
    const QRectF r = boundingRect();
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    painter->save();
    const qreal printScale = myDocument() ? myDocument()->scalaStampa() : 1;
    if (printScale > 0)
        painter->scale(1 / printScale, 1 / printScale);
    painter->setRenderHint(QPainter::Antialiasing, true);
    picture->play(painter);

    painter->setPen(QPen(QBrush(Qt::green), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (assiVisibili) {
        if (y < 0 && y + h > 0)
            painter->drawLine(QLineF(int(x), 0, int(x + w), 0));
        if (x < 0 && x + w > 0)
            painter->drawLine(QLineF(0, int(y), 0, int(y + h)));
    }
    if (isSelected()) {
        const QColor shade(100, 100, 100, 40);
        painter->setPen(QPen(QBrush(shade), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(shade);
        painter->drawRect(r);
    } else if (allineato) {
        painter->setPen(QPen(QBrush(Qt::red), 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawRect(r);
    }
    painter->restore();
}
