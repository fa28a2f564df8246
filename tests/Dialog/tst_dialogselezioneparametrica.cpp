// The selection by properties: what each search selects on the current
// floor, through the dialog's own buttons, and what it leaves alone.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogselezioneparametrica.h"
#include "Dialog/dialogtabellariempimenti.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/dxfgraphicsitem.h"
#include "elements/manigliedipinte.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "testdrawing.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testwall.h"
#include "ui_mainwindow.h"

// Tests that press the dialog's own buttons with mouse events and then look at what is selected in
// the scene. One main window serves them all, while init gives each test a new floor and cleanup
// removes it, so elements never carry over from one test to the next.
class TestDialogSelezioneParametrica : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_w = new MainWindow;
        m_w->resize(1280, 800);
        m_w->show();
        // The clicks and screen comparisons need a window that is really on screen, so nothing
        // starts until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_w));
    }
    void cleanupTestCase() { delete m_w; }
    void init()
    {
        m_floor = addPointerTestFloor(m_w);
        // The palette's filter would refuse most kinds: the dialog must not care.
        m_w->selezionaTutto = false;
        // The dialog takes its reference colour from here. The rows of colourTolerance are
        // measured from this 100, 100, 100.
        m_w->coloreAttuale = QColor(100, 100, 100);
    }
    void cleanup()
    {
        // The window lets go of the selection before its elements go.
        m_w->scene()->clearSelection();
        settlePaint();
        removePointerTestFloor(m_w, m_floor);
    }

    void noKindButtonSelectsNothing();
    void everyKindOnTheCurrentFloor();
    void codeMatchesWhole_data();
    void codeMatchesWhole();
    void textContains_data();
    void textContains();
    void colourTolerance_data();
    void colourTolerance();
    void flatPolygonPassesMaterial();
    void removeTakesOpeningsAndGrips();
    void lockedLooksAtTheWall();
    void zoomOnlyWhenTicked_data();
    void zoomOnlyWhenTicked();
    void fillPickerOncePerClick();
    void actionOpensItAndPushesNothing();

