// The window's side of point clouds: finding a side file that moved, the
// cloud panel (rotations, reference height, 3D points above and below the
// section, the section colours and point size), the section polygons of a
// cloud or of an object of points, the picture and the object of a cloud,
// and the hole tool that shares their menu.
#include "app/mainwindow.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "Dialog/dialogcloudpoligoni.h"
#include "Dialog/dialogsceltacolori.h"
#include "Dialog/dialogsceltarisoluzione.h"
#include "app/azioniselezione.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "document/vista3d.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/changecolorepianta.h"
#include "scene/changecoloresezionecloud.h"
#include "scene/graphicsview.h"
#include "scene/quotacloudcommand.h"
#include "scene/ruotacloudcommand.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

namespace {

// The panel's dial shows 270 for a cloud at 0 degrees and turns the other way.
int dialDiAngolo(qreal angle)
{
    // The cast drops fractions toward zero, so 45.5 becomes -135.5, then -135, and the dial shows
    // 225. An angle of 0 gives -90 and so 270, and 90 gives -180 and so 180.
    int d = int(-angle - 90);
    if (d < 0)
        d += 360;
    return d;
}

} // namespace

QString MainWindow::nomeFileDocumento() const
{
    return m_documentFileName;
}

bool MainWindow::view3dSopra() const
{
    // The box itself is the stored state: showCloudPoints writes it and this reads it back.
    // Without a form the answer is false.
    return ui && ui->checkBox_3dView->isChecked();
}

bool MainWindow::view3dSotto() const
{
    return ui && ui->checkBox_3dView_sotto->isChecked();
}

