#pragma once

#include <QBrush>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

// What a painter was asked to draw, one entry per primitive, with the pen,
// brush, transform and hints in force: for tests that check the strokes an
// item paints rather than its pixels.
struct DrawnShape
{
    enum Kind { Line, Rect, Ellipse, Polygon, Path };
    Kind kind = Line;
    QLineF line;       // Line
    QRectF rect;       // Rect, Ellipse
    QPolygonF polygon; // Polygon
    QPainterPath path; // Path
    QPen pen;
    QBrush brush;
    QTransform transform;
    bool antialiased = false;
    qreal opacity = 1;
};

class RecordingPaintEngine : public QPaintEngine
{
public:
    RecordingPaintEngine();
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawEllipse(const QRectF& r) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPath(const QPainterPath& path) override;
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }

    QList<DrawnShape> shapes;
    // Each clip path set, in device coordinates.
    QList<QPainterPath> clips;

private:
    DrawnShape current(DrawnShape::Kind kind) const;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    bool m_antialiased = false;
    qreal m_opacity = 1;
};

class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override;
    mutable RecordingPaintEngine engine;
};
