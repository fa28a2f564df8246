/*
 * Checks what a dimension chain displays: the measured texts under different units, decimals and
 * rounding, the place and reading direction of its labels, its markers and the opaque label
 * background. Chains come from chain() with given points, or from a traced outline whose measuring
 * mode decides what is measured. Their texts depend on the window's length formatter, which the
 * tests share, so init() sets format and mode before a chain is built. Labels and markers are
 * built on request and then read back as child items.
 */
#include "elements/ctipoquoterec.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/recthandle.h"
#include "labelchildren.h"
#include "plainlengths.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"

Q_DECLARE_METATYPE(QPolygonF)

namespace {

// The screen direction (degrees, counter-clockwise) in which the label's
// text runs, within the chain's coordinates.
qreal readingAngle(const LabelGraphics* label)
{
    const QTransform t = label->transform();
    // Mapping two points and taking the line between them cancels the translation. QLineF::angle()
    // counts from 0 up to 360, with 90 pointing up the screen.
    return QLineF(t.map(QPointF(0, 0)), t.map(QPointF(1, 0))).angle();
}

bool upright(const LabelGraphics* label)
{
    // Accepts 0 to 91 and 271 to 360 degrees. A vertical label must read upwards, at 90; at 270 it
    // fails, and a chain drawn at 120 degrees has to carry text turned round to 300.
    const qreal a = readingAngle(label);
    return a <= 91 + 1e-6 || a >= 271 - 1e-6;
}

// Signed distance of the label's centre from the line of its segment:
// negative on the left of the segment's direction as seen on screen.
qreal sideOf(const LabelGraphics* label, const QLineF& segment)
{
    const QPointF c = label->transform().map(label->boundingRect().center());
    const QPointF d = (segment.p2() - segment.p1()) / segment.length();
    const QPointF w = c - segment.p1();
    // Cross product of the unit direction and the offset. For d = (1, 0) and a centre 10 above the
    // line, w.y is -10 and so is the result; y grows downwards, so that is the left side.
    return d.x() * w.y() - d.y() * w.x();
}

} // namespace

class TestCTipoQuoteRecLabels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void measureText_data();
    void measureText();
    void chainsMeasureKnownLayouts_data();
    void chainsMeasureKnownLayouts();
    void labelsReadUpright_data();
    void labelsReadUpright();
    void smoothedChainHasNoLabels();
    void roundingFormatsTheLabelsAgain();
    void markersFollowThePoints();
    void unitChangeRelabelsEveryFloor();
    void opaqueBackgroundUnderTheLabels();

private:
    CTipoQuoteRec* chain(const QPolygonF& points, QGraphicsItem* parent = nullptr);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
};

// The mode is set here because chainsMeasureKnownLayouts() changes it on the window, and the plain
// length format because tests switch decimals and unit.
void TestCTipoQuoteRecLabels::init()
{
    m_floor = m_fixture.begin();
    MainWindow* w = m_fixture.window();
    quietDrawingWindow(*w);
    w->modoOperativoQuote = kOrizzontaleVerticale;
    usePlainLengths(w);
}

void TestCTipoQuoteRecLabels::cleanup()
{
    m_fixture.end();
}

CTipoQuoteRec* TestCTipoQuoteRecLabels::chain(const QPolygonF& points, QGraphicsItem* parent)
{
    auto* dimension = new CTipoQuoteRec(points, parent ? parent : m_floor);
    dimension->setMyDocument(m_fixture.window());
    dimension->setSelectableMovable();
    return dimension;
}

// --- texts ---

