#include "scene/sovrapposizioneassi.h"

#include "elements/floorpainteffect.h"

#include <QBackingStore>
#include <QGraphicsLineItem>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/utility.h"
#include "elements/floorpainteffect.h"

namespace {

// A repaint of more areas than these, filling a third of their box or more,
// is painted as the box.
constexpr int kMolteAree = 64;

// Blocks of consecutive rows (or columns) taken by the strips, first to last.
QVector<QPair<int, int>> blocchi(QVector<int> lines)
{
    std::sort(lines.begin(), lines.end());
    QVector<QPair<int, int>> out;
    for (int line : qAsConst(lines)) {
        if (!out.isEmpty() && line <= out.last().second + 1)
            out.last().second = std::max(out.last().second, line);
        else
            out.append({line, line});
    }
    return out;
}

// The toolkit repaints at least four pixels across, so a change that meets
// a block this thin also shows beside it.
constexpr int kBloccoMassimo = 3;

} // namespace

QVector<SovrapposizioneAssi::Linea> SovrapposizioneAssi::linee(QWidget* viewport,
                                                               const QTransform& viewportTransform,
                                                               const QVector<const QGraphicsLineItem*>& axes)
{
    QVector<Linea> out;
    const QRect bounds = viewport->rect();
    for (const QGraphicsLineItem* axis : axes) {
        if (!axis || !axis->isVisible())
            continue;
        const QLineF line = viewportTransform.map(axis->sceneTransform().map(axis->line()));
        if (!std::isfinite(line.x1()) || !std::isfinite(line.y1()) || !std::isfinite(line.x2())
            || !std::isfinite(line.y2()) || line.length() < 1e-9)
            continue;
        Linea l;
        l.line = line;
        l.pen = axis->pen();
        const qreal tolerance = 1e-6 * std::max<qreal>(1, line.length());
        if (std::abs(line.dy()) < tolerance || std::abs(line.dx()) < tolerance) {
            l.diritta = true;
            // Whole pixels, so that the axis takes exactly one row or column.
            auto pixel = [](qreal v) { return int(std::floor(std::clamp<qreal>(v, -1e6, 1e6) + 0.5)); };
            if (std::abs(line.dy()) < tolerance) {
                const int row = pixel(line.y1());
                const int a = pixel(std::min(line.x1(), line.x2()));
                const int b = pixel(std::max(line.x1(), line.x2()));
                l.pixels = QLine(a, row, b, row);
                l.strip = QRect(a - 1, row, b - a + 3, 1) & bounds;
            } else {
                const int column = pixel(line.x1());
                const int a = pixel(std::min(line.y1(), line.y2()));
                const int b = pixel(std::max(line.y1(), line.y2()));
                l.pixels = QLine(column, a, column, b);
                l.strip = QRect(column, a - 1, 1, b - a + 3) & bounds;
            }
            if (l.strip.isEmpty())
                continue;
        } else {
            // Two pixels either side are more than a one-pixel line takes.
            const QPointF along = (line.p2() - line.p1()) / line.length() * 2;
            const QPointF across(-along.y(), along.x());
            QPolygonF round;
            round << line.p1() - along + across << line.p2() + along + across << line.p2() + along - across
                  << line.p1() - along - across;
            l.area = QRegion(round.toPolygon()) & bounds;
            if (l.area.isEmpty())
                continue;
        }
        out.append(l);
    }
    return out;
}

void SovrapposizioneAssi::disegna(QPainter& painter, const QVector<Linea>& lines)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Linea& l : lines) {
        painter.setPen(l.pen);
        if (l.diritta)
            painter.drawLine(l.pixels);
        else
            painter.drawLine(l.line);
    }
}

QRegion SovrapposizioneAssi::attraversate(const QVector<QRect>& strips, const QRegion& other,
                                          const QRect& viewport)
{
    QVector<int> rows, columns;
    for (const QRect& s : strips) {
        if (s.height() == 1)
            rows.append(s.y());
        else
            columns.append(s.x());
    }
    const QVector<QPair<int, int>> across = blocchi(rows);
    const QVector<QPair<int, int>> down = blocchi(columns);
    QRegion out;
    for (const auto& [top, bottom] : across) {
        const QRect block(viewport.left(), top, viewport.width(), bottom - top + 1);
        // At the border a change may show only inside the block.
        if (block.height() > kBloccoMassimo || top <= viewport.top() || bottom >= viewport.bottom()) {
            out += block;
            continue;
        }
        const QRegion beside = other
                               & (QRegion(QRect(viewport.left(), top - 1, viewport.width(), 1))
                                  + QRect(viewport.left(), bottom + 1, viewport.width(), 1));
        for (const QRect& r : beside)
            out += QRect(r.left(), top, r.width(), block.height());
    }
    for (const auto& [left, right] : down) {
        const QRect block(left, viewport.top(), right - left + 1, viewport.height());
        if (block.width() > kBloccoMassimo || left <= viewport.left() || right >= viewport.right()) {
            out += block;
            continue;
        }
        const QRegion beside = other
                               & (QRegion(QRect(left - 1, viewport.top(), 1, viewport.height()))
                                  + QRect(right + 1, viewport.top(), 1, viewport.height()));
        for (const QRect& r : beside)
            out += QRect(left, r.top(), block.width(), r.height());
    }
    // Where a row and a column cross, what is beside the one lies on the
    // other: a change there reaches one of the corners beside the crossing.
    for (const auto& [top, bottom] : across) {
        for (const auto& [left, right] : down) {
            const QRect cell(left, top, right - left + 1, bottom - top + 1);
            for (const QPoint corner : {QPoint(left - 1, top - 1), QPoint(right + 1, top - 1),
                                        QPoint(left - 1, bottom + 1), QPoint(right + 1, bottom + 1)}) {
                if (other.contains(corner)) {
                    out += cell;
                    break;
                }
            }
        }
    }
    return out;
}

