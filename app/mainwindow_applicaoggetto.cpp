// "Applica Oggetto" and "Applica Infisso": a library object chosen from a
// file fitted into each selected element, or as the frame of each selected
// door and window, as one undo step.
#include "mainwindow.h"

#include <functional>
#include <memory>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/cartelleimpostazioni.h"
#include "core/utility.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoobjrec.h"
#include "io/cserialize.h"
#include "platform/installpaths.h"
#include "previewfiledialog.h"
#include "scene/applicaoggetto.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "app/macroannulla.h"

namespace {

// The folder the library objects ship in; a folder name, not a text.
const char kCartellaApplica[] = "/Applica Oggetto";

// The library object oggetto applied by applica in one undo step named
// etichetta; false, and no step, without an object (none chosen).
bool applicaInUnPasso(MainWindow* win, CTipoObjRec* oggetto, const QString& etichetta,
                      const std::function<void(ApplicaOggetto&)>& applica)
{
    // The object is chosen before this call, as its argument. The check comes before the macro
    // opens, so a cancelled choice leaves no empty undo step.
    ApplicaOggetto tool(win);
    tool.setOggetto(oggetto);
    if (!tool.oggetto())
        return false;
    {
        // The inner block ends the macro's life right after applica, so the object is released
        // only once the macro is gone.
        const MacroAnnulla macro(win, etichetta);
        applica(tool);
    }
    tool.rilasciaOggetto();
    return true;
}

} // namespace

// Asks for a library file, loads its object into the scene and leaves it as the only selected
// item. Returns null when the user cancels or the file holds something else.
CTipoObjRec* MainWindow::scegliOggettoDaApplicare()
{
    // The start folder is the last one used, else the shipped library folder, else the documents
    // folder.
    QString folder = listdefaultPath(pathObjOpen);
    if (folder.isEmpty()) {
        folder = InstallPaths::librariesDir() + QLatin1String(kCartellaApplica);
        if (!utility::directoryExists(folder))
            folder = CartelleImpostazioni::cartellaDocumenti();
    }
    const QString filter = tr("Oggetto di libreria (*.vlto)");
    QString path;
    // Either dialog leaves path empty on cancel, and value(0) also gives an empty string for an
    // empty list, so one test below covers both.
    if (gPOE.aperturaFileSistema) {
        const std::unique_ptr<QFileDialog> dialog(dialogoApertura(this, tr("Apri oggetto"), folder, filter));
        if (dialog->exec() == QDialog::Accepted)
            path = dialog->selectedFiles().value(0);
    } else {
        PreviewFileDialog dialog(this, tr("Apri oggetto"), folder, filter, 150);
        dialog.setSidebarUrls(urls);
        if (dialog.exec() == QDialog::Accepted)
            path = dialog.selectedFiles().value(0);
    }
    if (path.isEmpty())
        return nullptr;

    // Stored before loading, so even a wrong file moves the folder the next dialog starts in.
    setListdefaultPath(pathObjOpen, QFileInfo(path).absolutePath());
    // Painting is held back while the file is read, and switched on again before the result is
    // examined, so that the error return cannot leave the window frozen.
    setUpdatesEnabled(false);
    QGraphicsItem* read = m_scene ? CSerialize::loadLibraryObject(path, m_scene) : nullptr;
    setUpdatesEnabled(true);
    // Null both when nothing was read and when the item is of another type; only the second case
    // leaves something to delete.
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(read);
    if (!object) {
        // Whatever else the file held goes again: nothing changes.
        if (read) {
            if (read->scene())
                read->scene()->removeItem(read);
            delete read;
        }
        utility::alertMessage(tr("Oggetto errato"));
        return nullptr;
    }
    // The object lands in the middle of what the view shows, wherever the drawing is scrolled.
    object->setPosNoSignal(m_view->mapToScene(m_view->viewport()->rect().center()));
    m_scene->clearSelection();
    object->setSelectableMovable();
    object->setSelected(true);
    m_scene->setMode(kSelectObject);
    utility::addPreferredUrl(urls, path);
    return object;
}

void MainWindow::on_actionApplica_Oggetto_triggered()
{
    if (!m_scene)
        return;
    // The targets must be collected before the object is chosen, because scegliOggettoDaApplicare
    // clears the selection and selects the new object instead.
    const QList<QGraphicsItem*> targets = ApplicaOggetto::bersagliValidi(m_scene->selectedItems());
    if (targets.isEmpty()) {
        utility::alertMessage(tr("Non ci sono elementi selezionati validi"));
        return;
    }
    // The file dialog opens while these arguments are evaluated. A null object makes the helper
    // return false, and the selection list is then left alone.
    if (!applicaInUnPasso(this, scegliOggettoDaApplicare(), tr("Applica Oggetto"),
                          [&](ApplicaOggetto& tool) { tool.applicaOggetto(targets); }))
        return;
    // Loading and applying may have changed what is selected, so the window's list is read again
    // from the scene.
    m_list_currentSelection = m_scene->listSelectedItem(true, false);
    usaRenderOneFrame();
}

void MainWindow::on_toolButton_applicaInfisso_clicked()
{
    if (!m_scene)
        return;
    // Same order as for the elements: the openings are taken from the selection before the file
    // choice replaces it.
    const QList<CTipoAperturaRec*> openings = ApplicaOggetto::apertureValide(m_scene->selectedItems());
    if (openings.isEmpty()) {
        utility::alertMessage(tr("Non ci sono aperture selezionate"));
        return;
    }
    // The lambda holds openings by reference, which works because the helper runs it before
    // returning.
    if (!applicaInUnPasso(this, scegliOggettoDaApplicare(), tr("Applica Infisso"),
                          [&](ApplicaOggetto& tool) { tool.applicaInfisso(openings); }))
        return;
    m_list_currentSelection = m_scene->listSelectedItem(true, false);
    usaRenderOneFrame();
}
