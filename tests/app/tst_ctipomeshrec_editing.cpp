// Meshes on the sheet: outline, covered region, fill picture and painting,
// grips on the points and their drag, snapping, selection and the pointer.
#include "elements/ctipomeshrec.h"

#include <array>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/manigliedipinte.h"
#include "elements/ctiposegrec.h"
#include "elements/recthandle.h"
#include "scene/graphicsview.h"
#include "styles/ctipofillbitmap.h"
#include "scene/geometrysnapshot.h"
#include "scene/scene.h"
#include "planscreen.h"
#include "repaintrecorder.h"
#include "scenemouse.h"
#include "testfloor.h"

namespace {

// Corners P0 .. P3 of a 200 x 100 rectangle whose rows run along y.
const QPolygonF kQuad({QPointF(0, 0), QPointF(0, 100), QPointF(200, 100), QPointF(200, 0)});

RectHandle* gripOf(const QGraphicsItem* item, int index)
{
    for (QGraphicsItem* child : item->childItems()) {
        auto* grip = qgraphicsitem_cast<RectHandle*>(child);
        if (grip && grip->index() == index)
            return grip;
    }
    return nullptr;
}

QList<int> gripIndices(const QGraphicsItem* item)
{
    QList<int> out;
    for (QGraphicsItem* child : item->childItems()) {
        if (auto* grip = qgraphicsitem_cast<RectHandle*>(child))
            out.append(grip->index());
    }
    std::sort(out.begin(), out.end());
    return out;
}

int area(const QRegion& region)
{
    int sum = 0;
    for (const QRect& r : region)
        sum += r.width() * r.height();
    return sum;
}

} // namespace

class TestCTipoMeshRecEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void outline_data();
    void outline();
    void outlineSkipsMissingCorners();
    void clipRegionCoversTheCells_data();
    void clipRegionCoversTheCells();
    void hugeMeshBoundsItsRegionAndPicture_data();
    void hugeMeshBoundsItsRegionAndPicture();
    void fillPictureAtTwiceTheNaturalScale();
    void largeFillPaintsWithinTheCap_data();
    void largeFillPaintsWithinTheCap();
    void paintingShowsWireAndSelection_data();
    void paintingShowsWireAndSelection();
    void gripsOnEveryPoint_data();
    void gripsOnEveryPoint();
    void draggedGripMovesItsPoint();
    void pointerDragRenewsTheRegion();
    void boundingRectWhileAGripMoves();
    void gripDragShowsAsAFreshPaint_data();
    void gripDragShowsAsAFreshPaint();
    void largeMeshBandTakesItsGrips();
    void largeMeshUndoMakesOneGrip();
    void snapping_data();
    void snapping();
    void sceneSnapsToTheGridPoints();
    void selectionBookkeeping();
    void selectionRaise_data();
    void selectionRaise();
    void selectionRefused_data();
    void selectionRefused();
    void groupFollowsOnlyDuringThePress();
    void snapshotPutsThePointsBack();

private:
    CTipoMeshRec* make(short kind, int nx, int ny, const QPolygonF& quad = kQuad);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestCTipoMeshRecEditing::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestCTipoMeshRecEditing::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_w->undoStack->clear();
    m_w->setFileVersion(serieDocumento);
}

void TestCTipoMeshRecEditing::cleanup()
{
    m_w->setMovingPhase(false);
    m_w->listaMeshModificate.clear();
    removePointerTestFloor(m_w, m_floor);
}

CTipoMeshRec* TestCTipoMeshRecEditing::make(short kind, int nx, int ny, const QPolygonF& quad)
{
    CTipoMeshRec prototype(nullptr, m_w, kind);
    prototype.m_tipoMesh = kind;
    prototype.setNumPartiX(nx);
    prototype.setNumPartiY(ny);
    auto* mesh = new CTipoMeshRec(quad, &prototype, m_floor);
    mesh->setSelectableMovable();
    mesh->setZValue(5);
    mesh->createSelectionPolygon();
    return mesh;
}

// --- outline and region ---

void TestCTipoMeshRecEditing::outline_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPolygonF>("quad");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("grid") << int(kGridMesh) << kQuad << QRectF(0, 0, 200, 100);
    QTest::newRow("triangles") << int(kTriMesh) << kQuad << QRectF(0, 0, 200, 100);
    QTest::newRow("slanted") << int(
        kGridMesh) << QPolygonF({QPointF(10, -5), QPointF(-20, 40), QPointF(70, 90), QPointF(50, 0)})
                             << QRectF(-20, -5, 90, 95);
}