QRegion SovrapposizioneAssi::coperta(QWidget* viewport)
{
    QRegion out;
    const QRect bounds = viewport->rect();
    const QPoint origin = viewport->mapTo(viewport->window(), QPoint());
    auto add = [&](const QWidget* w) {
        if (!w->isVisible() || w->isWindow())
            return;
        const QRect over = QRect(w->mapTo(viewport->window(), QPoint()) - origin, w->size()) & bounds;
        // A pixel more round it: a change beside an axis may be under it.
        if (!over.isEmpty())
            out += over.adjusted(-1, -1, 1, 1) & bounds;
    };
    for (const QObject* child : viewport->children()) {
        if (child->isWidgetType())
            add(static_cast<const QWidget*>(child));
    }
    for (const QWidget* w = viewport; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (!parent)
            break;
        const QObjectList& siblings = parent->children();
        for (int i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i > 0 && i < siblings.size(); ++i) {
            if (siblings.at(i)->isWidgetType())
                add(static_cast<const QWidget*>(siblings.at(i)));
        }
    }
    return out;
}

void SovrapposizioneAssi::copiaNelDisegno(const QImage& store, QPoint offset, const QRegion& region)
{
    const QRect inStore = store.rect().translated(-offset);
    for (const QRect& r : region& m_disegno.rect() & inStore) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(m_disegno.scanLine(y) + r.left() * 4,
                        store.constScanLine(y + offset.y()) + (r.left() + offset.x()) * 4,
                        size_t(r.width()) * 4);
    }
}

void SovrapposizioneAssi::assiCambiati(QWidget* viewport, const QTransform& viewportTransform,
                                       const QVector<const QGraphicsLineItem*>& axes)
{
    QRegion update = m_altreDisegnate;
    for (const QRect& r : qAsConst(m_disegnate))
        update += r;
    const QVector<Linea> lines = linee(viewport, viewportTransform, axes);
    // Places asked for and passed over before a paint came are the
    // drawing's pixels still; past a few, they are painted anew.
    if (m_richieste.size() > 8)
        m_richieste.clear();
    for (const Linea& l : lines) {
        if (l.diritta) {
            update += l.strip;
            if (!m_richieste.contains(l.strip))
                m_richieste.append(l.strip);
        } else {
            update += l.area;
        }
    }
    if (!update.isEmpty())
        viewport->update(update);
}

void SovrapposizioneAssi::scorsa(QWidget* viewport, int dx, int dy, const QTransform& viewportTransform)
{
    // The toolkit moved the screen's pixels, and the axes drawn on them: the
    // copy of the drawing moves the same way. Had it repainted the whole
    // view instead, the axes' places are painted anew with the rest.
    const QRect bounds = m_disegno.rect();
    if (std::abs(dx) >= bounds.width() || std::abs(dy) >= bounds.height()) {
        m_valido = QRegion();
    } else if (!m_valido.isEmpty()) {
        const qsizetype perLine = m_disegno.bytesPerLine();
        uchar* bits = m_disegno.bits();
        if (dy > 0) {
            for (int y = bounds.height() - 1; y >= dy; --y)
                std::memmove(bits + y * perLine, bits + (y - dy) * perLine, size_t(perLine));
        } else if (dy < 0) {
            for (int y = 0; y < bounds.height() + dy; ++y)
                std::memmove(bits + y * perLine, bits + (y - dy) * perLine, size_t(perLine));
        }
        if (dx != 0) {
            const size_t run = size_t(bounds.width() - std::abs(dx)) * 4;
            for (int y = 0; y < bounds.height(); ++y) {
                uchar* line = bits + y * perLine;
                std::memmove(line + std::max(dx, 0) * 4, line + std::max(-dx, 0) * 4, run);
            }
        }
        m_valido = m_valido.translated(dx, dy) & bounds;
    }
    QRegion moved = m_altreDisegnate.translated(dx, dy);
    m_altreDisegnate = moved;
    for (QRect& r : m_disegnate) {
        r.translate(dx, dy);
        moved += r;
    }
    for (QRect& r : m_richieste)
        r.translate(dx, dy);
    m_trasformata = viewportTransform;
    if (!moved.isEmpty())
        viewport->update(moved);
}

