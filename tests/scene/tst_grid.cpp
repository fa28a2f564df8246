// The sheet behind the drawing: colours, working area, axes and the grid
// levels that come and go with the zoom. drawBackground paints into a
// device that records what it is asked to draw.
#include <QPaintEngine>
#include <QPainter>

#include "document/documento.h"
#include "documentoprova.h"
#include "scene/scene.h"
#include "testenvironment.h"

namespace {

struct Stroke
{
    QLineF line;
    QColor colour;
    bool cosmetic;
};

struct Fill
{
    QRectF rect;
    QColor colour;
};

class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            strokes.append({lines[i], m_pen.color(), m_pen.isCosmetic()});
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            fills.append({rects[i], m_brush.color()});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    QList<Stroke> strokes;
    QList<Fill> fills;

private:
    QPen m_pen;
    QBrush m_brush;
};

class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight: return 100000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }
    mutable RecordingEngine engine;
};

// drawBackground is protected: the test reaches it as a subclass would.
class OpenScene : public Scene
{
public:
    using Scene::Scene;
    void paintBackground(QPainter* p, const QRectF& r) { drawBackground(p, r); }
};

// Red grid strokes of the given alpha, split into vertical and horizontal.
void countGrid(const RecordingEngine& e, int alpha, int& vertical, int& horizontal)
{
    vertical = horizontal = 0;
    for (const Stroke& s : e.strokes) {
        if (s.colour != QColor(255, 0, 0, alpha))
            continue;
        if (s.line.x1() == s.line.x2())
            ++vertical;
        else
            ++horizontal;
    }
}

} // namespace

class TestGrid : public QObject
{
    Q_OBJECT

private slots:
    void gridLevelsFollowZoom_data();
    void gridLevelsFollowZoom();
    void linesOnlyInsideRect();
    void hiddenOriginDrawnByGrid();
    void sheetAndWorkingArea();
    void localOrigin();
    void everyPenCosmetic();
    void farOutRect_data();
    void farOutRect();
};

void TestGrid::gridLevelsFollowZoom_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("fine");
    QTest::addColumn<int>("coarseAlpha"); // 0: no coarse grid
    QTest::newRow("2 px/cm") << 2.0 << true << 40;
    QTest::newRow("0.5 px/cm") << 0.5 << false << 70;
    QTest::newRow("0.2 px/cm") << 0.2 << false << 50;
    QTest::newRow("0.1 px/cm") << 0.1 << false << 30;
    QTest::newRow("0.08 px/cm") << 0.08 << false << 0;
}

void TestGrid::gridLevelsFollowZoom()
{
    QFETCH(double, scale);
    QFETCH(bool, fine);
    QFETCH(int, coarseAlpha);
    DocumentoProva w;
    OpenScene scene(&w);
    RecordingDevice device;
    QPainter painter(&device);
    painter.scale(scale, scale);
    // 1000 cm wide, not starting on a grid line.
    const QRectF rect(-495, -295, 1000, 600);
    scene.paintBackground(&painter, rect);
    painter.end();

    int v = 0, h = 0;
    countGrid(device.engine, 40, v, h);
    if (fine) {
        // Fine steps of 10 cm, skipping the origin line; the coarse pass
        // (also alpha 40 here) adds every tenth.
        QCOMPARE(v, 99 + 9);
        QCOMPARE(h, 59 + 5);
    } else if (coarseAlpha != 40) {
        QCOMPARE(v, 0);
    }
    if (coarseAlpha && coarseAlpha != 40) {
        countGrid(device.engine, coarseAlpha, v, h);
        QCOMPARE(v, 9);
        QCOMPARE(h, 5);
    }
    if (!coarseAlpha) {
        for (const Stroke& s : device.engine.strokes)
            QVERIFY(s.colour.red() != 255 || s.colour.green() != 0);
    }
}

void TestGrid::linesOnlyInsideRect()
{
    DocumentoProva w;
    OpenScene scene(&w);
    RecordingDevice device;
    QPainter painter(&device);
    painter.scale(2, 2);
    // Edges on grid lines: those are not strictly inside.
    const QRectF rect(100, 200, 50, 30);
    scene.paintBackground(&painter, rect);
    painter.end();
    int v = 0, h = 0;
    countGrid(device.engine, 40, v, h);
    QCOMPARE(v, 4); // 110..140
    QCOMPARE(h, 2); // 210, 220
    for (const Stroke& s : device.engine.strokes) {
        if (s.colour != QColor(255, 0, 0, 40))
            continue;
        const bool vertical = s.line.x1() == s.line.x2();
        if (vertical) {
            QVERIFY(s.line.x1() > 100 && s.line.x1() < 150);
            QCOMPARE(s.line.y1(), 200.0);
            QCOMPARE(s.line.y2(), 230.0);
        } else {
            QVERIFY(s.line.y1() > 200 && s.line.y1() < 230);
        }
    }
}

