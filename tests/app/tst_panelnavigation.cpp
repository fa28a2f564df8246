/*
 * Walks a fresh MainWindow through its inspector pages, comparing the page the stacked widget
 * shows with the one currentPanel holds. Each data row gives a starting page, the object name of a
 * button on it and the page that button should open. The test puts both states on the starting
 * page, clicks forward, then clicks back, so the return leg relies on what the forward click left
 * in currentPanel. A last case clicks back with -1 in currentPanel.
 */
#include <QStackedWidget>
#include <QToolButton>

#include "mainwindow.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

// ">" turns an element page to the general page without forgetting which
// element kind it served; "<" turns back to it.
class TestPanelNavigation : public QObject
{
    Q_OBJECT

private slots:
    void otherParameters_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("target");
        // The cloud row is the only one that leads to kkAltroCloud, which has its own back button;
        // the others share kAltroPanel.
        QTest::newRow("cloud") << kCloudPanel << "toolButton_altrosegmento_2" << kkAltroCloud;
        QTest::newRow("segment") << kSegmentiPanel << "toolButton_altrosegmento" << kAltroPanel;
        QTest::newRow("polygon") << kPoligonoPanel << "toolButton_altrospoligono" << kAltroPanel;
        QTest::newRow("mesh") << kMeshPanel << "toolButton_altromesh" << kAltroPanel;
        QTest::newRow("circle") << kCerchioPanel << "toolButton_altrocerchio" << kAltroPanel;
        QTest::newRow("arc") << kArcoPanel << "toolButton_altroarco" << kAltroPanel;
        QTest::newRow("rectangle") << kRettangoloPanel << "toolButton_altrorettangolo" << kAltroPanel;
        QTest::newRow("stairs") << kScalaPanel << "toolButton_altroscala" << kAltroPanel;
        QTest::newRow("picture") << kImmaginePanel << "toolButton_altroimmagini" << kAltroPanel;
        QTest::newRow("object") << kOggettoPanel << "toolButton_altrooggetto" << kAltroPanel;
        QTest::newRow("wall") << kMuroPanel << "toolButton_altromuro" << kAltroPanel;
        QTest::newRow("opening") << kAperturaPanel << "toolButton_altroaperture" << kAltroPanel;
        QTest::newRow("light") << kLucePanel << "toolButton_altroluce" << kAltroPanel;
        QTest::newRow("point") << kMarkerPanel << "toolButton_altropunti" << kAltroPanel;
    }

    void otherParameters()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(int, target);

        MainWindow w;
        w.currentPanel = page;
        w.ui->stackedWidget->setCurrentIndex(page);
        auto* forward = w.findChild<QToolButton*>(button);
        QVERIFY(forward);
        // click() also works on a button whose page is hidden, so this check ties the button to
        // the starting page.
        QVERIFY(w.ui->stackedWidget->widget(page)->isAncestorOf(forward));
        forward->click();
        QCOMPARE(w.ui->stackedWidget->currentIndex(), target);
        // The two states now differ: in the wall row the stack shows kAltroPanel while
        // currentPanel is still kMuroPanel.
        QCOMPARE(w.currentPanel, page);

        QToolButton* back = target == kkAltroCloud ? w.ui->toolButton_indietro_2 : w.ui->toolButton_indietro;
        QVERIFY(w.ui->stackedWidget->widget(target)->isAncestorOf(back));
        back->click();
        QCOMPARE(w.ui->stackedWidget->currentIndex(), page);
    }

    void backWithoutAKindStays()
    {
        MainWindow w;
        // No page has index -1, so the click must leave the general page showing.
        w.currentPanel = -1;
        w.ui->stackedWidget->setCurrentIndex(kAltroPanel);
        w.ui->toolButton_indietro->click();
        QCOMPARE(w.ui->stackedWidget->currentIndex(), int(kAltroPanel));
    }
};

VELTOCAD_TEST_MAIN(TestPanelNavigation)
#include "tst_panelnavigation.moc"
