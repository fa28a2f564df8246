// Hatching an outline with parallel lines.
#include "core/utility.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QPainter>
#include <QPainterPath>

namespace {

// A runaway step (a tiny spacing on a large outline) would hang the paint.
constexpr int kMaxHatchLines = 100000;

} // namespace

void utility::Hatch_Poligon(QPainter& painter, QPolygonF& outline, double spacing, double offset, double dash,
                            double angle)
{
    if (outline.size() < 2 || !(spacing > 0))
        return;
    painter.save();
    QPainterPath clip;
    clip.addPolygon(outline);
    clip.closeSubpath();
    painter.setClipPath(clip, Qt::ReplaceClip);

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

    const QTransform inverse = painter.worldTransform().inverted();
    const double axisScale = std::sqrt(inverse.m11() * inverse.m11() + inverse.m12() * inverse.m12());
    QVector<double> crossings;
    int lines = 0;
    for (double y = ymin - spacing * spacing + offset; y <= ymax && lines < kMaxHatchLines; y += spacing) {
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
            ++lines;
        }
    }
    painter.restore();
}
