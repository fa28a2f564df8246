// What a step of the rubber band changes on screen: where only one of the
// two rectangles tints the view, and the edges of both. Every pixel whose
// look changes is in it, pixel by pixel, against the band painted by the
// style at both rectangles.
#include <QApplication>
#include <QPainter>
#include <QRubberBand>
#include <QStyleOptionRubberBand>
#include <QWidget>
#include <QtTest>

#include "scene/bandaselezione.h"

namespace {

// The view with the band over it, as the toolkit paints it.
QImage withBand(QWidget* widget, const QRect& band)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    if (band.isEmpty())
        return image;
    QPainter painter(&image);
    QStyleOptionRubberBand option;
    option.initFrom(widget);
    option.rect = band;
    option.shape = QRubberBand::Rectangle;
    widget->style()->drawControl(QStyle::CE_RubberBand, &option, &painter, widget);
    return image;
}

} // namespace

class TestBandaSelezione : public QObject
{
    Q_OBJECT

private slots:
    void stepChanges_data();
    void stepChanges();
};

void TestBandaSelezione::stepChanges_data()
{
    QTest::addColumn<QRect>("before");
    QTest::addColumn<QRect>("after");
    // The inner part of both, left out, as a share of the smaller: at least.
    QTest::addColumn<double>("kept");
    QTest::newRow("grown right and down") << QRect(10, 10, 100, 80) << QRect(10, 10, 140, 120) << 0.8;
    QTest::newRow("shrunk") << QRect(10, 10, 140, 120) << QRect(10, 10, 100, 80) << 0.8;
    QTest::newRow("grown up and left, past the press")
        << QRect(60, 60, 80, 80) << QRect(20, 30, 120, 110) << 0.75;
    QTest::newRow("to the other side of the press") << QRect(60, 60, 80, 80) << QRect(10, 10, 50, 50) << 0.0;
    QTest::newRow("first step") << QRect() << QRect(10, 10, 60, 40) << 0.0;
    QTest::newRow("let go") << QRect(10, 10, 60, 40) << QRect() << 0.0;
    QTest::newRow("one pixel wide") << QRect(10, 10, 1, 90) << QRect(10, 10, 2, 100) << 0.0;
}

void TestBandaSelezione::stepChanges()
{
    QFETCH(QRect, before);
    QFETCH(QRect, after);
    QFETCH(double, kept);
    QWidget widget;
    widget.resize(200, 180);
    QVERIFY(BandaSelezione::tintaUniforme(&widget));
    const QRegion changed = BandaSelezione::cambiata(before, after);
    const QImage one = withBand(&widget, before);
    const QImage other = withBand(&widget, after);
    int missed = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            missed += one.pixel(x, y) != other.pixel(x, y) && !changed.contains(QPoint(x, y));
    }
    QCOMPARE(missed, 0);
    if (kept > 0) {
        const QRect inner = before & after;
        qint64 left = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x)
                left += !changed.contains(QPoint(x, y));
        }
        QVERIFY2(left >= kept * inner.width() * inner.height(), qPrintable(QString::number(left)));
    }
}

QTEST_MAIN(TestBandaSelezione)
#include "tst_bandaselezione.moc"
