// File-menu actions for floor files, library objects and the examples.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <algorithm>
#include <memory>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

#include "app/mainwindow_p.h"
#include "core/utility.h"
#include "document/vista3d.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "io/cserialize.h"
#include "Dialog/dialogobjpreview.h"
#include "myapplication.h"
#include "myclass.h"
#include "platform/installpaths.h"
#include "previewfiledialog.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "elements/cameraitem.h"
#include "elements/ctipomurrec.h"
#include "elements/recthandle.h"
#include "elements/elementkinds.h"
#include "geometry3d/ogre3dwin.h"

using mainwindow_p::chiudiDopo;

QString MainWindow::cartellaEsempi() const
{
    return InstallPaths::examplesDir();
}

QString MainWindow::cartellaLibrerie() const
{
    return InstallPaths::librariesDir();
}

// Saves the active floor to a file of its own. m_documentFileName holds the floor's path while
// saveLayer runs and is put back at the end, so the drawing stays tied to its own file.
void MainWindow::on_actionSalva_piano_attivo_triggered()
{
    const QString kept = m_documentFileName;
    const QFileInfo info(m_documentFileName);
    // Cut at the first dot: casa.vltc proposes casa.vltl, and casa.nord.vltc proposes casa.vltl as
    // well.
    const QString name = info.fileName().section(QLatin1Char('.'), 0, 0) + QStringLiteral(".vltl");
    const QString proposed =
        QDir(cartellaEsistente(m_documentFileName.isEmpty() ? QString() : info.path())).filePath(name);
    m_documentFileName = chiediFileDaSalvare(tr("Salva il piano"), proposed,
                                             tr("File piano VeltoCad (*.vltl)"), QStringLiteral("vltl"));
    // An empty path means the user cancelled, and nothing is written. A failed save is reported
    // only if it gives a reason.
    QString whyNot;
    if (!m_documentFileName.isEmpty() && !CSerialize::saveLayer(m_documentFileName, pnAtt, this, &whyNot)
        && !whyNot.isEmpty())
        utility::alertMessage(whyNot);
    // Reached after a save, a failure and a cancel alike; without it the next save of the drawing
    // would go to the floor's file.
    m_documentFileName = kept;
}

// Adds the floor read from a file to the drawing and makes it the active one. The option in gPOE
// chooses between the system dialog and the one with a preview; both leave their choice in path.
void MainWindow::on_actionApri_piano_triggered()
{
    const QString filter = tr("File Piano Velto.Cad vltl (*.vltl)");
    QString path;
    QFileDialog* dialog = nullptr;
    if (gPOE.aperturaFileSistema) {
        dialog = dialogoApertura(nullptr, tr("Apri File"), QString(), filter);
        if (dialog->exec() == QDialog::Accepted)
            path = dialog->selectedFiles().value(0);
    } else {
        // The document's folder; its own file is no floor to propose.
        const QString folder =
            m_documentFileName.isEmpty() ? QString() : QFileInfo(m_documentFileName).path();
        auto* preview =
            new PreviewFileDialog(this, tr("Apri piano"), cartellaEsistente(folder), filter, m_dimPanelOpen);
        preview->setSidebarUrls(urls);
        m_dimPanelOpen = preview->getSizePanel();
        dialog = preview;
        if (preview->exec() != QDialog::Accepted) {
            // This return skips the chiudiDopo below, so the cancelled dialog is disposed of here;
            // deleteLater leaves the deletion to the event loop.
            preview->close();
            preview->deleteLater();
            return;
        }
        path = preview->selectedFiles().value(0);
    }
    // Called before the path is tested, so that a cancelled system dialog is handed over too.
    chiudiDopo(this, dialog);
    if (path.isEmpty())
        return;

    setUpdatesEnabled(false);
    QString whyNot;
    QGraphicsItem* floor = CSerialize::loadLayer(path, m_scene, &whyNot);
    if (!whyNot.isEmpty())
        utility::alertMessage(whyNot);
    // Switched on again before the test for a refused file, or that return would leave the window
    // without repainting.
    setUpdatesEnabled(true);
    // A refused file added no floor: the active one stays.
    if (!floor)
        return;
    // The new floor is taken to be the last in mainHdl: with three floors before, the list now has
    // four, pnAtt becomes 3 and the button shows 4.
    pnAtt = mainHdl.size() - 1;
    ui->toolButton_pnAtt->setText(QString::number(pnAtt + 1));
    if (CTipoLucRec* active = currentLayer()) {
        ui->toolButton_pnAtt->setToolTip(active->getNomeLuc());
        if (currentLayerLabel)
            currentLayerLabel->setText(active->getNomeLuc());
    }
    aggiornaPiani(true);
    utility::addPreferredUrl(urls, path);
}

