#include "elements/bandedlines.h"

#include <QBrush>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "core/pertratti.h"

namespace {

// Below this the threads cost more than they save.
std::atomic<int> g_minimumLines{8192};
constexpr int kMaxThreads = 8;
// Rows per band at least: thinner bands repeat too many lines.
constexpr int kMinBandRows = 48;
// The same for pieces each drawn by itself, which are small: a band of
// them costs little more than its rows.
constexpr int kMinPieceRows = 12;
// The fewest pieces worth the threads, in lines' least.
constexpr int kPiecesPerLines = 4;

std::mutex g_scratchInUse;
std::vector<QImage> g_scratch;

struct Setup
{
    QImage* target = nullptr;
    QTransform toDevice;
    QPen pen;
    QPainter::RenderHints hints;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    qreal opacity = 1;
    // The clip the engine cuts the lines to, in device pixels; none if null.
    QRect clip;
    // The paint's own area on the device, given to each band's image.
    QRegion system;
    // How far past its ends' rows a line's pixels may reach.
    qreal reach = 0;
};

// Rows [top, bottom) of target copied onto scratch, an image of its size,
// painted there by paint on a painter in s's state, and copied back.
template <typename Paint>
void inBand(const Setup& s, int top, int bottom, QImage& scratch, const QBrush& brush, Paint paint)
{
    const int bytes = s.target->width() * 4;
    for (int y = top; y < bottom; ++y)
        std::memcpy(scratch.scanLine(y), s.target->constScanLine(y), size_t(bytes));
    // Clipped to the paint's area while this band paints, and no longer:
    // the image is kept for the next call.
    const bool system = !s.system.isEmpty() && scratch.paintEngine();
    if (system)
        scratch.paintEngine()->setSystemClip(s.system);
    {
        QPainter p(&scratch);
        p.setRenderHints(s.hints);
        p.setCompositionMode(s.mode);
        p.setOpacity(s.opacity);
        if (!s.clip.isNull())
            p.setClipRect(s.clip);
        p.setWorldTransform(s.toDevice);
        p.setBrush(brush);
        p.setPen(s.pen);
        paint(p);
    }
    if (system)
        scratch.paintEngine()->setSystemClip(QRegion());
    for (int y = top; y < bottom; ++y)
        std::memcpy(const_cast<uchar*>(s.target->constScanLine(y)), scratch.constScanLine(y), size_t(bytes));
}

// Draws the lines that reach rows [top, bottom) of the target on scratch, an
// image of the target's size, and copies those rows back.
void drawBand(const Setup& s, const QLineF* lines, int count, int top, int bottom, QImage& scratch)
{
    inBand(s, top, bottom, scratch, QBrush(Qt::NoBrush), [&](QPainter& p) {
        // Handed on a few at a time: each line is drawn as if alone.
        std::array<QLineF, 256> mine;
        size_t held = 0;
        const qreal from = top - s.reach;
        const qreal to = bottom + s.reach;
        for (int i = 0; i < count; ++i) {
            const qreal y1 = s.toDevice.map(lines[i].p1()).y();
            const qreal y2 = s.toDevice.map(lines[i].p2()).y();
            // A line of coordinates no row holds goes to every band, where
            // the engine does with it what it does with it alone.
            if (std::max(y1, y2) < from || std::min(y1, y2) > to)
                continue;
            mine[held++] = lines[i];
            if (held == mine.size()) {
                p.drawLines(mine.data(), int(held));
                held = 0;
            }
        }
        if (held)
            p.drawLines(mine.data(), int(held));
    });
}

// The image the engine of painter writes to, when the bands can stand in
// for it: a window's backing store or the image painted on, of 32 bits a
// pixel, one to one.
QImage* bandTarget(QPainter* painter)
{
    QPaintEngine* engine = painter ? painter->paintEngine() : nullptr;
    if (!engine || engine->type() != QPaintEngine::Raster || !painter->device())
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* target = static_cast<QImage*>(device);
    if (target->isNull() || target->depth() != 32 || target->devicePixelRatioF() != 1
        || painter->device()->devicePixelRatioF() != 1)
        return nullptr;
    return target;
}

// Each band's scratch image, kept from one call to the next: the first
// touch of a fresh image's pages, with the threads running, cost a fifth
// of a first paint. A call made while another holds them makes its own.
class Scratch
{
public:
    Scratch()
        : m_held(g_scratchInUse, std::try_to_lock)
    {
    }
    // wanted images of target's size and format; null when there is no
    // memory for them.
    std::vector<QImage>* take(const QImage& target, int wanted)
    {
        std::vector<QImage>& scratch = m_held.owns_lock() ? g_scratch : m_own;
        if (!scratch.empty()
            && (scratch[0].size() != target.size() || scratch[0].format() != target.format()))
            scratch.clear();
        while (scratch.size() < size_t(wanted)) {
            scratch.emplace_back(target.size(), target.format());
            if (scratch.back().isNull()) {
                scratch.clear();
                return nullptr;
            }
        }
        return &scratch;
    }

private:
    std::unique_lock<std::mutex> m_held;
    std::vector<QImage> m_own;
};

// band(b) for each b below wanted, on threads, the first here.
template <typename Band>
void onThreads(int wanted, Band band)
{
    std::vector<std::thread> workers;
    int started = 1;
    try {
        for (; started < wanted; ++started)
            workers.emplace_back(band, started);
    } catch (const std::system_error&) {
        // The bands no thread took are drawn here.
    }
    band(0);
    for (int b = started; b < wanted; ++b)
        band(b);
    for (std::thread& worker : workers)
        worker.join();
}

// band(scratch, top, bottom) for each band of rows, each at least minRows
// high, on threads, each drawing on a scratch image of target's size; false,
// with nothing drawn, when the rows make fewer than two bands or no scratch
// is to be had.
template <typename Band>
bool perBande(const QImage& target, const QRect& rows, int minRows, Band band)
{
    const int wanted = std::min({int(nucleiDisponibili()), kMaxThreads, rows.height() / minRows});
    if (wanted < 2)
        return false;
    Scratch held;
    std::vector<QImage>* scratch = held.take(target, wanted);
    if (!scratch)
        return false;
    const auto bandRows = [&rows, wanted](int b) { return rows.top() + int(qint64(rows.height()) * b / wanted); };
    onThreads(wanted, [&](int b) { band((*scratch)[size_t(b)], bandRows(b), bandRows(b + 1)); });
    return true;
}

} // namespace

