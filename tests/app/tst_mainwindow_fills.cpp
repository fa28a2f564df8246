// The panel's fill button: the picker it opens and where the chosen fill
// goes, the selection (one undo step) or the current tool's prototype.
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QUndoStack>

#include "Dialog/dialogtabellariempimenti.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "scene/scene.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipogradientefill.h"
#include "styles/fillbutton.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// Answers the picker by a click on a cell of the first row of a group (or
// on the group's label, column 0) and on OK or Cancel.
class PickerAnswer
{
public:
    // The lambda copies its arguments, so they need not outlive the constructor. The answer must
    // exist before the click that opens the picker, since the picker is answered and closed while
    // that click is still running.
    PickerAnswer(const QString& group, int column, QDialogButtonBox::StandardButton button)
        : m_watch(DialogTabellaRIempimenti::staticMetaObject, [=](QDialog* d) {
            auto* tree = d->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
            // An unknown label gives a null item here, which the next lines would use, so group
            // must be the exact text of a top-level row.
            QTreeWidgetItem* item = tree->findItems(group, Qt::MatchExactly, 0).value(0);
            // Fills sit in the cells of the group's child rows. In the gradient group, column 1
            // stands for index 0 of the window's list and column 2 for index 1.
            if (column > 0)
                item = item->child(0);
            // Scrolling comes first because the click needs viewport coordinates of a row that is
            // in view; it also opens a collapsed parent.
            tree->scrollToItem(item);
            // The item's rectangle spans its whole row, so x has to come from the column: one that
            // starts at 100 and is 60 wide is clicked at 130.
            const QPoint at(tree->columnViewportPosition(column) + tree->columnWidth(column) / 2,
                            tree->visualItemRect(item).center().y());
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
            auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        })
    {
    }
    // Read it after the click has returned. The tests expect 1, so both a picker that stayed shut
    // and one that opened twice fail.
    int shown() const { return m_watch.shown(); }

private:
    ModalWatch m_watch;
};

} // namespace

// One fixture serves the whole class while the floor is renewed for each test. Tests that choose a
// tool go back to kDrawLine at their end, and those that fill a prototype reset its fill, so that
// the next test starts from a known state.
class TestMainWindowFills : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_floor = m_fixture.begin(); }
    void cleanup() { m_fixture.end(); }

    void prototypeOfTheTool_data();
    void prototypeOfTheTool();
    void selectionInOneUndoStep();
    void panelButtonShowsTheChoice();
    void tableButtonOpensThePicker();
    void pickerShowsTheSelectedElementsFill_data();
    void pickerShowsTheSelectedElementsFill();

private:
    // Kept out of the slots section, or Qt Test would try to run it as a test.
    void clickFill(const QString& group, int column, QDialogButtonBox::StandardButton button);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
};

// Opens the picker by the panel's button and answers it before returning, so callers can check the
// result at once. A failed check in here leaves this helper alone; the caller still goes on.
void TestMainWindowFills::clickFill(const QString& group, int column, QDialogButtonBox::StandardButton button)
{
    MainWindow* w = m_fixture.window();
    PickerAnswer answer(group, column, button);
    QTest::mouseClick(w->ui->fillAree, Qt::LeftButton);
    QCOMPARE(answer.shown(), 1);
    // A picker left open would swallow the clicks of later tests.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindowFills::prototypeOfTheTool_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("gradient"); // the fill expected: a gradient, -1 none, -2 the old one
    // The prototype that takes it; "polygon" unless named, and with "none"
    // the polygon's stays.
    QTest::addColumn<QString>("prototype");
    // Held as int because the column is declared int and Qt Test checks the type of each streamed
    // value; the test casts it back to a button.
    const int ok = QDialogButtonBox::Ok;
    // Column 2 is the second cell of the row, hence gradient index 1 as the expected fill.
    QTest::newRow("polygon, a gradient") << int(kDrawPolygon) << "Gradienti" << 2 << ok << 1 << "polygon";
    QTest::newRow("slab, Vuoto") << int(kDrawSlab) << "Vuoto" << 0 << ok << -1 << "polygon";
    QTest::newRow("polygon, cancelled")
        << int(kDrawPolygon) << "Gradienti" << 2 << int(QDialogButtonBox::Cancel) << -2 << "polygon";
    QTest::newRow("wall, a gradient") << int(kDrawWall) << "Gradienti" << 1 << ok << 0 << "wall";
    QTest::newRow("circle, a gradient") << int(kDrawCircle) << "Gradienti" << 1 << ok << 0 << "circle";
    // Each mode of a tool that draws filled: its clicks and the bucket's.
    const struct
    {
        Mode mode;
        const char* prototype;
    } modes[] = {{kSetClickMouseMur_1, "wall"},
                 {kSetClickMouseMur_2, "wall"},
                 {kSecchielloClick, "polygon"},
                 {kSecchielloRettangolo, "polygon"},
                 {kSecchielloEntrambi, "polygon"},
                 {kSetClickMouseCircle_1, "circle"},
                 {kSetClickMouseCircle_2, "circle"},
                 {kDrawArc, "arc"},
                 {kSetClickMouseArc_1, "arc"},
                 {kSetClickMouseArc_2, "arc"},
                 {kDrawRect, "rect"},
                 {kSetClickMouseRect_1, "rect"},
                 {kSetClickMouseRect_2, "rect"},
                 {kDrawLine, "none"},
                 {kDrawMesh, "none"},
                 {kDrawText, "none"}};
    // qstrcmp gives 0 for equal strings, so a mode marked "none" expects -2, the old fill, and the
    // others expect gradient 0, the fill in column 1.
    for (const auto& m : modes)
        QTest::addRow("mode %d", int(m.mode)) << int(m.mode) << "Gradienti" << 1 << ok
                                              << (qstrcmp(m.prototype, "none") ? 0 : -2) << m.prototype;
}

