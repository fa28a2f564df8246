#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "core/cartelleimpostazioni.h"

#include <QAction>
#include <QDataStream>
#include <QFile>
#include <QMenu>
#include <QSignalBlocker>

namespace {
const int kMaxRecentFiles = 6;
}

QString MainWindow::recentFilesPath() const
{
    return CartelleImpostazioni::lookupD(RECENT_SAVE);
}

void MainWindow::leggiFileRecenti()
{
    QFile file(recentFilesPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Same result as the stream's list reader (emptied first, empty on short
    // or damaged data), without trusting the count: each path takes at least
    // four bytes, so a count beyond that is damage, not a huge allocation.
    listaFileRecenti.clear();
    QDataStream in(&file);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > quint64(file.bytesAvailable()) / 4)
        return;
    QList<QString> paths;
    paths.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QString path;
        in >> path;
        if (in.status() != QDataStream::Ok)
            return;
        paths.append(path);
    }
    listaFileRecenti = paths;
}

bool MainWindow::salvaFileRecenti()
{
    // Renamed in whole: a reader in another process never meets a
    // half-written list.
    return CartelleImpostazioni::scrivi(recentFilesPath(),
                                        [this](QDataStream& out) { out << listaFileRecenti; });
}

void MainWindow::aggiungiFileRecente(QString path)
{
    // Other processes may have added entries meanwhile: theirs come first.
    leggiFileRecenti();
    const int at = listaFileRecenti.indexOf(path);
    if (at >= 0) {
        listaFileRecenti.removeAt(at);
        listaFileRecenti.prepend(path);
    } else {
        listaFileRecenti.prepend(path);
        if (listaFileRecenti.size() > kMaxRecentFiles)
            listaFileRecenti.removeLast();
    }
    salvaFileRecenti();
    updateMenuRecenti();
}

void MainWindow::updateMenuRecenti()
{
    QMenu* menu = ui->menuApri_recenti;
    const QSignalBlocker block(menu);
    menu->clear();
    for (const QString& path : qAsConst(listaFileRecenti)) {
        QAction* action = menu->addAction(path.split(QLatin1Char('/')).constLast());
        action->setData(path);
    }
}