void TestCTipoMeshRecEditing::outline()
{
    QFETCH(int, kind);
    QFETCH(QPolygonF, quad);
    QFETCH(QRectF, box);
    CTipoMeshRec* mesh = make(short(kind), 2, 2, quad);
    QCOMPARE(mesh->shape().boundingRect(), box);
    const QPolygonF outline = mesh->getSelectionPolygon();
    QCOMPARE(outline,
             QPolygonF({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(), box.topLeft()}));
    QCOMPARE(mesh->boundingRect(), box);
    QCOMPARE(mesh->boundingRect3D(), box);
    QVERIFY(mesh->containsPoint(box.center()));
    mesh->setPos(10, 20);
    QCOMPARE(mesh->getBox(), box.translated(10, 20));
    // No points: no outline and no shape to pick anywhere.
    CTipoMeshRec empty(nullptr, m_w, short(kind));
    empty.createSelectionPolygon();
    QVERIFY(empty.boundingRect().isEmpty());
    QVERIFY(empty.getSelectionPolygon().isEmpty());
    QVERIFY(!empty.containsPoint(QPointF(0, 0)));
    QVERIFY(!empty.containsPoint(QPointF(1e6, -1e6)));
    empty.addHandles();
    QVERIFY(gripIndices(&empty).isEmpty());
}

void TestCTipoMeshRecEditing::outlineSkipsMissingCorners()
{
    CTipoMeshRec mesh(nullptr, m_w, kTriMesh);
    mesh.vertici = {QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)};
    mesh.ztry = {0, 0, 0};
    auto* t = new TipoTryMesh(&mesh);
    t->pointIndices[0] = 0;
    t->pointIndices[1] = 1;
    t->pointIndices[2] = 7;
    mesh.triMesh.append(t);
    mesh.createSelectionPolygon();
    QCOMPARE(mesh.boundingRect(), QRectF(0, 0, 10, 0));
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    mesh.paint(&painter, nullptr, nullptr);
}

void TestCTipoMeshRecEditing::clipRegionCoversTheCells_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPolygonF>("quad");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("minArea");
    QTest::addColumn<int>("maxArea");
    QTest::newRow("grid rectangle") << int(kGridMesh) << kQuad << QRect(0, 0, 200, 100) << 19000 << 20400;
    QTest::newRow("triangle rectangle") << int(kTriMesh) << kQuad << QRect(0, 0, 200, 100) << 19000 << 20400;
    // A triangle-shaped quadrilateral covers half its box.
    QTest::newRow("grid wedge") << int(kGridMesh)
                                << QPolygonF({QPointF(0, 0), QPointF(0, 100), QPointF(100, 0), QPointF(0, 0)})
                                << QRect(0, 0, 100, 100) << 4500 << 5600;
}

void TestCTipoMeshRecEditing::clipRegionCoversTheCells()
{
    QFETCH(int, kind);
    QFETCH(QPolygonF, quad);
    QFETCH(QRect, box);
    QFETCH(int, minArea);
    QFETCH(int, maxArea);
    CTipoMeshRec* mesh = make(short(kind), 4, 2, quad);
    QVERIFY(mesh->getClipRegion().isEmpty());
    mesh->createClipRegion();
    const QRegion region = mesh->getClipRegion();
    QVERIFY(box.adjusted(-1, -1, 1, 1).contains(region.boundingRect()));
    QVERIFY(region.boundingRect().width() >= box.width() - 1);
    QVERIFY2(area(region) >= minArea && area(region) <= maxArea, qPrintable(QString::number(area(region))));
}

void TestCTipoMeshRecEditing::hugeMeshBoundsItsRegionAndPicture_data()
{
    QTest::addColumn<QPointF>("far");
    QTest::newRow("a thousand million cm") << QPointF(50, 1e9);
    QTest::newRow("past the int range") << QPointF(-1e11, 50);
    QTest::newRow("as far as a drawing holds") << QPointF(1e12, 1e12);
    // Past the region's size, but a picture at the natural scale.
    QTest::newRow("one km") << QPointF(100000, 100000);
}

// One row point far away: the region is the cells' box instead of a
// mask and rectangles as large as it; the fill picture is coarser, or
// none when even that would not fit.
void TestCTipoMeshRecEditing::hugeMeshBoundsItsRegionAndPicture()
{
    QFETCH(QPointF, far);
    CTipoMeshRec* mesh = make(kGridMesh, 4, 2);
    mesh->m_rigaGrid[1]->poly[1] = far;
    mesh->createSelectionPolygon();
    mesh->createClipRegion();
    QCOMPARE(mesh->getClipRegion().rectCount(), 1);
    QVERIFY(mesh->getClipRegion().boundingRect().contains(QPoint(1, 1)));
    mesh->setIndexFill(0, bitmap);
    mesh->creaImmagineRetino();
    const QImage picture = mesh->getImmagineRetino();
    QVERIFY2(qint64(picture.width()) * picture.height() <= qint64(1) << 24,
             qPrintable(QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height())));
}

