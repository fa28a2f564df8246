// Looking at a drawing does not change it: selecting with clicks, a band or
// Ctrl+A, and going from floor to floor leave the document unmodified, so
// quitting asks nothing; an edit still marks it.
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "print/printlayoutwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "printlayoutclose.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// The data table carries these as plain int, so the enum needs no metatype declaration; the switch
// compares the fetched int with them.
enum Gesture {
    ClickSegment,
    ClickWall,
    ClickSegmentThenEmpty,
    Band,
    SelectAll,
    NextFloor,
    PreviousFloor,
    NextFloorWithSelection,
    OpenPrint,
    OpenPrintAgain,
};

} // namespace

// One window serves all the tests. What keeps them independent is init(), which builds two fresh
// floors and resets the undo stack and the modified flag, and cleanup(), which removes the floors
// again.
class TestModifiedMark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void lookingLeavesItUnmodified_data();
    void lookingLeavesItUnmodified();
    void anEditStillMarksIt();

private:
    void clickAt(QPointF p);

    MainWindow* m_w = nullptr;
    // The two floors and the segment are valid only between init() and cleanup(). The second floor
    // gives the floor gestures somewhere to go.
    CTipoLucRec* m_floor = nullptr;
    CTipoLucRec* m_other = nullptr;
    CTipoSegRec* m_segment = nullptr;
};

void TestModifiedMark::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestModifiedMark::init()
{
    m_other = addActiveTestFloor(m_w);
    m_floor = addPointerTestFloor(m_w);
    // Runs along y = 50 from x = 50 to 250, so the clicks at (150, 50) hit its midpoint.
    m_segment = new CTipoSegRec(QLineF(50, 50, 250, 50), m_floor, m_w);
    m_segment->setSelectableMovable();
    // The wall's axis runs along y = 200 from x = 50 to 350, so the click at (200, 200) lands on
    // its midpoint.
    addTestWall(m_floor, m_w, QLineF(50, 200, 350, 200), 15)->setSelectableMovable();
    new CTipoSegRec(QLineF(60, 300, 200, 300), m_other, m_w);
    m_w->aggiornaPiani(false);
    // Events queued while the floors were built run before the reset below, so they cannot mark
    // the document during the test.
    QCoreApplication::processEvents();
    m_w->undoStack->clear();
    // Reset last, so that whatever building the floors or clearing the stack did to the flag is
    // wiped.
    m_w->setWindowModified(false);
}

void TestModifiedMark::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
    removeTestFloor(m_w, m_other);
    // A floor gesture may have left another floor current; going back to 0 before the refresh
    // gives the next test the same starting point.
    m_w->pnAtt = 0;
    m_w->aggiornaPiani(false);
}

// Press and release at the same point with no move between them, so it counts as a click and not a
// drag.
void TestModifiedMark::clickAt(QPointF p)
{
    viewPressAt(m_w, p);
    viewReleaseAt(m_w, p);
}

void TestModifiedMark::lookingLeavesItUnmodified_data()
{
    QTest::addColumn<int>("gesture");
    QTest::newRow("click on a segment") << int(ClickSegment);
    QTest::newRow("click on a wall") << int(ClickWall);
    QTest::newRow("click on a segment, then on nothing") << int(ClickSegmentThenEmpty);
    QTest::newRow("band over the floor") << int(Band);
    QTest::newRow("Ctrl+A") << int(SelectAll);
    QTest::newRow("next floor") << int(NextFloor);
    QTest::newRow("previous floor") << int(PreviousFloor);
    QTest::newRow("next floor with a selection") << int(NextFloorWithSelection);
    // The default sheet made to show the drawing is no change of it.
    QTest::newRow("Stampa") << int(OpenPrint);
    QTest::newRow("Stampa, closed and opened again") << int(OpenPrintAgain);
}

void TestModifiedMark::lookingLeavesItUnmodified()
{
    QFETCH(int, gesture);
    QWidget* viewport = m_w->view()->viewport();
    // Remembered before the gesture, so the floor cases can prove that the floor did change;
    // otherwise a button that did nothing would pass as leaving the document unmodified.
    const int floor = m_w->pnAtt;
    switch (gesture) {
    case ClickSegment:
        clickAt(QPointF(150, 50));
        QVERIFY(m_segment->isSelected());
        break;
    case ClickWall:
        clickAt(QPointF(200, 200));
        QCOMPARE(m_w->scene()->selectedItems().size() > 0, true);
        break;
    case ClickSegmentThenEmpty:
        clickAt(QPointF(150, 50));
        QVERIFY(m_segment->isSelected());
        // Clear of both elements: the segment lies at y = 50 and the wall ends at x = 350, so the
        // click lands on nothing and empties the selection.
        clickAt(QPointF(400, 400));
        QVERIFY(!m_segment->isSelected());
        break;
    case Band:
        // The band spans (20, 20) to (420, 260) and so encloses the segment and the wall, but not
        // the other floor's segment at y = 300. The middle point makes it a path of several moves.
        viewDragPath(m_w, {QPointF(20, 20), QPointF(200, 250), QPointF(420, 260)});
        QVERIFY(m_segment->isSelected());
        break;
    case SelectAll:
        // The key goes to the window, which hands it to the focused widget, so the viewport takes
        // the focus first.
        viewport->setFocus();
        QTest::keyClick(m_w->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(m_segment->isSelected());
        break;
    case NextFloor:
        QTest::mouseClick(m_w->ui->toolButton_piano_up, Qt::LeftButton);
        QVERIFY(m_w->pnAtt != floor);
        break;
    case PreviousFloor:
        QTest::mouseClick(m_w->ui->toolButton_piano_down, Qt::LeftButton);
        QVERIFY(m_w->pnAtt != floor);
        break;
    case NextFloorWithSelection:
        clickAt(QPointF(150, 50));
        QVERIFY(m_segment->isSelected());
        QTest::mouseClick(m_w->ui->toolButton_piano_up, Qt::LeftButton);
        QVERIFY(m_w->pnAtt != floor);
        break;
    case OpenPrint:
    case OpenPrintAgain:
        m_w->ui->actionStampa->trigger();
        QVERIFY(m_w->printWin);
        QVERIFY(QTest::qWaitForWindowExposed(m_w->printWin));
        if (gesture == OpenPrintAgain) {
            m_w->printWin->close();
            // Lets the closing finish before the action opens the sheet again.
            QCoreApplication::processEvents();
            m_w->ui->actionStampa->trigger();
        }
        QCoreApplication::processEvents();
        // Checked while the sheet is still open as well as after the switch, which tells a mark
        // made by opening from one made by closing.
        QVERIFY(!m_w->isWindowModified());
        closePrintLayout(m_w);
        break;
    }
    QCoreApplication::processEvents();
    QVERIFY(!m_w->isWindowModified());
    // The flag alone is not enough: a step left in the history would mean that looking had been
    // recorded as an edit.
    QCOMPARE(m_w->undoStack->count(), 0);
}

// The counterpart of the test above: it shows that the flag still works here, without which the
// checks for an unmodified window would prove nothing.
void TestModifiedMark::anEditStillMarksIt()
{
    clickAt(QPointF(150, 50));
    QVERIFY(m_segment->isSelected());
    m_w->view()->viewport()->setFocus();
    QTest::keyClick(m_w->windowHandle(), Qt::Key_Delete);
    QVERIFY(m_segment->deleted());
    QVERIFY(m_w->isWindowModified());
}

VELTOCAD_TEST_MAIN(TestModifiedMark)
#include "tst_modifiedmark.moc"
