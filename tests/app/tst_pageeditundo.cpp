// A value typed on an element's page and taken back: the element stays
// selected with its earlier value, the page and the status bar show it, and
// the next value typed there changes it again, whether the edit changed the
// element in place (a height) or put an edited copy in its place (a wall's
// thickness or snap distance, a door's width). Ctrl+Z and Ctrl+Shift+Z pressed in the field
// right after its value went in take the step back and do it again; while
// the typing has not gone in they are the field's own.
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "planscreen.h"
#include "plainlengths.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

enum Edit { WallThickness, WallHeight, WallSnap, DoorWidth, DoorHeight };

bool onTheWall(int edit)
{
    return edit == WallThickness || edit == WallHeight || edit == WallSnap;
}

} // namespace

class TestPageEditUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void undoKeepsTheElementOnItsPage_data();
    void undoKeepsTheElementOnItsPage();
    void undoKeysFromTheField_data();
    void undoKeysFromTheField();
    void typingNotGivenKeepsItsOwnUndo();

private:
    // The element the edit is about, selected by a click on the plan.
    QGraphicsItem* selectByClick(int edit);
    QLineEdit* field(int edit) const;
    int page(int edit) const;
    // The one selected element of the edit's kind, null when there is not
    // exactly one.
    QGraphicsItem* selected(int edit) const;
    double value(int edit) const;
    // Typed in the field as a user types it, then Return.
    void give(QLineEdit* field, double value);
    QString shown(double value) const;
    QString screenMismatch(const QString& step) const;

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    CTipoMurRec* m_wall = nullptr;
};

void TestPageEditUndo::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestPageEditUndo::init()
{
    m_floor = addPointerTestFloor(m_w);
    usePlainLengths(m_w);
    m_wall = addTestWall(m_floor, m_w, QLineF(50, 200, 450, 200), 15);
    m_wall->setAltezP(300, 300);
    m_wall->setEpsAgg(0, 20);
    m_wall->setSelectableMovable();
    CTipoAperturaRec* door = m_wall->addOpeningNew(250, 80, m_w->defaultOpening());
    door->setSelectableMovable();
    m_wall->updateOpening();
    settlePaint();
    m_w->undoStack->clear();
}

void TestPageEditUndo::cleanup()
{
    m_w->view()->viewport()->setFocus();
    removePointerTestFloor(m_w, m_floor);
    m_w->verificaSelezione(false, false);
    m_wall = nullptr;
}

QGraphicsItem* TestPageEditUndo::selectByClick(int edit)
{
    // Selecting, the kind's tool shows its page and picks its kind: the
    // wall's body left of the door, or the door's middle.
    const bool wall = onTheWall(edit);
    m_w->ui->toolButton_Freccia->click();
    (wall ? m_w->ui->toolButton_Muri : m_w->ui->toolButton_Aperture)->click();
    const QPointF at = wall ? QPointF(120, 200) : QPointF(340, 200);
    viewPressAt(m_w, at);
    viewReleaseAt(m_w, at);
    settlePaint();
    return selected(edit);
}

QLineEdit* TestPageEditUndo::field(int edit) const
{
    Ui::MainWindow* ui = m_w->ui;
    switch (edit) {
    case WallThickness: return ui->lineEdit_spessoreMuro;
    case WallHeight: return ui->lineEdit_altezzaMuro_1;
    case WallSnap: return ui->lineEdit_distMaxAggancio_1;
    case DoorWidth: return ui->lineEdit_larghezza_apertura;
    default: return ui->lineEdit_altezza_apertura;
    }
}

int TestPageEditUndo::page(int edit) const
{
    return onTheWall(edit) ? kMuroPanel : kAperturaPanel;
}

QGraphicsItem* TestPageEditUndo::selected(int edit) const
{
    const int type =
        onTheWall(edit) ? int(CTipoMurRec::Type) : int(CTipoAperturaRec::Type);
    QGraphicsItem* found = nullptr;
    const QList<QGraphicsItem*> items = m_w->scene()->selectedItems();
    for (QGraphicsItem* item : items) {
        if (item->type() != type)
            continue;
        if (found)
            return nullptr;
        found = item;
    }
    return found;
}

double TestPageEditUndo::value(int edit) const
{
    QGraphicsItem* item = selected(edit);
    if (!item)
        return -1;
    switch (edit) {
    case WallThickness: return 2 * static_cast<CTipoMurRec*>(item)->spessP(0);
    case WallHeight: return static_cast<CTipoMurRec*>(item)->altezP(0);
    case WallSnap: return static_cast<CTipoMurRec*>(item)->getEpsAgg(0);
    case DoorWidth: return static_cast<CTipoAperturaRec*>(item)->larghezza();
    default: return static_cast<CTipoAperturaRec*>(item)->getAltezza();
    }
}

void TestPageEditUndo::give(QLineEdit* edit, double value)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(value));
    QTest::keyClick(edit, Qt::Key_Return);
    settlePaint();
}

QString TestPageEditUndo::shown(double value) const
{
    return m_w->FormatLunghezza()->formatReal(value);
}

QString TestPageEditUndo::screenMismatch(const QString& step) const
{
    settlePaint();
    QWidget* viewport = m_w->view()->viewport();
    return ::screenMismatch(viewport, QStringLiteral("pageeditundo"), step);
}