void TestCTipoQuoteRecLabels::measureText_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("rounding");
    QTest::addColumn<QString>("text");
    const int cm = MyFormatter::kcentimetri;
    const int m = MyFormatter::kmetri;
    const QString dot = QStringLiteral(".");
    const QString comma = QStringLiteral(",");
    // With kArrNessuno the length is just shown at the set decimals. The other two modes act on
    // the last shown digit, so the step depends on unit and decimals: kArr5 means 0.5 here, 0.05
    // for metres with two decimals and 5 with no decimals.
    QTest::newRow("cm, 1 decimal, none") << 123.46 << cm << 1 << dot << int(kArrNessuno) << "123.5";
    QTest::newRow("cm, 1 decimal, to 5") << 123.46 << cm << 1 << dot << int(kArr5) << "123.5";
    // With decimals shown, kArr10 rounds the last one away and drops it from the text, giving 123
    // and not 123.0; kArr5 keeps it, as 123.0 below.
    QTest::newRow("cm, 1 decimal, to 10") << 123.46 << cm << 1 << dot << int(kArr10) << "123";
    QTest::newRow("cm, 1 decimal, to 5, down") << 123.21 << cm << 1 << dot << int(kArr5) << "123.0";
    QTest::newRow("m, 2 decimals, none") << 123.46 << m << 2 << dot << int(kArrNessuno) << "1.23";
    QTest::newRow("m, 2 decimals, to 5") << 123.46 << m << 2 << dot << int(kArr5) << "1.25";
    QTest::newRow("m, 2 decimals, to 10") << 123.46 << m << 2 << dot << int(kArr10) << "1.2";
    QTest::newRow("cm, no decimals, to 5") << 117.0 << cm << 0 << dot << int(kArr5) << "115";
    QTest::newRow("cm, no decimals, to 10") << 117.0 << cm << 0 << dot << int(kArr10) << "120";
    QTest::newRow("comma, to 10") << 123.46 << cm << 1 << comma << int(kArr10) << "123";
    QTest::newRow("comma, to 5") << 123.46 << cm << 1 << comma << int(kArr5) << "123,5";
    QTest::newRow("unknown rounding") << 123.46 << cm << 1 << dot << 7 << "";
}

void TestCTipoQuoteRecLabels::measureText()
{
    QFETCH(double, length);
    QFETCH(int, unit);
    QFETCH(int, decimals);
    QFETCH(QString, separator);
    QFETCH(int, rounding);
    QFETCH(QString, text);
    MyFormatter f;
    f.setUnitaDiMisura(MyFormatter::UnitOfMeasure(unit));
    f.setNumeroDecimali(decimals);
    f.setCampo(0);
    f.separatoreDecimale = separator.at(0);
    QCOMPARE(CTipoQuoteRec::testoMisura(length, f, rounding), text);
}

void TestCTipoQuoteRecLabels::chainsMeasureKnownLayouts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPolygonF>("traced");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("rounding");
    QTest::addColumn<QStringList>("texts");
    // Only x counts: 123.46 and 240 - 123.46 = 116.54. The y values of the traced points play no
    // part.
    QTest::newRow("horizontal, none") << int(kOrizzontale) << QPolygonF({{0, 0}, {123.46, 7}, {240, -3}}) << 1
                                      << int(kArrNessuno) << QStringList{"123.5", "116.5"};
    QTest::newRow("vertical, to 5") << int(kVerticale) << QPolygonF({{0, 0}, {4, -117}, {9, -300}}) << 0
                                    << int(kArr5) << QStringList{"115", "185"};
    // Measured along the line from the first to the last point, direction (0.6, -0.8): 31 * 0.6 +
    // 39 * 0.8 = 49.8, and 100 - 49.8 = 50.2.
    QTest::newRow("aligned, none") << int(kPuntiEstremi) << QPolygonF({{0, 0}, {31, -39}, {60, -80}}) << 1
                                   << int(kArrNessuno) << QStringList{"49.8", "50.2"};
    QTest::newRow("aligned, to 10") << int(kPuntiEstremi) << QPolygonF({{0, 0}, {31, -39}, {60, -80}}) << 1
                                    << int(kArr10) << QStringList{"50", "50"};
    // The trace is 256 wide and 9 high, so it measures horizontally: 57, 44 and 155, which become
    // 60, 40 and 160. The half step goes up.
    QTest::newRow("horizontal or vertical, to 10, four points")
        << int(kOrizzontaleVerticale) << QPolygonF({{0, 0}, {57, 2}, {101, -4}, {256, 9}}) << 0 << int(kArr10)
        << QStringList{"60", "40", "160"};
}

