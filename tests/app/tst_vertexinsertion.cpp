// New vertices on the sides of polygons: from selected grips and at a
// clicked point, each undoable.
#include <QUndoStack>

#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/recthandle.h"
#include "mainwindow.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// Rows must stream exactly the type their column was declared with, and this gives a braced list
// of points the type QPolygonF.
QPolygonF poly(const QVector<QPointF>& points)
{
    return QPolygonF(points);
}

// The first vertex is not repeated at the end: four vertices, indices 0 to 3, and the closing side
// 3-0 is implied.
const QPolygonF kSquare(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});

// A polygon on the current floor with one grip per vertex.
CTipoSolSpezRec* polygonWithGrips(MainWindow& w, const QPolygonF& vertices)
{
    // Selecting with the polygon kind chosen: its grips may be picked.
    w.modoDisegno = false;
    // A button that is not checkable ignores setChecked(true), so this has to come first.
    w.ui->toolButton_Poligoni->setCheckable(true);
    w.ui->toolButton_Poligoni->setChecked(true);
    auto* polygon = new CTipoSolSpezRec(w.currentLayer(), &w);
    polygon->setPolygon(vertices);
    polygon->setFlag(QGraphicsItem::ItemIsSelectable, true);
    for (int i = 0; i < vertices.size(); ++i)
        new RectHandle(i, vertices.at(i), polygon);
    return polygon;
}

// Finds the visible grip of that index, or null. The tests use the result unchecked, so they must
// ask for an index that has a visible grip. Hidden grips are passed over because childItems()
// lists them too.
RectHandle* grip(CTipoSolSpezRec* polygon, int index)
{
    const QList<QGraphicsItem*> children = polygon->childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() == QGraphicsItem::UserType + TYPE_HANDLE && child->isVisible()
            && static_cast<RectHandle*>(child)->index() == index)
            return static_cast<RectHandle*>(child);
    }
    return nullptr;
}

// Every visible grip's index with its position, in index order: grip i
// stands on vertex i.
bool gripsFollowVertices(CTipoSolSpezRec* polygon)
{
    // Grips are children of the polygon, so their pos() is in the same coordinates as its vertices
    // and the comparison holds wherever the polygon stands.
    const QPolygonF poly = polygon->polygon();
    int visible = 0;
    const QList<QGraphicsItem*> children = polygon->childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() != QGraphicsItem::UserType + TYPE_HANDLE || !child->isVisible())
            continue;
        ++visible;
        const int i = static_cast<RectHandle*>(child)->index();
        if (i < 0 || i >= poly.size() || child->pos() != poly.at(i))
            return false;
    }
    // A grip missing or left over makes the count differ from the number of vertices, even when
    // those found stand correctly.
    return visible == poly.size();
}

} // namespace

// Each test builds its own MainWindow, so selection, undo stack and elements do not carry over
// from one to the next.
class TestVertexInsertion : public QObject
{
    Q_OBJECT

private slots:
    void fromSelectedGrips_data();
    void fromSelectedGrips();
    void heightsTakeTheMean();
    void contourEndsMoveAndComeBack();
    void gripsOfOtherKindsAddNothing();
    void atClickedPoint();
};

void TestVertexInsertion::fromSelectedGrips_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QPolygonF>("expected");

    QTest::newRow("grip 1: side 1-2")
        << QList<int>{1}
        << poly({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(100, 100), QPointF(0, 100)});
    // Vertex 3 has no following vertex, so side 2-3 is split: the mean of (100, 100) and (0, 100)
    // is (50, 100), which takes index 3 and moves the old last vertex to 4.
    QTest::newRow("last grip looks back")
        << QList<int>{3}
        << poly({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(50, 100), QPointF(0, 100)});
    QTest::newRow("first grip: side 0-1")
        << QList<int>{0}
        << poly({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
    // Both midpoints belong to the sides of the original outline. Once (50, 0) is in at index 1,
    // old vertex 2 stands at 3, and its midpoint (50, 100) has to land at index 4.
    QTest::newRow("two grips, each its side") << QList<int>{0, 2}
                                              << poly({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0),
                                                       QPointF(100, 100), QPointF(50, 100), QPointF(0, 100)});
}

void TestVertexInsertion::fromSelectedGrips()
{
    QFETCH(QList<int>, selected);
    QFETCH(QPolygonF, expected);

    MainWindow w;
    CTipoSolSpezRec* polygon = polygonWithGrips(w, kSquare);
    for (int i : selected)
        grip(polygon, i)->setSelected(true);
    // Drops whatever the setup pushed, so the count below is that of the insertion alone.
    w.undoStack->clear();

    w.scene()->addVertexSelectedElements();
    QCOMPARE(polygon->polygon(), expected);
    QVERIFY(gripsFollowVertices(polygon));
    // One step on the stack even for two grips: a single undo must take back both vertices.
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Aggiungi vertici"));
    QVERIFY(w.isWindowModified());
    // The new grips and the polygon are what is selected now.
    QVERIFY(polygon->isSelected());

    // The grips are checked again in both directions, since outline and grips could come apart on
    // an undo even when the outline is right.
    w.undoStack->undo();
    QCOMPARE(polygon->polygon(), kSquare);
    QVERIFY(gripsFollowVertices(polygon));
    w.undoStack->redo();
    QCOMPARE(polygon->polygon(), expected);
    QVERIFY(gripsFollowVertices(polygon));
}

