#include "mainwindow.h"

#include <QDebug>
#include <QGraphicsItem>

#include "core/myformatter.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

// Row 0 of a terminator box is no terminator; row r stands for the marker
// of row r - 1 of the dimension marker box, which lists the same kinds.
static MarkerType terminatoreDellaRiga(const Ui::MainWindow* ui, int row)
{
    if (row <= 0)
        return nessuno;
    bool ok = false;
    const int kind = ui->markercomboBox->itemData(row - 1, Qt::UserRole).toInt(&ok);
    return ok ? MarkerType(kind) : nessuno;
}

void MainWindow::on_comboBox_terminatore1_activated(int index)
{
    const MarkerType marker = terminatoreDellaRiga(ui, index);
    if (m_scene && !m_scene->selectedItems().isEmpty())
        m_scene->UpdateTerminatore(0, marker);
    else
        defaultSegment()->setTerminatore1(marker);
}

void MainWindow::on_comboBox_terminatore2_activated(int index)
{
    const MarkerType marker = terminatoreDellaRiga(ui, index);
    if (m_scene && !m_scene->selectedItems().isEmpty())
        m_scene->UpdateTerminatore(1, marker);
    else
        defaultSegment()->setTerminatore2(marker);
}

void MainWindow::on_lineEditDimensioneTerminatore_editingFinished()
{
    // Emptied for a selection of several: nothing to set, nothing to report.
    if (ui->lineEditDimensioneTerminatore->text().trimmed().isEmpty())
        return;
    double value = 0;
    if (!FormatLunghezza()->lineEditToReal(ui->lineEditDimensioneTerminatore, 0.001, 1e99, value))
        return;
    if (m_scene && !m_scene->selectedItems().isEmpty())
        m_scene->UpdateSizeTerminatore(value);
    else
        defaultSegment()->setTerminatoreSize(value);
}
