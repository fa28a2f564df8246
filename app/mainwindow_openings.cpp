#include "mainwindow.h"

#include "app/codicipannello.h"
#include "elements/ctipoaperturarec.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

bool MainWindow::strumentoAperturePremuto() const
{
    return ui && ui->toolButton_Aperture->isChecked();
}

void MainWindow::cliccaStrumentoAperture()
{
    if (ui)
        ui->toolButton_Aperture->animateClick(100);
}

int MainWindow::tipoPiantaAperture() const
{
    return ui ? ui->comboBox_tipo_aperture->currentIndex() + 1 : 1;
}

void MainWindow::on_comboBox_porta_fin_currentIndexChanged(int index)
{
    // With nothing selected the default opening takes the kind, so the next
    // opening placed is a door or a window as chosen.
    if (m_scene && index >= 0)
        m_scene->UpdateIsPortaApertura(index == 0);
}

// How new openings are placed; the page shows the fields the mode needs.
void MainWindow::on_comboBox_2_activated(int index)
{
    const short modo = CodiciPannello::modoInserimento(index);
    if (modo < 0)
        return;
    gPOX.tipoTracciamentoPorFin = modo;
    ui->groupBox_larghezza->setVisible(CodiciPannello::modoConLarghezza(modo));
    ui->groupBox_distanza->setVisible(CodiciPannello::modoConDistanza(modo));
}
