// A filled mesh read from its file, one of its points dragged by its grip
// with the mouse in the window's plan view, the drag undone and redone with
// the keys: the points are where the hand left them, the region and fill
// picture the mesh keeps are those it would build afresh, and the pixels on
// screen equal a fresh full repaint of the view.
#include <array>
#include <cmath>
#include <limits>

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "elements/bandedlines.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/manigliedipinte.h"
#include "elements/recthandle.h"
#include "io/cserialize.h"
#include "controllopasso.h"
#include "mainwindow.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"

namespace {

// A mesh of many points draws its grips itself.
constexpr int kLargeColumns = 70;
constexpr int kLargeRows = 40;
constexpr qreal kCell = 20;

// A mesh of columns x rows cells of kCell cm, each a little off the
// square so that no edge is straight, the triangle kind two triangles a
// cell, filled; placed on its first point, as the program places meshes.
CTipoMeshRec* meshOf(MainWindow& w, short kind, int columns, int rows)
{
    auto* mesh = new CTipoMeshRec(w.currentLayer(), &w, kind);
    mesh->m_tipoMesh = kind;
    const auto at = [](int i, int j) {
        return QPointF(j * kCell + 3 * std::sin(1.3 * i + 0.7 * j), i * kCell + 3 * std::cos(0.9 * i - 1.1 * j));
    };
    if (kind == kGridMesh) {
        for (int i = 0; i <= rows; ++i) {
            auto* row = new RigaGridQObject;
            for (int j = 0; j <= columns; ++j) {
                row->poly.append(at(i, j));
                row->zgrid.append(i + j);
            }
            mesh->m_rigaGrid.append(row);
        }
    } else {
        const int L = columns + 1;
        for (int i = 0; i <= rows; ++i) {
            for (int j = 0; j <= columns; ++j) {
                mesh->vertici.append(at(i, j));
                mesh->ztry.append(i + j);
            }
        }
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                const int a = i * L + j;
                for (const auto& c : {std::array<int, 3>{a, a + 1, a + L}, std::array<int, 3>{a + 1, a + L + 1, a + L}}) {
                    auto* t = new TipoTryMesh;
                    std::copy(c.begin(), c.end(), t->pointIndices);
                    mesh->triMesh.append(t);
                }
            }
        }
    }
    mesh->setSelectableMovable();
    mesh->setIndexFill(1, bitmap);
    mesh->aggiornaPos();
    mesh->createSelectionPolygon();
    return mesh;
}

QVector<QPointF> pointsOf(const CTipoMeshRec* mesh)
{
    QVector<QPointF> points;
    if (mesh->m_tipoMesh == kGridMesh) {
        for (const RigaGridQObject* row : mesh->m_rigaGrid) {
            for (const QPointF& p : row->poly)
                points.append(mesh->mapToScene(p));
        }
    } else {
        for (const QPointF& p : mesh->vertici)
            points.append(mesh->mapToScene(p));
    }
    return points;
}

int gripsOf(const QGraphicsItem* item)
{
    int count = 0;
    for (const QGraphicsItem* child : item->childItems())
        count += qgraphicsitem_cast<const RectHandle*>(child) ? 1 : 0;
    return count;
}

const RectHandle* gripAt(const QGraphicsItem* item, int index)
{
    for (const QGraphicsItem* child : item->childItems()) {
        const auto* grip = qgraphicsitem_cast<const RectHandle*>(child);
        if (grip && grip->index() == index)
            return grip;
    }
    return nullptr;
}

// The points that differ by more than rounding.
QList<int> movedBetween(const QVector<QPointF>& a, const QVector<QPointF>& b)
{
    QList<int> moved;
    for (int i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (QLineF(a.at(i), b.at(i)).length() > 1e-6)
            moved.append(i);
    }
    return moved;
}

} // namespace

class TestMeshGripRepaint : public QObject
{
    Q_OBJECT

private slots:
    void gripDraggedUndoneRedone_data();
    void gripDraggedUndoneRedone();

private:
    // The screen against a fresh repaint, and, but while a point is being
    // dragged (the region follows at the release), the region and fill
    // picture the mesh keeps against those it builds afresh (which it then
    // keeps).
    void check(const char* step, bool dragging = false);

    MainWindow* m_w = nullptr;
    CTipoMeshRec* m_mesh = nullptr;
    QString m_tag;
    bool m_bands = false;
};