void TestCTipoMeshRecEditing::fillPictureAtTwiceTheNaturalScale()
{
    const qreal dpi = m_w->dotsPerInch;
    const qreal scale = m_w->gPOF.scalaNaturale;
    m_w->dotsPerInch = 254;
    m_w->gPOF.scalaNaturale = 100;
    CTipoMeshRec* mesh = make(kGridMesh, 2, 1);
    mesh->setIndexFill(0, bitmap);
    QVERIFY(mesh->fill());
    mesh->creaImmagineRetino();
    // 200 cm at half the natural scale, 100 pixels per inch of 2.54 cm.
    QCOMPARE(mesh->getImmagineRetino().size(), QSize(400, 200));
    QCOMPARE(mesh->getImmagineRetino().dotsPerMeterX(), qRound(254 * 39.3701));
    QVERIFY(mesh->immagineAggiornata);
    QVERIFY(!mesh->getClipRegion().isEmpty());
    mesh->setColoreArea(Qt::blue);
    QVERIFY(!mesh->immagineAggiornata);
    mesh->createSelectionPolygon();
    QVERIFY(!mesh->immagineAggiornata);
    m_w->dotsPerInch = dpi;
    m_w->gPOF.scalaNaturale = scale;
}

void TestCTipoMeshRecEditing::largeFillPaintsWithinTheCap_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSizeF>("cell");
    QTest::addColumn<bool>("holes");
    // 100 m a side at 40 pixels a centimetre would be 8000 pixels a side.
    QTest::newRow("terrain of 100,000 triangles with holes") << 100 << 500 << QSizeF(100, 20) << true;
    // 160,000 x 160 pixels uncapped: within the pixels, past the side.
    QTest::newRow("strip 2 km by 2 m") << 400 << 1 << QSizeF(500, 200) << false;
}

// A fill larger than the picture may be is rendered coarser, within the
// cap, and drawn over the mesh: scaled down it shows what the full
// picture would.
void TestCTipoMeshRecEditing::largeFillPaintsWithinTheCap()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QSizeF, cell);
    QFETCH(bool, holes);
    const qreal dpi = m_w->dotsPerInch;
    const qreal scale = m_w->gPOF.scalaNaturale;
    // As on a screen: the picture's resolution is the sheet's.
    m_w->dotsPerInch = m_w->pixelCm() * 2.54;
    m_w->gPOF.scalaNaturale = 100;
    auto* solid = new CTipoFillBitmap(m_w->oggetto());
    solid->setFillBrush(QBrush(Qt::SolidPattern));
    m_w->bitmapFill.append(solid);

    auto* mesh = new CTipoMeshRec(m_floor, m_w, kTriMesh);
    const int L = columns + 1;
    for (int i = 0; i <= rows; ++i) {
        for (int j = 0; j <= columns; ++j) {
            mesh->vertici.append(QPointF(cell.width() * j, cell.height() * i));
            mesh->ztry.append(0);
        }
    }
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            // Holes: every other block of 10 x 50 cells is left out, but the
            // outer ring of cells keeps the outline whole.
            const bool ring = i == 0 || j == 0 || i == rows - 1 || j == columns - 1;
            if (holes && !ring && (i / 50 + j / 10) % 2 == 1)
                continue;
            const int a = i * L + j;
            for (const std::array<int, 3>& c : {std::array<int, 3>{a, a + 1, a + L},
                                               std::array<int, 3>{a + 1, a + L + 1, a + L}}) {
                auto* t = new TipoTryMesh(mesh);
                std::copy(c.begin(), c.end(), t->pointIndices);
                mesh->triMesh.append(t);
            }
        }
    }
    mesh->setIndexFill(m_w->bitmapFill.size() - 1, bitmap);
    mesh->setColoreArea(Qt::blue);
    mesh->setReticoloVisibile(false);
    mesh->setBordiVisibili(false);
    mesh->createSelectionPolygon();
    const QRectF box = mesh->shape().boundingRect();
    // The region reaches the far end, past the painter's 2^15 pixels.
    mesh->createClipRegion();
    QVERIFY(mesh->getClipRegion().contains(QPoint(int(box.right()) - 10, int(cell.height() / 2))));
    QVERIFY(!mesh->getClipRegion().contains(QPoint(int(box.right()) + 10, int(cell.height() / 2))));

    // Painted by the view, as the user sees it.
    GraphicsView* view = m_w->view();
    view->fitInView(mesh->mapRectToScene(box), Qt::KeepAspectRatio);
    QImage screen(view->viewport()->size(), QImage::Format_ARGB32);
    screen.fill(Qt::white);
    view->viewport()->render(&screen);
    const QImage capped = mesh->getImmagineRetino();
    QVERIFY(mesh->immagineAggiornata);
    QVERIFY(!capped.isNull());
    QVERIFY2(qint64(capped.width()) * capped.height() <= qint64(1) << 24 && capped.width() < 32768
                 && capped.height() < 32768,
             qPrintable(QStringLiteral("%1 x %2").arg(capped.width()).arg(capped.height())));
    // Inside the first block of cells, which is filled.
    const QPointF inside(std::min(500.0, box.width() / 2), std::min(500.0, box.height() / 2));
    // Looked at closely: the picture already made is drawn larger.
    const QPointF there = mesh->mapToScene(inside);
    view->fitInView(QRectF(there - QPointF(50, 50), QSizeF(100, 100)), Qt::KeepAspectRatio);
    screen.fill(Qt::white);
    view->viewport()->render(&screen);
    QCOMPARE(mesh->getImmagineRetino().cacheKey(), capped.cacheKey());
    const QColor seen = screen.pixelColor(view->mapFromScene(there));
    QVERIFY2(seen.blue() > 200 && seen.red() < 60 && seen.green() < 60, qPrintable(seen.name()));

    // Scaled down it covers what the triangles do, drawn at that size.
    const QSize small(64, std::max(16, qRound(64 * box.height() / box.width())));
    QImage expected(small, QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(small.width() / box.width(), small.height() / box.height());
        painter.translate(-box.topLeft());
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::blue);
        for (const TipoTryMesh* t : qAsConst(mesh->triMesh)) {
            painter.drawPolygon(QPolygonF({mesh->vertici.at(t->pointIndices[0]), mesh->vertici.at(t->pointIndices[1]),
                                           mesh->vertici.at(t->pointIndices[2])}));
        }
    }
    const QImage seenSmall = capped.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differing = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x)
            differing += std::abs(qAlpha(seenSmall.pixel(x, y)) - qAlpha(expected.pixel(x, y))) > 96 ? 1 : 0;
    }
    QVERIFY2(differing <= small.width() * small.height() / 50, qPrintable(QString::number(differing)));

    m_w->bitmapFill.removeAll(solid);
    delete solid;
    mesh->setIndexFill(0, undefined);
    m_w->dotsPerInch = dpi;
    m_w->gPOF.scalaNaturale = scale;
}