void TestGrid::hiddenOriginDrawnByGrid()
{
    DocumentoProva w;
    OpenScene scene(&w);
    auto countOrigin = [](const RecordingEngine& e, const QColor& c) {
        int n = 0;
        for (const Stroke& s : e.strokes)
            if (s.colour == c
                && ((s.line.x1() == 0 && s.line.x2() == 0) || (s.line.y1() == 0 && s.line.y2() == 0)))
                ++n;
        return n;
    };
    const QRectF rect(-50, -50, 100, 100);
    {
        RecordingDevice device;
        QPainter painter(&device);
        painter.scale(2, 2);
        scene.paintBackground(&painter, rect);
        painter.end();
        QCOMPARE(countOrigin(device.engine, QColor(Qt::darkGreen)), 2);
        QCOMPARE(countOrigin(device.engine, QColor(255, 0, 0, 40)), 0);
    }
    w.gPOG.origVisibile = false;
    {
        RecordingDevice device;
        QPainter painter(&device);
        painter.scale(2, 2);
        scene.paintBackground(&painter, rect);
        painter.end();
        QCOMPARE(countOrigin(device.engine, QColor(Qt::darkGreen)), 0);
        // Fine and coarse pass both draw the two lines.
        QCOMPARE(countOrigin(device.engine, QColor(255, 0, 0, 40)), 4);
    }
}

void TestGrid::sheetAndWorkingArea()
{
    DocumentoProva w;
    w.gPOG.grigliaVisibile = false;
    w.gPOG.origVisibile = false;
    const QColor sheet(240, 240, 240);
    OpenScene scene(&w);
    {
        RecordingDevice device;
        QPainter painter(&device);
        scene.paintBackground(&painter, QRectF(4900, 4900, 200, 200));
        painter.end();
        QCOMPARE(device.engine.fills.size(), 2);
        QCOMPARE(device.engine.fills.at(0).colour, sheet.darker(110));
        QCOMPARE(device.engine.fills.at(0).rect, QRectF(4900, 4900, 200, 200));
        QCOMPARE(device.engine.fills.at(1).colour, sheet);
        QCOMPARE(device.engine.fills.at(1).rect, QRectF(4900, 4900, 100, 100));
    }
    {
        // Wholly outside the working area: only the darker colour.
        RecordingDevice device;
        QPainter painter(&device);
        scene.paintBackground(&painter, QRectF(6000, 6000, 100, 100));
        painter.end();
        QCOMPARE(device.engine.fills.size(), 1);
        QCOMPARE(device.engine.fills.at(0).colour, sheet.darker(110));
        QVERIFY(device.engine.strokes.isEmpty());
    }
}

void TestGrid::localOrigin()
{
    DocumentoProva w;
    w.gPOG.grigliaVisibile = false;
    w.gPOX.origineLocale = true;
    w.gPOF.origLocX = 300;
    w.gPOF.origLocY = -200;
    OpenScene scene(&w);
    RecordingDevice device;
    QPainter painter(&device);
    const QRectF rect(0, -400, 600, 500);
    scene.paintBackground(&painter, rect);
    painter.end();
    QList<QLineF> blue;
    for (const Stroke& s : device.engine.strokes)
        if (s.colour == QColor(0, 0, 255))
            blue.append(s.line);
    QCOMPARE(blue.size(), 2);
    QVERIFY(blue.contains(QLineF(0, -200, 600, -200)));
    QVERIFY(blue.contains(QLineF(300, -400, 300, 100)));
}

void TestGrid::everyPenCosmetic()
{
    DocumentoProva w;
    w.gPOX.origineLocale = true;
    OpenScene scene(&w);
    RecordingDevice device;
    QPainter painter(&device);
    painter.scale(3, 3);
    scene.paintBackground(&painter, QRectF(-100, -100, 200, 200));
    painter.end();
    QVERIFY(!device.engine.strokes.isEmpty());
    for (const Stroke& s : device.engine.strokes)
        QVERIFY(s.cosmetic);
}

// A rectangle far out (as the preview of an object read from a file may
// ask for) gets its grid only where the lines can still be counted: so far
// out the 100 cm of a side are lost, and only the other side's lines show.
void TestGrid::farOutRect_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("lines");
    QTest::newRow("far but countable") << QRectF(1e12 + 5, 5, 100, 100) << 20;
    QTest::newRow("beyond on x") << QRectF(4.35754e154, 5, 100, 100) << 10;
    QTest::newRow("beyond on y") << QRectF(5, -1.5053e78, 100, 100) << 10;
}

void TestGrid::farOutRect()
{
    QFETCH(QRectF, rect);
    QFETCH(int, lines);
    DocumentoProva w;
    OpenScene scene(&w);
    RecordingDevice device;
    QPainter painter(&device);
    painter.scale(2, 2);
    scene.paintBackground(&painter, rect);
    painter.end();
    int v = 0, h = 0;
    countGrid(device.engine, 40, v, h);
    // The fine lines every 10 cm; the coarse pass, every 100 cm with the
    // same alpha at this zoom, adds one a side at most.
    QVERIFY2(v + h >= lines && v + h <= lines + 2, qPrintable(QString::number(v + h)));
}

VELTOCAD_TEST_MAIN(TestGrid)
#include "tst_grid.moc"