void TestMeshGripRepaint::check(const char* step, bool dragging)
{
    settlePaint();
    QWidget* viewport = m_w->view()->viewport();
    const QImage before = shownPixels(viewport);
    // Repainted by the one painter: what the bands drew must equal it.
    const int minimum = BandedLines::minimumLines();
    if (m_bands)
        BandedLines::setMinimumLines(std::numeric_limits<int>::max());
    const QImage after = freshPixels(viewport);
    BandedLines::setMinimumLines(minimum);
    const QString mismatch =
        pixelMismatch(before, after, QStringLiteral("meshgrip-%1-%2").arg(m_tag, step), step);
    if (!mismatch.isEmpty())
        QFAIL(qPrintable(mismatch));
    if (dragging)
        return;
    const QRegion kept = m_mesh->getClipRegion();
    const QImage keptPicture = m_mesh->getImmagineRetino();
    QVERIFY2(m_mesh->immagineAggiornata, step);
    m_mesh->createClipRegion();
    QVERIFY2((kept ^ m_mesh->getClipRegion()).isEmpty(), step);
    m_mesh->creaImmagineRetino();
    QVERIFY2(!keptPicture.isNull(), step);
    QVERIFY2(keptPicture == m_mesh->getImmagineRetino(), step);
}

void TestMeshGripRepaint::gripDraggedUndoneRedone_data()
{
    QTest::addColumn<int>("kind");
    // Row, column of the point dragged, and the drag in pixels.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // Every mesh of the view painted on threads, band by band, against a
    // fresh repaint by the one painter.
    QTest::addColumn<bool>("bands");
    constexpr int C = 30;
    constexpr int R = 20;
    QTest::newRow("triangles, inside") << int(kTriMesh) << 7 << 11 << QPoint(9, -6) << C << R << false;
    // Past its neighbours: its triangles turn over.
    QTest::newRow("triangles, across its neighbours")
        << int(kTriMesh) << 12 << 20 << QPoint(70, 45) << C << R << false;
    // The outline's rectangle grows: the fill picture is made afresh.
    QTest::newRow("triangles, out of the edge")
        << int(kTriMesh) << 0 << 15 << QPoint(5, -40) << C << R << false;
    QTest::newRow("triangles, along the edge")
        << int(kTriMesh) << R << 9 << QPoint(12, -3) << C << R << false;
    QTest::newRow("grid, inside") << int(kGridMesh) << 9 << 4 << QPoint(-8, 11) << C << R << false;
    QTest::newRow("grid, across its neighbours")
        << int(kGridMesh) << 15 << 25 << QPoint(-50, -60) << C << R << false;
    // Past the points a mesh makes grip items for: it draws the grips.
    constexpr int LC = kLargeColumns;
    constexpr int LR = kLargeRows;
    QTest::newRow("large triangles, inside")
        << int(kTriMesh) << 20 << 35 << QPoint(9, -6) << LC << LR << false;
    QTest::newRow("large triangles, a corner out")
        << int(kTriMesh) << 0 << LC << QPoint(7, -9) << LC << LR << false;
    QTest::newRow("large grid, across its neighbours")
        << int(kGridMesh) << 21 << 33 << QPoint(-50, -60) << LC << LR << false;
    QTest::newRow("large triangles, inside, on threads")
        << int(kTriMesh) << 20 << 35 << QPoint(9, -6) << LC << LR << true;
    QTest::newRow("large triangles, a corner out, on threads")
        << int(kTriMesh) << 0 << LC << QPoint(7, -9) << LC << LR << true;
}

