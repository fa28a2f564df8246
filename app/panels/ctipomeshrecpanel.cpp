// The mesh page of the element panel, filled from the selected mesh or from
// the default mesh.
#include "elements/ctipomeshrec.h"

#include <cmath>

#include <QCoreApplication>
#include <QtMath>

#include "app/mainwindow.h"
#include "app/panels/pannellielementi.h"
#include "app/panels/campipannello.h"
#include "core/myformatter.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "ui_mainwindow.h"

// Fills the mesh page from a single mesh, the selected one or the window's default, and puts it in
// a neutral state for two or more. Most values are copied straight to their widgets. The slope is
// the exception: its text depends on a unit button that has to be set first. The default mesh must
// exist before anything is written, since it stands in whenever no mesh is selected.
void PannelliElementi::riempiMesh(Documento* documento)
{
    const CampiPannello::Pagina pagina(documento, kMeshPanel);
    // The order of the two tests matters: the window can be read from the page object only once
    // that is known to be valid.
    if (!pagina || !pagina.win->defaultMesh())
        return;
    MainWindow* win = pagina.win;
    Ui::MainWindow* ui = pagina.ui;

    // A surface has no length, perimeter, volume or content.
    CampiPannello::abilitaComputazione(
        ui->comboBox_computazione, [](int row) { return row <= 1 || (row >= 4 && row <= 10); },
        QCoreApplication::translate("CTipiElementi", "Contenuto"));

    int count = 0;
    CTipoMeshRec* selected = CampiPannello::primoSelezionato<CTipoMeshRec>(win->scene(), count);
    MyFormatter* angle = win->FormatAngle();

    if (count >= 2) {
        ui->tiposelezionemesh->setText(win->stSelezione);
        ui->lineEdit_quotamesh->clear();
        ui->lineEdit_meshpendenza->clear();
        ui->lineEdit_numerorighemesh->clear();
        ui->lineEdit_numerocolonnemesh->clear();
        ui->comboBox_materialemesh->setCurrentIndex(0);
        CampiPannello::aspettoNeutro(ui, angle);
        return;
    }

    CTipoMeshRec* shown = selected ? selected : win->defaultMesh();
    if (count == 0) {
        ui->tiposelezionemesh->setText(QCoreApplication::translate("CTipiElementi", "predefinito"));
        // The default mesh shows its material in the shared materials list, a selected mesh in the
        // page's own combo; each case leaves the other widget as it is.
        ui->materiali->setCurrentIndex(CampiPannello::rigaMateriale(win, shown->materiale()));
        ui->mostraMateriale->update();
    } else {
        ui->tiposelezionemesh->setText(win->stSingolo);
        ui->comboBox_materialemesh->setCurrentIndex(CampiPannello::rigaMateriale(win, shown->materiale()));
    }

    ui->lineEdit_quotamesh->setText(win->FormatLunghezza()->formatReal(shown->m_meshQuota));
    if (shown->tipoDiPendenza() == kPenPercent)
        ui->radioButton_percentualemesh->setChecked(true);
    else
        ui->radioButtongradimesh->setChecked(true);
    // The buttons set just above choose the unit, so this test has to come after them. The slope
    // is kept in degrees and turned into a percentage for display: 45 degrees shows as 100, 30
    // degrees as about 57.7.
    if (ui->radioButtongradimesh->isChecked())
        ui->lineEdit_meshpendenza->setText(angle->formatReal(shown->pendenzaSol));
    else
        ui->lineEdit_meshpendenza->setText(
            win->FormatCoefficienti()->formatReal(std::tan(qDegreesToRadians(shown->pendenzaSol)) * 100));
    ui->checkBox_meshsmussa->setChecked(shown->smussaSuperficie);
    ui->checkBox_meshbordivisibili->setChecked(shown->bordiVisibili());
    ui->checkBox_reticolovisibile->setChecked(shown->reticoloVisibile());
    ui->comboBox_mappaturamesh->setCurrentIndex(shown->tipoMappatura);
    // Rows are the parts along Y and columns the parts along X; swapping the two would show a 3 by
    // 5 grid as 5 by 3.
    ui->lineEdit_numerorighemesh->setText(win->FormatCoefficienti()->formatInt(shown->numPartiY));
    ui->lineEdit_numerocolonnemesh->setText(win->FormatCoefficienti()->formatInt(shown->numPartiX));

    CampiPannello::colori(win, shown->pen().color(), shown->coloreArea());
    ui->fillAree->update();
    ui->horizontalSliderTrasparenza->setValue(int(shown->opacity() * 100));
    CampiPannello::rotazione(ui, angle, shown->transform());
    // Position and level are written for the default mesh as well, as there is no test on the
    // count here.
    CampiPannello::coordinate(win, shown->pos(), shown->m_meshQuota);
    CampiPannello::campiComuni(ui, shown);
}