QRegion SovrapposizioneAssi::unita(QWidget* viewport, const QRegion& asked)
{
    if (asked.rectCount() <= kMolteAree)
        return asked;
    const QRect box = asked.boundingRect();
    if (utility::areaRegione(asked) * 3 < qint64(box.width()) * box.height())
        return asked;
    // Each group of neighbours as its box: groups far apart (the band's
    // new strip and the cursor's marks) are not joined over what lies
    // between them.
    QRegion boxes;
    for (const QRect& group : FloorPaintEffect::gruppiVicini(asked))
        boxes += group;
    // Only where the drawing shows: what lies over it keeps its pixels.
    return asked | ((viewport->visibleRegion() & boxes) - coperta(viewport));
}

void SovrapposizioneAssi::dipingi(QWidget* viewport, const QPaintEvent* event,
                                  const QTransform& viewportTransform,
                                  const QVector<const QGraphicsLineItem*>& axes, const QRect& rubberBand,
                                  const std::function<void(const QRegion&)>& dipingiDisegno)
{
    QRegion asked = event->region();
    const QVector<Linea> lines = linee(viewport, viewportTransform, axes);
    QPaintDevice* device = nullptr;
    QPaintEngine* engine = nullptr;
    QTransform toDevice;
    {
        QPainter probe(viewport);
        engine = probe.paintEngine();
        if (engine)
            device = engine->paintDevice();
        toDevice = probe.deviceTransform();
    }
    QBackingStore* backing = viewport->backingStore();
    // Pixels are kept only of what is painted to the screen, one to one; a
    // grab or a scaled screen is painted whole.
    const bool inStore =
        backing && device && device == backing->paintDevice() && device->devType() == QInternal::Image
        && toDevice.type() <= QTransform::TxTranslate && static_cast<const QImage*>(device)->depth() == 32;
    if (!inStore) {
        dipingiDisegno(asked);
        QPainter painter(viewport);
        disegna(painter, lines);
        return;
    }
    const QImage& store = *static_cast<const QImage*>(device);
    const QPoint offset(qRound(toDevice.dx()), qRound(toDevice.dy()));
    // Many small areas filling much of their box (a spread selection's
    // grips) are painted as the box: each element drawn under a clip of
    // them all costs more than the pixels between them. What the box adds
    // is painted as it stands, the same pixels again.
    const QRegion chiesta = engine->systemClip();
    const QRegion tutta = unita(viewport, asked);
    bool allargata = false;
    if (tutta != asked && !chiesta.isEmpty()) {
        const QRegion wider = chiesta | tutta.translated(offset);
        engine->setSystemClip(wider);
        allargata = engine->systemClip() == wider;
        if (allargata)
            asked = tutta;
        else
            engine->setSystemClip(chiesta);
    }
    const QRect bounds = viewport->rect();
    if (m_disegno.size() != bounds.size() || m_disegno.format() != store.format()) {
        m_disegno = QImage(bounds.size(), store.format());
        m_valido = QRegion();
    }
    if (m_trasformata != viewportTransform || m_offset != offset)
        m_valido = QRegion();
    // The toolkit draws the rubber band in the drawing's own pixels: there
    // they are painted anew each time, and not kept.
    const QRegion band =
        rubberBand.isEmpty() ? QRegion() : QRegion(rubberBand.normalized().adjusted(-2, -2, 2, 2)) & bounds;

    // Where the axes go now.
    QVector<QRect> nowStraight;
    QRegion nowTurned;
    for (const Linea& l : lines) {
        if (l.diritta)
            nowStraight.append(l.strip);
        else
            nowTurned += l.area;
    }
    const QVector<QRect> strips = m_disegnate + m_richieste + nowStraight;
    const QRegion turned = m_altreDisegnate + nowTurned;
    QRegion axesOnly;
    for (const QRect& s : qAsConst(strips))
        axesOnly += s;
    axesOnly &= asked;
    const QRegion other = asked - axesOnly;
    const QRegion doubtful = attraversate(strips, other, bounds) + turned + coperta(viewport) + band;
    const QRegion kept = (axesOnly - doubtful) & m_valido;
    const QRegion fresh = asked - kept;

    if (!fresh.isEmpty()) {
        // The floors paint what the paint's clip holds, not only what the
        // view asks of them: the clip is narrowed to the part painted anew.
        const QRegion whole = engine->systemClip();
        const QRegion part = fresh.translated(offset) & whole;
        engine->setSystemClip(part);
        if (engine->systemClip() == part) {
            dipingiDisegno(fresh);
            engine->setSystemClip(whole);
        } else {
            engine->setSystemClip(whole);
            dipingiDisegno(fresh);
        }
    }
    if (!kept.isEmpty()) {
        QPainter painter(viewport);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : kept)
            painter.drawImage(r.topLeft(), m_disegno, r);
    }
    copiaNelDisegno(store, offset, fresh - band);
    m_valido = (m_valido + asked) - band;
    {
        QPainter painter(viewport);
        disegna(painter, lines);
    }

    m_disegnate = nowStraight;
    m_altreDisegnate = nowTurned;
    m_richieste.clear();
    m_trasformata = viewportTransform;
    m_offset = offset;
    if (allargata)
        engine->setSystemClip(chiesta);
}