void TestCTipoQuoteRecLabels::chainsMeasureKnownLayouts()
{
    QFETCH(int, mode);
    QFETCH(QPolygonF, traced);
    QFETCH(int, decimals);
    QFETCH(int, rounding);
    QFETCH(QStringList, texts);
    MainWindow* w = m_fixture.window();
    // Mode, decimals and rounding are all in place before addLabels() writes the texts.
    w->modoOperativoQuote = tipoModoOperativo(mode);
    w->FormatLunghezza()->setNumeroDecimali(decimals);
    CTipoSolSpezRec outline(traced, nullptr);
    auto* dimension = new CTipoQuoteRec(&outline, m_floor);
    dimension->setArrotondamento(rounding);
    dimension->addLabels();
    QCOMPARE(textsOf(dimension), texts);
    const QList<LabelGraphics*> labels = labelsOf(dimension);
    // A label carries the index of its segment's end point, so label 1 measures from point 0 to
    // point 1.
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(labels.at(i)->index(), i + 1);
}

// --- placement ---

void TestCTipoQuoteRecLabels::labelsReadUpright_data()
{
    QTest::addColumn<QPointF>("far");
    QTest::addColumn<bool>("otherSide");
    // End points whose halves are exact, so that the three points of each
    // chain are exactly in line.
    const struct
    {
        const char* name;
        QPointF far;
    } rows[] = {
        {"0 degrees", {100, 0}},    {"30 degrees", {86, -50}},   {"89 degrees", {2, -100}},
        {"90 degrees", {0, -100}},  {"120 degrees", {-50, -86}}, {"180 degrees", {-100, 0}},
        {"200 degrees", {-94, 34}}, {"269 degrees", {-2, 100}},  {"270 degrees", {0, 100}},
        {"300 degrees", {50, 86}},  {"345 degrees", {96, 26}},
    };
    // y grows downwards, so (0, -100) lies at 90 degrees, straight up. Every direction is tried
    // with the labels on either side of the line.
    for (const auto& row : rows) {
        QTest::addRow("%s", row.name) << row.far << false;
        QTest::addRow("%s, other side", row.name) << row.far << true;
    }
}

void TestCTipoQuoteRecLabels::labelsReadUpright()
{
    QFETCH(QPointF, far);
    QFETCH(bool, otherSide);
    CTipoQuoteRec* dimension = chain(QPolygonF({QPointF(0, 0), far / 2, far}));
    dimension->setDistanzaTesto(6);
    if (otherSide) {
        // The outline's orientation flag puts the labels across the line.
        dimension->baricentro();
        QVERIFY(dimension->orarioPoligono());
    }
    dimension->addLabels();
    dimension->addHandles();

    // A failed QVERIFY2 in here leaves just the lambda, so the caller has to ask
    // currentTestFailed() after a call or the test would go on. The polygon is read anew at every
    // step, because the edits between the calls change it.
    auto check = [&](const char* step) {
        const QPolygonF p = dimension->polygon();
        // Factor from the label's own text units to the chain's units. boundingRect() is in text
        // units, so heights taken from it need this factor.
        const qreal s = m_fixture.window()->gPOF.scalaNaturale / m_fixture.window()->pixelCmLogical();
        for (LabelGraphics* label : labelsOf(dimension)) {
            const QLineF segment(p.at(label->index() - 1), p.at(label->index()));
            QVERIFY2(upright(label),
                     qPrintable(QStringLiteral("%1: reads at %2").arg(step).arg(readingAngle(label))));
            // Centred on the segment's middle, its near edge the set distance away.
            const QPointF c = label->transform().map(label->boundingRect().center());
            const QPointF m = (segment.p1() + segment.p2()) / 2;
            const qreal along = QPointF::dotProduct(c - m, segment.p2() - segment.p1()) / segment.length();
            QVERIFY2(std::fabs(along) < 1e-6,
                     qPrintable(QStringLiteral("%1: %2 along").arg(step).arg(along)));
            // The gap is measured to the label's edge, so half its height is added to reach the
            // centre: with a scaled height of 10, 6 + 5 = 11.
            const qreal expected = 6 + label->boundingRect().height() * s / 2;
            const qreal side = sideOf(label, segment);
            QVERIFY2(std::fabs(std::fabs(side) - expected) < 1e-6, step);
            QVERIFY2(otherSide ? side > 0 : side < 0, step);
        }
    };
    check("built");
    QVERIFY(!QTest::currentTestFailed());

    // A grip drag places the labels again: they stay upright.
    RectHandle* last = dimension->getIndexHandle(2);
    QVERIFY(last);
    dimension->handlePositionChange(dimension->mapToScene(far), dimension->mapToScene(far * 1.5), last);
    QVERIFY(QLineF(dimension->polygon().at(2), far * 1.5).length() < 1e-6);
    check("after a grip drag");
    QVERIFY(!QTest::currentTestFailed());

    // So do a roto-translation and re-anchoring.
    dimension->rototrasla(QPointF(0, 0), QPointF(15, -5), 0, 1);
    check("after a roto-translation");
    QVERIFY(!QTest::currentTestFailed());
    dimension->aggiornaPos();
    check("after re-anchoring");
}

