#include "elements/bandedlines.h"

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

namespace {

// Below this the threads cost more than they save.
std::atomic<int> g_minimumLines{8192};
constexpr int kMaxThreads = 8;
// Rows per band at least: thinner bands repeat too many lines.
constexpr int kMinBandRows = 48;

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
    // How far past its ends' rows a line's pixels may reach.
    qreal reach = 0;
};

// Draws the lines that reach rows [top, bottom) of the target on scratch, an
// image of the target's size, and copies those rows back.
void drawBand(const Setup& s, const QLineF* lines, int count, int top, int bottom, QImage& scratch)
{
    const int bytes = s.target->width() * 4;
    for (int y = top; y < bottom; ++y)
        std::memcpy(scratch.scanLine(y), s.target->constScanLine(y), size_t(bytes));
    QPainter p(&scratch);
    p.setRenderHints(s.hints);
    p.setCompositionMode(s.mode);
    p.setOpacity(s.opacity);
    if (!s.clip.isNull())
        p.setClipRect(s.clip);
    p.setWorldTransform(s.toDevice);
    p.setBrush(Qt::NoBrush);
    p.setPen(s.pen);
    // Handed on a few at a time: each line is drawn as if alone.
    std::array<QLineF, 256> mine;
    size_t held = 0;
    const qreal from = top - s.reach;
    const qreal to = bottom + s.reach;
    for (int i = 0; i < count; ++i) {
        const qreal y1 = s.toDevice.map(lines[i].p1()).y();
        const qreal y2 = s.toDevice.map(lines[i].p2()).y();
        // A line of coordinates no row holds goes to every band, where the
        // engine does with it what it does with it alone.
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
    p.end();
    for (int y = top; y < bottom; ++y)
        std::memcpy(const_cast<uchar*>(s.target->constScanLine(y)), scratch.constScanLine(y), size_t(bytes));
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
    QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !painter->device())
        return false;
    // The image the engine writes to: a window's backing store, or the
    // image painted on.
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto* target = static_cast<QImage*>(device);
    if (target->isNull() || target->depth() != 32 || target->devicePixelRatioF() != 1
        || painter->device()->devicePixelRatioF() != 1)
        return false;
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

    const int wanted =
        std::min({int(std::thread::hardware_concurrency()), kMaxThreads, rows.height() / kMinBandRows});
    if (wanted < 2)
        return false;
    // Each band's scratch image, kept from one call to the next: the first
    // touch of a fresh image's pages, with the threads running, cost a fifth
    // of a first paint. A call made while another holds them makes its own.
    std::unique_lock<std::mutex> held(g_scratchInUse, std::try_to_lock);
    std::vector<QImage> own;
    std::vector<QImage>& scratch = held.owns_lock() ? g_scratch : own;
    if (!scratch.empty() && (scratch[0].size() != target->size() || scratch[0].format() != target->format()))
        scratch.clear();
    while (scratch.size() < size_t(wanted)) {
        scratch.emplace_back(target->size(), target->format());
        if (scratch.back().isNull()) {
            scratch.clear();
            return false;
        }
    }
    auto bandRows = [&rows, wanted](int b) { return rows.top() + int(qint64(rows.height()) * b / wanted); };
    auto band = [&](int b) { drawBand(s, lines, count, bandRows(b), bandRows(b + 1), scratch[size_t(b)]); };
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
    return true;
}
