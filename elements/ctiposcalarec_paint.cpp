// The stair's plan symbol and its hit shape.
#include "elements/ctiposcalarec.h"

#include <algorithm>

#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include "document/documento.h"
#include "elements/formacomune.h"

namespace {

// The arrow strokes, in cm along each axis.
constexpr double kFreccia = 20;
// The pick band around the outline, in screen pixels, half of it outside.
constexpr double kBandaPick = 10;
// More tread lines than the panel allows come only from a hand-made
// record; they would stall every repaint.
constexpr int kMaxPedateDisegnate = 1000;

void punta(QPainter* painter, QPointF tip, double dx, double dy)
{
    painter->drawLine(tip, tip + QPointF(dx, dy));
    painter->drawLine(tip, tip + QPointF(-dx, dy));
}

} // namespace

QPainterPath CTipoScalaRec::shape() const
{
    const Documento* win = myDocument();
    if (win && win->selezioneSenzaClick)
        return QGraphicsRectItem::shape();
    QPainterPath outline;
    outline.addRect(rect());
    const QGraphicsScene* s = scene();
    if (!s || s->views().isEmpty())
        return outline;
    // The whole flight is the stair, not only its outline: a click on a tread
    // or on the walking line picks it, and so does one a few pixels outside.
    const double half = kBandaPick / 2 / FormaComune::scalaVista(this);
    QPainterPath flight;
    flight.addRect(rect().normalized().adjusted(-half, -half, half, half));
    return flight;
}

void CTipoScalaRec::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Documento* win = myDocument();
    const QPen itemPen = pen();
    QPen p = itemPen;
    if (win && win->scalaStampa() > 1.0) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        p = penSpessoreStampa(p, 1);
    } else if (win && win->faseCreaImmagine()) {
        p.setWidthF(p.widthF() * win->rapportoRisoluzione());
    }
    painter->setPen(p);

    const QRectF r = rect();
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const double pd = pedata, pl = pianerottolo, pi = pianerottoloIniziale;
    const double m = y + h / 2;
    const double x0 = x + w - pi;
    const int k = std::min(pedateVis, kMaxPedateDisegnate);
    int n = 0;

    // 1. The flight, cut or whole.
    if (pedateVis < numPedate) {
        n = k;
        const QPolygonF cut({QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x0 - k * pd, y + h),
                             QPointF(x0 - (k + 1) * pd, y), QPointF(x + w, y)});
        painter->setBrush(Qt::NoBrush);
        painter->drawPolygon(cut, Qt::OddEvenFill);
        // The flight past the cut, dashed as what lies above the cutting
        // plane: the stair shows the whole rectangle it was drawn in.
        QPen above = p;
        above.setStyle(Qt::DashLine);
        painter->setPen(above);
        painter->drawPolyline(QPolygonF(
            {QPointF(x0 - (k + 1) * pd, y), QPointF(x, y), QPointF(x, y + h), QPointF(x0 - k * pd, y + h)}));
        if (pd > 0) {
            const int all = std::min(numPedate, kMaxPedateDisegnate);
            for (int i = k + 1; i <= all; ++i)
                painter->drawLine(QPointF(x0 - i * pd, y), QPointF(x0 - i * pd, y + largScal));
        }
        painter->setPen(p);
    } else {
        n = std::min(numPedate, kMaxPedateDisegnate);
        painter->setBrush(brush());
        painter->drawRect(r);
        if (option && (option->state & QStyle::State_Selected))
            QGraphicsRectItem::paint(painter, option, widget);
        painter->setPen(p);
        if (ventaglio > 0 && pl > 0) {
            const double xm = x + pl / 2;
            if (ventaglio == 1)
                painter->drawLine(QPointF(x + pl, y + h), QPointF(x, y));
            else
                painter->drawLine(QPointF(x + pl, y), QPointF(x, y + h));
            if (frecciaVisibile) {
                painter->drawLine(QPointF(x + pl, m), QPointF(xm, m));
                if (ventaglio == 1) {
                    painter->drawLine(QPointF(xm, y + h), QPointF(xm, m));
                    punta(painter, QPointF(xm, y + h), kFreccia, -kFreccia);
                } else {
                    painter->drawLine(QPointF(xm, y), QPointF(xm, m));
                    punta(painter, QPointF(xm, y), kFreccia, kFreccia);
                }
            }
        }
    }

    // 2. The treads and the walking line.
    if (pd > 0) {
        for (int i = 0; i <= n; ++i)
            painter->drawLine(QPointF(x0 - i * pd, y), QPointF(x0 - i * pd, y + largScal));
        if (frecciaVisibile) {
            const double e = x0 - (n + 0.5) * pd;
            painter->drawLine(QPointF(x0, m), QPointF(e, m));
            if (ventaglio == 0) {
                painter->drawLine(QPointF(e, m), QPointF(e + kFreccia, m + kFreccia));
                painter->drawLine(QPointF(e, m), QPointF(e + kFreccia, m - kFreccia));
            }
        }
    }

    // 3. The start landing.
    if (ventaglioIniziale > 0 && pi > 0) {
        const double xm = x + w - pi / 2;
        if (ventaglioIniziale == 2)
            painter->drawLine(QPointF(x0, y + h), QPointF(x + w, y));
        else
            painter->drawLine(QPointF(x0, y), QPointF(x + w, y + h));
        if (frecciaVisibile) {
            painter->drawLine(QPointF(x0, m), QPointF(xm, m));
            if (ventaglioIniziale == 2)
                painter->drawLine(QPointF(xm, y + h), QPointF(xm, m));
            else
                painter->drawLine(QPointF(xm, y), QPointF(xm, m));
        }
    }

    // 4. A print-only stair stays findable on screen.
    if (visibileSoloInStampa() && pd > 0) {
        QPen grey(coloreNonInStampa, 2, Qt::DashLine);
        grey.setCosmetic(true);
        painter->setPen(grey);
        painter->setBrush(Qt::NoBrush);
        painter->setOpacity(1);
        painter->drawRect(boundingRect());
    }

    // 5. The origin.
    if (win && win->m_mostraPos) {
        painter->setPen(QPen(Qt::green));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(QPointF(-15, -15), QPointF(14, 14)));
    }

    // 6. The selection tint.
    if (isSelected()) {
        painter->setBrush(QBrush(win ? win->m_selectionColor : QColor(100, 100, 100, 50)));
        painter->drawRect(boundingRect());
    }

    // 7.
    painter->setPen(itemPen);
}
