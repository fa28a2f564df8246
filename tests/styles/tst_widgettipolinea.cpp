// The line-type preview: one centimetre of pattern is one centimetre of the
// screen whatever the pen width, a solid type paints solid, and painting
// leaves the line type as it was.
#include <QtTest>

#include "pixelcmfisso.h"
#include "styles/ctipolinea.h"
#include "styles/widgettipolinea.h"
#include "testenvironment.h"

namespace {

constexpr qreal kPixelCm = 56;

QImage painted(WidgetTipoLinea& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::red);
    widget.render(&image);
    return image;
}

// Runs of dark pixels along row y, clear of the outline at both ends.
QVector<QPair<int, int>> darkRuns(const QImage& image, int y, int margin)
{
    QVector<QPair<int, int>> runs;
    int start = -1;
    for (int x = margin; x < image.width() - margin; ++x) {
        const bool dark = qGray(image.pixel(x, y)) < 128;
        if (dark && start < 0)
            start = x;
        if (!dark && start >= 0) {
            runs.append({start, x - start});
            start = -1;
        }
    }
    if (start >= 0)
        runs.append({start, image.width() - margin - start});
    return runs;
}

} // namespace

class TestWidgetTipoLinea : public QObject
{
    Q_OBJECT

private slots:
    void oneCentimetre_data();
    void oneCentimetre();
    void solidAndUntouched();
};

void TestWidgetTipoLinea::oneCentimetre_data()
{
    QTest::addColumn<qreal>("width");
    QTest::newRow("pen width 3") << 3.0;
    QTest::newRow("pen width 1: no division") << 1.0;
}

void TestWidgetTipoLinea::oneCentimetre()
{
    QFETCH(qreal, width);
    PixelCmFisso pinned(kPixelCm);
    CTipoLinea type;
    *type.dashPattern() = {1, 1};
    WidgetTipoLinea widget;
    widget.resize(500, 41);
    widget.setTipoLinea(&type);
    widget.setSpessore(width);
    const QImage image = painted(widget);
    // One centimetre of dash, one of gap, whatever the width.
    const qreal expected = kPixelCm;
    const auto runs = darkRuns(image, 20, 10);
    QVERIFY2(runs.size() >= 3, qPrintable(QStringLiteral("%1 dashes").arg(runs.size())));
    for (int i = 1; i + 1 < runs.size(); ++i) {
        const int period = runs.at(i + 1).first - runs.at(i).first;
        QVERIFY2(qAbs(period - 2 * expected) <= 1.5, qPrintable(QStringLiteral("period %1").arg(period)));
        // Round caps reach half a width past each end of a dash.
        const qreal dash = runs.at(i).second - width;
        QVERIFY2(qAbs(dash - expected) <= 2, qPrintable(QStringLiteral("dash %1").arg(dash)));
    }
}

void TestWidgetTipoLinea::solidAndUntouched()
{
    PixelCmFisso pinned(kPixelCm);
    CTipoLinea type;
    *type.dashPattern() = {0.5, 0.25};
    WidgetTipoLinea widget;
    widget.resize(300, 21);
    widget.setTipoLinea(&type);
    widget.setSpessore(2);
    painted(widget);
    QCOMPARE(*type.dashPattern(), QVector<qreal>({0.5, 0.25}));

    CTipoLinea solid;
    widget.setTipoLinea(&solid);
    const QImage image = painted(widget);
    const auto runs = darkRuns(image, 10, 5);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().first, 5);
    QCOMPARE(runs.first().second, 300 - 10);
    // Inside the outline the field is white.
    QCOMPARE(image.pixelColor(150, 4), QColor(Qt::white));
}

VELTOCAD_TEST_MAIN(TestWidgetTipoLinea)
#include "tst_widgettipolinea.moc"
