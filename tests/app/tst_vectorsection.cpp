// The section tool and the copy of the vector view in the real window: the
// message without a segment, the camera's distances and projection as one
// undo step, a cancelled direction that changes nothing, and a segment drawn
// and picked with the mouse, sectioned, then copied with each choice, the
// plan showing what a fresh render shows and one undo per copy.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogusaassesez.h"
#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "geometry3d/graphicsviewvr.h"
#include "geometry3d/hiddenlineunit.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// Presses the section button in a real main window and follows its effect on the camera, the undo
// stack and the plan. All cases share one window; init gives each a new floor, a camera with fixed
// values and an empty stack, so the step counts can be checked exactly. A case selects something,
// answers the direction dialog through pressSection and compares Camera snapshots taken before and
// after. The last case goes on to copy the vector view into the plan, where new floor children are
// told apart from those that were there before.
const QString kNoSegment = QStringLiteral("Deve essere selezionato un segmento per poterlo utilizzare come asse sezione!");

// Holds copies of the values, so a snapshot keeps the old state while the live camera item
// changes.
struct Camera
{
    QPointF eye, target;
    double eyeHeight = 0, targetHeight = 0, nearDistance = 0, farDistance = 0;
    int projection = 0;
    bool operator==(const Camera& o) const
    {
        // The heights and distances are compared exactly, so an undo that gives back a slightly
        // different number fails.
        return eye == o.eye && target == o.target && eyeHeight == o.eyeHeight && targetHeight == o.targetHeight
               && nearDistance == o.nearDistance && farDistance == o.farDistance && projection == o.projection;
    }
};

Camera cameraOf(const MainWindow* w)
{
    const cameraItem* c = w->mycamera;
    // Values are matched to the fields by position. Several neighbours are doubles, so two swapped
    // entries would still compile; keep this order in step with the struct.
    return {c->getP1Scene(), c->getP2Scene(), c->altezzaCamera(), c->altezzaOsservato(),
            c->distanzaMinima(), c->distanzaMassima(), c->tipoproiezione()};
}

// The direction dialog answered with a button, or cancelled.
void answerDirection(ModalWatch*& watch, const QString& button)
{
    // Has to exist before the click that opens the dialog, because that click does not return
    // until the dialog is closed. The caller owns the watch and deletes it. The button name is
    // captured by value since the answer runs after this function has returned.
    watch = new ModalWatch(DialogUsaAsseSez::staticMetaObject, [button](QDialog* d) {
        if (button.isEmpty())
            d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
        else
            d->findChild<QPushButton*>(button)->click();
    });
}

} // namespace

class TestVectorSection : public QObject
{
    Q_OBJECT

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;

    // Changing the scene's selection is followed by refreshing the window's own list and state by
    // hand, so both are current when the next line of a test reads them. A null item just clears
    // the selection.
    void select(QGraphicsItem* item)
    {
        m_w->scene()->clearSelection();
        if (item)
            item->setSelected(true);
        m_w->m_list_currentSelection = m_w->scene()->listSelectedItem(true, false);
        m_w->m_statoSelezione = m_w->verificaSelezione(false, false);
    }
    // Builds the segment directly under the floor without a command, so the undo stack stays empty
    // and the section step is the first one counted.
    CTipoSegRec* segment(const QLineF& line)
    {
        auto* seg = new CTipoSegRec(line, m_floor, m_w);
        seg->aggiornaPos();
        seg->setSelectableMovable();
        return seg;
    }
    // Usable only where the direction dialog is expected, since it must appear exactly once. The
    // case without a segment gets a message instead and clicks the button itself.
    void pressSection(const QString& button)
    {
        ModalWatch* watch = nullptr;
        answerDirection(watch, button);
        QTest::mouseClick(m_w->ui->toolButton_Section, Qt::LeftButton);
        QCOMPARE(watch->shown(), 1);
        delete watch;
    }

private slots:
    void initTestCase()
    {
        m_w = new MainWindow;
        QVERIFY(showQuietWindow(*m_w));
        bringForward(m_w->getVRGraphicsView());
        QVERIFY(m_w->ui->toolButton_Section->isEnabled());
    }
    void cleanupTestCase() { delete m_w; }
    void init()
    {
        m_floor = addPointerTestFloor(m_w);
        // Only the test's floor stays switched on for 3D, so the other floors add nothing to the
        // vector view; cleanup switches them all on again.
        for (CTipoLucRec* f : qAsConst(m_w->mainHdl))
            f->setLcVis3D(f == m_floor);
        cameraItem* c = m_w->mycamera;
        // setLine takes item coordinates, hence the mapping. In the scene the eye is at (0, 1000)
        // and the target at (0, 0), both at height 100, so the view is level.
        c->setLine(QLineF(c->mapFromScene(QPointF(0, 1000)), c->mapFromScene(QPointF(0, 0))));
        c->setAltezzaCamera(100);
        c->setAltezzaOsservato(100);
        c->setDistanzaMinima(5);
        c->setDistanzaMassima(20000);
        c->setTipoProiezione(0);
        {
            // Without the blocker a change of index would run whatever is connected to the combo
            // box; the projection has already been set on the camera above.
            const QSignalBlocker b(m_w->ui->comboBox_tipoproiezione);
            m_w->ui->comboBox_tipoproiezione->setCurrentIndex(0);
        }
        m_w->ui->comboBox_remove_hidden->setCurrentIndex(1);
        // Comes last, so that no step left by the setup is counted by a test.
        m_w->undoStack->clear();
    }
    void cleanup()
    {
        // The selection and the history go before the floor, since both can still refer to items
        // that are deleted with it.
        select(nullptr);
        m_w->undoStack->clear();
        removePointerTestFloor(m_w, m_floor);
        for (CTipoLucRec* f : qAsConst(m_w->mainHdl))
            f->setLcVis3D(true);
        HiddenLineUnit::di(m_w).deinitializeView();
        HiddenLineUnit::di(m_w).deinitializeModel();
        m_w->getVectorScene()->clear();
    }