void TestMeshGripRepaint::gripDraggedUndoneRedone()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QPoint, by);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, bands);
    m_bands = bands;
    const int minimum = BandedLines::minimumLines();
    const auto restore = qScopeGuard([minimum] { BandedLines::setMinimumLines(minimum); });
    if (bands)
        BandedLines::setMinimumLines(1);
    m_tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    m_tag.remove(QLatin1Char(','));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("mesh.vltc"));
    {
        MainWindow source;
        meshOf(source, short(kind), columns, rows);
        QVERIFY(CSerialize::saveGraphics(file, &source));
    }
    MainWindow w;
    m_w = &w;
    w.resize(1280, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.loadFile(file));
    // Active again after the reader's box: the keys reach its shortcuts.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    quietDrawingWindow(w);
    w.gPOG.assiMsVisibili = false;
    for (QGraphicsItem* item : w.currentLayer()->childItems()) {
        if ((m_mesh = qgraphicsitem_cast<CTipoMeshRec*>(item)))
            break;
    }
    QVERIFY(m_mesh);
    // Grips 30 pixels apart (those of a large mesh 12), the whole mesh in
    // view.
    w.view()->setScala(1.5);
    w.view()->centerOn(m_mesh->sceneBoundingRect().center());
    for (const char* name : {"toolButton_Disegna", "toolButton_Mesh", "toolButton_Freccia"})
        QTest::mouseClick(w.findChild<QToolButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    CHECK("opened");

    const QVector<QPointF> start = pointsOf(m_mesh);
    const int index = row * (columns + 1) + column;
    const QPointF point = start.at(index);
    // Inside a cell beside it, clear of every grip.
    const int inner = std::min(row, rows - 1) * (columns + 1) + std::min(column, columns - 1);
    const QPointF inside = (start.at(inner) + start.at(inner + 1) + start.at(inner + columns + 1)
                            + start.at(inner + columns + 2))
                           / 4;
    QTest::mouseMove(w.view()->viewport(), w.view()->mapFromScene(inside));
    viewPressAt(&w, inside);
    viewReleaseAt(&w, inside);
    QVERIFY(m_mesh->isSelected());
    CHECK("picked");
    // Every mesh draws its grips, the small ones too.
    const bool drawsGrips = true;
    QVERIFY(ManiglieDipinte::mostrate(m_mesh));
    if (drawsGrips) {
        // Grip items only near the pointer, and the view as a grip item at
        // every point paints it.
        QVERIFY(gripsOf(m_mesh) < 10);
        QWidget* viewport = w.view()->viewport();
        const QImage drawn = shownPixels(viewport);
        for (int i = 0; i < m_mesh->numeroPunti(); ++i)
            QVERIFY(ManiglieDipinte::manigliaDi(m_mesh, i));
        QCOMPARE(gripsOf(m_mesh), m_mesh->numeroPunti());
        const QString mismatch = pixelMismatch(drawn, freshPixels(viewport),
                                               QStringLiteral("meshgrip-%1-items").arg(m_tag), "grip items");
        if (!mismatch.isEmpty())
            QFAIL(qPrintable(mismatch));
        // Let go, its grip items go; picked again, it draws them.
        m_mesh->setSelected(false);
        settlePaint();
        QCOMPARE(gripsOf(m_mesh), 0);
        viewPressAt(&w, inside);
        viewReleaseAt(&w, inside);
        QVERIFY(m_mesh->isSelected());
        QVERIFY(ManiglieDipinte::mostrate(m_mesh));
        CHECK("picked again");
    }
    const QRegion region = m_mesh->getClipRegion();
    const QImage picture = m_mesh->getImmagineRetino();

    const QPoint from = w.view()->mapFromScene(point);
    // The grip moves as far as the pointer does.
    const QPointF to = point + (w.view()->mapToScene(from + by) - w.view()->mapToScene(from));
    QTest::mouseMove(w.view()->viewport(), from);
    if (drawsGrips) {
        // The pointer coming onto the point, past the press's dead time:
        // its grip item stands there before the pointer reaches it, and is
        // hovered.
        w.scene()->m_firstClickTime = 0;
        for (const QPoint& at : {from + QPoint(5, 0), from}) {
            QWidget* viewport = w.view()->viewport();
            QMouseEvent move(QEvent::MouseMove, at, viewport->window()->mapFromGlobal(viewport->mapToGlobal(at)),
                             viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w.view()->viewport(), &move);
        }
        const RectHandle* grip = gripAt(m_mesh, index);
        QVERIFY(grip);
        QVERIFY(grip->hover());
        CHECK("hovered");
    }
    viewPressAt(&w, point);
    for (int k = 1; k <= 8; ++k)
        viewDragTo(&w, w.view()->mapToScene(from + by * k / 8));
    check("dragged", true);
    if (QTest::currentTestFailed())
        return;
    viewReleaseAt(&w, w.view()->mapToScene(from + by));
    const QVector<QPointF> dragged = pointsOf(m_mesh);
    QCOMPARE(movedBetween(start, dragged), QList<int>({index}));
    QVERIFY(QLineF(dragged.at(index), to).length() < 1e-6);
    CHECK("released");
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Muovi elementi"));

    QTest::keyClick(w.view()->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(movedBetween(start, pointsOf(m_mesh)).isEmpty());
    // The region and the fill are those of the mesh as it was.
    settlePaint();
    QVERIFY((region ^ m_mesh->getClipRegion()).isEmpty());
    QVERIFY(picture == m_mesh->getImmagineRetino());
    CHECK("undone");

    QTest::keyClick(w.view()->viewport(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(movedBetween(start, pointsOf(m_mesh)), QList<int>({index}));
    QVERIFY(QLineF(pointsOf(m_mesh).at(index), to).length() < 1e-6);
    CHECK("redone");
}

VELTOCAD_TEST_MAIN(TestMeshGripRepaint)
#include "tst_meshgriprepaint.moc"