void TestCTipoMeshRecEditing::paintingShowsWireAndSelection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("wire");
    QTest::newRow("grid") << int(kGridMesh) << false << true;
    QTest::newRow("grid selected") << int(kGridMesh) << true << true;
    QTest::newRow("triangles") << int(kTriMesh) << false << true;
    QTest::newRow("no wire, no borders") << int(kGridMesh) << false << false;
}

void TestCTipoMeshRecEditing::paintingShowsWireAndSelection()
{
    QFETCH(int, kind);
    QFETCH(bool, selected);
    QFETCH(bool, wire);
    CTipoMeshRec* mesh = make(short(kind), 2, 2);
    mesh->setColorItem(Qt::blue);
    mesh->setReticoloVisibile(wire);
    mesh->setBordiVisibili(wire);
    mesh->setSelected(selected);
    QCOMPARE(mesh->isSelected(), selected);
    QImage image(220, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(10, 10);
        mesh->paint(&painter, nullptr, nullptr);
    }
    // Row 1 of the grid, and an edge of two triangles, run along x = 100.
    const auto inkAround = [&image](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.pixelColor(x + dx, y) != QColor(Qt::white))
                return image.pixelColor(x + dx, y);
        }
        return QColor(Qt::white);
    };
    const QColor middle = inkAround(110, 35);
    if (!wire) {
        QCOMPARE(middle, QColor(Qt::white));
        return;
    }
    if (selected) {
        QVERIFY2(middle.red() > 200 && middle.blue() < 100, qPrintable(middle.name()));
    } else {
        QVERIFY2(middle.blue() > middle.red() + 50, qPrintable(middle.name()));
        // Translucent: alpha 0.6 over white (twice where two triangles
        // share the edge).
        QVERIFY(middle.red() > 20);
    }
    // The outline, two pixels wide, lies on the box's left side.
    const QColor border = inkAround(10, 60);
    QVERIFY(border != QColor(Qt::white));
}

// --- grips ---

void TestCTipoMeshRecEditing::gripsOnEveryPoint_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("at");
    // 2 x 2 cells: rows of 3 points; row 1 runs from (100, 100) to (100, 0).
    QTest::newRow("grid 5: row 1, point 2") << int(kGridMesh) << 5 << QPointF(100, 0);
    QTest::newRow("grid 3: row 1, point 0") << int(kGridMesh) << 3 << QPointF(100, 100);
    QTest::newRow("grid 8: last") << int(kGridMesh) << 8 << QPointF(200, 0);
    QTest::newRow("triangles 5") << int(kTriMesh) << 5 << QPointF(100, 0);
}

void TestCTipoMeshRecEditing::gripsOnEveryPoint()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(QPointF, at);
    CTipoMeshRec* mesh = make(short(kind), 2, 2);
    mesh->ensureHandles();
    QCOMPARE(gripIndices(mesh), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    RectHandle* grip = gripOf(mesh, index);
    QVERIFY(grip);
    QCOMPARE(grip->pos(), at);
    QCOMPARE(grip->zValue(), 10000.0);
    QCOMPARE(mesh->totalHandles(), 9);
    // Moved points take their grips along on the next update.
    QVERIFY(mesh->setPuntoIndice(index, at + QPointF(3, 4)));
    mesh->updateHandles();
    QCOMPARE(grip->pos(), at + QPointF(3, 4));
    QPointF p;
    QVERIFY(!mesh->puntoIndice(9, p));
    QVERIFY(!mesh->puntoIndice(-1, p));
}

