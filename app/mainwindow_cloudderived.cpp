// Geometry derived from one selected point cloud: its contour lines and a
// surface over it.
#include "app/mainwindow.h"

#include "Dialog/dialogisoipse.h"
#include "Dialog/dialogsuperficiecloud.h"
#include "core/utility.h"
#include "elements/ctipocloudrec.h"

namespace {

bool unaNuvola(const QList<CTipiElementi*>& selection)
{
    // The size is tested first because first() needs a list that isn't empty; two clouds selected
    // together are refused as well.
    return selection.size() == 1 && dynamic_cast<CTipoCloudRec*>(selection.first());
}

} // namespace

void MainWindow::on_actionCloud_isoispe_triggered()
{
    if (!unaNuvola(m_list_currentSelection)) {
        utility::alertMessage(tr("Seleziona una nuvola di punti"));
        return;
    }
    // exec() holds this slot until the dialog is closed, so the dialog can live on the stack;
    // initDialog() has to run before it.
    DialogIsoipse dialog(this);
    dialog.initDialog();
    dialog.exec();
}

void MainWindow::on_actionSuperficie_da_Cloud_triggered()
{
    if (!unaNuvola(m_list_currentSelection)) {
        utility::alertMessage(tr("Seleziona una nuvola di punti"));
        return;
    }
    DialogSUperficieCloud dialog(this);
    dialog.initDialog();
    dialog.exec();
}
