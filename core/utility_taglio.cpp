#include "core/utility.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace {

// Device pixels past a pen's half width that a line's antialiasing and caps
// may still touch.
constexpr qreal kMargine = 4;
// The widest line, in device pixels, whose round cap a square one stands for.
constexpr qreal kCapoUguale = 2;

} // namespace

QRectF utility::areaLinee(const QPainter& painter, const QPen& pen)
{
    QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = painter.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || pen.style() != Qt::SolidLine)
        return {};
    QRect bounds = engine->systemClip().boundingRect();
    if (bounds.isEmpty())
        bounds = QRect(0, 0, device->width(), device->height());
    if (bounds.isEmpty())
        return {};
    const QTransform toDevice = painter.deviceTransform();
    bool invertible = false;
    const QTransform back = toDevice.inverted(&invertible);
    if (!invertible)
        return {};
    // A cosmetic pen is as wide on the device as it says (0: one pixel); the
    // others as the painter stretches them, and a square cap reaches half
    // the width past the end in both directions.
    const qreal width = pen.isCosmetic() ? std::max<qreal>(1, pen.widthF())
                                         : std::max<qreal>(1, pen.widthF() * utility::stiramento(toDevice));
    const qreal reach = width + kMargine;
    const QRectF area = back.mapRect(QRectF(bounds).adjusted(-reach, -reach, reach, reach));
    if (!std::isfinite(area.left()) || !std::isfinite(area.top()) || !std::isfinite(area.right())
        || !std::isfinite(area.bottom()))
        return {};
    return area;
}

qreal utility::portataTratto(const QPen& pen)
{
    const qreal width = std::max<qreal>(pen.widthF(), 1);
    qreal reach = width * M_SQRT1_2;
    const Qt::PenJoinStyle join = pen.joinStyle();
    if (join == Qt::MiterJoin || join == Qt::SvgMiterJoin) {
        // The tip of the sharpest miter the limit keeps, a pen's width
        // across, turned to lie along an axis.
        const qreal limit = pen.miterLimit();
        const qreal miter = width * std::sqrt(limit * limit + 0.25);
        if (std::isfinite(miter))
            reach = std::max(reach, miter);
    }
    return reach;
}

QPen utility::pennaLinee(const QPainter& painter, const QPen& pen)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || pen.style() != Qt::SolidLine
        || pen.capStyle() != Qt::RoundCap)
        return pen;
    const qreal width = pen.isCosmetic() ? std::max<qreal>(1, pen.widthF())
                                         : pen.widthF() * utility::stiramento(painter.deviceTransform());
    if (!(width <= kCapoUguale))
        return pen;
    QPen square = pen;
    square.setCapStyle(Qt::SquareCap);
    return square;
}

bool utility::tagliaLinea(QLineF& line, const QRectF& area)
{
    // Liang and Barsky: the line's parameter range within each pair of
    // sides in turn. An end inside keeps its exact value.
    const qreal x0 = line.x1(), y0 = line.y1();
    const qreal dx = line.dx(), dy = line.dy();
    qreal t0 = 0, t1 = 1;
    const qreal p[4] = {-dx, dx, -dy, dy};
    const qreal q[4] = {x0 - area.left(), area.right() - x0, y0 - area.top(), area.bottom() - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const qreal t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    if (!(t0 <= t1))
        return false;
    const QPointF start = t0 > 0 ? QPointF(x0 + t0 * dx, y0 + t0 * dy) : line.p1();
    const QPointF end = t1 < 1 ? QPointF(x0 + t1 * dx, y0 + t1 * dy) : line.p2();
    line = QLineF(start, end);
    return true;
}

void utility::tagliaLinee(QVector<QLineF>& lines, const QRectF& area)
{
    if (area.isNull())
        return;
    int kept = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QLineF l = lines.at(i);
        if (tagliaLinea(l, area))
            lines[kept++] = l;
    }
    lines.resize(kept);
}
