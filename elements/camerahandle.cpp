/*
 * Draws the camera's two grips at a steady size on screen: the constructor picks the rect by
 * index, and paint undoes the view's scale before drawing in it. Both snap queries refuse and
 * leave their arguments untouched.
 */
#include "elements/camerahandle.h"

#include <cmath>

#include <QPainter>

cameraHandle::cameraHandle(int index, QPointF pos, QGraphicsItem* parent)
    : RectHandle(index, pos, parent)
    , indexPoint(index)
{
    setPos(pos);
    if (index == 1)
        setRect(-8, -8, 16, 16);
    else
        setRect(-16, -12, 30, 24);
    setPen(Qt::NoPen);
    cameraIcon = new QIcon(QStringLiteral(":/icons/plan/camerasymbol.svg"));
}

cameraHandle::~cameraHandle()
{
    delete cameraIcon;
}

void cameraHandle::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // One factor for both axes: the symbol keeps its proportions.
    const QTransform inv = painter->worldTransform().inverted();
    // Length of the inverse's first row, so a turned view gives the same factor: at a zoom of 4 it
    // is 0.25, and one unit of rect() covers one pixel.
    const qreal s = std::sqrt(inv.m11() * inv.m11() + inv.m12() * inv.m12());
    painter->scale(s, s);
    if (indexPoint == 1) {
        painter->setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawEllipse(rect().adjusted(2, 2, -2, -2));
    } else if (cameraIcon) {
        const QRectF r = rect();
        cameraIcon->paint(painter, QRect(int(r.left()), int(r.top()), int(r.width()), int(r.height())),
                          Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
}

bool cameraHandle::findSnap(TipoSelezione&, QPointF, QPointF&, qreal)
{
    return false;
}

bool cameraHandle::findFromSnap(TipoSelezione&, QPointF, QPointF&, qreal)
{
    return false;
}
