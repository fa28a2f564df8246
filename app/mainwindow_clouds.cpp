// The window's side of point clouds: finding a side file that moved, the
// section polygons of a cloud or of an object of points, and the hole tool
// that shares their menu.
#include "app/mainwindow.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "Dialog/dialogcloudpoligoni.h"
#include "core/utility.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

QString MainWindow::nomeFileDocumento() const
{
    return m_documentFileName;
}

bool MainWindow::view3dSopra() const
{
    return ui && ui->checkBox_3dView->isChecked();
}

bool MainWindow::view3dSotto() const
{
    return ui && ui->checkBox_3dView_sotto->isChecked();
}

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
    const QFileInfo last(lastFolder);
    std::unique_ptr<QFileDialog> dialog(
        dialogoApertura(this, tr("Cloud points"), last.isDir() ? lastFolder : last.path(),
                        QStringLiteral("(*.cldc);;") + tr("Tutti i file (*.*)")));
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    const QString path = dialog->selectedFiles().value(0);
    if (!path.isEmpty())
        lastFolder = path;
    return path;
}

void MainWindow::on_actionFori_triggered()
{
    const TipoSelezioneMultipla kind = verificaSelezione(false, false);
    Scene* s = scene();
    if (s && (kind == kMista || kind == kSolspez || kind == kOvale || kind == kRect)) {
        s->setForatura();
        if (GraphicsView* v = view())
            v->setToolTip(tr("Clicca su immagine o bordo poligono"));
        mostraMessaggioStato(tr("Clicca su immagine o bordo poligono"));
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
