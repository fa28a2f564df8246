#include "mainwindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QUrl>

#include "defaultpathlist.h"
#include "dialogveltocadabout2.h"
#include "core/tracce.h"

void MainWindow::on_actionVelto_Cad_triggered()
{
    DialogVeltoCadAbout2 dialog(this);
    dialog.exec();
}

void MainWindow::on_actionGuida_Velto_Cad_triggered()
{
    apriHelpOnline();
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

void MainWindow::apriHelpOnline()
{
    apriHelpOnline(getConfigPath());
}

bool MainWindow::apriHelpOnline(const QString& configPath)
{
    QFile file(configPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcTraccia) << "Impossibile aprire il file di configurazione" << configPath;
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qCDebug(lcTraccia) << "Errore nel parsing JSON: " << error.errorString();
        return false;
    }
    const QString link = json.object().value(QStringLiteral("link_help")).toString();
    if (link.isEmpty()) {
        qCDebug(lcTraccia) << "Il campo 'link_help' non è presente o è vuoto";
        return false;
    }
    // The file lies beside the program where anyone may write: only a web
    // page goes to the system's handler, never a local file or a program.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        qCDebug(lcTraccia) << "Indirizzo della guida rifiutato:" << link;
        return false;
    }
    if (!QDesktopServices::openUrl(url)) {
        qCDebug(lcTraccia) << "Impossibile aprire il browser";
        return false;
    }
    return true;
}