private:
    // Finds a child of the dialog by type and object name. A missing one ends the run through
    // qFatal with the name printed, in release builds too, so callers can use the result without a
    // check.
    template <typename T>
    T* child(DialogSelezioneParametrica& d, const char* name)
    {
        T* found = d.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    // Clicks a button through QTest, so the event takes the widget's normal path and a disabled
    // button does not react. That makes the enabled state part of what is tested.
    void click(DialogSelezioneParametrica& d, const char* name)
    {
        // A check box takes a click on its mark, not anywhere in its row.
        QAbstractButton* button = child<QAbstractButton>(d, name);
        const QPoint at = qobject_cast<QCheckBox*>(button) ? QPoint(8, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    }
    // Adds a segment to the current floor, with a null code unless one is given. It has to be made
    // selectable, because Qt ignores setSelected on an item without that flag, and the test would
    // then fail for the wrong reason.
    CTipoSegRec* segment(const QLineF& line, const QString& code = QString())
    {
        auto* s = new CTipoSegRec(line, m_floor, m_w);
        s->setCodice(code);
        s->setSelectableMovable();
        return s;
    }
    // Makes a wall with one opening at the middle of its axis: for an axis 400 long, at 200. The
    // wall is returned and the opening handed back through the reference. The opening is a child
    // of the wall, which several tests rely on.
    CTipoMurRec* wallWithDoor(const QLineF& axis, CTipoAperturaRec*& door)
    {
        CTipoMurRec* wall = addTestWall(m_floor, m_w, axis);
        wall->setSelectableMovable();
        door = new CTipoAperturaRec(axis.length() / 2, 80, m_w->defaultOpening(), m_w, wall);
        door->setSelectableMovable();
        return wall;
    }
    // Compares the viewport with the reference picture for this step; an empty text means they
    // match. QVERIFY2 returns from this helper alone, so after a mismatch the calling test is
    // marked failed but still runs on. Call settlePaint first, so that pending repaints are done.
    void checkScreen(const char* step)
    {
        const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("selezioneparametrica"),
                                                QString::fromLatin1(step));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

// With no kind chosen the search finds nothing, and a new selection replaces the old one even
// then: the segment selected beforehand must end up unselected.
void TestDialogSelezioneParametrica::noKindButtonSelectsNothing()
{
    CTipoSegRec* s = segment(QLineF(0, 0, 100, 0));
    s->setSelected(true);
    DialogSelezioneParametrica d(m_w);
    click(d, "pushButton_nuovaselezione");
    QVERIFY(d.listaSelezione().isEmpty());
    QVERIFY(m_w->scene()->selectedItems().isEmpty());
}

// Puts one element of each tested kind on the floor, plus an imported drawing, and searches with
// all kinds on. A second floor and a palette set to refuse segments show what must not count: the
// floor limits the search, the palette does not.
void TestDialogSelezioneParametrica::everyKindOnTheCurrentFloor()
{
    CTipoSegRec* s = segment(QLineF(0, 0, 100, 0));
    auto* polygon = new CTipoSolSpezRec(QPolygonF(QRectF(0, 50, 50, 50)), m_floor);
    polygon->setMyDocument(m_w);
    polygon->setSelectableMovable();
    CTipoAperturaRec* door = nullptr;
    CTipoMurRec* wall = wallWithDoor(QLineF(0, 300, 400, 300), door);
    auto* text = new CTipoTxtRec(QStringLiteral("Nota"), m_floor);
    text->setMyDocument(m_w);
    text->setSelectableMovable();
    DXFGraphicsItem* drawing = addTestDrawing(m_floor, m_w);
    // Another floor's segment is never a candidate.
    CTipoLucRec* other = addTestFloor(m_w);
    auto* elsewhere = new CTipoSegRec(QLineF(0, 0, 10, 0), other, m_w);
    elsewhere->setSelectableMovable();

    // The palette lets only texts be picked.
    QTest::mouseClick(m_w->ui->toolButton_Testo, Qt::LeftButton);
    QTest::mouseClick(m_w->ui->toolButton_Freccia, Qt::LeftButton);
    // Confirms the setup: the palette now refuses the segment, so its selection further down can
    // come only from the dialog passing over that filter.
    QVERIFY(!m_w->currentStateId(s));

    DialogSelezioneParametrica d(m_w);
    click(d, "pushButton_tutti");
    click(d, "pushButton_nuovaselezione");
    // The flag that lets everything be selected must be down again after the search, or later
    // picks in the plan would ignore the palette.
    QVERIFY(!m_w->selezionaTutto);
    // The list and the scene are checked separately, since an item could be listed as found and
    // still have its selection refused.
    const QList<QGraphicsItem*> found = d.listaSelezione();
    for (QGraphicsItem* item : QList<QGraphicsItem*>{s, polygon, wall, door, text})
        QVERIFY2(found.contains(item) && item->isSelected(), qPrintable(QString::number(item->type())));
    // Inside the imported drawing: its segment, mesh and text, and the object of its other layer.
    const CTipoLucRec* walls = layerOf(drawing, "Muri");
    // Children for which di() gives no element are passed over; every remaining child of the layer
    // must be in the result.
    for (QGraphicsItem* item : walls->childItems()) {
        if (CTipiElementi::di(item))
            QVERIFY2(found.contains(item), qPrintable(QString::number(item->type())));
    }
    // The container of the import is not a result itself, although the elements inside it are.
    QVERIFY(!found.contains(drawing));
    QVERIFY(!found.contains(elsewhere));
    QVERIFY(!elsewhere->isSelected());
    settlePaint();
    checkScreen("nuova selezione");
    // cleanup removes just m_floor, so the extra floor has to go here.
    removeTestFloor(m_w, other);
}

// The searched code is A1 in every row and the element's code varies. The match is exact, so case,
// an extra digit and a trailing blank each make it fail, and an element without a code is not
// found either.
void TestDialogSelezioneParametrica::codeMatchesWhole_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("matches");
    QTest::newRow("same") << "A1" << true;
    QTest::newRow("lower case") << "a1" << false;
    QTest::newRow("longer") << "A10" << false;
    QTest::newRow("trailing blank") << "A1 " << false;
    QTest::newRow("empty") << "" << false;
}

void TestDialogSelezioneParametrica::codeMatchesWhole()
{
    QFETCH(QString, code);
    QFETCH(bool, matches);
    CTipoSegRec* s = segment(QLineF(0, 0, 100, 0), code);
    DialogSelezioneParametrica d(m_w);
    click(d, "toolButton_linea");
    child<QLineEdit>(d, "lineEdit_linea")->setText(QStringLiteral("A1"));
    click(d, "pushButton_nuovaselezione");
    QCOMPARE(s->isSelected(), matches);
    QCOMPARE(d.listaSelezione().contains(s), matches);
}

// Unlike codes, texts match when they contain the searched word, here "via", at any position. Case
// still counts, so "VIA ROMA" is not found.
void TestDialogSelezioneParametrica::textContains_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::newRow("inside") << "Nuova via Roma" << true;
    QTest::newRow("upper case") << "VIA ROMA" << false;
    QTest::newRow("at the start") << "via" << true;
}

