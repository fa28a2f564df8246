// A dimension chain's grip dragged on the plan view is one undo step: Ctrl+Z
// puts the point back where it was, with the texts the user typed into its
// measures, Ctrl+Shift+Z where the drag left it, and the view shows each
// state as a fresh paint does.
#include "elements/ctipoquoterec.h"

#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "gripitems.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "labelchildren.h"
#include "puntivicini.h"
#include "rilettodalrecord.h"

Q_DECLARE_METATYPE(QPolygonF)

namespace {

// Writes the points out for failure messages, such as "(100, 200) (240, 200)".
QString text(const QPolygonF& p)
{
    QStringList out;
    for (QPointF q : p)
        out << QStringLiteral("(%1, %2)").arg(q.x()).arg(q.y());
    return out.join(QLatin1Char(' '));
}

} // namespace

// One window serves all the rows, while the floor with its chain is made before each row and
// removed after it.
class TestDimensionGripUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void undoAndRedoTheGripDrag_data();
    void undoAndRedoTheGripDrag();

private:
    QPolygonF sceneChain(CTipoQuoteRec* dimension) const;
    QString screenMismatch(const QString& step) const;

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestDimensionGripUndo::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestDimensionGripUndo::init()
{
    m_floor = addPointerTestFloor(m_w);
    // Cleared after the floor is added, so Ctrl+Z in a row cannot reach a step of the set-up or
    // one that refers to an earlier row's floor.
    m_w->undoStack->clear();
}

// QtTest also runs this after a failed row, so a half-dragged chain does not stay in view for the
// next one.
void TestDimensionGripUndo::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
}

// The polygon is in the item's own coordinates; mapped to the scene it compares the same whether a
// drag moved the item or its points.
QPolygonF TestDimensionGripUndo::sceneChain(CTipoQuoteRec* dimension) const
{
    return dimension->mapToScene(dimension->polygon());
}

// Pending repaints must land before the pixels are compared. The leading :: is needed because this
// method hides the free function of the same name. An empty result means the view matches.
QString TestDimensionGripUndo::screenMismatch(const QString& step) const
{
    settlePaint();
    QWidget* viewport = m_w->view()->viewport();
    return ::screenMismatch(viewport, QStringLiteral("dimensiongrip"), step);
}

// The chain (100, 200) (200, 200) (300, 200); the grip pressed on its point
// and let go at the end point; where the chain's points stand after it.
void TestDimensionGripUndo::undoAndRedoTheGripDrag_data()
{
    QTest::addColumn<int>("grip");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QPolygonF>("dragged");
    // Its first measure typed into and moved before the drag.
    QTest::addColumn<bool>("typed");
    // Read from its record, as a file's chain is made: no grip item stands
    // until the press asks for one.
    QTest::addColumn<bool>("read");
    // Before the press: not picked, picked, or picked and let go again.
    QTest::addColumn<int>("picked");
    // The pointer ends at (240, 230) but the point at (240, 200): a grip slides along the chain,
    // and the pointer's distance from it is dropped.
    QTest::newRow("middle point along the chain")
        << 1 << QPointF(240, 230) << QPolygonF({{100, 200}, {240, 200}, {300, 200}}) << false << false << 1;
    QTest::newRow("last point past the end")
        << 2 << QPointF(360, 170) << QPolygonF({{100, 200}, {200, 200}, {360, 200}}) << false << false << 1;
    QTest::newRow("first point towards the middle")
        << 0 << QPointF(150, 210) << QPolygonF({{150, 200}, {200, 200}, {300, 200}}) << false << false << 1;
    // Moving point 1 stretches the first span from 100 to 140, so the typed text is at stake in
    // the drag and has to come back with the undo.
    QTest::newRow("middle point, a measure typed into")
        << 1 << QPointF(240, 230) << QPolygonF({{100, 200}, {240, 200}, {300, 200}}) << true << false << 1;
    QTest::newRow("first point, a measure typed into")
        << 0 << QPointF(150, 210) << QPolygonF({{150, 200}, {200, 200}, {300, 200}}) << true << false << 1;
    QTest::newRow("read, middle point")
        << 1 << QPointF(240, 230) << QPolygonF({{100, 200}, {240, 200}, {300, 200}}) << false << true << 1;
    // Here the first span keeps its 100, unlike in the other typed rows, so the drag is at the far
    // end from the edited measure.
    QTest::newRow("read, last point, a measure typed into")
        << 2 << QPointF(360, 170) << QPolygonF({{100, 200}, {200, 200}, {360, 200}}) << true << true << 1;
    QTest::newRow("read and not picked, first point")
        << 0 << QPointF(150, 210) << QPolygonF({{150, 200}, {200, 200}, {300, 200}}) << false << true << 0;
    QTest::newRow("read, picked and let go, last point")
        << 2 << QPointF(360, 170) << QPolygonF({{100, 200}, {200, 200}, {360, 200}}) << false << true << 2;
}

