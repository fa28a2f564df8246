// Splitting the selection into segments, from the edit menu, and the crop
// choice that the hole tool asks when it cuts a picture.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QGraphicsItem>

#include "Dialog/dialogsceltaritaglio.h"
#include "scene/scene.h"

void MainWindow::on_actionSepara_in_segmenti_triggered()
{
    if (m_scene)
        m_scene->separaSelezioneInSegmenti();
}

void MainWindow::aggiornaSeparaInSegmenti()
{
    if (!ui)
        return;
    bool any = false;
    if (m_scene) {
        const QList<QGraphicsItem*> selected = m_scene->selectedItems();
        for (const QGraphicsItem* item : selected)
            any = any || Scene::separabileInSegmenti(item);
    }
    abilitaSeGestita(ui->actionSepara_in_segmenti, any);
}

bool MainWindow::chiediRitaglio(bool& interno, bool& conserva)
{
    DialogSceltaRitaglio dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    interno = dialog.ritaglioInterno();
    conserva = dialog.conservaOriginale();
    return true;
}
