// Arranging the selection in the window: "Allinea" to the box of the
// selection as one undo step, the rotation dial and its angle field, the
// lock buttons, "Sblocca tutto" and "Abilita tutti gli elementi".
#include <QAction>
#include <QDial>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "testmesh.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiposolspezrec.h"
#include "core/myformatter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "messagerecord.h"
#include "plainlengths.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scenemouse.h"
#include "scene/sbloccacommand.h"
#include "scene/scene.h"
#include "testfloor.h"
#include "testrect.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// Angle in degrees from the item's transform, between -180 and 180. With y pointing down a
// positive result is a clockwise turn on the screen: after rotate(30), m12 is 0.5 and m11 about
// 0.866, which gives 30. A turn made through setRotation() would not show here.
qreal turnOf(const QGraphicsItem* item)
{
    const QTransform t = item->transform();
    return std::atan2(t.m12(), t.m11()) * 180 / M_PI;
}

// Maps only the top left corner of the bounding box, which is the leftmost point as long as the
// item is neither turned nor mirrored. The bounding box may be larger than the item's plain
// geometry.
qreal leftOf(const QGraphicsItem* item)
{
    return item->mapToScene(item->boundingRect().topLeft()).x();
}

} // namespace

// One window serves the whole run, while each test and each data row gets its own floor. Tools,
// dial and text fields therefore keep their state from one test to the next, and tests either
// reset them or compare with the value they found.
class TestArrange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void alignment_data();
    void alignment();
    void leftAlignmentLeavesOpeningsOnTheirWall();
    void dialTurnsWithoutAStep();
    void angleFieldIsOneStep();
    void angleFieldRefuses_data();
    void angleFieldRefuses();
    void lockButtonsPushNoStep();
    void unlockAllTakesEveryFloor();
    void unlockAllWithNothingLocked();
    void enableAllElements();
    void deselectionLeavesTheList_data();
    void deselectionLeavesTheList();
    void planViewBandThenAlign();

private:
    CTipoRetRec* rect(qreal x, qreal y, qreal w = 50, qreal h = 40);
    void select(const QList<QGraphicsItem*>& items);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestArrange::initTestCase()
{
    m_w = new MainWindow;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    // The angle field is compared as literal text, such as "90.0", so the formatter has to be set
    // before the first test.
    usePlainFigures(m_w->FormatAngle());
}

void TestArrange::cleanupTestCase()
{
    delete m_w;
}

void TestArrange::init()
{
    m_floor = addActiveTestFloor(m_w);
    // Cleared after the floor is added, so that nothing done while adding it counts: the tests
    // compare the step count with absolute numbers and read the modified flag.
    m_w->undoStack->clear();
    m_w->setModificato(false);
}

void TestArrange::cleanup()
{
    m_w->scene()->clearSelection();
    m_w->undoStack->clear();
    // The floor goes last, after the selection and the undo steps, since both can still refer to
    // its elements.
    removeTestFloor(m_w, m_floor);
}

CTipoRetRec* TestArrange::rect(qreal x, qreal y, qreal w, qreal h)
{
    CTipoRetRec* r = addTestRectangle(m_floor, m_w, QRectF(0, 0, w, h));
    // The rectangle itself starts at (0, 0) and its place is held by pos() alone, so a move and
    // its undo can be read from pos().
    r->setPos(x, y);
    return r;
}

void TestArrange::select(const QList<QGraphicsItem*>& items)
{
    m_w->scene()->clearSelection();
    // Raised only while the items are being marked, so that they are selected whatever tool is
    // active, and lowered again before the action under test runs.
    m_w->selezionaTutto = true;
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    m_w->selezionaTutto = false;
}

void TestArrange::alignment_data()
{
    // Three rectangles 50 x 40 at x 0, 100, 250 and y 0, 30, 80: the box
    // runs from their first mapped corner to their last.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("axis"); // 0 left side, 1 centre, 2 right side, in x (0-2) or y (3-5)
    QTest::addColumn<qreal>("expected");
    // The box spans x from 0 to 250 + 50 = 300 and y from 0 to 80 + 40 = 120, which gives the
    // centres 150 and 60 used in the rows below.
    QTest::newRow("Sinistra") << "actionSinistra" << 0 << 0.0;
    QTest::newRow("Centra Oriz.") << "actionCentra_Oriz" << 1 << 150.0;
    QTest::newRow("Destra") << "actionDestra" << 2 << 300.0;
    QTest::newRow("Sopra") << "actionSopra_2" << 3 << 0.0;
    QTest::newRow("Centra Vert.") << "actionCentra_Vert" << 4 << 60.0;
    QTest::newRow("Sotto") << "actionSotto_2" << 5 << 120.0;
}

