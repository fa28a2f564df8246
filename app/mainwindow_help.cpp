#include "mainwindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include "dialogveltocadabout2.h"
#include "core/cartelleimpostazioni.h"
#include "core/tracce.h"

void MainWindow::on_actionVelto_Cad_triggered()
{
    DialogVeltoCadAbout2 dialog(this);
    dialog.exec();
}

void MainWindow::on_actionGuida_Velto_Cad_triggered()
{
    if (!apriHelpOnline())
        mostraMessaggioStato(tr("Impossibile aprire la guida: il suo indirizzo manca o il browser non si apre"));
}

void MainWindow::on_actionQt_triggered()
{
    QApplication::aboutQt();
}

void MainWindow::on_actionAggiornamento_veloce_triggered()
{
    // The close hands over to Updater; a cancelled close clears the flag.
    needLaunchUpdater = true;
    quit();
}

bool MainWindow::apriHelpOnline()
{
    return apriHelpOnline(getConfigPath());
}

bool MainWindow::apriHelpOnline(const QString& configPath)
{
    // The file lies beside the program where anyone may write: only a web
    // page goes to the system's handler, never a local file or a program.
    const QUrl url = CartelleImpostazioni::indirizzoSicuro(configPath, QStringLiteral("link_help"));
    if (url.isEmpty()) {
        qCDebug(lcTraccia) << "Indirizzo della guida assente o rifiutato in" << configPath;
        return false;
    }
    if (!QDesktopServices::openUrl(url)) {
        qCDebug(lcTraccia) << "Impossibile aprire il browser";
        return false;
    }
    return true;
}
