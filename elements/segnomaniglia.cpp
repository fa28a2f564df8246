/*
 * Draws a grip's mark at a constant size on screen. An optional dot, the square and an optional
 * number go onto a painter scaled to pixels, either here from its world transform or beforehand by
 * the caller. The pens, brushes and rectangle are function statics, built at first use and handed
 * out by reference, so callers share the same objects.
 */
#include "elements/segnomaniglia.h"

#include <cmath>

#include <QGraphicsScene>
#include <QPainter>
#include <QString>

#include "core/globaliunit.h"
#include "document/documento.h"
#include "document/scenadocumento.h"

const QRectF& SegnoManiglia::rettangolo()
{
    static const QRectF rect(-4, -4, 8, 8);
    return rect;
}

const QPen& SegnoManiglia::penna()
{
    static const QPen pen(QColor(0, 0, 0, 100));
    return pen;
}

const QPen& SegnoManiglia::penna(DescrizioneManiglia::Stile stile)
{
    // The plain pen with its whole colour replaced, the alpha of 100 included.
    static const QPen origin = [] {
        QPen p = penna();
        p.setColor(handleOriginColor);
        return p;
    }();
    // An area's origin is filled, and outlined in black.
    static const QPen area = [] {
        QPen p(Qt::SolidLine);
        p.setWidth(1);
        p.setCapStyle(Qt::SquareCap);
        p.setJoinStyle(Qt::BevelJoin);
        return p;
    }();
    switch (stile) {
    case DescrizioneManiglia::Origine: return origin;
    case DescrizioneManiglia::OrigineArea: return area;
    default: return penna();
    }
}

const QBrush& SegnoManiglia::pennello(DescrizioneManiglia::Stile stile)
{
    static const QBrush none;
    static const QBrush area = [] {
        QBrush b(Qt::green, Qt::SolidPattern);
        b.setColor(handleOriginColor);
        return b;
    }();
    return stile == DescrizioneManiglia::OrigineArea ? area : none;
}

bool SegnoManiglia::numeriMostrati(const Documento* win, const QGraphicsScene* scene)
{
    const auto* s = ScenaDocumento::di(scene);
    return win && win->m_statoSelezione != kMista && win->gPOE.informazioniContastuali
           && !(s && s->undoEndMuoviElementi());
}

QPointF SegnoManiglia::scalaSchermo(const QTransform& world)
{
    // Each root is the length of a row of the inverse, so a rotated view still gives positive
    // factors. At zoom 2 both are 0.5: the square 8 wide spans 4 item units, 8 pixels.
    const QTransform inv = world.inverted();
    return QPointF(std::sqrt(inv.m11() * inv.m11() + inv.m12() * inv.m12()),
                   std::sqrt(inv.m21() * inv.m21() + inv.m22() * inv.m22()));
}

void SegnoManiglia::disegna(QPainter* painter, const QRectF& rect, int index, bool dot, const QPen& pen,
                            const QBrush& brush, bool numbered)
{
    // The same size on screen whatever the zoom.
    const QPointF scale = scalaSchermo(painter->worldTransform());
    // Stays on the painter when the call returns.
    painter->scale(scale.x(), scale.y());
    disegnaInPixel(painter, rect, index, dot, pen, brush, numbered);
}

void SegnoManiglia::disegnaInPixel(QPainter* painter, const QRectF& rect, int index, bool dot, const QPen& pen,
                                   const QBrush& brush, bool numbered)
{
    // Made once: a selected floor paints its grips by the hundred thousand.
    static const QPen noPen(Qt::NoPen);
    static const QBrush red(Qt::red);
    if (dot) {
        painter->setPen(noPen);
        painter->setBrush(red);
        // Inset by 2 on each side, the 8 pixel square leaves a 4 pixel dot. It is drawn before the
        // square, whose fill goes over it.
        painter->drawEllipse(rect.adjusted(2, 2, -2, -2));
    }
    painter->setPen(pen);
    painter->setBrush(brush);
    painter->drawRect(rect);
    if (numbered) {
        painter->setPen(Qt::black);
        painter->drawText(QPointF(10, 0), QString::number(index + 1));
    }
}