void TestCTipoMeshRecEditing::draggedGripMovesItsPoint()
{
    CTipoMeshRec* mesh = make(kGridMesh, 2, 2);
    mesh->addHandles();
    RectHandle* grip = gripOf(mesh, 5);
    QVERIFY(grip);
    grip->setCanMove(false);
    const QVector<double> heights = mesh->m_rigaGrid.at(1)->zgrid;
    mesh->handlePositionChange(QPointF(), QPointF(120, -30), grip);
    QCOMPARE(mesh->m_rigaGrid.at(1)->poly.at(2), QPointF(120, -30));
    QCOMPARE(mesh->m_rigaGrid.at(1)->zgrid, heights);
    QCOMPARE(grip->pos(), QPointF(120, -30));
    QCOMPARE(mesh->shape().boundingRect(), QRectF(0, -30, 200, 130));
    QCOMPARE(m_w->listaMeshModificate, QList<CTipoMeshRec*>({mesh}));
    mesh->handlePositionChange(QPointF(), QPointF(110, -20), grip);
    QCOMPARE(m_w->listaMeshModificate.size(), 1);

    // A grip that may snap lands on the vertex of a segment nearby.
    m_w->gPOG.aggancioVertici = true;
    auto* seg = new CTipoSegRec(QLineF(300, 300, 350, 300), m_floor, m_w);
    seg->setSelectableMovable();
    grip->setCanMove(true);
    mesh->handlePositionChange(QPointF(), QPointF(301, 301), grip);
    QCOMPARE(mesh->m_rigaGrid.at(1)->poly.at(2), QPointF(300, 300));
}

void TestCTipoMeshRecEditing::pointerDragRenewsTheRegion()
{
    CTipoMeshRec* mesh = make(kGridMesh, 2, 2);
    mesh->setIndexFill(0, bitmap);
    mesh->setSelected(true);
    // Its grips are drawn: their items, as the pointer makes them.
    mesh->ensureHandles();
    QVERIFY(gripOf(mesh, 8));
    mesh->createClipRegion();
    QVERIFY(!mesh->getClipRegion().contains(QPoint(240, 40)));
    viewPressAt(m_w, QPointF(200, 0));
    viewDragTo(m_w, QPointF(220, 20));
    viewDragTo(m_w, QPointF(250, 40));
    QCOMPARE(m_w->listaMeshModificate, QList<CTipoMeshRec*>({mesh}));
    viewReleaseAt(m_w, QPointF(250, 40));
    // The drag is a move step, whose refresh may put the mesh's origin
    // elsewhere: the vertex is where the pointer let it go on the sheet.
    QCOMPARE(mesh->mapToScene(mesh->m_rigaGrid.at(2)->poly.at(2)), QPointF(250, 40));
    QVERIFY(m_w->listaMeshModificate.isEmpty());
    QVERIFY(!mesh->immagineAggiornata);
    QVERIFY(mesh->getClipRegion().contains(mesh->mapFromScene(QPointF(240, 40)).toPoint()));
}

void TestCTipoMeshRecEditing::boundingRectWhileAGripMoves()
{
    CTipoMeshRec* mesh = make(kGridMesh, 1, 1);
    const QRectF box(0, 0, 200, 100);
    m_w->setMovingPhase(true);
    QCOMPARE(mesh->boundingRect(), box.adjusted(-100, -100, 100, 100));
    m_w->scene()->setFaseTracRect(true);
    QCOMPARE(mesh->boundingRect(), box);
    m_w->scene()->setFaseTracRect(false);
    m_w->scene()->setStocreandoOggetto(true);
    QCOMPARE(mesh->boundingRect(), box);
    m_w->scene()->setStocreandoOggetto(false);
    m_w->setMovingPhase(false);
    QCOMPARE(mesh->boundingRect(), box);
}

// A point of a filled, selected mesh over most of the view dragged with the
// pointer in two moves, let go, undone and redone: the view shows each state
// as a fresh paint does. While the outline's rectangle stays, a move, the
// release, the undo and the redo repaint round the point only, not the
// mesh's far corner.
void TestCTipoMeshRecEditing::gripDragShowsAsAFreshPaint_data()
{
    QTest::addColumn<short>("kind");
    QTest::addColumn<bool>("corner");
    QTest::addColumn<QPointF>("shift");
    QTest::newRow("triangles, a middle point") << short(kTriMesh) << false << QPointF(12, -9);
    QTest::newRow("grid, a middle point") << short(kGridMesh) << false << QPointF(-10, 14);
    QTest::newRow("triangles, a corner out") << short(kTriMesh) << true << QPointF(15, 18);
    QTest::newRow("grid, a corner in") << short(kGridMesh) << true << QPointF(-12, -16);
}

