/*
 * Records what a QPainter draws instead of rasterising it: updateState keeps the painter's latest
 * settings, each draw call joins them to its geometry through current() and appends the result to
 * shapes, and clip paths go to clips. Geometry is stored as it arrives, with the transform beside
 * it in the shape.
 */
#include "recordingdevice.h"

RecordingPaintEngine::RecordingPaintEngine()
    : QPaintEngine(QPaintEngine::AllFeatures)
{
}

void RecordingPaintEngine::updateState(const QPaintEngineState& state)
{
    // The state carries only what its flags mark as changed, so the other members keep their
    // earlier values.
    if (state.state() & DirtyPen)
        m_pen = state.pen();
    if (state.state() & DirtyBrush)
        m_brush = state.brush();
    if (state.state() & DirtyTransform)
        m_transform = state.transform();
    if (state.state() & DirtyHints)
        m_antialiased = state.renderHints() & QPainter::Antialiasing;
    if (state.state() & DirtyOpacity)
        m_opacity = state.opacity();
    // Handled after the transform, so the clip is mapped with the one set in the same update.
    if (state.state() & DirtyClipPath)
        clips.append(m_transform.map(state.clipPath()));
}

DrawnShape RecordingPaintEngine::current(DrawnShape::Kind kind) const
{
    DrawnShape s;
    s.kind = kind;
    s.pen = m_pen;
    s.brush = m_brush;
    s.transform = m_transform;
    s.antialiased = m_antialiased;
    s.opacity = m_opacity;
    return s;
}

void RecordingPaintEngine::drawLines(const QLineF* lines, int count)
{
    for (int i = 0; i < count; ++i) {
        DrawnShape s = current(DrawnShape::Line);
        s.line = lines[i];
        shapes.append(s);
    }
}

void RecordingPaintEngine::drawRects(const QRectF* rects, int count)
{
    for (int i = 0; i < count; ++i) {
        DrawnShape s = current(DrawnShape::Rect);
        s.rect = rects[i];
        shapes.append(s);
    }
}

void RecordingPaintEngine::drawEllipse(const QRectF& r)
{
    DrawnShape s = current(DrawnShape::Ellipse);
    s.rect = r;
    shapes.append(s);
}

// The mode is dropped, so an open polyline is recorded as a Polygon too.
void RecordingPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode)
{
    DrawnShape s = current(DrawnShape::Polygon);
    for (int i = 0; i < count; ++i)
        s.polygon << points[i];
    shapes.append(s);
}

void RecordingPaintEngine::drawPath(const QPainterPath& path)
{
    DrawnShape s = current(DrawnShape::Path);
    s.path = path;
    shapes.append(s);
}

int RecordingDevice::metric(PaintDeviceMetric m) const
{
    switch (m) {
    case PdmWidth:
    // The metrics agree with each other: 100000 pixels at 96 per inch are 100000 / 96 * 25.4 =
    // 26458 mm.
    case PdmHeight: return 100000;
    case PdmWidthMM:
    case PdmHeightMM: return 26458;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDepth: return 32;
    case PdmNumColors: return 0x7fffffff;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return 0;
    }
}