void TestDialogSelezioneParametrica::textContains()
{
    QFETCH(QString, text);
    QFETCH(bool, matches);
    auto* t = new CTipoTxtRec(text, m_floor);
    t->setMyDocument(m_w);
    t->setSelectableMovable();
    // A segment with the same word as its code is no text.
    segment(QLineF(0, 0, 100, 0), QStringLiteral("via"));
    DialogSelezioneParametrica d(m_w);
    click(d, "toolButton_testi");
    child<QLineEdit>(d, "lineEdit_testi")->setText(QStringLiteral("via"));
    click(d, "pushButton_nuovaselezione");
    // The whole list is compared, so the segment whose code is "via" would make it fail if the
    // text search let it in.
    QCOMPARE(d.listaSelezione(), matches ? QList<QGraphicsItem*>{t} : QList<QGraphicsItem*>{});
    QCOMPARE(t->isSelected(), matches);
}

// The tolerance applies to each channel by itself and includes its limit. Against 100, 100, 100
// the first row is off by 30, 30 and 0: it passes at 30, though the sum is 60. The second is off
// by 31 on one channel and fails. Alpha takes no part, so 10 against 255 still matches at
// tolerance 0.
void TestDialogSelezioneParametrica::colourTolerance_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("matches");
    QTest::newRow("30 off on two") << QColor(130, 70, 100) << 30 << true;
    QTest::newRow("31 off") << QColor(131, 100, 100) << 30 << false;
    QTest::newRow("exact, no tolerance") << QColor(100, 100, 100) << 0 << true;
    QTest::newRow("1 off, no tolerance") << QColor(100, 101, 100) << 0 << false;
    QTest::newRow("alpha ignored") << QColor(100, 100, 100, 10) << 0 << true;
}

void TestDialogSelezioneParametrica::colourTolerance()
{
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);
    QFETCH(bool, matches);
    CTipoSegRec* s = segment(QLineF(0, 0, 100, 0));
    // pen() returns a copy, so the changed pen has to be set back on the segment.
    QPen pen = s->pen();
    pen.setColor(colour);
    s->setPen(pen);
    DialogSelezioneParametrica d(m_w);
    QCOMPARE(d.coloreRiferimento(), QColor(100, 100, 100));
    // An invalid colour matches nothing, whatever the reference.
    QVERIFY(!d.confrontaColori(QColor()));
    click(d, "toolButton_linea");
    click(d, "checkBox_colore");
    // Ticking the criterion is what makes its colour button usable, and the slider is set after
    // that.
    QVERIFY(child<QPushButton>(d, "pushButton_colore")->isEnabled());
    child<QSlider>(d, "horizontalSlider_colore")->setValue(tolerance);
    click(d, "pushButton_nuovaselezione");
    QCOMPARE(s->isSelected(), matches);
}

