// The window's part of the defaults block (its layout, splitters and menu
// toggles), the sun file and the defaults file the user saves and reloads.
// The block itself is the document's (io/documento_predefiniti.cpp).

#include "app/mainwindow.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSplitter>

#include "core/cartelleimpostazioni.h"
#include "core/streamio.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/predefinitifinestra.h"
#include "elements/cameraitem.h"
#include "elements/ctiposegrec.h"
#include "elements/mypuntographicitem.h"
#include "geometry3d/hiddenlineunit.h"
#include "ui_mainwindow.h"

#include "geometry3d/osprayviewermain.h"

namespace {

// A document with no window writes sizes of 0: no layout to take.
bool dimensioniDaUsare(const QList<int>& sizes)
{
    // Sizes of {0, 0} or a list with a single entry are refused, while {0, 640} passes, so a
    // layout with one pane collapsed is still restored.
    return sizes.size() >= 2 && (sizes[0] > 0 || sizes[1] > 0);
}

// The user's own file, for saving and for the reload asked from the menu. leggiDefault goes
// through lookupA instead, which can give another path.
QString defaultsPath()
{
    return CartelleImpostazioni::fileUtente(DEFAULT_SAVE);
}

// The defaults block of file, read whole or not at all: half a block leaves
// options no view can be drawn with (a natural scale of 0), so a damaged
// one puts back what the window had and is told with refusal, which names
// the file as %1.
bool leggiBloccoDefault(Documento& window, QFile& file, const QString& refusal)
{
    // The snapshot is taken before the first byte of the file is read, with the same writer and
    // stream version that deserializeDefault expects, so putting it back is an ordinary read.
    QByteArray before;
    {
        QDataStream out(&before, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        window.serializeDefault(out);
    }
    // What a record read back gives them otherwise: a length, a cosmetic pen.
    const QLineF segment = window.defaultSegment()->line();
    const QPen point = window.defaultPunto()->pen();
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    window.deserializeDefault(in);
    // A QDataStream keeps its first error until it is reset, so one test after the whole block
    // also catches a failure in the middle of it.
    if (in.status() == QDataStream::Ok)
        return true;
    qCDebug(lcTraccia) << "defaults file damaged:" << file.fileName() << StreamIO::lastReadError(in);
    QDataStream back(before);
    back.setVersion(_DataStream_);
    window.deserializeDefault(back);
    // These two come after the snapshot has been read back, because that read is what overwrites
    // them.
    window.defaultSegment()->setLine(segment);
    window.defaultPunto()->setPen(point);
    utility::alertMessage(refusal.arg(QDir::toNativeSeparators(file.fileName())));
    return false;
}

} // namespace

// Fills the window's share of the block. Before the ui exists only the state and the geometry are
// set, and the other fields keep what the caller put in them.
void MainWindow::statoPredefiniti(PredefinitiFinestra& stato) const
{
    stato.stato = saveState(0);
    stato.geometria = saveGeometry();
    if (!ui)
        return;
    stato.includiIntersecati = ui->actionElementi_intersecati->isChecked();
    stato.senzaManiglie = ui->actionSenza_maniglie->isChecked();
    stato.divisore = ui->splitter->sizes();
    stato.divisore3D = ui->splitter_3D->sizes();
}

// Shows the values read in the controls. The state and geometry that statoPredefiniti collects are
// not applied here.
void MainWindow::mostraPredefiniti(const PredefinitiFinestra& letti)
{
    if (ui) {
        // setChecked emits toggled but not triggered, so slots tied to triggered do not run while
        // the defaults are being shown.
        ui->actionElementi_intersecati->setChecked(letti.includiIntersecati);
        ui->actionSenza_maniglie->setChecked(letti.senzaManiglie);
        if (dimensioniDaUsare(letti.divisore)) {
            ui->splitter->setSizes(letti.divisore);
            ui->splitter->refresh();
        }
        if (dimensioniDaUsare(letti.divisore3D)) {
            ui->splitter_3D->setSizes(letti.divisore3D);
            ui->splitter_3D->refresh();
        }
        // This switch comes from gPOG and not from letti, so the global options must already be
        // read when this method is called.
        ui->actionMouse_con_assi->setChecked(gPOG.assiMsVisibili);
    }
    aggiornaMenuCategoria();
    aggiornaMenuInsieme();
    // Stored whether or not a viewer exists, and before an existing viewer is told to update its
    // preferences.
    m_renderLetto = letti.renderLetto;
    if (m_viewerOSPRay)
        m_viewerOSPRay->updatePreferencesMainWin();
}

void MainWindow::aggiornaMenuCategoria()
{
    if (!ui)
        return;
    // Clearing the combo and adding its first name would each emit an index change, -1 and then 0,
    // as if the user had chosen a category. The rebuild also drops the earlier choice: the combo
    // does not return to it.
    const QSignalBlocker blocker(ui->comboBox_categoria);
    ui->comboBox_categoria->clear();
    for (const QString& name : qAsConst(listaCategorie))
        ui->comboBox_categoria->addItem(name);
}

void MainWindow::aggiornaMenuInsieme()
{
    if (!ui)
        return;
    // Blocked for the same reason as in aggiornaMenuCategoria. An empty listaInsieme leaves the
    // combo with no entries.
    const QSignalBlocker blocker(ui->comboBox_insieme);
    ui->comboBox_insieme->clear();
    for (const QString& name : qAsConst(listaInsieme))
        ui->comboBox_insieme->addItem(name);
}

// Writes the defaults first and the camera second, and stops at the first failure, so the success
// message means that both were written. A window without a camera needs only the defaults file.
void MainWindow::on_actionSalva_ambiente_operativo_triggered()
{
    QString error;
    if (!CartelleImpostazioni::scrivi(
            defaultsPath(), [this](QDataStream& out) { serializeDefault(out); }, &error)) {
        utility::alertMessage(tr("Impossibile salvare l'ambiente operativo: %1").arg(error));
        return;
    }
    // A failed camera file has said so already.
    if (mycamera && !salvaParametriDefaultCamera())
        return;
    mostraMessaggioStato(tr("Ambiente operativo salvato"));
}

// False means either no camera or a failed write, and only the failed write shows a message. A
// caller that must tell them apart tests mycamera first, as the save action does.
bool MainWindow::salvaParametriDefaultCamera()
{
    if (!mycamera)
        return false;
    QString error;
    if (CartelleImpostazioni::scrivi(
            CartelleImpostazioni::fileUtente(CAMERA_SAVE),
            [this](QDataStream& out) { mycamera->serialize(out); }, &error))
        return true;
    utility::alertMessage(tr("Impossibile salvare la telecamera: %1").arg(error));
    return false;
}

void MainWindow::leggiParametriCameraDefault()
{
    if (!mycamera)
        return;
    // A file that cannot be opened is no error here: the method returns without a message and the
    // camera keeps its values.
    QFile file(CartelleImpostazioni::lookupA(CAMERA_SAVE));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    // Read aside first: half a record would leave the camera astray.
    cameraItem read(QLineF(), nullptr);
    read.setMyDocument(this);
    read.deserialize(in);
    if (in.status() != QDataStream::Ok) {
        qCDebug(lcTraccia) << "camera file damaged:" << file.fileName();
        utility::alertMessage(
            tr("Il file della telecamera \"%1\" è danneggiato: si usa la telecamera predefinita.")
                .arg(QDir::toNativeSeparators(file.fileName())));
        return;
    }
    // Reached only when the whole record was read without error. The calls that follow work on the
    // copied values, so they must stay after the clone.
    mycamera->clone(&read);
    mycamera->updateHandle();
    mycamera->UpdateNearFar();
    mycamera->aggiornaCampi();
}

bool MainWindow::salvaParametriDefaultVR()
{
    QString error;
    if (m_parametriVR.salvaFile(&error))
        return true;
    utility::alertMessage(tr("Impossibile salvare le opzioni della vista vettoriale: %1").arg(error));
    return false;
}

void MainWindow::resetParametriVR()
{
    defaultParametriVR();
}

// Reads the vector-view options if their file can be opened, and otherwise leaves m_parametriVR as
// it is, without a message. loadParametriVR reports failure through its result, so the stream
// status is not tested here.
void MainWindow::leggiParametriDefaultVR()
{
    QFile file(CartelleImpostazioni::lookupA(VECTORIAL_SAVE));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    if (!m_parametriVR.loadParametriVR(in)) {
        qCDebug(lcTraccia) << "vector-view options damaged:" << file.fileName();
        utility::alertMessage(tr("Il file delle opzioni della vista vettoriale \"%1\" è danneggiato: si usano "
                                 "le opzioni predefinite.")
                                  .arg(QDir::toNativeSeparators(file.fileName())));
    }
}

void MainWindow::leggiDefault()
{
    const QString path = CartelleImpostazioni::lookupA(DEFAULT_SAVE);
    // True only when lookupA settled on the user's own file; any other path gives false. It is set
    // before the file is opened, so it says which path was chosen and not that the read worked.
    m_esisteDefault = path == CartelleImpostazioni::fileUtente(DEFAULT_SAVE);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The result is not needed: after a damaged block the earlier options are back in place, and
    // mostraOpzioni shows whichever set is now in force.
    leggiBloccoDefault(*this, file,
                       tr("Il file delle impostazioni \"%1\" è danneggiato: si usano le impostazioni "
                          "predefinite."));
    mostraOpzioni();
}

void MainWindow::on_actionTest_1_triggered()
{
    const QString path = defaultsPath();
    qCDebug(lcTraccia) << path;
    QFile file(path);
    // The block is read only if the file opened, and the options are shown again only if the block
    // was whole. A file that cannot be opened passes without a message, and the dock is shown in
    // every case.
    if (file.open(QIODevice::ReadOnly)
        && leggiBloccoDefault(*this, file,
                              tr("Il file delle impostazioni \"%1\" è danneggiato: restano le impostazioni "
                                 "in uso."))) {
        mostraOpzioni();
        utility::alertMessage(tr("Preferenze Default Ricaricate"));
    }
    if (ui)
        ui->dockWidget->show();
}
