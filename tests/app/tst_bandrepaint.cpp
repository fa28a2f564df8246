// A rubber band dragged with the mouse over a read drawing of polygons with
// holes, walls or segments: after every move, the release, the delete and
// its undo, and each arrow step of one element, the plan view shows what a
// fresh full repaint shows, selection highlights included.
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "core/globaliunit.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "io/cserialize.h"
#include "controllopasso.h"
#include "mainwindow.h"
#include "murogirato.h"
#include "planscreen.h"
#include "repaintrecorder.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "poligonoforato.h"
#include "ui_mainwindow.h"

namespace {

constexpr int kSide = 5;
// Some 80 cm cells, a view of a few metres: the pens keep their width in
// pixels while the drawing is seen large.
const QRectF kArea(0, 0, 400, 400);

// An octagon of radius r round c with two square holes, all drawn with the
// thickest pen of the table.
void polygonWithHoles(MainWindow& w, QPointF c, qreal r)
{
    const int thick = w.m_listSpessorePenne.size() - 1;
    CTipoSolSpezRec* polygon = poligonoForato(w, c, r);
    polygon->setPenSpessore(thick);
    for (CTipoSolSpezRec* hole : polygon->holes())
        hole->setPenSpessore(thick);
}

// Element i of kSide x kSide over area, with the thickest pen of the table
// for the polygons and their holes.
void make(MainWindow& w, int kind, const QRectF& area, int i)
{
    CTipoLucRec* floor = w.currentLayer();
    const qreal cell = area.width() / kSide;
    const QPointF c = area.topLeft() + QPointF(cell * (i % kSide + 0.5), cell * (i / kSide + 0.5));
    const qreal r = 0.35 * cell;
    if (kind == TYPE_POLYGON) {
        polygonWithHoles(w, c, r);
    } else if (kind == TYPE_WALL) {
        auto* wall = new CTipoMurRec(floor, &w);
        wall->setAxe(c - QPointF(r, 0), c + QPointF(r, 0));
        wall->setSpessP(0.1 * r, 0.1 * r);
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        wall->setSelectableMovable();
    } else {
        auto* segment = new CTipoSegRec(QLineF(c - QPointF(r, r), c + QPointF(r, r)), floor, &w);
        segment->setSelectableMovable();
    }
}

// Element i of side x side over area, as a large drawing has them: the
// polygons with holes, the walls turned each its own way, every other one
// with a door or a window.
void makeMany(MainWindow& w, int kind, const QRectF& area, int side, int i)
{
    const qreal cell = area.width() / side;
    const QPointF c = area.topLeft() + QPointF(cell * (i % side + 0.5), cell * (i / side + 0.5));
    const qreal r = 0.35 * cell;
    if (kind == TYPE_POLYGON)
        polygonWithHoles(w, c, r);
    else
        muroGirato(w, c, r, i);
}

const char* toolOf(int kind)
{
    if (kind == TYPE_POLYGON)
        return "toolButton_Poligoni";
    if (kind == TYPE_WALL)
        return "toolButton_Muri";
    return "toolButton_Linea";
}

} // namespace

class TestBandRepaint : public QObject
{
    Q_OBJECT

private slots:
    void bandOverAReadDrawing_data();
    void bandOverAReadDrawing();
    void pickedOneByOne();
    void stepRepaintsWhatItChanges();
    void fewSegmentsTakenAndLeft();
    void sharpCornerMoved_data();
    void sharpCornerMoved();
    void bandOverManyInTwoDirections_data();
    void bandOverManyInTwoDirections();

private:
    void check(const QString& step);
    // The kind's drawing written, read into w and shown whole.
    void open(MainWindow& w, int kind, const QString& file);
    // file read into w, shown at size, with the arrow tool picking kind.
    void show(MainWindow& w, int kind, const QString& file, const QSize& size);
    // The same in a window wide enough that a cell is far larger than the
    // grips, with a band pressed past the area's top left corner.
    void openWideAndPress(MainWindow& w, int kind, const QString& file);
    void tool(const char* name);
    int selected(int kind) const;

    MainWindow* m_w = nullptr;
};

