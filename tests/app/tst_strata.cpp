// The stratigraphy choices of the wall and slab pages, the side a wall's
// build-up starts from and the computation kind of the selection, as the
// user makes them: each change of the drawing is one undo step.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QUndoStack>
#include <QStatusBar>
#include <QtTest>

#include "Dialog/dialogstratigrafie.h"
#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "modalwatch.h"
#include "plainlengths.h"
#include "scene/scene.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "testfloor.h"
#include "testwall.h"
#include "typedfield.h"
#include "ui_mainwindow.h"
#include "undorecord.h"

// The tests share the window of m_fixture, while every test gets a floor of its own. A test builds
// its elements with wall() or slab(), makes them the selection with select(), picks a row with
// choose(), then compares the elements, the undo stack and the modified mark of the window. State
// kept by the window, such as the list of stratigraphies and the default wall, outlives a test and
// has to be put back.
class TestStrata : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chosenForTwoWallsSizesThemInOneStep();
    void rowZeroTakesTheStratigraphyAndKeepsTheThickness();
    void noWallSelectedChangesTheDefaultWallOnly();
    void slabStratigraphyIsOneStep();
    void startSideIsOneStep();
    // QtTest pairs this slot with computationKindByMenu() by the name alone, so both must be
    // renamed together.
    void computationKindByMenu_data();
    void computationKindByMenu();
    void menuOpensTheDialogThenRefillsTheBoxes();

private:
    CTipoMurRec* wall(QLineF axis);
    CTipoSolSpezRec* slab(QRectF rect);
    void select(const QList<QGraphicsItem*>& items, int page);
    // A box moved to row as a user picks it (activated).
    void choose(QComboBox* box, int row);
    QList<CTipoMurRec*> liveWalls() const;
    QByteArray plainRecord();

    FloorFixture m_fixture{true};
    // Taken from m_fixture once for the whole class; m_floor below is renewed by every init().
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // The one entry of the window's list between tests, hence row 1 of both stratigraphy boxes,
    // where row 0 stands for none.
    CTipoStratigrafia* m_thirty = nullptr;
};

void TestStrata::initTestCase()
{
    m_w = m_fixture.window();
    // 30 cm over three strata.
    m_thirty = new CTipoStratigrafia(m_w);
    m_thirty->nomeStratigrafia = QStringLiteral("Trenta");
    // The sum is 5 + 20 + 5 = 30, so a wall sized by it has 15 on each side of its axis. The test
    // walls start with 10 a side, which keeps the two cases apart.
    for (double t : {5.0, 20.0, 5.0}) {
        auto* stratum = new CtipoStrato(m_w);
        stratum->spessoreStrato = t;
        m_thirty->listaStrati.append(stratum);
    }
    // The list is replaced, not added to, and the boxes are filled afterwards: choose() picks by
    // row number, so the rows must match this list.
    m_w->stratigrafia = {m_thirty};
    m_w->aggiornaMenuStratigrafie();
}

void TestStrata::init()
{
    m_floor = m_fixture.begin();
    // Set for the length of one test; cleanup() takes it back.
    m_w->selezionaTutto = true;
    usePlainLengths(m_w);
    // Emptied once the floor is there, so that the counts of steps in the tests start from zero.
    // The modified mark is lowered last for the same reason.
    m_w->undoStack->clear();
    m_w->setWindowModified(false);
}

void TestStrata::cleanup()
{
    // The selection is dropped and the window told of it before m_fixture.end(), while the
    // elements of the test are still on the floor.
    m_w->scene()->clearSelection();
    m_w->verificaSelezione(false, false);
    m_w->selezionaTutto = false;
    m_fixture.end();
}

// The 10 given here is the thickness per side that the tests read back as spessP(0) before a
// stratigraphy sizes the wall.
CTipoMurRec* TestStrata::wall(QLineF axis)
{
    CTipoMurRec* w = addTestWall(m_floor, m_w, axis, 10);
    w->setSelectableMovable();
    return w;
}

