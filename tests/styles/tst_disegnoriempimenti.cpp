// The line families of the hatch fills: a pattern line or a diagonal
// family is counted over what shows before any line is drawn, and one
// whose step, offset or base is not a finite number draws nothing. The
// identity of hatch-pattern fills, which decides which imported hatches
// merge into the library's; the pen a diagonal fill leaves and the one it
// draws with when its indexes are outside their tables.
#include <QtTest>

#include <limits>

#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/disegnoriempimenti.h"
#include "documentoprova.h"
#include "recordingdevice.h"
#include "testenvironment.h"

// Draws fills on a recording paint device and inspects the shapes that arrive, so no pixels are
// involved. linesCountedBeforeDrawing sends one square through either the pattern painter or the
// diagonal painter, chosen by a flag, and diagonalPen follows the pen through the diagonal one.
// The two equality tests need neither document nor painter: they alter a known line or fill and
// ask isPatterEqual or isHatchEqual. Whatever a slot needs it builds itself, so no state passes
// from one row to the next.
class TestDisegnoRiempimenti : public QObject
{
    Q_OBJECT

private slots:
    void linesCountedBeforeDrawing_data();
    void linesCountedBeforeDrawing();
    void patternLinesEqual_data();
    void patternLinesEqual();
    void hatchesEqual_data();
    void hatchesEqual();
    void diagonalPen_data();
    void diagonalPen();
};

namespace {

// Lines lying on the edges at 0 and 100 count too, which is why ten steps of 10 make eleven lines.
const QPolygonF kSquare({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});

// Counts only what was recorded as a Line; shapes of another kind are passed over.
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
    // True sends the row to the hatch pattern, false to the diagonal fill. Step and shift then
    // land in offsetY and baseY, or in passo and offSet.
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
    // 100 / 1e-4 is a million lines. The expected result is none at all, not the first part of
    // them.
    QTest::newRow("pattern, a million lines") << true << 1e-4 << 0.0 << 0;
    // With lines at -step^2 + k * step, a step of 10 covers 0 to 100 with k = 10 to 20. For a step
    // of 2147483648 the line at 0 needs k = 2147483648, one more than a 32-bit int can hold.
    QTest::newRow("diagonal") << false << 10.0 << 0.0 << 11;
    // The lines lie at -step^2 + k * step: only the one at 0 meets the square.
    QTest::newRow("diagonal, step 2147483648") << false << 2147483648.0 << 0.0 << 1;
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
        fill.numTotLine = fill.arrDash.size();
        TracciaCampDiagPolyScalabile(&painter, kSquare, &fill, &document);
    } else {
        // Steps and offsets are cm on screen.
        const qreal perCm = document.getPixelCm();
        CTipoDiagonaleFill fill;
        auto* family = new CTipoTratteggioDiagonale(&fill);
        // Dividing by the pixels per cm cancels the conversion made when drawing, so a step of 10
        // ends up as 10 painter units. Infinity and NaN come through the division unchanged.
        family->passo = step / perCm;
        family->offSet = shift / perCm;
        family->angolo = 0;
        fill.diag.append(family);
        drawListPolDiagFill(&painter, kSquare, &fill, &document);
    }
    painter.end();
    QCOMPARE(linesDrawn(device), lines);
}

using Linea = CTipoHatchRecFill::tipoDiagScalFill;
// Qt Test stores column values through the metatype system, so the type has to be declared before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Linea)

namespace {

// The reference line: data rows alter a fresh copy, and patternLinesEqual compares with another
// fresh one. nDash is 2, yet all six dash entries are set, the last two to 0.
Linea lineaProva()
{
    Linea l;
    l.angle = 45;
    l.baseX = 1;
    l.baseY = 2;
    l.offsetX = 0.5;
    l.offsetY = 3.175;
    l.nDash = 2;
    const double dash[6] = {5.08, -1.905, 0, -1.905, 0, 0};
    std::copy(dash, dash + 6, l.dash);
    return l;
}

} // namespace

