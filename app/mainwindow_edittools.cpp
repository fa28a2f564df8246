// The window's side of the sheet's click tools and keys.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QToolButton>

#include "Dialog/dialogstiramentoparametrico.h"
#include "scene/scene.h"

void MainWindow::resetSceneMode()
{
    if (!m_scene)
        return;
    m_scene->setMode(m_scene->previousMode);
    if (ui) {
        ui->actionSetOrigineGlobale->setChecked(false);
        ui->actionTraslazione_Disegno->setChecked(false);
    }
    if (ui && ui->toolButton_Freccia->isChecked())
        m_scene->setSelectionCursor();
    else
        m_scene->setPenCursor();
}

void MainWindow::cliccaAggancioGriglia()
{
    if (ui)
        ui->toolButton_Agg_griglia->animateClick(100);
}

void MainWindow::invertiMenuTest()
{
    if (!ui)
        return;
    const bool show = !ui->menuTest->menuAction()->isVisible();
    ui->menuTest->menuAction()->setVisible(show);
    ui->groupBox_materiali->setVisible(show);
}

void MainWindow::on_actionCancella_triggered()
{
    if (!selezioneAssente())
        m_scene->deleteSelectedElements();
}

bool MainWindow::includiIntersecati() const
{
    return ui ? ui->actionElementi_intersecati->isChecked() : m_includiIntersecati;
}

bool MainWindow::chiediStiramento(bool verticale, short stira, double& sxup, double& dxdown, bool& muri,
                                  bool& oggetti, bool& punti, bool& luci)
{
    DialogStiramentoParametrico dialog(this, verticale, stira);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    sxup = dialog.valStretchsxup();
    dxdown = dialog.valStretchdxdown();
    muri = dialog.stretchMurPorFin();
    oggetti = dialog.stretchOggetti();
    punti = dialog.stretchPuntiAggancio();
    luci = dialog.stretchLuci();
    return true;
}
