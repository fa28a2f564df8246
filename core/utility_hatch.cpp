// Hatching an outline with parallel lines.
#include "core/utility.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include <QPainter>
#include <QPainterPath>

namespace {

// A runaway step (a tiny spacing on a large outline) would hang the paint:
// past this many lines over what shows, nothing is drawn.
constexpr int kMaxHatchLines = 100000;

bool finito(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The turned ordinates (y' = -x sin + y cos) the painter's device shows;
// the whole line for a device with no extent of its own (a picture).
void ordinateVisibili(const QPainter& painter, double c, double s, double& low, double& high)
{
    low = -std::numeric_limits<double>::infinity();
    high = std::numeric_limits<double>::infinity();
    const QPaintDevice* device = painter.device();
    if (!device || device->devType() == QInternal::Picture || device->width() <= 0 || device->height() <= 0)
        return;
    bool invertible = false;
    const QTransform inverse = painter.worldTransform().inverted(&invertible);
    if (!invertible) {
        low = 1;
        high = 0;
        return;
    }
    const QPolygonF shown = inverse.map(QPolygonF(QRectF(0, 0, device->width(), device->height())));
    double a = std::numeric_limits<double>::infinity();
    double b = -a;
    for (const QPointF& p : shown) {
        const double y = -p.x() * s + p.y() * c;
        a = std::min(a, y);
        b = std::max(b, y);
    }
    if (std::isfinite(a) && std::isfinite(b)) {
        low = a;
        high = b;
    }
}

// A clip stretched this far past the device's sides is cut to them first.
constexpr qreal kLatoMassimoClip = qreal(1 << 15);

// The engine turns a clip into a region as large as the clip stands on the
// device: an outline stretched far past it (a degenerate transform) made
// gigabytes of one. Such a clip is cut to what the device shows, as the
// mesh's clip region is bounded; one within reach is kept as it is.
QPainterPath clipSulDispositivo(const QPainter& painter, const QPainterPath& clip)
{
    const QPaintDevice* device = painter.device();
    if (!device || device->devType() == QInternal::Picture || device->width() <= 0 || device->height() <= 0)
        return clip;
    const QRectF onDevice = painter.worldTransform().mapRect(clip.boundingRect());
    const QRectF reach =
        QRectF(0, 0, device->width(), device->height())
            .adjusted(-kLatoMassimoClip, -kLatoMassimoClip, kLatoMassimoClip, kLatoMassimoClip);
    if (reach.contains(onDevice))
        return clip;
    bool invertible = false;
    const QTransform inverse = painter.worldTransform().inverted(&invertible);
    if (!invertible)
        return QPainterPath();
    QPainterPath shown;
    shown.addPolygon(inverse.map(QPolygonF(QRectF(-1, -1, device->width() + 2, device->height() + 2))));
    shown.closeSubpath();
    return clip.intersected(shown);
}

} // namespace

void utility::Hatch_Poligon(QPainter& painter, QPolygonF& outline, double spacing, double offset, double dash,
                            double angle)
{
    if (outline.size() < 2 || !(spacing > 0) || !std::isfinite(spacing) || !std::isfinite(offset)
        || !std::isfinite(angle) || !std::all_of(outline.cbegin(), outline.cend(), finito))
        return;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    QPolygonF turned;
    turned.reserve(outline.size() + 1);
    double ymin = 1e30;
    double ymax = -1e30;
    for (const QPointF& p : qAsConst(outline)) {
        const QPointF q(p.x() * c + p.y() * s, -p.x() * s + p.y() * c);
        ymin = std::min(ymin, q.y());
        ymax = std::max(ymax, q.y());
        turned << q;
    }
    turned << turned.first();

    // The ordinates are first + k * spacing; only those over the outline
    // and on the device are drawn, counted before any is.
    const double first = ymin - spacing * spacing + offset;
    double low = 0;
    double high = 0;
    ordinateVisibili(painter, c, s, low, high);
    low = std::max(low, ymin);
    high = std::min(high, ymax);
    const double k0 = std::max(0.0, std::ceil((low - first) / spacing));
    const double k1 = std::floor((high - first) / spacing);
    if (!(k1 >= k0) || !(k1 - k0 < kMaxHatchLines))
        return;

    painter.save();
    QPainterPath clip;
    clip.addPolygon(outline);
    clip.closeSubpath();
    painter.setClipPath(clipSulDispositivo(painter, clip), Qt::ReplaceClip);
    const QTransform inverse = painter.worldTransform().inverted();
    const double axisScale = std::sqrt(inverse.m11() * inverse.m11() + inverse.m12() * inverse.m12());
    QVector<double> crossings;
    const int count = int(k1 - k0) + 1;
    for (int line = 0; line < count; ++line) {
        const double y = first + (k0 + line) * spacing;
        crossings.clear();
        for (int i = 0; i + 1 < turned.size(); ++i) {
            const QPointF a = turned.at(i);
            const QPointF b = turned.at(i + 1);
            if (a.y() == b.y() || y < std::min(a.y(), b.y()) || y > std::max(a.y(), b.y()))
                continue;
            crossings << a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
        }
        if (crossings.size() < 2)
            continue;
        std::sort(crossings.begin(), crossings.end(), std::greater<double>());
        for (int i = 0; i + 1 < crossings.size(); i += 2) {
            const double x1 = crossings.at(i);
            const double x2 = crossings.at(i + 1);
            if (dash != 0 && axisScale != 0) {
                QPen pen = painter.pen();
                const double f = x1 / (dash * axisScale);
                pen.setDashOffset(dash - (f - std::floor(f)) * dash);
                painter.setPen(pen);
            }
            painter.drawLine(QPointF(x1 * c - y * s, x1 * s + y * c),
                             QPointF(x2 * c - y * s, x2 * s + y * c));
        }
    }
    painter.restore();
}
