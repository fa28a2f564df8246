/*
 * Checks that a widget's partial repaints left the right picture: it grabs the pixels now shown,
 * forces a full repaint, grabs again and compares the two images. Pending updates have to be
 * delivered with settlePaint first, or they would show as differences. A match gives an empty
 * string, a mismatch a message.
 */
#include "planscreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QRect>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

void settlePaint()
{
    // One round's events can queue more, such as a repaint after a scene update; the count is
    // fixed at ten, not run until idle.
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // On X the exposures a closed dialog or a moved native window cause
        // are the server's: a round trip brings them in before the grab.
        QGuiApplication::sync();
    }
}

QImage shownPixels(QWidget* widget)
{
    QWidget* top = widget->window();
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage freshPixels(QWidget* widget)
{
    widget->repaint();
    return shownPixels(widget);
}

int differingPixels(const QImage& one, const QImage& other, QRect* where)
{
    constexpr int kTolerance = 8;
    int n = 0;
    for (int y = 0; y < one.height(); ++y) {
        // The cast relies on 4-byte pixels, which shownPixels ensures by converting to RGB32.
        const auto* a = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < one.width(); ++x) {
            // The largest gap of the three channels decides: (10, 10, 10) against (18, 10, 10)
            // gives 8 and passes, while 19 in place of 18 is counted.
            const int d = qMax(qMax(qAbs(qRed(a[x]) - qRed(b[x])), qAbs(qGreen(a[x]) - qGreen(b[x]))),
                               qAbs(qBlue(a[x]) - qBlue(b[x])));
            if (d > kTolerance) {
                ++n;
                if (where)
                    *where |= QRect(x, y, 1, 1);
            }
        }
    }
    return n;
}

QString pixelMismatch(const QImage& shown, const QImage& fresh, const QString& name, const QString& step)
{
    return pixelMismatch(shown, fresh, name, step, differingPixels);
}

QString pixelMismatch(const QImage& shown, const QImage& fresh, const QString& name, const QString& step,
                      int (*differing)(const QImage&, const QImage&, QRect*))
{
    // Sizes are compared first because differingPixels indexes both pictures by the size of the
    // first.
    if (shown.size() != fresh.size())
        return QStringLiteral("%1: the shown picture is %2x%3, the fresh one %4x%5")
            .arg(step)
            .arg(shown.width())
            .arg(shown.height())
            .arg(fresh.width())
            .arg(fresh.height());
    // Starts null, and a null QRect united with a pixel gives that pixel, so the first difference
    // sets it.
    QRect where;
    const int n = differing(shown, fresh, &where);
    if (!n)
        return QString();
    const QString base = QDir::temp().filePath(name);
    shown.save(base + QStringLiteral("-shown.png"));
    fresh.save(base + QStringLiteral("-fresh.png"));
    return QStringLiteral("%1: %2 pixels differ within (%3,%4 %5x%6); pictures in %7-*.png")
        .arg(step)
        .arg(n)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height())
        .arg(base);
}

QString screenMismatch(QWidget* widget, const QString& name, const QString& step)
{
    const QImage shown = shownPixels(widget);
    const QImage fresh = freshPixels(widget);
    return pixelMismatch(shown, fresh, name, step);
}
