#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QVector>

// Open chains traced through scattered points (sections of point clouds):
// from the leftmost point each step goes to the nearest point left, points
// closer than minDistance to the current one are dropped, and a step of
// maxGap or more starts a new chain. Chains of one point are dropped.
class CatenePunti
{
public:
    // Points sorted by x (stably) before tracing; the first of equal
    // distances in that order wins. Nearest points are found through a
    // k-d tree, so clouds of millions of points trace in near-linear time.
    static QVector<QPolygonF> traccia(QVector<QPointF> points, double minDistance, double maxGap);
};