void TestCTipoQuoteRecLabels::smoothedChainHasNoLabels()
{
    CTipoQuoteRec* dimension = chain(QPolygonF({{0, 0}, {50, 0}, {100, 0}}));
    dimension->addLabels();
    QCOMPARE(labelsOf(dimension).size(), 2);
    // Setting a path makes the chain a smoothed one, and a path with just a start point is enough.
    // The next addLabels() then removes the two labels and adds none.
    dimension->setPath(new QPainterPath(QPointF(0, 0)));
    dimension->addLabels();
    QVERIFY(labelsOf(dimension).isEmpty());

    CTipoQuoteRec* single = chain(QPolygonF() << QPointF(5, 5));
    single->addLabels();
    QVERIFY(labelsOf(single).isEmpty());
}

void TestCTipoQuoteRecLabels::roundingFormatsTheLabelsAgain()
{
    CTipoQuoteRec* dimension = chain(QPolygonF({{0, 0}, {123.46, 0}, {240.46, 0}}));
    dimension->addLabels();
    dimension->addMarkers(dimension->marker());
    QCOMPARE(textsOf(dimension), QStringList({"123.5", "117.0"}));
    QList<QTransform> placed;
    for (LabelGraphics* label : labelsOf(dimension))
        placed << label->transform();

    // The plain setters alone change nothing on the sheet.
    dimension->setTrattini(50);
    dimension->setDistanzaTesto(40);
    dimension->setFont(QFont(QStringLiteral("Courier"), 30));
    dimension->setMarker(cerchio);
    QCOMPARE(textsOf(dimension), QStringList({"123.5", "117.0"}));
    for (int i = 0; i < placed.size(); ++i)
        QCOMPARE(labelsOf(dimension).at(i)->transform(), placed.at(i));
    // The marker type and size set above are only stored: the markers still have side 20 and type
    // trattino until addMarkers() builds them again.
    for (MyMarkerGraphicItem* m : markersOf(dimension)) {
        QCOMPARE(m->markerType(), trattino);
        QCOMPARE(m->rect(), QRectF(-10, -10, 20, 20));
    }

    dimension->setArrotondamento(kArr10);
    QCOMPARE(textsOf(dimension), QStringList({"123", "117"}));
    // The text is worked out from the length and not from the shown 123, which would give 123.0.
    dimension->setArrotondamento(kArr5);
    QCOMPARE(textsOf(dimension), QStringList({"123.5", "117.0"}));
}