CTipoSolSpezRec* TestStrata::slab(QRectF rect)
{
    auto* polygon = new CTipoSolSpezRec(QPolygonF(rect), m_floor);
    polygon->setMyDocument(m_w);
    // Qt ignores setSelected(true) on an item without this flag, and select() would then leave the
    // slab out.
    polygon->setFlag(QGraphicsItem::ItemIsSelectable, true);
    return polygon;
}

// Replaces the selection by items, an empty list meaning nothing selected. A page of -1 leaves the
// side panel as it is; any page from 0 up is shown and then filled from the new selection.
void TestStrata::select(const QList<QGraphicsItem*>& items, int page)
{
    m_w->scene()->clearSelection();
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    m_w->verificaSelezione(false, false);
    if (page >= 0) {
        m_w->ui->stackedWidget->setCurrentIndex(page);
        m_w->riempiPannello(page);
    }
}

// Moves the box by one step, so it needs a second row even to reach row 0. The box must be enabled
// too, and its name is printed when it isn't.
void TestStrata::choose(QComboBox* box, int row)
{
    QVERIFY(row < box->count());
    QVERIFY2(box->isEnabled(), qPrintable(box->objectName()));
    {
        // From the row next to it, without telling anybody.
        const QSignalBlocker quiet(box);
        // The start row differs from the target, since a box already there would have nothing to
        // change. Row 1 is reached forward from 0, row 0 back from 1. Signals are blocked because
        // this move would otherwise count as a choice.
        box->setCurrentIndex(row > 0 ? row - 1 : 1);
    }
    comboStep(box, row > 0);
    QCOMPARE(box->currentIndex(), row);
}

// Elements marked deleted can still be children of the floor, so they are skipped. Tests call this
// again after each change or undo instead of relying on the pointers they built with.
QList<CTipoMurRec*> TestStrata::liveWalls() const
{
    QList<CTipoMurRec*> out;
    for (QGraphicsItem* child : m_floor->childItems()) {
        if (child->type() == CTipoMurRec::Type && !static_cast<CTipoMurRec*>(child)->deleted())
            out.append(static_cast<CTipoMurRec*>(child));
    }
    return out;
}

// The bytes are taken with nothing selected, so that two records differ by the drawing and not by
// the selection. The selected items are listed before the clearing, which would lose them, and are
// selected again afterwards.
QByteArray TestStrata::plainRecord()
{
    const QList<QGraphicsItem*> selected = m_w->scene()->selectedItems();
    m_w->scene()->clearSelection();
    const QByteArray bytes = floorRecord(m_floor);
    for (QGraphicsItem* item : selected)
        item->setSelected(true);
    return bytes;
}

void TestStrata::chosenForTwoWallsSizesThemInOneStep()
{
    CTipoMurRec* a = wall(QLineF(0, 0, 400, 0));
    CTipoMurRec* b = wall(QLineF(0, 300, 400, 300));
    select({a, b}, kMuroPanel);
    const QByteArray start = plainRecord();

    choose(m_w->ui->comboBox_stratigrafiamuro, 1);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->text(0), QStringLiteral("Modifica spessore"));
    QVERIFY(m_w->isWindowModified());
    const QList<CTipoMurRec*> walls = liveWalls();
    QCOMPARE(walls.size(), 2);
    for (CTipoMurRec* live : walls) {
        QCOMPARE(live->getStratigrafia(), m_thirty);
        QCOMPARE(live->spessP(0), 15.0);
        QCOMPARE(live->spessP(1), 15.0);
        QVERIFY(!live->polSolai().isEmpty());
    }

    // One undo gives back stratigraphy, stratum polygons and thickness.
    m_w->undoStack->undo();
    QCOMPARE(plainRecord(), start);
    // The walls are looked up afresh, as those live after the undo need not be the ones of the
    // loop above.
    for (CTipoMurRec* live : liveWalls()) {
        QVERIFY(!live->getStratigrafia());
        QVERIFY(live->polSolai().isEmpty());
        QCOMPARE(live->spessP(0), 10.0);
    }
    QVERIFY(deletedAreHidden(m_floor));
}

