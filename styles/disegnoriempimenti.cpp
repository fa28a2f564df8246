#include "styles/disegnoriempimenti.h"

#include <cmath>

#include <QGradient>
#include <QPainter>
#include <QPainterPath>

#include "document/documento.h"
#include "core/globaliunit.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/stileforma.h"
#include "styles/pennastile.h"

namespace {

// Beyond this many lines a family is not drawn: at an extreme zoom-out the
// hatch would be a grey blur costing millions of lines.
constexpr int kMaxLinee = 20000;

QPainterPath areaOf(const QVector<QPolygonF>& outlines)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const QPolygonF& poly : outlines) {
        if (!poly.isEmpty()) {
            path.addPolygon(poly);
            path.closeSubpath();
        }
    }
    return path;
}

// The part of rect the painter can show: its clip and its device.
QRectF rettangoloVisibile(const QPainter* painter, const QRectF& rect)
{
    QRectF shown = rect;
    if (painter->hasClipping())
        shown &= painter->clipBoundingRect();
    const QPaintDevice* device = painter->device();
    if (device && device->devType() != QInternal::Picture && device->width() > 0 && device->height() > 0) {
        bool invertible = false;
        const QTransform inverse = painter->worldTransform().inverted(&invertible);
        if (!invertible)
            return QRectF();
        shown &= inverse.mapRect(QRectF(0, 0, device->width(), device->height()));
    }
    return shown;
}

// Parallel lines at angle degrees (counter-clockwise on screen), step apart,
// shifted by offset across them, covering rect where the painter shows it.
// Counted first: past the cap, or with a step, offset or angle that is not
// a finite number, none is drawn.
void drawLines(QPainter* painter, const QRectF& area, qreal angle, qreal step, qreal offset)
{
    step = std::fabs(step);
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(offset) || !std::isfinite(angle))
        return;
    const QRectF rect = rettangoloVisibile(painter, area);
    if (rect.isEmpty() || !std::isfinite(rect.width()) || !std::isfinite(rect.height()))
        return;
    const qreal a = qDegreesToRadians(angle);
    const QPointF d(std::cos(a), -std::sin(a));
    const QPointF n(-d.y(), d.x());
    const QPointF corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()};
    qreal n0 = 1e300, n1 = -1e300, t0 = 1e300, t1 = -1e300;
    for (const QPointF& c : corners) {
        const qreal pn = QPointF::dotProduct(c, n);
        const qreal pt = QPointF::dotProduct(c, d);
        n0 = std::min(n0, pn);
        n1 = std::max(n1, pn);
        t0 = std::min(t0, pt);
        t1 = std::max(t1, pt);
    }
    const qreal k0 = std::floor((n0 - offset) / step);
    const qreal k1 = std::ceil((n1 - offset) / step);
    if (!(k1 >= k0 && k1 - k0 <= kMaxLinee))
        return;
    const int count = int(k1 - k0) + 1;
    QVector<QLineF> lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QPointF c = n * (offset + (k0 + i) * step);
        lines.append(QLineF(c + d * t0, c + d * t1));
    }
    painter->drawLines(lines);
}

qreal worldScale(const QPainter* painter)
{
    const QTransform t = painter->worldTransform();
    const qreal s = std::sqrt(std::fabs(t.determinant()));
    return s > 0 ? s : 1;
}

} // namespace

QBrush createFillBrush(QGraphicsItem*, CTipoFill* fill, const QColor& areaColour, Documento*,
                       const QTransform& inverseWorld)
{
    if (!fill)
        return QBrush();
    switch (fill->tipo()) {
    case bitmap: {
        QBrush brush = fill->fillBrush();
        if (brush.style() == Qt::NoBrush)
            brush.setStyle(Qt::SolidPattern);
        brush.setColor(areaColour);
        // Patterns are screen-sized; a solid brush takes no transform.
        if (brush.style() != Qt::SolidPattern)
            brush.setTransform(inverseWorld);
        return brush;
    }
    case image: return fill->fillBrush();
    case tassello: {
        const auto* tile = static_cast<CTipoTasselloFill*>(fill);
        return tile->brush.style() != Qt::NoBrush ? tile->brush : fill->fillBrush();
    }
    case gradiente: {
        const auto* g = static_cast<CTipoGradienteFill*>(fill);
        QGradient gradient = g->tipoGradiente == 1 ? QGradient(QRadialGradient(0.5, 0.5, 0.5))
                                                   : QGradient(QLinearGradient(0, 0, 1, 0));
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        for (int i = 0; i < g->stop.size() && i < g->color.size(); ++i)
            gradient.setColorAt(qBound(0.0, g->stop.at(i), 1.0), g->color.at(i));
        return QBrush(gradient);
    }
    default: return QBrush();
    }
}

void drawListPolDiagFill(QPainter* painter, const QPolygonF& outline, CTipoFill* fill, Documento* window)
{
    drawListPolDiagFill(painter, QVector<QPolygonF>{outline}, fill, window);
}

void drawListPolDiagFill(QPainter* painter, const QVector<QPolygonF>& outlines, CTipoFill* fill,
                         Documento* window)
{
    if (!painter || !fill || fill->tipo() != diagonali || !window)
        return;
    const auto* diag = static_cast<CTipoDiagonaleFill*>(fill);
    const QPainterPath area = areaOf(outlines);
    if (area.isEmpty())
        return;
    // Steps and offsets are cm on screen, whatever the zoom.
    const qreal perCm = window->getPixelCm() / worldScale(painter);
    painter->save();
    painter->setClipPath(area, Qt::IntersectClip);
    painter->setBrush(Qt::NoBrush);
    for (const CTipoTratteggioDiagonale* family : diag->diag) {
        if (!family)
            continue;
        int thickness = family->spessore;
        QPen pen(family->colore);
        pen.setWidthF(PennaStile::larghezzaSpessore(window, thickness));
        pen.setCosmetic(true);
        PennaStile::tratteggio(window, pen, family->m_listTipoLinea);
        painter->setPen(pen);
        drawLines(painter, area.boundingRect(), family->angolo, family->passo * perCm,
                  family->offSet * perCm);
    }
    painter->restore();
}

void TracciaCampDiagPolyScalabile(QPainter* painter, const QPolygonF& outline, CTipoFill* fill,
                                  Documento* window)
{
    TracciaCampDiagPolyScalabile(painter, QVector<QPolygonF>{outline}, fill, window);
}

void TracciaCampDiagPolyScalabile(QPainter* painter, const QVector<QPolygonF>& outlines, CTipoFill* fill,
                                  Documento*)
{
    if (!painter || !fill || fill->tipo() != autocad)
        return;
    const auto* hatch = static_cast<CTipoHatchRecFill*>(fill);
    const QPainterPath area = areaOf(outlines);
    if (area.isEmpty())
        return;
    const qreal scale = hatch->scale > 0 ? hatch->scale : 1;
    painter->save();
    painter->setClipPath(area, Qt::IntersectClip);
    painter->setBrush(Qt::NoBrush);
    for (const CTipoHatchRecFill::tipoDiagScalFill& line : hatch->arrDash) {
        const qreal angle = hatch->angle + line.angle;
        const qreal a = qDegreesToRadians(angle);
        const QPointF n(std::sin(a), std::cos(a));
        const QPointF base((hatch->originPointX + line.baseX) * scale,
                           -(hatch->originPointY + line.baseY) * scale);
        drawLines(painter, area.boundingRect(), angle, line.offsetY * scale, QPointF::dotProduct(base, n));
    }
    painter->restore();
}
