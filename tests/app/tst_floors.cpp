// Floor navigation, the floor recomputation and deleting floors.
#include <QLabel>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipotxtrec.h"
#include "modalanswer.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

// Drives a real main window and checks how the active floor index, the floor items and the labels
// stay in step. A fresh window is built before each test function and data row and deleted
// afterwards, so changed options, names or deleted floors don't leak into the next run. Most tests
// write pnAtt directly, which leaves the display stale until aggiornaPiani, a button click or
// cancellaPiano acts on it. Indexes count from 0 while default names count from 1, so index 9 is
// "Piano 10".
class TestFloors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test pairs this with the slot of the same name minus _data and runs that slot once per
    // row.
    void stepWrapsAround_data();
    void stepWrapsAround();
    void dimmingAndStacking();
    void onlyActiveFloorVisible();
    void longNamesAreShortened();
    void ctrlStepSizesSelectedTexts();
    void deleteKeepsActiveInRange_data();
    void deleteKeepsActiveInRange();
    void lastFloorIsNeverDeleted();

private:
    MainWindow* m_w = nullptr;
};

void TestFloors::init()
{
    m_w = new MainWindow;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    // The data rows use fixed indexes up to 9, so they depend on a new window having ten floors.
    QCOMPARE(m_w->mainHdl.size(), 10);
}

void TestFloors::cleanup()
{
    delete m_w;
    m_w = nullptr;
}

void TestFloors::stepWrapsAround_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("to");
    QTest::newRow("up from the last") << 9 << true << 0;
    QTest::newRow("down from the first") << 0 << false << 9;
    QTest::newRow("up in the middle") << 4 << true << 5;
    QTest::newRow("down in the middle") << 4 << false << 3;
}

void TestFloors::stepWrapsAround()
{
    QFETCH(int, from);
    QFETCH(bool, up);
    QFETCH(int, to);
    m_w->pnAtt = from;
    (up ? m_w->ui->toolButton_piano_up : m_w->ui->toolButton_piano_down)->click();
    QCOMPARE(m_w->pnAtt, to);
    // The button shows the number, not the index: stepping up from 9 gives index 0 and the text
    // "1".
    QCOMPARE(m_w->ui->toolButton_pnAtt->text(), QString::number(to + 1));
    QCOMPARE(m_w->ui->toolButton_pnAtt->toolTip(), QStringLiteral("Piano %1").arg(to + 1));
    QCOMPARE(m_w->currentLayerLabel->text(), QStringLiteral("Piano %1").arg(to + 1));
    QVERIFY(m_w->quotaLabel->text().startsWith(QStringLiteral("Quota ")));
}

void TestFloors::dimmingAndStacking()
{
    m_w->gPOG.pnAttenuati = true;
    m_w->gPOG.visSoloPnAtt = false;
    m_w->gPOG.selezionasuTuttiPiani = false;
    // Switching floor 6 off gives the loop a third case: it must stay hidden even though the other
    // inactive floors are only dimmed.
    m_w->mainHdl.at(6)->setLcVis(false);
    m_w->pnAtt = 3;
    m_w->aggiornaPiani(true);
    for (int i = 0; i < m_w->mainHdl.size(); ++i) {
        CTipoLucRec* floor = m_w->mainHdl.at(i);
        if (i == 3) {
            QCOMPARE(floor->zValue(), 1e4);
            QCOMPARE(floor->opacity(), 1.0);
            QVERIFY(floor->isVisible());
            QVERIFY(floor->isEnabled());
        } else if (i == 6) {
            QVERIFY(!floor->isVisible());
            QVERIFY(!floor->isEnabled());
        } else {
            QVERIFY2(floor->isVisible(), qPrintable(QString::number(i)));
            QCOMPARE(floor->opacity(), 0.2);
            QVERIFY(!floor->isEnabled());
            // New floors have no background floor, so each keeps its index.
            QCOMPARE(floor->zValue(), qreal(i));
        }
    }
    // The overlay has to stack above even the active floor, which is raised to 1e4.
    QCOMPARE(m_w->overlayLayer->zValue(), 1e6);
}

void TestFloors::onlyActiveFloorVisible()
{
    m_w->gPOG.visSoloPnAtt = true;
    m_w->pnAtt = 2;
    m_w->aggiornaPiani(true);
    for (int i = 0; i < m_w->mainHdl.size(); ++i)
        QCOMPARE(m_w->mainHdl.at(i)->isVisible(), i == 2);
    QVERIFY(m_w->ui->actionSolo_piano_attivo->isChecked());
}