void MainWindow::on_actionApri_oggetto_triggered()
{
    // The folder last used for objects comes first, then the libraries folder if none is recorded.
    // A folder that no longer exists is emptied, leaving the choice to cartellaEsistente.
    QString folder = listdefaultPath(pathObjOpen);
    if (folder.isEmpty())
        folder = cartellaLibrerie();
    if (!utility::directoryExists(folder))
        folder = QString();
    folder = cartellaEsistente(folder);
    const QString filter = tr("Oggetto di libreria (*.vlto)");

    QString path;
    if (gPOE.aperturaFileSistema) {
        // The unique_ptr deletes this dialog at the end of the branch and the preview one lives on
        // the stack, so neither needs chiudiDopo; the path is copied out before they go.
        const std::unique_ptr<QFileDialog> dialog(dialogoApertura(nullptr, tr("Apri File"), folder, filter));
        if (dialog->exec() == QDialog::Accepted)
            path = dialog->selectedFiles().value(0);
    } else {
        PreviewFileDialog dialog(this, tr("Apri oggetto"), folder, filter, m_dimPanelOpen);
        dialog.setSidebarUrls(urls);
        m_dimPanelOpen = dialog.getSizePanel();
        if (dialog.exec() == QDialog::Accepted)
            path = dialog.selectedFiles().value(0);
    }
    if (path.isEmpty())
        return;

    // Recorded before the file is read, so the folder is remembered even if the object is refused.
    setListdefaultPath(pathObjOpen, QFileInfo(path).absolutePath());
    setUpdatesEnabled(false);
    QString whyNot;
    QGraphicsItem* read = CSerialize::loadLibraryObject(path, m_scene, &whyNot);
    // A null result or an item of another type leaves object null, and the branch below then ends
    // the command.
    CTipoObjRec* object =
        read && qgraphicsitem_cast<CTipoObjRec*>(read) ? dynamic_cast<CTipoObjRec*>(read) : nullptr;
    if (!object) {
        // There is no object to place; the user hears why.
        if (!whyNot.isEmpty())
            utility::alertMessage(whyNot);
        setUpdatesEnabled(true);
        return;
    }
    object->setSelectableMovable();
    object->setAcceptedMouseButtons(Qt::AllButtons);
    m_list_currentSelection.clear();
    setUpdatesEnabled(true);

    // The middle of the view in its own pixels, turned into scene coordinates on the next line: a
    // view of 800 by 600 gives (399, 299).
    const QPoint centre(m_view->width() / 2 - 1, m_view->height() / 2 - 1);
    object->setPos(m_view->mapToScene(centre));
    // The 3D view shows it at once, where it is placed.
    if (vista3D()->presente())
        object->update3D();
    // The old selection goes before the new object is selected, so that the object ends up as the
    // only one.
    m_scene->clearSelection();
    m_scene->setMode(kSelectObject);
    ui->stackedWidget_Funzioni->setCurrentIndex(1);
    ui->stackedWidget_Palette_1->setCurrentIndex(1);
    setStackedWidget(kOggettoPanel);
    currentPanel = kOggettoPanel;
    // Placed for the user, whatever the tools pick.
    const bool before = selezionaTutto;
    selezionaTutto = true;
    object->setSelected(true);
    // Put back straight after setSelected: the override is meant for this one object and must not
    // widen what the user's later clicks pick.
    selezionaTutto = before;
    setSeleziona();
    utility::addPreferredUrl(urls, path);
    repaint();
    ui->toolButton_Oggetti->setChecked(true);
}