// Sets the chain up as the row asks, drags one grip through the view, then undoes and redoes with
// the keys. After each step it compares points, texts and pixels, because any one of them can be
// right while another is stale.
void TestDimensionGripUndo::undoAndRedoTheGripDrag()
{
    QFETCH(int, grip);
    QFETCH(QPointF, end);
    QFETCH(QPolygonF, dragged);
    QFETCH(bool, typed);
    QFETCH(bool, read);
    QFETCH(int, picked);
    const QPolygonF start({{100, 200}, {200, 200}, {300, 200}});
    auto* dimension = new CTipoQuoteRec(start, m_floor);
    dimension->setMyDocument(m_w);
    dimension->setSelectableMovable();
    dimension->addLabels();
    dimension->addMarkers(dimension->marker());
    if (typed) {
        // Both text and place are changed, so the undo has to give back two things that a fresh
        // layout would not produce.
        LabelGraphics* first = labelsOf(dimension).at(0);
        first->setPlainText(QStringLiteral("circa 1 m"));
        first->setPos(first->pos() + QPointF(0, -15));
    }
    if (read) {
        // The pointer now names the chain made from the record, so the texts and positions used as
        // a baseline must be read after this line.
        dimension = rilettoDalRecord(dimension, m_floor, m_w);
        QVERIFY(dimension);
        dimension->setSelectableMovable();
        QCOMPARE(gripItems(dimension), 0);
    }
    const QStringList texts = textsOf(dimension);
    const QPointF firstAt = labelsOf(dimension).at(0)->pos();
    // A value of 1 leaves the chain selected; 2 selects it and clears the selection again, so the
    // press meets an unselected chain that was picked once.
    if (picked > 0)
        dimension->setSelected(true);
    if (picked > 1)
        m_w->scene()->clearSelection();
    if (read) {
        // Its grips are drawn while it is picked: the press makes the one
        // it takes.
        QCOMPARE(gripItems(dimension), 0);
    } else {
        // Asked for only on chains that were not read back, so that the others reach the press
        // with no grip item.
        RectHandle* handle = dimension->getIndexHandle(grip);
        QVERIFY(handle);
    }
    // Checked before the press too, so a stale paint left by the set-up is not taken for a fault
    // of the drag.
    const QString shown = screenMismatch(QStringLiteral("before the press"));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    const int steps = m_w->undoStack->count();

    const QPointF press = start.at(grip);
    viewPressAt(m_w, press);
    // Two moves, the first half way: for the middle point (220, 215), then (240, 230). Together
    // they must still make one undo step.
    viewDragTo(m_w, (press + end) / 2);
    viewDragTo(m_w, end);
    viewReleaseAt(m_w, end);
    QVERIFY2(puntiVicini(sceneChain(dimension), dragged), qPrintable(text(sceneChain(dimension))));
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    // What the drag itself wrote is kept as the expected result of the redo.
    const QStringList draggedTexts = textsOf(dimension);
    QString mismatch = screenMismatch(QStringLiteral("after the drag"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // The keys go to the window and not to a widget, so they pass through Qt's shortcut handling
    // and depend on focus and activation, as a user's would.
    m_w->view()->setFocus();
    QWindow* window = m_w->windowHandle();
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(puntiVicini(sceneChain(dimension), start), qPrintable(text(sceneChain(dimension))));
    // The grip is a separate item, so it is checked apart from the polygon. It is asked for again
    // rather than kept from before the drag, since the undo may have made it anew.
    QVERIFY(QLineF(dimension->getIndexHandle(grip)->scenePos(), press).length() < 1e-6);
    QCOMPARE(textsOf(dimension), texts);
    QCOMPARE(labelsOf(dimension).at(0)->pos(), firstAt);
    mismatch = screenMismatch(QStringLiteral("after undo"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(puntiVicini(sceneChain(dimension), dragged), qPrintable(text(sceneChain(dimension))));
    // After the redo the grip belongs on the chain's point, not at the pointer's last place: (240,
    // 200) and not (240, 230) in the first row.
    QVERIFY(QLineF(dimension->getIndexHandle(grip)->scenePos(), dragged.at(grip)).length() < 1e-6);
    QCOMPARE(textsOf(dimension), draggedTexts);
    mismatch = screenMismatch(QStringLiteral("after redo"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

VELTOCAD_TEST_MAIN(TestDimensionGripUndo)
#include "tst_dimensiongripundo.moc"