void TestFloors::longNamesAreShortened()
{
    m_w->mainHdl.at(0)->setNomeLuc(QStringLiteral("Piano terra"));
    m_w->pnAtt = 0;
    m_w->aggiornaPiani(false);
    // Eleven characters become the first eight plus two dots; the tooltip and the label keep the
    // full name.
    QCOMPARE(m_w->ui->toolButton_piani->text(), QStringLiteral("Piano te.."));
    QCOMPARE(m_w->ui->toolButton_pnAtt->toolTip(), QStringLiteral("Piano terra"));
    QCOMPARE(m_w->currentLayerLabel->text(), QStringLiteral("Piano terra"));
}

void TestFloors::ctrlStepSizesSelectedTexts()
{
    m_w->pnAtt = 1;
    m_w->aggiornaPiani(false);
    CTipoLucRec* floor = m_w->currentLayer();
    QList<CTipoTxtRec*> texts;
    for (int i = 0; i < 2; ++i) {
        auto* text = new CTipoTxtRec(floor, m_w);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(12);
        font.setBold(true);
        text->setFont(font);
        text->setPlainText(QStringLiteral("testo"));
        // Qt ignores setSelected on an item without this flag.
        text->setFlag(QGraphicsItem::ItemIsSelectable, true);
        texts << text;
    }
    m_w->selezionaTutto = true;
    for (CTipoTxtRec* text : texts)
        text->setSelected(true);
    m_w->selezionaTutto = false;
    QVERIFY(m_w->m_statoSelezione != kNessuna);
    // click() carries no modifier of its own, so Ctrl has to be held through a separate key event.
    QTest::keyPress(m_w, Qt::Key_Control, Qt::ControlModifier);
    m_w->ui->toolButton_piano_up->click();
    // Released before the checks, because a failing QCOMPARE leaves the function at once.
    QTest::keyRelease(m_w, Qt::Key_Control, Qt::NoModifier);
    QCOMPARE(m_w->pnAtt, 1);
    for (CTipoTxtRec* text : texts) {
        QCOMPARE(text->font().pointSize(), 13);
        QVERIFY(text->font().bold());
    }
}

void TestFloors::deleteKeepsActiveInRange_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QString>("activeAfter");
    // Index 9 no longer exists after the deletion, so the active floor falls back to index 8,
    // "Piano 9".
    QTest::newRow("the last, active") << 9 << 9 << "Piano 9";
    // Floors above index 2 move down one, so "Piano 6" goes from index 5 to 4 and the active index
    // must follow it.
    QTest::newRow("below the active") << 5 << 2 << "Piano 6";
    QTest::newRow("above the active") << 5 << 7 << "Piano 6";
}

void TestFloors::deleteKeepsActiveInRange()
{
    QFETCH(int, active);
    QFETCH(int, deleted);
    QFETCH(QString, activeAfter);
    m_w->pnAtt = active;
    // Fetched before the deletion, since the same index then refers to another floor or to none.
    // The object outlives its removal from the list, flagged as deleted and hidden.
    CTipoLucRec* victim = m_w->mainHdl.at(deleted);
    QVERIFY(m_w->cancellaPiano(deleted));
    QCOMPARE(m_w->mainHdl.size(), 9);
    QVERIFY(!m_w->mainHdl.contains(victim));
    QVERIFY(m_w->pnAtt >= 0 && m_w->pnAtt < m_w->mainHdl.size());
    QCOMPARE(m_w->currentLayer()->getNomeLuc(), activeAfter);
    QVERIFY(victim->deleted() && !victim->isVisible());
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Cancella piano"));
    m_w->undoStack->undo();
    QCOMPARE(m_w->mainHdl.size(), 10);
    // Undo must put back the same object at its old position, not a copy.
    QCOMPARE(m_w->mainHdl.at(deleted), victim);
    QCOMPARE(m_w->pnAtt, active);
    QVERIFY(!victim->deleted());
}

void TestFloors::lastFloorIsNeverDeleted()
{
    while (m_w->mainHdl.size() > 1)
        QVERIFY(m_w->cancellaPiano(0));
    QCOMPARE(m_w->pnAtt, 0);
    // Set up before the call, because a modal message box would otherwise hold up the test.
    ModalAnswer answer(QMessageBox::Ok);
    QVERIFY(!m_w->cancellaPiano(0));
    QVERIFY(answer.seen());
    QCOMPARE(m_w->mainHdl.size(), 1);
    QVERIFY(!m_w->mainHdl.first()->deleted());
}

// The Q_OBJECT class is defined in a source file, so its moc output must be included below it.
VELTOCAD_TEST_MAIN(TestFloors)
#include "tst_floors.moc"