// Saves the selection as a library object. A single selected CTipoObjRec is written as it is;
// anything else, several objects included, is grouped into a temporary object that is taken apart
// again at the end.
void MainWindow::on_actionSalva_oggetto_triggered()
{
    const QList<CTipiElementi*> selected = m_scene->listSelectedItem(true);
    if (selected.isEmpty()) {
        utility::alertMessage(tr("Non ci sono elementi selezionati"));
        return;
    }
    CTipoObjRec* object = nullptr;
    bool temporary = false;
    if (selected.size() == 1)
        object = dynamic_cast<CTipoObjRec*>(selected.constFirst());
    if (!object) {
        // Copied before clearSelection, which would leave nothing to group. The elements then
        // leave the 3D view one by one, because the group enters it as a whole.
        QList<QGraphicsItem*> items = m_scene->selectedItems();
        m_scene->clearSelection();
        for (QGraphicsItem* item : qAsConst(items)) {
            if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(item))
                element->removeFrom3D();
        }
        // Cameras and their grips never go into a library object.
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [](QGraphicsItem* item) {
                                       // A grip is known by its parent. An item without a parent
                                       // passes through, as qgraphicsitem_cast gives null for a
                                       // null pointer.
                                       return qgraphicsitem_cast<cameraItem*>(item)
                                              || qgraphicsitem_cast<cameraItem*>(item->parentItem());
                                   }),
                    items.end());
        object = CTipoObjRec::createObjFromList(this, items, currentLayer(), false);
        // Marks an object made here, which the end of the method must dissolve; an object the user
        // already had must stay whole.
        temporary = object != nullptr;
        if (object) {
            object->calcolaAltezza();
            // In the 3D view as one object, for its preview.
            object->add3D();
        }
    }
    if (!object) {
        utility::alertMessage(tr("Errore nel salvare l'oggetto di libreria"));
        return;
    }

    const QString path =
        chiediFileDaSalvare(tr("Salva oggetto"), cartellaEsistente(listdefaultPath(pathObjSave)),
                            tr("File oggetto libreria(*.vlto)"), QStringLiteral("vlto"));
    // A cancelled file dialog skips only the writing. There is no early return, because a
    // temporary object still has to be dissolved below.
    if (!path.isEmpty()) {
        setListdefaultPath(pathObjSave, QFileInfo(path).absolutePath());
        DialogObjPreview choice(this);
        const int kind = choice.exec();
        QString whyNot;
        bool saved = false;
        if (kind == DialogObjPreview::kVistaVettoriale) {
            // The same colour is painted behind the preview and passed to the file, so the two
            // agree.
            const QColor background =
                choice.isTrasparent() ? QColor(Qt::transparent) : QColor::fromRgba(gPOG.coloreSfondoVR);
            QImage preview = getImageVR(background);
            saved = CSerialize::saveLibraryObject(path, object, this, &preview, background, &whyNot);
        } else if (kind == DialogObjPreview::kVista3D) {
            // What the 3D view shows; with no 3D view, no picture at all.
            QImage preview = m_ogreApp ? m_ogreApp->getImagePreview() : QImage();
            // The preview is drawn on the camera's background, which a saved
            // view or a read document may have apart from the option's.
            if (choice.isTrasparent() && !preview.isNull() && mycamera)
                utility::setTransparentColor(preview, mycamera->coloreFondo());
            saved = CSerialize::saveLibraryObject(path, object, this, &preview, QColor(Qt::transparent), &whyNot);
        } else {
            // Any answer other than the two views saves the object without a picture: the null
            // pointer stands for no preview.
            const QColor background =
                choice.isTrasparent() ? QColor(Qt::transparent) : QColor::fromRgba(gPOG.coloreSfondoRGB);
            saved = CSerialize::saveLibraryObject(path, object, this, nullptr, background, &whyNot);
        }
        if (!saved && !whyNot.isEmpty())
            utility::alertMessage(whyNot);
    }

    if (temporary) {
        // childItems returns a copy of the list, so deleting children does not disturb the loop.
        // Only the handles are deleted; the other children are the user's elements and must
        // outlive the group.
        const QList<QGraphicsItem*> children = object->childItems();
        for (QGraphicsItem* child : children) {
            if (!qgraphicsitem_cast<RectHandle*>(child))
                continue;
            // removeItem passes ownership from the scene to the caller, hence the delete that
            // follows.
            m_scene->removeItem(child);
            delete child;
        }
        // What was grouped goes back into the 3D view as it was.
        object->removeFrom3D();
        // Read before destroyItemGroup, which deletes the group and leaves its elements in the
        // scene; afterwards the object can no longer be asked for them.
        const QList<CTipiElementi*> grouped = object->listItem();
        m_scene->destroyItemGroup(object);
        for (CTipiElementi* element : grouped)
            element->add3D();
    }
}

void MainWindow::on_actionEsempi_triggered()
{
    auto* dialog = new PreviewFileDialog(this, tr("Apri File"), cartellaEsistente(cartellaEsempi()),
                                         tr("File Velto.Cad vltc (*.vltc)"), m_dimPanelOpen);
    m_dimPanelOpen = dialog->getSizePanel();
    dialog->setSidebarUrls(urls);
    QString path;
    if (dialog->exec() == QDialog::Accepted)
        path = dialog->selectedFiles().value(0);
    // The path is already copied, so the dialog is not needed from here on, whether accepted or
    // cancelled.
    chiudiDopo(this, dialog);
    if (path.isEmpty())
        return;

    // A window already in use is left alone and the example goes to a new session. Otherwise it
    // opens here, and m_documentFileName takes its path only if openDocument succeeds.
    if (isOccupied()) {
        MyClass::showLabel(QFileInfo(m_documentFileName).completeBaseName());
        startNewSession(path);
    } else if (openDocument(path)) {
        m_documentFileName = path;
    }
    aggiornaMenuCategoria();
    aggiornaMenuInsieme();
}