// The material criterion concerns slabs. A polygon that was given no 3D type passes it untested,
// as does a segment, while a slab must have the chosen material.
void TestDialogSelezioneParametrica::flatPolygonPassesMaterial()
{
    // Materials 1 and 2 are used below, and at(2) needs a list of at least three.
    ensureMaterials(m_w, 3);
    auto* flat = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 50, 50)), m_floor);
    auto* slab = new CTipoSolSpezRec(QPolygonF(QRectF(100, 0, 50, 50)), m_floor);
    auto* chosen = new CTipoSolSpezRec(QPolygonF(QRectF(200, 0, 50, 50)), m_floor);
    for (CTipoSolSpezRec* p : {flat, slab, chosen}) {
        p->setMyDocument(m_w);
        p->setSelectableMovable();
    }
    slab->setTipo3D(solaio);
    // This slab has material 1 and is left out. The next has material 2 in slot 2 and is found, so
    // the search is not limited to slot 0.
    slab->setSolaioMat(0, m_w->materiale.at(1));
    chosen->setTipo3D(solaio);
    chosen->setSolaioMat(2, m_w->materiale.at(2));
    // A segment has no material: the criterion does not apply to it.
    CTipoSegRec* s = segment(QLineF(0, 100, 100, 100));

    DialogSelezioneParametrica d(m_w);
    click(d, "pushButton_tutti");
    click(d, "checkBox_materiale");
    child<QComboBox>(d, "comboBox_meteriale")->setCurrentIndex(2);
    click(d, "pushButton_nuovaselezione");
    QVERIFY(flat->isSelected());
    QVERIFY(!slab->isSelected());
    QVERIFY(chosen->isSelected());
    QVERIFY(s->isSelected());
}

// Taking a wall out of the selection must also unselect what hangs on it, the opening and the
// grips, although the search names just the wall. The other selected element stays.
void TestDialogSelezioneParametrica::removeTakesOpeningsAndGrips()
{
    CTipoAperturaRec* door = nullptr;
    CTipoMurRec* wall = wallWithDoor(QLineF(0, 0, 400, 0), door);
    wall->setCodice(QStringLiteral("M1"));
    CTipoSegRec* s = segment(QLineF(0, 100, 100, 100));
    // Raised for the selections made by hand, which the palette's filter could refuse, and lowered
    // again so that the dialog starts with the filter in force.
    m_w->selezionaTutto = true;
    wall->setSelected(true);
    door->setSelected(true);
    s->setSelected(true);
    m_w->selezionaTutto = false;
    settlePaint();
    // Counts the wall's children that are grip items. It is a lambda because the count is taken
    // twice, before and after the grips become items.
    const auto gripItems = [wall] {
        int n = 0;
        for (QGraphicsItem* c : wall->childItems())
            n += c->type() == QGraphicsItem::UserType + TYPE_HANDLE;
        return n;
    };
    // Selected, the wall's grips are drawn and no item stands for them.
    QVERIFY(ManiglieDipinte::mostrate(wall));
    QVector<DescrizioneManiglia> drawn;
    ManiglieDipinte::daDisegnare(wall, drawn);
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(gripItems(), 0);
    // Chosen grips are items, as a band over them makes.
    wall->ensureHandles();
    // Every drawn grip must get exactly one item.
    QCOMPARE(gripItems(), drawn.size());
    m_w->selezionaTutto = true;
    // Selects all the wall's children, the opening and the grips alike, so that the removal has
    // something to clear on each.
    for (QGraphicsItem* c : wall->childItems())
        c->setSelected(true);
    m_w->selezionaTutto = false;

    DialogSelezioneParametrica d(m_w);
    click(d, "toolButton_muro");
    child<QLineEdit>(d, "lineEdit_muro")->setText(QStringLiteral("M1"));
    click(d, "pushButton_togli");
    QVERIFY(!wall->isSelected());
    for (QGraphicsItem* c : wall->childItems())
        QVERIFY2(!c->isSelected(), qPrintable(QString::number(c->type())));
    // The segment was selected by hand and does not match the wall search, so it must still be
    // selected.
    QVERIFY(s->isSelected());
    settlePaint();
    checkScreen("togli");
}