    void noSegmentNoSection_data();
    void noSegmentNoSection();
    void distancesAndProjectionOneStep_data();
    void distancesAndProjectionOneStep();
    void cancelledDirectionChangesNothing();
    void drawnSegmentSectionedAndCopied();
};

void TestVectorSection::noSegmentNoSection_data()
{
    QTest::addColumn<bool>("wall");
    QTest::newRow("nothing selected") << false;
    // A selection of the wrong kind must be answered like an empty one, with the same message and
    // no change.
    QTest::newRow("a wall") << true;
}

void TestVectorSection::noSegmentNoSection()
{
    QFETCH(bool, wall);
    select(wall ? addTestWall(m_floor, m_w, QLineF(0, 0, 400, 0)) : nullptr);
    const Camera before = cameraOf(m_w);
    const int steps = m_w->undoStack->count();
    MessageRecord record;
    QTest::mouseClick(m_w->ui->toolButton_Section, Qt::LeftButton);
    QCOMPARE(record.texts(), QStringList{kNoSegment});
    QVERIFY(cameraOf(m_w) == before);
    QCOMPARE(m_w->undoStack->count(), steps);
}

void TestVectorSection::distancesAndProjectionOneStep_data()
{
    QTest::addColumn<double>("far");
    QTest::addColumn<double>("farAfter");
    QTest::addColumn<QString>("button");
    // The near distance becomes 200 in both rows. A far distance of 150 would lie in front of it
    // and is raised to 2000, while 250 already lies beyond it and is kept.
    QTest::newRow("far 150, down") << 150.0 << 2000.0 << "pushButton_VersoBasso";
    QTest::newRow("far 250, up") << 250.0 << 250.0 << "pushButton_VersoAlto";
}

void TestVectorSection::distancesAndProjectionOneStep()
{
    QFETCH(double, far);
    QFETCH(double, farAfter);
    QFETCH(QString, button);
    // Set before the snapshot, so the undo has to bring back this row's far distance and not the
    // one from init.
    m_w->mycamera->setDistanzaMassima(far);
    select(segment(QLineF(0, 0, 400, 0)));
    QCOMPARE(m_w->m_statoSelezione, kSegmento);
    const Camera before = cameraOf(m_w);
    pressSection(button);
    const Camera after = cameraOf(m_w);
    QCOMPARE(after.nearDistance, 200.0);
    QCOMPARE(after.farDistance, farAfter);
    QCOMPARE(after.projection, 1);
    QCOMPARE(m_w->ui->comboBox_tipoproiezione->currentIndex(), 1);
    // One step, and its undo gives the whole camera back.
    QCOMPARE(m_w->undoStack->count(), 1);
    m_w->undoStack->undo();
    QVERIFY(cameraOf(m_w) == before);
    m_w->undoStack->redo();
    QVERIFY(cameraOf(m_w) == after);
}

void TestVectorSection::cancelledDirectionChangesNothing()
{
    select(segment(QLineF(0, 0, 400, 0)));
    const Camera before = cameraOf(m_w);
    // An empty name makes the watch press Cancel; the dialog must still have been shown once.
    pressSection(QString());
    QVERIFY(cameraOf(m_w) == before);
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(m_w->ui->comboBox_tipoproiezione->currentIndex(), 0);
}

