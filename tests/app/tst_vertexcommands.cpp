// The two vertex insertions as undo steps, on polygons and dimension
// chains: undo gives the element back exactly (outline, heights, contour
// ends, record, a chain's texts as the user left them), redo the inserted
// state, and going back and forth leaves no grips, labels or markers behind.
#include <QMap>
#include <QUndoStack>

#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "mainwindow.h"
#include "scene/addvertexcommand.h"
#include "scene/addvertexelementcommand.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "undorecord.h"

namespace {

// Snapshot by value of what a step may change. Qt's containers detach on write, so later edits of
// the polygon leave a stored snapshot as it was.
struct PolygonState
{
    QPolygonF outline;
    QVector<qreal> heights;
    QVector<int> contours;
    QByteArray record;
    bool operator==(const PolygonState& o) const
    {
        // Points compare with the small tolerance of QPointF, heights as plain numbers.
        return outline == o.outline && heights == o.heights && contours == o.contours && record == o.record;
    }
};

PolygonState stateOf(CTipoSolSpezRec* polygon)
{
    // The first three fields repeat what a test can name when it fails. A chain's texts have no
    // field here, so a difference in them can show through the record alone.
    return {polygon->polygon(), polygon->mz, polygon->m_listCountour, elementRecord(polygon)};
}

// The element's children of each kind, visible or not.
QMap<int, int> childCount(QGraphicsItem* item)
{
    // A kind without children has no key, so two maps are equal when the same kinds occur the same
    // number of times.
    QMap<int, int> n;
    for (QGraphicsItem* child : item->childItems())
        ++n[child->type()];
    return n;
}

// The test runs no event loop of its own, so objects given to deleteLater stay alive until their
// deletion is delivered here. Further passes pick up deletions still queued after an earlier one.
void drainDeletes()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestVertexCommands : public QObject
{
    Q_OBJECT

private slots:
    void undoRedoExact_data();
    void undoRedoExact();
};

void TestVertexCommands::undoRedoExact_data()
{
    QTest::addColumn<bool>("dimension");
    QTest::addColumn<bool>("atPoint");
    // With atPoint false this is the index of the grip the command gets; with atPoint true it is
    // the vertex index passed along with the point.
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("contours");
    // A chain's texts moved, typed into and recoloured before the step.
    QTest::addColumn<bool>("texts");
    QTest::newRow("grip 1") << false << false << 1 << false << false;
    QTest::newRow("last grip") << false << false << 3 << false << false;
    QTest::newRow("grip 1, two contours") << false << false << 1 << true << false;
    QTest::newRow("point on side 0") << false << true << 0 << false << false;
    QTest::newRow("point at the last vertex") << false << true << 3 << false << false;
    QTest::newRow("point on side 2, two contours") << false << true << 2 << true << false;
    QTest::newRow("dimension grip 1") << true << false << 1 << false << false;
    QTest::newRow("dimension last grip") << true << false << 3 << false << false;
    QTest::newRow("dimension point on side 0") << true << true << 0 << false << false;
    QTest::newRow("dimension point at the last vertex") << true << true << 3 << false << false;
    QTest::newRow("dimension grip 1, texts edited") << true << false << 1 << false << true;
    QTest::newRow("dimension point on side 2, texts edited") << true << true << 2 << false << true;
}

void TestVertexCommands::undoRedoExact()
{
    QFETCH(bool, dimension);
    QFETCH(bool, atPoint);
    QFETCH(int, index);
    QFETCH(bool, contours);
    QFETCH(bool, texts);
    MainWindow w;
    QPolygonF vertices({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    QVector<qreal> heights{10, 20, 30, 40};
    if (contours) {
        // The bound stays at 4 while the list grows: vertices 4 to 7 copy 0 to 3, moved 200 to the
        // right, with heights 50 to 53.
        for (int i = 0; i < 4; ++i) {
            vertices.append(vertices.at(i) + QPointF(200, 0));
            heights.append(50 + i);
        }
    }
    CTipoSolSpezRec* polygon = nullptr;
    if (dimension) {
        // A chain is tested without heights, so the check after the push expects 0 of them instead
        // of one more.
        heights.clear();
        auto* chain = new CTipoQuoteRec(vertices, w.currentLayer());
        chain->setMyDocument(&w);
        chain->addLabels();
        chain->addMarkers(chain->marker());
        if (texts) {
            const QList<LabelGraphics*> labels = chain->misure();
            // Four points in an open chain make three sides, with one text on each.
            QCOMPARE(labels.size(), 3);
            // Position, wording and colour are changed on one label each. Labels rebuilt from the
            // geometry alone would lose them.
            labels.at(0)->setPos(labels.at(0)->pos() + QPointF(7, -12));
            labels.at(1)->setPlainText(QStringLiteral("circa 1 m"));
            labels.at(2)->setDefaultTextColor(QColor(180, 20, 40));
        }
        polygon = chain;
    } else {
        polygon = new CTipoSolSpezRec(w.currentLayer(), &w);
        polygon->setPolygon(vertices);
    }
    polygon->mz = heights;
    if (contours) {
        polygon->setIsSimple(false);
        // The second contour starts at vertex 4, so an insertion in the first square has to move
        // this number.
        polygon->m_listCountour = {4};
    }
    polygon->setPos(10, 20);
    polygon->createSelectionPolygon();
    for (int i = 0; i < vertices.size(); ++i)
        new RectHandle(i, vertices.at(i), polygon);
    w.undoStack->clear();
    w.setWindowModified(false);
    // Taken once the setup is complete, with the stack empty and the window unmodified, so what
    // differs later comes from the command.
    const PolygonState before = stateOf(polygon);

    QUndoCommand* cmd = nullptr;
    if (atPoint) {
        // The last vertex has no side after it, so index 3 uses side 2-3: midpoint (50, 100), plus
        // the position (10, 20), plus 0.25 each way, gives (60.25, 120.25). Index 0 gives (60.25,
        // 20.25).
        const int k = index < 3 ? index : index - 1;
        const QPointF side = (vertices.at(k) + vertices.at(k + 1)) / 2 + polygon->pos();
        cmd = new AddVertexElementCommand(polygon, index, side + QPointF(0.25, 0.25));
    } else {
        QGraphicsItem* grip = nullptr;
        for (QGraphicsItem* child : polygon->childItems()) {
            // A chain also has labels and markers as children; the cast yields null for these.
            auto* handle = qgraphicsitem_cast<RectHandle*>(child);
            if (handle && handle->index() == index)
                grip = child;
        }
        cmd = new AddVertexCommand(grip);
    }
    // push() runs redo() at once and takes ownership of the command, so the state read below is
    // that of the first redo.
    w.undoStack->push(cmd);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Aggiungi punto"));
    QVERIFY(w.isWindowModified());
    const PolygonState after = stateOf(polygon);
    QCOMPARE(after.outline.size(), before.outline.size() + 1);
    QCOMPARE(after.heights.size(), dimension ? 0 : before.heights.size() + 1);
    // Without this, children waiting for deletion would be counted into the reference.
    drainDeletes();
    const QMap<int, int> children = childCount(polygon);

    // Repeated rounds let a child left behind by one undo or redo add up. The parts are compared
    // one by one before the whole, so a failure says which of them is wrong.
    for (int round = 0; round < 5; ++round) {
        w.undoStack->undo();
        QCOMPARE(stateOf(polygon).outline, before.outline);
        QCOMPARE(stateOf(polygon).heights, before.heights);
        QCOMPARE(stateOf(polygon).contours, before.contours);
        QVERIFY(stateOf(polygon) == before);
        w.undoStack->redo();
        QVERIFY(stateOf(polygon) == after);
        drainDeletes();
        QCOMPARE(childCount(polygon), children);
    }
}

VELTOCAD_TEST_MAIN(TestVertexCommands)
#include "tst_vertexcommands.moc"
