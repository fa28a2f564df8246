// The property panel follows the tool chosen on the palette: its page edits
// the selected elements of the tool's kind, or the kind's default element.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDebug>

#include "app/panels/pannellielementi.h"
#include "palettecontract.h"
#include "scene/scene.h"
#include "core/tracce.h"

void MainWindow::refreshPanel()
{
    if (!ui || !m_riempiPannelli)
        return;
    for (const PaletteContract::Row& row : PaletteContract::rows()) {
        if (!row.fillsOnRefresh || !row.filler)
            continue;
        const auto* button = findChild<QAbstractButton*>(QLatin1String(row.button));
        if (button && button->isChecked()) {
            row.filler(this);
            return;
        }
    }
}

void MainWindow::riempiPannello(int pannello)
{
    PannelliElementi::riempi(this, pannello);
}

void MainWindow::mostraRaggioCollegato(bool campoY, qreal raggio)
{
    PannelliElementi::mostraRaggioCollegato(this, campoY, raggio);
}

void MainWindow::apriPannello(int pannello, const std::function<void()>& pressione)
{
    PannelliElementi::apri(this, pannello, pressione);
}

void MainWindow::mostraCampiCamera(const cameraItem* camera)
{
    PannelliElementi::mostraCampiCamera(this, camera);
}