void TestCTipoQuoteRecLabels::markersFollowThePoints()
{
    CTipoQuoteRec* dimension = chain(QPolygonF({{0, 0}, {40, 0}, {90, 0}, {150, 0}}));
    dimension->setTrattini(16);
    dimension->addMarkers(freccie);
    // The type passed to addMarkers() applies to the markers built now and does not become the
    // chain's own marker.
    QCOMPARE(dimension->marker(), trattino);
    QList<MyMarkerGraphicItem*> markers = markersOf(dimension);
    QCOMPARE(markers.size(), 4);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(markers.at(k)->index(), k);
        QCOMPARE(markers.at(k)->markerType(), freccie);
        QCOMPARE(markers.at(k)->pos(), dimension->polygon().at(k));
        QCOMPARE(markers.at(k)->rect(), QRectF(-8, -8, 16, 16));
    }

    QPolygonF moved = dimension->polygon();
    moved[2] = QPointF(70, 0);
    dimension->setPolygon(moved);
    dimension->updateMarkers();
    QCOMPARE(markersOf(dimension).at(2)->pos(), QPointF(70, 0));

    // Rebuilding replaces every marker; the old ones leave at once.
    dimension->addMarkers(quadrato);
    markers = markersOf(dimension);
    QCOMPARE(markers.size(), 4);
    for (MyMarkerGraphicItem* m : markers)
        QCOMPARE(m->markerType(), quadrato);
    dimension->removeAllMarkers();
    QVERIFY(markersOf(dimension).isEmpty());
}

void TestCTipoQuoteRecLabels::unitChangeRelabelsEveryFloor()
{
    MainWindow* w = m_fixture.window();
    // The same points go in three places: directly on a floor, nested in an object, and on a floor
    // marked deleted, which must be passed over.
    const QPolygonF points({{0, 0}, {123.46, 0}, {250, 0}});
    CTipoQuoteRec* onFloor = chain(points);
    onFloor->addLabels();
    auto* object = new CTipoObjRec(m_floor, w);
    CTipoQuoteRec* inObject = chain(points, object);
    inObject->addLabels();
    CTipoLucRec* gone = m_fixture.addFloor();
    CTipoQuoteRec* onDeletedFloor = chain(points, gone);
    onDeletedFloor->addLabels();
    gone->setOnlyDeleted(true);
    const QStringList before = textsOf(onDeletedFloor);

    w->FormatLunghezza()->setUnitaDiMisura(MyFormatter::kmetri);
    w->FormatLunghezza()->setNumeroDecimali(2);
    CTipoQuoteRec::aggiornaQuote(w);
    QCOMPARE(textsOf(onFloor), QStringList({"1.23", "1.27"}));
    QCOMPARE(textsOf(inObject), QStringList({"1.23", "1.27"}));
    QCOMPARE(textsOf(onDeletedFloor), before);
    gone->setOnlyDeleted(false);
}

void TestCTipoQuoteRecLabels::opaqueBackgroundUnderTheLabels()
{
    CTipoQuoteRec* dimension = chain(QPolygonF() << QPointF(0, 0) << QPointF(100, 0));
    dimension->setColoreArea(QColor(0, 255, 0));
    dimension->addLabels();
    LabelGraphics* label = labelsOf(dimension).value(0);
    QVERIFY(label);
    // Paints the label alone onto a transparent image and counts pixels that are exactly the area
    // colour. The translation brings the label's top left corner to the image's origin; without it
    // a rectangle starting elsewhere would be cut off.
    auto greenPixels = [label]() {
        QImage image(label->boundingRect().size().toSize() + QSize(4, 4),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(-label->boundingRect().topLeft());
        QStyleOptionGraphicsItem option;
        option.exposedRect = label->boundingRect();
        label->paint(&painter, &option, nullptr);
        painter.end();
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == QColor(0, 255, 0);
        }
        return n;
    };
    QCOMPARE(greenPixels(), 0);
    // Takes effect on the existing label, with no new addLabels(). The limit of 100 is a loose
    // lower bound, because the label's size depends on the font.
    dimension->setSfondoOpaco(true);
    QVERIFY(greenPixels() > 100);
}

VELTOCAD_TEST_MAIN(TestCTipoQuoteRecLabels)
#include "tst_ctipoquoterec_labels.moc"
