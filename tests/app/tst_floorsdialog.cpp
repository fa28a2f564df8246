// The floors dialog driven as the user does: row headers clicked and dragged,
// its buttons pressed, cells typed into.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "Dialog/dialogcaratpiani.h"
#include "elements/ctipolucrec.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// The window's drawing cut down to its first n floors.
void keepFloors(MainWindow& w, int n)
{
    // Floors go from the end of the list, so the ones that stay keep their indexes. A window
    // already at n floors or fewer loses none, and none are added, so callers count on a new
    // window holding at least n.
    while (w.mainHdl.size() > n) {
        CTipoLucRec* floor = w.mainHdl.takeLast();
        // removeItem() hands the floor back to the caller, which is why the delete that follows
        // belongs here.
        if (floor->scene())
            floor->scene()->removeItem(floor);
        delete floor;
    }
    // The active index may have pointed at a floor just deleted. It goes back to 0 before
    // aggiornaPiani() runs on the shortened list.
    w.pnAtt = 0;
    w.aggiornaPiani(true);
}

QStringList names(const MainWindow& w)
{
    QStringList list;
    for (const CTipoLucRec* floor : w.mainHdl)
        list << floor->getNomeLuc();
    return list;
}

QTableWidget* tableOf(QDialog* dialog)
{
    return dialog->findChild<QTableWidget*>(QStringLiteral("tableWidget_piani"));
}

// The row is given as shown, while the position and size calls take a logical index, hence the
// translation. After row 2 has been dragged to the top, visual 0 is logical 2, and the point
// returned lies in the section now displayed first.
QPoint headerPoint(QTableWidget* table, int visual)
{
    QHeaderView* header = table->verticalHeader();
    const int logical = header->logicalIndex(visual);
    return QPoint(header->width() / 2,
                  header->sectionViewportPosition(logical) + header->sectionSize(logical) / 2);
}

// The event goes to the viewport, the widget on which an item view receives its mouse input and in
// whose coordinates headerPoint() answers.
void clickRowHeader(QTableWidget* table, int visual)
{
    QTest::mouseClick(table->verticalHeader()->viewport(), Qt::LeftButton, {}, headerPoint(table, visual));
}

