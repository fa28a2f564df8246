// The vertex steps on a polygon that lies in no scene: the element alone
// takes the new vertex with its grip, and undo gives the outline, the
// heights and the grips back as they were.
#include <QUndoStack>
#include <QtTest>

#include <memory>

#include "document/documento.h"
#include "elements/ctiposolspezrec.h"
#include "elements/recthandle.h"
#include "scene/addvertexcommand.h"
#include "scene/addvertexelementcommand.h"
#include "testenvironment.h"

namespace {

// The visible grips' indexes, in child order.
QList<int> grips(QGraphicsItem* element)
{
    QList<int> out;
    for (QGraphicsItem* child : element->childItems()) {
        // The cast gives null for children that are not grips, and hidden grips are left out of
        // the result.
        if (auto* grip = qgraphicsitem_cast<RectHandle*>(child); grip && grip->isVisible())
            out.append(grip->index());
    }
    // Sorted by index, so a grip added last among the children does not upset the comparison.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// Each row inserts one vertex, either from a grip or at a given point of a side, and then goes
// through undo and redo.
class TestVerticiLato : public QObject
{
    Q_OBJECT

private slots:
    void withoutScene_data();
    void withoutScene();
};

void TestVerticiLato::withoutScene_data()
{
    QTest::addColumn<bool>("atPoint");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPolygonF>("inserted");
    QTest::addColumn<QVector<qreal>>("heights");
    const QPointF a(0, 0), b(100, 0), c(100, 100), d(0, 100);
    // Grip 1 is at b, so the new vertex falls halfway to c, at (100, 50), with the mean height (20
    // + 30) / 2 = 25.
    QTest::newRow("grip 1") << false << 1 << QPointF() << QPolygonF({a, b, {100, 50}, c, d})
                            << QVector<qreal>{10, 20, 25, 30, 40};
    // The last grip looks back: never over the closing side.
    QTest::newRow("last grip") << false << 3 << QPointF() << QPolygonF({a, b, c, {50, 100}, d})
                               << QVector<qreal>{10, 20, 30, 35, 40};
    // The point lies 40 of 100 along the side, yet the height is the plain mean of 10 and 20, not
    // the 14 of an interpolation.
    QTest::newRow("point on side 0") << true << 0 << QPointF(40, 0) << QPolygonF({a, {40, 0}, b, c, d})
                                     << QVector<qreal>{10, 15, 20, 30, 40};
    // Index 3 with a point also means the side from c to d, with height (30 + 40) / 2 = 35.
    QTest::newRow("point at the last vertex") << true << 3 << QPointF(40, 100) << QPolygonF({a, b, c, {40, 100}, d})
                                              << QVector<qreal>{10, 20, 30, 35, 40};
}

void TestVerticiLato::withoutScene()
{
    QFETCH(bool, atPoint);
    QFETCH(int, index);
    QFETCH(QPointF, point);
    QFETCH(QPolygonF, inserted);
    QFETCH(QVector<qreal>, heights);
    Documento doc;
    // Without a parent item the unique_ptr is the sole owner. It is declared after doc and before
    // the undo stack, so the commands go first, then the polygon, then the document.
    auto polygon = std::make_unique<CTipoSolSpezRec>(nullptr, &doc);
    const QPolygonF vertices({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    polygon->setPolygon(vertices);
    // One height for each vertex, in the same order.
    polygon->mz = {10, 20, 30, 40};
    polygon->createSelectionPolygon();
    for (int i = 0; i < vertices.size(); ++i)
        new RectHandle(i, vertices.at(i), polygon.get());
    QVERIFY(!polygon->scene());

    QUndoStack stack;
    if (atPoint) {
        // push() calls redo() at once, so the vertex is already in when the loop starts.
        stack.push(new AddVertexElementCommand(polygon.get(), index, point));
    } else {
        QGraphicsItem* grip = nullptr;
        for (QGraphicsItem* child : polygon->childItems()) {
            if (auto* handle = qgraphicsitem_cast<RectHandle*>(child); handle && handle->index() == index)
                grip = handle;
        }
        stack.push(new AddVertexCommand(grip));
    }
    QCOMPARE(stack.undoText(), QStringLiteral("Aggiungi punto"));
    // Going round more than once shows grips or heights that pile up with each redo.
    for (int round = 0; round < 3; ++round) {
        QCOMPARE(polygon->polygon(), inserted);
        QCOMPARE(polygon->mz, heights);
        // Five indexes without a gap: the grips after the new vertex have moved up by one.
        QCOMPARE(grips(polygon.get()), QList<int>({0, 1, 2, 3, 4}));
        stack.undo();
        QCOMPARE(polygon->polygon(), vertices);
        QCOMPARE(polygon->mz, QVector<qreal>({10, 20, 30, 40}));
        QCOMPARE(grips(polygon.get()), QList<int>({0, 1, 2, 3}));
        stack.redo();
    }
}

VELTOCAD_TEST_MAIN(TestVerticiLato)
#include "tst_verticilato.moc"
