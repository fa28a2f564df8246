// "Annulla" and "Ripeti" in the window: enabled exactly when there is a step
// to take back or to do again, named after it, through a drawing session
// with the mouse and the keyboard and after the history is emptied.
#include <QAction>
#include <QtTest>
#include <QToolButton>
#include <QUndoStack>

#include "elements/cameraitem.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

// Drives a real MainWindow with mouse drags and key presses, then compares the enabled state and
// text of its two history actions with the expected values. The helpers are shared: showWindow
// puts the window and view in a known state before any drawing, and expect checks both actions
// together. One test walks a single history back and forth; the other runs once per data row, each
// row emptying a half-undone history in a different way.
class TestUndoActions : public QObject
{
    Q_OBJECT

private slots:
    void followTheHistory();
    void emptiedHistory_data();
    void emptiedHistory();

private:
    // Both actions as the edit menu shows them.
    static void expect(MainWindow& w, bool undo, const QString& undoText, bool redo, const QString& redoText)
    {
        // A failed comparison returns from this helper only, so the calling test records the
        // failure and still runs its next lines.
        QCOMPARE(w.ui->actionAnnulla->isEnabled(), undo);
        QCOMPARE(w.ui->actionRipristina->isEnabled(), redo);
        QCOMPARE(w.ui->actionAnnulla->text(), undoText);
        QCOMPARE(w.ui->actionRipristina->text(), redoText);
    }

    static void showWindow(MainWindow& w)
    {
        w.resize(1400, 900);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        // Shortcuts are delivered to the active window, so the key clicks in the tests depend on
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // With no scaling and a fixed centre, the same drag points land on the same place in the
        // view at every run.
        w.view()->resetTransform();
        w.view()->centerOn(QPointF(400, 360));
        w.mycamera->setVisible(false);
    }
};

void TestUndoActions::followTheHistory()
{
    MainWindow w;
    // A new window has nothing to take back or to do again.
    QVERIFY(!w.ui->actionAnnulla->isEnabled());
    QVERIFY(!w.ui->actionRipristina->isEnabled());
    showWindow(w);
    quietDrawingWindow(w);
    expect(w, false, QStringLiteral("Annulla"), false, QStringLiteral("Ripristina"));

    w.ui->toolButton_Disegna->click();
    w.ui->toolButton_Rettangolo->click();
    viewDragPath(&w, {QPointF(300, 300), QPointF(400, 360), QPointF(500, 420)});
    // With nothing to do again the step name is empty, which leaves the prefix and its trailing
    // space.
    expect(w, true, QStringLiteral("Annulla Aggiungi elemento"), false, QStringLiteral("Ripeti "));
    viewDragPath(&w, {QPointF(300, 500), QPointF(400, 550), QPointF(500, 600)});

    // Two steps are done, so this moves the index from 2 to 1 and leaves one step on each side.
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    expect(w, true, QStringLiteral("Annulla Aggiungi elemento"), true,
           QStringLiteral("Ripeti Aggiungi elemento"));
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    expect(w, false, QStringLiteral("Annulla "), true, QStringLiteral("Ripeti Aggiungi elemento"));
    // A disabled action takes no shortcut: nothing happens.
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.undoStack->index(), 0);

    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    expect(w, true, QStringLiteral("Annulla Aggiungi elemento"), false, QStringLiteral("Ripeti "));
    // The index went from 0 to 2, so the first Ctrl+Z pressed at the bottom did not disturb the
    // undone steps.
    QCOMPARE(w.undoStack->index(), 2);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.undoStack->index(), 2);

    // A new step after an undo leaves nothing to do again.
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w.ui->actionRipristina->isEnabled());
    // Pushed at index 1 of 2, the new rectangle replaces the undone one.
    viewDragPath(&w, {QPointF(600, 300), QPointF(650, 330), QPointF(700, 360)});
    expect(w, true, QStringLiteral("Annulla Aggiungi elemento"), false, QStringLiteral("Ripeti "));
}

void TestUndoActions::emptiedHistory_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("document opened") << "open";
    QTest::newRow("history cleared") << "clear";
    QTest::newRow("undo limit changed") << "limit";
}

void TestUndoActions::emptiedHistory()
{
    QFETCH(QString, how);
    MainWindow w;
    showWindow(w);
    quietDrawingWindow(w);
    w.ui->toolButton_Disegna->click();
    w.ui->toolButton_Rettangolo->click();
    viewDragPath(&w, {QPointF(300, 300), QPointF(400, 360), QPointF(500, 420)});
    viewDragPath(&w, {QPointF(300, 500), QPointF(400, 550), QPointF(500, 600)});
    // One step done and one undone: both actions start enabled, so emptying the history has to
    // change both.
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    expect(w, true, QStringLiteral("Annulla Aggiungi elemento"), true,
           QStringLiteral("Ripeti Aggiungi elemento"));

    if (how == QLatin1String("open")) {
        w.setWindowModified(false);
        QVERIFY(w.openDocument(QCoreApplication::applicationDirPath()
                               + QStringLiteral("/../share/veltocad/Esempi/Esempio_pianta.vltc")));
    } else if (how == QLatin1String("clear")) {
        w.undoStack->clear();
    } else {
        // Adding one guarantees a limit that differs from the current one; QUndoStack accepts a
        // new limit only while it is empty.
        w.setLimiteAnnulla(w.undoStack->undoLimit() + 1);
    }
    // The count also includes undone steps, which an index of 0 would not rule out.
    QCOMPARE(w.undoStack->count(), 0);
    expect(w, false, QStringLiteral("Annulla "), false, QStringLiteral("Ripeti "));
}

VELTOCAD_TEST_MAIN(TestUndoActions)
#include "tst_undoactions.moc"