// `held` is the state of the buttons after the event: left for a press and for the moves of a
// drag, none for a release. sendEvent() delivers at once, so the widget has reacted when this
// returns.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Drags the row header shown at `from` onto the one shown at `to`.
void dragRowHeader(QTableWidget* table, int from, int to)
{
    QWidget* port = table->verticalHeader()->viewport();
    const QPoint start = headerPoint(table, from);
    // A header takes the section under the pointer as the drop target once the pointer has passed
    // its middle. The end therefore lies 2 pixels beyond the centre in the direction of travel:
    // above it when dragging up, below it when dragging down.
    const QPoint end = headerPoint(table, to) + QPoint(0, to < from ? -2 : 2);
    sendMouse(port, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Several moves are sent because a header starts to move a section only after the pointer has
    // covered the start drag distance. Multiplying before dividing makes the last step, i = 6,
    // land exactly on `end`.
    const int steps = 6;
    for (int i = 1; i <= steps; ++i)
        sendMouse(port, QEvent::MouseMove, start + (end - start) * i / steps, Qt::LeftButton);
    sendMouse(port, QEvent::MouseButtonRelease, end, Qt::NoButton);
}

// QVERIFY2 returns without a value, so the helper has to be void. A missing button marks the test
// as failed and leaves this helper, not the caller.
void click(QDialog* dialog, const char* name)
{
    auto* button = dialog->findChild<QPushButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void clickOk(QDialog* dialog)
{
    // The button is asked for by its standard role, so its caption and language don't matter.
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void clickCancel(QDialog* dialog)
{
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

// Types text into a cell through its editor and commits it with Return.
void typeInCell(QTableWidget* table, int row, int column, const QString& text)
{
    // The item is kept from before the edit, so that the text it holds after the commit can be
    // compared at the end. The cell must already have an item.
    QTableWidgetItem* item = table->item(row, column);
    table->setCurrentItem(item);
    table->editItem(item);
    // A committed editor lingers until deleted later: take the open one.
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : table->viewport()->findChildren<QLineEdit*>())
        if (open->isVisible())
            editor = open;
    QVERIFY(editor);
    // Typing then replaces the old content; otherwise "250" typed into a cell holding "0" would be
    // mixed with that zero.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits a Return through a queued call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // The item must hold exactly what was typed, so a commit that failed or changed the text is
    // caught here rather than in the dialog's result.
    QCOMPARE(item->text(), text);
}

// Opens the dialog from its menu action and runs `answer` inside it.
void runDialog(MainWindow& w, const std::function<void(QDialog*)>& answer)
{
    // The watch has to exist before the action is triggered, since the answer runs while trigger()
    // is still in progress. The answers used here end by pressing Ok or Cancel, which lets the
    // dialog close and the call return.
    ModalWatch watch(DialogCaratPiani::staticMetaObject, answer);
    w.ui->actionPiani->trigger();
    QCOMPARE(watch.shown(), 1);
}

} // namespace

// Each test builds its own window, cuts it to a known number of floors, works the dialog through
// runDialog() and then reads the window's floor list. No state passes from one test to the next.
class TestFloorsDialog : public QObject
{
    Q_OBJECT

private slots:
    void addNamesFollowTheRowCount();
    void deleteIsOneUndoStep_data();
    void deleteIsOneUndoStep();
    void everyRowDeletedIsRefused();
    void levelReadsBackAndPersists();
    void badLevelKeepsTheDialogOpen();
    void backgroundFollowsItsFloor();
    void activeFloorIsTheFirstSelectedAsShown();
};

void TestFloorsDialog::addNamesFollowTheRowCount()
{
    MainWindow w;
    keepFloors(w, 3);
    runDialog(w, [](QDialog* dialog) {
        click(dialog, "pushButton_add");
        click(dialog, "pushButton_add");
        QTableWidget* table = tableOf(dialog);
        // The number in a new name is the row count once the row is in: the first addition to
        // three rows makes the fourth, "Piano 4", at index 3.
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->item(3, 0)->text(), QStringLiteral("Piano 4"));
        QCOMPARE(table->item(4, 0)->text(), QStringLiteral("Piano 5"));
        clickOk(dialog);
    });
    QCOMPARE(names(w), QStringList({"Piano 1", "Piano 2", "Piano 3", "Piano 4", "Piano 5"}));
    // The new floors are drawing floors of the document.
    QCOMPARE(w.mainHdl.at(4)->myDocument(), &w);
    QVERIFY(w.mainHdl.at(4)->scene());
}

void TestFloorsDialog::deleteIsOneUndoStep_data()
{
    // A dragFrom of -1 means no drag. The row to delete is counted as shown after the drag.
    // `undone` keeps the dragged order, because undoing brings the floor back without reversing
    // the move.
    QTest::addColumn<int>("dragFrom");
    QTest::addColumn<int>("dragTo");
    QTest::addColumn<int>("deleteShown");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("undone");
    QTest::newRow("in place") << -1 << -1 << 1 << QStringList({"Piano 1", "Piano 3"})
                              << QStringList({"Piano 1", "Piano 2", "Piano 3"});
    // Dragging row 2 to the top shows 3, 1, 2. Deleting shown row 1 takes "Piano 1", where logical
    // row 1 would be "Piano 2". Undo gives 3, 1, 2 and not 1, 2, 3.
    QTest::newRow("after a header drag") << 2 << 0 << 1 << QStringList({"Piano 3", "Piano 2"})
                                         << QStringList({"Piano 3", "Piano 1", "Piano 2"});
    // The drag shows 2, 3, 1, so shown row 2 is "Piano 1", which undo puts back at the end.
    QTest::newRow("the last shown after a drag") << 0 << 2 << 2 << QStringList({"Piano 2", "Piano 3"})
                                                 << QStringList({"Piano 2", "Piano 3", "Piano 1"});
}

void TestFloorsDialog::deleteIsOneUndoStep()
{
    QFETCH(int, dragFrom);
    QFETCH(int, dragTo);
    QFETCH(int, deleteShown);
    QFETCH(QStringList, after);
    QFETCH(QStringList, undone);
    MainWindow w;
    keepFloors(w, 3);
    const int steps = w.undoStack->count();
    runDialog(w, [&](QDialog* dialog) {
        QTableWidget* table = tableOf(dialog);
        if (dragFrom >= 0) {
            dragRowHeader(table, dragFrom, dragTo);
            // Checks that the simulated drag took effect: in a table not yet reordered the logical
            // index equals the old shown row, so the section now at dragTo must be dragFrom.
            QCOMPARE(table->verticalHeader()->logicalIndex(dragTo), dragFrom);
        }
        clickRowHeader(table, deleteShown);
        click(dialog, "pushButton_delete");
        QCOMPARE(table->rowCount(), 2);
        clickOk(dialog);
    });
    QCOMPARE(names(w), after);
    // One step is expected even in the rows where the same Ok both reorders and deletes.
    QCOMPARE(w.undoStack->count(), steps + 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Cancella piani"));
    w.undoStack->undo();
    QCOMPARE(names(w), undone);
    // Being listed again is not enough: a restored floor must have lost its deleted mark too.
    for (const CTipoLucRec* floor : w.mainHdl)
        QVERIFY(!floor->deleted());
}

void TestFloorsDialog::everyRowDeletedIsRefused()
{
    MainWindow w;
    keepFloors(w, 2);
    runDialog(w, [](QDialog* dialog) {
        QTableWidget* table = tableOf(dialog);
        table->selectAll();
        click(dialog, "pushButton_delete");
        QCOMPARE(table->rowCount(), 0);
        // The record starts just before Ok, so the list compared below holds what that press
        // produced. The table itself may be emptied; the refusal comes at Ok.
        MessageRecord record;
        clickOk(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(record.texts(), QStringList({"Non è possibile cancellare l'unico piano del disegno."}));
        clickCancel(dialog);
    });
    QCOMPARE(names(w), QStringList({"Piano 1", "Piano 2"}));
    for (const CTipoLucRec* floor : w.mainHdl)
        QVERIFY(!floor->deleted());
}

void TestFloorsDialog::levelReadsBackAndPersists()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/livelli.vltc");
    {
        // This window lives in an inner block and is destroyed before the file is loaded, so the
        // values read by the second window come from the disk.
        MainWindow w;
        keepFloors(w, 3);
        runDialog(w, [](QDialog* dialog) {
            QTableWidget* table = tableOf(dialog);
            typeInCell(table, 1, 1, QStringLiteral("250"));
            typeInCell(table, 2, 0, QStringLiteral("Sottotetto"));
            clickOk(dialog);
        });
        QCOMPARE(w.mainHdl.at(1)->getQuotaLuc(), 250.0);
        QCOMPARE(w.mainHdl.at(2)->getNomeLuc(), QStringLiteral("Sottotetto"));
        // salvaDocumento() takes no argument, so the destination is set on the window first.
        w.m_documentFileName = path;
        QVERIFY(w.salvaDocumento());
    }
    MainWindow again;
    QVERIFY(again.loadFile(path));
    QCOMPARE(names(again), QStringList({"Piano 1", "Piano 2", "Sottotetto"}));
    QCOMPARE(again.mainHdl.at(1)->getQuotaLuc(), 250.0);
    // A floor whose cells were not touched keeps level 0, which shows that 250 went to its own row
    // alone.
    QCOMPARE(again.mainHdl.at(0)->getQuotaLuc(), 0.0);
}

void TestFloorsDialog::badLevelKeepsTheDialogOpen()
{
    MainWindow w;
    keepFloors(w, 3);
    runDialog(w, [](QDialog* dialog) {
        QTableWidget* table = tableOf(dialog);
        // A valid edit in another row comes first, to show that the bad level neither discards it
        // in the dialog nor lets it reach the drawing. "12+" lacks its second operand and can't be
        // evaluated.
        typeInCell(table, 0, 0, QStringLiteral("Cantina"));
        typeInCell(table, 2, 1, QStringLiteral("12+"));
        MessageRecord record;
        clickOk(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(record.messages.size(), 1);
        QCOMPARE(record.messages.first().text, QStringLiteral("errore espressione algebrica"));
        // The bad cell is shown for correction and the other edits stay.
        QCOMPARE(table->currentRow(), 2);
        QCOMPARE(table->currentColumn(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Cantina"));
        clickCancel(dialog);
    });
    // Cancel drops the valid edit as well: the first floor is still "Piano 1", not "Cantina".
    QCOMPARE(names(w), QStringList({"Piano 1", "Piano 2", "Piano 3"}));
}

void TestFloorsDialog::backgroundFollowsItsFloor()
{
    MainWindow w;
    keepFloors(w, 3);
    // Floor 1 draws floor 3 behind it.
    w.mainHdl.at(0)->setIxSfondo(2);
    // Pointers are taken before the dialog because the background is stored as an index and the
    // indexes are about to change.
    CTipoLucRec* first = w.mainHdl.at(0);
    CTipoLucRec* third = w.mainHdl.at(2);
    runDialog(w, [](QDialog* dialog) {
        QTableWidget* table = tableOf(dialog);
        // Floor 3 to the top by its header, then floor 1 one row down.
        dragRowHeader(table, 2, 0);
        // The drag leaves 3, 1, 2, so shown row 1 is floor 1; moving it down gives 3, 2, 1.
        clickRowHeader(table, 1);
        click(dialog, "pushButton_move_down");
        clickOk(dialog);
    });
    QCOMPARE(names(w), QStringList({"Piano 3", "Piano 2", "Piano 1"}));
    QCOMPARE(w.mainHdl.at(2), first);
    // The stored index has to be rewritten with the order: floor 3 went from index 2 to 0, so
    // floor 1 must now hold 0. The floor with no background keeps -1.
    QCOMPARE(first->getIxSfondo(), w.mainHdl.indexOf(third));
    QCOMPARE(w.mainHdl.at(0)->getIxSfondo(), -1);
}

void TestFloorsDialog::activeFloorIsTheFirstSelectedAsShown()
{
    MainWindow w;
    keepFloors(w, 3);
    CTipoLucRec* second = w.mainHdl.at(1);
    runDialog(w, [](QDialog* dialog) {
        QTableWidget* table = tableOf(dialog);
        // Floor 2 shown at the bottom, then picked by its header.
        dragRowHeader(table, 1, 2);
        clickRowHeader(table, 2);
        clickOk(dialog);
    });
    // The drag shows 1, 3, 2 and the click picks the bottom row. The active index must be its new
    // place, 2, and not its logical row, 1. The button shows that index plus one, while the
    // tooltip keeps the floor's own name.
    QCOMPARE(w.mainHdl.at(2), second);
    QCOMPARE(w.pnAtt, 2);
    QCOMPARE(w.ui->toolButton_pnAtt->text(), QStringLiteral("3"));
    QCOMPARE(w.ui->toolButton_pnAtt->toolTip(), QStringLiteral("Piano 2"));
}

// The Q_OBJECT class is declared in a source file, so its generated moc code is included after the
// declaration it needs.
VELTOCAD_TEST_MAIN(TestFloorsDialog)
#include "tst_floorsdialog.moc"