void TestCTipoMeshRecEditing::gripDragShowsAsAFreshPaint()
{
    QFETCH(short, kind);
    QFETCH(bool, corner);
    QFETCH(QPointF, shift);
    GraphicsView* view = m_w->view();
    QWidget* viewport = view->viewport();
    const QRectF shown = view->mapToScene(viewport->rect()).boundingRect();
    const QRectF within = shown.adjusted(shown.width() / 8, shown.height() / 8, -shown.width() / 8,
                                         -shown.height() / 8);
    const QPolygonF quad({within.topLeft(), within.bottomLeft(), within.bottomRight(), within.topRight()});
    CTipoMeshRec* mesh = make(kind, 6, 6, quad);
    mesh->setIndexFill(0, bitmap);
    mesh->setSelected(true);
    mesh->ensureHandles();
    const QPointF aim = corner ? within.bottomRight() : within.center();
    RectHandle* dragged = nullptr;
    for (QGraphicsItem* child : mesh->childItems()) {
        auto* grip = qgraphicsitem_cast<RectHandle*>(child);
        if (grip && (!dragged || QLineF(grip->scenePos(), aim).length() < QLineF(dragged->scenePos(), aim).length()))
            dragged = grip;
    }
    QVERIFY(dragged);
    const QPointF from = dragged->scenePos();
    const int index = dragged->index();
    const auto pointAt = [mesh, index] {
        QPointF p;
        return mesh->puntoIndice(index, p) ? mesh->mapToScene(p) : QPointF(1e9, 1e9);
    };
    QVERIFY(QLineF(from, aim).length() < within.width() / 6);
    const QPointF to = from + shift;
    const QPoint far = view->mapFromScene(within.topLeft() + QPointF(3, 3));
    settlePaint();
    const auto shows = [&](const char* step) {
        settlePaint();
        return ::screenMismatch(viewport, QStringLiteral("meshgrip"), QString::fromLatin1(step));
    };
    RepaintRecorder recorder(viewport);
    viewPressAt(m_w, from);
    const QString pressed = shows("pressed");
    viewDragTo(m_w, (from + to) / 2);
    const QString first = shows("first move");
    recorder.clear();
    viewDragTo(m_w, to);
    settlePaint();
    const bool moveRepainted = recorder.count() > 0;
    const bool moveReachedFar = recorder.region().contains(far);
    const QString moved = shows("second move");
    recorder.clear();
    // Let go before anything is checked: a failure must not leave the drag
    // open for the next case.
    viewReleaseAt(m_w, to);
    settlePaint();
    const bool releaseReachedFar = recorder.region().contains(far);
    QCOMPARE(pressed, QString());
    QCOMPARE(first, QString());
    QVERIFY(moveRepainted);
    QCOMPARE(moved, QString());
    if (!corner) {
        QVERIFY(!moveReachedFar);
        QVERIFY(!releaseReachedFar);
    }
    QCOMPARE(shows("let go"), QString());
    const QPointF dropped = pointAt();
    QVERIFY(QLineF(from, dropped).length() > 5);
    QVERIFY(m_w->listaMeshModificate.isEmpty());

    m_w->view()->setFocus();
    QWindow* window = m_w->windowHandle();
    // Each region read before the fresh paint that compares it.
    recorder.clear();
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    settlePaint();
    const bool undoReachedFar = recorder.region().contains(far);
    QCOMPARE(shows("undone"), QString());
    QVERIFY(QLineF(pointAt(), from).length() < 1e-6);
    recorder.clear();
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    settlePaint();
    const bool redoReachedFar = recorder.region().contains(far);
    QCOMPARE(shows("redone"), QString());
    QVERIFY(QLineF(pointAt(), dropped).length() < 1e-6);
    QVERIFY(corner || !undoReachedFar);
    QVERIFY(corner || !redoReachedFar);
}

// A selected mesh of thousands of points draws its grips: a band that
// goes on from the selection takes those within it all the same, as items
// of those alone.
void TestCTipoMeshRecEditing::largeMeshBandTakesItsGrips()
{
    CTipoMeshRec* mesh = make(kGridMesh, 50, 50);
    QVERIFY(mesh->numeroPunti() > ManiglieDipinte::kTutteComeOggetti);
    mesh->setSelected(true);
    QVERIFY(ManiglieDipinte::mostrate(mesh));
    QVERIFY(gripIndices(mesh).isEmpty());
    // Clear of every point by a centimetre.
    const QRectF within(-1, -1, 10, 6);
    QList<int> inside;
    for (int i = 0; i < mesh->numeroPunti(); ++i) {
        QPointF p;
        QVERIFY(mesh->puntoIndice(i, p));
        if (within.contains(mesh->mapToScene(p)))
            inside.append(i);
    }
    QVERIFY(inside.size() >= 4);
    QPainterPath band;
    band.addRect(within);
    m_w->scene()->selezionaManiglieNellaBanda(band);
    QCOMPARE(gripIndices(mesh), inside);
    QList<int> taken;
    for (QGraphicsItem* child : mesh->childItems()) {
        if (child->isSelected() && qgraphicsitem_cast<RectHandle*>(child))
            taken.append(static_cast<RectHandle*>(child)->index());
    }
    std::sort(taken.begin(), taken.end());
    QCOMPARE(taken, inside);
}

