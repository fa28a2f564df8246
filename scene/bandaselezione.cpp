#include "scene/bandaselezione.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRubberBand>
#include <QStyle>
#include <QStyleOptionRubberBand>
#include <QWidget>

namespace {

QImage bandaDipinta(QWidget* viewport, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionRubberBand option;
    option.initFrom(viewport);
    option.rect = QRect(QPoint(0, 0), size);
    option.shape = QRubberBand::Rectangle;
    viewport->style()->drawControl(QStyle::CE_RubberBand, &option, &painter, viewport);
    return image;
}

} // namespace

bool BandaSelezione::tintaUniforme(QWidget* viewport)
{
    // Asked of the style once, and again only when it changes.
    static QPointer<QStyle> style;
    static bool uniform = false;
    if (!viewport)
        return false;
    if (style == viewport->style())
        return uniform;
    style = viewport->style();
    QStyleOptionRubberBand option;
    option.initFrom(viewport);
    option.rect = QRect(0, 0, 64, 64);
    option.shape = QRubberBand::Rectangle;
    QStyleHintReturnMask mask;
    if (viewport->style()->styleHint(QStyle::SH_RubberBand_Mask, &option, viewport, &mask)) {
        uniform = false;
        return uniform;
    }
    // Two bands of different sizes: inside their edges, every pixel of
    // both must be one and the same.
    const QImage small = bandaDipinta(viewport, QSize(24, 40));
    const QImage large = bandaDipinta(viewport, QSize(96, 72));
    const QRgb tint = small.pixel(kBordo, kBordo);
    uniform = true;
    for (const QImage* image : {&small, &large}) {
        for (int y = kBordo; y < image->height() - kBordo && uniform; ++y) {
            for (int x = kBordo; x < image->width() - kBordo; ++x) {
                if (image->pixel(x, y) != tint) {
                    uniform = false;
                    break;
                }
            }
        }
    }
    return uniform;
}

QRegion BandaSelezione::area(const QRect& band)
{
    // As the toolkit takes it, a pixel past the rectangle each side.
    return band.isEmpty() ? QRegion() : QRegion(band.adjusted(-1, -1, 1, 1));
}

QRegion BandaSelezione::cambiata(const QRect& prima, const QRect& ora)
{
    const QRegion before = area(prima);
    const QRegion now = area(ora);
    if (prima.isEmpty() || ora.isEmpty())
        return before | now;
    // Where only one of them tints, and the edges of both.
    QRegion changed = before.xored(now);
    changed += before - QRegion(prima.adjusted(kBordo, kBordo, -kBordo, -kBordo));
    changed += now - QRegion(ora.adjusted(kBordo, kBordo, -kBordo, -kBordo));
    return changed;
}
