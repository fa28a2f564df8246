/*
 * Checks that initTopBar and initInspector carry the option flags of gPOE, gPOF, gPOG and gPOX
 * over to the checked marks of actions and tool buttons. Each test builds its own MainWindow,
 * writes the flags straight into those members, calls the initialiser and only then reads the
 * widgets. The inspector test also expects the coordinate fields to come back to a formatted zero.
 */
#include <QAction>
#include <QLineEdit>
#include <QToolButton>

#include "core/myformatter.h"
#include "mainwindow.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

class TestPanelState : public QObject
{
    Q_OBJECT

private slots:
    // Both values are needed: an action that already stood in the expected state would pass one
    // row without initTopBar touching it.
    void topBar_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("all off") << false;
        QTest::newRow("all on") << true;
    }

    void topBar()
    {
        QFETCH(bool, on);
        MainWindow w;
        w.gPOE.deformazAssialeSegMur = on;
        w.gPOG.origVisibile = on;
        w.gPOX.origineLocale = on;
        w.gPOG.visSoloPnAtt = on;
        w.gPOG.assiMsVisibili = on;
        w.gPOG.visibilitaAsseMuro = on;
        w.initTopBar();
        QCOMPARE(w.ui->actionDeformazione_assiale->isChecked(), on);
        QCOMPARE(w.ui->actionmostraAssi->isChecked(), on);
        QCOMPARE(w.ui->actionSetOrigineLocale->isChecked(), on);
        QCOMPARE(w.ui->actionSolo_piano_attivo->isChecked(), on);
        QCOMPARE(w.ui->actionMouse_con_assi->isChecked(), on);
        QCOMPARE(w.ui->actionAsse_muri->isChecked(), on);
    }

    // At most one mark is set. With offsetAttivo false both are cleared, whichever kind
    // elaboraParallelo holds; with it true, elaboraParallelo picks one, so true and false give the
    // coordinate mark alone.
    void offsetPair_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("parallel");
        QTest::addColumn<bool>("coordinateChecked");
        QTest::addColumn<bool>("parallelChecked");
        QTest::newRow("off, parallel kind") << false << true << false << false;
        QTest::newRow("off, coordinate kind") << false << false << false << false;
        QTest::newRow("parallel") << true << true << false << true;
        QTest::newRow("coordinate") << true << false << true << false;
    }

    void offsetPair()
    {
        QFETCH(bool, active);
        QFETCH(bool, parallel);
        QFETCH(bool, coordinateChecked);
        QFETCH(bool, parallelChecked);
        MainWindow w;
        // Start from the opposite marks: each one must be set, not left.
        w.ui->actionOffset_Coordinate->setChecked(!coordinateChecked);
        w.ui->actionOffset_Parallelo->setChecked(!parallelChecked);
        w.gPOG.offsetAttivo = active;
        w.gPOF.elaboraParallelo = parallel;
        w.initTopBar();
        QCOMPARE(w.ui->actionOffset_Coordinate->isChecked(), coordinateChecked);
        QCOMPARE(w.ui->actionOffset_Parallelo->isChecked(), parallelChecked);
    }

    void snapButtonsAndFields_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("all off") << false;
        QTest::newRow("all on") << true;
    }

    void snapButtonsAndFields()
    {
        QFETCH(bool, on);
        MainWindow w;
        w.gPOG.aggancioVertici = on;
        w.gPOG.aggancioAsse = on;
        w.gPOG.aggancioBaricentro = on;
        w.gPOG.aggancioIntersezioni = on;
        w.gPOG.grigliaAttiva = on;
        w.gPOG.aggancioTangente = on;
        w.gPOG.aggancioOrtogonale = on;
        w.gPOG.tracciamentoOrtogonale = on;
        w.gPOG.tracciamentoParallelo = on;
        const QList<QLineEdit*> fields{w.ui->xassolute, w.ui->yassolute, w.ui->zassolute, w.ui->angolo,
                                       w.ui->lunghezza, w.ui->dx,        w.ui->dy,        w.ui->dz};
        // A field that initInspector skipped would still read 12,5 and fail the comparison with
        // zero below.
        for (QLineEdit* field : fields)
            field->setText(QStringLiteral("12,5"));
        w.initInspector();
        for (QToolButton* button :
             {w.ui->toolButton_Agg_Vertici, w.ui->toolButton_Agg_Asse, w.ui->toolButton_Agg_centro,
              w.ui->toolButton_Agg_Intersezioni, w.ui->toolButton_Agg_griglia, w.ui->toolButton_Agg_Tangente,
              w.ui->toolButton_Agg_Ortogonale, w.ui->toolButton_ortogonale_trac,
              w.ui->toolButton_parallelo_trac}) {
            // A button that is not checkable ignores setChecked and stays unchecked, so the "all
            // off" row alone would not notice it. The object name tells which button of the loop
            // failed.
            QVERIFY2(button->isCheckable(), qPrintable(button->objectName()));
            QVERIFY2(button->isChecked() == on, qPrintable(button->objectName()));
        }
        // The expected text comes from the window's own formatter, so the test does not fix how
        // zero is written. It is the same in both rows, as the reset does not depend on the snap
        // flags.
        const QString zero = w.FormatCoordinate()->formatReal(0);
        for (QLineEdit* field : fields)
            QCOMPARE(field->text(), zero);
    }
};

VELTOCAD_TEST_MAIN(TestPanelState)

#include "tst_panelstate.moc"