// A point of such a mesh dragged by the pointer, its grips gone with the
// selection: the undo and the redo move the point through one grip item,
// not one for every point.
void TestCTipoMeshRecEditing::largeMeshUndoMakesOneGrip()
{
    GraphicsView* view = m_w->view();
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    // Three views wide: its points are some 20 pixels apart, the middle
    // one at the view's middle.
    const QRectF within = shown.adjusted(-shown.width(), -shown.height(), shown.width(), shown.height());
    const QPolygonF quad({within.topLeft(), within.bottomLeft(), within.bottomRight(), within.topRight()});
    CTipoMeshRec* mesh = make(kTriMesh, 50, 50, quad);
    mesh->setSelected(true);
    QVERIFY(ManiglieDipinte::mostrate(mesh));
    const int index = 25 * 51 + 25;
    const auto pointAt = [mesh, index] {
        QPointF p;
        return mesh->puntoIndice(index, p) ? mesh->mapToScene(p) : QPointF(1e9, 1e9);
    };
    const QPointF from = pointAt();
    const QPointF to = from + view->mapToScene(QPoint(6, 4)) - view->mapToScene(QPoint(0, 0));
    // The press makes the grips round it and takes the point's.
    viewPressAt(m_w, from);
    QVERIFY(gripOf(mesh, index));
    viewDragTo(m_w, to);
    viewReleaseAt(m_w, to);
    const QPointF dropped = pointAt();
    QVERIFY(QLineF(dropped, to).length() < 1);
    QVERIFY(gripIndices(mesh).size() < 10);
    m_w->scene()->clearSelection();
    settlePaint();
    QVERIFY(gripIndices(mesh).isEmpty());
    m_w->undoStack->undo();
    QVERIFY(QLineF(pointAt(), from).length() < 1e-6);
    QCOMPARE(gripIndices(mesh), QList<int>({index}));
    m_w->undoStack->redo();
    QVERIFY(QLineF(pointAt(), dropped).length() < 1e-6);
    QCOMPARE(gripIndices(mesh), QList<int>({index}));
}

// --- snapping ---

void TestCTipoMeshRecEditing::snapping_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("vertexSnap");
    QTest::addColumn<QPointF>("probe");
    QTest::addColumn<bool>("snaps");
    QTest::addColumn<QPointF>("expected");
    // The mesh stands at (1000, 0): its point (100, 0) is (1100, 0) in the scene.
    QTest::newRow("near a point") << int(kGridMesh) << true << QPointF(1103, 2) << true << QPointF(1100, 0);
    QTest::newRow("vertex snap off") << int(kGridMesh) << false << QPointF(1103, 2) << false
                                     << QPointF(1103, 2);
    QTest::newRow("exactly the tolerance in x")
        << int(kGridMesh) << true << QPointF(1105, 0) << false << QPointF(1105, 0);
    QTest::newRow("far") << int(kGridMesh) << true << QPointF(1150, 50) << false << QPointF(1150, 50);
    // Imported models are triangle meshes: they snap at their vertices.
    QTest::newRow("triangles, near a vertex")
        << int(kTriMesh) << true << QPointF(1103, 2) << true << QPointF(1100, 0);
    QTest::newRow("triangles, vertex snap off")
        << int(kTriMesh) << false << QPointF(1103, 2) << false << QPointF(1103, 2);
    QTest::newRow("triangles, far") << int(kTriMesh) << true << QPointF(1150, 50) << false
                                    << QPointF(1150, 50);
}

void TestCTipoMeshRecEditing::snapping()
{
    QFETCH(int, kind);
    QFETCH(bool, vertexSnap);
    QFETCH(QPointF, probe);
    QFETCH(bool, snaps);
    QFETCH(QPointF, expected);
    CTipoMeshRec* mesh = make(short(kind), 2, 2);
    mesh->setPos(1000, 0);
    m_w->gPOG.aggancioVertici = vertexSnap;
    TipoSelezione found = kNulla;
    QCOMPARE(mesh->findSnap(found, QPointF(), probe, 5), snaps);
    QCOMPARE(probe, expected);
    QCOMPARE(found, snaps ? kEstremo1 : kNulla);
    // Out of the scene nothing snaps.
    CTipoMeshRec loose(mesh, nullptr);
    QPointF p(1100, 0);
    QVERIFY(!loose.findSnap(found, QPointF(), p, 5));
}

void TestCTipoMeshRecEditing::sceneSnapsToTheGridPoints()
{
    quietDrawingWindow(*m_w);
    m_w->modoDisegno = false;
    m_w->gPOG.aggancioVertici = true;
    CTipoMeshRec* mesh = make(kGridMesh, 2, 2);
    mesh->setPos(400, 0);
    mesh->setTransform(QTransform().rotate(90));
    TipoSelezione kind = kNulla;
    // Point (100, 50) of the mesh, turned a quarter, lies at (350, 100).
    const QPointF p = m_w->scene()->aggiustaPunto(QPointF(0, 0), QPointF(351, 98), kind, nullptr, 1);
    QCOMPARE(p, QPointF(350, 100));
    QCOMPARE(kind, kEstremo1);
}

// --- selection ---

