// The fills editor's preview of a hatch pattern: zoomed in, its lines stay
// one pixel wide, as they were when it drew them with a hairline.
#include <QtTest>

#include "styles/ctipohatchrecfill.h"
#include "styles/widgetdiagonale.h"
#include "testenvironment.h"

namespace {

// The longest run of dark pixels down the middle column.
int longestDarkRun(const QImage& image)
{
    int longest = 0, run = 0;
    const int x = image.width() / 2;
    for (int y = 0; y < image.height(); ++y) {
        run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

int darkRows(const QImage& image)
{
    int rows = 0;
    const int x = image.width() / 2;
    for (int y = 0; y < image.height(); ++y)
        rows += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return rows;
}

} // namespace

class TestWidgetDiagonale : public QObject
{
    Q_OBJECT

private slots:
    void hatchLinesStayHairlinesWhenZoomed_data();
    void hatchLinesStayHairlinesWhenZoomed();
};

void TestWidgetDiagonale::hatchLinesStayHairlinesWhenZoomed_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("as it opens") << 4.0;
    QTest::newRow("'+' twice") << 16.0;
    QTest::newRow("'+' five times") << 32.0;
}

void TestWidgetDiagonale::hatchLinesStayHairlinesWhenZoomed()
{
    QFETCH(double, scale);
    CTipoHatchRecFill fill;
    fill.scale = 1;
    fill.numTotLine = 1;
    fill.arrDash.resize(1);
    fill.arrDash[0].offsetY = 1; // a course every centimetre

    WidgetDiagonale preview;
    preview.resize(240, 200);
    preview.setTratteggio(&fill);
    preview.impostaScalaHatch(scale);
    const QImage image = preview.grab().toImage();

    QCOMPARE(longestDarkRun(image), 1);
    // Every course in the preview is drawn: one a scale's worth of pixels.
    const int courses = int(preview.height() / scale);
    QVERIFY2(std::abs(darkRows(image) - courses) <= 1,
             qPrintable(QStringLiteral("%1 rows for %2 courses").arg(darkRows(image)).arg(courses)));
}

VELTOCAD_TEST_MAIN(TestWidgetDiagonale)
#include "tst_widgetdiagonale.moc"