void TestBandRepaint::check(const QString& step)
{
    settlePaint();
    QWidget* viewport = m_w->view()->viewport();
    const QImage before = shownPixels(viewport);
    const QImage after = freshPixels(viewport);
    const QString name =
        QStringLiteral("bandrepaint-%1-%2").arg(QString::fromLatin1(QTest::currentDataTag()), step);
    const QString mismatch = pixelMismatch(before, after, name, step);
    if (!mismatch.isEmpty())
        QFAIL(qPrintable(mismatch));
}

void TestBandRepaint::tool(const char* name)
{
    auto* button = m_w->findChild<QToolButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

int TestBandRepaint::selected(int kind) const
{
    int n = 0;
    // The band takes the holes too: the elements are the floor's.
    for (QGraphicsItem* item : m_w->scene()->selectedItems())
        n += item->type() == QGraphicsItem::UserType + kind && item->parentItem() == m_w->currentLayer();
    return n;
}

void TestBandRepaint::bandOverAReadDrawing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("polygons with holes") << int(TYPE_POLYGON);
    QTest::newRow("walls") << int(TYPE_WALL);
    QTest::newRow("segments") << int(TYPE_SEGMENTI);
}

void TestBandRepaint::open(MainWindow& w, int kind, const QString& file)
{
    {
        MainWindow maker;
        for (int i = 0; i < kSide * kSide; ++i)
            make(maker, kind, kArea, i);
        QVERIFY(CSerialize::saveGraphics(file, &maker));
    }
    show(w, kind, file, QSize(1280, 800));
    if (QTest::currentTestFailed())
        return;
    w.view()->fitInView(kArea.adjusted(-60, -60, 60, 60), Qt::KeepAspectRatio);
    CHECK(QStringLiteral("opened"));
}

void TestBandRepaint::show(MainWindow& w, int kind, const QString& file, const QSize& size)
{
    m_w = &w;
    w.resize(size);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.loadFile(file));
    quietDrawingWindow(w);
    w.gPOG.selUltimoElem = false;
    w.gPOG.assiMsVisibili = false;
    tool("toolButton_Disegna");
    tool(toolOf(kind));
    tool("toolButton_Freccia");
    settlePaint();
}

void TestBandRepaint::openWideAndPress(MainWindow& w, int kind, const QString& file)
{
    open(w, kind, file);
    if (QTest::currentTestFailed())
        return;
    w.resize(2400, 1400);
    settlePaint();
    w.view()->fitInView(kArea.adjusted(-60, -60, 60, 60), Qt::KeepAspectRatio);
    QVERIFY(w.view()->viewport()->width() > 500);
    CHECK(QStringLiteral("wider"));
    const QPointF from = kArea.topLeft() - QPointF(30, 30);
    w.scene()->m_firstClickTime = 0;
    viewPressAt(&w, from);
    viewDragTo(&w, from + QPointF(10, 10));
}

void TestBandRepaint::bandOverAReadDrawing()
{
    QFETCH(int, kind);
    QTemporaryDir dir;
    MainWindow w;
    open(w, kind, dir.filePath(QStringLiteral("band.vltc")));
    if (QTest::currentTestFailed())
        return;
    const QRectF area = kArea;
    const QPointF from = area.topLeft() - QPointF(30, 30);
    const QPointF to = area.bottomRight() + QPointF(30, 30);
    viewPressAt(&w, from);
    for (int k = 1; k <= 10; ++k) {
        viewDragTo(&w, from + (to - from) * (k / 10.0));
        CHECK(QStringLiteral("move %1").arg(k));
    }
    // Back over what it took, past the press to the other side, and out
    // again: the band leaves pixels as well as taking them.
    const QPointF back[] = {from + (to - from) * 0.6, from + (to - from) * 0.3, from - QPointF(20, 10),
                            from + QPointF(40, -20), to};
    for (const QPointF& p : back) {
        viewDragTo(&w, p);
        CHECK(QStringLiteral("back to %1 %2").arg(p.x()).arg(p.y()));
    }
    viewReleaseAt(&w, to);
    QCOMPARE(selected(kind), kSide * kSide);
    CHECK(QStringLiteral("let go"));
    QTest::keyClick(w.view()->viewport(), Qt::Key_Delete);
    QCOMPARE(selected(kind), 0);
    CHECK(QStringLiteral("deleted"));
    w.getUndoStack()->undo();
    CHECK(QStringLiteral("undone"));
    // One element alone moved by the arrows and back: its old place is
    // repainted as far as its pen reached.
    w.scene()->clearSelection();
    CHECK(QStringLiteral("dropped"));
    const qreal cell = area.width() / kSide;
    // The middle element, by a band around it.
    const QPointF middle = area.topLeft() + QPointF(cell * 2.5, cell * 2.5);
    const QPointF corner(0.45 * cell, 0.45 * cell);
    w.scene()->m_firstClickTime = 0;
    viewPressAt(&w, middle - corner);
    viewDragTo(&w, middle);
    viewDragTo(&w, middle + corner);
    viewReleaseAt(&w, middle + corner);
    QCOMPARE(selected(kind), 1);
    CHECK(QStringLiteral("picked one"));
    auto* one = dynamic_cast<QGraphicsItem*>(w.m_list_currentSelection.first());
    QVERIFY(one);
    QRectF was = one->sceneBoundingRect();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        QTest::keyClick(w.view()->viewport(), key);
        QVERIFY(one->sceneBoundingRect() != was);
        was = one->sceneBoundingRect();
        CHECK(QStringLiteral("arrow %1").arg(int(key)));
    }
    w.getUndoStack()->undo();
    CHECK(QStringLiteral("arrow undone"));
}

