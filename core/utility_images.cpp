// Pixel operations of the utility toolbox: transparency, contrast,
// brightness, fill patterns and the colour under the cursor.

#include "core/utility.h"

#include <algorithm>
#include <cmath>

#include <QBitmap>
#include <QColor>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QScreen>

namespace {

// Narrows a computed channel value to 0..255, dropping the fraction: 72.9 gives 72, 272 gives 255
// and -40 gives 0.
int clampByte(double value)
{
    // Truncated towards zero, as a cast would, but held in range first so
    // that a huge factor cannot overflow the int.
    return int(std::trunc(std::clamp(value, 0.0, 255.0)));
}

// The image in a 32-bit format whose words are plain ARGB values.
void toPlain32(QImage& image)
{
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Turns a drawn size into pixels through the 2.54 centimetres of an inch: 508 at scale 100 and 300
// dpi gives 508 / 100 * 300 / 2.54 = 600. The scale must not be zero, and the height comes before
// the width in the arguments.
void utility::calculateDimImage(double dpi, double scale, double& h, double& w)
{
    w = w / scale * dpi / 2.54;
    h = h / scale * dpi / 2.54;
}

void utility::creaTrasparenzaImmegine(QImage& image, QColor colour, int tol)
{
    if (image.isNull())
        return;
    const int r = colour.red();
    const int g = colour.green();
    const int b = colour.blue();
    // Each channel is compared on its own and the bounds are inclusive: red 200 with a tolerance
    // of 10 takes 190 to 210. The alpha of the colour plays no part, and a negative tolerance
    // matches nothing.
    const auto matches = [&](QRgb p) {
        return std::abs(qRed(p) - r) <= tol && std::abs(qGreen(p) - g) <= tol
               && std::abs(qBlue(p) - b) <= tol;
    };
    // A first pass only looks: an image with no such pixel keeps its format
    // and its own transparency.
    QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    bool any = false;
    for (int y = 0; y < plain.height() && !any; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x) {
            if (matches(line[x])) {
                any = true;
                break;
            }
        }
    }
    if (!any)
        return;
    for (int y = 0; y < plain.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(plain.scanLine(y));
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb p = line[x];
            // A matching pixel keeps its RGB and only loses its alpha. The others become fully
            // opaque, so transparency the image had elsewhere is replaced once a single pixel
            // matches.
            line[x] = qRgba(qRed(p), qGreen(p), qBlue(p), matches(p) ? 0 : 255);
        }
    }
    image = plain;
}

void utility::coloraTrasparenzaImmegine(QImage& image, QColor colour)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return;
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb fill = colour.rgba();
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only fully transparent pixels are filled; an alpha of 1 is enough to be left as it
            // is. The fill carries its own alpha, so a translucent colour leaves translucent
            // pixels.
            if (qAlpha(line[x]) == 0)
                line[x] = fill;
        }
    }
}

void utility::adjustContrast(QImage& image, double factor)
{
    if (image.isNull())
        return;
    toPlain32(image);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // Values are stretched around the mid level 128, which stays put. With factor 2, 100
            // becomes 72 and 200 becomes 272, held at 255; factor 1 changes nothing and factor 0
            // gives plain grey. The result is opaque.
            line[x] =
                qRgba(clampByte((qRed(p) - 128) * factor + 128), clampByte((qGreen(p) - 128) * factor + 128),
                      clampByte((qBlue(p) - 128) * factor + 128), 255);
        }
    }
}

QImage utility::changeBrightness(const QImage& image, int offset)
{
    if (image.isNull())
        return QImage();
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            QColor c = QColor::fromRgb(line[x]);
            int h = 0;
            int s = 0;
            int l = 0;
            c.getHsl(&h, &s, &l);
            // Only the lightness moves, held within 0..255 so that setHsl gets a valid value.
            // Greys come back from getHsl with hue -1, which setHsl accepts.
            c.setHsl(h, s, std::clamp(l + offset, 0, 255));
            line[x] = c.rgb() | 0xff000000u;
        }
    }
    return result;
}

bool utility::hasTransparency(const QImage& image)
{
    // An alpha channel in the format is not enough: the pixels are searched too, and an image
    // whose alpha is 255 throughout gives false.
    if (image.isNull() || !image.hasAlphaChannel())
        return false;
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < plain.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x) {
            if (qAlpha(line[x]) < 255)
                return true;
        }
    }
    return false;
}

QPixmap utility::bitMap2pixMap(QBitmap bitmap, QColor colour)
{
    const QImage pattern = bitmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage out(pattern.size(), QImage::Format_ARGB32);
    const QRgb set = colour.rgba();
    const QRgb clear = qRgba(255, 255, 255, 0);
    for (int y = 0; y < pattern.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(pattern.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // Set bits of a bitmap come out black and unset ones white, so the red channel alone tells
        // them apart. Unset bits become transparent white.
        for (int x = 0; x < pattern.width(); ++x)
            line[x] = qRed(in[x]) == 0 ? set : clear;
    }
    return QPixmap::fromImage(out);
}

QColor utility::getScrrenColor(QPoint globalPos)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QColor();
    const QImage grabbed = screen->grabWindow(0, globalPos.x(), globalPos.y(), 1, 1).toImage();
    // An invalid QColor stands for no result, both here and when there is no primary screen.
    return grabbed.isNull() ? QColor() : grabbed.pixelColor(0, 0);
}

QPoint utility::mouseGlobalPos()
{
    return QCursor::pos();
}
