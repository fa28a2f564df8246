#include "core/utility.h"

#include <algorithm>
#include <cmath>

#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

namespace {

// Glyphs up to this size on the device are kept as images by the toolkit,
// larger ones it draws as outlines. It measures a glyph by the transform's
// area, so one stretched far one way and squeezed the other still counts as
// small: here its longest side counts.
constexpr qreal kGlifoInImmagine = 64;

// Every glyph run of layout's lines. A document's block keeps its text in
// the block, not in the layout, so the runs are asked by the lines' extent.
QList<QGlyphRun> glifi(const QTextLayout& layout)
{
    if (layout.lineCount() == 0)
        return {};
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    return layout.glyphRuns(0, last.textStart() + last.textLength());
}

} // namespace

qreal utility::stiramento(const QTransform& t)
{
    const qreal a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
    const qreal somma = a * a + b * b + c * c + d * d;
    const qreal det = a * d - b * c;
    return std::sqrt((somma + std::sqrt(std::max<qreal>(0, somma * somma - 4 * det * det))) / 2);
}

bool utility::stiraDiseguale(const QTransform& transform)
{
    // The longest stretch squared is the area exactly when every direction
    // is stretched alike (rounding aside).
    const qreal lungo = utility::stiramento(transform);
    const qreal area = std::fabs(transform.determinant());
    return std::isfinite(lungo) && std::isfinite(area) && lungo * lungo > area * (1 + 1e-6);
}

bool utility::glifiTroppoStirati(const QTextLayout& layout, const QTransform& transform)
{
    if (!stiraDiseguale(transform))
        return false;
    const qreal area = std::fabs(transform.determinant());
    const qreal lungo = utility::stiramento(transform);
    const QList<QGlyphRun> runs = glifi(layout);
    return std::any_of(runs.cbegin(), runs.cend(), [&](const QGlyphRun& run) {
        const qreal px = run.rawFont().pixelSize();
        return px * px * area < kGlifoInImmagine * kGlifoInImmagine && px * lungo > kGlifoInImmagine;
    });
}

void utility::aggiungiContorni(QPainterPath& path, const QTextLayout& layout, const QPointF& offset)
{
    for (const QGlyphRun& run : glifi(layout)) {
        const QRawFont font = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < glyphs.size() && i < positions.size(); ++i)
            path.addPath(font.pathForGlyph(glyphs.at(i)).translated(offset + positions.at(i)));
    }
}