void TestBandRepaint::pickedOneByOne()
{
    // A lone element shows its grips' numbers, up to nine segments their
    // halo: the tenth, picked with Ctrl, takes both away from the others,
    // and letting two go again gives the halos back.
    QTemporaryDir dir;
    MainWindow w;
    open(w, TYPE_SEGMENTI, dir.filePath(QStringLiteral("picked.vltc")));
    if (QTest::currentTestFailed())
        return;
    const QRectF area = kArea;
    const qreal cell = area.width() / kSide;
    const auto pick = [&](int i) {
        // A quarter along segment i, away from its grips; Ctrl held from
        // the press, as a hand holds it.
        const QPointF c = area.topLeft() + QPointF(cell * (i % kSide + 0.5), cell * (i / kSide + 0.5));
        const QPointF at = c - QPointF(0.2 * cell, 0.2 * cell);
        const Qt::KeyboardModifiers mods = i ? Qt::ControlModifier : Qt::NoModifier;
        if (i)
            QTest::keyPress(w.windowHandle(), Qt::Key_Control, Qt::ControlModifier);
        w.scene()->m_firstClickTime = 0;
        QTest::mouseClick(w.view()->viewport(), Qt::LeftButton, mods, w.view()->mapFromScene(at));
        if (i)
            QTest::keyRelease(w.windowHandle(), Qt::Key_Control, Qt::NoModifier);
    };
    for (int i = 0; i < 11; ++i) {
        pick(i);
        QCOMPARE(w.m_list_currentSelection.size(), i + 1);
        CHECK(QStringLiteral("picked %1").arg(i + 1));
    }
    for (int i : {10, 9}) {
        pick(i);
        QCOMPARE(w.m_list_currentSelection.size(), i);
        CHECK(QStringLiteral("let go %1").arg(i + 1));
    }
}

// A step of the band repaints its edges and what it takes in, not all of
// itself (the grips of the holes it took before included); taking fewer than half the polygons (with their holes, more than
// half the items) is no cause to repaint the whole view; and its release
// puts back the view's picture of the drawing under it.
void TestBandRepaint::stepRepaintsWhatItChanges()
{
    QTemporaryDir dir;
    MainWindow w;
    openWideAndPress(w, TYPE_POLYGON, dir.filePath(QStringLiteral("step.vltc")));
    if (QTest::currentTestFailed())
        return;
    const QRectF area = kArea;
    const qreal cell = area.width() / kSide;
    viewDragTo(&w, area.topLeft() + QPointF(2.5 * cell, 2.5 * cell));
    QCOMPARE(selected(TYPE_POLYGON), 4);
    CHECK(QStringLiteral("four taken"));

    RepaintRecorder viewport(w.view()->viewport());
    viewDragTo(&w, area.topLeft() + QPointF(3.5 * cell, 3.5 * cell));
    settlePaint();
    QCOMPARE(selected(TYPE_POLYGON), 9);
    // The first polygon, well inside the band before and after (with the
    // thick pen's reach, as the band takes it), kept its pixels.
    const QPoint first = w.view()->mapFromScene(area.topLeft() + QPointF(0.5 * cell, 0.5 * cell));
    QVERIFY(!viewport.region().isEmpty());
    QVERIFY(!viewport.region().contains(first));
    CHECK(QStringLiteral("nine taken"));

    viewport.clear();
    viewReleaseAt(&w, area.topLeft() + QPointF(3.5 * cell, 3.5 * cell));
    settlePaint();
    QVERIFY(viewport.region().contains(first));
    QVERIFY(w.view()->dalQuadro());
    CHECK(QStringLiteral("let go"));
}

