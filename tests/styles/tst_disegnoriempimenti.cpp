// The line families of the hatch fills: a pattern line or a diagonal
// family is counted over what shows before any line is drawn, and one
// whose step, offset or base is not a finite number draws nothing.
#include <QtTest>

#include <limits>

#include "styles/ctipodiagonalefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/disegnoriempimenti.h"
#include "documentoprova.h"
#include "recordingdevice.h"
#include "testenvironment.h"

class TestDisegnoRiempimenti : public QObject
{
    Q_OBJECT

private slots:
    void linesCountedBeforeDrawing_data();
    void linesCountedBeforeDrawing();
};

namespace {

const QPolygonF kSquare({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});

int linesDrawn(const RecordingDevice& device)
{
    int lines = 0;
    for (const DrawnShape& s : device.engine.shapes)
        lines += s.kind == DrawnShape::Line ? 1 : 0;
    return lines;
}

} // namespace

void TestDisegnoRiempimenti::linesCountedBeforeDrawing_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<bool>("pattern");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("shift");
    QTest::addColumn<int>("lines");
    // Across the square from 0 to 100 every 10: eleven lines.
    QTest::newRow("pattern") << true << 10.0 << 0.0 << 11;
    QTest::newRow("pattern, base minus infinity") << true << 10.0 << -inf << 0;
    QTest::newRow("pattern, base NaN") << true << 10.0 << nan << 0;
    QTest::newRow("pattern, step infinity") << true << inf << 0.0 << 0;
    QTest::newRow("pattern, step NaN") << true << nan << 0.0 << 0;
    QTest::newRow("pattern, a million lines") << true << 1e-4 << 0.0 << 0;
    QTest::newRow("diagonal") << false << 10.0 << 0.0 << 11;
    QTest::newRow("diagonal, step 2147483648") << false << 2147483648.0 << 0.0 << 2;
    QTest::newRow("diagonal, offset minus infinity") << false << 10.0 << -inf << 0;
    QTest::newRow("diagonal, offset NaN") << false << 10.0 << nan << 0;
    QTest::newRow("diagonal, a million lines") << false << 1e-4 << 0.0 << 0;
}

void TestDisegnoRiempimenti::linesCountedBeforeDrawing()
{
    QFETCH(bool, pattern);
    QFETCH(double, step);
    QFETCH(double, shift);
    QFETCH(int, lines);
    DocumentoProva document;
    RecordingDevice device;
    QPainter painter(&device);
    if (pattern) {
        CTipoHatchRecFill fill;
        CTipoHatchRecFill::tipoDiagScalFill line;
        line.offsetY = step;
        line.baseY = shift;
        fill.arrDash.append(line);
        TracciaCampDiagPolyScalabile(&painter, kSquare, &fill, &document);
    } else {
        // Steps and offsets are cm on screen.
        const qreal perCm = document.getPixelCm();
        CTipoDiagonaleFill fill;
        auto* family = new CTipoTratteggioDiagonale(&fill);
        family->passo = step / perCm;
        family->offSet = shift / perCm;
        family->angolo = 0;
        fill.diag.append(family);
        drawListPolDiagFill(&painter, kSquare, &fill, &document);
    }
    painter.end();
    QCOMPARE(linesDrawn(device), lines);
}

VELTOCAD_TEST_MAIN(TestDisegnoRiempimenti)
#include "tst_disegnoriempimenti.moc"