void TestVertexInsertion::heightsTakeTheMean()
{
    MainWindow w;
    CTipoSolSpezRec* polygon = polygonWithGrips(w, kSquare);
    polygon->mz = {100, 200, 300, 400};
    grip(polygon, 0)->setSelected(true);
    w.scene()->addVertexSelectedElements();
    // The new vertex lies between heights 100 and 200 and gets (100 + 200) / 2 = 150, at the same
    // index 1 as in the outline, so heights and vertices stay paired.
    QCOMPARE(polygon->mz, (QVector<qreal>{100, 150, 200, 300, 400}));
    w.undoStack->undo();
    QCOMPARE(polygon->mz, (QVector<qreal>{100, 200, 300, 400}));

    // Without heights none is made up.
    CTipoSolSpezRec* flat = polygonWithGrips(w, kSquare);
    flat->mz.clear();
    // The first polygon is still in the scene; a grip of it left selected would take part in the
    // next insertion.
    w.scene()->clearSelection();
    grip(flat, 1)->setSelected(true);
    w.scene()->addVertexSelectedElements();
    QCOMPARE(flat->polygon().size(), 5);
    QVERIFY(flat->mz.isEmpty());
}

void TestVertexInsertion::contourEndsMoveAndComeBack()
{
    MainWindow w;
    QPolygonF twoSquares = kSquare;
    // The loop runs over kSquare while twoSquares grows, so appending does not disturb the
    // iteration. The second square gets vertices 4 to 7.
    for (const QPointF& p : kSquare)
        twoSquares.append(p + QPointF(200, 0));
    CTipoSolSpezRec* polygon = polygonWithGrips(w, twoSquares);
    polygon->setIsSimple(false);
    polygon->m_listCountour = {4};
    grip(polygon, 1)->setSelected(true);
    w.scene()->addVertexSelectedElements();
    // The vertex goes in at index 2, before the second contour, whose start therefore moves from 4
    // to 5. Left at 4, it would count the last vertex of the first square to the second.
    QCOMPARE(polygon->m_listCountour, QVector<int>{5});
    QCOMPARE(polygon->polygon().at(2), QPointF(100, 50));
    w.undoStack->undo();
    QCOMPARE(polygon->m_listCountour, QVector<int>{4});
    QCOMPARE(polygon->polygon(), twoSquares);
}

void TestVertexInsertion::gripsOfOtherKindsAddNothing()
{
    MainWindow w;
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), w.currentLayer(), &w);
    // The grip at the segment's end is of the same class as a polygon's grips, so what it belongs
    // to must decide whether a vertex is added.
    auto* segGrip = new RectHandle(1, QPointF(100, 0), seg);
    segGrip->setSelected(true);
    w.undoStack->clear();
    w.scene()->addVertexSelectedElements();
    QCOMPARE(seg->line(), QLineF(0, 0, 100, 0));
    // Nothing may be pushed at all: a command without effect would still leave the user an empty
    // undo step.
    QCOMPARE(w.undoStack->count(), 0);
}

void TestVertexInsertion::atClickedPoint()
{
    MainWindow w;
    CTipoSolSpezRec* polygon = polygonWithGrips(w, kSquare);
    polygon->setPos(10, 20);
    w.undoStack->clear();
    w.scene()->clearSelection();

    // The point is in scene coordinates: (40, 20) less the polygon's position (10, 20) is (30, 0),
    // on side 0-1. It enters there as clicked, not at the middle (50, 0).
    w.scene()->addVertexElement(polygon, 0, QPointF(40, 20));
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Aggiungi punto"));
    QCOMPARE(polygon->polygon().size(), 5);
    QCOMPARE(polygon->polygon().at(1), QPointF(30, 0));
    QVERIFY(gripsFollowVertices(polygon));
    QVERIFY(grip(polygon, 1)->isSelected());

    w.undoStack->undo();
    QCOMPARE(polygon->polygon(), kSquare);
    QVERIFY(gripsFollowVertices(polygon));

    // On the last vertex the point goes on the side before it.
    w.undoStack->redo();
    // After the redo there are five vertices and index 4 is the last, (0, 100). The click (10, 60)
    // becomes (0, 40) in the polygon and takes index 4, not 5. Its coordinates are kept as
    // clicked, without being moved onto the side.
    w.scene()->addVertexElement(polygon, 4, QPointF(10, 60));
    QCOMPARE(polygon->polygon().at(4), QPointF(0, 40));
    QCOMPARE(polygon->polygon().size(), 6);
    QVERIFY(gripsFollowVertices(polygon));
}

VELTOCAD_TEST_MAIN(TestVertexInsertion)
#include "tst_vertexinsertion.moc"
