// A dimension chain's measure on the real window's plan view: dragged by a
// press on it, its move undone and done again, picked and edited with the
// keys, given back where it was dragged by the undo of a vertex put on its
// chain, and what shows after each step equals a fresh full paint.
#include <algorithm>

#include <QToolButton>
#include <QUndoStack>
#include <QRadioButton>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "labelchildren.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testfloor.h"

namespace {

// Away from the plan camera's grips at the origin.
const QPointF O(600, 400);

QPointF centreOf(const LabelGraphics* label)
{
    return label->mapToScene(label->boundingRect().center());
}

// The pointer moved there with no button held, as the viewport gets it.
void hoverAt(MainWindow* w, QPointF scenePos)
{
    w->scene()->m_firstClickTime = 0;
    QWidget* viewport = w->view()->viewport();
    const QPoint at = w->view()->mapFromScene(scenePos);
    QMouseEvent move(QEvent::MouseMove, at, viewport->window()->mapFromGlobal(viewport->mapToGlobal(at)),
                     viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

int labelItems(const QGraphicsScene* scene)
{
    const QList<QGraphicsItem*> items = scene->items();
    return int(std::count_if(items.cbegin(), items.cend(),
                             [](const QGraphicsItem* item) { return item->type() == LabelGraphics::Type; }));
}

} // namespace

class TestDimensionText : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pickedDraggedEditedAndUndone();
    void keptThroughTheUndoOfAVertex();
    void keptThroughTheUndoOfARounding();
    void showsAsFirstPaintedOnceLetGo();
    void pickedWhileItsChainLaysItOutAgain();
    void itemsOnlyWhereTheyAreUsed();

private:
    // A chain of two measures on the floor, and the arrow taken: dimensions
    // are picked.
    CTipoQuoteRec* chain();

    // What shows equals a fresh full paint.
    void sameAsFresh(const QString& step);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

void TestDimensionText::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    quietDrawingWindow(*m_w);
    m_w->view()->setTransform(QTransform());
    m_w->view()->centerOn(O + QPointF(100, 0));
}

void TestDimensionText::cleanup()
{
    m_fixture.end();
}

void TestDimensionText::sameAsFresh(const QString& step)
{
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("dimensiontext"), step);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

CTipoQuoteRec* TestDimensionText::chain()
{
    auto* dimension = new CTipoQuoteRec(QPolygonF(QVector<QPointF>{O, O + QPointF(120, 0), O + QPointF(250, 0)}),
                                        m_floor);
    dimension->setMyDocument(m_w);
    dimension->setFont(m_w->defaultDimension()->font());
    dimension->setSelectableMovable();
    dimension->addLabels();
    dimension->addMarkers(dimension->marker());
    dimension->addHandles();
    // The dimension tool taken, then the arrow.
    for (const char* name : {"toolButton_Disegna", "toolButton_Dimension", "toolButton_Freccia"}) {
        auto* button = m_w->findChild<QToolButton*>(QString::fromLatin1(name));
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    return dimension;
}

void TestDimensionText::pickedDraggedEditedAndUndone()
{
    CTipoQuoteRec* dimension = chain();
    QVERIFY(dimension);
    sameAsFresh(QStringLiteral("made"));
    // Its measures are painted from their records, with no items.
    QVERIFY(dimension->misureRegistrate());
    QVERIFY(labelsOf(dimension).size() == 2);
    // The measure of index 2, as it stands after each step: the chain holds
    // it as a record again once it is let go.
    auto label = [dimension] { return dimension->misura(2); };
    const QString text = label()->toPlainText();
    QCOMPARE(text, textsOf(dimension).at(1));
    QUndoStack* undo = m_w->getUndoStack();
    const int steps = undo->count();

    // Pressed and dragged, the measure moves by the pointer's move, one undo
    // step, and its chain stays where it is.
    const QPointF before = label()->scenePos();
    const QPointF chainAt = dimension->scenePos();
    const QPointF at = centreOf(label());
    viewDragPath(m_w, {at, at + QPointF(15, 10), at + QPointF(30, 20)});
    QVERIFY(label()->isSelected());
    QVERIFY(!dimension->isSelected());
    QCOMPARE(label()->scenePos(), before + QPointF(30, 20));
    QCOMPARE(dimension->scenePos(), chainAt);
    QCOMPARE(undo->count(), steps + 1);
    sameAsFresh(QStringLiteral("dragged"));
    undo->undo();
    QCOMPARE(label()->scenePos(), before);
    sameAsFresh(QStringLiteral("drag undone"));
    undo->redo();
    QCOMPARE(label()->scenePos(), before + QPointF(30, 20));
    sameAsFresh(QStringLiteral("drag redone"));
    QCOMPARE(label()->toPlainText(), text);

    // Picked, it is edited with the keys; let go, it keeps its text.
    viewClickAt(m_w, centreOf(label()));
    QVERIFY(label()->isSelected());
    QCOMPARE(label()->textInteractionFlags(), Qt::TextEditorInteraction);
    QVERIFY(label()->hasFocus());
    QTest::keyClicks(m_w->view()->viewport(), QStringLiteral("5"));
    const QString typed = label()->toPlainText();
    QCOMPARE(typed.size(), text.size() + 1);
    QVERIFY(typed.contains(QLatin1Char('5')));
    sameAsFresh(QStringLiteral("typed"));
    viewClickAt(m_w, O + QPointF(-200, -200));
    settlePaint();
    // Let go and the pointer away, it is a record again, as typed.
    QVERIFY(dimension->misureRegistrate());
    QVERIFY(!label()->isSelected());
    QCOMPARE(label()->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(label()->toPlainText(), typed);
    sameAsFresh(QStringLiteral("let go"));

    // The move is undone with the edited text.
    undo->undo();
    QCOMPARE(label()->scenePos(), before);
    QCOMPARE(label()->toPlainText(), typed);
    sameAsFresh(QStringLiteral("undone after the edit"));
    undo->redo();
    QCOMPARE(label()->scenePos(), before + QPointF(30, 20));
    sameAsFresh(QStringLiteral("redone after the edit"));
}

// A vertex put on the chain lays its measures out again; its undo gives the
// dragged one back where the drag left it.
void TestDimensionText::keptThroughTheUndoOfAVertex()
{
    CTipoQuoteRec* dimension = chain();
    QVERIFY(dimension);
    auto label = [dimension] { return dimension->misura(2); };
    const QPointF laidOut = label()->scenePos();
    const QPointF at = centreOf(label());
    viewDragPath(m_w, {at, at + QPointF(15, 10), at + QPointF(30, 20)});
    QCOMPARE(label()->scenePos(), laidOut + QPointF(30, 20));
    sameAsFresh(QStringLiteral("dragged"));
    QUndoStack* undo = m_w->getUndoStack();
    const int steps = undo->count();

    m_w->scene()->clearSelection();
    RectHandle* grip = dimension->getIndexHandle(1);
    QVERIFY(grip);
    grip->setSelected(true);
    QVERIFY(m_w->isActiveWindow());
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(dimension->polygon().size(), 4);
    QCOMPARE(undo->count(), steps + 1);
    QCOMPARE(undo->undoText(), QStringLiteral("Aggiungi vertici"));
    QCOMPARE(labelsOf(dimension).size(), 3);
    sameAsFresh(QStringLiteral("vertex added"));

    QTest::keyClick(m_w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(dimension->polygon().size(), 3);
    const QList<LabelGraphics*> back = labelsOf(dimension);
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.at(1)->scenePos(), laidOut + QPointF(30, 20));
    sameAsFresh(QStringLiteral("vertex undone"));
    // The drag's own undo reaches the measure made again.
    QTest::keyClick(m_w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(undo->count(), steps + 1);
    QCOMPARE(labelsOf(dimension).at(1)->scenePos(), laidOut);
    sameAsFresh(QStringLiteral("drag undone"));
}

// A rounding given to the chain writes its measures again; its undo gives
// back the one the user typed into, as typed.
void TestDimensionText::keptThroughTheUndoOfARounding()
{
    CTipoQuoteRec* dimension = chain();
    QVERIFY(dimension);
    auto label = [dimension] { return dimension->misura(2); };
    const QPointF place = label()->scenePos();
    // Picked, then edited with the keys.
    viewClickAt(m_w, centreOf(label()));
    QVERIFY(label()->isSelected());
    viewClickAt(m_w, centreOf(label()));
    QVERIFY(label()->hasFocus());
    QTest::keyClicks(m_w->view()->viewport(), QStringLiteral("5"));
    const QString typed = label()->toPlainText();
    viewClickAt(m_w, O + QPointF(-200, -200));
    QCOMPARE(label()->toPlainText(), typed);
    QUndoStack* undo = m_w->getUndoStack();
    const int steps = undo->count();

    dimension->setSelected(true);
    auto* five = m_w->findChild<QRadioButton*>(QStringLiteral("radioButton5"));
    QVERIFY(five);
    // As the dimension page's button gives it.
    five->click();
    QCOMPARE(dimension->arrotondamento(), int(kArr5));
    QCOMPARE(undo->count(), steps + 1);
    QCOMPARE(undo->undoText(), QStringLiteral("Arrotondamento"));
    QVERIFY(labelsOf(dimension).at(1)->toPlainText() != typed);
    sameAsFresh(QStringLiteral("rounded"));

    QTest::keyClick(m_w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(dimension->arrotondamento(), int(kArrNessuno));
    QCOMPARE(labelsOf(dimension).at(1)->toPlainText(), typed);
    QCOMPARE(labelsOf(dimension).at(1)->scenePos(), place);
    sameAsFresh(QStringLiteral("rounding undone"));
}

// Hovered, pressed, dragged and its drag undone, a measure shows after each
// step as a fresh full paint; let go, the view is again what the chain's
// first paint showed.
void TestDimensionText::showsAsFirstPaintedOnceLetGo()
{
    CTipoQuoteRec* dimension = chain();
    QVERIFY(dimension);
    const QPointF away = O + QPointF(-200, -200);
    viewMoveTo(m_w, away);
    settlePaint();
    QWidget* viewport = m_w->view()->viewport();
    const QImage first = shownPixels(viewport);
    const QPointF at = centreOf(dimension->misura(2));
    QUndoStack* undo = m_w->getUndoStack();
    const int steps = undo->count();

    viewMoveTo(m_w, at);
    sameAsFresh(QStringLiteral("hovered"));
    viewPressAt(m_w, at);
    sameAsFresh(QStringLiteral("pressed"));
    QVERIFY(dimension->misura(2)->isSelected());
    viewDragTo(m_w, at + QPointF(15, 10));
    viewDragTo(m_w, at + QPointF(30, 20));
    viewReleaseAt(m_w, at + QPointF(30, 20));
    QCOMPARE(undo->count(), steps + 1);
    sameAsFresh(QStringLiteral("dragged"));
    undo->undo();
    QCOMPARE(centreOf(dimension->misura(2)), at);
    sameAsFresh(QStringLiteral("undone"));

    viewClickAt(m_w, away);
    QVERIFY(!dimension->misura(2)->isSelected());
    settlePaint();
    const QString mismatch =
        pixelMismatch(shownPixels(viewport), first, QStringLiteral("dimensiontext"), QStringLiteral("let go"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Picked by itself while an undo makes its chain's measures again: the
// selection lets the measure go, and the window names no element gone.
void TestDimensionText::pickedWhileItsChainLaysItOutAgain()
{
    CTipoQuoteRec* dimension = chain();
    QVERIFY(dimension);
    dimension->setSelected(true);
    auto* five = m_w->findChild<QRadioButton*>(QStringLiteral("radioButton5"));
    QVERIFY(five);
    five->click();
    QCOMPARE(m_w->getUndoStack()->undoText(), QStringLiteral("Arrotondamento"));
    viewClickAt(m_w, O + QPointF(-200, -200));
    viewClickAt(m_w, centreOf(dimension->misura(2)));
    QVERIFY(dimension->misura(2)->isSelected());
    QVERIFY(m_w->m_list_currentSelection.contains(dimension->misura(2)));

    QTest::keyClick(m_w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(dimension->arrotondamento(), int(kArrNessuno));
    settlePaint();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QGraphicsItem*> standing = m_w->scene()->items();
    for (CTipiElementi* listed : qAsConst(m_w->m_list_currentSelection))
        QVERIFY(standing.contains(dynamic_cast<QGraphicsItem*>(listed)));
    sameAsFresh(QStringLiteral("laid out again"));
    viewClickAt(m_w, centreOf(dimension->misura(2)));
    QVERIFY(dimension->misura(2)->isSelected());
    sameAsFresh(QStringLiteral("picked again"));
}

// The chains' measures are painted from their records: the pointer near
// one makes its chain's items, gone again once it leaves; a band takes the
// measures it holds as before; a selection of every chain makes none.
void TestDimensionText::itemsOnlyWhereTheyAreUsed()
{
    CTipoQuoteRec* near = chain();
    QVERIFY(near);
    auto* far = new CTipoQuoteRec(near, m_floor);
    far->setMyDocument(m_w);
    far->setPolygon(near->polygon().translated(0, 150));
    far->createSelectionPolygon();
    far->setSelectableMovable();
    far->addLabels();
    far->addMarkers(far->marker());
    const QPointF away = O + QPointF(-200, -200);
    hoverAt(m_w, away);
    settlePaint();
    QGraphicsScene* scene = m_w->scene();
    QVERIFY(near->misureRegistrate() && far->misureRegistrate());
    QCOMPARE(labelItems(scene), 0);
    sameAsFresh(QStringLiteral("as records"));

    const QPointF nearMeasure = centreOf(near->misura(2));
    const QRectF farMeasure = far->misura(1)->sceneBoundingRect();
    near->registraMisure();
    far->registraMisure();
    QVERIFY(near->misureRegistrate() && far->misureRegistrate());
    hoverAt(m_w, nearMeasure);
    settlePaint();
    QVERIFY(!near->misureRegistrate());
    QVERIFY(far->misureRegistrate());
    QCOMPARE(labelItems(scene), 2);
    sameAsFresh(QStringLiteral("pointer near"));
    hoverAt(m_w, away);
    settlePaint();
    QVERIFY(near->misureRegistrate());
    QCOMPARE(labelItems(scene), 0);
    sameAsFresh(QStringLiteral("pointer away"));

    // A band round a measure picks it, as it picked its item.
    const QPointF from = farMeasure.topLeft() - QPointF(6, 6);
    const QPointF to = farMeasure.bottomRight() + QPointF(6, 3);
    viewDragPath(m_w, {from, (from + to) / 2, to});
    settlePaint();
    QVERIFY(!far->misureRegistrate());
    QVERIFY(far->misura(1)->isSelected());
    sameAsFresh(QStringLiteral("band"));
    viewClickAt(m_w, away);
    settlePaint();
    QVERIFY(far->misureRegistrate());
    sameAsFresh(QStringLiteral("band let go"));

    // Every chain selected and dropped again: no measure becomes an item.
    for (int i = 0; i < 30; ++i) {
        auto* more = new CTipoQuoteRec(near, m_floor);
        more->setMyDocument(m_w);
        more->setPolygon(near->polygon().translated(0, 300 + 40 * i));
        more->createSelectionPolygon();
        more->setSelectableMovable();
        more->addLabels();
        more->addMarkers(more->marker());
    }
    m_w->view()->setFocus();
    QTest::keyClick(m_w->view()->viewport(), Qt::Key_A, Qt::ControlModifier);
    settlePaint();
    QVERIFY(near->isSelected() && far->isSelected());
    QCOMPARE(labelItems(scene), 0);
    sameAsFresh(QStringLiteral("all selected"));
    QTest::keyClick(m_w->view()->viewport(), Qt::Key_Escape);
    settlePaint();
    QVERIFY(!near->isSelected());
    QCOMPARE(labelItems(scene), 0);
    sameAsFresh(QStringLiteral("all dropped"));
}

QTEST_MAIN(TestDimensionText)
#include "tst_dimensiontext.moc"
