#pragma once

#include <vector>

#include <QLineF>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <QVector>

class CTipiElementi;
class QGraphicsItem;

// The placement and shape of one element, and of the elements inside it
// (object members, holes, openings), as a transform finds them. Putting it
// back undoes any transform exactly, where applying the inverse transform
// would leave rounding behind, or divide by a zero factor.
class GeometrySnapshot
{
public:
    explicit GeometrySnapshot(QGraphicsItem* item);

    // Puts the recorded state back and refreshes grips, labels and the 3D
    // object; an element freed meanwhile is skipped.
    void restore() const;
    QGraphicsItem* item() const;

private:
    void restoreOwn(QGraphicsItem* item) const;

    QPointer<CTipiElementi> m_element;
    QPointF m_pos;
    QTransform m_transform;
    qreal m_rotation = 0;
    qreal m_scale = 1;
    QLineF m_line;
    QLineF m_outline[4];
    QPolygonF m_polygon;
    QVector<qreal> m_heights;
    // An arc's circle: centre x, y, radius, start and end angle; a
    // sector's two angles.
    QVector<qreal> m_arc;
    // Ellipses: rectangle, radii, centre, base height and solid height.
    QRectF m_rect;
    qreal m_ellisse[4] = {0, 0, 0, 0};
    QPointF m_centro;
    std::vector<GeometrySnapshot> m_children;
};
