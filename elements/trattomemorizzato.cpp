/*
 * Paints a path's fill and outline, keeping the outline's stroke in device coordinates between
 * paints. disegna asks adatto whether the kept stroke can stand in for the toolkit's, and takes it
 * from tratto, which rebuilds it when the path, the pen's shape or the device transform differs
 * from the last call. Each object holds one stroke, so painting two paths by turns through the
 * same object rebuilds it every time.
 */
#include "elements/trattomemorizzato.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>

#include "elements/tagliobuchi.h"

namespace {

bool g_attivo = true;

// Moves and lines by turns: the engine strokes such a path as lines, apart.
bool soloLinee(const QPainterPath& path)
{
    const int n = path.elementCount();
    // Move, line, move, line passes; a move followed by two lines fails at index 2, where a move
    // is expected.
    for (int i = 0; i < n; ++i) {
        if (path.elementAt(i).type != (i % 2 ? QPainterPath::LineToElement : QPainterPath::MoveToElement))
            return false;
    }
    return true;
}

} // namespace

bool TrattoMemorizzato::adatto(const QPainter* painter, const QPainterPath& path, const QPen& pen)
{
    const QPaintEngine* engine = painter->paintEngine();
    if (!g_attivo)
        return false;
    // Up to a pixel the engine draws a cosmetic pen with its own line
    // stroker, and a dash with its dasher.
    return engine && engine->type() == QPaintEngine::Raster && pen.isCosmetic() && pen.style() == Qt::SolidLine
           && pen.widthF() > 1 && pen.brush().style() == Qt::SolidPattern
           && painter->deviceTransform().type() < QTransform::TxProject && !path.isEmpty() && !soloLinee(path);
}

void TrattoMemorizzato::setAttivo(bool on)
{
    g_attivo = on;
}

const QPainterPath& TrattoMemorizzato::tratto(const QPainterPath& path, const QPen& pen, const QTransform& device)
{
    // The pen's colour is not compared: it does not change the stroke's shape, and disegna fills
    // with the current pen's brush. The initial width of -1 matches no pen adatto accepts, so the
    // first call builds.
    if (m_width == pen.widthF() && m_cap == pen.capStyle() && m_join == pen.joinStyle()
        && m_miter == pen.miterLimit() && m_device == device && TaglioBuchi::uguali(m_path, path))
        return m_tratto;
    // The engine maps each point to the device and strokes there.
    QPainterPath onDevice;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p = device.map(QPointF(e.x, e.y));
        if (e.isMoveTo()) {
            onDevice.moveTo(p);
        } else if (e.isLineTo()) {
            onDevice.lineTo(p);
        } else {
            // A cubic takes three elements: e is its first control point, the next two are the
            // second control point and the end, so the index skips them.
            const QPointF c2 = device.map(QPointF(path.elementAt(i + 1).x, path.elementAt(i + 1).y));
            const QPointF end = device.map(QPointF(path.elementAt(i + 2).x, path.elementAt(i + 2).y));
            onDevice.cubicTo(p, c2, end);
            i += 2;
        }
    }
    QPainterPathStroker stroker;
    stroker.setWidth(pen.widthF());
    stroker.setCapStyle(pen.capStyle());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    m_tratto = stroker.createStroke(onDevice);
    m_path = path;
    m_device = device;
    m_width = pen.widthF();
    m_cap = pen.capStyle();
    m_join = pen.joinStyle();
    m_miter = pen.miterLimit();
    return m_tratto;
}

void TrattoMemorizzato::disegna(QPainter* painter, const QPainterPath& path, const QPen& pen, const QBrush& brush)
{
    painter->setBrush(brush);
    if (!adatto(painter, path, pen)) {
        painter->setPen(pen);
        painter->drawPath(path);
        return;
    }
    const QTransform device = painter->deviceTransform();
    const QTransform world = painter->worldTransform();
    // With no world transform the device is left a plain shift, whose
    // opposite takes it exactly to none.
    painter->setWorldTransform(QTransform());
    const QTransform base = painter->deviceTransform();
    painter->setWorldTransform(world);
    // A scale or rotation left here could not be undone by the plain shift used below.
    if (base.type() > QTransform::TxTranslate) {
        painter->setPen(pen);
        painter->drawPath(path);
        return;
    }
    if (brush.style() != Qt::NoBrush) {
        painter->setPen(Qt::NoPen);
        painter->drawPath(path);
    }
    const QPainterPath& stroke = tratto(path, pen, device);
    // With a base shift of (10, 5) the world shift is (-10, -5): together they leave the stroke's
    // device coordinates unchanged.
    painter->setWorldTransform(QTransform::fromTranslate(-base.dx(), -base.dy()));
    painter->fillPath(stroke, pen.brush());
    painter->setWorldTransform(world);
    painter->setPen(pen);
}
