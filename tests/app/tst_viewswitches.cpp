/*
 * Works the main window's switches, coordinate fields, modifier keys and window zoom through
 * clicks, triggers and key events, and reads the result from gPOG, the scene and the keyboard
 * focus. One MainWindow serves the whole class, so options, checked states and scene mode carry
 * over between tests; those that toggle a switch therefore force its checked state first. The
 * switch test pairs an object name with a pointer to a bool member of tipoPOG, which lets one body
 * check the member that should change and compare the others with a copy taken before.
 */
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "app/mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

using Field = bool tipoPOG::*;

// The options watched for unwanted changes. Two of them, grigliaVisibile and assiMsVisibili, have
// no row in the switch table and are here so that the other switches are caught touching them. A
// new option is not watched until it is listed.
const Field kSwitchFields[] = {
    &tipoPOG::aggancioVertici,       &tipoPOG::aggancioAsse,       &tipoPOG::aggancioBaricentro,
    &tipoPOG::aggancioIntersezioni,  &tipoPOG::grigliaAttiva,      &tipoPOG::grigliaVisibile,
    &tipoPOG::aggancioTangente,      &tipoPOG::aggancioOrtogonale, &tipoPOG::tracciamentoOrtogonale,
    &tipoPOG::tracciamentoParallelo, &tipoPOG::origVisibile,       &tipoPOG::visibilitaAsseMuro,
    &tipoPOG::visSoloPnAtt,          &tipoPOG::assiMsVisibili};

} // namespace

// QTest needs the metatype to carry a member pointer in a data column, and the macro must stand at
// global scope, hence after the namespace closes.
Q_DECLARE_METATYPE(Field)

class TestViewSwitches : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void switchesLandInOptions_data();
    void switchesLandInOptions();
    void gridActionSetsBothFlags();
    void mouseAxesFollowTheAction();
    void tabCyclesCoordinateFields_data();
    void tabCyclesCoordinateFields();
    void modifierFlags();
    void windowZoomRemembersMode();
    void renderHookAnswersFalse();

private:
    // Owned by the test: made in initTestCase, deleted in cleanupTestCase.
    MainWindow* m_w = nullptr;
};

void TestViewSwitches::initTestCase()
{
    m_w = new MainWindow;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
}

void TestViewSwitches::cleanupTestCase()
{
    delete m_w;
}

void TestViewSwitches::switchesLandInOptions_data()
{
    // The object name as findChild looks it up. Two rows may share a field, as the button and the
    // action for vertices do.
    QTest::addColumn<QString>("name");
    QTest::addColumn<Field>("field");
    QTest::newRow("vertices") << "toolButton_Agg_Vertici" << &tipoPOG::aggancioVertici;
    QTest::newRow("vertices action") << "actionAggancia" << &tipoPOG::aggancioVertici;
    QTest::newRow("axes") << "toolButton_Agg_Asse" << &tipoPOG::aggancioAsse;
    QTest::newRow("centres") << "toolButton_Agg_centro" << &tipoPOG::aggancioBaricentro;
    QTest::newRow("crossings") << "toolButton_Agg_Intersezioni" << &tipoPOG::aggancioIntersezioni;
    QTest::newRow("grid snap") << "toolButton_Agg_griglia" << &tipoPOG::grigliaAttiva;
    QTest::newRow("tangent") << "toolButton_Agg_Tangente" << &tipoPOG::aggancioTangente;
    QTest::newRow("orthogonal") << "toolButton_Agg_Ortogonale" << &tipoPOG::aggancioOrtogonale;
    QTest::newRow("ortho tracing") << "toolButton_ortogonale_trac" << &tipoPOG::tracciamentoOrtogonale;
    QTest::newRow("parallel tracing") << "toolButton_parallelo_trac" << &tipoPOG::tracciamentoParallelo;
    QTest::newRow("origin axes") << "actionmostraAssi" << &tipoPOG::origVisibile;
    QTest::newRow("wall axes") << "actionAsse_muri" << &tipoPOG::visibilitaAsseMuro;
    QTest::newRow("active floor only") << "actionSolo_piano_attivo" << &tipoPOG::visSoloPnAtt;
}

