// The build-up picture: bands from the top margin down, as tall as their
// strata are thick, ruled underneath; the scale held within its bounds and a
// dense hatch still drawn.
#include <QImage>
#include <QtTest>

#include <cmath>
#include <limits>

#include "Dialog/widgetstratigrafia.h"
#include "documentoprova.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipostrato.h"
#include "styles/ctipotratteggiodiagonale.h"

namespace {

// The band colours differ from each other and from the white ground, the black rules and the red
// hatch, so a single pixel tells what was drawn there.
const QColor kBlu(30, 60, 200);
const QColor kVerde(40, 160, 60);

// The match is exact: a line blended with its neighbours by antialiasing would not count as black.
bool nero(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::black);
}

} // namespace

class TestWidgetStratigrafia : public QObject
{
    Q_OBJECT

private slots:
    void oneStratumBandAndLines();
    void threeStrataRuleHairlinesUnderTheFirstTwo();
    void emptyListShowsTheTopLineOnly();
    void zoomIsBounded_data();
    void zoomIsBounded();
    void denseHatchStillCoversTheBand();

private:
    QImage paint(const QVector<CtipoStrato*>& strata, double zoom = 1.0);
    CtipoStrato* stratum(double thickness, const QColor& colour);

    DocumentoProva m_doc;
};

QImage TestWidgetStratigrafia::paint(const QVector<CtipoStrato*>& strata, double zoom)
{
    WidgetStratigrafia widget;
    widget.resize(300, 120);
    // The widget holds the address of the caller's list, not a copy. The lists written in the
    // calls are temporaries that live until the call ends, and the widget is gone by then.
    widget.strati = &strata;
    widget.zoom = zoom;
    // grab() renders the widget without showing it. RGB32 has no alpha, so pixels compare equal to
    // opaque colours.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

CtipoStrato* TestWidgetStratigrafia::stratum(double thickness, const QColor& colour)
{
    auto* s = new CtipoStrato(&m_doc, this);
    s->spessoreStrato = thickness;
    s->coloreStrato = colour;
    return s;
}

void TestWidgetStratigrafia::oneStratumBandAndLines()
{
    const QImage image = paint({stratum(30, kBlu)});
    // A width of 300 shows that the image has one pixel per widget unit, which the coordinates
    // below rely on.
    QCOMPARE(image.width(), 300);
    // Both edges and the middle are sampled, since band and rule must span the full width. With
    // the top line at 10, a thickness of 30 ends at 40; rows right beside the lines are left
    // unchecked.
    for (int x : {0, 150, 299}) {
        for (int y = 0; y < 9; ++y)
            QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
        for (int y = 12; y < 38; ++y)
            QCOMPARE(image.pixelColor(x, y), kBlu);
        // The 2-pixel rule under the only stratum.
        QVERIFY(nero(image, x, 39));
        QVERIFY(nero(image, x, 40));
        for (int y = 42; y < 120; ++y)
            QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
    }
}

void TestWidgetStratigrafia::threeStrataRuleHairlinesUnderTheFirstTwo()
{
    const QImage image = paint({stratum(20, kBlu), stratum(20, kVerde), stratum(20, kBlu)});
    // Hairlines near y 30 and 50: one black row each, the bands around.
    for (int line : {30, 50}) {
        int black = 0;
        // The five-row window lets the hairline fall a row or two off, but exactly one black row
        // is accepted. The borders are 10 + 20 = 30 and 50; the third, at 70, is the thicker rule
        // on rows 69 and 70.
        for (int y = line - 2; y <= line + 2; ++y)
            black += nero(image, 150, y) ? 1 : 0;
        QCOMPARE(black, 1);
    }
    QCOMPARE(image.pixelColor(150, 20), kBlu);
    QCOMPARE(image.pixelColor(150, 40), kVerde);
    QCOMPARE(image.pixelColor(150, 60), kBlu);
    QVERIFY(nero(image, 150, 69));
    QVERIFY(nero(image, 150, 70));
    QCOMPARE(image.pixelColor(150, 72), QColor(Qt::white));
}

void TestWidgetStratigrafia::emptyListShowsTheTopLineOnly()
{
    const QImage image = paint({});
    QVERIFY(nero(image, 150, 9));
    QVERIFY(nero(image, 150, 10));
    QCOMPARE(image.pixelColor(150, 5), QColor(Qt::white));
    QCOMPARE(image.pixelColor(150, 20), QColor(Qt::white));
}

void TestWidgetStratigrafia::zoomIsBounded_data()
{
    // Finite values are clamped to the range 1/64 to 64, so zero and negatives land on the lower
    // bound. Infinity and NaN go to 1 instead of a bound.
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("used");
    QTest::newRow("1") << 1.0 << 1.0;
    QTest::newRow("2") << 2.0 << 2.0;
    QTest::newRow("past 64") << 1e9 << 64.0;
    QTest::newRow("below 1/64") << 1e-9 << 1.0 / 64;
    QTest::newRow("zero") << 0.0 << 1.0 / 64;
    QTest::newRow("negative") << -3.0 << 1.0 / 64;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1.0;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 1.0;
}

void TestWidgetStratigrafia::zoomIsBounded()
{
    QFETCH(double, asked);
    QFETCH(double, used);
    QCOMPARE(WidgetStratigrafia::zoomLimitato(asked), used);
    // A band at the scale used: 1 cm at zoom 2 is two pixels.
    const QImage image = paint({stratum(30, kBlu)}, asked);
    // The margin scales with the zoom too: at 2 the band starts near 20, so top is 22 and row 23
    // is sampled. At 64 top is 704, outside the image, and at 1/64 the band is under half a pixel;
    // those rows are still painted but skip the colour check.
    const int top = int(std::ceil(11 * used));
    if (top + 1 < 120 && 30 * used >= 4)
        QCOMPARE(image.pixelColor(150, top + 1), kBlu);
}

void TestWidgetStratigrafia::denseHatchStillCoversTheBand()
{
    // Lines far closer than a pixel: one per pixel row is drawn, not none.
    CTipoDiagonaleFill fill;
    auto* family = new CTipoTratteggioDiagonale(&fill);
    // At this spacing a 30-pixel band would hold 300 million lines, so drawing has to be limited
    // by pixel rows and not by the line count.
    family->passo = 1e-7;
    family->angolo = 0;
    family->colore = Qt::red;
    fill.diag = {family};
    CtipoStrato* s = stratum(30, kBlu);
    s->fillStrato = &fill;
    const QImage image = paint({s});
    int red = 0;
    for (int y = 12; y < 38; ++y)
        red += image.pixelColor(150, y) == QColor(Qt::red) ? 1 : 0;
    // Rows 12 to 37 are 26 in all; asking for 20 tolerates a few missed rows but fails if the
    // hatch is dropped.
    QVERIFY2(red >= 20, qPrintable(QString::number(red)));
}

QTEST_MAIN(TestWidgetStratigrafia)
#include "tst_widgetstratigrafia.moc"
