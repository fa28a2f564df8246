// The window's part of the defaults block (its layout, splitters and menu
// toggles), the sun file and the defaults file the user saves and reloads.
// The block itself is the document's (io/documento_predefiniti.cpp).

#include "app/mainwindow.h"

#include <QAction>
#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QSplitter>
#include <QStandardPaths>

#include "core/tracce.h"
#include "core/utility.h"
#include "document/predefinitifinestra.h"
#include "elements/cameraitem.h"
#include "ui_mainwindow.h"

namespace {

// A document with no window writes sizes of 0: no layout to take.
bool dimensioniDaUsare(const QList<int>& sizes)
{
    return sizes.size() >= 2 && (sizes[0] > 0 || sizes[1] > 0);
}

QString defaultsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/")
           + DEFAULT_SAVE;
}

} // namespace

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

void MainWindow::mostraPredefiniti(const PredefinitiFinestra& letti)
{
    if (ui) {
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
        ui->actionMouse_con_assi->setChecked(gPOG.assiMsVisibili);
    }
    aggiornaMenuCategoria();
    aggiornaMenuInsieme();
}

void MainWindow::salvaParametriSoleDefault()
{
    QSaveFile file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/")
                   + SUNLIGHT_SAVE);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out.setVersion(_DataStream_);
    saveParametriSole(out);
    if (out.status() == QDataStream::Ok)
        file.commit();
}

void MainWindow::aggiornaMenuCategoria()
{
    if (!ui)
        return;
    const QSignalBlocker blocker(ui->comboBox_categoria);
    ui->comboBox_categoria->clear();
    for (const QString& name : qAsConst(listaCategorie))
        ui->comboBox_categoria->addItem(name);
}

void MainWindow::aggiornaMenuInsieme()
{
    if (!ui)
        return;
    const QSignalBlocker blocker(ui->comboBox_insieme);
    ui->comboBox_insieme->clear();
    for (const QString& name : qAsConst(listaInsieme))
        ui->comboBox_insieme->addItem(name);
}

void MainWindow::on_actionSalva_ambiente_operativo_triggered()
{
    // Written aside and swapped in whole: a failed write keeps the old file.
    QSaveFile file(defaultsPath());
    bool written = false;
    if (file.open(QIODevice::WriteOnly)) {
        QDataStream out(&file);
        out.setVersion(_DataStream_);
        serializeDefault(out);
        written = out.status() == QDataStream::Ok && file.commit();
    }
    if (!written) {
        utility::alertMessage(tr("Impossibile salvare l'ambiente operativo: %1").arg(file.errorString()));
        return;
    }

    QSaveFile camera(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/")
                     + CAMERA_SAVE);
    if (mycamera && camera.open(QIODevice::WriteOnly)) {
        QDataStream out(&camera);
        out.setVersion(_DataStream_);
        mycamera->serialize(out);
        if (out.status() == QDataStream::Ok)
            camera.commit();
    }
}

void MainWindow::on_actionTest_1_triggered()
{
    const QString path = defaultsPath();
    qCDebug(lcTraccia) << path;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in.setVersion(_DataStream_);
        deserializeDefault(in);
        mostraOpzioni();
        utility::alertMessage(tr("Preferenze Default Ricaricate"));
        file.close();
    }
    if (ui)
        ui->dockWidget->show();
}
