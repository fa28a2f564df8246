// The images of the companion programs: the point-cloud viewer's saved
// views ("Fandrel") and the map browser's captures ("Orvenne"), each placed
// at the scale its file name gives.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QFile>
#include <QSignalBlocker>

#include "Dialog/dialogfandrel.h"
#include "Dialog/dialogorvenne.h"
#include "core/cartelleimpostazioni.h"
#include "elements/ctipopixmaprec.h"
#include "platform/installpaths.h"
#include "scene/scene.h"

namespace {

constexpr char kFileProgrammaMappe[] = "programmamappe.vltcfg";

} // namespace

QString MainWindow::fileProgrammaMappe()
{
    return CartelleImpostazioni::fileUtente(QLatin1String(kFileProgrammaMappe));
}

QString MainWindow::programmaMappe()
{
    // The first line of the user's own setting: the browser's executable.
    QFile file(fileProgrammaMappe());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readLine(4096)).trimmed();
}

void MainWindow::on_actionFandrel_triggered()
{
    DialogFandrel dialog(this, programmaFandrel.isEmpty() ? InstallPaths::fandrelExecutable() : programmaFandrel);
    dialog.exec();
}

void MainWindow::on_actionOrvenne_triggered()
{
    DialogOrvenne dialog(this, programmaMappe());
    connect(&dialog, &DialogImmaginiInScala::immagineInserita, this, &MainWindow::mostraCatturaInserita);
    dialog.exec();
}

void MainWindow::mostraCatturaInserita(CTipoPixmapRec* picture)
{
    m_scene->clearSelection();
    {
        // The pictures' tool is shown chosen, without its action.
        const QSignalBlocker quiet(ui->toolButton_Immagini);
        ui->toolButton_Immagini->setChecked(true);
    }
    selezionaTutto = true;
    picture->selectItem();
    selezionaTutto = false;
    on_actionZoom_su_selezione_triggered();
    riempiPannello(kImmaginePanel);
    setStackedWidget(kImmaginePanel);
}