void TestVectorSection::drawnSegmentSectionedAndCopied()
{
    // One wall seen beyond the section, one that the near plane cuts: 200
    // ahead of the eye at (0, 1000).
    for (double y : {0.0, 800.0}) {
        CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(-250, y, 250, y), 15);
        wall->setQuotaP(0, 0);
        wall->setAltezP(300, 300);
    }
    // The pieces of the union mode, each face with its edges.
    m_w->ui->comboBox_remove_hidden->setCurrentIndex(2);
    // The setting is reached through free functions and outlives this test, so the guard restores
    // it even when a failed check returns early.
    const bool joined = getRealUnion();
    setRealUnion(false);
    const auto back = qScopeGuard([joined] { setRealUnion(joined); });
    // The segment drawn and picked with the mouse.
    // Drawn by dragging, not by two clicks, in drawing mode.
    quietDrawingWindow(*m_w);
    m_w->m_insert2Click = false;
    QTest::mouseClick(m_w->ui->toolButton_Linea, Qt::LeftButton);
    // The drag runs from x 100 to 500 and needs points that are on screen; its middle is put at
    // the centre of the view.
    m_w->view()->centerOn(QPointF(300, 300));
    viewDragPath(m_w, {QPointF(100, 300), QPointF(300, 300), QPointF(500, 300)});
    CTipoSegRec* axis = nullptr;
    // The floor is new and was given only two walls, so a segment among its children is the one
    // just drawn.
    for (QGraphicsItem* child : m_floor->childItems())
        if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child))
            axis = seg;
    QVERIFY(axis);
    // The line tool is left first, so that the click on the segment's midpoint picks it and does
    // not start another line.
    QTest::mouseClick(m_w->ui->toolButton_Freccia, Qt::LeftButton);
    viewClickAt(m_w, QPointF(300, 300));
    QCOMPARE(m_w->m_statoSelezione, kSegmento);
    // value(0) gives a null pointer for an empty list, so a missed pick fails the comparison and
    // does not read out of range.
    QCOMPARE(m_w->m_list_currentSelection.value(0), axis);
    const Camera before = cameraOf(m_w);
    // Drawing leaves its own steps on the stack, so later counts are relative: one more for the
    // section, two more with a copy.
    const int drawn = m_w->undoStack->count();
    pressSection(QStringLiteral("pushButton_VersoBasso"));
    QCOMPARE(m_w->undoStack->count(), drawn + 1);
    // The vector view is drawn from the new camera.
    QCOMPARE(HiddenLineUnit::di(m_w).removeOK, qint16(2));
    QVERIFY(!m_w->getVectorScene()->items().isEmpty());
    QVERIFY(HiddenLineUnit::di(m_w).nTotPolSezSmall > 0);

    // Taken after the section and before the first copy, so a child outside this list comes from a
    // copy.
    const QList<QGraphicsItem*> own = m_floor->childItems();
    for (int choice = 0; choice < 3; ++choice) {
        // Chosen with the keys, from the item next to it.
        QComboBox* combo = m_w->ui->comboBox_copyVrToPlane;
        {
            // The starting index is set silently, one away from the choice, so the key press is a
            // real change. Choice 0 is reached from 1 with Up, choice 2 from 1 with Down.
            const QSignalBlocker b(combo);
            combo->setCurrentIndex(choice == 0 ? 1 : choice - 1);
        }
        QSignalSpy activated(combo, QOverload<int>::of(&QComboBox::activated));
        combo->setFocus();
        QTest::keyClick(combo, choice == 0 ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().toInt(), choice);

        // The count is the same in each round: the copy undone in the round before can only be
        // redone, and the new push replaces it.
        QCOMPARE(m_w->undoStack->count(), drawn + 2);
        QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Copia vista"));
        int copied = 0;
        // An undone copy may still be a child of the floor while hidden, so visibility is asked
        // for as well.
        for (QGraphicsItem* child : m_floor->childItems())
            copied += !own.contains(child) && child->isVisible() ? 1 : 0;
        QVERIFY2(copied > 0, qPrintable(QString::number(choice)));
        m_w->view()->centerOn(QPointF(0, -150));
        const QRectF shown = m_w->view()->mapToScene(m_w->view()->viewport()->rect()).boundingRect();
        // Makes sure that part of the copy is inside the viewport; otherwise the screen comparison
        // below could pass on a stretch of plan without it.
        int onScreen = 0;
        for (QGraphicsItem* child : m_floor->childItems())
            onScreen += !own.contains(child) && child->isVisible() && shown.intersects(child->sceneBoundingRect()) ? 1 : 0;
        QVERIFY(onScreen > 0);
        settlePaint();
        const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("copiavista"),
                                                QString::number(choice));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // One undo takes the whole copy.
        m_w->undoStack->undo();
        for (QGraphicsItem* child : m_floor->childItems())
            QVERIFY(own.contains(child) || !child->isVisible());
    }
    // One more puts the camera back.
    m_w->undoStack->undo();
    QVERIFY(cameraOf(m_w) == before);
}

VELTOCAD_TEST_MAIN(TestVectorSection)
#include "tst_vectorsection.moc"