void TestArrange::alignment()
{
    QFETCH(QString, action);
    QFETCH(int, axis);
    QFETCH(qreal, expected);
    const QList<CTipoRetRec*> rects = {rect(0, 0), rect(100, 30), rect(250, 80)};
    QList<QPointF> before;
    QList<QGraphicsItem*> items;
    for (CTipoRetRec* r : rects) {
        before.append(r->pos());
        items.append(r);
    }
    select(items);
    // The action is looked up by its object name from the row; findChild() returns null for a name
    // that no longer exists, so renaming an action in the form means changing the rows too.
    m_w->findChild<QAction*>(action)->trigger();
    for (CTipoRetRec* r : rects) {
        const QRectF box = r->mapRectToScene(r->rect());
        const qreal value = axis == 0   ? box.left()
                            : axis == 1 ? box.center().x()
                            : axis == 2 ? box.right()
                            : axis == 3 ? box.top()
                            : axis == 4 ? box.center().y()
                                        : box.bottom();
        // The tolerance stays well below the shortest move any row asks for: under "Centra Vert."
        // the middle rectangle goes from centre 50 to 60. A rectangle left in place would still
        // fail.
        QVERIFY2(std::abs(value - expected) < 1.5, qPrintable(QString::number(value)));
    }
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Muovi elementi"));
    // Once more, with nothing left to move: no second step, and why.
    m_w->findChild<QAction*>(action)->trigger();
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->statusBar()->currentMessage(), QStringLiteral("Gli elementi selezionati sono già allineati"));
    // One undo is enough to reach the starting positions because the second trigger pushed
    // nothing.
    m_w->undoStack->undo();
    for (int i = 0; i < rects.size(); ++i)
        QCOMPARE(rects[i]->pos(), before[i]);
}

// The wall and its own door are selected together. The door is a child of the wall and moves along
// with it, so shifting it as well would displace it along the wall; its parent and its position in
// the wall must stay the same.
void TestArrange::leftAlignmentLeavesOpeningsOnTheirWall()
{
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(100, 200, 500, 200));
    wall->setSelectableMovable();
    CTipoAperturaRec* door = wall->addOpeningNew(100, 80, m_w->defaultOpening());
    wall->updateOpening();
    CTipoRetRec* r = rect(0, 0);
    select({wall, door, r});
    const QPointF doorInWall = door->pos();
    // Read before the action, because the wall moves: its line starts at x 100 and the rectangle
    // at 0, so the wall is expected to come to the rectangle.
    const qreal wallLeft = leftOf(wall);
    m_w->ui->actionSinistra->trigger();
    QCOMPARE(door->parentItem(), static_cast<QGraphicsItem*>(wall));
    QCOMPARE(door->pos(), doorInWall);
    QVERIFY(std::abs(leftOf(wall) - qMin(wallLeft, leftOf(r))) < 1e-6);
    // The smaller of the two old left sides is 0, so the rectangle itself must not have moved.
    QVERIFY(std::abs(leftOf(r) - qMin(wallLeft, 0.0)) < 1e-6);
}

void TestArrange::dialTurnsWithoutAStep()
{
    CTipoRetRec* r = rect(0, 0);
    select({r});
    // The field shows 270 minus the dial: 180 gives 90.0 and 300 gives -30.0. The field counts
    // counter-clockwise, hence the opposite sign in turnOf().
    m_w->ui->dial_Rotazione->setValue(180);
    QCOMPARE(m_w->ui->lineEditAngoloRotazione->text(), QStringLiteral("90.0"));
    QVERIFY(std::abs(turnOf(r) + 90) < 1e-9);
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(m_w->modificato());
    m_w->ui->dial_Rotazione->setValue(300);
    QCOMPARE(m_w->ui->lineEditAngoloRotazione->text(), QStringLiteral("-30.0"));
    // The turn is 30 in total and not added to the -90 from before: the dial sets an angle, it
    // does not add one.
    QVERIFY(std::abs(turnOf(r) - 30) < 1e-9);
    // 270 is the dial's zero, put back because the dial belongs to the shared window.
    m_w->ui->dial_Rotazione->setValue(270);
}

void TestArrange::angleFieldIsOneStep()
{
    CTipoRetRec* r = rect(0, 0);
    select({r});
    QLineEdit* field = m_w->ui->lineEditAngoloRotazione;
    field->setFocus();
    // Selecting the old text makes the typed digits replace it instead of being added to it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("90"));
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(std::abs(turnOf(r) + 90) < 1e-9);
    QCOMPARE(m_w->undoStack->count(), 1);
    // The dial follows the field by the same relation, 270 - 90 = 180.
    QCOMPARE(m_w->ui->dial_Rotazione->value(), 180);
    m_w->undoStack->undo();
    QVERIFY(std::abs(turnOf(r)) < 1e-9);
}