void TestCTipoMeshRecEditing::selectionBookkeeping()
{
    CTipoMeshRec* a = make(kGridMesh, 1, 1);
    CTipoMeshRec* b = make(kTriMesh, 1, 1, kQuad.translated(300, 0));
    m_w->m_list_currentSelection.clear();
    a->setSelected(true);
    QCOMPARE(m_w->m_statoSelezione, kMesh);
    QCOMPARE(m_w->m_list_currentSelection, QList<CTipiElementi*>({a}));
    QVERIFY(!m_w->aggiornaSubito3D);
    b->setSelected(true);
    QCOMPARE(m_w->m_statoSelezione, kMista);
    a->setSelected(false);
    QCOMPARE(m_w->m_statoSelezione, kMista);
    QCOMPARE(m_w->m_list_currentSelection, QList<CTipiElementi*>({b}));
    b->setSelected(false);
    QCOMPARE(m_w->m_statoSelezione, kNessuna);
    QVERIFY(m_w->m_list_currentSelection.isEmpty());
    m_w->aggiornaSubito3D = true;
}

void TestCTipoMeshRecEditing::selectionRaise_data()
{
    QTest::addColumn<qreal>("z");
    QTest::addColumn<qreal>("raised");
    QTest::newRow("5") << 5.0 << 1000005.0;
    QTest::newRow("0.3 back exactly") << 0.3 << 0.3 + kzValueInAlto;
    QTest::newRow("already above") << 200000.0 << 200000.0;
}

void TestCTipoMeshRecEditing::selectionRaise()
{
    QFETCH(qreal, z);
    QFETCH(qreal, raised);
    CTipoMeshRec* mesh = make(kGridMesh, 1, 1);
    mesh->setZValue(z);
    mesh->setSelected(true);
    QCOMPARE(mesh->zValue(), raised);
    mesh->setSelected(false);
    QCOMPARE(mesh->zValue(), z > 100000 ? z - kzValueInAlto : z);
}

void TestCTipoMeshRecEditing::selectionRefused_data()
{
    QTest::addColumn<bool>("zoomWindow");
    QTest::addColumn<bool>("inObject");
    QTest::newRow("zoom window") << true << false;
    QTest::newRow("inside an object") << false << true;
}

void TestCTipoMeshRecEditing::selectionRefused()
{
    QFETCH(bool, zoomWindow);
    QFETCH(bool, inObject);
    CTipoMeshRec* mesh = make(kGridMesh, 1, 1);
    if (inObject) {
        auto* object = new CTipoObjRec(m_floor, m_w);
        mesh->setParentItem(object);
    }
    if (zoomWindow)
        m_w->scene()->sceneMode = kZoomWindow;
    m_w->m_list_currentSelection.clear();
    mesh->setSelected(true);
    QVERIFY(!mesh->isSelected());
    QCOMPARE(mesh->zValue(), 5.0);
    QVERIFY(m_w->m_list_currentSelection.isEmpty());
}

void TestCTipoMeshRecEditing::groupFollowsOnlyDuringThePress()
{
    CTipoMeshRec* a = make(kGridMesh, 1, 1);
    auto* seg = new CTipoSegRec(QLineF(300, 300, 350, 300), m_floor, m_w);
    seg->setSelectableMovable();
    const QPointF segStart = seg->getP1Scene();
    a->setSelected(true);
    seg->setSelected(true);
    viewDragPath(m_w, {QPointF(100, 50), QPointF(110, 50), QPointF(130, 50)});
    const QPointF moved = a->pos();
    QVERIFY(moved.x() > 0);
    QCOMPARE(seg->getP1Scene(), segStart + moved);
    // A later move (an undo, a command) moves the mesh alone.
    a->setPos(a->pos() + QPointF(0, 40));
    QCOMPARE(seg->getP1Scene(), segStart + moved);
}

void TestCTipoMeshRecEditing::snapshotPutsThePointsBack()
{
    CTipoMeshRec* grid = make(kGridMesh, 2, 1);
    CTipoMeshRec* triangles = make(kTriMesh, 1, 1);
    grid->m_rigaGrid.at(0)->zgrid[1] = 7;
    const GeometrySnapshot gridBefore(grid);
    const GeometrySnapshot trianglesBefore(triangles);
    const QPolygonF row = grid->m_rigaGrid.at(0)->poly;
    const QVector<QPointF> vertices = triangles->vertici;
    grid->m_rigaGrid.at(0)->poly[1] = QPointF(-40, -40);
    grid->m_rigaGrid.at(0)->zgrid[1] = 70;
    grid->setPos(9, 9);
    triangles->vertici[2] = QPointF(500, 500);
    triangles->ztry[2] = 3;
    gridBefore.restore();
    trianglesBefore.restore();
    QCOMPARE(grid->m_rigaGrid.at(0)->poly, row);
    QCOMPARE(grid->m_rigaGrid.at(0)->zgrid.at(1), 7.0);
    QCOMPARE(grid->pos(), QPointF());
    QCOMPARE(grid->shape().boundingRect(), QRectF(0, 0, 200, 100));
    QCOMPARE(triangles->vertici, vertices);
    QCOMPARE(triangles->ztry.at(2), 0.0);
}

QTEST_MAIN(TestCTipoMeshRecEditing)
#include "tst_ctipomeshrec_editing.moc"
