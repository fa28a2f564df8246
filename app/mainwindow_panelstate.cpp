#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

#include "core/myformatter.h"

void MainWindow::initTopBar()
{
    ui->actionDeformazione_assiale->setChecked(gPOE.deformazAssialeSegMur);
    ui->actionmostraAssi->setChecked(gPOG.origVisibile);
    ui->actionSetOrigineLocale->setChecked(gPOX.origineLocale);
    ui->actionSolo_piano_attivo->setChecked(gPOG.visSoloPnAtt);
    ui->actionMouse_con_assi->setChecked(gPOG.assiMsVisibili);
    ui->actionAsse_muri->setChecked(gPOG.visibilitaAsseMuro);
    // The two offset kinds exclude each other; none while offsets are off.
    ui->actionOffset_Parallelo->setChecked(gPOG.offsetAttivo && gPOF.elaboraParallelo);
    ui->actionOffset_Coordinate->setChecked(gPOG.offsetAttivo && !gPOF.elaboraParallelo);
}

void MainWindow::initInspector()
{
    ui->toolButton_Agg_Vertici->setChecked(gPOG.aggancioVertici);
    ui->toolButton_Agg_Asse->setChecked(gPOG.aggancioAsse);
    ui->toolButton_Agg_centro->setChecked(gPOG.aggancioBaricentro);
    ui->toolButton_Agg_Intersezioni->setChecked(gPOG.aggancioIntersezioni);
    ui->toolButton_Agg_griglia->setChecked(gPOG.grigliaAttiva);
    ui->toolButton_Agg_Tangente->setChecked(gPOG.aggancioTangente);
    ui->toolButton_Agg_Ortogonale->setChecked(gPOG.aggancioOrtogonale);
    ui->toolButton_ortogonale_trac->setChecked(gPOG.tracciamentoOrtogonale);
    ui->toolButton_parallelo_trac->setChecked(gPOG.tracciamentoParallelo);

    const QString zero = FormatCoordinate()->formatReal(0);
    for (QLineEdit* field : {static_cast<QLineEdit*>(ui->xassolute), static_cast<QLineEdit*>(ui->yassolute),
                             static_cast<QLineEdit*>(ui->zassolute), static_cast<QLineEdit*>(ui->angolo),
                             static_cast<QLineEdit*>(ui->lunghezza), static_cast<QLineEdit*>(ui->dx),
                             static_cast<QLineEdit*>(ui->dy), static_cast<QLineEdit*>(ui->dz)})
        field->setText(zero);
}