void TestArrange::angleFieldRefuses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("above 400") << "450";
    // Just past the limit of -400, and with a sign, so the lower bound is checked apart from the
    // upper one.
    QTest::newRow("below -400") << "-401";
    QTest::newRow("letters") << "abc";
}

void TestArrange::angleFieldRefuses()
{
    QFETCH(QString, typed);
    CTipoRetRec* r = rect(0, 0);
    select({r});
    // Kept instead of a fixed number, since earlier tests may have left the dial anywhere.
    const int dial = m_w->ui->dial_Rotazione->value();
    QLineEdit* field = m_w->ui->lineEditAngoloRotazione;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, typed);
    // Created before Return is pressed, so that it is in place when the refusal is reported.
    MessageRecord record;
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(record.messages.size(), 1);
    QVERIFY(std::abs(turnOf(r)) < 1e-9);
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(m_w->ui->dial_Rotazione->value(), dial);
    // Takes the refused text out of the field, which the next row uses again.
    field->clear();
}

void TestArrange::lockButtonsPushNoStep()
{
    CTipoRetRec* r = rect(0, 0);
    // Gives the rectangle its grips as children; without them the loop over childItems() further
    // down would have nothing to check.
    r->addHandles();
    select({r});
    QTest::mouseClick(m_w->ui->toolButton_lock, Qt::LeftButton);
    QVERIFY(r->bloccato());
    QVERIFY(!(r->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(m_w->ui->toolButton_lock->isChecked());
    QVERIFY(!m_w->ui->toolButton_unlock->isChecked());
    for (QGraphicsItem* grip : r->childItems())
        QVERIFY(!(grip->flags() & QGraphicsItem::ItemIsMovable));
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(m_w->modificato());

    // Reset so that the unlock button has to mark the document by itself.
    m_w->setModificato(false);
    QTest::mouseClick(m_w->ui->toolButton_unlock, Qt::LeftButton);
    QVERIFY(!r->bloccato());
    QVERIFY(r->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(m_w->ui->toolButton_unlock->isChecked());
    QVERIFY(!m_w->ui->toolButton_lock->isChecked());
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(m_w->modificato());
    // Each button changes the checked state of the other; a button left with its signals blocked
    // would no longer react to the next click.
    QVERIFY(!m_w->ui->toolButton_lock->signalsBlocked());
    QVERIFY(!m_w->ui->toolButton_unlock->signalsBlocked());
}

// Four cases side by side: locked on the active floor, not locked, locked but deleted, and locked
// on another floor. The step has to take the first and the last and leave the deleted one locked.
void TestArrange::unlockAllTakesEveryFloor()
{
    CTipoRetRec* here = rect(0, 0);
    CTipoRetRec* free = rect(100, 0);
    CTipoRetRec* gone = rect(200, 0);
    CTipoLucRec* other = addTestFloor(m_w);
    CTipoRetRec* there = addTestRectangle(other, m_w, QRectF(0, 0, 10, 10));
    for (CTipoRetRec* r : {here, gone, there})
        r->setBloccato(true);
    // A deleted element is only marked and hidden here; it still exists, so its lock can be read
    // afterwards.
    gone->setDeleted(true);
    gone->hide();
    select({});
    m_w->ui->actionSblocca_tutto->trigger();
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Sblocca tutto"));
    QVERIFY(!here->bloccato());
    QVERIFY(!there->bloccato());
    QVERIFY(gone->bloccato());
    QVERIFY(m_w->modificato());
    m_w->undoStack->undo();
    QVERIFY(here->bloccato());
    QVERIFY(there->bloccato());
    // Undo locks again just what the step had unlocked; an element that was free before stays
    // free.
    QVERIFY(!free->bloccato());
    // The step still refers to an element of the second floor, so the history is emptied before
    // that floor is removed. cleanup() takes away only m_floor.
    m_w->undoStack->clear();
    removeTestFloor(m_w, other);
}

void TestArrange::unlockAllWithNothingLocked()
{
    // An unlocked element is present, so the message is about locks and not about an empty floor.
    rect(0, 0);
    MessageRecord record;
    m_w->ui->actionSblocca_tutto->trigger();
    QCOMPARE(record.texts(), QStringList{QStringLiteral("Non ci sono elementi bloccati")});
    // Nothing unlocked: no step that would undo nothing.
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!m_w->modificato());
}

// The floor is a graphics item too and is expected to be enabled together with its elements, for
// selecting, moving and the three mouse buttons, without an undo step.
void TestArrange::enableAllElements()
{
    CTipoRetRec* r = rect(0, 0);
    r->setFlag(QGraphicsItem::ItemIsSelectable, false);
    r->setFlag(QGraphicsItem::ItemIsMovable, false);
    r->setAcceptedMouseButtons(Qt::NoButton);
    m_floor->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_w->ui->actionAbilita_tutti_gli_elementi->trigger();
    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(r), static_cast<QGraphicsItem*>(m_floor)}) {
        QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            QVERIFY(item->acceptedMouseButtons() & b);
    }
    QCOMPARE(m_w->undoStack->count(), 0);
    m_floor->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_floor->setFlag(QGraphicsItem::ItemIsMovable, false);
}