void TestDisegnoRiempimenti::patternLinesEqual_data()
{
    QTest::addColumn<Linea>("other");
    QTest::addColumn<bool>("equal");
    Linea l = lineaProva();
    QTest::newRow("the same line") << l << true;
    l.lineColor = Qt::red;
    l.lineWeight = 7;
    QTest::newRow("only the colour and weight differ") << l << true;
    l = lineaProva();
    l.nDash = 3;
    QTest::newRow("only nDash differs") << l << true;
    l = lineaProva();
    // This row and the next bracket a tolerance of 0.001: 3.1759 against 3.175 is equal, 3.1761 is
    // not. The second value is set from a new copy, so that the two steps do not add up to 0.002.
    l.offsetY += 0.0009;
    QTest::newRow("offsetY 0.0009 apart") << l << true;
    l.offsetY = lineaProva().offsetY + 0.0011;
    QTest::newRow("offsetY 0.0011 apart") << l << false;
    l = lineaProva();
    l.angle += 0.002;
    QTest::newRow("angle") << l << false;
    l = lineaProva();
    l.baseX -= 0.002;
    QTest::newRow("baseX") << l << false;
    l = lineaProva();
    l.baseY += 0.002;
    QTest::newRow("baseY") << l << false;
    l = lineaProva();
    l.offsetX += 0.002;
    QTest::newRow("offsetX") << l << false;
    // All six entries count, whatever nDash says: entries 4 and 5 are zero in the reference, and
    // 0.002 there still makes the lines differ.
    for (int i = 0; i < 6; ++i) {
        l = lineaProva();
        l.dash[i] += 0.002;
        QTest::newRow(qPrintable(QStringLiteral("dash %1").arg(i))) << l << false;
    }
}

void TestDisegnoRiempimenti::patternLinesEqual()
{
    QFETCH(Linea, other);
    QFETCH(bool, equal);
    QCOMPARE(isPatterEqual(lineaProva(), other), equal);
    // Asked again with the arguments swapped, since the answer may not depend on which line comes
    // first.
    QCOMPARE(isPatterEqual(other, lineaProva()), equal);
}

void TestDisegnoRiempimenti::hatchesEqual_data()
{
    // b is changed from a copy of a; a holds the lines l1, l2.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("equal");
    QTest::newRow("copies") << "" << true;
    QTest::newRow("lines in the other order") << "swap" << true;
    QTest::newRow("one line more") << "more" << false;
    QTest::newRow("one line fewer") << "fewer" << false;
    QTest::newRow("a line the other has not") << "foreign" << false;
    // Only the first fill's lines are looked for in the second.
    QTest::newRow("first's lines all in the second, not the reverse") << "repeat" << true;
    // The 0.001 allowed between pattern lines does not apply to the fill's own angle: even 1e-20
    // against 0 is a difference. The scale is judged relatively: 10 against 10.001 is one part in
    // ten thousand and differs, while one part in 1e14 passes.
    QTest::newRow("angle 0 against 1e-20") << "angle" << false;
    QTest::newRow("origin x") << "originX" << false;
    QTest::newRow("origin y") << "originY" << false;
    QTest::newRow("scale") << "scale" << false;
    QTest::newRow("scale within the relative tolerance") << "scaleNear" << true;
    QTest::newRow("no lines, equal angle, origin and scale") << "empty" << true;
    QTest::newRow("count past the lines held") << "count" << true;
}