void TestMainWindowFills::prototypeOfTheTool()
{
    QFETCH(int, mode);
    QFETCH(QString, group);
    QFETCH(int, column);
    QFETCH(int, button);
    QFETCH(int, gradient);
    QFETCH(QString, prototype);
    MainWindow* w = m_fixture.window();
    // With something selected the fill would go to the selection and the prototype would stay as
    // it was.
    w->scene()->clearSelection();
    w->scene()->setMode(Mode(mode));
    // "polygon" and "none" are left out on purpose of the lookup: both fall back to the polygon's
    // prototype, which is the one to watch when no prototype should change.
    QHash<QString, CTipiElementi*> prototypes;
    prototypes.insert(QStringLiteral("wall"), w->defaultWall());
    prototypes.insert(QStringLiteral("circle"), w->defaultCircle());
    prototypes.insert(QStringLiteral("arc"), w->defaultArcPat());
    prototypes.insert(QStringLiteral("rect"), w->defaultRect());
    CTipiElementi* element = prototypes.value(prototype, w->defaultPolygon());
    // Start from a fill the choice must replace.
    w->changeFillAreaItem(dynamic_cast<QGraphicsItem*>(element), 2, diagonali);
    // Kept for the rows that expect no change. The check below makes sure it is the diagonal, so
    // an unchanged fill can't be mistaken for an empty one.
    CTipoFill* before = element->fill();
    QCOMPARE(before, w->diagonaleFill.at(2));

    clickFill(group, column, QDialogButtonBox::StandardButton(button));
    CTipoFill* expected = gradient >= 0 ? w->gradienteFill.at(gradient) : gradient == -1 ? nullptr : before;
    QCOMPARE(element->fill(), expected);
    // The prototype belongs to the window and outlives the row, so the row's fill is taken off
    // again.
    w->changeFillAreaItem(dynamic_cast<QGraphicsItem*>(element), 0, undefined);
    w->scene()->setMode(kDrawLine);
}

void TestMainWindowFills::selectionInOneUndoStep()
{
    MainWindow* w = m_fixture.window();
    CTipoMurRec* wall = addTestWall(m_floor, w, QLineF(0, 0, 300, 0));
    w->changeFillAreaItem(wall, 1, diagonali);
    // In this mode an empty selection would send the fill to the polygon's prototype, so a wrong
    // route shows up below.
    w->scene()->setMode(kDrawPolygon);
    // The flag is up just while the wall is being selected; the size check below confirms that the
    // selection took hold.
    w->selezionaTutto = true;
    wall->setFlag(QGraphicsItem::ItemIsSelectable, true);
    wall->setSelected(true);
    w->selezionaTutto = false;
    CTipoFill* polygonBefore = w->defaultPolygon()->fill();
    QCOMPARE(w->scene()->selectedItems().size(), 1);
    // Counted after the setup, so that whatever the wall and its first fill put on the stack is
    // left out.
    const int steps = w->getUndoStack()->count();

    clickFill("Gradienti", 2, QDialogButtonBox::Ok);
    QCOMPARE(wall->fill(), static_cast<CTipoFill*>(w->gradienteFill.at(1)));
    // The selection takes it, not the tool's prototype.
    QCOMPARE(w->defaultPolygon()->fill(), polygonBefore);
    // With 3 steps before there must be 4 now, and the single undo that follows must bring the
    // diagonal back.
    QCOMPARE(w->getUndoStack()->count(), steps + 1);
    w->getUndoStack()->undo();
    QCOMPARE(wall->fill(), static_cast<CTipoFill*>(w->diagonaleFill.at(1)));
    w->scene()->setMode(kDrawLine);
}