// Each number picks a case in the test's switch. The opening, 6, goes through the default branch,
// so a further kind needs a case of its own there.
void TestArrange::deselectionLeavesTheList_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("rectangle") << 0;
    QTest::newRow("polygon") << 1;
    QTest::newRow("circle") << 2;
    QTest::newRow("arc") << 3;
    QTest::newRow("mesh") << 4;
    QTest::newRow("light") << 5;
    QTest::newRow("opening") << 6;
}

// Selected as "Seleziona tutto" does, under a tool that takes none of these
// kinds: the scene's deselection still takes the element out of the
// window's list, which would otherwise keep it after it is freed.
void TestArrange::deselectionLeavesTheList()
{
    QFETCH(int, kind);
    QGraphicsItem* item = nullptr;
    switch (kind) {
    case 0: item = rect(0, 0); break;
    case 1:
        item = new CTipoSolSpezRec(QPolygonF({QPointF(0, 0), QPointF(80, 0), QPointF(80, 60)}), m_floor);
        break;
    case 2: item = new CTipoEllisseRec(-20, -20, 40, 40, m_floor); break;
    case 3: item = new CTipoArcoRec(m_floor, m_w); break;
    case 4: item = addTestMesh(m_floor, m_w, kGridMesh); break;
    case 5: item = new CTipoLuceRec(m_floor); break;
    // An opening is made by its wall and not on its own, so a wall has to be built first.
    default: {
        CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(100, 200, 500, 200));
        item = wall->addOpeningNew(100, 80, m_w->defaultOpening());
        wall->updateOpening();
        break;
    }
    }
    // Some of the constructors above are not given the window, and the list being checked belongs
    // to it; the link is therefore set for every kind before anything is selected.
    if (auto* element = dynamic_cast<CTipiElementi*>(item))
        element->setMyDocument(m_w);
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    // The line tool is made active before selecting, so the element enters the list only through
    // the flag that select() raises.
    m_w->ui->toolButton_Linea->click();
    select({item});
    QVERIFY(item->isSelected());
    // Shows that the element did get into the list; otherwise the check for an empty list at the
    // end would prove nothing.
    QVERIFY(m_w->m_list_currentSelection.contains(dynamic_cast<CTipiElementi*>(item)));
    m_w->scene()->clearSelection();
    QVERIFY(!item->isSelected());
    QVERIFY(m_w->m_list_currentSelection.isEmpty());
}

void TestArrange::planViewBandThenAlign()
{
    // As the user does it: a band round three rectangles with the rectangle
    // tool, then "Sinistra"; the plan shows them where they went.
    MainWindow& w = *m_w;
    QVERIFY(showQuietWindow(w));
    QList<CTipoRetRec*> rects;
    for (qreal x : {0.0, 100.0, 250.0}) {
        // The y comes from the number of rectangles made so far: 0, 60 and 120. The three span (0,
        // 0) to (300, 160), inside the band from (-40, -40) to (340, 200).
        CTipoRetRec* r = rect(x, 60 * rects.size());
        rects.append(r);
    }
    w.view()->centerOn(QPointF(150, 60));
    // Passing through the arrow first gives a known starting tool, as an earlier test may have
    // left another one active.
    QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
    QTest::mouseClick(w.ui->toolButton_Rettangolo, Qt::LeftButton);
    viewDragPath(&w, {QPointF(-40, -40), QPointF(200, 100), QPointF(340, 200)});
    QCOMPARE(w.m_list_currentSelection.size(), 3);
    w.ui->actionSinistra->trigger();
    // Pending paints are finished first, so that the picture taken below shows the result of the
    // move.
    settlePaint();
    for (CTipoRetRec* r : rects)
        QVERIFY(std::abs(r->mapRectToScene(r->rect()).left()) < 1e-6);
    // What is on the screen is taken before the view is drawn anew for comparison; in the other
    // order a fresh drawing could cover up remains of the old positions.
    const QImage shown = shownPixels(w.view()->viewport());
    QCOMPARE(shown, freshPixels(w.view()->viewport()));
    // The band selection is no step of its own; only the alignment is.
    QCOMPARE(w.getUndoStack()->count(), 1);
    QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
}

QTEST_MAIN(TestArrange)
#include "tst_arrange.moc"
