// The bill-of-quantities and lighting-ratio windows as the main window
// opens, keeps and closes them.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include "filedialoganswer.h"
#include "mainwindow.h"
#include "quantities/windowcomputo.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// Triggers an action the way a user does, by a click on its entry in the open menu. An action can
// sit in several widgets, such as a tool bar and a menu, so the first QMenu among them is taken.
void clickInMenu(QAction* action)
{
    QMenu* menu = nullptr;
    for (QWidget* w : action->associatedWidgets()) {
        if ((menu = qobject_cast<QMenu*>(w)))
            break;
    }
    QVERIFY(menu);
    // popup() returns at once, unlike exec(), so the test can go on to click. The menu has to be
    // exposed before the position of the entry is of use.
    menu->popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QVERIFY(action->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

} // namespace

// All tests but the last share one main window. They watch the two pointers it keeps, computoWin
// and raiWin, which have to follow the life of the windows they point to.
class TestComputoWindow : public QObject
{
    Q_OBJECT

    MainWindow* m_w = nullptr;

private slots:
    void initTestCase()
    {
        m_w = new MainWindow;
        QVERIFY(showQuietWindow(*m_w));
    }

    void cleanupTestCase() { delete m_w; }

    void cleanup()
    {
        // Deleting null does nothing, so this also suits tests that opened one window or none. The
        // checks then make sure that the main window's pointers have gone null by themselves; a
        // stale one would be used by the next opening.
        delete m_w->computoWin;
        delete m_w->raiWin;
        QVERIFY(!m_w->computoWin);
        QVERIFY(!m_w->raiWin);
    }

    void actionsAreEnabled()
    {
        QVERIFY(m_w->ui->actionGenera_computoi->isEnabled());
        QVERIFY(m_w->ui->actionVerifica_RAI->isEnabled());
    }

    void openingTwiceKeepsOneWindow()
    {
        m_w->on_actionGenera_computoi_triggered();
        // A QPointer goes null if the window is deleted, so the later comparisons cannot match a
        // new window that happens to get the same address.
        QPointer<WindowComputo> first = m_w->computoWin;
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QCOMPARE(first->modo(), short(0));
        QCOMPARE(first->parentWidget(), static_cast<QWidget*>(m_w));
        // It has a parent and is still a window of its own: the parent gives it its lifetime, not
        // its place on the screen.
        QVERIFY(first->isWindow());
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(first->documento(), static_cast<Documento*>(m_w));
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(first));
        QVERIFY(first->report()->document()->isEmpty());

        // Fills the report so that the second opening can be seen to keep its text.
        QTest::mouseClick(first->findChild<QToolButton*>(QStringLiteral("toolButton")), Qt::LeftButton);
        const QString report = first->report()->toPlainText();
        QVERIFY(report.contains(QStringLiteral("Computo")));

        // The focus is moved away first, otherwise the check for the active window would pass
        // without the second opening doing anything.
        QApplication::setActiveWindow(m_w);
        m_w->on_actionGenera_computoi_triggered();
        QCOMPARE(m_w->computoWin, first.data());
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(first));
        QCOMPARE(first->report()->toPlainText(), report);

        first->showMinimized();
        QVERIFY(first->isMinimized());
        m_w->on_actionGenera_computoi_triggered();
        QCOMPARE(m_w->computoWin, first.data());
        QVERIFY(!first->isMinimized());
        QVERIFY(first->isVisible());
        QVERIFY(!m_w->raiWin);
    }

    void closingDeletesTheWindow_data()
    {
        QTest::addColumn<QString>("how");
        // The plain literal is stored as a QString, which is what the column declares and QFETCH
        // asks for.
        QTest::newRow("button") << "button";
        QTest::newRow("menu") << "menu";
        QTest::newRow("close box") << "box";
    }

    void closingDeletesTheWindow()
    {
        QFETCH(QString, how);
        m_w->on_actionGenera_computoi_triggered();
        QPointer<WindowComputo> window = m_w->computoWin;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Puts text in the report, so that the empty one at the end tells a new window from the
        // old one.
        window->on_toolButton_clicked();
        if (how == QLatin1String("button"))
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
        else if (how == QLatin1String("menu"))
            clickInMenu(window->findChild<QAction*>(QStringLiteral("actionChiudi")));
        else
            window->close();
        // WA_DeleteOnClose deletes through deleteLater(), and no event loop is running here to
        // carry that out. Without this line the window would still exist at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(!m_w->computoWin);

        // The next one starts empty.
        m_w->on_actionGenera_computoi_triggered();
        QVERIFY(m_w->computoWin);
        QVERIFY(m_w->computoWin->report()->document()->isEmpty());
    }

    void eachModeHasItsWindow()
    {
        // Both are opened without closing either, to show that the two modes do not replace each
        // other's window.
        m_w->on_actionGenera_computoi_triggered();
        m_w->on_actionVerifica_RAI_triggered();
        QVERIFY(m_w->computoWin);
        QVERIFY(m_w->raiWin);
        QVERIFY(m_w->computoWin != m_w->raiWin);
        QCOMPARE(m_w->raiWin->modo(), short(1));
        // The check runs again on its button; the report options are the
        // bill of quantities' only.
        QVERIFY(m_w->raiWin->findChild<QToolButton*>(QStringLiteral("toolButton"))->isEnabled());
        QVERIFY(!m_w->raiWin->findChild<QCheckBox*>(QStringLiteral("checkBox_compatta"))->isEnabled());
        QCOMPARE(m_w->raiWin->windowTitle(), QStringLiteral("Verifica R.A.I"));
    }

    void optionsAreTheDocuments()
    {
        // The controls write straight into the document's options, which the other tests share, so
        // the whole structure is copied here and put back at the end.
        const tipoPOF saved = m_w->gPOF;
        m_w->gPOF.applicaComputoA = kInteroDisegno;
        m_w->on_actionGenera_computoi_triggered();
        WindowComputo* window = m_w->computoWin;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* combo = window->findChild<QComboBox*>(QStringLiteral("comboBox"));
        QCOMPARE(combo->currentIndex(), 0);
        combo->setFocus();
        // One step down from entry 0 has to reach the document at once, with no button pressed to
        // confirm.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(m_w->gPOF.applicaComputoA, int(kSoloPianiVisibili));
        auto* box = window->findChild<QCheckBox*>(QStringLiteral("checkBox_solosubtotali"));
        // Clicks near the left edge, on the box itself. A check box answers on its box and label,
        // and the middle of a wide one can lie outside both.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QCOMPARE(m_w->gPOF.soloSubTotali, !saved.soloSubTotali);
        m_w->gPOF = saved;
    }

    void exportFromTheWindow()
    {
        QTemporaryDir dir;
        m_w->on_actionGenera_computoi_triggered();
        WindowComputo* window = m_w->computoWin;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The rows are written by direct calls, so the export can be tested without drawing
        // anything.
        window->InizializzaSubTotali();
        window->LineaIntestazione();
        window->LineaComputo(QStringLiteral("Muro"), QStringLiteral("M1"), 2, 0, 0, 0, 320);
        QTextBrowser* report = window->report();
        report->setFocus();
        QTest::keyClick(report, Qt::Key_End, Qt::ControlModifier);
        // Typed by hand into the report, this word tells the two exports apart: the text file has
        // to contain it, the tab copy must not.
        QTest::keyClicks(report, QStringLiteral(" visto"));
        {
            // The name is given without an extension, and the file is looked for below as
            // computo.txt. The braces end the answer's life before the next menu is used.
            FileDialogAnswer answer(dir.path() + QStringLiteral("/computo"));
            clickInMenu(window->findChild<QAction*>(QStringLiteral("actionEsporta_TXT")));
            QVERIFY(answer.seen());
            // The dialog belongs to the main window.
            QVERIFY(answer.parented);
        }
        QFile saved(dir.path() + QStringLiteral("/computo.txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(saved.readAll());
        QVERIFY(text.endsWith(QStringLiteral(" visto")));

        clickInMenu(window->findChild<QAction*>(QStringLiteral("actionCopia_TAB")));
        const QString copied = QApplication::clipboard()->text();
        // The copy starts with the first element row, although LineaIntestazione() was called
        // before it.
        QVERIFY(copied.startsWith(QStringLiteral("Muro\tM1\t\t\t\tLunghezza\t")));
        QVERIFY(!copied.contains(QStringLiteral("visto")));
    }

    void closingTheMainWindowTakesThemAlong()
    {
        // A second main window is used because this test deletes it, and the shared one is still
        // needed by cleanup().
        auto* other = new MainWindow;
        other->on_actionGenera_computoi_triggered();
        other->on_actionVerifica_RAI_triggered();
        QPointer<WindowComputo> computo = other->computoWin;
        QPointer<WindowComputo> rai = other->raiWin;
        delete other;
        // The report windows are children of the main window, so Qt deletes them with it and the
        // guarded pointers go null.
        QVERIFY(!computo);
        QVERIFY(!rai);
    }
};

VELTOCAD_TEST_MAIN(TestComputoWindow)
#include "tst_computowindow.moc"
