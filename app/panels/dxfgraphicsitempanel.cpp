// The imported drawing's page of the element panel: its layers, each with
// a check box that shows or hides it, and its 3D switch.
#include "elements/dxfgraphicsitem.h"

#include <QCoreApplication>
#include <QTableWidget>

#include "app/mainwindow.h"
#include "app/panels/campipannello.h"
#include "app/panels/pannellielementi.h"
#include "app/panels/tabellacheckboxdxf.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

void PannelliElementi::riempiDisegno(Documento* documento)
{
    const CampiPannello::Pagina pagina(documento, kDWGDXFPanel);
    if (!pagina)
        return;
    MainWindow* win = pagina.win;
    Ui::MainWindow* ui = pagina.ui;
    QTableWidget* table = ui->tableWidget;
    table->clearSelection();
    table->setRowCount(0);
    table->setColumnWidth(0, 50);
    table->setColumnWidth(1, 120);

    // The last drawing of the selection is the one shown.
    int count = 0;
    DXFGraphicsItem* shown = nullptr;
    const QList<QGraphicsItem*> selected = win->scene()->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (auto* drawing = qgraphicsitem_cast<DXFGraphicsItem*>(item)) {
            ++count;
            shown = drawing;
        }
    }
    if (count != 1) {
        if (count == 0) {
            ui->tiposelezione_dwgdxf->setText(QCoreApplication::translate("CTipiElementi", "predefinito"));
        } else {
            ui->tiposelezione_dwgdxf->setText(QCoreApplication::translate("CTipiElementi", "multipla"));
            // The rows go; the column titles stay.
            table->clearContents();
        }
        ui->groupBox_separa->setEnabled(false);
        ui->checkBox_DXF_3D_Visibility->setChecked(false);
        return;
    }

    ui->groupBox_separa->setEnabled(true);
    ui->tiposelezione_dwgdxf->setText(win->stSingola);
    ui->checkBox_DXF_3D_Visibility->setChecked(shown->visible3D());
    const QList<QGraphicsItem*> children = shown->childItems();
    for (QGraphicsItem* child : children) {
        auto* layer = qgraphicsitem_cast<CTipoLucRec*>(child);
        // A layer with nothing on it gets no row.
        if (!layer || layer->childItems().isEmpty())
            continue;
        const int row = table->rowCount();
        table->insertRow(row);
        auto* name = new QTableWidgetItem(layer->getNomeLuc());
        name->setData(Qt::UserRole, QVariant::fromValue<void*>(layer));
        table->setItem(row, 1, name);
        table->setItem(row, 0, new QTableWidgetItem(QString()));
        auto* box = new TabellaCheckBoxDXF(table, row, win);
        {
            const QSignalBlocker quiet(box);
            // The layer's own switch, whatever the floor above shows.
            box->setChecked(layer->isVisibleTo(shown));
        }
        table->setCellWidget(row, 0, box);
    }
}