// A band over a few segments, which show their halos, then back over fewer:
// those it leaves lose theirs, and no part of a halo stays behind; let go
// over two, their grips number themselves.
void TestBandRepaint::fewSegmentsTakenAndLeft()
{
    QTemporaryDir dir;
    MainWindow w;
    openWideAndPress(w, TYPE_SEGMENTI, dir.filePath(QStringLiteral("few.vltc")));
    if (QTest::currentTestFailed())
        return;
    const QRectF area = kArea;
    const qreal cell = area.width() / kSide;
    for (const QPointF& to : {area.topLeft() + QPointF(3 * cell, 2 * cell),
                              area.topLeft() + QPointF(3.05 * cell, 2.05 * cell)}) {
        viewDragTo(&w, to);
        QCOMPARE(selected(TYPE_SEGMENTI), 6);
        CHECK(QStringLiteral("six with halos"));
    }
    viewDragTo(&w, area.topLeft() + QPointF(1.95 * cell, 0.95 * cell));
    QCOMPARE(selected(TYPE_SEGMENTI), 2);
    CHECK(QStringLiteral("back over two"));
    viewReleaseAt(&w, area.topLeft() + QPointF(1.95 * cell, 0.95 * cell));
    CHECK(QStringLiteral("let go"));
}

void TestBandRepaint::sharpCornerMoved_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("two pixels a unit") << 2.0;
    QTest::newRow("a pixel a unit") << 1.0;
    QTest::newRow("a pixel for four units") << 0.25;
}

// A sharp corner drawn with the thickest pen reaches past the corner by as
// much as the pen's miter lets it, far past half the pen: moved away by the
// arrows, it leaves nothing of its tip behind, at any zoom.
void TestBandRepaint::sharpCornerMoved()
{
    QFETCH(qreal, zoom);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sharp.vltc"));
    {
        MainWindow maker;
        auto* triangle = new CTipoSolSpezRec(maker.currentLayer(), &maker);
        // A tip of 29 degrees: the sharpest the miter keeps whole.
        triangle->setPolygon(QPolygonF({QPointF(100, 68.3), QPointF(300, 120), QPointF(100, 171.7)}));
        triangle->mz = QVector<qreal>(3, 0);
        triangle->createSelectionPolygon();
        triangle->setPenSpessore(maker.m_listSpessorePenne.size() - 1);
        triangle->setSelectableMovable();
        QVERIFY(CSerialize::saveGraphics(file, &maker));
    }
    MainWindow w;
    show(w, TYPE_POLYGON, file, QSize(2400, 1400));
    if (QTest::currentTestFailed())
        return;
    QWidget* viewport = w.view()->viewport();
    const QSizeF shown(viewport->width() / zoom, viewport->height() / zoom);
    w.view()->fitInView(QRectF(QPointF(200, 120) - QPointF(shown.width() / 2, shown.height() / 2), shown),
                        Qt::KeepAspectRatio);
    CHECK(QStringLiteral("opened"));
    w.scene()->m_firstClickTime = 0;
    // Past the drag's start on screen, then round the triangle.
    const QPointF from(100 - 60 / zoom, 68 - 60 / zoom);
    const QPointF to(300 + 60 / zoom, 172 + 60 / zoom);
    viewPressAt(&w, from);
    viewDragTo(&w, from + QPointF(20 / zoom, 20 / zoom));
    viewDragTo(&w, to);
    viewReleaseAt(&w, to);
    QCOMPARE(selected(TYPE_POLYGON), 1);
    CHECK(QStringLiteral("picked"));
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Left}) {
        QTest::keyClick(viewport, key);
        CHECK(QStringLiteral("arrow %1").arg(int(key)));
    }
    w.scene()->clearSelection();
    CHECK(QStringLiteral("dropped"));
    w.getUndoStack()->undo();
    CHECK(QStringLiteral("arrow undone"));
    QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier);
    CHECK(QStringLiteral("all undone"));
}