void TestDisegnoRiempimenti::hatchesEqual()
{
    QFETCH(QString, change);
    QFETCH(bool, equal);
    CTipoHatchRecFill a;
    Linea l1 = lineaProva();
    Linea l2 = lineaProva();
    // 135 degrees against 45 sets l2 apart from l1, as baseY 9 against 2 does for l3, so no
    // tolerance can match one of the three to another.
    l2.angle = 135;
    a.arrDash = {l1, l2};
    a.numTotLine = 2;
    a.scale = 10;
    CTipoHatchRecFill b;
    b.arrDash = a.arrDash;
    b.numTotLine = 2;
    b.scale = 10;
    Linea l3 = lineaProva();
    l3.baseY = 9;
    if (change == "swap") {
        b.arrDash = {l2, l1};
    } else if (change == "more") {
        b.arrDash.append(l3);
        b.numTotLine = 3;
    } else if (change == "fewer") {
        b.arrDash = {l1};
        b.numTotLine = 1;
    } else if (change == "foreign") {
        // Both counts stay at 2, so it is the search for l2 that has to fail.
        b.arrDash = {l1, l3};
    } else if (change == "repeat") {
        // Both of a's lines are found in b and the counts agree at 2; b's l2 is matched by nothing
        // and does not alter the answer.
        a.arrDash = {l1, l1};
    } else if (change == "angle") {
        b.angle = 1e-20;
    } else if (change == "originX") {
        b.originPointX = 1;
    } else if (change == "originY") {
        b.originPointY = -1;
    } else if (change == "scale") {
        b.scale = 10.001;
    } else if (change == "scaleNear") {
        b.scale = 10 * (1 + 1e-14);
    } else if (change == "empty") {
        a.arrDash.clear();
        b.arrDash.clear();
        a.numTotLine = b.numTotLine = 0;
    } else if (change == "count") {
        // A count beyond the lines held reads none past them.
        a.numTotLine = b.numTotLine = 5;
    }
    QCOMPARE(isHatchEqual(&a, &b), equal);
}

void TestDisegnoRiempimenti::diagonalPen_data()
{
    QTest::addColumn<int>("thickness");
    QTest::addColumn<int>("type");
    // True when the width is expected from the thickness table. One bad index is enough to lose
    // it: in the line-type rows thickness 3 is valid and the width is still 0.
    QTest::addColumn<bool>("asTable");
    QTest::newRow("indexes in their tables") << 3 << 0 << true;
    QTest::newRow("thickness past the table") << 1000 << 0 << false;
    QTest::newRow("thickness negative") << -1 << 0 << false;
    QTest::newRow("line type past the table") << 3 << 1000 << false;
    QTest::newRow("line type negative") << 3 << -1 << false;
}

// Every family draws with its own pen and the painter gets its pen back;
// an index outside its table gives a thin solid line.
void TestDisegnoRiempimenti::diagonalPen()
{
    QFETCH(int, thickness);
    QFETCH(int, type);
    QFETCH(bool, asTable);
    DocumentoProva document;
    // Entry 3 is read with at() further down, which needs at least four entries.
    QVERIFY(document.m_listSpessorePenne.size() > 3);
    RecordingDevice device;
    QPainter painter(&device);
    // Green, 7 wide and dotted, unlike the solid red pen expected from the family, so a pen that
    // was not put back would show.
    const QPen before(QBrush(Qt::green), 7, Qt::DotLine);
    painter.setPen(before);
    CTipoDiagonaleFill fill;
    auto* family = new CTipoTratteggioDiagonale(&fill);
    family->passo = 10 / document.getPixelCm();
    family->angolo = 0;
    family->colore = Qt::red;
    family->spessore = thickness;
    family->m_listTipoLinea = type;
    fill.diag.append(family);
    drawListPolDiagFill(&painter, kSquare, &fill, &document);
    // Has to be read before end(), because an inactive painter has no pen to give.
    QCOMPARE(painter.pen(), before);
    painter.end();
    // Also guards the first() that follows, which must not be called on an empty list.
    QVERIFY(linesDrawn(device) > 0);
    const QPen drawn = device.engine.shapes.first().pen;
    QCOMPARE(drawn.color(), QColor(Qt::red));
    QVERIFY(drawn.isCosmetic());
    QCOMPARE(drawn.style(), Qt::SolidLine);
    // A cosmetic pen of width 0 is Qt's thinnest line, one pixel at any scale. Otherwise the width
    // is worked out from entry 3, the only thickness index used with asTable.
    const qreal width =
        asTable ? document.m_listSpessorePenne.at(3)->spessorePixel() * document.getPixelCm() / 28 : 0;
    QCOMPARE(drawn.widthF(), width);
}

VELTOCAD_TEST_MAIN(TestDisegnoRiempimenti)
#include "tst_disegnoriempimenti.moc"
