// The sheet behind the drawing: colour, working area, origin axes and grid.
#include "scene/scene.h"

#include <QPainter>
#include <QtMath>

#include "document/documento.h"

namespace {

// Lines closer than this on screen would only grey the sheet.
constexpr qreal kMinGridPixels = 8;

QPen cosmeticPen(const QColor& colour)
{
    QPen pen(colour, 0, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}

// Past this a grid index no longer tells one line from the next (nor fits
// the integer that counts it).
constexpr qreal kMaxGridIndex = 9007199254740992.0; // 2^53
// More lines than this are never needed: the caller keeps them some
// pixels apart.
constexpr qreal kMaxGridLines = 100000;

// Whether the lines k*step inside [low, high] can be counted one by one.
bool countable(qreal low, qreal high, qreal step)
{
    return std::abs(low / step) < kMaxGridIndex && std::abs(high / step) < kMaxGridIndex
           && (high - low) / step < kMaxGridLines;
}

// Draws the lines x = k*stepX and y = k*stepY (k whole, non-zero unless
// withZero) lying strictly inside rect, edge to edge. Only the lines the
// rectangle needs are visited; a rectangle too far out or too wide for its
// lines to be counted gets none.
void drawGridLines(QPainter* painter, const QRectF& rect, qreal stepX, qreal stepY, bool withZero)
{
    const qreal left = rect.left();
    const qreal right = rect.right();
    const qreal top = rect.top();
    const qreal bottom = rect.bottom();

    if (countable(left, right, stepX)) {
        for (qint64 k = qint64(std::floor(left / stepX)) + 1; k * stepX < right; ++k) {
            if (k == 0 && !withZero)
                continue;
            const qreal x = k * stepX;
            if (x > left)
                painter->drawLine(QLineF(x, top, x, bottom));
        }
    }
    if (countable(top, bottom, stepY)) {
        for (qint64 k = qint64(std::floor(top / stepY)) + 1; k * stepY < bottom; ++k) {
            if (k == 0 && !withZero)
                continue;
            const qreal y = k * stepY;
            if (y > top)
                painter->drawLine(QLineF(left, y, right, y));
        }
    }
}

int coarseAlpha(qreal cx, qreal cy)
{
    if (cx > 80 && cy > 80)
        return 40;
    if (cx > 30 && cy > 30)
        return 70;
    if (cx > 15 && cy > 15)
        return 50;
    return 30;
}

} // namespace

void Scene::drawBackground(QPainter* painter, const QRectF& rect)
{
    if (!m_mainWin) {
        QGraphicsScene::drawBackground(painter, rect);
        return;
    }
    aggiornaAloniSelezione();
    const tipoPOG& pog = m_mainWin->gPOG;

    const QColor sheet = QColor::fromRgb(pog.coloreSfondoRGB);
    painter->fillRect(rect, sheet.darker(110));
    const QRectF work = pog.areaLavoro.intersected(rect);
    if (!work.isEmpty())
        painter->fillRect(work, sheet);

    if (pog.origVisibile) {
        painter->setPen(cosmeticPen(Qt::darkGreen));
        if (rect.top() <= 0 && rect.bottom() >= 0)
            painter->drawLine(QLineF(rect.left(), 0, rect.right(), 0));
        if (rect.left() <= 0 && rect.right() >= 0)
            painter->drawLine(QLineF(0, rect.top(), 0, rect.bottom()));
    }

    if (m_mainWin->gPOX.origineLocale) {
        const qreal ox = m_mainWin->gPOF.origLocX;
        const qreal oy = m_mainWin->gPOF.origLocY;
        painter->setPen(cosmeticPen(Qt::blue));
        painter->drawLine(QLineF(rect.left(), oy, rect.right(), oy));
        painter->drawLine(QLineF(ox, rect.top(), ox, rect.bottom()));
    }

    if (!pog.grigliaVisibile)
        return;
    const qreal gx = pog.grigliaPassoX;
    const qreal gy = pog.grigliaPassoY;
    if (!(gx > 0) || !(gy > 0))
        return;
    const QTransform t = painter->worldTransform();
    const qreal s = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
    // Where the origin axes are hidden the grid draws its own lines there.
    const bool withZero = !pog.origVisibile;

    if (gx * s > kMinGridPixels && gy * s > kMinGridPixels) {
        painter->setPen(cosmeticPen(QColor(255, 0, 0, 40)));
        drawGridLines(painter, rect, gx, gy, withZero);
    }
    const qreal cx = 10 * gx * s;
    const qreal cy = 10 * gy * s;
    if (cx > kMinGridPixels && cy > kMinGridPixels) {
        painter->setPen(cosmeticPen(QColor(255, 0, 0, coarseAlpha(cx, cy))));
        drawGridLines(painter, rect, 10 * gx, 10 * gy, withZero);
    }
}