// Each edit from its earlier value to a first and a second one; taken back
// from the menu or with Ctrl+Z on the plan.
void TestPageEditUndo::undoKeepsTheElementOnItsPage_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("fromTheMenu");
    const struct
    {
        const char* name;
        Edit edit;
        double before;
        double first;
        double second;
    } edits[] = {{"wall thickness", WallThickness, 30, 50, 40},
                 {"wall height", WallHeight, 300, 250, 270},
                 {"wall snap distance", WallSnap, 20, 35, 25},
                 {"door width", DoorWidth, 80, 100, 90},
                 {"door height", DoorHeight, 210, 220, 200}};
    for (const auto& e : edits) {
        QTest::addRow("%s, menu", e.name) << int(e.edit) << e.before << e.first << e.second << true;
        QTest::addRow("%s, Ctrl+Z on the plan", e.name) << int(e.edit) << e.before << e.first << e.second << false;
    }
}

void TestPageEditUndo::undoKeepsTheElementOnItsPage()
{
    QFETCH(int, edit);
    QFETCH(double, before);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(bool, fromTheMenu);
    if (edit == DoorHeight) {
        m_wall->getListOpening().first()->setAltezza(before);
    }
    QVERIFY(selectByClick(edit));
    QCOMPARE(m_w->ui->stackedWidget->currentIndex(), page(edit));
    QCOMPARE(value(edit), before);
    QLineEdit* typed = field(edit);
    QCOMPARE(typed->text(), shown(before));
    const QString status = m_w->selezioneLabel->text();
    QVERIFY(!status.isEmpty());

    give(typed, first);
    QCOMPARE(value(edit), first);
    QCOMPARE(m_w->undoStack->count(), 1);

    if (fromTheMenu) {
        m_w->ui->actionAnnulla->trigger();
    } else {
        m_w->view()->viewport()->setFocus();
        QTest::keyClick(m_w->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    }
    settlePaint();
    QCOMPARE(m_w->undoStack->index(), 0);
    QGraphicsItem* back = selected(edit);
    QVERIFY2(back, "the element left the selection");
    QVERIFY(back->isVisible());
    QCOMPARE(value(edit), before);
    QCOMPARE(m_w->ui->stackedWidget->currentIndex(), page(edit));
    QCOMPARE(typed->text(), shown(before));
    QCOMPARE(m_w->selezioneLabel->text(), status);
    QCOMPARE(m_w->m_list_currentSelection.size(), 1);
    QCOMPARE(dynamic_cast<QGraphicsItem*>(m_w->m_list_currentSelection.first()), back);
    QString mismatch = screenMismatch(QStringLiteral("after undo"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // The page goes on working on it.
    give(typed, second);
    QCOMPARE(value(edit), second);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->index(), 1);
    QCOMPARE(typed->text(), shown(second));

    // And redo after an undo selects what the edit left.
    m_w->ui->actionAnnulla->trigger();
    m_w->ui->actionRipristina->trigger();
    settlePaint();
    QVERIFY2(selected(edit), "the redone element is not selected");
    QCOMPARE(value(edit), second);
    QCOMPARE(typed->text(), shown(second));
    QCOMPARE(m_w->selezioneLabel->text(), status);
    mismatch = screenMismatch(QStringLiteral("after redo"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPageEditUndo::undoKeysFromTheField_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::newRow("wall thickness") << int(WallThickness) << 30.0 << 50.0;
    QTest::newRow("wall height") << int(WallHeight) << 300.0 << 250.0;
    QTest::newRow("door width") << int(DoorWidth) << 80.0 << 100.0;
}

void TestPageEditUndo::undoKeysFromTheField()
{
    QFETCH(int, edit);
    QFETCH(double, before);
    QFETCH(double, after);
    QVERIFY(selectByClick(edit));
    QLineEdit* typed = field(edit);
    give(typed, after);
    QCOMPARE(value(edit), after);
    QVERIFY(typed->hasFocus());

    QTest::keyClick(m_w->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    settlePaint();
    QCOMPARE(m_w->undoStack->index(), 0);
    QCOMPARE(value(edit), before);
    QCOMPARE(typed->text(), shown(before));

    QTest::keyClick(m_w->windowHandle(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    settlePaint();
    QCOMPARE(m_w->undoStack->index(), 1);
    QCOMPARE(value(edit), after);
    QCOMPARE(typed->text(), shown(after));
}

void TestPageEditUndo::typingNotGivenKeepsItsOwnUndo()
{
    QVERIFY(selectByClick(WallHeight));
    QLineEdit* typed = field(WallHeight);
    give(typed, 250);
    QCOMPARE(m_w->undoStack->index(), 1);
    typed->setFocus();
    typed->end(false);
    QTest::keyClicks(typed, QStringLiteral("7"));
    QCOMPARE(typed->text(), shown(250) + QStringLiteral("7"));
    QTest::keyClick(m_w->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(typed->text(), shown(250));
    QCOMPARE(m_w->undoStack->index(), 1);
    QCOMPARE(value(WallHeight), 250.0);
}

VELTOCAD_TEST_MAIN(TestPageEditUndo)
#include "tst_pageeditundo.moc"