int BandedLines::minimumLines()
{
    return g_minimumLines;
}

void BandedLines::setMinimumLines(int count)
{
    g_minimumLines = std::max(1, count);
}

bool BandedLines::draw(QPainter* painter, const QLineF* lines, int count, const QRect& clip)
{
    if (!painter || !lines || count < g_minimumLines)
        return false;
    QImage* target = bandTarget(painter);
    if (!target)
        return false;
    QPaintEngine* engine = painter->paintEngine();
    // A clip of one rectangle is cut to alike on every band; any other
    // shape is left to the single call.
    if (painter->hasClipping() && clip.isNull())
        return false;
    const QRegion system = engine->systemClip();
    if (system.rectCount() > 1)
        return false;
    Setup s;
    s.target = target;
    s.pen = painter->pen();
    if (s.pen.style() != Qt::SolidLine || s.pen.brush().style() != Qt::SolidPattern)
        return false;
    s.toDevice = painter->deviceTransform();
    if (s.toDevice.type() > QTransform::TxShear)
        return false;
    s.hints = painter->renderHints();
    // Aliased hairlines carry a turn's end from one line to the next of a
    // call: only antialiased lines are each drawn as if alone.
    if (!(s.hints & QPainter::Antialiasing))
        return false;
    s.mode = painter->compositionMode();
    s.opacity = painter->opacity();
    QRect rows = target->rect();
    if (!system.isEmpty())
        rows &= system.boundingRect();
    if (painter->hasClipping())
        rows &= clip;
    if (!system.isEmpty() || painter->hasClipping())
        s.clip = rows;
    if (rows.isEmpty())
        return false;
    // The pen's width on the device, its square ends as much again, and
    // the antialiasing's pixel with a pixel of rounding.
    const QTransform& t = s.toDevice;
    const qreal stretch = std::abs(t.m11()) + std::abs(t.m12()) + std::abs(t.m21()) + std::abs(t.m22());
    const qreal width = s.pen.isCosmetic() ? s.pen.widthF() : s.pen.widthF() * stretch;
    s.reach = std::max<qreal>(width, 1) + 2;
    if (!std::isfinite(s.reach))
        return false;

    return perBande(*target, rows, kMinBandRows,
                    [&](QImage& scratch, int top, int bottom) { drawBand(s, lines, count, top, bottom, scratch); });
}