void TestBandRepaint::bandOverManyInTwoDirections_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("polygons with holes") << int(TYPE_POLYGON);
    QTest::newRow("walls with openings") << int(TYPE_WALL);
}

// A band over a floor of many elements, down to the right and back, then
// from the other corner up to the left, its ends between the cells: after
// each move it holds the cells it covers whole, and the view shows what a
// fresh full render shows, grips included, also once the gesture has taken
// as many grips as it may and shows none. A step far from where the band
// started repaints along its edges, not what it took long before.
void TestBandRepaint::bandOverManyInTwoDirections()
{
    QFETCH(int, kind);
    constexpr int side = 48;
    const QRectF area(0, 0, 960, 960);
    const qreal cell = area.width() / side;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("many.vltc"));
    {
        MainWindow maker;
        for (int i = 0; i < side * side; ++i)
            makeMany(maker, kind, area, side, i);
        QVERIFY(CSerialize::saveGraphics(file, &maker));
    }
    MainWindow w;
    show(w, kind, file, QSize(1280, 800));
    if (QTest::currentTestFailed())
        return;
    w.resize(2400, 1400);
    settlePaint();
    w.view()->fitInView(area.adjusted(-60, -60, 60, 60), Qt::KeepAspectRatio);
    QVERIFY(w.view()->viewport()->height() > 500);
    CHECK(QStringLiteral("opened"));
    // The corner of cell k along the diagonal, just past its top left edge.
    const auto corner = [&](int k) { return area.topLeft() + QPointF(k, k) * cell + QPointF(0.05, 0.05) * cell; };
    const QPointF from = area.topLeft() - QPointF(30, 30);
    w.scene()->m_firstClickTime = 0;
    viewPressAt(&w, from);
    viewDragTo(&w, from + QPointF(5, 5));
    for (int k : {2, 9, 17, 26, 34, 35, 41, 48}) {
        RepaintRecorder viewport(w.view()->viewport());
        viewDragTo(&w, corner(k));
        settlePaint();
        if (k == 35) {
            // Halfway into what it took before, far from its edges.
            const QPoint inside = w.view()->mapFromScene(corner(k / 2) + QPointF(0.45, 0.45) * cell);
            QVERIFY(!viewport.region().isEmpty());
            QVERIFY(!viewport.region().contains(inside));
        }
        CHECK(QStringLiteral("down to %1").arg(k));
        QCOMPARE(selected(kind), k * k);
    }
    for (int k : {30, 12, 1}) {
        viewDragTo(&w, corner(k));
        CHECK(QStringLiteral("back to %1").arg(k));
        QCOMPARE(selected(kind), k * k);
    }
    viewDragTo(&w, from - QPointF(30, 30));
    CHECK(QStringLiteral("past the press"));
    QCOMPARE(selected(kind), 0);
    viewReleaseAt(&w, from - QPointF(30, 30));
    CHECK(QStringLiteral("let go empty"));

    // From past the bottom right corner up to the left.
    const QPointF to = area.bottomRight() + QPointF(30, 30);
    const auto below = [&](int k) { return corner(k) - QPointF(0.1, 0.1) * cell; };
    w.scene()->m_firstClickTime = 0;
    viewPressAt(&w, to);
    viewDragTo(&w, to - QPointF(5, 5));
    for (int k : {45, 37, 20, 19, 3}) {
        viewDragTo(&w, below(k));
        CHECK(QStringLiteral("up to %1").arg(k));
        QCOMPARE(selected(kind), (side - k) * (side - k));
    }
    viewReleaseAt(&w, below(3));
    QCOMPARE(selected(kind), (side - 3) * (side - 3));
    CHECK(QStringLiteral("let go"));
}

QTEST_MAIN(TestBandRepaint)
#include "tst_bandrepaint.moc"