void TestStrata::rowZeroTakesTheStratigraphyAndKeepsTheThickness()
{
    CTipoMurRec* a = wall(QLineF(0, 0, 400, 0));
    select({a}, kMuroPanel);
    choose(m_w->ui->comboBox_stratigrafiamuro, 1);
    // The state to come back to is the wall with its strata, not the bare one: one undo must take
    // back the second choice only.
    const QByteArray built = plainRecord();
    QCOMPARE(liveWalls().size(), 1);
    QVERIFY(!liveWalls().first()->polSolai().isEmpty());

    choose(m_w->ui->comboBox_stratigrafiamuro, 0);
    QCOMPARE(m_w->undoStack->count(), 2);
    // value(0) gives null on an empty list, so a missing wall fails the next check instead of
    // being read.
    CTipoMurRec* live = liveWalls().value(0);
    QVERIFY(live);
    QVERIFY(!live->getStratigrafia());
    QVERIFY(live->polSolai().isEmpty());
    QCOMPARE(live->spessP(0), 15.0);
    QCOMPARE(live->spessP(1), 15.0);

    m_w->undoStack->undo();
    QCOMPARE(plainRecord(), built);
}

void TestStrata::noWallSelectedChangesTheDefaultWallOnly()
{
    select({}, kMuroPanel);
    m_w->ui->stackedWidget->setCurrentIndex(kMuroPanel);
    const double before = m_w->defaultWall()->spessP(0);
    choose(m_w->ui->comboBox_stratigrafiamuro, 1);
    QCOMPARE(m_w->defaultWall()->getStratigrafia(), m_thirty);
    // Here the thickness stays as it was, unlike that of a selected wall, which goes from 10 to 15
    // a side.
    QCOMPARE(m_w->defaultWall()->spessP(0), before);
    QCOMPARE(m_w->undoStack->count(), 0);
    // Also leaves the default wall without a stratigraphy for the tests that follow in the same
    // window.
    choose(m_w->ui->comboBox_stratigrafiamuro, 0);
    QVERIFY(!m_w->defaultWall()->getStratigrafia());
}

// The slabs are read through the same pointers after the choice, the undo and the redo, so the
// step must change them in place.
void TestStrata::slabStratigraphyIsOneStep()
{
    CTipoSolSpezRec* p = slab(QRectF(0, 0, 200, 100));
    CTipoSolSpezRec* q = slab(QRectF(300, 0, 200, 100));
    select({p, q}, kPoligonoPanel);
    choose(m_w->ui->comboBox_stratigrafiasolai, 1);
    QCOMPARE(p->stratigrafia(), m_thirty);
    QCOMPARE(q->stratigrafia(), m_thirty);
    QCOMPARE(m_w->undoStack->count(), 1);
    QVERIFY(m_w->isWindowModified());

    m_w->undoStack->undo();
    QVERIFY(!p->stratigrafia());
    QVERIFY(!q->stratigrafia());
    // clear() in init() left the stack clean at index 0; undoing the only step comes back to that
    // index, and the modified mark must go with it.
    QVERIFY(!m_w->isWindowModified());
    m_w->undoStack->redo();
    QCOMPARE(q->stratigrafia(), m_thirty);
}

void TestStrata::startSideIsOneStep()
{
    CTipoMurRec* a = wall(QLineF(0, 0, 400, 0));
    CTipoMurRec* b = wall(QLineF(0, 300, 400, 300));
    select({a, b}, kMuroPanel);
    choose(m_w->ui->comboBox_internostratigrafia, 1);
    QCOMPARE(a->inizioStratigrafia(), 1);
    QCOMPARE(b->inizioStratigrafia(), 1);
    QCOMPARE(m_w->undoStack->count(), 1);
    QVERIFY(m_w->isWindowModified());
    m_w->undoStack->undo();
    QCOMPARE(a->inizioStratigrafia(), 0);
    QCOMPARE(b->inizioStratigrafia(), 0);
}