// Each switch writes its own option and nothing else.
void TestViewSwitches::switchesLandInOptions()
{
    QFETCH(QString, name);
    QFETCH(Field, field);
    // Both directions are tested whatever the option was at the start, and the last pass leaves it
    // off.
    for (bool wanted : {false, true, false}) {
        // A copy, not a reference, so it keeps the old values when the switch writes to gPOG.
        const tipoPOG before = m_w->gPOG;
        if (auto* button = m_w->findChild<QToolButton*>(name)) {
            button->setCheckable(true);
            // Set to the opposite first, because a click toggles: for wanted = true the button
            // goes to false here and the click brings it to true. setChecked() emits toggled() but
            // not clicked().
            button->setChecked(!wanted);
            button->click();
            QCOMPARE(button->isChecked(), wanted);
        } else {
            auto* action = m_w->findChild<QAction*>(name);
            // A name that is neither a tool button nor an action fails here with the name in the
            // message, before the null pointer is used.
            QVERIFY2(action, qPrintable(name));
            // trigger() does nothing on a disabled action.
            action->setEnabled(true);
            action->setCheckable(true);
            action->setChecked(!wanted);
            action->trigger();
            QCOMPARE(action->isChecked(), wanted);
        }
        QCOMPARE(m_w->gPOG.*field, wanted);
        for (Field other : kSwitchFields) {
            if (other != field)
                QCOMPARE(m_w->gPOG.*other, before.*other);
        }
    }
}

void TestViewSwitches::gridActionSetsBothFlags()
{
    QAction* grid = m_w->ui->actionAggancio_alla_griglia;
    grid->setCheckable(true);
    // Starting checked, the first trigger switches both grid flags off and the second switches
    // both on, so neither can lag behind the other.
    grid->setChecked(true);
    grid->trigger();
    QVERIFY(!m_w->gPOG.grigliaVisibile);
    QVERIFY(!m_w->gPOG.grigliaAttiva);
    grid->trigger();
    QVERIFY(m_w->gPOG.grigliaVisibile);
    QVERIFY(m_w->gPOG.grigliaAttiva);
}

void TestViewSwitches::mouseAxesFollowTheAction()
{
    QAction* axes = m_w->ui->actionMouse_con_assi;
    axes->setCheckable(true);
    axes->setChecked(false);
    axes->trigger();
    QVERIFY(m_w->gPOG.assiMsVisibili);
    QVERIFY(m_w->scene()->getAxisMouseX()->isVisible());
    axes->trigger();
    QVERIFY(!m_w->gPOG.assiMsVisibili);
    QVERIFY(!m_w->scene()->getAxisMouseY()->isVisible());
}

void TestViewSwitches::tabCyclesCoordinateFields_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("x to y") << "xassolute"
                            << "yassolute";
    QTest::newRow("y to z") << "yassolute"
                            << "zassolute";
    QTest::newRow("z to x") << "zassolute"
                            << "xassolute";
}

void TestViewSwitches::tabCyclesCoordinateFields()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    // focusWidget() answers for the active window, so without activation the comparison below
    // could see null.
    m_w->activateWindow();
    auto* field = m_w->findChild<QLineEdit*>(from);
    field->setFocus();
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the focus can be read straight after.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &tab);
    QCOMPARE(QApplication::focusWidget(), m_w->findChild<QLineEdit*>(to));
}

void TestViewSwitches::modifierFlags()
{
    // The key itself is an ordinary letter: the flags have to come from the modifiers the event
    // reports, not from which key was pressed.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::sendEvent(m_w, &press);
    QVERIFY(m_w->controlPremuto());
    QVERIFY(m_w->shiftPremuto());
    QVERIFY(!m_w->optionPremuto());
    QKeyEvent releaseShift(QEvent::KeyRelease, Qt::Key_Shift, Qt::ControlModifier);
    QCoreApplication::sendEvent(m_w, &releaseShift);
    QVERIFY(!m_w->shiftPremuto());
    // A modifier still reported at a release is taken as released too.
    QVERIFY(!m_w->controlPremuto());
}

void TestViewSwitches::windowZoomRemembersMode()
{
    Scene* s = m_w->scene();
    s->setMode(kDrawLine);
    m_w->ui->actionSeleziona->setEnabled(true);
    m_w->ui->actionSeleziona->trigger();
    QCOMPARE(s->sceneMode, kZoomWindow);
    QCOMPARE(s->previousMode, kDrawLine);
    // Triggered again while already zooming, the action must not store kZoomWindow as the previous
    // mode, or Escape would lead back into the zoom instead of to kDrawLine.
    m_w->ui->actionSeleziona->trigger();
    QCOMPARE(s->previousMode, kDrawLine);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(m_w, &escape);
    QCOMPARE(s->sceneMode, kDrawLine);
}

void TestViewSwitches::renderHookAnswersFalse()
{
    // The option for interactive 3D must make no difference here. It stays on in the shared window
    // after the loop; no later test follows, since slots run in the order they are declared.
    for (bool interactive : {false, true}) {
        m_w->gPOG.elaborazioneInterattiva3D = interactive;
        QVERIFY(!m_w->usaRenderOneFrame());
    }
}

VELTOCAD_TEST_MAIN(TestViewSwitches)
#include "tst_viewswitches.moc"
