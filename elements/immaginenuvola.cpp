#include "elements/immaginenuvola.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QThreadPool>

namespace {

// Whole pixels within this reach are taken as whole: the painter's
// translation after a drag of whole pixels differs from them by rounding.
constexpr qreal kQuasiIntero = 1e-6;

bool intero(qreal v, int* whole)
{
    const qreal r = std::round(v);
    if (!(std::fabs(v - r) < kQuasiIntero) || std::fabs(r) > 1e9)
        return false;
    *whole = int(r);
    return true;
}

// A picture is drawn in bands of rows at least this high, each on a thread,
// as many as the program's pool would take.
constexpr int kRigheFascia = 64;
// And each band has as many points to draw at least.
constexpr int kPuntiPerFascia = 2000;

// draw into image through transform, in bands of rows on the threads: each
// painter clips to its band, and draw paints as it would unclipped (the
// cloud leaves out only what cannot reach the band), so each pixel gets the
// same strokes in the same order as in one pass.
void disegnaInFasce(QImage& image, QPainter::RenderHints hints, const QTransform& transform,
                    const std::function<void(QPainter*)>& draw, int punti)
{
    // A few points are drawn sooner than threads start.
    const int fasce = punti < kPuntiPerFascia
                          ? 1
                          : std::clamp(std::min({QThreadPool::globalInstance()->maxThreadCount(),
                                                 image.height() / kRigheFascia, punti / kPuntiPerFascia}),
                                       1, 64);
    if (fasce == 1) {
        QPainter on(&image);
        on.setRenderHints(hints);
        on.setWorldTransform(transform);
        draw(&on);
        return;
    }
    uchar* bits = image.bits();
    const int w = image.width(), h = image.height();
    const qsizetype riga = image.bytesPerLine();
    const QImage::Format formato = image.format();
    auto fascia = [&](int k) {
        QImage vista(bits, w, h, riga, formato);
        QPainter on(&vista);
        on.setRenderHints(hints);
        const int y0 = h * k / fasce, y1 = h * (k + 1) / fasce;
        on.setClipRect(QRect(0, y0, w, y1 - y0));
        on.setWorldTransform(transform);
        draw(&on);
    };
    std::vector<std::thread> aiutanti;
    for (int k = 1; k < fasce; ++k)
        aiutanti.emplace_back(fascia, k);
    fascia(0);
    for (std::thread& t : aiutanti)
        t.join();
}

bool stessaScala(const QTransform& a, const QTransform& b)
{
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22()
           && a.type() <= QTransform::TxRotate && b.type() <= QTransform::TxRotate;
}

} // namespace

void ImmagineNuvola::scarta()
{
    m_immagine = QImage();
    m_area = QRect();
}

bool ImmagineNuvola::dipingi(QPainter* painter, const QRectF& box, qreal margin, const Chiave& key,
                             const std::function<void(QPainter*)>& draw, int punti)
{
    const QPaintDevice* device = painter->device();
    if (!device || device->devicePixelRatioF() != 1 || painter->opacity() != 1
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    // The painter's logical pixels are the device's, moved by whole pixels
    // (a widget painting into its window's backing store).
    const QTransform world = painter->worldTransform();
    const QTransform onDevice = painter->deviceTransform();
    int sx = 0, sy = 0;
    if (!stessaScala(world, onDevice) || !intero(onDevice.dx() - world.dx(), &sx)
        || !intero(onDevice.dy() - world.dy(), &sy))
        return false;
    const int reach = int(std::ceil(margin)) + 2;
    const QRect points = world.mapRect(box).toAlignedRect().adjusted(-reach, -reach, reach, reach);
    // What this paint can reach: its system clip (the paint event's region,
    // in the device's pixels) and the painter's own clip.
    QRect needed = points;
    if (QPaintEngine* engine = painter->paintEngine()) {
        const QRegion system = engine->systemClip();
        if (!system.isEmpty())
            needed &= system.boundingRect().translated(-sx, -sy);
    }
    if (painter->hasClipping())
        needed &= world.mapRect(painter->clipBoundingRect()).toAlignedRect();
    if (needed.isEmpty())
        return true;

    const bool antialias = painter->testRenderHint(QPainter::Antialiasing);
    int dx = 0, dy = 0;
    const bool fits =
        !m_immagine.isNull() && key == m_chiave && antialias == m_antialias
        && stessaScala(world, m_trasformazione) && intero(world.dx() - m_trasformazione.dx(), &dx)
        && intero(world.dy() - m_trasformazione.dy(), &dy) && m_area.contains(needed.translated(-dx, -dy));
    if (!fits) {
        // The painter's whole window and room around it for the moves to
        // come, as far as the points go.
        const QRect window = painter->window() | needed;
        const QRect area = points
                           & window.adjusted(-window.width() / 2, -window.height() / 2, window.width() / 2,
                                             window.height() / 2);
        if (qint64(area.width()) * area.height() > 32LL * 1024 * 1024)
            return false;
        scarta();
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return false;
        image.fill(Qt::transparent);
        disegnaInFasce(image, painter->renderHints(), world * QTransform::fromTranslate(-area.left(), -area.top()),
                       draw, punti);
        m_immagine = image;
        m_trasformazione = world;
        m_area = area;
        m_chiave = key;
        m_antialias = antialias;
        dx = dy = 0;
    }
    painter->save();
    painter->resetTransform();
    painter->drawImage(m_area.topLeft() + QPoint(dx, dy), m_immagine);
    painter->restore();
    return true;
}
