// The settings dialogs of the menus, the old-document and DXF imports and
// the axial grip switch.
#include "app/mainwindow.h"

#include <QSplitter>

#include "Dialog/dialogparampiante.h"
#include "Dialog/dialogpreference.h"
#include "Dialog/dialogscaladisegno.h"
#include "app/importadxfdwg.h"
#include "app/importoldversion.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "ui_mainwindow.h"

// Runs the menu dialogs modally and then brings the window in line with the shared settings.
// Values are read back from globals such as gPOF, gPOG and luceAmbiente, not from the dialog
// objects, so each refresh has to follow the dialog or import call. The last methods are small
// services on the window's own state: the active tool, the recent paths and the wall page.
void MainWindow::on_actionPreferenze_triggered()
{
    DialogPreference dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (posizionePannelloElementi != 0) {
        // Inserting a widget the splitter already holds moves it, so these calls only swap the
        // order. Any value other than 0 puts the drawing first.
        ui->splitter->insertWidget(0, ui->graphicsViewPrincipale);
        ui->splitter->insertWidget(1, ui->parametri);
    } else {
        ui->splitter->insertWidget(0, ui->parametri);
        ui->splitter->insertWidget(1, ui->graphicsViewPrincipale);
    }
}

void MainWindow::on_actionParametri_Piante_triggered()
{
    DialogParamPiante dialog(this);
    dialog.exec();
}

void MainWindow::on_actionImposta_Scala_triggered()
{
    DialogScalaDisegno dialog(this);
    // The test on the scale also prevents a division by zero. With pixelCm() at 200 and a scale of
    // 50 the result is 4.
    if (dialog.exec() == QDialog::Accepted && gPOF.scalaNaturale > 0)
        scalavidNaturale = pixelCm() / gPOF.scalaNaturale;
}

void MainWindow::on_actionDxf_Dwg_Import_triggered()
{
    ImportaDxfDwg(this, QString());
}

void MainWindow::on_actionImporta_vecchia_versione_triggered()
{
    importOldVersion(this);
    // Also after a cancelled choice: the controls then show what they did.
    ui->pushButton_ColoreLuceAmbiente->setColor(QColor::fromRgba(luceAmbiente.colore));
    ui->pushButton_ColoreLuceAmbiente->update();
    {
        // Shown only: the slider's hundredths would round the value read.
        const QSignalBlocker quiet(ui->horizontalSlider_IntensitaLuceAmbiene);
        // An intensity of 0.756 becomes 75 here, and would come back as 0.75 if the slider's
        // signal got through.
        ui->horizontalSlider_IntensitaLuceAmbiene->setValue(int(luceAmbiente.intensita * 100));
    }
    const QColor sfondo3D = QColor::fromRgba(gPOG.coloreSfondo3D);
    const QColor sfondoVR = QColor::fromRgba(gPOG.coloreSfondoVR);
    ui->pushButton_ColoreSfondo->setColor(sfondo3D);
    ui->pushButton_ColoreSfondo_2->setColor(sfondoVR);
    if (mycamera) {
        mycamera->setColoreFondo(sfondo3D);
        mycamera->setColoreFondoVettoriale(sfondoVR);
    }
    if (QGraphicsScene* vector = getVectorScene())
        vector->setBackgroundBrush(QBrush(sfondoVR, Qt::SolidPattern));
    if (CTipoLucRec* floor = currentLayer())
        mostraPianoAttivo(floor);
}

void MainWindow::on_actionDeformazione_assiale_triggered(bool checked)
{
    gPOE.deformazAssialeSegMur = checked;
}

void MainWindow::riavviaStrumentoAttivo()
{
    for (QAbstractButton* tool :
         {ui->toolButton_Linea, ui->toolButton_Muri, ui->toolButton_Cerchi, ui->toolButton_Archi,
          ui->toolButton_Rettangolo, ui->toolButton_Scale, ui->toolButton_Aperture}) {
        if (tool->isChecked()) {
            // The click is released 100 ms later, so the tool restarts after this method has
            // returned.
            tool->animateClick(100);
            return;
        }
    }
}

void MainWindow::dimenticaCartelleRecenti()
{
    // The entries are blanked but the list keeps its length, so its indexes stay valid.
    m_listdefaultPath.fill(QString());
    listaFileRecenti.clear();
    updateMenuRecenti();
}

bool MainWindow::stratigrafieMuroVisibili() const
{
    // Tells whether the group would show if its page did, even while another page is in front.
    return ui->groupBox_stratigrafiamuro->isVisibleTo(ui->page_muro);
}