// The action names are handed to findChild() as they stand, so spelling and case must be exactly
// those of the actions. The kinds are cast to int because the column is declared as int and QFETCH
// needs the same type.
void TestStrata::computationKindByMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("kind");
    QTest::newRow("Ignora") << "actionIngora" << int(kNiente);
    QTest::newRow("Numero") << "actionNumero" << int(kNumero);
    QTest::newRow("Lughezza") << "actionLughezza" << int(kLunghezza);
    QTest::newRow("Perimetro") << "actionPerimetro" << int(kPerimetro);
    QTest::newRow("Una superficie") << "actionUna_superficie" << int(kUnaSuperficie);
    QTest::newRow("Superficie impronta") << "actionSuperficie_impronta" << int(kSupImpronta);
    QTest::newRow("Superficie superiore") << "actionsuperficie_superiore" << int(kSupSuperiore);
    QTest::newRow("Superficie inferiore") << "actionSuperficie_inferiore" << int(kSupInferiore);
    QTest::newRow("Superficie fianchi") << "actionSuperficie_fianchi" << int(kSuperficiFianchi);
    QTest::newRow("Superficie totale") << "actionSuperficie_totale" << int(kSuperficieTotale);
    QTest::newRow("Volume") << "actionVolume" << int(kVolume);
    QTest::newRow("Contenuto") << "actionContenuto" << int(kContenuto);
}

void TestStrata::computationKindByMenu()
{
    QFETCH(QString, action);
    QFETCH(int, kind);
    CTipoMurRec* a = wall(QLineF(0, 0, 400, 0));
    CTipoSolSpezRec* p = slab(QRectF(0, 100, 200, 100));
    CTipoSolSpezRec* untouched = slab(QRectF(0, 300, 200, 100));
    // Every element starts with a kind no action gives.
    for (CTipiElementi* e : {static_cast<CTipiElementi*>(a), static_cast<CTipiElementi*>(p),
                             static_cast<CTipiElementi*>(untouched)})
        e->setTipoDiComputazione(kDueSuperfici);
    // No panel page is shown: the action has to work from the selection alone. The third element
    // stays unselected to show that the others are left alone.
    select({a, p}, -1);
    auto* menuAction = m_w->findChild<QAction*>(action);
    QVERIFY(menuAction);
    menuAction->trigger();
    QCOMPARE(int(a->tipoDiComputazione()), kind);
    QCOMPARE(int(p->tipoDiComputazione()), kind);
    QCOMPARE(int(untouched->tipoDiComputazione()), int(kDueSuperfici));
    QCOMPARE(m_w->undoStack->count(), 1);
    QVERIFY(m_w->isWindowModified());
    // Chosen again, it changes nothing: no second step, and why.
    menuAction->trigger();
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->statusBar()->currentMessage(),
             QStringLiteral("Gli elementi selezionati hanno già questo tipo di computazione"));
    m_w->undoStack->undo();
    QCOMPARE(int(a->tipoDiComputazione()), int(kDueSuperfici));
    QCOMPARE(int(p->tipoDiComputazione()), int(kDueSuperfici));
}

// The second stratigraphy is appended without refilling the boxes. They can show three rows, none,
// Trenta and Altra, only if the menu action refills them after the dialog closes.
void TestStrata::menuOpensTheDialogThenRefillsTheBoxes()
{
    auto* other = new CTipoStratigrafia(m_w);
    other->nomeStratigrafia = QStringLiteral("Altra");
    m_w->stratigrafia.append(other);
    QString shown;
    // Set before the trigger, because the dialog is answered while trigger() is still running. The
    // answer must close it, or the call would not come back.
    ModalWatch watch(DialogStratigrafie::staticMetaObject, [&shown](QDialog* d) {
        if (auto* box = d->findChild<QComboBox*>(QStringLiteral("comboBoxStratigrafia")))
            shown = box->itemText(0);
        d->reject();
    });
    m_w->findChild<QAction*>(QStringLiteral("actionStratigrafie"))->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(shown, QStringLiteral("Trenta"));
    for (QComboBox* box : {m_w->ui->comboBox_stratigrafiamuro, m_w->ui->comboBox_stratigrafiasolai}) {
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(2), QStringLiteral("Altra"));
    }
    // Takes the list and the boxes back to the single entry on which the row numbers of the other
    // tests rest.
    m_w->stratigrafia.removeAll(other);
    m_w->aggiornaMenuStratigrafie();
}

// The moc include below is needed because a class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_MAIN(TestStrata)
#include "tst_strata.moc"