// Asks whether to look for the file elsewhere and returns the path picked. An empty string means
// that the user declined, cancelled or picked nothing, so callers test for that alone.
QString MainWindow::cercaFileCloud(const QString& nome)
{
    // The folder last chosen stays for the rest of the run.
    static QString lastFolder = QDir::homePath();
    QMessageBox box(this);
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setIcon(QMessageBox::Question);
    box.setText(tr("Il file %1 non è stato trovato").arg(nome));
    box.setInformativeText(tr("Procedo con la ricerca altrove?"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() != QMessageBox::Yes)
        return QString();
    // After a successful search lastFolder holds the whole path of the chosen file, not a folder.
    // Then isDir() is false and path() gives the folder: "/a/b/c.cldc" opens the dialog in "/a/b".
    const QFileInfo last(lastFolder);
    std::unique_ptr<QFileDialog> dialog(
        dialogoApertura(this, tr("Cloud points"), last.isDir() ? lastFolder : last.path(),
                        QStringLiteral("(*.cldc);;") + tr("Tutti i file (*.*)")));
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    const QString path = dialog->selectedFiles().value(0);
    // Only a real choice is remembered, so a cancelled search leaves the next one starting where
    // it did before.
    if (!path.isEmpty())
        lastFolder = path;
    return path;
}

void MainWindow::on_actionFori_triggered()
{
    const TipoSelezioneMultipla kind = verificaSelezione(false, false);
    Scene* s = scene();
    if (s && AzioniSelezione::di(kind).fori) {
        s->setForatura();
        if (GraphicsView* v = view())
            v->setToolTip(tr("Clicca su immagine o bordo poligono"));
        mostraMessaggioStato(tr("Clicca su immagine o bordo poligono"));
        // The mode in force is saved before kMakeHole replaces it; with the two lines swapped,
        // previousMode would hold the hole tool itself.
        s->previousMode = s->sceneMode;
        s->sceneMode = kMakeHole;
        return;
    }
    utility::alertMessage(
        tr("Non vi sono elementi selezionati per la foratura. Seleziona almeno un solaio, un "
           "tetto, un poligono, un cerchio o un rettangolo"));
}

void MainWindow::on_actionApplica_infisso_oggetto_triggered()
{
    if (m_list_currentSelection.size() != 1) {
        utility::alertMessage(tr("Seleziona una nuvola di punti o un oggetto di punti"));
        return;
    }
    // The size test above guarantees that first() has an element. A cloud goes through the dialog,
    // while an object of points gets its section polygon at once, with fixed values.
    CTipiElementi* element = m_list_currentSelection.first();
    if (dynamic_cast<CTipoCloudRec*>(element)) {
        DialogCloudPoligoni dialog(this);
        dialog.InitDialog(this);
        dialog.exec();
        return;
    }
    if (auto* object = dynamic_cast<CTipoObjRec*>(element)) {
        object->createSectionPolygon(1.0, Qt::black, 2.0, 30.0);
        return;
    }
    utility::alertMessage(tr("Seleziona una nuvola di punti oggetto di punti"));
}

// --- the cloud panel ---

void MainWindow::on_actionNuvole_di_punti_triggered()
{
    // The menu entry presses the panel's button instead of repeating its work, so both routes run
    // the same code and the user sees which button stands for it.
    ui->toolButton_cloud->animateClick(100);
}

// Gives the clouds a panel change applies to: the selected ones or, with none selected, the only
// cloud there is. Several clouds with none selected give an empty list.
QList<CTipoCloudRec*> MainWindow::nuvoleBersaglio(int* selected)
{
    QList<CTipoCloudRec*> targets;
    const QList<CTipoCloudRec*> clouds = CTipoCloudRec::nuvole(this);
    for (CTipoCloudRec* cloud : clouds) {
        if (cloud->isSelected())
            targets.append(cloud);
    }
    // Counted before the fallback below, so a caller can tell a chosen cloud from an assumed one:
    // a single unselected cloud reports 0 here yet comes back as the one target.
    if (selected)
        *selected = targets.size();
    // With none selected the drawing's only cloud is meant.
    if (targets.isEmpty() && clouds.size() == 1)
        targets.append(clouds.first());
    // Every target is marked for a new plan image here, also when the caller then refuses the
    // change, as updateRotazioneCloud does with two clouds.
    for (CTipoCloudRec* cloud : qAsConst(targets))
        cloud->ricalcolaPianta = true;
    return targets;
}

// Turns a cloud about its own centre as one undo step, and returns true only if the command was
// pushed. It takes exactly one target; with none or several it puts the panel back and returns
// false, so the caller must not show the refused angle.
bool MainWindow::updateRotazioneCloud(qreal angolo, int tipoRotazione)
{
    const QList<CTipoCloudRec*> targets = nuvoleBersaglio();
    if (targets.size() != 1) {
        // Refused: the panel shows again the angle that holds.
        riempiPannello(kCloudPanel);
        QDial* dials[] = {ui->dial_cloud_rotX, ui->dial_cloud_rotY, ui->dial_cloud_rotZ};
        QLineEdit* fields[] = {ui->lineEdit_cloud_rotX, ui->lineEdit_cloud_rotY, ui->lineEdit_cloud_rotZ};
        // The axis is checked before it indexes the two arrays, and the size before first() is
        // read, since an empty target list also arrives here.
        if (tipoRotazione >= 0 && tipoRotazione < 3 && targets.size() > 1) {
            // Several clouds: their common angle, or none shown.
            const qreal first = targets.first()->rotazione(tipoRotazione);
            // The comparison is exact: clouds at 30 and 30.001 degrees count as different, which
            // empties the field and sets the dial as for 0 degrees, at 270.
            bool same = true;
            for (CTipoCloudRec* cloud : targets)
                same = same && cloud->rotazione(tipoRotazione) == first;
            // Without the blocker setValue would run the dial's valueChanged slot, which rounds to
            // 15 degrees and writes its own text into the field.
            const QSignalBlocker quiet(dials[tipoRotazione]);
            dials[tipoRotazione]->setValue(dialDiAngolo(same ? first : 0));
            if (same)
                fields[tipoRotazione]->setText(FormatAngle()->formatReal(first));
            else
                fields[tipoRotazione]->clear();
        }
        return false;
    }
    CTipoCloudRec* cloud = targets.first();
    pushUndoCommand(new RuotaCloudCommand(cloud->getCenterCloud(), {cloud}, angolo, tipoRotazione, this));
    return true;
}

// Unlike the rotation, the reference height goes to all the targets together, in one undo step.
// False means there was no cloud to change.
bool MainWindow::updateQuotaCloud(qreal quota)
{
    const QList<CTipoCloudRec*> targets = nuvoleBersaglio();
    if (targets.isEmpty())
        return false;
    pushUndoCommand(new QuotaCloudCommand(targets, quota, this));
    return true;
}

// Turns a dial position into a cloud angle, rounded to steps of 15 degrees, and shows it in the
// axis's field. It changes no cloud: rilasciaDialCloud passes the result on when the dial is let
// go.
qreal MainWindow::angoloDialCloud(int value, int axis)
{
    // Rounds to the nearest multiple of 15: 172 leaves a remainder of 7 and falls to 165, 173
    // leaves 8 and rises to 180.
    int snapped = 15 * (value / 15);
    if (value % 15 > 7)
        snapped += 15;
    // Only the Z axis is mirrored on dial_Rotazione, silently, so that moving it does not set off
    // that dial's own slots.
    if (axis == 2) {
        const QSignalBlocker quiet(ui->dial_Rotazione);
        ui->dial_Rotazione->setValue(snapped);
    }
    // The reverse of dialDiAngolo. Dial 165 gives -255 and so 105 degrees; dial 0 gives -90 and so
    // 270; dial 270 gives exactly -360, which comes out as a full turn, 360.
    qreal a = -snapped - 90;
    if (a > 360)
        a -= 360;
    else if (a <= -360)
        a += 720;
    else if (a < 0)
        a += 360;
    QLineEdit* fields[] = {ui->lineEdit_cloud_rotX, ui->lineEdit_cloud_rotY, ui->lineEdit_cloud_rotZ};
    const QSignalBlocker quiet(fields[axis]);
    // setText also clears the field's modified flag, so when the field later loses focus
    // angoloDigitatoCloud ignores the text instead of applying it again.
    fields[axis]->setText(FormatAngle()->formatReal(a));
    return a;
}

void MainWindow::rilasciaDialCloud(int axis)
{
    QDial* dials[] = {ui->dial_cloud_rotX, ui->dial_cloud_rotY, ui->dial_cloud_rotZ};
    // The dial keeps its raw position while dragged, so its value is rounded again here. One
    // release pushes one command, however many valueChanged signals came before it.
    updateRotazioneCloud(angoloDialCloud(dials[axis]->value(), axis), axis);
}

void MainWindow::on_dial_cloud_rotX_valueChanged(int value)
{
    // While the dial moves only the field follows; the cloud waits for the release, which keeps a
    // drag from filling the undo stack.
    angoloDialCloud(value, 0);
}

void MainWindow::on_dial_cloud_rotY_valueChanged(int value)
{
    angoloDialCloud(value, 1);
}

void MainWindow::on_dial_cloud_rotZ_valueChanged(int value)
{
    angoloDialCloud(value, 2);
}

void MainWindow::on_dial_cloud_rotX_sliderReleased()
{
    rilasciaDialCloud(0);
}

void MainWindow::on_dial_cloud_rotY_sliderReleased()
{
    rilasciaDialCloud(1);
}

void MainWindow::on_dial_cloud_rotZ_sliderReleased()
{
    rilasciaDialCloud(2);
}

void MainWindow::angoloDigitatoCloud(int axis)
{
    QDial* dials[] = {ui->dial_cloud_rotX, ui->dial_cloud_rotY, ui->dial_cloud_rotZ};
    QLineEdit* fields[] = {ui->lineEdit_cloud_rotX, ui->lineEdit_cloud_rotY, ui->lineEdit_cloud_rotZ};
    QLineEdit* field = fields[axis];
    // editingFinished comes on Return and again when the focus leaves. The modified flag, set by
    // typing alone, lets one entry through once.
    if (field->text().isEmpty() || !field->isModified())
        return;
    // Cleared before parsing, so a text that is refused is not tried again until the user edits
    // it.
    field->setModified(false);
    double angle = 0;
    if (!FormatAngle()->lineEditToReal(field, -400, 400, angle))
        return;
    if (!updateRotazioneCloud(angle, axis))
        return;
    // Silent, or the dial's slot would overwrite what was typed: 37 degrees puts the dial at 233,
    // which rounds to 240 and would turn the field's text into 30.
    const QSignalBlocker quiet(dials[axis]);
    dials[axis]->setValue(dialDiAngolo(angle));
}

void MainWindow::on_lineEdit_cloud_rotX_editingFinished()
{
    angoloDigitatoCloud(0);
}

void MainWindow::on_lineEdit_cloud_rotY_editingFinished()
{
    angoloDigitatoCloud(1);
}

void MainWindow::on_lineEdit_cloud_rotZ_editingFinished()
{
    angoloDigitatoCloud(2);
}

void MainWindow::on_lineEdit_quotariferimento_editingFinished()
{
    QLineEdit* field = ui->lineEdit_quotariferimento;
    if (field->text().isEmpty() || !field->isModified())
        return;
    field->setModified(false);
    double value = 0;
    if (!FormatCoordinate()->lineEditToReal(field, -1000000, 1000000, value))
        return;
    // A new reference height changes which points lie above or below the section, so the 3D view
    // is brought up to date after the command, and only if there was a cloud to change.
    if (updateQuotaCloud(value))
        aggiornaSopraSotto();
}

void MainWindow::aggiornaSopraSotto()
{
    const bool above = ui->checkBox_3dView->isChecked(), below = ui->checkBox_3dView_sotto->isChecked();
    // The height matters only while one side is shown without the other; with both boxes ticked or
    // neither, there is nothing to divide and no frame is asked for.
    if (above != below)
        showCloudPoints(this, above, below);
}

// Sets both boxes, visS for the points above and visD for those below, and then has each cloud
// refresh its 3D points. The boxes must come first, since the clouds read them.
void showCloudPoints(MainWindow* win, bool visS, bool visD)
{
    if (!win || !win->ui)
        return;
    // The boxes are what the clouds read as the window's choice.
    for (QCheckBox* box : {win->ui->checkBox_3dView, win->ui->checkBox_3dView_sotto}) {
        // The callers already carry the values being set, so the boxes change without signals and
        // cannot start another round.
        const QSignalBlocker quiet(box);
        box->setChecked(box == win->ui->checkBox_3dView ? visS : visD);
    }
    // Each cloud cuts at the current floor's section, in its own heights.
    for (CTipoLucRec* floor : qAsConst(win->mainHdl)) {
        if (!floor)
            continue;
        // Only direct children are looked at, so a cloud has to hang from its floor itself to be
        // refreshed.
        for (QGraphicsItem* child : floor->childItems()) {
            if (auto* cloud = qgraphicsitem_cast<CTipoCloudRec*>(child))
                cloud->update3DVisibility();
        }
    }
    win->usaRenderOneFrame();
}

void MainWindow::on_checkBox_3dView_clicked()
{
    // When clicked() arrives the box already has its new state, so both values can be read
    // straight from the form.
    showCloudPoints(this, ui->checkBox_3dView->isChecked(), ui->checkBox_3dView_sotto->isChecked());
}

void MainWindow::on_checkBox_3dView_sotto_clicked()
{
    showCloudPoints(this, ui->checkBox_3dView->isChecked(), ui->checkBox_3dView_sotto->isChecked());
}

void MainWindow::on_pushButton_coloresezione_clicked()
{
    DialogSceltaColori dialog(gPOE.colorePianoSezione, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The colour is handed to an undo command and not written here; a cancelled dialog has
    // returned before this and leaves no step.
    pushUndoCommand(new ChangeColoreSezioneCloud(dialog.choosedColor(), this));
    usaRenderOneFrame();
}

void MainWindow::on_pushButton_coloresezione_pianta_clicked()
{
    DialogSceltaColori dialog(gPOE.coloreSezionePianta, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    pushUndoCommand(new ChangeColorePianta(dialog.choosedColor(), this));
    usaRenderOneFrame();
}

void MainWindow::on_checkBox_coloreinpianta_clicked(bool checked)
{
    // Written directly, with no undo step, unlike the two colours. The setting must precede the
    // loop, because the clouds it marks are repainted from it later.
    gPOE.oKColoreSezionePianta = checked;
    for (CTipoCloudRec* cloud : CTipoCloudRec::nuvole(this)) {
        cloud->ricalcolaPianta = true;
        cloud->update();
    }
}

void MainWindow::on_doubleSpinBox_dimensionepunti_valueChanged(double value)
{
    gPOE.dimensionePunti = value;
    for (CTipoCloudRec* cloud : CTipoCloudRec::nuvole(this)) {
        // update() alone only asks for a repaint; the flag is what makes the cloud work out its
        // plan image again with the new point size.
        cloud->ricalcolaPianta = true;
        cloud->update();
    }
}

void MainWindow::on_checkBox_visible_3D_clicked(bool checked)
{
    for (CTipiElementi* element : qAsConst(m_list_currentSelection)) {
        auto* object = dynamic_cast<CTipoObjRec*>(element);
        if (!object)
            continue;
        // Works on the objects of points in the selection and skips the rest. The visibility is
        // stored first, so update3D already finds the object marked as visible.
        object->setVisible3D(checked);
        if (checked)
            object->update3D();
        else
            object->removeFrom3D();
    }
    usaRenderOneFrame();
}

// --- geometry from a cloud ---

void MainWindow::on_toolButton_poligonicloud_clicked()
{
    // The size is tested first because first() must not be called on an empty list; the message
    // covers an empty, a multiple and a wrong selection alike.
    if (m_list_currentSelection.size() != 1 || !dynamic_cast<CTipoCloudRec*>(m_list_currentSelection.first())) {
        utility::alertMessage(tr("Seleziona una nuvola di punti"));
        return;
    }
    DialogCloudPoligoni dialog(this);
    dialog.InitDialog(this);
    dialog.exec();
}

void MainWindow::on_toolButton_puntioggetto_clicked()
{
    // A missing scene counts as an empty selection. Anything but a single cloud, or a cloud that
    // yields no object, ends the action without a message.
    const QList<QGraphicsItem*> selected = m_scene ? m_scene->selectedItems() : QList<QGraphicsItem*>();
    if (selected.size() != 1)
        return;
    auto* cloud = qgraphicsitem_cast<CTipoCloudRec*>(selected.first());
    CTipoObjRec* object = cloud ? cloud->creaOggetto() : nullptr;
    if (!object)
        return;
    // The object tool and its page, without the library object the tool's
    // button offers while drawing.
    ui->toolButton_Oggetti->setChecked(true);
    applyPaletteKind(u"toolButton_Oggetti");
    // The flag is raised only for the change of selection, and its earlier value is put back
    // rather than false, in case it was already up.
    const bool all = selezionaTutto;
    selezionaTutto = true;
    m_scene->clearSelection();
    object->setSelected(true);
    selezionaTutto = all;
    riempiPannello(kOggettoPanel);
}

void MainWindow::on_actionImmagine_da_Cloud_triggered()
{
    CTipoCloudRec* cloud = m_list_currentSelection.size() == 1
                               ? dynamic_cast<CTipoCloudRec*>(m_list_currentSelection.first())
                               : nullptr;
    if (!cloud) {
        utility::alertMessage(tr("Seleziona una nuvola di punti"));
        return;
    }
    DialogSceltaRisoluzione dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const double dpi = dialog.getResolution();
    const QSizeF size = cloud->dimensioniImmagine(dpi);
    // Checked before the picture is built, as its memory grows with both sides: doubling the
    // resolution gives four times the pixels. The product is taken in floating point, so a huge
    // size cannot overflow and slip under the limit.
    if (size.width() * size.height() > utility::kMaxPixelImmagine) {
        utility::alertMessage(tr("Immagine troppo grande: riduci la risoluzione"));
        return;
    }
    cloud->image(dpi);
}

void MainWindow::on_toolButton_immaginecloud_clicked()
{
    on_actionImmagine_da_Cloud_triggered();
}

void MainWindow::on_toolButton_deletecloudpoints_2_clicked()
{
    on_actionImmagine_da_Cloud_triggered();
}