void BandedLines::Band::setWorldTransform(const QTransform& t) const
{
    // As the painter puts its redirection after its world transform.
    QTransform onImage = t;
    onImage *= redirection;
    painter->setWorldTransform(onImage);
}

bool BandedLines::drawBands(QPainter* painter, const QRectF& reach, int pieces,
                            const std::function<void(const Band&)>& paint)
{
    // A piece costs more than a line of a run, but the threads' start and
    // the rows' copies pay off only for many: below a few times the lines'
    // least they may cost more than they save, on a busy machine the more.
    if (!painter || pieces < kPiecesPerLines * qint64(g_minimumLines) || !reach.isValid())
        return false;
    QImage* target = bandTarget(painter);
    // A clip the bands are not told of, or a window and viewport, are left
    // to the one painter.
    if (!target || painter->hasClipping() || painter->viewTransformEnabled())
        return false;
    const QRegion system = painter->paintEngine()->systemClip();
    // What the painter adds after its world transform: a widget's place in
    // its window's backing store.
    painter->save();
    painter->resetTransform();
    const QTransform redirection = painter->deviceTransform();
    painter->restore();
    if (redirection.type() > QTransform::TxTranslate)
        return false;
    Setup s;
    s.target = target;
    s.pen = painter->pen();
    s.toDevice = painter->deviceTransform();
    s.hints = painter->renderHints();
    s.mode = painter->compositionMode();
    s.opacity = painter->opacity();
    // Each band's image is clipped as the painter's: the lines are cut
    // where the painter's are, and the area of several rectangles keeps
    // their pixels alike.
    s.system = system;
    QRect rows = target->rect();
    if (!system.isEmpty())
        rows &= system.boundingRect();
    // A thin line's pixels, antialiased, reach past its geometry by its
    // width and a pixel; rounded, a pixel more.
    constexpr qreal kPortata = 3;
    const QRectF onImage = redirection.mapRect(reach).adjusted(-kPortata, -kPortata, kPortata, kPortata);
    if (!std::isfinite(onImage.top()) || !std::isfinite(onImage.bottom()))
        return false;
    rows &= (QRectF(rows) & onImage).toAlignedRect();
    // Nothing of it shows: the one painter would leave every pixel as is.
    if (rows.isEmpty())
        return true;
    const QBrush brush = painter->brush();
    const QPointF offset(redirection.dx(), redirection.dy());
    return perBande(*target, rows, kMinPieceRows, [&](QImage& scratch, int top, int bottom) {
        inBand(s, top, bottom, scratch, brush, [&](QPainter& p) {
            Band band;
            band.painter = &p;
            band.redirection = redirection;
            band.rows =
                QRectF(QPointF(onImage.left(), top - kPortata), QPointF(onImage.right(), bottom + kPortata))
                    .translated(-offset);
            paint(band);
        });
    });
}
