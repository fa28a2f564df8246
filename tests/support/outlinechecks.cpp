#include "outlinechecks.h"

#include <QLineF>

qreal signedArea(const QPolygonF& outline)
{
    qreal a = 0;
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF u = outline.at(i), w = outline.at((i + 1) % outline.size());
        a += u.x() * w.y() - w.x() * u.y();
    }
    return a / 2;
}

bool isSimpleOutline(const QPolygonF& outline)
{
    const int n = outline.size();
    for (int i = 0; i < n; ++i) {
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            const QLineF a(outline.at(i), outline.at((i + 1) % n));
            const QLineF b(outline.at(j), outline.at((j + 1) % n));
            QPointF x;
            if (a.intersects(b, &x) == QLineF::BoundedIntersection)
                return false;
        }
    }
    return n >= 3;
}