// An opening counts as locked when its wall is, even though its own flag is off. Both walls have
// one opening, and the search must return just the one in the locked wall.
void TestDialogSelezioneParametrica::lockedLooksAtTheWall()
{
    CTipoAperturaRec* lockedDoor = nullptr;
    CTipoAperturaRec* freeDoor = nullptr;
    CTipoMurRec* locked = wallWithDoor(QLineF(0, 0, 400, 0), lockedDoor);
    wallWithDoor(QLineF(0, 300, 400, 300), freeDoor);
    locked->setBloccato(true);
    QVERIFY(!lockedDoor->bloccato());
    DialogSelezioneParametrica d(m_w);
    click(d, "toolButton_apertura");
    click(d, "checkBox_bloccati");
    click(d, "pushButton_nuovaselezione");
    QCOMPARE(d.listaSelezione(), QList<QGraphicsItem*>{lockedDoor});
}

void TestDialogSelezioneParametrica::zoomOnlyWhenTicked_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::newRow("ticked") << true;
    QTest::newRow("unticked") << false;
}

void TestDialogSelezioneParametrica::zoomOnlyWhenTicked()
{
    QFETCH(bool, ticked);
    // Far from the origin, so that bringing it into view has to change the transform.
    segment(QLineF(5000, 5000, 5100, 5000));
    m_w->view()->resetTransform();
    const QTransform before = m_w->view()->transform();
    DialogSelezioneParametrica d(m_w);
    // The zoom box starts ticked, so one click clears it.
    if (!ticked)
        click(d, "checkBox_zoomselezione");
    click(d, "toolButton_linea");
    // All three search buttons follow the box. Each result is compared with the transform taken
    // before the first click, not with the previous one, so a button that leaves an already zoomed
    // view as it is passes too.
    for (const char* button : {"pushButton_nuovaselezione", "pushButton_aggiungi", "pushButton_togli"}) {
        click(d, button);
        QCOMPARE(m_w->view()->transform() != before, ticked);
    }
}

// One click must open the fill table once. A slot connected twice would show it a second time
// after the first was closed, and the count would be 2.
void TestDialogSelezioneParametrica::fillPickerOncePerClick()
{
    DialogSelezioneParametrica d(m_w);
    click(d, "checkBox_riempimento");
    auto* fill = child<QPushButton>(d, "pushButton");
    QVERIFY(fill->isEnabled());
    // The watch must exist before the click: a modal dialog runs its own event loop, and
    // mouseClick does not return until something closes it.
    ModalWatch picker(DialogTabellaRIempimenti::staticMetaObject, [](QDialog* dialog) { dialog->reject(); },
                      true);
    QTest::mouseClick(fill, Qt::LeftButton);
    QCOMPARE(picker.shown(), 1);
}

// The whole path from the menu action: it opens the dialog, a segment is selected there, and
// closing leaves the selection in place. Selecting is no edit, so the undo stack must have as many
// steps as before.
void TestDialogSelezioneParametrica::actionOpensItAndPushesNothing()
{
    CTipoSegRec* s = segment(QLineF(0, 0, 100, 0));
    const int steps = m_w->getUndoStack()->count();
    QVERIFY(m_w->ui->actionSelezione_parametrica->isEnabled());
    // The callback does a user's part while trigger() is blocked in the modal dialog. Its last
    // click closes the dialog; without it the test would hang.
    ModalWatch watch(DialogSelezioneParametrica::staticMetaObject, [](QDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("toolButton_linea")), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pushButton_nuovaselezione")),
                          Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pushButton_esci")), Qt::LeftButton);
    });
    m_w->ui->actionSelezione_parametrica->trigger();
    QCOMPARE(watch.shown(), 1);
    QVERIFY(s->isSelected());
    QCOMPARE(m_w->getUndoStack()->count(), steps);
    QCOMPARE(m_w->ui->actionSelezione_parametrica->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
}

VELTOCAD_TEST_MAIN(TestDialogSelezioneParametrica)
#include "tst_dialogselezioneparametrica.moc"