// The panel's button keeps its fill when the picker is cancelled and shows
// the one chosen when it is accepted; one click, one picker.
void TestMainWindowFills::panelButtonShowsTheChoice()
{
    MainWindow* w = m_fixture.window();
    w->scene()->clearSelection();
    w->scene()->setMode(kDrawPolygon);
    // A fill from another group than the one clicked, so that keeping and replacing give different
    // results.
    w->setFillAttuale(w->diagonaleFill.at(1));
    QCOMPARE(w->ui->fillAree->mfill, static_cast<CTipoFill*>(w->diagonaleFill.at(1)));
    clickFill("Gradienti", 2, QDialogButtonBox::Cancel);
    QCOMPARE(w->ui->fillAree->mfill, static_cast<CTipoFill*>(w->diagonaleFill.at(1)));
    clickFill("Gradienti", 2, QDialogButtonBox::Ok);
    QCOMPARE(w->ui->fillAree->mfill, static_cast<CTipoFill*>(w->gradienteFill.at(1)));
    QVERIFY(!w->ui->fillAree->isPressedDown());
    // With the polygon tool active and nothing selected, the accepted gradient went to this
    // prototype as well.
    w->changeFillAreaItem(w->defaultPolygon(), 0, undefined);
    w->scene()->setMode(kDrawLine);
}

// A button made with the window as parent, as the strata tables make
// them, opens the picker itself.
void TestMainWindowFills::tableButtonOpensThePicker()
{
    MainWindow* w = m_fixture.window();
    auto* button = new FillButton(w);
    button->setGeometry(0, 0, 80, 24);
    button->show();
    button->mfill = w->bitmapFill.at(0);
    // Cancel goes first, while the bitmap is still there to be kept; OK then replaces it with
    // gradient 0.
    for (const auto& step :
         {std::make_pair(QDialogButtonBox::Cancel, false), std::make_pair(QDialogButtonBox::Ok, true)}) {
        // Made anew in each round, so its count starts from nothing.
        PickerAnswer answer("Gradienti", 1, step.first);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(answer.shown(), 1);
        QCOMPARE(button->mfill, step.second ? static_cast<CTipoFill*>(w->gradienteFill.at(0))
                                            : static_cast<CTipoFill*>(w->bitmapFill.at(0)));
        QVERIFY(!button->isPressedDown());
    }
    // The window owns the button as its child and would keep it on show through the tests that
    // follow.
    delete button;
}

// Has to stand at global scope and before the first use of the enum as a test column, or the
// column won't compile.
Q_DECLARE_METATYPE(TipoSelezioneMultipla)

void TestMainWindowFills::pickerShowsTheSelectedElementsFill_data()
{
    QTest::addColumn<TipoSelezioneMultipla>("state");
    QTest::addColumn<bool>("shown");
    // Fixes the argument types, so each row streams just what the two columns declare.
    const auto row = [](const char* name, TipoSelezioneMultipla state, bool shown) {
        QTest::newRow(name) << state << shown;
    };
    row("none", kNessuna, false);
    row("mixed", kMista, false);
    row("segment", kSegmento, false);
    row("object", kOggetto, false);
    row("two segments", kSoloDueSegmenti, false);
    row("two walls", kSoloDueMuri, false);
    row("arc and segment", kSoloArcoSegmento, false);
    row("polygon", kSolspez, true);
    row("circle", kOvale, true);
    row("arc", kArcoPath, true);
    row("sector", kSector, false);
    row("picture", kImmagine, false);
    row("slab", kSlab, false);
    row("dimension", kDimension, false);
    row("text", kTesto, false);
    row("stair", kStair, false);
    row("grip", kHandle, false);
    row("rectangle", kRect, true);
    row("mesh", kMesh, true);
    row("wall", kMuro, true);
    row("opening", kApertura, false);
    row("point", kPunto, false);
    row("light", kLuce, false);
    row("drawing", kDXFDWG, false);
    row("label", kLabel, false);
    row("cloud", kCloud, false);
}

// The picker opens on the fill of the first selected element for the states
// of elements that have a fill, and on nothing of it for the others.
void TestMainWindowFills::pickerShowsTheSelectedElementsFill()
{
    QFETCH(TipoSelezioneMultipla, state);
    QFETCH(bool, shown);
    MainWindow* w = m_fixture.window();
    CTipoMurRec* wall = addTestWall(m_floor, w, QLineF(0, 0, 300, 0));
    w->changeFillAreaItem(wall, 2, diagonali);
    const QString name = wall->fill()->nomeMostrato();
    // The list and the state are set by hand, past the scene's own selection. The same wall thus
    // serves each row and the state alone decides what the picker shows.
    w->m_list_currentSelection = {wall};
    w->m_statoSelezione = state;
    QString current;
    ModalWatch watch(DialogTabellaRIempimenti::staticMetaObject, [&](QDialog* d) {
        auto* tree = d->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
        // Without a current item the text stays empty, which counts as not showing the wall's
        // fill.
        if (QTreeWidgetItem* item = tree->currentItem())
            current = item->data(tree->currentColumn(), Qt::DisplayRole).toString();
        auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QTest::mouseClick(w->ui->fillAree, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    // Compares two truth values: a row with shown false passes on another cell as well as on no
    // cell.
    QCOMPARE(current == name, shown);
    // The list holds a bare pointer to the wall, so it is emptied before cleanup ends the floor.
    w->m_list_currentSelection.clear();
    w->m_statoSelezione = kNessuna;
}

// The class with Q_OBJECT is declared in a .cpp, so the .moc has to be included after it.
VELTOCAD_TEST_MAIN(TestMainWindowFills)
#include "tst_mainwindow_fills.moc"
