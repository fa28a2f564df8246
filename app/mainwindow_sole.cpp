// The sun's commands of the main window: a sun light of a place, date and
// time, the sun's animation, and the walk-through of the 3D view.

#include "mainwindow.h"

#include "Dialog/dialogluceanno.h"
#include "Dialog/dialogposizionesole.h"
#include "core/utility.h"
#include "elements/ctipolucerec.h"

void MainWindow::on_actionGenera_luce_solare_triggered()
{
    DialogPosizioneSole dialog(this);
    dialog.exec();
}

void MainWindow::on_pushButton_crealuce_clicked()
{
    on_actionGenera_luce_solare_triggered();
}

void MainWindow::on_actionAnimazione_sole_triggered()
{
    // One directional light is animated; none or several selected get the
    // dialog's own sun.
    CTipoLuceRec* light = nullptr;
    if (m_list_currentSelection.size() == 1) {
        light = dynamic_cast<CTipoLuceRec*>(m_list_currentSelection.first());
        if (!light) {
            utility::alertMessage(tr("Seleziona una luce direzionale"));
            return;
        }
        if (light->lightType() != kDirectionLight) {
            utility::alertMessage(tr("La luce non è direzionale. Seleziona una luce direzionale"));
            return;
        }
    }
    DialogLuceAnno dialog(light, this);
    dialog.initDialog();
    dialog.exec();
}

void MainWindow::on_pushButton_animazioneluce_clicked()
{
    on_actionAnimazione_sole_triggered();
}

void MainWindow::on_actionSegui_percorso_triggered()
{
    utility::creaFilmato(this);
}
