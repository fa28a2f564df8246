/*
 * Builds segments that carry a borrowed pointer to their element, and searches a list of them for
 * a crossing near a point.
 */
#include "core/qlinefex.h"

#include <cmath>

QLineFEx::QLineFEx(const QLineF& line, CTipiElementi* parent)
    : QLineF(line)
    , m_parent(parent)
{
}

QLineFEx::QLineFEx(qreal x1, qreal y1, qreal x2, qreal y2, CTipiElementi* parent)
    : QLineF(x1, y1, x2, y2)
    , m_parent(parent)
{
}

QLineFEx::QLineFEx(const QPointF& p1, const QPointF& p2)
    : QLineF(p1, p2)
{
}

bool findIntersection(QList<QLineFEx>* lines, QPointF& P, double tol)
{
    if (!lines || lines->size() < 2)
        return false;
    const int n = lines->size();
    for (int i = 0; i < n; ++i) {
        const QLineFEx& a = lines->at(i);
        for (int j = i + 1; j < n; ++j) {
            const QLineFEx& b = lines->at(j);
            // Two lines without a parent count as one element's and are skipped.
            if (a.parent() == b.parent())
                continue;
            QPointF I;
            if (a.intersects(b, &I) != QLineF::BoundedIntersection)
                continue;
            // A square test, not a distance: with tol 0.5 a crossing off by 0.4 on both axes
            // passes. The first in list order wins, even if a later one is nearer.
            if (std::fabs(P.x() - I.x()) < tol && std::fabs(P.y() - I.y()) < tol) {
                P = I;
                return true;
            }
        }
    }
    return false;
}
